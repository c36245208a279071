/*
 * Loads the built US and German language libraries through the program's own loader and checks the
 * strings, formats and menus that come out of them. Each test points a fresh application object at
 * a folder, asks for a language by number and then looks resources up. Messages raised on the way
 * land in a recording sink, so a clean load leaves it empty and a refusal leaves one request.
 * Strings can be fetched as soon as a library is loaded, but menus come from it only between
 * UseLanguageResources and UseExeResources.
 */
#include "app/CKetrasPCApp.h"
#include "platform/framework/ActionCmdUI.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceSource.h"
#include "res/ProgramResources.h"

#include "tests/support/BuildFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

QString BuiltFolder()
{
    return QtPath(test::BuildFolder());
}

// The tag is the library's string 1156, by which the loader tells whether the file holds the
// language asked for. The sample is one more string, looked up by nSampleID.
struct LibraryCase {
    int nLanguage;
    const char* fileName;
    const char* tag;
    uint32_t nSampleID;
    const char* sample;
};

const LibraryCase kLibraries[] = {
    {8, "HVX US.so", "USA", 1112, "Color Palette:"},
    {1, "HVX German.so", "GERMAN", 1155, "Sprache"},
};

class LanguageLibraries : public ::testing::Test {
protected:
    // The sink and folder must be set before a library is loaded. The current resource handle is
    // taken as the program's own, so no library may be current when this is called. The
    // application keeps using m_Sink, which outlives it because tests hold the result in a local
    // variable.
    std::unique_ptr<CKetrasPCApp> MakeApp(const QString& folder)
    {
        auto pApp = std::make_unique<CKetrasPCApp>();
        pApp->SetMessageSink(&m_Sink);
        pApp->SetProgramFolder(folder);
        pApp->m_hExeResources = fw::GetResourceHandle(); // as start-up keeps it before the loader
        return pApp;
    }

    // New for each test, but shared by all the cases a test loops over.
    RecordingMessageSink m_Sink;
};

// A menu bar as popup titles, each with the command ids of its items (0 for a separator).
using MenuShape = std::vector<std::pair<std::string, std::vector<uint32_t>>>;

// Goes one level deep: an item that opens a submenu counts as a single entry. A File popup with a
// command, a separator and another command becomes {"&File", {32796, 0, 57665}}.
MenuShape ShapeOf(QMenuBar* pBar)
{
    MenuShape shape;
    for (QAction* pTop : pBar->actions()) {
        shape.push_back({pTop->text().toStdString(), {}});
        if (pTop->menu() != nullptr)
            for (QAction* pItem : pTop->menu()->actions())
                shape.back().second.push_back(pItem->isSeparator() ? 0 : fw::CommandIdOf(pItem));
    }
    return shape;
}

// Returns the first match in menu order, or an empty string when no item has the id.
QString ItemText(QMenuBar* pBar, uint32_t nID)
{
    for (QAction* pTop : pBar->actions())
        if (pTop->menu() != nullptr)
            for (QAction* pItem : pTop->menu()->actions())
                if (!pItem->isSeparator() && fw::CommandIdOf(pItem) == nID)
                    return pItem->text();
    return {};
}

} // namespace

TEST_F(LanguageLibraries, EachLoadsThroughTheProgramsLoaderAndPassesTheTagCheck)
{
    for (const LibraryCase& c : kLibraries) {
        SCOPED_TRACE(c.fileName);
        // Tells a library that was not built from one the loader refuses.
        ASSERT_TRUE(QFile::exists(BuiltFolder() + QLatin1Char('/') + QString::fromUtf8(c.fileName)));
        auto pApp = MakeApp(BuiltFolder());
        ASSERT_TRUE(pApp->LoadLanguageLibraryFor(c.nLanguage));
        EXPECT_TRUE(m_Sink.m_Requests.empty());
        ASSERT_NE(pApp->m_hLanguageDll, nullptr);
        EXPECT_TRUE(pApp->m_bUseLanguageDll);
        EXPECT_EQ(pApp->LoadResString(1156).toStdString(), c.tag);
        EXPECT_EQ(pApp->LoadResString(c.nSampleID).toStdString(), c.sample);
        EXPECT_TRUE(pApp->LoadResString(182).isEmpty()) << "the document string is the program's alone";
        EXPECT_EQ(fw::GetResourceHandle(), &res::ProgramResources()) << "LoadResString restores the source";
    }
}

TEST_F(LanguageLibraries, InstalledTheyLoadFromTheInstalledProgramsFolder)
{
    // Run by the install check, which names the folder the installed program is in.
    const QString folder = qEnvironmentVariable("KETRA_INSTALLED_PROGRAM_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by test_lang_install after cmake --install";
    // A folder without the program fails here instead of looking like a loader fault.
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/ketras-imager")));
    for (const LibraryCase& c : kLibraries) {
        SCOPED_TRACE(c.fileName);
        auto pApp = MakeApp(folder);
        ASSERT_TRUE(pApp->LoadLanguageLibraryFor(c.nLanguage));
        EXPECT_TRUE(m_Sink.m_Requests.empty());
        EXPECT_EQ(pApp->LoadResString(1156).toStdString(), c.tag);
        EXPECT_EQ(pApp->LoadResString(c.nSampleID).toStdString(), c.sample);
    }
}

TEST_F(LanguageLibraries, ALibraryUnderAnotherLanguagesNameIsRefused)
{
    // The US library where the German one belongs: its tag is "USA", not "GERMAN".
    TempDir folder;
    ASSERT_TRUE(QFile::copy(BuiltFolder() + QStringLiteral("/HVX US.so"), QtPath(folder.File("HVX German.so"))));
    auto pApp = MakeApp(QtPath(folder.Path()));
    EXPECT_FALSE(pApp->LoadLanguageLibraryFor(1));
    // Stops the test before the indexing below if nothing was recorded.
    ASSERT_EQ(m_Sink.m_Requests.size(), 1u);
    EXPECT_EQ(m_Sink.m_Requests[0].text, "Error loading DLL");
    EXPECT_EQ(m_Sink.m_Requests[0].nIcon, fw::MB_ICONSTOP);
}

TEST_F(LanguageLibraries, AFormatStringOfALibraryIsUsedWhenItFits)
{
    auto pApp = MakeApp(BuiltFolder());
    ASSERT_TRUE(pApp->LoadLanguageLibraryFor(1));
    EXPECT_EQ(pApp->FormatResString(1064, {20.0, "°C", 35.0, "°C"}).toStdString(), "20.0 °C bis 35.0 °C");
}

TEST_F(LanguageLibraries, TheirMenu182ReplacesTheProgramsWhileTheyAreCurrent)
{
    // clang-format off
    const MenuShape us = {
        {"&File", {32796, 0, 57665}},
        {"&Edit", {57634, 32794}},
        {"&View", {59393, 0, 32782, 32779, 32812, 0, 32778, 32789, 0, 32797, 32798}},
        {"&Tools", {32800, 0, 32781, 0, 32799}},
        {"&Help", {57664}},
    };
    // Differs from the US menu in the View popup alone, apart from the titles: it adds 59392,
    // 32804, 32784 and 32807, lacks 32812 and has another order.
    const MenuShape german = {
        {"&Datei", {32796, 0, 57665}},
        {"&Bearbeiten", {57634, 32794}},
        {"&Ansicht", {59392, 59393, 0, 32779, 32778, 32789, 32804, 0, 32797, 32798, 0, 32784, 0, 32782, 0, 32807}},
        {"&Einstellungen", {32800, 0, 32781, 0, 32799}},
        {"&Hilfe", {57664}},
    };
    // clang-format on
    const struct {
        int nLanguage;
        const MenuShape* pShape;
        uint32_t nID;
        const char* itemText;
    } cases[] = {
        {8, &us, 32789, "&Hot && Cold Cursors"},
        {1, &german, 32789, "&Warm  Kalt-Punkte"},
        {1, &german, 57664, "&Info zu Halvex Ketra Imager-Serie..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLanguage);
        auto pApp = MakeApp(BuiltFolder());
        ASSERT_TRUE(pApp->LoadLanguageLibraryFor(c.nLanguage));
        fw::CFrameWnd frame;
        ASSERT_TRUE(frame.LoadMenu(182));
        const MenuShape programs = ShapeOf(frame.menuBar());
        // Loading a library does not make it current, so the menu is still the program's. The
        // German case proves it, since its own first title would be "&Datei".
        EXPECT_EQ(programs.front().first, "&File");

        // From here the same menu id resolves in the library. The bar is fetched from the frame
        // again after each LoadMenu.
        pApp->UseLanguageResources();
        ASSERT_TRUE(frame.LoadMenu(182));
        EXPECT_EQ(ShapeOf(frame.menuBar()), *c.pShape);
        EXPECT_EQ(ItemText(frame.menuBar(), c.nID).toStdString(), c.itemText);
        // Without this the next round's MakeApp would keep the library's handle as the program's
        // own.
        pApp->UseExeResources();
    }
}
