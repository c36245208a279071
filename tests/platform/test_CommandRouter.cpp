/*
 * Checks how commands and the state of their menu items travel along a list of targets, first with
 * bare targets and then in a small application with a real menu. An update asks the targets in
 * order how an item should look, and Execute asks for that state again before it runs the command.
 * In the fixture, a document, a frame and a view are created from a template, and the tests emit
 * the menu's signals by hand in place of a user.
 */
#include "platform/framework/ActionCmdUI.h"
#include "platform/framework/CCommandLineInfo.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/CommandRouter.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceModule.h"

#include "tests/support/RecordingMessageSink.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A target whose table the test fills.
class Target : public fw::CCmdTarget {
public:
    using fw::CCmdTarget::MapCommand;
    using fw::CCmdTarget::MapUpdate;
};

constexpr uint32_t kCommand = 40001;

// Signals and timers that wait for the event loop get no turn inside a test body, so this runs a
// loop for the given time.
void RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(CommandRouter, AnItemWithoutUpdateHandlerIsEnabledExactlyWhenATargetHandlesIt)
{
    enum Update { None, Disable, Enable, CheckOnly, PassOn };
    struct Case {
        const char* name;
        Update update;      // what the document's update handler does
        bool bFrameCommand; // the frame handles the command
        bool bExpectedEnabled;
    };
    // An explicit Enable decides, even true with no command handler. A handler that only sets the
    // check mark leaves the enabling to the search for a command handler, and ContinueRouting acts
    // as if the document had no update handler.
    const Case cases[] = {
        {"no handler at all", None, false, false},
        {"a command handler only", None, true, true},
        {"an update handler that disables", Disable, true, false},
        {"an update handler that enables", Enable, false, true},
        {"an update handler that only checks", CheckOnly, true, true},
        {"an update handler that only checks, no command", CheckOnly, false, false},
        {"an update handler that passes the item on", PassOn, true, true},
    };
    for (const Case& c : cases) {
        Target view, document, frame;
        switch (c.update) {
        case None: break;
        case Disable: document.MapUpdate(kCommand, [](fw::CCmdUI& ui) { ui.Enable(false); }); break;
        case Enable: document.MapUpdate(kCommand, [](fw::CCmdUI& ui) { ui.Enable(true); }); break;
        case CheckOnly: document.MapUpdate(kCommand, [](fw::CCmdUI& ui) { ui.SetCheck(1); }); break;
        case PassOn: document.MapUpdate(kCommand, [](fw::CCmdUI& ui) { ui.ContinueRouting(); }); break;
        }
        if (c.bFrameCommand)
            frame.MapCommand(kCommand, [] {});
        // The view handles nothing, so it is passed over; the document comes before the frame.
        const std::vector<fw::CCmdTarget*> route = {&view, &document, &frame};
        // Update writes its answer into this object, so each case needs a new one.
        fw::CCmdUI ui(kCommand);
        fw::CommandRouter::Update(route, ui);
        EXPECT_EQ(ui.m_bEnabled, c.bExpectedEnabled) << c.name;
    }
}

TEST(CommandRouter, TheFirstTargetOfTheRouteDecidesAndRuns)
{
    Target view, document, frame;
    std::vector<std::string> ran;
    document.MapCommand(kCommand, [&] { ran.push_back("document"); });
    frame.MapCommand(kCommand, [&] { ran.push_back("frame"); });
    document.MapUpdate(kCommand, [](fw::CCmdUI& ui) { ui.SetCheck(1); });
    // The frame would clear the mark again if the update went on after the document had answered.
    frame.MapUpdate(kCommand, [](fw::CCmdUI& ui) { ui.SetCheck(0); });
    const std::vector<fw::CCmdTarget*> route = {&view, &document, &frame};

    fw::CCmdUI ui(kCommand);
    fw::CommandRouter::Update(route, ui);
    EXPECT_EQ(ui.m_nCheck, 1);
    EXPECT_TRUE(fw::CommandRouter::Execute(route, kCommand));
    EXPECT_EQ(ran, std::vector<std::string>{"document"});
}

TEST(CommandRouter, ACommandWhoseRuleDisablesItDoesNotRun)
{
    Target document;
    bool bAllowed = true;
    int nRuns = 0;
    document.MapCommand(kCommand, [&] { ++nRuns; });
    document.MapUpdate(kCommand, [&](fw::CCmdUI& ui) { ui.Enable(bAllowed); });
    const std::vector<fw::CCmdTarget*> route = {&document};

    EXPECT_TRUE(fw::CommandRouter::Execute(route, kCommand));
    // The item was shown enabled, then the state changed before it was chosen.
    bAllowed = false;
    // The rule is asked again at this moment, so the command is refused although its handler is
    // still mapped.
    EXPECT_FALSE(fw::CommandRouter::Execute(route, kCommand));
    EXPECT_EQ(nRuns, 1);
    EXPECT_FALSE(fw::CommandRouter::Execute(route, kCommand + 1)); // nobody handles it
}

namespace {

constexpr uint32_t kChecked = 40010; // the document checks it while its flag is set
constexpr uint32_t kOrphan = 40011;  // no handler anywhere
constexpr uint32_t kDocOnly = 40012; // the document handles it, no update handler

// The list is flat: the second field is the depth, and entries of depth 1 belong to the popup
// above them. The last entry has no parent popup of depth 2, so it must be left out.
const KetraMenuEntry kMenu[] = {
    {KETRA_MENU_POPUP, 0, 0, "&File"},
    {KETRA_MENU_COMMAND, 1, fw::ID_APP_EXIT, "E&xit"},
    {KETRA_MENU_POPUP, 0, 0, "&View"},
    {KETRA_MENU_COMMAND, 1, fw::ID_VIEW_STATUS_BAR, "&Status Bar"},
    {KETRA_MENU_SEPARATOR, 1, 0, nullptr},
    {KETRA_MENU_COMMAND, 1, kChecked, "&Checked"},
    {KETRA_MENU_COMMAND, 1, kOrphan, "&Orphan"},
    {KETRA_MENU_COMMAND, 1, kDocOnly, "&Document"},
    {KETRA_MENU_COMMAND, 3, kDocOnly, "too deep"},
};
// The number 182 is also the one SetUp gives to the document template; the two have to stay equal
// for the frame to get this menu.
const KetraMenu kMenus[] = {{182, kMenu, std::size(kMenu)}};
// In a command's string, the part before the line break is the prompt for the status bar.
const KetraStringEntry kStrings[] = {
    {fw::IDS_APP_TITLE, "Test"}, {fw::IDS_IDLE_MESSAGE, "Ready"}, {kChecked, "Toggle the flag\nChecked"}};
const KetraResourceTables kTables = {KETRA_RESOURCE_TABLES_VERSION, kStrings, std::size(kStrings), kMenus,
                                     std::size(kMenus)};

// Neither command is enabled explicitly: the update handler sets only the mark, so both items are
// enabled because the document has a command handler for them.
class FlagDocument : public fw::CDocument {
public:
    FlagDocument()
    {
        MapCommand(kChecked, [this] { m_bFlag = !m_bFlag; });
        MapUpdate(kChecked, [this](fw::CCmdUI& ui) { ui.SetCheck(m_bFlag ? 1 : 0); });
        MapCommand(kDocOnly, [this] { ++m_nDocOnlyRuns; });
    }
    bool m_bFlag = false;
    int m_nDocOnlyRuns = 0;
};

class BarFrame : public fw::CFrameWnd {
protected:
    int OnCreate(fw::CCreateContext* pContext) override
    {
        // The base class creates its part first, and its failure value -1 is passed on before a
        // bar is made.
        if (fw::CFrameWnd::OnCreate(pContext) == -1)
            return -1;
        auto* pBar = new QStatusBar(this);
        setStatusBar(pBar);
        // Registering the bar under the command's number ties the menu item to it, for hiding,
        // showing and the check mark. SetMessageBar separately makes it the place for prompts.
        RegisterControlBar(fw::ID_VIEW_STATUS_BAR, pBar);
        SetMessageBar(pBar);
        return 0;
    }
};

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pModule = fw::ResourceModule::FromTables(&kTables);
        m_pApp = std::make_unique<fw::CWinApp>(*m_pModule);
        // The sink is set before the first command, so messages raised while the document opens go
        // to the recorder.
        m_pApp->SetMessageSink(&m_Sink);
        m_pApp->AddDocTemplate(
            std::make_unique<fw::CSingleDocTemplate>(182, fw::RuntimeClasses<FlagDocument, BarFrame, fw::CView>()));
        // A default command info opens a new document, which creates the frame and document
        // fetched below. If this fails, GoogleTest skips the test body, so the null pointers are
        // not used.
        ASSERT_TRUE(m_pApp->ProcessShellCommand({}));
        m_pFrame = m_pApp->GetDocTemplate()->GetFrame();
        // The cast holds because the template above was given FlagDocument as its document class.
        m_pDoc = static_cast<FlagDocument*>(m_pApp->GetDocTemplate()->GetDocument());
    }

    // Searches the menu bar's children at all depths and returns the first match, or null when no
    // item has the number. The tests use the result without a check, so they may ask only for
    // numbers in kMenu.
    QAction* Action(uint32_t nID) const
    {
        for (QAction* pAction : m_pFrame->menuBar()->findChildren<QAction*>())
            if (fw::CommandIdOf(pAction) == nID)
                return pAction;
        return nullptr;
    }
    QMenu* Popup(int nIndex) const { return m_pFrame->menuBar()->actions().at(nIndex)->menu(); }

    // Members are destroyed in reverse order, so the application goes before the sink and the
    // module it was given. The frame and document pointers below do not own anything.
    std::unique_ptr<fw::ResourceModule> m_pModule;
    RecordingMessageSink m_Sink;
    std::unique_ptr<fw::CWinApp> m_pApp;
    fw::CFrameWnd* m_pFrame = nullptr;
    FlagDocument* m_pDoc = nullptr;
};

} // namespace

TEST_F(MenuFixture, OpeningAMenuUpdatesItsItems)
{
    QMenu* pView = Popup(1);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->actions().size(), 5); // the entry two levels deep is skipped
    emit pView->aboutToShow();
    EXPECT_FALSE(Action(kOrphan)->isEnabled()) << "an item no target handles is grey";
    EXPECT_TRUE(Action(kDocOnly)->isEnabled());
    EXPECT_TRUE(Action(kChecked)->isEnabled());
    EXPECT_FALSE(Action(kChecked)->isChecked());
    EXPECT_TRUE(Action(fw::ID_VIEW_STATUS_BAR)->isChecked());

    Action(kChecked)->trigger();
    EXPECT_TRUE(m_pDoc->m_bFlag);
    // The state is refreshed when the menu opens, so the signal is sent again after each change
    // before the mark is read.
    emit pView->aboutToShow();
    EXPECT_TRUE(Action(kChecked)->isChecked());

    Action(fw::ID_VIEW_STATUS_BAR)->trigger();
    // isHidden tells whether the bar itself was hidden, also when the frame is not on screen;
    // isVisible would then be false in both cases.
    EXPECT_TRUE(m_pFrame->statusBar()->isHidden());
    emit pView->aboutToShow();
    EXPECT_FALSE(Action(fw::ID_VIEW_STATUS_BAR)->isChecked());
    Action(fw::ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_FALSE(m_pFrame->statusBar()->isHidden());

    Action(kDocOnly)->trigger();
    EXPECT_EQ(m_pDoc->m_nDocOnlyRuns, 1);
}

TEST_F(MenuFixture, IdleItemsFollowTheirUpdateHandlersWhenTheLoopGoesIdle)
{
    QAction button(QStringLiteral("Checked"));
    fw::SetCommandId(&button, kChecked);
    m_pFrame->AddIdleAction(&button);
    // The flag is set directly, without the command and without opening a menu, so only the idle
    // update can bring the change to the button.
    m_pDoc->m_bFlag = true;
    RunEventLoop(250);
    EXPECT_TRUE(button.isChecked());
    m_pDoc->m_bFlag = false;
    RunEventLoop(250);
    EXPECT_FALSE(button.isChecked());
}

TEST_F(MenuFixture, HighlightedItemsShowTheirPromptThenTheIdleMessage)
{
    EXPECT_EQ(m_pFrame->statusBar()->currentMessage(), "Ready");
    // Only the text before the line break of the string appears, and the closing menu brings back
    // the idle message.
    emit Popup(1)->hovered(Action(kChecked));
    EXPECT_EQ(m_pFrame->statusBar()->currentMessage(), "Toggle the flag");
    emit Popup(1)->aboutToHide();
    EXPECT_EQ(m_pFrame->statusBar()->currentMessage(), "Ready");
}

TEST_F(MenuFixture, ExitClosesTheMainWindow)
{
    // The window has to be visible first, otherwise the check below would pass without the command
    // doing anything.
    m_pFrame->show();
    Action(fw::ID_APP_EXIT)->trigger();
    EXPECT_FALSE(m_pFrame->isVisible());
}
