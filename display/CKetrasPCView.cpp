/*
 * Joins the document to the panes on screen. OnInitialUpdate creates the sheet and the viewers
 * once and starts two timers; until the panes exist, OnUpdate and OnSize return at once. The three
 * shown flags are the shared state: commands flip them, RecalcLayout feeds them to
 * ComputeViewLayout and ShowPanes applies them, so a flag has to change before the layout runs.
 * Repaints come from the document's hints or from the redraw flag polled by a timer, and both
 * routes end in InvalidatePanes.
 */
#include "display/CKetrasPCView.h"

#include "display/cArrayDisplay.h"
#include "display/cColourBar.h"
#include "display/cHotSpotDisplay.h"
#include "display/cSpanSelector.h"
#include "document/CKetrasPCDoc.h"
#include "document/ViewIds.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/gdi/Colour.h"
#include "platform/gdi/SysColours.h"
#include "platform/gdi/WindowMessages.h"
#include "res/AppServices.h"
#include "res/CommandIds.h"
#include "res/StringIds.h"

#include <QResizeEvent>
#include <algorithm>

using display::PaneRepaints;
using display::Repaint;
using display::ViewPane;

namespace {

// Every pane has the same control id.
constexpr uint32_t kPaneControlId = 1001;

// A rectangle with a negative width or height as the window it can be: none of that size.
fw::CRect Clamped(fw::CRect rc)
{
    // Only the far edge moves, so the corner stays where the layout put it: left 10 and right -5
    // become left 10 and right 10, a width of 0.
    rc.right = std::max(rc.right, rc.left);
    rc.bottom = std::max(rc.bottom, rc.top);
    return rc;
}

} // namespace

CKetrasPCView::CKetrasPCView(display::SettingsSheetFactory sheetFactory) : m_SheetFactory(std::move(sheetFactory))
{
    // The background between the panes: the button face.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fw::ToQColor(fw::GetSysColor(fw::COLOR_BTNFACE)));
    setPalette(palette);
    // A child widget is filled from its palette only with this set; otherwise the parent's
    // background would show in the gaps.
    setAutoFillBackground(true);

    using View = CKetrasPCView;
    MapCommand(res::ID_VIEW_CURSOR_LIST, &View::OnViewCursorList);
    MapUpdate(res::ID_VIEW_CURSOR_LIST, &View::OnUpdateViewCursorList);
    MapCommand(res::ID_VIEW_SPAN_CONTROL, &View::OnViewSpanControl);
    MapUpdate(res::ID_VIEW_SPAN_CONTROL, &View::OnUpdateViewSpanControl);
    MapCommand(res::ID_VIEW_SETTINGS, &View::OnViewSettings);
    MapUpdate(res::ID_VIEW_SETTINGS, &View::OnUpdateViewSettings);
    MapCommand(fw::ID_EDIT_COPY, &View::OnEditCopy);
    MapCommand(res::ID_EDIT_COPY_TO_BITMAP, &View::OnEditCopyToBitmap);
}

// The sheet goes first, then the panes in the reverse order of their members; the timers end with
// the view, before the document goes.
CKetrasPCView::~CKetrasPCView()
{
    // The sheet is declared before the viewers, so without this reset it would be destroyed after
    // them.
    m_pSheet.reset();
}

CKetrasPCDoc* CKetrasPCView::GetDocument() const
{
    // The cast is unchecked: the view must be attached to a CKetrasPCDoc. Null stays null, which
    // PaneObject and OnTimer test for.
    return static_cast<CKetrasPCDoc*>(fw::CView::GetDocument());
}

cObjectViewer& CKetrasPCView::GetPaneViewer(ViewPane pane)
{
    switch (pane) {
    case ViewPane::ColourBar: return m_ColourBarViewer;
    case ViewPane::Span: return m_SpanViewer;
    case ViewPane::CursorList: return m_CursorListViewer;
    case ViewPane::Image: break;
    }
    return m_ImageViewer;
}

cVisibleObject* CKetrasPCView::PaneObject(ViewPane pane) const
{
    CKetrasPCDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return nullptr;
    switch (pane) {
    case ViewPane::Image: return pDoc->GetArrayDisplay();
    case ViewPane::ColourBar: return pDoc->GetColourBar();
    case ViewPane::Span: return pDoc->GetSpanSelector();
    case ViewPane::CursorList: return pDoc->GetHotSpotDisplay();
    }
    return nullptr;
}

void CKetrasPCView::OnInitialUpdate()
{
    fw::CView::OnInitialUpdate();
    // A later call goes straight to the layout and the timers, so the viewers are not created
    // twice and flags toggled since are not overwritten from the settings.
    if (!m_bInitialised) {
        const res::AppServices* pApp = res::GetAppServices();
        m_bSettings = pApp->m_bSettings ? 1 : 0;
        m_bCursorList = pApp->m_bCursorList ? 1 : 0;
        m_bSpanControl = pApp->m_bSpanControl ? 1 : 0;
        // Comes before RecalcLayout because it sets m_rcSheet, the sheet size the layout works
        // from.
        CreateSettingsSheet();
        if (m_bSettings != 0 && SheetWidget() != nullptr)
            SheetWidget()->show();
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
            // The 100 x 100 rectangle is a placeholder; RecalcLayout below gives each placed pane
            // its real one.
            viewer.Create(QString(), p.bVisible ? fw::WS_VISIBLE : 0, {0, 0, 100, 100}, this, kPaneControlId,
                          PaneObject(p.pane));
        }
    }
    // Set only after the panes exist: a resize arriving during their creation is ignored by
    // OnSize, and the layout below makes up for it.
    m_bInitialised = true;
    RecalcLayout();
    SetTimer(TIMER_REDRAW, TIMER_REDRAW_MS);
    SetTimer(TIMER_FRAME_READY, TIMER_FRAME_READY_MS);
}

void CKetrasPCView::OnUpdate(fw::CView* /*pSender*/, int nHint)
{
    if (!m_bInitialised)
        return;
    const PaneRepaints repaints = display::RepaintsForHint(nHint);
    if (repaints.bRelayout)
        RecalcLayout();
    // For HINT_LAYOUT no pane is named, so this does nothing and the hint only moves windows.
    InvalidatePanes(repaints);
}

void CKetrasPCView::InvalidatePanes(const PaneRepaints& repaints, Clock::time_point tPaintedBy)
{
    // A viewer paints its object over its whole area: erasing first would change nothing.
    for (int i = 0; i < display::kViewPaneCount; ++i) {
        const auto pane = static_cast<ViewPane>(i);
        cObjectViewer& viewer = GetPaneViewer(pane);
        // NoErase and Erase act alike here; only None skips a pane. A paint at exactly tPaintedBy
        // still repaints, as it may have come just before the change.
        if (repaints[pane] != Repaint::None && viewer.GetLastPaintTime() <= tPaintedBy)
            viewer.UpdateObjectArea();
    }
}

void CKetrasPCView::OnTimer(uint32_t nID)
{
    CKetrasPCDoc* pDoc = GetDocument();
    if (pDoc != nullptr) {
        switch (nID) {
        case TIMER_REDRAW:
            // Testing also clears the flag, so several changes between two ticks cost one round of
            // repaints.
            if (pDoc->TestAndClearRedraw()) {
                // A pane painted after the change already shows it (the frame's refresh, or an exposure).
                InvalidatePanes(display::RepaintsForRedraw(), pDoc->GetRedrawRaisedAt());
                if (SheetWidget() != nullptr)
                    m_pSheet->RefreshSpanFields();
            }
            break;
        case TIMER_SEND_THERMAL:
            pDoc->SendThermalRequest();
            // Tested after the request, so a port found closed once the request has been tried
            // stops the timer on this same tick.
            if (!pDoc->GetSerialPort().IsOpen())
                KillTimer(TIMER_SEND_THERMAL);
            break;
        case TIMER_FRAME_READY:
            // Cleared before the refresh: a frame handed over meanwhile raises it again for the next tick.
            if (pDoc->m_bNewFrame.exchange(0) == 1)
                pDoc->RefreshFromImage();
            break;
        default: break;
        }
    }
    fw::CView::OnTimer(nID);
}

void CKetrasPCView::resizeEvent(QResizeEvent* pEvent)
{
    fw::CView::resizeEvent(pEvent);
    // Qt has already stored the new size when this event arrives, so RecalcLayout can read width()
    // and height() and OnSize needs none of its arguments.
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
    display::ViewLayoutInput in;
    in.client = {width(), height()};
    in.rcSheet = m_rcSheet;
    in.bSettings = m_bSettings != 0;
    in.bCursorList = m_bCursorList != 0;
    in.bSpanControl = m_bSpanControl != 0;
    // m_Layout keeps the rectangles as computed; only the copies handed to the windows are
    // clamped, so GetLayout can return one with a negative size.
    m_Layout = display::ComputeViewLayout(in);

    if (m_Layout.bPlaceSheet && SheetWidget() != nullptr)
        SheetWidget()->setGeometry(fw::ToQRect(Clamped(m_Layout.rcSheet)));
    // Moved even while hidden, so the span pane is already in place when it is shown.
    m_SpanViewer.MoveWindow(Clamped(m_Layout.rcSpan), true);
    m_ImageViewer.MoveWindow(Clamped(m_Layout.rcImage), true);
    m_ColourBarViewer.MoveWindow(Clamped(m_Layout.rcColourBar), true);
    // While hidden, the cursor list keeps its last rectangle; that is why its command must run the
    // layout again after showing it.
    if (m_Layout.bPlaceCursorList)
        m_CursorListViewer.MoveWindow(Clamped(m_Layout.rcCursorList), true);
}

void CKetrasPCView::ShowPanes()
{
    m_ImageViewer.show();
    m_ColourBarViewer.show();
    m_SpanViewer.setVisible(m_bSpanControl != 0);
    m_CursorListViewer.setVisible(m_bCursorList != 0);
    if (SheetWidget() != nullptr)
        SheetWidget()->setVisible(m_bSettings != 0);
}

// The sheet object can outlive its window, so callers test this result and not m_pSheet alone. A
// non-null result also proves that m_pSheet may be dereferenced.
QWidget* CKetrasPCView::SheetWidget() const
{
    return m_pSheet ? m_pSheet->GetWidget() : nullptr;
}

void CKetrasPCView::CreateSettingsSheet()
{
    // Cleared first, so that both early returns leave an empty rectangle, which tells the layout
    // there is no sheet.
    m_rcSheet = {};
    if (!m_SheetFactory)
        return; // no sheet to dock: the layout leaves no room for one
    const QString strTitle = res::GetAppServices()->LoadResString(res::IDS_OPTIONS_SHEET_TITLE);
    m_pSheet = m_SheetFactory(strTitle, GetDocument(), this);
    QWidget* pSheet = SheetWidget();
    if (pSheet == nullptr)
        return;
    // A hidden child at the top-left corner, at its own size, taken once.
    pSheet->hide();
    const QSize size = pSheet->sizeHint();
    m_rcSheet = {0, 0, size.width(), size.height()};
    pSheet->setGeometry(fw::ToQRect(m_rcSheet));
}

void CKetrasPCView::OnViewCursorList()
{
    // The flag flips first because the visibility, the stored setting and the layout below are all
    // taken from it.
    m_bCursorList = m_bCursorList != 0 ? 0 : 1;
    m_CursorListViewer.setVisible(m_bCursorList != 0);
    res::GetAppServices()->m_bCursorList = m_bCursorList != 0;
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
    res::GetAppServices()->m_bSpanControl = m_bSpanControl != 0;
    RecalcLayout();
}

void CKetrasPCView::OnUpdateViewSpanControl(fw::CCmdUI& cmdUI)
{
    cmdUI.SetCheck(m_bSpanControl);
}

void CKetrasPCView::OnViewSettings()
{
    res::AppServices* pApp = res::GetAppServices();
    // With a live window, or with no factory to build one, the command is a plain toggle; lacking
    // a factory, only the flag and the stored setting change. If a factory exists but the window
    // is gone, the sheet is rebuilt instead: a flag of 1 ends at 1, not 0.
    if (SheetWidget() != nullptr || !m_SheetFactory) {
        m_bSettings = m_bSettings != 0 ? 0 : 1;
        if (SheetWidget() != nullptr)
            SheetWidget()->setVisible(m_bSettings != 0);
        pApp->m_bSettings = m_bSettings != 0;
    } else {
        // The sheet's window is gone: a new sheet, shown; the setting is left as it was.
        m_bSettings = 0;
        // Destroys the old sheet before the factory runs; assignment alone would keep it alive
        // until the new one was built.
        m_pSheet.reset();
        CreateSettingsSheet();
        if (SheetWidget() != nullptr)
            SheetWidget()->show();
        m_bSettings = 1;
    }
    RecalcLayout();
}

void CKetrasPCView::OnUpdateViewSettings(fw::CCmdUI& cmdUI)
{
    cmdUI.SetCheck(m_bSettings);
}
