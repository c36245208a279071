#include "display/CKetrasPCView.h"

#include "display/cArrayDisplay.h"
#include "document/CKetrasPCDoc.h"
#include "document/ViewIds.h"
#include "platform/gdi/WindowMessages.h"

CKetrasPCView::CKetrasPCView() : m_ImageViewer(this) {}

CKetrasPCDoc* CKetrasPCView::GetDocument() const
{
    return static_cast<CKetrasPCDoc*>(fw::CView::GetDocument());
}

void CKetrasPCView::OnInitialUpdate()
{
    fw::CView::OnInitialUpdate();
    CKetrasPCDoc* pDoc = GetDocument();
    if (!m_bViewerCreated && pDoc != nullptr) {
        m_ImageViewer.SetSunkenBorder(true);
        m_ImageViewer.Create(QString(), fw::WS_VISIBLE, {0, 0, width(), height()}, this, 1, pDoc->GetArrayDisplay());
        m_bViewerCreated = true;
    }
    SetTimer(TIMER_FRAME_READY, TIMER_FRAME_READY_MS);
    SetTimer(TIMER_REDRAW, TIMER_REDRAW_MS);
}

void CKetrasPCView::OnUpdate(fw::CView* /*pSender*/, int nHint)
{
    if (nHint != HINT_QUIET)
        m_ImageViewer.update();
}

void CKetrasPCView::resizeEvent(QResizeEvent* /*pEvent*/)
{
    m_ImageViewer.MoveWindow(0, 0, width(), height());
}

void CKetrasPCView::OnTimer(uint32_t nID)
{
    CKetrasPCDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    switch (nID) {
    case TIMER_SEND_THERMAL:
        pDoc->SendThermalRequest();
        if (!pDoc->GetSerialPort().IsOpen())
            KillTimer(TIMER_SEND_THERMAL);
        break;
    case TIMER_FRAME_READY:
        // Cleared before the refresh: a frame handed over meanwhile raises it again for the next tick.
        if (pDoc->m_bNewFrame.exchange(0) == 1)
            pDoc->RefreshFromImage();
        break;
    case TIMER_REDRAW:
        if (pDoc->TestAndClearRedraw())
            m_ImageViewer.update();
        break;
    default:
        break;
    }
}
