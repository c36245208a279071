/*
 * Runs the application's settings code against a temporary profile root. Values go from an INI
 * file into public members on load and back into the file on save, where a test helper reads them
 * as text. A table of rows ties each stored name to a member and a default, while the language
 * choice takes its own path and is written as soon as it is set. A recording sink collects the
 * error messages of a failed language write; a failed save reports on standard error instead.
 */
#include "app/CKetrasPCApp.h"
#include "model/cIRKetra.h"
#include "res/SettingsKeys.h"

#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/StoredSettings.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/stat.h>

namespace {

// Begins with a slash because it is appended to the root path as it stands.
const QString kProfileFile = QStringLiteral("/Halvex/Ketra Fever Imager/Thermal Imager.ini");

// Each test gets its own folder, sink and application, so no stored value carries over from one
// test to the next.
class SettingsFixture : public ::testing::Test {
protected:
    // Root and key are set before any load or save, since both go into the path of the settings
    // file.
    SettingsFixture()
    {
        m_App.SetMessageSink(&m_Sink);
        m_App.SetProfileRoot(QtPath(m_Root.Path()));
        m_App.SetRegistryKey(res::settings::kRegistryKey);
    }

    QString FilePath() const { return QtPath(m_Root.Path()) + kProfileFile; }

    // The folder comes first, as opening a QFile for writing does not create missing parents. The
    // file closes when the method returns, so the text is complete before a load. A failed ASSERT
    // leaves only this method, not the calling test.
    void WriteFile(const QByteArray& text) const
    {
        QDir().mkpath(QFileInfo(FilePath()).path());
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Every value of the group as the file holds it.
    std::map<QString, QString> Stored() const { return test::StoredSettings(FilePath(), res::settings::kSection); }

    TempDir m_Root;
    RecordingMessageSink m_Sink;
    // Declared last and so destroyed first, while the sink it points to and the folder still
    // exist.
    CKetrasPCApp m_App;
};

// The file's text for an application with untouched settings: flags as 0 or 1, numbers in decimal.
// A new stored setting needs an entry here, or the table test and the comparisons with a saved
// file fail.
const std::map<QString, QString> kDefaults = {
    {"ColourMap", "1"},    {"Units", "0"},         {"MinSpan", "0"},           {"MaxSpan", "0"},
    {"ContAutoSpan", "1"}, {"Background", "2932"}, {"TempCorrection", "2732"}, {"MaxAlarm", "3102"},
    {"DiffAlarm", "2832"}, {"AlarmMode", "0"},     {"Settings", "0"},          {"CursorList", "1"},
    {"SpanControl", "0"},  {"IsothermMode", "0"},  {"AudibleAlarm", "0"},      {"WavPath", ""},
    {"RefXPos", "23"},     {"RefYPos", "23"},
};

} // namespace

TEST_F(SettingsFixture, TheStoreLivesUnderTheProfileRootByKeyAndApplicationName)
{
    EXPECT_EQ(m_App.GetAppName(), "Thermal Imager");
    EXPECT_EQ(m_App.GetProfilePath(), FilePath());
}

TEST_F(SettingsFixture, NoFileGivesTheDefaultsAndTheSaveWritesAllEighteen)
{
    m_App.LoadSettings();
    EXPECT_EQ(m_App.m_nColourMap, 1);
    EXPECT_EQ(m_App.m_nUnits, 0);
    EXPECT_EQ(m_App.m_nMinSpan, 0);
    EXPECT_EQ(m_App.m_nMaxSpan, 0);
    EXPECT_TRUE(m_App.m_bContAutoSpan);
    EXPECT_EQ(m_App.m_nBackground, 2932);
    EXPECT_EQ(m_App.m_nTempCorrection, 2732);
    EXPECT_EQ(m_App.m_nMaxAlarm, 3102);
    EXPECT_EQ(m_App.m_nDiffAlarm, 2832);
    EXPECT_EQ(m_App.m_nAlarmMode, 0);
    EXPECT_FALSE(m_App.m_bSettings);
    EXPECT_TRUE(m_App.m_bCursorList);
    EXPECT_FALSE(m_App.m_bSpanControl);
    EXPECT_EQ(m_App.m_nIsothermMode, 0);
    EXPECT_FALSE(m_App.m_bAudibleAlarm);
    EXPECT_TRUE(m_App.GetWavPath().isEmpty());
    EXPECT_EQ(m_App.m_nRefXPos, 23);
    EXPECT_EQ(m_App.m_nRefYPos, 23);
    EXPECT_FALSE(QFile::exists(FilePath())) << "loading writes nothing";

    m_App.SaveSettings();
    // Map equality compares names and values, so a missing, extra or changed entry fails.
    EXPECT_EQ(Stored(), kDefaults) << "no Language value either";
}

TEST_F(SettingsFixture, AFreshApplicationHoldsTheDefaultsBeforeAnyLoad)
{
    // No load comes first, so this checks the members' initial values against the defaults that a
    // load would give.
    m_App.SaveSettings();
    EXPECT_EQ(Stored(), kDefaults);
}

TEST(SettingsTable, EachStoredValueHasOneRowAndItsOwnMember)
{
    const auto rows = CKetrasPCApp::StoredSettings();
    std::set<QString> keys;
    for (const res::Setting& row : rows) {
        SCOPED_TRACE(row.key.toString().toStdString());
        // insert reports false in second when the name is already in the set, which exposes a
        // duplicate row.
        EXPECT_TRUE(keys.insert(row.key.toString()).second) << "one row per name";
        EXPECT_TRUE(kDefaults.contains(row.key.toString()));
        for (const res::Setting& other : rows) {
            // Compares addresses, so that a row is not checked against itself. Two names on one
            // member could not hold two different values.
            if (&other != &row) {
                EXPECT_NE(other.member, row.member) << "shares its member with " << other.key.toString().toStdString();
            }
        }
    }
    // The names are unique and each is in kDefaults, so equal counts mean that no default lacks a
    // row.
    EXPECT_EQ(keys.size(), kDefaults.size());
    EXPECT_FALSE(keys.contains(res::settings::kLanguage)) << "the language choice is kept apart";
}

// The image model starts with the values the settings start with; a document built from default
// settings therefore leaves a fresh model as it is.
TEST(SettingsTable, TheImageModelStartsWithTheSettingsDefaults)
{
    const cIRKetra model;
    // Pairs the stored names with model members that are often named differently: ColourMap goes
    // with m_nPalette, Background with m_nReflectedTemp.
    const struct Row {
        const char* key;
        int32_t nModel;
    } rows[] = {
        {"ColourMap", model.m_nPalette},        {"Units", model.m_nUnits},
        {"MinSpan", model.m_nSpanLow},          {"MaxSpan", model.m_nSpanHigh},
        {"Background", model.m_nReflectedTemp}, {"TempCorrection", model.m_nTempCorrection},
        {"MaxAlarm", model.m_nMaxAlarm},        {"DiffAlarm", model.m_nDiffAlarm},
        {"AlarmMode", model.m_nAlarmMode},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const auto table = CKetrasPCApp::StoredSettings();
        const auto setting = std::find_if(table.begin(), table.end(),
                                          [&](const res::Setting& s) { return s.key == QLatin1String(row.key); });
        // Ends the test before the end iterator could be dereferenced below.
        ASSERT_NE(setting, table.end());
        EXPECT_EQ(setting->nDefault, row.nModel);
        EXPECT_EQ(kDefaults.at(row.key), QString::number(row.nModel));
    }
}

TEST_F(SettingsFixture, StoredValuesLoadAndAreWrittenBack)
{
    const QString wavPath = QtPath(m_Root.Path()) + QStringLiteral("/a b,c/ä.wav");
    struct Case {
        const char* key;
        QByteArray stored;
        std::function<QString(const CKetrasPCApp&)> loaded;
        QString expectedLoaded;
        QString expectedWritten;
    };
    // Turns a pointer to member into a reader that gives the value as text, so that numbers, flags
    // and paths fit one Case type.
    auto number = [](int CKetrasPCApp::*member) {
        return [member](const CKetrasPCApp& app) { return QString::number(app.*member); };
    };
    auto flag = [](bool CKetrasPCApp::*member) {
        return [member](const CKetrasPCApp& app) { return QString::number(app.*member ? 1 : 0); };
    };
    // A flag is true for any non-zero number, so "5" and "-3" load as true and are written as 1.
    // Text that is not a whole int gives the default, not a part of the number: "31.5" yields 3102
    // rather than 31, and 99999999999 overflows and yields 23. Numbers that do parse are kept
    // without clamping, such as -1 for MinSpan. Quotes around a path are dropped, and a doubled
    // backslash in the file loads as one.
    const Case cases[] = {
        {"ContAutoSpan", "0", flag(&CKetrasPCApp::m_bContAutoSpan), "0", "0"},
        {"SpanControl", "5", flag(&CKetrasPCApp::m_bSpanControl), "1", "1"},
        {"Settings", "-3", flag(&CKetrasPCApp::m_bSettings), "1", "1"},
        {"ColourMap", "9", number(&CKetrasPCApp::m_nColourMap), "9", "9"},
        {"MinSpan", "-1", number(&CKetrasPCApp::m_nMinSpan), "-1", "-1"},
        {"IsothermMode", "7", number(&CKetrasPCApp::m_nIsothermMode), "7", "7"},
        {"Units", "abc", number(&CKetrasPCApp::m_nUnits), "0", "0"},
        {"MaxAlarm", "31.5", number(&CKetrasPCApp::m_nMaxAlarm), "3102", "3102"},
        {"RefXPos", "99999999999", number(&CKetrasPCApp::m_nRefXPos), "23", "23"},
        {"RefYPos", "", number(&CKetrasPCApp::m_nRefYPos), "23", "23"},
        {"WavPath", "\"" + wavPath.toUtf8() + "\"", [](const CKetrasPCApp& app) { return app.GetWavPath(); }, wavPath,
         wavPath},
        {"WavPath", "C:\\\\sounds\\\\alarm.wav", [](const CKetrasPCApp& app) { return app.GetWavPath(); },
         "C:\\sounds\\alarm.wav", "C:\\sounds\\alarm.wav"},
    };
    for (const Case& c : cases) {
        // A hand-written file with the group's name as it stands.
        WriteFile("[Ketra Fever Imager]\n" + QByteArray(c.key) + "=" + c.stored + "\n");
        CKetrasPCApp& app = m_App;
        app.LoadSettings();
        EXPECT_EQ(c.loaded(app), c.expectedLoaded) << c.key << "=" << c.stored.constData();
        app.SaveSettings();
        const auto stored = Stored();
        // The file held one value before; the save adds the other seventeen.
        EXPECT_EQ(stored.size(), 18u);
        EXPECT_EQ(stored.at(QString::fromUtf8(c.key)), c.expectedWritten) << c.key;
        // The second load shows that the form the save writes can be read back to the same value.
        app.LoadSettings();
        EXPECT_EQ(c.loaded(app), c.expectedLoaded) << c.key << " read back";
        QFile::remove(FilePath());
    }
}

TEST_F(SettingsFixture, LanguageIsWrittenAtOnceAndKeptByTheExitSave)
{
    // -1 stands for no stored choice.
    EXPECT_EQ(m_App.GetLanguageSetting(), -1);
    ASSERT_TRUE(m_App.SetLanguageSetting(8));
    EXPECT_EQ(Stored().at("Language"), "8") << "in the file before any exit";
    EXPECT_EQ(m_App.GetLanguageSetting(), 8);
    // The language has no row in the table, so a load and save of the rows must leave its line in
    // the file.
    m_App.LoadSettings();
    m_App.SaveSettings();
    EXPECT_EQ(Stored().at("Language"), "8");
    EXPECT_TRUE(m_Sink.m_Requests.empty());
}

TEST_F(SettingsFixture, ASettingsFileThatCannotBeWrittenGivesMessage1145)
{
    // A plain file where the store's folder would be.
    QDir().mkpath(QtPath(m_Root.Path()) + QStringLiteral("/Halvex"));
    // A file with the folder's name blocks creating the folder. Unlike removed write permission,
    // this also stops a test run as root.
    QFile blocker(QtPath(m_Root.Path()) + QStringLiteral("/Halvex/Ketra Fever Imager"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_FALSE(m_App.SetLanguageSetting(2));
    ASSERT_EQ(m_Sink.m_Requests.size(), 1u);
    const fw::MessageBoxRequest& message = m_Sink.m_Requests[0];
    EXPECT_EQ(message.kind, fw::MessageBoxRequest::Kind::Program);
    EXPECT_EQ(message.text, "Error writing setting to registry");
    EXPECT_EQ(message.caption, "Halvex Ketra Series Fever Screening");
    EXPECT_EQ(message.nIcon, fw::MB_ICONSTOP);
    EXPECT_EQ(message.nButtons, fw::MB_OK);
}

TEST_F(SettingsFixture, XdgConfigHomeIsTheDefaultRoot)
{
    // The environment belongs to the whole process, so the old value is kept and put back for
    // later tests. The checks are EXPECT, not ASSERT, so a mismatch still reaches that step.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QtPath(m_Root.Path()).toUtf8());
    EXPECT_EQ(fw::DefaultProfileRoot(), QtPath(m_Root.Path()));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(fw::DefaultProfileRoot(), QDir::homePath() + QStringLiteral("/.config"));
    // A null value means the variable was not set before, and it is already unset here.
    if (!saved.isNull())
        qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(SettingsFixture, AFifoInPlaceOfTheFileGivesTheDefaultsAndIsLeftAlone)
{
    QDir().mkpath(QFileInfo(FilePath()).path());
    ASSERT_EQ(::mkfifo(FilePath().toLocal8Bit().constData(), 0600), 0);
    // A value other than the default, so the 1 below shows that the load reset the member.
    m_App.m_nColourMap = 5;
    m_App.LoadSettings(); // would wait for a writer if it opened the FIFO
    EXPECT_EQ(m_App.m_nColourMap, 1);
    EXPECT_EQ(m_App.GetLanguageSetting(), -1);
    EXPECT_FALSE(m_App.SetLanguageSetting(2));
    // One message in all: the load and the read of the language pass silently, and only the failed
    // write reports.
    ASSERT_EQ(m_Sink.m_Requests.size(), 1u);
    EXPECT_EQ(m_Sink.m_Requests[0].text, "Error writing setting to registry");
    // Holds while the FIFO is there; a write that replaced it with a regular file would fail this.
    EXPECT_FALSE(QFileInfo(FilePath()).isFile());
}

TEST_F(SettingsFixture, AFailedExitSaveSaysOnOneLineOfStandardErrorWhy)
{
    // A plain file where the store's folder would be.
    QDir().mkpath(QtPath(m_Root.Path()) + QStringLiteral("/Halvex"));
    QFile blocker(QtPath(m_Root.Path()) + QStringLiteral("/Halvex/Ketra Fever Imager"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    m_App.LoadSettings();
    ::testing::internal::CaptureStderr();
    m_App.SaveSettings();
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Compares the whole output, so a second line or a missing line end would fail.
    EXPECT_EQ(said, "Thermal Imager: the settings were not saved: cannot create the folder " +
                        QFileInfo(FilePath()).absolutePath().toStdString() + "\n");

    // With the blocker gone, the same application can create the folder and save; the earlier
    // failure does not stick.
    QFile::remove(blocker.fileName());
    ::testing::internal::CaptureStderr();
    m_App.SaveSettings();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing when the save succeeds";
    EXPECT_EQ(Stored().size(), 18u);
}

TEST_F(SettingsFixture, AnUnparsableLineInTheFileDoesNotMakeTheLanguageWriteFail)
{
    WriteFile("[Ketra Fever Imager]\nnot a line\nColourMap=4\n");
    EXPECT_TRUE(m_App.SetLanguageSetting(3));
    EXPECT_TRUE(m_Sink.m_Requests.empty()) << "no \"Error writing setting\" for a value that was written";
    EXPECT_EQ(m_App.GetLanguageSetting(), 3);
    m_App.LoadSettings();
    // The value after the bad line survives the language write, so that write keeps the rest of
    // the group.
    EXPECT_EQ(m_App.m_nColourMap, 4);
}
