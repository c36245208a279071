// The program's main window as the operator meets it: menu 182, toolbar 182 and the status panes,
// with the program's own document and view, against the simulated imager.
#include "app/CKetrasPCApp.h"
#include "app/CMainFrame.h"
#include "display/CKetrasPCView.h"
#include "document/CKetrasPCDoc.h"
#include "document/ViewIds.h"
#include "platform/framework/ActionCmdUI.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/os/KeyLockState.h"
#include "res/CommandIds.h"
#include "tests/support/BuildFolder.h"
#include "tests/support/EventLoop.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"
#include "tools/imager_sim/ImagerSimulator.h"
#include "tools/imager_sim/SysfsFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Reports each lock as off, so the key panes do not depend on the keyboard of the machine that
// runs the tests.
struct NoKeyLocks : fw::KeyLockState {
    bool IsOn(fw::KeyLock) const override { return false; }
};

// The program's application, main frame, document and view, with the simulated imager as ttyACM0.
class MainFrameTest : public ::testing::Test {
protected:
    // m_Fixture builds its tree in m_Dir, which therefore has to be declared before it.
    MainFrameTest() : m_Fixture(m_Dir.Path()) {}

    // InitInstance creates document, frame and view in one go, so the simulated device, the sink,
    // the profile root and the template classes must all be in place before it. The key locks and
    // the emissivity come afterwards because they need the frame and the document.
    void SetUp() override
    {
        m_pImager.emplace(m_Scene);
        // Presents the simulator's terminal under the device name ttyACM0, where the document's
        // link looks for an imager.
        m_Fixture.AddImager("ttyACM0", m_pImager->SlavePath());
        m_App.SetMessageSink(&m_Sink);
        m_App.SetProfileRoot(QtPath(m_Root.Path()));
        m_App.SetArguments({});
        const document::LinkPaths paths{m_Fixture.SysRoot(), m_Fixture.DevDir().string()};
        // The document's factory captures the paths by value, since it is kept by the application
        // and must not refer to a local of SetUp.
        m_App.SetTemplateClasses({[paths] { return std::make_unique<CKetrasPCDoc>(paths); },
                                  [] { return std::make_unique<CMainFrame>(); },
                                  [] { return std::make_unique<CKetrasPCView>(); }});
        ASSERT_TRUE(m_App.InitInstance());
        m_pFrame = dynamic_cast<CMainFrame*>(m_App.m_pMainWnd);
        ASSERT_NE(m_pFrame, nullptr);
        m_pFrame->SetKeyLockState(&m_KeyLocks);
        m_pView = static_cast<CKetrasPCView*>(m_pFrame->GetActiveView());
        m_pDoc = m_pView->GetDocument();
        m_pDoc->m_Image.m_nEmissivity = 100; // the simulator's temperatures are a black body's
    }

    // Google Test calls TearDown even after a fatal failure in SetUp. A null frame means that
    // start-up did not get far enough for there to be an instance to end.
    void TearDown() override
    {
        if (m_pFrame != nullptr)
            m_App.ExitInstance();
    }

    // Goes from command id to pane index and reads the text the bar shows, not the value in the
    // document. The idle update writes that text, so after a change use PaneBecomes first.
    std::string Pane(uint32_t nID) const
    {
        const fw::CStatusBar& bar = *m_pFrame->GetStatusBar();
        return bar.GetShownText(bar.CommandToIndex(nID)).toStdString();
    }

    // The pane shows the text once the idle update has run.
    bool PaneBecomes(uint32_t nID, const std::string& text) const
    {
        return test::RunEventLoopUntil([&] { return Pane(nID) == text; });
    }

    // Looks one level deep, through the items directly under each top menu, and returns null when
    // none carries the id.
    QAction* MenuItem(uint32_t nID) const
    {
        for (QAction* pTop : m_pFrame->menuBar()->actions())
            for (QAction* pItem : pTop->menu()->actions())
                if (fw::CommandIdOf(pItem) == nID)
                    return pItem;
        return nullptr;
    }
    // Opens the item's popup, as the operator does before choosing.
    void OpenMenuOf(QAction* pItem) const
    {
        // Item states are brought up to date when their popup is about to show. Sending the signal
        // by hand does this without a popup on the screen; an item read without it may still have
        // its old enabled state or check mark.
        for (QAction* pTop : m_pFrame->menuBar()->actions())
            if (pTop->menu()->actions().contains(pItem))
                emit pTop->menu()->aboutToShow();
    }

    // Whether the view's update handler checks its item.
    bool ViewChecks(void (CKetrasPCView::*update)(fw::CCmdUI&)) const
    {
        // The handler runs against a bare CCmdUI tied to no menu or button, so only what it sets
        // is seen. A handler that sets no check leaves m_nCheck empty, which counts here as not
        // checked.
        fw::CCmdUI cmdUI(0);
        (m_pView->*update)(cmdUI);
        return cmdUI.m_nCheck.value_or(-1) == 1;
    }

    // A frame of the scene through the link's own path, applied by the frame timer.
    void TakeFrame(const sim::SceneOptions& scene)
    {
        // Every step is called directly, so the image is in the document on return and tests need
        // not wait for a timer. The bytes are only buffered by the first call; the last one
        // applies the finished frame.
        const sim::FrameBytes frame = sim::EncodeFrame(sim::MakeScene(scene));
        m_pDoc->AppendReceivedData(frame.data(), static_cast<int>(frame.size()));
        m_pDoc->ProcessReceivedData();
        m_pView->OnTimer(TIMER_FRAME_READY);
    }

    // A spot of 38.2 °C at column 30, row 12.
    const sim::SceneOptions m_Scene{38.2, 30, 12};
    TempDir m_Dir;
    sim::SysfsFixture m_Fixture;
    std::optional<sim::ImagerSimulator> m_pImager;
    TempDir m_Root;
    RecordingMessageSink m_Sink;
    NoKeyLocks m_KeyLocks;
    // Declared after the simulator, the sink and the key locks, and so destroyed before them: the
    // application holds pointers to these and must not outlive them.
    CKetrasPCApp m_App;
    // Frame, view and document belong to the application; the fixture only borrows them and
    // deletes none.
    CMainFrame* m_pFrame = nullptr;
    CKetrasPCView* m_pView = nullptr;
    CKetrasPCDoc* m_pDoc = nullptr;
};

} // namespace

TEST_F(MainFrameTest, TheConnectionPaneFollowsConnectDisconnectAndAHangUp)
{
    // Updated before the window was first shown: no sizing strings.
    EXPECT_EQ(Pane(res::ID_INDICATOR_CONNECTION), "Disconnected");
    EXPECT_EQ(Pane(res::ID_INDICATOR_ISOTHERM_DIFF), "");
    EXPECT_EQ(Pane(res::ID_INDICATOR_HOVER_POINT), "");
    EXPECT_EQ(Pane(res::ID_INDICATOR_HOVER_TEMP), "");
    const fw::CStatusBar& bar = *m_pFrame->GetStatusBar();
    EXPECT_EQ(bar.GetCount(), 8);
    EXPECT_EQ(bar.GetPaneWidth(1), 100);
    EXPECT_EQ(bar.GetPaneWidth(2), 100);
    // The last three of the eight panes are the key locks, with Caps at 5 and Scroll at 7.
    EXPECT_EQ(bar.GetItemID(5), fw::ID_INDICATOR_CAPS);
    EXPECT_EQ(bar.GetItemID(7), fw::ID_INDICATOR_SCRL);

    ASSERT_TRUE(m_pFrame->OnCommand(res::ID_TOOLS_CONNECT));
    // The command returns before the pane is rewritten, so the test runs the event loop until the
    // idle update has caught up.
    EXPECT_TRUE(PaneBecomes(res::ID_INDICATOR_CONNECTION, "Connected"));
    ASSERT_TRUE(m_pFrame->OnCommand(res::ID_TOOLS_DISCONNECT));
    EXPECT_TRUE(PaneBecomes(res::ID_INDICATOR_CONNECTION, "Disconnected"));

    ASSERT_TRUE(m_pFrame->OnCommand(res::ID_TOOLS_CONNECT));
    ASSERT_TRUE(PaneBecomes(res::ID_INDICATOR_CONNECTION, "Connected"));
    // No command is given this time: the pane has to follow the state of the port itself, not the
    // last menu choice.
    m_pImager->HangUp(); // the reader finds the device gone and closes the port
    EXPECT_TRUE(PaneBecomes(res::ID_INDICATOR_CONNECTION, "Disconnected"));
}

TEST_F(MainFrameTest, TheHoverPanesShowThePixelAndItsTemperatureInTheDisplayUnit)
{
    // The warm spot lies on the very pixel that is hovered next, so the pane must show the scene's
    // 36.54 as 36.5.
    TakeFrame({36.54, 12, 30});
    m_pDoc->SetHoverPoint(12, 30);
    // The expected 97.7 is 36.5 × 1.8 + 32. Starting from the unrounded 36.54 would give 97.77,
    // which reads 97.8.
    const struct {
        int nUnits;
        const char* temperature;
    } rows[] = {{0, "36.5 \u00B0C"}, {1, "97.7 \u00B0F"}, {2, "309.7 K"}};
    for (const auto& row : rows) {
        // Only the unit changes between rows while the pointer stays put, so the pane must be
        // formatted anew without a mouse move.
        m_pDoc->SetUnits(row.nUnits);
        EXPECT_TRUE(PaneBecomes(res::ID_INDICATOR_HOVER_TEMP, row.temperature)) << Pane(res::ID_INDICATOR_HOVER_TEMP);
        EXPECT_EQ(Pane(res::ID_INDICATOR_HOVER_POINT), "X 12 Y 30");
    }
    m_pDoc->ClearHoverPoint(); // the mouse left the image
    EXPECT_TRUE(PaneBecomes(res::ID_INDICATOR_HOVER_POINT, ""));
    // Needs no wait of its own: both hover panes are emptied in the same update.
    EXPECT_EQ(Pane(res::ID_INDICATOR_HOVER_TEMP), "");
}

TEST_F(MainFrameTest, TheDifferencePaneShowsOnlyWhileBothIsothermBandsAreOn)
{
    // Temperatures are in tenths of a degree. The lower edges 2900 and 3000 are 100 apart, shown
    // as 10.0; the upper edges 2910 and 3011 are 101 apart and would read 10.1.
    m_pDoc->m_Image.SetIsotherms({2900, 2910, 3000, 3011});
    // Bit 1 of the mode is the blue band and bit 2 the red one, so 3 means both. That row comes
    // first, so that the next one has a shown text to clear.
    const struct {
        int nMode;
        const char* text;
    } rows[] = {{3, "Diff 10.0 \u00B0C"}, {1, ""}, {2, ""}, {0, ""}};
    for (const auto& row : rows) {
        m_pDoc->m_nIsothermMode = row.nMode;
        EXPECT_TRUE(PaneBecomes(res::ID_INDICATOR_ISOTHERM_DIFF, row.text))
            << "mode " << row.nMode << ": " << Pane(res::ID_INDICATOR_ISOTHERM_DIFF);
    }
}

TEST_F(MainFrameTest, MenuAndToolbarCommandsReachTheirHandlersAndTheirChecksFollow)
{
    enum Check { NoCheck, CheckedAfter, ClearedAfter };
    struct Row {
        uint32_t nID;
        bool bOnToolbar;
        Check check;                 // the check mark after the first choice
        std::function<bool()> state; // false before the first choice, true after it
    };
    // The order matters for the first and last rows: Connect opens the port, and Disconnect needs
    // it still open, since each state must be false before its command is chosen. ClearedAfter
    // marks the commands that are on when the program starts.
    const Row rows[] = {
        {res::ID_TOOLS_CONNECT, true, NoCheck, [this] { return m_pDoc->GetSerialPort().IsOpen(); }},
        {res::ID_TOOLS_PAUSE, true, CheckedAfter, [this] { return m_pDoc->m_bPaused.load() == 1; }},
        {res::ID_VIEW_SETTINGS, true, CheckedAfter,
         [this] { return ViewChecks(&CKetrasPCView::OnUpdateViewSettings); }},
        {res::ID_VIEW_CURSOR_LIST, true, ClearedAfter,
         [this] { return !ViewChecks(&CKetrasPCView::OnUpdateViewCursorList); }},
        {res::ID_VIEW_SPAN_CONTROL, true, CheckedAfter,
         [this] { return ViewChecks(&CKetrasPCView::OnUpdateViewSpanControl); }},
        {res::ID_VIEW_REFERENCE_CURSOR, true, CheckedAfter, [this] { return m_pDoc->m_bReferenceCursor; }},
        {res::ID_VIEW_BLUE_ISOTHERM, true, CheckedAfter, [this] { return (m_pDoc->m_nIsothermMode & 1) != 0; }},
        {res::ID_VIEW_RED_ISOTHERM, true, CheckedAfter, [this] { return (m_pDoc->m_nIsothermMode & 2) != 0; }},
        {res::ID_TOOLS_CONT_AUTO_SPAN, true, ClearedAfter, [this] { return !m_pDoc->m_bContAutoSpan; }},
        {fw::ID_VIEW_STATUS_BAR, false, ClearedAfter, [this] { return m_pFrame->GetStatusBar()->isHidden(); }},
        {res::ID_TOOLS_DISCONNECT, true, NoCheck, [this] { return !m_pDoc->GetSerialPort().IsOpen(); }},
    };
    TakeFrame(m_Scene); // the reference cursor needs an image
    // The window must be visible for the exit check at the end to mean anything.
    m_pFrame->show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nID);
        QAction* pItem = MenuItem(row.nID);
        ASSERT_NE(pItem, nullptr);
        OpenMenuOf(pItem);
        ASSERT_TRUE(pItem->isEnabled());
        EXPECT_FALSE(row.state());
        pItem->trigger();
        EXPECT_TRUE(row.state()) << "from the menu";
        // The popup is opened again because the check mark is set on opening, not by the command.
        OpenMenuOf(pItem);
        // Qt flips the mark of a checkable action by itself at each trigger, so a plain command
        // such as Connect must not become checkable.
        EXPECT_EQ(pItem->isCheckable(), row.check != NoCheck);
        if (row.check != NoCheck) {
            EXPECT_EQ(pItem->isChecked(), row.check == CheckedAfter);
        }

        QAction* pButton = m_pFrame->GetToolBar()->FindAction(row.nID);
        // The status bar command is in the menu only; the other rows must have a button.
        EXPECT_EQ(pButton != nullptr, row.bOnToolbar);
        if (pButton == nullptr || row.check == NoCheck) {
            // This shows the status bar again. For Connect it is simply a second choice, which
            // leaves the port open for the Disconnect row.
            pItem->trigger(); // back, for the next row
            continue;
        }
        const bool bChecked = row.check == CheckedAfter;
        // Buttons have no popup to refresh them; the idle update does it, hence the wait before
        // the button is used.
        EXPECT_TRUE(test::RunEventLoopUntil([&] { return pButton->isChecked() == bChecked; }))
            << "the button follows the command";
        pButton->trigger();
        // The second choice undoes the first, which both proves the button's route and leaves the
        // program as the next row expects it.
        EXPECT_FALSE(row.state()) << "from the toolbar";
        EXPECT_TRUE(test::RunEventLoopUntil([&] { return pButton->isChecked() != bChecked; }));
    }

    // Comes last because it closes the frame that all the rows work on.
    QAction* pExit = MenuItem(fw::ID_APP_EXIT);
    OpenMenuOf(pExit);
    pExit->trigger();
    EXPECT_FALSE(m_pFrame->isVisible());
}

TEST_F(MainFrameTest, HelpAboutFromTheMenuAndTheToolbarOpensTheAboutBox)
{
    int nBoxes = 0;
    QTimer closer;
    // The about box runs its own event loop and trigger does not return until it closes, so the
    // test cannot close it from the next line. The timer ticks inside that loop, counts the box
    // and rejects it. It repeats, as one box comes from the menu and a second from the toolbar.
    QObject::connect(&closer, &QTimer::timeout, [&nBoxes] {
        if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++nBoxes;
            pDialog->reject();
        }
    });
    closer.start(20);
    QAction* pItem = MenuItem(fw::ID_APP_ABOUT);
    OpenMenuOf(pItem);
    ASSERT_TRUE(pItem->isEnabled());
    pItem->trigger(); // returns when the box is closed
    EXPECT_EQ(nBoxes, 1);
    QAction* pButton = m_pFrame->GetToolBar()->FindAction(fw::ID_APP_ABOUT);
    // A disabled action ignores trigger, so wait for the idle update to enable the button or no
    // box would open.
    ASSERT_TRUE(test::RunEventLoopUntil([&] { return pButton->isEnabled(); }));
    pButton->trigger();
    EXPECT_EQ(nBoxes, 2);
}

TEST_F(MainFrameTest, SpanCommandsAreGreyedUntilTheirRuleAllowsThemAndThenReachTheirHandlers)
{
    // A single auto span is refused while the continuous one is on, as it is after start-up;
    // resetting the isotherms needs an image. The test meets both refusals first and then lifts
    // them.
    QAction* pSingle = MenuItem(res::ID_TOOLS_SINGLE_AUTO_SPAN);
    QAction* pReset = MenuItem(res::ID_TOOLS_RESET_ISOTHERMS);
    QAction* pSingleButton = m_pFrame->GetToolBar()->FindAction(res::ID_TOOLS_SINGLE_AUTO_SPAN);
    OpenMenuOf(pSingle);
    EXPECT_FALSE(pSingle->isEnabled()) << "continuous auto span is on";
    EXPECT_FALSE(pReset->isEnabled()) << "no image";
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return !pSingleButton->isEnabled(); }));

    TakeFrame(m_Scene);
    // The command is a toggle, so this turns continuous auto span off.
    ASSERT_TRUE(m_pFrame->OnCommand(res::ID_TOOLS_CONT_AUTO_SPAN));
    // Known span limits and empty bands are set so that the checks below can tell that each
    // handler really replaced them.
    m_pDoc->SetSpan(2800, 3300);
    m_pDoc->m_Image.SetIsotherms({});
    OpenMenuOf(pSingle);
    ASSERT_TRUE(pSingle->isEnabled());
    ASSERT_TRUE(pReset->isEnabled());
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return pSingleButton->isEnabled(); }));

    // One command goes through the toolbar and the other through the menu, so both routes are
    // covered.
    pSingleButton->trigger();
    EXPECT_NE(m_pDoc->m_Image.m_nSpanLow, 2800) << "the span of the image";
    EXPECT_NE(m_pDoc->m_Image.m_nSpanHigh, 3300);
    pReset->trigger();
    EXPECT_NE(m_pDoc->m_Image.GetIsotherms(), model::IsothermBands{}) << "bands placed on the image";
}

TEST_F(MainFrameTest, HidingTheStatusBarGivesTheViewItsRoom)
{
    m_pFrame->show();
    // Lets the first layout settle; a height read too early would be no sound base for the
    // comparisons below.
    test::RunEventLoop(50);
    const int nHeight = m_pView->height();
    ASSERT_TRUE(m_pFrame->OnCommand(fw::ID_VIEW_STATUS_BAR));
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return m_pView->height() > nHeight; }));
    // A taller view is not enough: its own layout must have been worked out again, so that the
    // span area reaches the new bottom edge.
    EXPECT_EQ(m_pView->GetLayout().rcSpan.bottom, m_pView->height()) << "laid out again";
    ASSERT_TRUE(m_pFrame->OnCommand(fw::ID_VIEW_STATUS_BAR));
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return m_pView->height() == nHeight; }));
}

TEST_F(MainFrameTest, TheToolbarHasTwelveButtonsInSixGroups)
{
    // Separators are listed as ID_SEPARATOR, the zeros in the expected list, so a moved or missing
    // gap fails the comparison just as a wrong button does.
    std::vector<uint32_t> items;
    for (QAction* pAction : m_pFrame->GetToolBar()->actions())
        items.push_back(pAction->isSeparator() ? fw::ID_SEPARATOR : fw::CommandIdOf(pAction));
    const std::vector<uint32_t> expected = {32811, 32827, 0,     32836, 0, 32831, 32779, 32813, 0,
                                            32832, 0,     32797, 32798, 0, 32823, 32824, 0,     57664};
    EXPECT_EQ(items, expected);
    EXPECT_EQ(m_pFrame->GetToolBar()->iconSize(), QSize(16, 15));
    EXPECT_EQ(m_pFrame->GetToolBar()->FindAction(res::ID_TOOLS_PAUSE)->toolTip().toStdString(), "Pause");
    EXPECT_EQ(m_pFrame->GetToolBar()->FindAction(res::ID_TOOLS_PAUSE)->statusTip().toStdString(), "Pause the image");
}

namespace {

QString TestLibrary()
{
    return QtPath(test::BuildFolder() / "HVX Testlang.so");
}

// Starts with the test library as language 2: its tag is "FRENCH".
class FrenchApp : public CKetrasPCApp {
public:
    // Start-up's usual loader keeps language 0 whatever is stored. Overriding it lets InitInstance
    // build the whole window with a library in use.
    bool LoadLanguageLibrary() override { return LoadLanguageLibraryFor(2); }
};

} // namespace

TEST(MainFrameLanguage, ALibrarysMenuReplacesTheProgramsWhileToolbarAndIndicatorsStayTheProgramsOwn)
{
    // The folders and the sink are declared before the application, so they are still there when
    // it is destroyed.
    TempDir folder;
    ASSERT_TRUE(QFile::copy(TestLibrary(), QtPath(folder.File("HVX French.so"))));
    TempDir root;
    RecordingMessageSink sink;
    FrenchApp app;
    app.SetMessageSink(&sink);
    app.SetProfileRoot(QtPath(root.Path()));
    // The folder must be known before InitInstance, which loads the library on its way.
    app.SetProgramFolder(QtPath(folder.Path()));
    app.SetArguments({});
    ASSERT_TRUE(app.InitInstance());
    auto* pFrame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
    ASSERT_NE(pFrame, nullptr);

    // Collects each menu title followed by its items. The expected list is the library's single
    // popup, so its menu takes the place of the program's and is not merged with it.
    QStringList menu;
    for (QAction* pTop : pFrame->menuBar()->actions()) {
        menu << pTop->text();
        for (QAction* pItem : pTop->menu()->actions())
            menu << pItem->text();
    }
    EXPECT_EQ(menu, (QStringList{"&Fichier", "&Quitter"}));
    EXPECT_EQ(pFrame->GetToolBar()->FindAction(res::ID_TOOLS_PAUSE)->statusTip().toStdString(), "Pause the image");
    const fw::CStatusBar& bar = *pFrame->GetStatusBar();
    EXPECT_EQ(bar.GetCount(), 8) << "the indicator strings are the program's";

    // The library's temperature format does not fit: the program's own is used; its difference fits.
    auto* pDoc = static_cast<CKetrasPCView*>(pFrame->GetActiveView())->GetDocument();
    pDoc->m_Image.m_nEmissivity = 100;
    const sim::FrameBytes frame = sim::EncodeFrame(sim::MakeScene({36.54, 12, 30}));
    pDoc->AppendReceivedData(frame.data(), static_cast<int>(frame.size()));
    pDoc->ProcessReceivedData();
    static_cast<CKetrasPCView*>(pFrame->GetActiveView())->OnTimer(TIMER_FRAME_READY);
    pDoc->SetHoverPoint(12, 30);
    pDoc->m_Image.SetIsotherms({2900, 2910, 3000, 3011});
    pDoc->m_nIsothermMode = 3;
    const auto shown = [&bar](uint32_t nID) { return bar.GetShownText(bar.CommandToIndex(nID)).toStdString(); };
    // Waits for some text, not for the right one, so a wrong format shows up in the comparison
    // below with the text it produced.
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return !shown(res::ID_INDICATOR_HOVER_TEMP).empty(); }));
    EXPECT_EQ(shown(res::ID_INDICATOR_HOVER_TEMP), "36.5 \u00B0C");
    // The same bands give 10.0 as in the program's own language; only the wording comes from the
    // library.
    EXPECT_EQ(shown(res::ID_INDICATOR_ISOTHERM_DIFF), "\u00C9cart 10.0 \u00B0C");
    app.ExitInstance();
}
