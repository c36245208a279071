/*
 * Ties a widget to its document: updates schedule a repaint, painting goes to OnDraw, and
 * destruction removes the view from the document.
 */
#include "platform/framework/CView.h"

#include "platform/framework/CDocument.h"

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
    // Only schedules the paint, so Qt can merge several updates into one.
    update();
}

void CView::OnDraw(QPainter&) {}

void CView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}

} // namespace fw
