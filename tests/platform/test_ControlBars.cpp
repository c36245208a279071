// The frame's toolbar and status bar made from tables: buttons that run and update through the
// command route like menu items, panes updated by their own update objects at idle time, the key
// indicators, and the message pane's prompts and idle message.
#include "platform/framework/ActionCmdUI.h"
#include "platform/framework/CCommandLineInfo.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/os/KeyLockState.h"
#include "platform/resources/ResourceModule.h"

#include "tests/support/EventLoop.h"
#include "tests/support/RecordingMessageSink.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t kToggle = 40020;       // the document toggles a flag and checks the button by it
constexpr uint32_t kPlain = 40021;        // the document runs it; no update handler
constexpr uint32_t kOrphan = 40022;       // nobody handles it
constexpr uint32_t kTextPane = 40030;     // a pane whose update sets its text
constexpr uint32_t kDisabledPane = 40031; // a pane whose update disables it
constexpr uint32_t kQuietPane = 40032;    // a pane nobody updates

// Three buttons, each filled with its own colour but for a face-coloured corner pixel.
class TestBitmap {
public:
    // Writes the picture as XPM text: a header, four colour lines, then one string per pixel row.
    // For three buttons of 16 by 15 the header reads "48 15 4 1": 48 wide, 15 high, four colours,
    // one character per pixel. The fill letter repeats after three buttons, so buttons 0, 1 and 2
    // come out red, green and blue.
    explicit TestBitmap(int nButtons, int cx = 16, int cy = 15)
    {
        m_Lines = {std::to_string(nButtons * cx) + " " + std::to_string(cy) + " 4 1", ". c #C0C0C0", "r c #FF0000",
                   "g c #00FF00", "b c #0000FF"};
        const std::string fills = "rgb";
        for (int y = 0; y < cy; ++y) {
            std::string row;
            for (int i = 0; i < nButtons; ++i)
                for (int x = 0; x < cx; ++x)
                    row += x == 0 && y == 0 ? '.' : fills[static_cast<size_t>(i) % 3];
            m_Lines.push_back(row);
        }
        // The pointers are taken only once the last row is in. Adding to m_Lines can move its
        // strings, and a pointer taken earlier would then point at freed or moved text.
        for (const std::string& line : m_Lines)
            m_Pointers.push_back(line.c_str());
    }
    const char* const* Xpm() const { return m_Pointers.data(); }

private:
    std::vector<std::string> m_Lines;
    // Points into m_Lines of this same object, so what Xpm() returns is valid only while the
    // object lives.
    std::vector<const char*> m_Pointers;
};

// The separator uses up no picture: kPlain stands third here but shows the second picture, the
// green one, and kOrphan the third.
const uint32_t kButtons[] = {kToggle, fw::ID_SEPARATOR, kPlain, kOrphan};
// A pane's index is its place in this list, the separator included: kTextPane is 1, kQuietPane 3
// and the scroll lock indicator 6.
const uint32_t kIndicators[] = {
    fw::ID_SEPARATOR,     kTextPane, kDisabledPane, kQuietPane, fw::ID_INDICATOR_CAPS, fw::ID_INDICATOR_NUM,
    fw::ID_INDICATOR_SCRL};

const KetraMenuEntry kMenu[] = {
    {KETRA_MENU_POPUP, 0, 0, "&Tools"},
    {KETRA_MENU_COMMAND, 1, kToggle, "&Toggle"},
    {KETRA_MENU_COMMAND, 1, kPlain, "&Plain"},
};
const KetraMenu kMenus[] = {{182, kMenu, std::size(kMenu)}};
// In a command's string the part before the line break is the status bar prompt and the part after
// it the tooltip. kOrphan has no entry, which is why its tooltip is expected to be empty. A pane's
// string gives both its first text and its width.
const KetraStringEntry kStrings[] = {
    {fw::IDS_APP_TITLE, "Test"},
    {fw::IDS_IDLE_MESSAGE, "Ready"},
    {kToggle, "Toggle the flag\nToggle"},
    {kPlain, "Run the plain command\nPlain"},
    {kTextPane, "sizing text"},
    {kDisabledPane, "disabled"},
    {kQuietPane, "quiet"},
    {fw::ID_INDICATOR_CAPS, "CAP"},
    {fw::ID_INDICATOR_NUM, "NUM"},
    {fw::ID_INDICATOR_SCRL, "SCRL"},
};
const KetraResourceTables kTables = {KETRA_RESOURCE_TABLES_VERSION, kStrings, std::size(kStrings), kMenus,
                                     std::size(kMenus)};

// The command target of these tests. It maps neither kOrphan nor kQuietPane, and kPlain has a
// command handler but no update handler; the tests rely on these gaps.
class FlagDocument : public fw::CDocument {
public:
    FlagDocument()
    {
        // Changes the flag only. The button's check mark follows when the update handler below
        // next runs, so a test has to let the event loop run before it looks at the button.
        MapCommand(kToggle, [this] { m_bFlag = !m_bFlag; });
        MapUpdate(kToggle, [this](fw::CCmdUI& ui) { ui.SetCheck(m_bFlag ? 1 : 0); });
        MapCommand(kPlain, [this] { ++m_nPlainRuns; });
        // Counts its own runs and shows the count, so the pane's text tells how many updates have
        // reached it: "1" after the first.
        MapUpdate(kTextPane, [this](fw::CCmdUI& ui) { ui.SetText(QString::number(++m_nTextUpdates)); });
        MapUpdate(kDisabledPane, [](fw::CCmdUI& ui) { ui.Enable(false); });
    }
    bool m_bFlag = false;
    int m_nPlainRuns = 0;
    int m_nTextUpdates = 0;
};

// Stands in for the real keyboard, so the results don't depend on which locks are on where the
// tests run. Caps reads bCaps; any other lock reads bNum.
struct FakeKeyLocks : fw::KeyLockState {
    bool IsOn(fw::KeyLock lock) const override { return lock == fw::KeyLock::Caps ? bCaps : bNum; }
    bool bCaps = false;
    bool bNum = false;
};

// Built at the first call and kept until the program ends, so the XPM pointers handed to each
// frame's toolbar stay valid from test to test.
const TestBitmap& Bitmap()
{
    static const TestBitmap s_Bitmap(3);
    return s_Bitmap;
}

class BarsFrame : public fw::CFrameWnd {
public:
    fw::CToolBar* m_pToolBar = nullptr;
    fw::CStatusBar* m_pStatusBar = nullptr;

protected:
    // Builds the bars after the base class has done its part, and returns -1 as soon as one step
    // fails. The order within each condition matters: LoadToolBar refuses a bar that CreateEx has
    // not yet created, and the || skips it when creation failed.
    int OnCreate(fw::CCreateContext* pContext) override
    {
        if (fw::CFrameWnd::OnCreate(pContext) == -1)
            return -1;
        m_pToolBar = new fw::CToolBar(this);
        const fw::ToolBarResource toolbar{182, 16, 15, kButtons, Bitmap().Xpm()};
        if (!m_pToolBar->CreateEx(this) || !m_pToolBar->LoadToolBar(&toolbar))
            return -1;
        m_pStatusBar = new fw::CStatusBar(this);
        if (!m_pStatusBar->Create(this) || !m_pStatusBar->SetIndicators(kIndicators))
            return -1;
        return 0;
    }
};

// Starts an application on the tables above and lets it open one document in a BarsFrame. The
// tests then act on that frame and document directly.
class ControlBarsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pModule = fw::ResourceModule::FromTables(&kTables);
        m_pApp = std::make_unique<fw::CWinApp>(*m_pModule);
        m_pApp->SetMessageSink(&m_Sink);
        m_pApp->AddDocTemplate(
            std::make_unique<fw::CSingleDocTemplate>(182, fw::RuntimeClasses<FlagDocument, BarsFrame, fw::CView>()));
        // With an empty command line this opens a new document and its frame, so it must come
        // before the template is asked for either. If it fails, the assertion ends SetUp and
        // GoogleTest skips the test body, which would otherwise use null pointers.
        ASSERT_TRUE(m_pApp->ProcessShellCommand({}));
        // The casts hold because the template was registered with exactly these document and frame
        // classes.
        m_pFrame = static_cast<BarsFrame*>(m_pApp->GetDocTemplate()->GetFrame());
        m_pDoc = static_cast<FlagDocument*>(m_pApp->GetDocTemplate()->GetDocument());
        m_pFrame->SetKeyLockState(&m_KeyLocks);
    }

    fw::CToolBar& ToolBar() const { return *m_pFrame->m_pToolBar; }
    fw::CStatusBar& StatusBar() const { return *m_pFrame->m_pStatusBar; }
    // Gives the text as the pane displays it, which can differ from the text it holds: a disabled
    // pane displays nothing.
    std::string Shown(uint32_t nID) const
    {
        return StatusBar().GetShownText(StatusBar().CommandToIndex(nID)).toStdString();
    }

    std::unique_ptr<fw::ResourceModule> m_pModule;
    RecordingMessageSink m_Sink;
    FakeKeyLocks m_KeyLocks;
    // Declared after the module, the sink and the key locks, because members are destroyed in
    // reverse order: the application goes first, while the objects it was given still exist.
    std::unique_ptr<fw::CWinApp> m_pApp;
    BarsFrame* m_pFrame = nullptr;
    FlagDocument* m_pDoc = nullptr;
};

} // namespace

TEST_F(ControlBarsTest, TheToolbarHasOneButtonPerCommandWithItsPictureTooltipAndPrompt)
{
    std::vector<uint32_t> ids;
    // A separator action carries no command of its own, so it is written down as ID_SEPARATOR; the
    // list can then be compared with kButtons entry by entry.
    for (QAction* pAction : ToolBar().actions())
        ids.push_back(pAction->isSeparator() ? fw::ID_SEPARATOR : fw::CommandIdOf(pAction));
    EXPECT_EQ(ids, std::vector<uint32_t>(std::begin(kButtons), std::end(kButtons)));
    EXPECT_EQ(ToolBar().iconSize(), QSize(16, 15));
    EXPECT_FALSE(ToolBar().isMovable());
    EXPECT_FALSE(ToolBar().isFloatable());

    const QRgb fills[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    const uint32_t commands[] = {kToggle, kPlain, kOrphan};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QImage picture = ToolBar().FindAction(commands[i])->icon().pixmap(QSize(16, 15), 1.0).toImage();
        ASSERT_EQ(picture.size(), QSize(16, 15));
        EXPECT_EQ(picture.pixel(5, 5), fills[i]) << "cut at 16 times its place";
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "the face shows through";
        // At twice the pixel density the transparent corner pixel becomes the block from (0,0) to
        // (1,1). Pixel (1,1) must still be fully clear and its neighbour (2,1) fully coloured;
        // smooth scaling would blend the two.
        const QImage doubled = ToolBar().FindAction(commands[i])->icon().pixmap(QSize(16, 15), 2.0).toImage();
        EXPECT_EQ(doubled.size(), QSize(32, 30));
        EXPECT_EQ(qAlpha(doubled.pixel(1, 1)), 0) << "doubled with hard edges";
        EXPECT_EQ(doubled.pixel(2, 1), fills[i]);
    }
    EXPECT_EQ(ToolBar().FindAction(kToggle)->toolTip().toStdString(), "Toggle");
    EXPECT_EQ(ToolBar().FindAction(kToggle)->statusTip().toStdString(), "Toggle the flag");
    EXPECT_EQ(ToolBar().FindAction(kOrphan)->toolTip().toStdString(), "") << "a command without a prompt";
}

TEST_F(ControlBarsTest, ButtonsRunTheirCommandsThroughTheRouteAndFollowTheirUpdatesAtIdle)
{
    QAction* pToggle = ToolBar().FindAction(kToggle);
    // An update pass disables a command without a handler, so waiting for this state lets a pass
    // happen before the other buttons are read.
    ASSERT_TRUE(test::RunEventLoopUntil([&] { return !ToolBar().FindAction(kOrphan)->isEnabled(); }));
    EXPECT_TRUE(pToggle->isEnabled());
    EXPECT_FALSE(pToggle->isChecked());
    EXPECT_TRUE(ToolBar().FindAction(kPlain)->isEnabled());
    EXPECT_FALSE(ToolBar().FindAction(kOrphan)->isEnabled()) << "nobody handles it";

    // The command runs inside trigger(), so the flag can be checked at once; only the check mark
    // has to wait for idle time.
    pToggle->trigger();
    EXPECT_TRUE(m_pDoc->m_bFlag);
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return pToggle->isChecked(); }));
    m_pDoc->m_bFlag = false; // changed elsewhere: the button follows at the next idle time
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return !pToggle->isChecked(); }));

    ToolBar().FindAction(kPlain)->trigger();
    EXPECT_EQ(m_pDoc->m_nPlainRuns, 1);
}

TEST_F(ControlBarsTest, AToolbarWithoutResourceOrWithTooSmallABitmapIsNotMade)
{
    fw::CToolBar bar(m_pFrame);
    EXPECT_FALSE(bar.LoadToolBar(nullptr)) << "not created";
    // Once the bar exists, the null resource alone is the reason for the next refusal.
    ASSERT_TRUE(bar.CreateEx(m_pFrame, 40099));
    EXPECT_FALSE(bar.LoadToolBar(nullptr));
    // This bitmap is 16 pixels wide, while the three commands in kButtons need 48.
    const TestBitmap narrow(1);
    const fw::ToolBarResource tooFew{182, 16, 15, kButtons, narrow.Xpm()};
    EXPECT_FALSE(bar.LoadToolBar(&tooFew)) << "three buttons, one picture";
    const fw::ToolBarResource noBitmap{182, 16, 15, kButtons, nullptr};
    EXPECT_FALSE(bar.LoadToolBar(&noBitmap));
}

TEST_F(ControlBarsTest, StatusPanesAreSizedByTheirStringsAndAMissingStringMakesNoPanes)
{
    fw::CStatusBar& bar = StatusBar();
    ASSERT_EQ(bar.GetCount(), 7);
    EXPECT_EQ(bar.CommandToIndex(kTextPane), 1);
    EXPECT_EQ(bar.CommandToIndex(fw::ID_INDICATOR_SCRL), 6);
    EXPECT_EQ(bar.CommandToIndex(12345), -1);
    // The expected width is measured with the bar's own font, so the check holds whatever font the
    // platform supplies.
    const QFontMetrics metrics(bar.font());
    EXPECT_EQ(bar.GetPaneWidth(3), metrics.horizontalAdvance(QStringLiteral("quiet")));
    bar.SetPaneInfo(3, kQuietPane, fw::SBPS_NORMAL, 100);
    EXPECT_EQ(bar.GetPaneWidth(3), 100);

    fw::CStatusBar other(m_pFrame);
    // The first two entries are good and only 40999 has no string, yet no pane at all is made: the
    // list is taken whole or not at all.
    const uint32_t withMissing[] = {fw::ID_SEPARATOR, kTextPane, 40999};
    EXPECT_FALSE(other.SetIndicators(withMissing));
    EXPECT_EQ(other.GetCount(), 0);
}

TEST_F(ControlBarsTest, PanesAreUpdatedOnceBeforeTheWindowIsFirstShownThenAtIdle)
{
    EXPECT_EQ(Shown(kTextPane), "sizing text") << "the pane's string until its first update";
    m_pFrame->show(); // no event loop ran yet
    EXPECT_EQ(Shown(kTextPane), "1");
    EXPECT_EQ(Shown(kDisabledPane), "") << "a disabled pane shows no text";
    EXPECT_EQ(Shown(kQuietPane), "quiet") << "no update handler: enabled, text kept";
    // Waits for more updates than now rather than for an exact number, since the number of idle
    // passes in a given time isn't fixed.
    const int nUpdates = m_pDoc->m_nTextUpdates;
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return m_pDoc->m_nTextUpdates > nUpdates; }));
}

TEST_F(ControlBarsTest, KeyIndicatorsShowTheirTextOnlyWhileTheirLockIsOn)
{
    m_pFrame->show(); // the first update: all off
    EXPECT_EQ(Shown(fw::ID_INDICATOR_CAPS), "");
    m_KeyLocks.bCaps = true;
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return Shown(fw::ID_INDICATOR_CAPS) == "CAP"; }));
    EXPECT_EQ(Shown(fw::ID_INDICATOR_NUM), "");
    EXPECT_EQ(Shown(fw::ID_INDICATOR_SCRL), "");
    // Both locks change before the event loop runs again, so the update pass that puts up NUM has
    // also cleared CAP, which is then checked without a further wait.
    m_KeyLocks.bCaps = false;
    m_KeyLocks.bNum = true;
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return Shown(fw::ID_INDICATOR_NUM) == "NUM"; }));
    EXPECT_EQ(Shown(fw::ID_INDICATOR_CAPS), "");
}

TEST_F(ControlBarsTest, TheIdleMessageShowsAgainAfterAMenuClosesWithoutAChoice)
{
    m_pFrame->show();
    test::RunEventLoop(50);
    EXPECT_EQ(StatusBar().currentMessage().toStdString(), "Ready");
    QMenu* pMenu = m_pFrame->menuBar()->actions().at(0)->menu();
    m_pFrame->menuBar()->setActiveAction(m_pFrame->menuBar()->actions().at(0));
    test::RunEventLoop(50);
    ASSERT_TRUE(pMenu->isVisible());
    // Sends the key straight to the popup, so the test doesn't depend on keyboard focus, then lets
    // the event loop run so that the prompt has changed before it is read.
    const auto press = [pMenu](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(pMenu, &event);
        test::RunEventLoop(50);
    };
    press(Qt::Key_Down);
    EXPECT_EQ(StatusBar().currentMessage().toStdString(), "Toggle the flag");
    press(Qt::Key_Down);
    EXPECT_EQ(StatusBar().currentMessage().toStdString(), "Run the plain command");
    // Escape leaves the menu with Plain still highlighted but not chosen, so its run count must
    // stay 0.
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_FALSE(pMenu->isVisible());
    EXPECT_EQ(StatusBar().currentMessage().toStdString(), "Ready");
    EXPECT_EQ(m_pDoc->m_nPlainRuns, 0);
}

TEST_F(ControlBarsTest, AButtonShowsItsPromptWhileThePointerRestsOnItThenTheIdleMessage)
{
    m_pFrame->show();
    test::RunEventLoop(50);
    auto* pButton = qobject_cast<QToolButton*>(ToolBar().widgetForAction(ToolBar().FindAction(kPlain)));
    ASSERT_NE(pButton, nullptr);
    // The pointer events are made by hand and delivered within sendEvent, so the prompt and then
    // the idle message are expected without running the event loop in between.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(pButton, &enter);
    EXPECT_EQ(StatusBar().currentMessage().toStdString(), "Run the plain command");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pButton, &leave);
    EXPECT_EQ(StatusBar().currentMessage().toStdString(), "Ready");
}
