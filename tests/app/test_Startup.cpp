/*
 * Drives CKetrasPCApp through InitInstance or Run against a settings file in a temporary folder,
 * then checks the order of calls, the main window, its menus and the settings left on disk. Fake
 * document, frame and view classes append to one shared event list, so a test can compare the
 * whole sequence at once. Tests that need real widgets ask MakeApp for the program's own classes
 * instead. The settings file has to be in place before start-up, because the first recorded event
 * already carries a value read from it. The string test at the end starts nothing and reads
 * resources from a bare app object.
 */
#include "app/CKetrasPCApp.h"
#include "dialogs/OptionsSheet.h"
#include "dialogs/cDisplayControlDlg.h"
#include "display/CKetrasPCView.h"
#include "platform/dialogs/CPropertySheet.h"
#include "platform/framework/ActionCmdUI.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CView.h"
#include "res/CommandIds.h"
#include "res/ResourceIds.h"
#include "res/SettingsKeys.h"

#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/StoredSettings.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// Global because start-up creates the fakes itself from their runtime classes, so a test has no
// instance to hand a log to. It outlives each test and therefore has to be cleared in SetUp.
std::vector<std::string> g_Events;

class FakeDocument : public fw::CDocument {
public:
    // Result the next OnOpenDocument reports. It is static so that a test can set it before
    // start-up has made the document.
    static inline bool s_bOpenOk = true;
    // With ColourMap=3 in the file the entry reads "document, palette 3"; a document built ahead
    // of the settings would record a different number and fail the comparison.
    FakeDocument()
    {
        // The document's constructor reads the settings: they must be loaded by now.
        g_Events.push_back("document, palette " + std::to_string(GetKetrasApp()->m_nColourMap));
    }
    bool OnNewDocument() override
    {
        g_Events.push_back("new");
        return true;
    }
    // Records the path exactly as it arrives, which lets a test see whether a relative argument
    // was made absolute. No file is touched, so the paths used need not exist.
    bool OnOpenDocument(const QString& path) override
    {
        g_Events.push_back("open " + path.toStdString());
        return s_bOpenOk;
    }
};

class FakeFrame : public fw::CFrameWnd {
public:
    FakeFrame() { g_Events.push_back("frame"); }
};

class FakeView : public fw::CView {
public:
    FakeView() { g_Events.push_back("view"); }
    // Marks the end of a successful start-up sequence; its absence from the list shows that
    // start-up stopped earlier.
    void OnInitialUpdate() override { g_Events.push_back("initial update"); }
};

using Events = std::vector<std::string>;

class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both statics survive from one test to the next: without these resets a refused open or
        // old events would leak into the following test.
        g_Events.clear();
        FakeDocument::s_bOpenOk = true;
        // A language number no library has: the program's own resources, and the value kept.
        WriteSettings("[Ketra Fever Imager]\nColourMap=3\nLanguage=11\n");
    }

    // Configures an app but does not start it; the caller picks InitInstance for start-up alone or
    // Run for the exit code as well. The app reports to this fixture's sink, so it must not
    // outlive the fixture, which holds for the local pointers in the tests.
    std::unique_ptr<CKetrasPCApp> MakeApp(const QStringList& arguments, bool bFakes = true) const
    {
        auto pApp = std::make_unique<CKetrasPCApp>();
        // The method is const, so m_Sink is seen as const here, while the setter takes a mutable
        // pointer. The fixture object itself is not const, which makes the cast well defined.
        pApp->SetMessageSink(const_cast<RecordingMessageSink*>(&m_Sink));
        pApp->SetProfileRoot(QtPath(m_Root.Path()));
        pApp->SetArguments(arguments);
        // Without this call the app keeps its own document, frame and view, and g_Events stays
        // empty.
        if (bFakes)
            pApp->SetTemplateClasses(fw::RuntimeClasses<FakeDocument, FakeFrame, FakeView>());
        return pApp;
    }

    // Has to match the path the app derives from the same profile root. If the two differed, the
    // stored ColourMap would not reach the document and the first event would change.
    QString SettingsPath() const
    {
        return QtPath(m_Root.Path()) + QStringLiteral("/Halvex/Ketra Fever Imager/Thermal Imager.ini");
    }

    void WriteSettings(const QByteArray& text) const
    {
        // QFile creates a missing file but not missing folders, so the folders come first.
        QDir().mkpath(QFileInfo(SettingsPath()).path());
        QFile file(SettingsPath());
        // WriteOnly truncates, so each call replaces the whole file rather than adding to it. The
        // assertion also requires this helper to return void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray ReadSettings() const
    {
        QFile file(SettingsPath());
        // A file that is missing or cannot be opened gives the same empty array as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempDir m_Root;
    RecordingMessageSink m_Sink;
};

} // namespace

TEST_F(StartupFixture, SettingsComeFirstThenDocumentFrameViewThenTheFirstUpdate)
{
    auto pApp = MakeApp({});
    ASSERT_TRUE(pApp->InitInstance());
    // The vectors are compared whole, so a missing, extra or reordered step fails. With no
    // arguments the document is started by "new" rather than "open".
    EXPECT_EQ(g_Events, (Events{"document, palette 3", "frame", "view", "new", "initial update"}));
    ASSERT_NE(pApp->m_pMainWnd, nullptr);
    EXPECT_TRUE(pApp->m_pMainWnd->isVisible());
    EXPECT_FALSE(pApp->m_pMainWnd->windowIcon().isNull());
    EXPECT_TRUE(pApp->m_pMainWnd->windowTitle().isEmpty()) << "only the program's document writes the caption";
    EXPECT_EQ(pApp->m_nLanguage, 0);
    EXPECT_FALSE(pApp->m_bUseLanguageDll);
    EXPECT_TRUE(m_Sink.m_Requests.empty());

    // Changed in memory after loading, and SetUp's file has no Units entry, so a stored "1" can
    // come only from the save on exit.
    pApp->m_nUnits = 1;
    pApp->ExitInstance();
    // The app is destroyed before the file is read, so the check sees the final state on disk.
    pApp.reset();
    const auto stored = test::StoredSettings(SettingsPath(), res::settings::kSection);
    EXPECT_EQ(stored.size(), 19u); // the eighteen and the language choice
    EXPECT_EQ(stored.at("ColourMap"), "3");
    EXPECT_EQ(stored.at("Units"), "1");
    // m_nLanguage was 0 during the run, so saving the language in effect would have stored "0"
    // here instead of the original 11.
    EXPECT_EQ(stored.at("Language"), "11");
}

TEST_F(StartupFixture, ACommandLineFileIsOpenedByFullPathBeforeTheViewsFirstUpdate)
{
    auto pApp = MakeApp({QStringLiteral("img/a.bmp")});
    ASSERT_TRUE(pApp->InitInstance());
    // Built from the current folder, so the test runs from anywhere: started in /tmp/w, the event
    // would be "open /tmp/w/img/a.bmp".
    const std::string expected = (QDir::currentPath() + QStringLiteral("/img/a.bmp")).toStdString();
    EXPECT_EQ(g_Events, (Events{"document, palette 3", "frame", "view", "open " + expected, "initial update"}));
}

TEST_F(StartupFixture, AFileThatCannotBeOpenedEndsStartUpAndTheProgramExitsNonZero)
{
    FakeDocument::s_bOpenOk = false;
    auto pApp = MakeApp({QStringLiteral("/nowhere/x.bmp")});
    // Run is used because the exit code is its return value. The refused open ends start-up, so no
    // event loop is entered and "initial update" is missing from the list below.
    EXPECT_EQ(pApp->Run(), 1);
    EXPECT_EQ(g_Events, (Events{"document, palette 3", "frame", "view", "open /nowhere/x.bmp"}));
    EXPECT_EQ(pApp->m_pMainWnd, nullptr);
}

TEST_F(StartupFixture, NoSaveWhenStartUpEndedBeforeTheSettingsWereLoaded)
{
    // A start-up whose loader fails ends before the settings are loaded.
    class MissingLibraryApp : public CKetrasPCApp {
    public:
        // Asks for one fixed language whatever the settings hold, which makes the failure
        // independent of the stored number.
        bool LoadLanguageLibrary() override { return LoadLanguageLibraryFor(3); }
    };
    const QByteArray before = ReadSettings();
    TempDir emptyProgramFolder;
    {
        // The inner scope destroys the app before the file is read again, so a write made during
        // destruction would show up too.
        MissingLibraryApp app;
        app.SetMessageSink(&m_Sink);
        app.SetProfileRoot(QtPath(m_Root.Path()));
        // An empty folder guarantees that the library is not found, whatever lies beside the test
        // program.
        app.SetProgramFolder(QtPath(emptyProgramFolder.Path()));
        EXPECT_EQ(app.Run(), 1);
        // Fatal on purpose, since the next check indexes the first request.
        ASSERT_EQ(m_Sink.m_Requests.size(), 1u);
        EXPECT_EQ(m_Sink.m_Requests[0].text, "Error loading:\nHVX Spanish.so");
        EXPECT_TRUE(g_Events.empty());
    }
    EXPECT_EQ(ReadSettings(), before);
}

TEST_F(StartupFixture, TheProgramsMainWindowShowsMenu182AndTheDocumentsCaption)
{
    auto pApp = MakeApp({}, false);
    ASSERT_TRUE(pApp->InitInstance());
    fw::CFrameWnd* pFrame = pApp->m_pMainWnd;
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->windowTitle(), "Halvex Ketra Series Fever Screening");

    QStringList menus;
    for (QAction* pAction : pFrame->menuBar()->actions())
        menus << pAction->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));

    QMenu* pFile = pFrame->menuBar()->actions().at(0)->menu();
    // The menu is never opened on screen, so the signal is emitted by hand to bring the item
    // states up to date before they are read.
    emit pFile->aboutToShow();
    // Separators count as actions: 0 is Excel Output, 1 the separator and 2 Exit.
    QAction* pExit = pFile->actions().at(2);
    EXPECT_EQ(fw::CommandIdOf(pExit), fw::ID_APP_EXIT);
    EXPECT_TRUE(pExit->isEnabled());
    EXPECT_FALSE(pFile->actions().at(0)->isEnabled()) << "Excel Output needs an image";
    QMenu* pView = pFrame->menuBar()->actions().at(2)->menu();
    emit pView->aboutToShow();
    EXPECT_TRUE(pView->actions().at(0)->isChecked()) << "the status bar is shown";

    // trigger() runs its directly connected handlers before it returns, so the window can be
    // checked at once without pumping events.
    pExit->trigger();
    EXPECT_FALSE(pFrame->isVisible());
}

TEST_F(StartupFixture, TheProgramsViewDocksTheSettingsPageThatViewSettingsShows)
{
    auto pApp = MakeApp({}, false);
    ASSERT_TRUE(pApp->InitInstance());
    fw::CFrameWnd* pFrame = pApp->m_pMainWnd;
    auto* pView = dynamic_cast<CKetrasPCView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    auto* pSheet = dynamic_cast<dialogs::OptionsSheet*>(pView->GetSettingsSheet());
    ASSERT_NE(pSheet, nullptr);
    cDisplayControlDlg* pPage = pSheet->GetSettingsPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->m_pDoc, pView->GetDocument());
    EXPECT_EQ(pPage->GetDlgItemText(res::IDC_AMBIENT), "20.0 °C") << "filled when the sheet was made";
    EXPECT_EQ(pSheet->GetSheet()->windowTitle(), "Options");
    EXPECT_EQ(pSheet->GetWidget()->parentWidget(), pView);
    EXPECT_TRUE(pSheet->GetWidget()->isHidden());
    ASSERT_TRUE(pFrame->OnCommand(res::ID_VIEW_SETTINGS));
    // isVisibleTo asks whether the sheet would show if the view did, so the result does not depend
    // on the state of the windows above the view.
    EXPECT_TRUE(pSheet->GetWidget()->isVisibleTo(pView));
    pFrame->close();
}

namespace {

enum class Item { Popup, Command, Separator };

// One menu entry in flat form. The defaulted comparison covers all three fields and is what lets
// whole vectors be compared.
struct MenuRow {
    Item kind;
    uint32_t nID;
    std::string text;
    bool operator==(const MenuRow&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of MenuRow.
// A failed comparison then prints rows such as: command 57665 "E&xit".
void PrintTo(const MenuRow& row, std::ostream* pOut)
{
    // Indexed by the enum's value, so the order must follow Item: Command is 1 and gives
    // "command".
    static const char* const kKinds[] = {"popup", "command", "separator"};
    *pOut << kKinds[static_cast<int>(row.kind)] << " " << row.nID << " \"" << row.text << "\"";
}

} // namespace

namespace {

// Start-up with the loader for one language number; -1 runs the program's own loader.
class LanguageApp : public CKetrasPCApp {
public:
    explicit LanguageApp(int nLanguage) : m_nLoaderLanguage(nLanguage) {}
    bool LoadLanguageLibrary() override
    {
        // The base version is named explicitly because an unqualified call would come back to this
        // override.
        return m_nLoaderLanguage < 0 ? CKetrasPCApp::LoadLanguageLibrary() : LoadLanguageLibraryFor(m_nLoaderLanguage);
    }

private:
    int m_nLoaderLanguage;
};

} // namespace

TEST_F(StartupFixture, TheMenuCaptionAndIdleTextComeFromTheLibraryInUse)
{
    // Each row is one complete start-up with German (1) stored. In the first row the program's own
    // loader still leaves language 0 in effect, with "&File" and no Language item; in the second
    // the loader is told to take 1 and the menu starts with "&Datei".
    const struct {
        const char* name;
        int nLoader;   // the language the loader takes, -1 the program's own loader
        int nLanguage; // the language in effect
        const char* firstMenu;
        bool bLanguageItem; // Tools > Language is in the menu
        const char* caption;
        const char* idle; // the status bar's idle text once start-up is over
    } cases[] = {
        {"the program's own loader, German stored", -1, 0, "&File", false, "Halvex Ketra Series Fever Screening",
         "Ready"},
        {"German", 1, 1, "&Datei", true, "HVXKetra Serie Analyse-Software", "Bereit"},
        {"US English", 8, 8, "&File", true, "Halvex Ketra Series Imager", "Ready"},
        {"English", 0, 0, "&File", false, "Halvex Ketra Series Fever Screening", "Ready"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces SetUp's text and gives every round the same starting point, whatever the round
        // before left behind.
        WriteSettings("[Ketra Fever Imager]\nLanguage=1\n");
        // The sink is shared by all rounds, so old requests would spoil the check for an empty
        // list.
        m_Sink.m_Requests.clear();
        LanguageApp app(c.nLoader);
        app.SetMessageSink(&m_Sink);
        app.SetProfileRoot(QtPath(m_Root.Path()));
        app.SetArguments({});
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(app.m_nLanguage, c.nLanguage);
        EXPECT_EQ(app.m_bUseLanguageDll, c.nLanguage != 0);
        EXPECT_EQ(app.m_hLanguageDll != nullptr, c.nLanguage != 0);
        EXPECT_TRUE(m_Sink.m_Requests.empty());
        fw::CFrameWnd* pFrame = app.m_pMainWnd;
        ASSERT_NE(pFrame, nullptr);
        EXPECT_TRUE(pFrame->isVisible());
        EXPECT_EQ(pFrame->windowTitle().toStdString(), c.caption);
        // Searched for by command number because the item's text changes with the language.
        bool bLanguageItem = false;
        for (QAction* pTop : pFrame->menuBar()->actions())
            for (QAction* pItem : pTop->menu()->actions())
                bLanguageItem = bLanguageItem || fw::CommandIdOf(pItem) == res::ID_TOOLS_LANGUAGE;
        EXPECT_EQ(pFrame->menuBar()->actions().at(0)->text().toStdString(), c.firstMenu);
        EXPECT_EQ(bLanguageItem, c.bLanguageItem);
        // Run is not called here, so pending events are processed by hand before the idle text is
        // read.
        QCoreApplication::processEvents();
        ASSERT_NE(pFrame->findChild<QStatusBar*>(), nullptr);
        EXPECT_EQ(pFrame->findChild<QStatusBar*>()->currentMessage().toStdString(), c.idle);
        pFrame->close();
    }
}

TEST_F(StartupFixture, TheMainWindowsMenuIsMenu182ItemByItem)
{
    // clang-format off
    const std::vector<MenuRow> expected = {
        {Item::Popup, 0, "&File"},
        {Item::Command, 32796, "Ex&cel Output..."},
        {Item::Separator, 0, ""},
        {Item::Command, 57665, "E&xit"},
        {Item::Popup, 0, "&Edit"},
        {Item::Command, 57634, "&Copy..."},
        {Item::Command, 32794, "Copy To &Bitmap..."},
        {Item::Popup, 0, "&View"},
        {Item::Command, 59393, "&Status Bar"},
        {Item::Separator, 0, ""},
        {Item::Command, 32831, "&Settings"},
        {Item::Command, 32779, "Measurement Cursor &List"},
        {Item::Command, 32813, "S&pan Control"},
        {Item::Separator, 0, ""},
        {Item::Command, 32832, "Reference &Cursor"},
        {Item::Separator, 0, ""},
        {Item::Command, 32797, "&Blue Isotherm"},
        {Item::Command, 32798, "&Red Isotherm"},
        {Item::Popup, 0, "&Tools"},
        {Item::Command, 32811, "&Connect to Camera"},
        {Item::Command, 32827, "&Disconnect Camera"},
        {Item::Separator, 0, ""},
        {Item::Command, 32836, "&Pause"},
        {Item::Separator, 0, ""},
        {Item::Command, 32823, "Continuous &Auto Span"},
        {Item::Command, 32824, "&Single Auto Span"},
        {Item::Separator, 0, ""},
        {Item::Command, 32800, "&Reset Isotherms"},
        {Item::Popup, 0, "&Help"},
        {Item::Command, 57664, "&About Halvex Ketra Series Imager..."},
    };
    // clang-format on

    auto pApp = MakeApp({}, false);
    ASSERT_TRUE(pApp->InitInstance());
    ASSERT_NE(pApp->m_pMainWnd, nullptr);
    // The tree is flattened in bar order, each popup followed by its own items. The File menu thus
    // gives four rows: the popup, 32796, a separator and 57665.
    std::vector<MenuRow> built;
    for (QAction* pTop : pApp->m_pMainWnd->menuBar()->actions()) {
        ASSERT_NE(pTop->menu(), nullptr) << "the bar holds popups only: " << pTop->text().toStdString();
        built.push_back({Item::Popup, fw::CommandIdOf(pTop), pTop->text().toStdString()});
        for (QAction* pItem : pTop->menu()->actions()) {
            // The flat list has no place for a deeper level, so a nested popup has to fail here
            // instead of passing as a command.
            ASSERT_EQ(pItem->menu(), nullptr) << "no nested popups";
            const Item kind = pItem->isSeparator() ? Item::Separator : Item::Command;
            built.push_back({kind, fw::CommandIdOf(pItem), pItem->text().toStdString()});
        }
    }
    EXPECT_EQ(built, expected);
}

TEST(ProgramStrings, CommandPromptsAndTooltips)
{
    CKetrasPCApp app;
    const struct {
        uint32_t nID;
        const char* prompt; // the status-bar text
        const char* tooltip;
    } kPrompts[] = {
        {32811, "Connect to Camera", "Connect to Camera"},
        {32827, "Disconnect Camera", "Disconnect Camera"},
        {32836, "Pause the image", "Pause"},
        {32831, "Toggle the thermal image settings", "Settings"},
        {32779, "Toggle the measurement cursor list", "Measurement Cursor List"},
        {32813, "Toggle the span control", "Span Control"},
        {32832, "Toggle the reference cursor on the image", "Reference Cursor"},
        {32797, "Toggle the blue isotherm analysis of the thermal image", "Blue Isotherm"},
        {32798, "Toggle the red isotherm analysis of the thermal image", "Red Isotherm"},
        {32823, "Continuous Auto Span", "Continuous Auto Span"},
        {32824, "Single Auto Span", "Single Auto Span"},
        {32796, "Output the array data to an excel csv file", "Excel Output"},
        {57665, "Quit the application; prompts to save thermal image", "Exit"},
        {57634, "Copy current view and put it on the Clipboard", "Copy"},
        {32794, "Copy current view to a bitmap file", "Copy To Bitmap"},
        {59393, "Show or hide the status bar", "Toggle StatusBar"},
        {32800, "Reset the Isotherm positions", "Reset Isotherms"},
        {57664, nullptr, "About"}, // the About box's prompt is the program's own wording
    };
    for (const auto& row : kPrompts) {
        // One resource holds both texts: "Pause the image\nPause" splits into the prompt and the
        // tooltip.
        const QStringList parts = app.LoadResString(row.nID).split(QLatin1Char('\n'));
        // Fatal because both parts are indexed below. split keeps empty parts, so a missing or
        // second line break changes the count.
        ASSERT_EQ(parts.size(), 2) << row.nID << ": prompt and tooltip, one line break";
        // A null prompt in the table means that the wording is left open and the text just has to
        // be non-empty.
        if (row.prompt != nullptr)
            EXPECT_EQ(parts[0].toStdString(), row.prompt) << row.nID;
        else
            EXPECT_FALSE(parts[0].isEmpty()) << row.nID;
        EXPECT_EQ(parts[1].toStdString(), row.tooltip) << row.nID;
    }
}
