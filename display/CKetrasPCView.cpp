#include "display/CKetrasPCView.h"

#include "document/CKetrasPCDoc.h"
#include "document/ViewIds.h"
#include "platform/gdi/Colour.h"
#include "platform/gdi/SysColours.h"
#include "platform/gdi/WindowMessages.h"
#include "res/AppServices.h"
#include "res/CommandIds.h"

#include <QResizeEvent>
#include <algorithm>

namespace {

// Every pane has the same control id.
constexpr uint32_t kPaneControlId = 1001;

// A rectangle with a negative width or height as the window it can be: none of that size.
fw::CRect Clamped(fw::CRect rc)
{
    rc.right = std::max(rc.right, rc.left);
    rc.bottom = std::max(rc.bottom, rc.top);
    return rc;
}

} // namespace

CKetrasPCView::CKetrasPCView()
{
    // The background between the panes: the button face.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fw::ToQColor(fw::GetSysColor(fw::COLOR_BTNFACE)));
    setPalette(palette);
    setAutoFillBackground(true);

    using View = CKetrasPCView;
    MapCommand(res::ID_VIEW_CURSOR_LIST, &View::OnViewCursorList);
    MapUpdate(res::ID_VIEW_CURSOR_LIST, &View::OnUpdateViewCursorList);
    MapCommand(res::ID_VIEW_SPAN_CONTROL, &View::OnViewSpanControl);
    MapUpdate(res::ID_VIEW_SPAN_CONTROL, &View::OnUpdateViewSpanControl);
    MapCommand(res::ID_VIEW_SETTINGS, &View::OnViewSettings);
    MapUpdate(res::ID_VIEW_SETTINGS, &View::OnUpdateViewSettings);
}

// The panes go in the reverse order of their members; the timers end with the view, before the
// document goes.
CKetrasPCView::~CKetrasPCView() = default;

CKetrasPCDoc* CKetrasPCView::GetDocument() const
{
    return static_cast<CKetrasPCDoc*>(fw::CView::GetDocument());
}

cObjectViewer& CKetrasPCView::GetPaneViewer(ViewPane pane)
{
    switch (pane) {
    case ViewPane::ColourBar:
        return m_ColourBarViewer;
    case ViewPane::Span:
        return m_SpanViewer;
    case ViewPane::CursorList:
        return m_CursorListViewer;
    case ViewPane::Image:
        break;
    }
    return m_ImageViewer;
}

cVisibleObject* CKetrasPCView::PaneObject(ViewPane /*pane*/) const
{
    // The document holds no display objects yet: the panes stay empty.
    return nullptr;
}

void CKetrasPCView::OnInitialUpdate()
{
    fw::CView::OnInitialUpdate();
    if (!m_bInitialised) {
        if (const res::AppServices* pApp = res::GetAppServices()) {
            m_bSettings = pApp->m_bSettings ? 1 : 0;
            m_bCursorList = pApp->m_bCursorList ? 1 : 0;
            m_bSpanControl = pApp->m_bSpanControl ? 1 : 0;
        }
        CreateSettingsSheet();
        const struct {
            ViewPane pane;
            bool bVisible;
        } panes[] = {{ViewPane::Image, true},
                     {ViewPane::ColourBar, true},
                     {ViewPane::Span, m_bSpanControl != 0},
                     {ViewPane::CursorList, m_bCursorList != 0}};
        for (const auto& p : panes) {
            cObjectViewer& viewer = GetPaneViewer(p.pane);
            viewer.SetSunkenBorder(true);
            viewer.Create(QString(), p.bVisible ? fw::WS_VISIBLE : 0, {0, 0, 100, 100}, this, kPaneControlId,
                          PaneObject(p.pane));
        }
    }
    m_bInitialised = true;
    RecalcLayout();
    SetTimer(TIMER_REDRAW, TIMER_REDRAW_MS);
    SetTimer(TIMER_FRAME_READY, TIMER_FRAME_READY_MS);
}

void CKetrasPCView::OnUpdate(fw::CView* /*pSender*/, int nHint)
{
    if (!m_bInitialised)
        return;
    const S_PaneRepaints repaints = RepaintsForHint(nHint);
    if (repaints.bRelayout)
        RecalcLayout();
    InvalidatePanes(repaints);
}

void CKetrasPCView::InvalidatePanes(const S_PaneRepaints& repaints)
{
    // A viewer paints its object over its whole area: erasing first would change nothing.
    for (int i = 0; i < kViewPaneCount; ++i) {
        const auto pane = static_cast<ViewPane>(i);
        if (repaints[pane] != Repaint::None)
            GetPaneViewer(pane).update();
    }
}

void CKetrasPCView::OnTimer(uint32_t nID)
{
    CKetrasPCDoc* pDoc = GetDocument();
    if (pDoc != nullptr) {
        switch (nID) {
        case TIMER_REDRAW:
            if (pDoc->TestAndClearRedraw())
                InvalidatePanes(RepaintsForRedraw());
            break;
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
    fw::CView::OnTimer(nID);
}

void CKetrasPCView::resizeEvent(QResizeEvent* pEvent)
{
    fw::CView::resizeEvent(pEvent);
    OnSize(fw::SIZE_RESTORED, pEvent->size().width(), pEvent->size().height());
}

void CKetrasPCView::OnSize(uint32_t /*nType*/, int /*cx*/, int /*cy*/)
{
    if (!m_bInitialised)
        return;
    RecalcLayout();
    ShowPanes();
}

void CKetrasPCView::RecalcLayout()
{
    S_ViewLayoutInput in;
    in.client = {width(), height()};
    in.rcSheet = m_rcSheet;
    in.bSettings = m_bSettings != 0;
    in.bCursorList = m_bCursorList != 0;
    in.bSpanControl = m_bSpanControl != 0;
    m_Layout = ComputeViewLayout(in);

    m_SpanViewer.MoveWindow(Clamped(m_Layout.rcSpan), true);
    m_ImageViewer.MoveWindow(Clamped(m_Layout.rcImage), true);
    m_ColourBarViewer.MoveWindow(Clamped(m_Layout.rcColourBar), true);
    if (m_Layout.bPlaceCursorList)
        m_CursorListViewer.MoveWindow(Clamped(m_Layout.rcCursorList), true);
}

void CKetrasPCView::ShowPanes()
{
    m_ImageViewer.show();
    m_ColourBarViewer.show();
    m_SpanViewer.setVisible(m_bSpanControl != 0);
    m_CursorListViewer.setVisible(m_bCursorList != 0);
}

void CKetrasPCView::CreateSettingsSheet()
{
    // No sheet to dock yet: the layout leaves no room for one.
    m_rcSheet = {};
}

void CKetrasPCView::OnViewCursorList()
{
    m_bCursorList = m_bCursorList != 0 ? 0 : 1;
    m_CursorListViewer.setVisible(m_bCursorList != 0);
    if (res::AppServices* pApp = res::GetAppServices())
        pApp->m_bCursorList = m_bCursorList != 0;
    RecalcLayout();
}

void CKetrasPCView::OnUpdateViewCursorList(fw::CCmdUI& cmdUI)
{
    cmdUI.SetCheck(m_bCursorList);
}

void CKetrasPCView::OnViewSpanControl()
{
    m_bSpanControl = m_bSpanControl != 0 ? 0 : 1;
    m_SpanViewer.setVisible(m_bSpanControl != 0);
    if (res::AppServices* pApp = res::GetAppServices())
        pApp->m_bSpanControl = m_bSpanControl != 0;
    RecalcLayout();
}

void CKetrasPCView::OnUpdateViewSpanControl(fw::CCmdUI& cmdUI)
{
    cmdUI.SetCheck(m_bSpanControl);
}

void CKetrasPCView::OnViewSettings()
{
    m_bSettings = m_bSettings != 0 ? 0 : 1;
    if (res::AppServices* pApp = res::GetAppServices())
        pApp->m_bSettings = m_bSettings != 0;
    RecalcLayout();
}

void CKetrasPCView::OnUpdateViewSettings(fw::CCmdUI& cmdUI)
{
    cmdUI.SetCheck(m_bSettings);
}
