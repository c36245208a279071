/*
 * Drives the language dialog against a real application object whose settings lie in a temporary
 * folder and whose message boxes are recorded instead of shown. The tests build the dialog with
 * Create, set the list selection directly and call its OK or Cancel handler themselves, so no
 * modal loop runs. What they compare afterwards is the stored setting, the dialog result and the
 * recorded messages. The fixture loads language 0 first, because the dialog takes its texts from
 * the language source in use.
 */
#include "app/CKetrasPCApp.h"
#include "dialogs/cLanguageDlg.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceSource.h"
#include "res/ProgramResources.h"
#include "res/SettingsKeys.h"

#include "tests/support/BuildFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class LanguageDlgFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink goes in first, so it is in place for anything the later steps report.
        m_App.SetMessageSink(&m_Sink);
        // Keeps the settings under the temporary folder, away from those of the user who runs the
        // tests.
        m_App.SetProfileRoot(QtPath(m_Root.Path()));
        m_App.SetRegistryKey(res::settings::kRegistryKey);
        m_App.SetProgramFolder(QtPath(test::BuildFolder()));
        m_App.m_hExeResources = fw::GetResourceHandle();
        ASSERT_TRUE(m_App.LoadLanguageLibraryFor(0)); // as start-up: the program's own English
    }

    // Reads the list by index, so a text's position in the result is its language number.
    std::vector<std::string> Entries(const cLanguageDlg& dlg) const
    {
        std::vector<std::string> entries;
        for (int i = 0; i < dlg.m_LanguageList.GetCount(); ++i)
            entries.push_back(dlg.m_LanguageList.GetLBText(i).toStdString());
        return entries;
    }

    // Members are destroyed in reverse order, so the folder and the sink outlive the application
    // that uses them.
    TempDir m_Root;
    RecordingMessageSink m_Sink;
    CKetrasPCApp m_App;
};

} // namespace

TEST_F(LanguageDlgFixture, ListsTheElevenLanguagesInNumberOrderWithTheTextsOfTheCurrentSource)
{
    cLanguageDlg own;
    own.Create();
    EXPECT_EQ(own.windowTitle(), "Language");
    EXPECT_EQ(own.GetDlgItemText(fw::IDOK), "OK");
    EXPECT_EQ(own.GetDlgItemText(fw::IDCANCEL), "Cancel");
    EXPECT_EQ(Entries(own), (std::vector<std::string>{"English", "German", "French", "Spanish", "Italian", "Chinese",
                                                      "Japanese", "Korean", "US English", "Portuguese", "Russian"}));

    // Loading the library does not yet make it the current source; the next call does, and the
    // handle checks below follow the switch to the program and back.
    ASSERT_TRUE(m_App.LoadLanguageLibraryFor(1));
    m_App.UseLanguageResources();
    cLanguageDlg german;
    EXPECT_EQ(fw::GetResourceHandle(), &res::ProgramResources()) << "the constructor switches to the program";
    german.Create();
    EXPECT_EQ(fw::GetResourceHandle(), &m_App.m_hLanguageDll->Resources()) << "its initialisation switches back";
    EXPECT_EQ(german.windowTitle(), "Sprache");
    EXPECT_EQ(german.GetDlgItemText(fw::IDCANCEL), "Abbrechen");
    EXPECT_EQ(Entries(german).at(1), "Deutsch");
    EXPECT_EQ(Entries(german).at(8), "US-Amerikanisch");
    EXPECT_EQ(german.m_LanguageList.GetCurSel(), 1) << "the language in effect";
}

TEST_F(LanguageDlgFixture, OpensOnTheLanguageInEffectNotOnTheStoredChoice)
{
    // The stored 5 differs from four of the five expected selections, so a dialog that opened on
    // the stored choice would fail here.
    ASSERT_TRUE(m_App.SetLanguageSetting(5));
    // Numbers 0 to 10 match the eleven entries; 11 and -1 lie just outside them and fall back to
    // entry 0.
    for (const auto& [nInEffect, nSelected] : {std::pair{0, 0}, {5, 5}, {10, 10}, {11, 0}, {-1, 0}}) {
        m_App.m_nLanguage = nInEffect;
        cLanguageDlg dlg;
        dlg.Create();
        EXPECT_EQ(dlg.m_LanguageList.GetCurSel(), nSelected) << nInEffect;
    }
}

TEST_F(LanguageDlgFixture, OkStoresADifferentChoiceAtOnceWithTheNotice)
{
    const struct {
        const char* name;
        int nStored;    // -1: none
        int nSelection; // -1: nothing selected
        bool bBlocked;  // the settings cannot be written
        int nExpectedStored;
        const char* message; // the one message shown, or null
    } cases[] = {
        {"English with nothing stored", -1, 0, false, 0, "Please restart the program to apply the settings."},
        {"the stored choice again", 1, 1, false, 1, nullptr},
        {"another one", 1, 8, false, 8, "Please restart the program to apply the settings."},
        {"nothing selected is English", 3, -1, false, 0, "Please restart the program to apply the settings."},
        {"a failed write", -1, 5, true, -1, "Error writing setting to registry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, since the fourth case stores 0 and the last one expects to read
        // -1, nothing stored.
        TempDir root;
        m_App.SetProfileRoot(QtPath(root.Path()));
        m_App.SetRegistryKey(res::settings::kRegistryKey);
        // Rows with -1 skip the write, so the setting is truly absent and does not hold some
        // default number.
        if (c.nStored >= 0) {
            ASSERT_TRUE(m_App.SetLanguageSetting(c.nStored));
        }
        if (c.bBlocked) { // a plain file where the settings' folder would be: every write fails
            QDir().mkpath(QtPath(root.Path()) + QStringLiteral("/Halvex"));
            QFile blocker(QtPath(root.Path()) + QStringLiteral("/Halvex/Ketra Fever Imager"));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        // The cases share one sink; clearing it here leaves just the messages of this OnOK.
        m_Sink.m_Requests.clear();

        cLanguageDlg dlg;
        dlg.Create();
        dlg.m_LanguageList.SetCurSel(c.nSelection);
        dlg.OnOK();
        EXPECT_EQ(dlg.result(), fw::IDOK) << "the dialog closes either way";
        EXPECT_EQ(m_App.GetLanguageSetting(), c.nExpectedStored);
        if (c.message == nullptr) {
            EXPECT_TRUE(m_Sink.m_Requests.empty());
        } else {
            ASSERT_EQ(m_Sink.m_Requests.size(), 1u);
            EXPECT_EQ(m_Sink.m_Requests[0].text.toStdString(), c.message);
            EXPECT_EQ(m_Sink.m_Requests[0].nIcon, c.bBlocked ? fw::MB_ICONSTOP : fw::MB_ICONINFORMATION);
        }
    }
}

TEST_F(LanguageDlgFixture, CancelStoresNothing)
{
    cLanguageDlg dlg;
    dlg.Create();
    // Entry 3 is not the language in effect, so an unwanted store would be noticed.
    dlg.m_LanguageList.SetCurSel(3);
    dlg.OnCancel();
    EXPECT_EQ(dlg.result(), fw::IDCANCEL);
    EXPECT_EQ(m_App.GetLanguageSetting(), -1);
    EXPECT_TRUE(m_Sink.m_Requests.empty());
}
