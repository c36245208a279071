/*
 * Checks how CKetrasPCApp loads a language library by number from its program folder, accepts or
 * refuses it by its tag, and then takes strings from it. Loading and switching are separate steps:
 * LoadLanguageLibraryFor opens the library, while UseLanguageResources and UseExeResources move
 * the shared current source that fw::LoadResourceString reads. Tests therefore look at both the
 * application's members and fw::GetResourceHandle. Refusals are judged by the message boxes the
 * sink recorded, and a fresh application is built for each test.
 */
#include "app/CKetrasPCApp.h"
#include "dialogs/cMessageDlg.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceSource.h"
#include "res/ProgramResources.h"
#include "res/SettingsKeys.h"

#include "tests/support/BuildFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QPushButton>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

QString TestLibrary()
{
    return QtPath(test::BuildFolder() / "HVX Testlang.so");
}

// A program folder with the test library as "HVX French.so" (its tag is "FRENCH") and as
// "HVX Spanish.so" (the wrong tag for Spanish).
class LoaderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(TestLibrary())) << TestLibrary().toStdString();
        ASSERT_TRUE(QFile::copy(TestLibrary(), QtPath(m_Folder.File("HVX French.so"))));
        ASSERT_TRUE(QFile::copy(TestLibrary(), QtPath(m_Folder.File("HVX Spanish.so"))));
        m_pApp = std::make_unique<CKetrasPCApp>();
        m_pApp->SetMessageSink(&m_Sink);
        m_pApp->SetProgramFolder(QtPath(m_Folder.Path()));
        m_pApp->m_hExeResources = fw::GetResourceHandle(); // as start-up keeps it before the loader
    }

    // RTLD_NOLOAD gives a handle only when the library is already in the process, so asking does
    // not load it. A handle obtained this way still adds a reference; without the dlclose the
    // library would stay loaded and the test that it is freed could not pass.
    static bool IsLoaded(const QString& path)
    {
        void* h = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
        if (h != nullptr)
            dlclose(h);
        return h != nullptr;
    }

    TempDir m_Folder;
    RecordingMessageSink m_Sink;
    // Held by pointer so that a test can destroy the application early and look at what is left.
    // Being last, it also goes before the sink and the folder it uses.
    std::unique_ptr<CKetrasPCApp> m_pApp;
};

} // namespace

TEST_F(LoaderFixture, LanguageZeroAndUnknownNumbersKeepTheProgramsOwnResources)
{
    // A number with no library counts as success, not as an error: the call returns true, keeps
    // the number as given and shows no message. Compare 4, which names a library and fails when
    // the file is absent.
    for (const int nLanguage : {0, -1, 11, 1000}) {
        ASSERT_TRUE(m_pApp->LoadLanguageLibraryFor(nLanguage));
        EXPECT_EQ(m_pApp->m_nLanguage, nLanguage);
        EXPECT_FALSE(m_pApp->m_bUseLanguageDll);
        EXPECT_EQ(m_pApp->m_hLanguageDll, nullptr);
        // String 1156 is the tag that tells the tables apart: "ENGLISH" in the program, "FRENCH"
        // in the test library.
        EXPECT_EQ(m_pApp->LoadResString(1156), "ENGLISH");
    }
    EXPECT_TRUE(m_Sink.m_Requests.empty());
}

TEST_F(LoaderFixture, StartUpsLoaderKeepsTheProgramsOwnResourcesWhateverIsStored)
{
    // The setting is written under a temporary profile root, so the test leaves no stored language
    // behind.
    TempDir root;
    m_pApp->SetProfileRoot(QtPath(root.Path()));
    m_pApp->SetRegistryKey(res::settings::kRegistryKey);
    // Loaded by number, 3 would be refused for its tag and 4 reported as missing. The empty sink
    // at the end thus shows that start-up's loader does not even try the stored number.
    for (const int nStored : {1, 2, 3, 4, 8, 12}) {
        SCOPED_TRACE(nStored);
        ASSERT_TRUE(m_pApp->SetLanguageSetting(nStored));
        ASSERT_TRUE(m_pApp->LoadLanguageLibrary());
        EXPECT_EQ(m_pApp->m_nLanguage, 0);
        EXPECT_FALSE(m_pApp->m_bUseLanguageDll);
        EXPECT_EQ(m_pApp->m_hLanguageDll, nullptr);
        EXPECT_EQ(m_pApp->LoadResString(1156), "ENGLISH");
        EXPECT_EQ(m_pApp->GetLanguageSetting(), nStored) << "the choice is kept as stored";
    }
    EXPECT_TRUE(m_Sink.m_Requests.empty());
}

TEST_F(LoaderFixture, ALibraryInUseServesItsStringsAndLacksThePrograms)
{
    ASSERT_TRUE(m_pApp->LoadLanguageLibraryFor(2));
    EXPECT_TRUE(m_pApp->m_bUseLanguageDll);
    ASSERT_NE(m_pApp->m_hLanguageDll, nullptr);
    EXPECT_TRUE(m_Sink.m_Requests.empty());

    // Until the switch the program's own resources are current; LoadResString leaves them so.
    EXPECT_EQ(m_pApp->LoadResString(1156), "FRENCH");
    // The program's table does have 1206, as the last check of this test shows, so an empty result
    // proves that the library alone was asked.
    EXPECT_TRUE(m_pApp->LoadResString(1206).isEmpty()) << "no fall-back to the program's table";
    EXPECT_EQ(fw::GetResourceHandle(), &res::ProgramResources());
    EXPECT_EQ(fw::LoadResourceString(1156), "ENGLISH");

    m_pApp->UseLanguageResources();
    EXPECT_EQ(fw::GetResourceHandle(), &m_pApp->m_hLanguageDll->Resources());
    EXPECT_EQ(fw::LoadResourceString(1135), "D'accord");
    EXPECT_TRUE(fw::LoadResourceString(1206).isEmpty());
    EXPECT_EQ(m_pApp->LoadResString(1137), "Oui");
    // LoadResString puts back whichever source was current before it: the program's earlier in
    // this test, the library's here.
    EXPECT_EQ(fw::GetResourceHandle(), &m_pApp->m_hLanguageDll->Resources());

    m_pApp->UseExeResources();
    EXPECT_EQ(fw::LoadResourceString(1206), "Could not find imager");
}

TEST_F(LoaderFixture, ALibrarysFormatStringThatDoesNotFitFallsBackToTheProgramsText)
{
    ASSERT_TRUE(m_pApp->LoadLanguageLibraryFor(2));
    // The library's own text for 129 cannot take these arguments, so the program's is used and
    // 36.54 reads 36.5. Its text for 130 does fit and stays French. Unlike LoadResString,
    // formatting also falls back when the library lacks the string.
    EXPECT_EQ(m_pApp->FormatResString(129, {36.54, "°C"}), "36.5 °C");
    EXPECT_EQ(m_pApp->FormatResString(130, {3.21, "°C"}), "Écart 3.2 °C");
    EXPECT_EQ(m_pApp->FormatResString(1, {12, 30}), "X 12 Y 30") << "a string the library lacks";
}

TEST_F(LoaderFixture, ALibraryWithTheWrongTagIsRefused)
{
    EXPECT_FALSE(m_pApp->LoadLanguageLibraryFor(3));
    ASSERT_EQ(m_Sink.m_Requests.size(), 1u);
    EXPECT_EQ(m_Sink.m_Requests[0].kind, fw::MessageBoxRequest::Kind::System);
    EXPECT_EQ(m_Sink.m_Requests[0].text, "Error loading DLL");
    EXPECT_EQ(m_Sink.m_Requests[0].nIcon, fw::MB_ICONSTOP);
    EXPECT_EQ(m_Sink.m_Requests[0].nButtons, fw::MB_OK);
    // After a refusal the handle is set although the call returned false, so callers must go by
    // the return value and not by the handle.
    EXPECT_NE(m_pApp->m_hLanguageDll, nullptr) << "it stays loaded until the application goes";
}

TEST_F(LoaderFixture, AMissingLibraryIsReportedByName)
{
    // The folder holds no file for language 4, so no tag is ever read: the message names the file,
    // and the handle stays null, unlike after a wrong tag.
    EXPECT_FALSE(m_pApp->LoadLanguageLibraryFor(4));
    ASSERT_EQ(m_Sink.m_Requests.size(), 1u);
    EXPECT_EQ(m_Sink.m_Requests[0].text, "Error loading:\nHVX Italian.so");
    EXPECT_EQ(m_Sink.m_Requests[0].nIcon, fw::MB_ICONSTOP);
    EXPECT_EQ(m_Sink.m_Requests[0].nButtons, fw::MB_OKCANCEL);
    EXPECT_EQ(m_pApp->m_hLanguageDll, nullptr);
}

TEST_F(LoaderFixture, TheApplicationFreesTheLibraryWhenItGoes)
{
    const QString path = QtPath(m_Folder.File("HVX French.so"));
    ASSERT_TRUE(m_pApp->LoadLanguageLibraryFor(2));
    // Makes the library's table the current source, so the application has to put the program's
    // back as it frees the library, or the current source would point into unloaded memory.
    m_pApp->UseLanguageResources();
    EXPECT_TRUE(IsLoaded(path));
    m_pApp.reset();
    EXPECT_FALSE(IsLoaded(path));
    EXPECT_EQ(fw::GetResourceHandle(), &res::ProgramResources()) << "the current source never dangles";
}

TEST_F(LoaderFixture, TheMessageBoxTakesItsTemplateFromTheProgramAndItsTextsFromTheLibrary)
{
    ASSERT_TRUE(m_pApp->LoadLanguageLibraryFor(2));
    m_pApp->UseLanguageResources();
    cMessageDlg dlg(QStringLiteral("Texte"), QStringLiteral("Titre"), fw::MB_YESNO, fw::MB_ICONQUESTION);
    EXPECT_EQ(fw::GetResourceHandle(), &m_pApp->m_hLanguageDll->Resources())
        << "the template is compiled in: the constructor needs no switch";
    // Goes back to the program's resources first, so that the French texts below can only come
    // from a switch made inside Create.
    m_pApp->UseExeResources();
    dlg.Create();
    EXPECT_EQ(fw::GetResourceHandle(), &m_pApp->m_hLanguageDll->Resources())
        << "its initialisation switches to the library";
    EXPECT_EQ(static_cast<QPushButton*>(dlg.GetDlgItem(fw::IDYES))->text(), "Oui");
    // OK gets its text as well, although the box was asked for with Yes and No.
    EXPECT_EQ(static_cast<QPushButton*>(dlg.GetDlgItem(fw::IDOK))->text(), "D'accord");
    EXPECT_EQ(dlg.windowTitle(), "Titre");
}
