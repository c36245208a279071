// The main window's one view. It draws nothing itself: it hosts the four panes (image, colour bar,
// span selector, cursor list), each a viewer of one of the document's display objects, and the
// docked Settings sheet; it lays them out, shows and hides three of them on command, runs the
// window timers that drive the live image, and turns the document's hints into repaints.
#pragma once

#include "display/SettingsSheet.h"
#include "display/ViewLayout.h"
#include "display/ViewRepaints.h"
#include "display/cObjectViewer.h"

#include "platform/framework/CView.h"
#include "platform/gdi/Geometry.h"

#include <chrono>
#include <cstdint>
#include <memory>

class CKetrasPCDoc;
class cVisibleObject;

class CKetrasPCView : public fw::CView {
public:
    // The sheet factory makes the docked Settings sheet; without one the view docks none.
    explicit CKetrasPCView(display::SettingsSheetFactory sheetFactory = {});
    ~CKetrasPCView() override;

    CKetrasPCDoc* GetDocument() const;

    // The first call creates the sheet and the panes with the shown flags of the settings; every
    // call lays out and starts the redraw and frame timers.
    void OnInitialUpdate() override;
    // Repaints the panes the hint names; nothing before the first OnInitialUpdate.
    void OnUpdate(fw::CView* pSender, int nHint) override;
    // TIMER_REDRAW: when the document's redraw flag was set, the panes a span or isotherm change
    // affects that have not been painted since, and the sheet's span fields. TIMER_SEND_THERMAL: one
    // request, and the timer stops once the port is closed. TIMER_FRAME_READY: a frame the worker
    // flagged refreshes the document.
    void OnTimer(uint32_t nID) override;
    void OnSize(uint32_t nType, int cx, int cy);

    void RecalcLayout();
    void ShowPanes();
    void CreateSettingsSheet();

    // View commands: each shows or hides its pane or the sheet and keeps the setting.
    void OnViewCursorList();
    void OnUpdateViewCursorList(fw::CCmdUI& cmdUI);
    void OnViewSpanControl();
    void OnUpdateViewSpanControl(fw::CCmdUI& cmdUI);
    void OnViewSettings();
    void OnUpdateViewSettings(fw::CCmdUI& cmdUI);
    // Copy: the main window less a 4-pixel margin on the clipboard (CKetrasPCViewCopy.cpp).
    void OnEditCopy();
    // Copy To Bitmap: the whole main window written to a bitmap file the operator chooses.
    void OnEditCopyToBitmap();

    // The pane's viewer window.
    cObjectViewer& GetPaneViewer(display::ViewPane pane);
    // The panes and the sheet as the view placed them last.
    const display::ViewLayout& GetLayout() const { return m_Layout; }
    // The docked sheet; null when there is none.
    display::SettingsSheet* GetSettingsSheet() const { return m_pSheet.get(); }

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The display object the document has for the pane; null while it has none.
    cVisibleObject* PaneObject(display::ViewPane pane) const;
    using Clock = std::chrono::steady_clock;
    // The panes repaints names, leaving out those painted after tPaintedBy (by default none is).
    void InvalidatePanes(const display::PaneRepaints& repaints,
                         Clock::time_point tPaintedBy = Clock::time_point::max());
    // The sheet's window, when the sheet and its window exist.
    QWidget* SheetWidget() const;

    display::SettingsSheetFactory m_SheetFactory;
    fw::CRect m_rcSheet;
    std::unique_ptr<display::SettingsSheet> m_pSheet;
    cObjectViewer m_ImageViewer;
    cObjectViewer m_ColourBarViewer;
    cObjectViewer m_SpanViewer;
    cObjectViewer m_CursorListViewer;
    bool m_bInitialised = false;
    uint8_t m_bCursorList = 1;
    uint8_t m_bSpanControl = 0;
    uint8_t m_bSettings = 0;
    display::ViewLayout m_Layout;
};
