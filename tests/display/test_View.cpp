// The view as a widget: its panes after the first update, the timers' work, which panes a hint
// repaints, and the view commands that show and hide panes.
#include "display/CKetrasPCView.h"
#include "display/DisplaySet.h"
#include "document/CKetrasPCDoc.h"
#include "document/ViewIds.h"
#include "platform/framework/CCmdUI.h"
#include "tests/document/DocumentSupport.h"
#include "tools/imager_sim/FrameEncoder.h"
#include "tools/imager_sim/Scene.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

using namespace display;

namespace {

// PaintCounter puts its filter on the panes listed here, so a pane missing from this list would
// repaint without any test noticing.
constexpr std::array kPanes = {ViewPane::Image, ViewPane::ColourBar, ViewPane::Span, ViewPane::CursorList};

// A view that counts the document's updates.
class CountingView : public CKetrasPCView {
public:
    // The count goes up before the call is passed on, and the base class still does the real
    // update. Tests that measure it set the counter to 0 first, because showing the view may
    // already have counted some.
    void OnUpdate(fw::CView* pSender, int nHint) override
    {
        ++m_nUpdates;
        CKetrasPCView::OnUpdate(pSender, nHint);
    }
    int m_nUpdates = 0;
};

// Counts the paints of each pane.
class PaintCounter : public QObject {
public:
    // Needs the view's first update to have run, since the pane windows it hooks into do not exist
    // before that. The map from window to pane lets eventFilter name the pane from the bare
    // pointer Qt hands it.
    explicit PaintCounter(CKetrasPCView& view)
    {
        for (ViewPane pane : kPanes) {
            QWidget* pViewer = &view.GetPaneViewer(pane);
            m_Panes[pViewer] = pane;
            pViewer->installEventFilter(this);
        }
    }
    // The panes painted since the last call.
    std::map<ViewPane, int> Take()
    {
        // A pane's update() only queues a paint, so the queue must run before the counts are
        // taken; otherwise a late paint would land in the next call's result. The exchange then
        // hands over the counts and leaves an empty map.
        QApplication::processEvents();
        return std::exchange(m_Paints, {});
    }

protected:
    // Returning false lets the event go on to the pane, which still paints itself. The cast holds
    // because the filter is installed on widgets only.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_Paints[m_Panes[static_cast<QWidget*>(pWatched)]];
        return false;
    }

private:
    std::map<QWidget*, ViewPane> m_Panes;
    std::map<ViewPane, int> m_Paints;
};

// The expected result of Take() when the given panes were painted exactly once. Comparing whole
// maps also fails on an extra pane or on a second paint of the same one.
std::map<ViewPane, int> Painted(std::initializer_list<ViewPane> panes)
{
    std::map<ViewPane, int> painted;
    for (ViewPane pane : panes)
        painted[pane] = 1;
    return painted;
}

int CheckOf(CKetrasPCView& view, void (CKetrasPCView::*update)(fw::CCmdUI&))
{
    fw::CCmdUI cmdUI(0);
    (view.*update)(cmdUI);
    // A handler that never sets the check yields -1, which can match neither the 0 nor the 1 the
    // tests expect.
    return cmdUI.m_nCheck.value_or(-1);
}

class ViewTest : public ::testing::Test {
protected:
    // The span setting has to be in place before OnInitialUpdate, which reads the settings only
    // the first time. The view is sized here but not yet shown, so a test can still change its
    // size before calling Show().
    void SetUp() override
    {
        m_App.app.m_bSpanControl = true;
        m_pDoc = std::make_unique<CKetrasPCDoc>();
        m_pDoc->AddView(&m_View);
        m_View.resize(1000, 700);
    }
    // Members are destroyed in reverse order, the document before the view, so the view is taken
    // off the document's list while both still exist.
    void TearDown() override { m_pDoc->RemoveView(&m_View); }

    // Shown, laid out and painted once.
    void Show()
    {
        // The order matters: the first update creates the panes, show() makes them visible, and
        // processing the events delivers their first paints, so that a PaintCounter made
        // afterwards starts from a settled view.
        m_View.OnInitialUpdate();
        m_View.show();
        QApplication::processEvents();
    }

    QRect Geometry(ViewPane pane) { return m_View.GetPaneViewer(pane).geometry(); }
    bool Visible(ViewPane pane) { return m_View.GetPaneViewer(pane).isVisible(); }

    // Declared first, so the application object exists before the view and the document and
    // outlives them both.
    test::TestApp m_App;
    CountingView m_View;
    std::unique_ptr<CKetrasPCDoc> m_pDoc;
};

// A sheet whose window has a natural size of 320 x 560.
class FakeSheet : public SettingsSheet {
public:
    class Window : public QWidget {
    public:
        using QWidget::QWidget;
        // The view docks the sheet at this width. The height of 560 holds only while the span pane
        // is hidden; with that pane shown the sheet is stretched down to its top edge.
        QSize sizeHint() const override { return {320, 560}; }
    };
    FakeSheet(QWidget* pParent, int& nRefreshes) : m_pWindow(new Window(pParent)), m_nRefreshes(nRefreshes) {}
    ~FakeSheet() override { delete m_pWindow.data(); }
    QWidget* GetWidget() const override { return m_pWindow.data(); }
    void RefreshSpanFields() override { ++m_nRefreshes; }

private:
    // The window has two possible owners, the parent widget and this sheet. The QPointer turns
    // null when the window is deleted elsewhere, so the destructor then deletes a null pointer,
    // which does nothing, and GetWidget() reports that the window is gone.
    QPointer<Window> m_pWindow;
    // Refers to the fixture's counter, so the count carries on when the view replaces one sheet by
    // another.
    int& m_nRefreshes;
};

class SheetViewTest : public ::testing::Test {
protected:
    // bDisplays: the document has the display objects, and the panes show them.
    explicit SheetViewTest(bool bDisplays = false)
        : m_pDoc(bDisplays ? std::make_unique<CKetrasPCDoc>(std::make_unique<DisplaySet>(), document::LinkPaths{})
                           : std::make_unique<CKetrasPCDoc>())
    {}
    // Both settings are switched on before the first update, so the sheet is made and docked in
    // the very first layout. No events are processed here, so paints may still be pending when the
    // test body starts.
    void SetUp() override
    {
        m_App.app.m_bSettings = true;
        m_App.app.m_bSpanControl = true;
        m_pDoc->AddView(&m_View);
        m_View.resize(1200, 800);
        m_View.OnInitialUpdate();
        m_View.show();
    }
    void TearDown() override { m_pDoc->RemoveView(&m_View); }

    QWidget* Sheet() const { return m_View.GetSettingsSheet() ? m_View.GetSettingsSheet()->GetWidget() : nullptr; }
    QRect Geometry(ViewPane pane) { return m_View.GetPaneViewer(pane).geometry(); }

    test::TestApp m_App;
    std::unique_ptr<CKetrasPCDoc> m_pDoc;
    int m_nSheetsMade = 0;
    int m_nRefreshes = 0;
    QString m_strTitle;
    // Declared last because the factory uses the members above: they are ready before the view can
    // call it and are destroyed only after the view and its sheet. Each call makes a new sheet and
    // raises m_nSheetsMade.
    CKetrasPCView m_View{[this](const QString& strTitle, CKetrasPCDoc* pDoc, QWidget* pParent) {
        ++m_nSheetsMade;
        m_strTitle = strTitle;
        EXPECT_EQ(pDoc, m_pDoc.get());
        return std::make_unique<FakeSheet>(pParent, m_nRefreshes);
    }};
};

class DisplaySheetViewTest : public SheetViewTest {
protected:
    // TEST_F builds its fixture without arguments, so choosing the document with display objects
    // takes a class of its own.
    DisplaySheetViewTest() : SheetViewTest(true) {}
};

} // namespace

TEST_F(ViewTest, TheFirstUpdateMakesFourPanesLaidOutWithTheStoredFlagsAndStartsTheTimers)
{
    EXPECT_TRUE(m_View.findChildren<cObjectViewer*>().isEmpty()) << "no pane windows before the first update";
    Show();
    EXPECT_EQ(m_View.findChildren<cObjectViewer*>().size(), 4);
    EXPECT_TRUE(m_View.IsTimerRunning(TIMER_REDRAW));
    EXPECT_TRUE(m_View.IsTimerRunning(TIMER_FRAME_READY));
    EXPECT_FALSE(m_View.IsTimerRunning(TIMER_SEND_THERMAL)) << "started by Connect only";
    EXPECT_EQ(CheckOf(m_View, &CKetrasPCView::OnUpdateViewSpanControl), 1) << "from the settings";
    EXPECT_EQ(CheckOf(m_View, &CKetrasPCView::OnUpdateViewCursorList), 1);
    EXPECT_EQ(CheckOf(m_View, &CKetrasPCView::OnUpdateViewSettings), 0);
    for (ViewPane pane : kPanes)
        EXPECT_TRUE(Visible(pane)) << static_cast<int>(pane);
    // The span pane takes the bottom 100 of 700, leaving 600. The list covers 4 to 204, the image
    // starts 4 further on at 208 as a 600 square, and the colour bar follows its right edge, 808,
    // at 812.
    EXPECT_EQ(Geometry(ViewPane::Image), QRect(208, 0, 600, 600));
    EXPECT_EQ(Geometry(ViewPane::ColourBar), QRect(812, 0, 65, 600));
    EXPECT_EQ(Geometry(ViewPane::Span), QRect(0, 600, 1000, 100));
    EXPECT_EQ(Geometry(ViewPane::CursorList), QRect(4, 0, 200, 600));

    // Again: nothing new, the settings not read again, the layout follows the size.
    m_App.app.m_bSpanControl = false;
    m_View.resize(1200, 700);
    m_View.OnInitialUpdate();
    EXPECT_EQ(m_View.findChildren<cObjectViewer*>().size(), 4);
    EXPECT_EQ(CheckOf(m_View, &CKetrasPCView::OnUpdateViewSpanControl), 1);
    EXPECT_EQ(Geometry(ViewPane::Span), QRect(0, 600, 1200, 100));
}

TEST_F(ViewTest, ANegativePaneHeightBecomesAnEmptyWindow)
{
    m_View.resize(500, 80); // the span pane shown and less than 100 high
    Show();
    // The height left is 80 - 100 = -20, which the list's window gets as 0. The image takes its
    // side from the width instead: 500 - 208 - 4 - 65 = 223.
    EXPECT_EQ(Geometry(ViewPane::CursorList), QRect(4, 0, 200, 0));
    EXPECT_EQ(Geometry(ViewPane::Image), QRect(208, 0, 223, 223));
}

TEST_F(ViewTest, TheFrameTimerAppliesAFlaggedFrameOnce)
{
    Show();
    m_pDoc->m_Image.m_nEmissivity = 100;
    const sim::SceneOptions scene{38.0, 30, 12};
    const sim::FrameBytes frame = sim::EncodeFrame(sim::MakeScene(scene));
    // Receiving only stores and decodes the bytes and raises m_bNewFrame; the view hears of the
    // frame when its timer handler finds that flag set. OnTimer is called directly, so the test
    // does not wait for a real interval.
    m_pDoc->AppendReceivedData(frame.data(), static_cast<int>(frame.size()));
    m_pDoc->ProcessReceivedData();
    ASSERT_EQ(m_pDoc->m_bNewFrame.load(), 1);

    m_View.m_nUpdates = 0;
    m_View.OnTimer(TIMER_FRAME_READY);
    EXPECT_EQ(m_pDoc->m_bNewFrame.load(), 0);
    EXPECT_EQ(m_View.m_nUpdates, 1);
    const S_CursorInfo& maxTemp = *m_pDoc->GetCursor(CKetrasPCDoc::kMaxTempCursor);
    EXPECT_TRUE(sim::InHotSpot(scene, maxTemp.x, maxTemp.y));
    EXPECT_NEAR(maxTemp.temperature, 38.0, 0.1);

    m_View.OnTimer(TIMER_FRAME_READY);
    EXPECT_EQ(m_View.m_nUpdates, 1) << "no new frame: no refresh";
}

TEST_F(ViewTest, TheRequestTimerStopsItselfOnceThePortIsClosed)
{
    Show();
    // Started by hand because this document was never connected. The handler finds the port closed
    // and stops this timer alone.
    m_View.SetTimer(TIMER_SEND_THERMAL, TIMER_SEND_THERMAL_MS);
    m_View.OnTimer(TIMER_SEND_THERMAL);
    EXPECT_FALSE(m_View.IsTimerRunning(TIMER_SEND_THERMAL));
    EXPECT_TRUE(m_View.IsTimerRunning(TIMER_REDRAW));
    EXPECT_TRUE(m_View.IsTimerRunning(TIMER_FRAME_READY));
}

TEST_F(ViewTest, TheRedrawTimerRepaintsOnlyAfterTheRedrawFlagWasSet)
{
    Show();
    PaintCounter paints(m_View);
    // Throws away paints left over from showing the view, so the next Take() holds only what the
    // tick caused.
    paints.Take();
    m_View.OnTimer(TIMER_REDRAW);
    EXPECT_TRUE(paints.Take().empty());

    m_pDoc->SetSpan(2932, 3102);
    m_View.OnTimer(TIMER_REDRAW);
    EXPECT_EQ(m_pDoc->m_lRedraw.load(), 0);
    // The cursor list is absent: a redraw tick covers only the panes that show the span.
    EXPECT_EQ(paints.Take(), Painted({ViewPane::Image, ViewPane::ColourBar, ViewPane::Span}));
    m_View.OnTimer(TIMER_REDRAW);
    EXPECT_TRUE(paints.Take().empty()) << "once per setting of the flag";
}

TEST_F(ViewTest, TheRedrawTimerLeavesOutThePanesPaintedSinceTheFlagWasRaised)
{
    Show();
    PaintCounter paints(m_View);
    struct Row {
        const char* pszCase;
        std::vector<ViewPane> paintedAfterRaise;
        std::map<ViewPane, int> repaintedByTick;
    } rows[] = {
        {"none painted since", {}, Painted({ViewPane::Image, ViewPane::ColourBar, ViewPane::Span})},
        {"the image painted since", {ViewPane::Image}, Painted({ViewPane::ColourBar, ViewPane::Span})},
        {"all painted since (a frame's refresh)", {ViewPane::Image, ViewPane::ColourBar, ViewPane::Span}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        paints.Take();
        // The same span is set in every row, and the flag is raised again even though the values
        // did not change.
        m_pDoc->SetSpan(2932, 3102);
        // repaint() paints at once, unlike update(), so these panes are painted after the flag
        // went up and before the tick. The Take() that follows drops these paints from the count.
        for (ViewPane pane : row.paintedAfterRaise)
            m_View.GetPaneViewer(pane).repaint();
        paints.Take();
        m_View.OnTimer(TIMER_REDRAW);
        EXPECT_EQ(paints.Take(), row.repaintedByTick);
    }
}

TEST_F(ViewTest, HintsRepaintTheirPanesAndNothingBeforeTheFirstUpdate)
{
    m_View.OnUpdate(nullptr, HINT_ALL); // no panes yet: nothing happens
    Show();
    PaintCounter paints(m_View);
    paints.Take();
    const struct {
        int nHint;
        std::map<ViewPane, int> painted;
    } rows[] = {
        {HINT_ALL, Painted({ViewPane::Image, ViewPane::ColourBar, ViewPane::Span, ViewPane::CursorList})},
        {HINT_CURSORS, Painted({ViewPane::Image, ViewPane::CursorList})},
        {HINT_REFRESH, Painted({ViewPane::Image, ViewPane::ColourBar, ViewPane::Span, ViewPane::CursorList})},
        {3, Painted({ViewPane::Image, ViewPane::ColourBar, ViewPane::Span, ViewPane::CursorList})},
        {HINT_QUIET, {}},
    };
    // The bare 3 is expected to repaint every pane, just as HINT_ALL does, while HINT_QUIET
    // reaches the view and paints nothing.
    for (const auto& row : rows) {
        m_View.OnUpdate(nullptr, row.nHint);
        EXPECT_EQ(paints.Take(), row.painted) << "hint " << row.nHint;
    }
}

TEST_F(ViewTest, TheViewCommandsShowAndHideTheirPaneKeepTheSettingAndLayOutAgain)
{
    Show();
    struct Row {
        const char* name;
        void (CKetrasPCView::*command)();
        void (CKetrasPCView::*update)(fw::CCmdUI&);
        bool CKetrasPCApp::*setting;
    } rows[] = {
        {"cursor list", &CKetrasPCView::OnViewCursorList, &CKetrasPCView::OnUpdateViewCursorList,
         &CKetrasPCApp::m_bCursorList},
        {"span control", &CKetrasPCView::OnViewSpanControl, &CKetrasPCView::OnUpdateViewSpanControl,
         &CKetrasPCApp::m_bSpanControl},
        {"settings", &CKetrasPCView::OnViewSettings, &CKetrasPCView::OnUpdateViewSettings, &CKetrasPCApp::m_bSettings},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The commands are toggles, so each row runs its command twice. The cursor list starts at
        // 1: the first call gives check 0 and setting false, the second 1 and true. The view thus
        // leaves the loop in its starting layout, which the geometry checks below rely on.
        const int nBefore = CheckOf(m_View, row.update);
        (m_View.*row.command)();
        EXPECT_EQ(CheckOf(m_View, row.update), 1 - nBefore);
        EXPECT_EQ(m_App.app.*row.setting, nBefore == 0);
        (m_View.*row.command)();
        EXPECT_EQ(CheckOf(m_View, row.update), nBefore);
        EXPECT_EQ(m_App.app.*row.setting, nBefore != 0);
    }

    // Hiding the cursor list moves the image to the left edge at once; the span pane frees its room.
    m_View.OnViewCursorList();
    EXPECT_FALSE(Visible(ViewPane::CursorList));
    // The image moves left but stays 600 high, because the span pane still holds the bottom 100.
    // Only hiding that pane as well lets it grow to 700.
    EXPECT_EQ(Geometry(ViewPane::Image), QRect(0, 0, 600, 600));
    m_View.OnViewSpanControl();
    EXPECT_FALSE(Visible(ViewPane::Span));
    EXPECT_EQ(Geometry(ViewPane::Image), QRect(0, 0, 700, 700));
    EXPECT_EQ(Geometry(ViewPane::ColourBar), QRect(704, 0, 65, 700));
    m_View.OnViewCursorList();
    EXPECT_TRUE(Visible(ViewPane::CursorList));
    EXPECT_EQ(Geometry(ViewPane::CursorList), QRect(4, 0, 200, 700));
}

TEST_F(SheetViewTest, TheSheetIsDockedAtItsOwnWidthAndEndsAtTheSpanPane)
{
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(m_nSheetsMade, 1);
    EXPECT_EQ(m_strTitle.toStdString(), "Options");
    EXPECT_EQ(Sheet()->parentWidget(), &m_View);
    EXPECT_TRUE(Sheet()->isVisible());
    // The sheet's 700 is the view's 800 less the span pane. The list starts at 320 + 4 = 324 and
    // the image at 324 + 200 + 4 = 528. Its side is limited by width, 1200 - 528 - 4 - 65 = 603,
    // and the list takes the same height.
    EXPECT_EQ(Sheet()->geometry(), QRect(0, 0, 320, 700));
    EXPECT_EQ(Geometry(ViewPane::CursorList), QRect(324, 0, 200, 603));
    EXPECT_EQ(Geometry(ViewPane::Image), QRect(528, 0, 603, 603));

    m_View.OnViewSpanControl(); // without the span pane the sheet keeps its own height
    EXPECT_EQ(Sheet()->geometry(), QRect(0, 0, 320, 560));

    m_View.OnInitialUpdate();
    EXPECT_EQ(m_nSheetsMade, 1) << "one sheet however often the view is initialised";
}

TEST_F(SheetViewTest, HidingTheSheetMovesTheListAndTheImageToTheLeftEdgeAtOnce)
{
    m_View.OnViewSettings();
    EXPECT_FALSE(Sheet()->isVisible());
    EXPECT_FALSE(m_App.app.m_bSettings);
    EXPECT_EQ(Geometry(ViewPane::CursorList).left(), 4);
    EXPECT_EQ(Geometry(ViewPane::Image).left(), 208);
    m_View.OnViewSettings();
    EXPECT_TRUE(Sheet()->isVisible());
    EXPECT_TRUE(m_App.app.m_bSettings);
    EXPECT_EQ(Geometry(ViewPane::CursorList).left(), 324);
}

TEST_F(SheetViewTest, TheRedrawTickRefreshesTheSpanFieldsOnlyAfterTheFlagWasSet)
{
    m_View.OnTimer(TIMER_REDRAW);
    EXPECT_EQ(m_nRefreshes, 0);
    // Raises the flag directly, without a span change, to show that the flag alone triggers the
    // refresh.
    m_pDoc->m_lRedraw.store(1);
    m_View.OnTimer(TIMER_REDRAW);
    EXPECT_EQ(m_nRefreshes, 1);
    m_View.OnTimer(TIMER_REDRAW);
    EXPECT_EQ(m_nRefreshes, 1);

    // Panes painted since the change are not painted again, but the fields still follow it.
    m_pDoc->SetSpan(2932, 3102);
    m_pDoc->UpdateAllViews(nullptr, HINT_ALL);
    // Lets the panes paint before the tick, so that they count as painted since the flag was
    // raised.
    QApplication::processEvents();
    m_View.OnTimer(TIMER_REDRAW);
    EXPECT_EQ(m_nRefreshes, 2);
}

// A frame under continuous automatic span sets the span and refreshes every pane at once, so the
// redraw tick that follows has no pane left to paint, only the sheet's fields.
TEST_F(DisplaySheetViewTest, TheRedrawTickAfterAFrameOnAutomaticSpanPaintsNoPaneAgain)
{
    // Made after SetUp has run the first update; the Take() below then discards the view's first
    // paints.
    PaintCounter paints(m_View);
    paints.Take();
    m_pDoc->m_bContAutoSpan = true;
    m_pDoc->m_Image.m_nEmissivity = 100;
    const sim::FrameBytes frame = sim::EncodeFrame(sim::MakeScene({38.0, 30, 12}));
    m_pDoc->AppendReceivedData(frame.data(), static_cast<int>(frame.size()));
    m_pDoc->ProcessReceivedData();
    ASSERT_EQ(m_pDoc->m_bNewFrame.load(), 1);

    m_View.OnTimer(TIMER_FRAME_READY);
    ASSERT_EQ(m_pDoc->m_lRedraw.load(), 1) << "the automatic span raised the flag";
    // The frame's refresh must reach the screen before the redraw tick; with those paints still
    // pending, the tick would not find the panes already painted.
    QApplication::processEvents();
    m_View.OnTimer(TIMER_REDRAW);
    // One Take() covers both ticks, so a count of 1 for each pane proves that the second tick
    // painted none of them again.
    EXPECT_EQ(paints.Take(), Painted({ViewPane::Image, ViewPane::ColourBar, ViewPane::Span, ViewPane::CursorList}));
    EXPECT_EQ(m_nRefreshes, 1);
}

TEST_F(SheetViewTest, ASheetWhoseWindowIsGoneIsMadeAgainAndShownByTheNextToggle)
{
    m_View.OnViewSettings(); // hidden: the setting is now off
    ASSERT_FALSE(m_App.app.m_bSettings);
    // Deletes only the window; the view still holds its sheet object, whose GetWidget() now
    // returns null.
    delete Sheet();
    m_pDoc->m_lRedraw.store(1);
    m_View.OnTimer(TIMER_REDRAW);
    EXPECT_EQ(m_nRefreshes, 0) << "no window, no fields to refresh";

    // With the window gone, this toggle builds a new sheet and shows it instead of flipping the
    // setting. Hiding the sheet first matters: the setting is off, so the checks below can tell a
    // rebuild from an ordinary toggle, which would have turned it on.
    m_View.OnViewSettings();
    EXPECT_EQ(m_nSheetsMade, 2);
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_TRUE(Sheet()->isVisible());
    EXPECT_EQ(Sheet()->geometry(), QRect(0, 0, 320, 700));
    fw::CCmdUI cmdUI(0);
    m_View.OnUpdateViewSettings(cmdUI);
    // The check mark follows the sheet being shown, not the stored setting, which is still off
    // here.
    EXPECT_EQ(cmdUI.m_nCheck.value_or(-1), 1);
    EXPECT_FALSE(m_App.app.m_bSettings) << "the rebuild leaves the setting as it was";
}
