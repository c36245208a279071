/*
 * A view paints itself through OnDraw, repaints as a whole when its document reports a change, and
 * leaves that document when destroyed.
 */
#include "platform/framework/CView.h"

#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"

#include <QPainter>

namespace fw {

CView::CView(QWidget* pParent) : QWidget(pParent), m_Timers([this](uint32_t nID) { OnTimer(nID); }) {}

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CView*, int)
{
    update();
}

void CView::OnDraw(QPainter&) {}

bool CView::KillTimer(uint32_t nID)
{
    const bool bWasRunning = m_Timers.KillTimer(nID);
    if (bWasRunning)
        NoteIdleChange();
    return bWasRunning;
}

void CView::NoteIdleChange()
{
    // A view whose top-level window is not a CFrameWnd has nobody to tell, and the call does
    // nothing.
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(window()))
        pFrame->NoteIdleChange();
}

void CView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}

} // namespace fw
