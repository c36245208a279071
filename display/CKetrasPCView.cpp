#include "display/CKetrasPCView.h"

#include "document/CKetrasPCDoc.h"
#include "document/ViewIds.h"

CKetrasPCDoc* CKetrasPCView::GetDocument() const
{
    return static_cast<CKetrasPCDoc*>(fw::CView::GetDocument());
}

void CKetrasPCView::OnInitialUpdate()
{
    fw::CView::OnInitialUpdate();
    SetTimer(TIMER_FRAME_READY, TIMER_FRAME_READY_MS);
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
    default:
        break;
    }
}
