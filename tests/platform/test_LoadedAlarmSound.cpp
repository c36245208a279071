// The sound module as the program loads it: only by its full path, not before a sound must play,
// and without it (missing, not a library, not the module) every sound is the default one, with
// one line on standard error. Nothing here plays on the module's player.
#include "platform/sound/LoadedAlarmSound.h"

#include "tests/support/BuildFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QString>

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

QString BinaryFile(const char* pszName)
{
    return QString::fromStdString((test::BuildFolder() / pszName).string());
}

// How many times the word occurs in the text.
int Occurrences(const std::string& text, const std::string& word)
{
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(LoadedAlarmSound, WithoutTheModuleEverySoundIsTheDefaultOneAndOneLineSaysWhy)
{
    TempDir dir;
    std::ofstream(dir.File("text.so")) << "not a library\n";
    struct Row {
        const char* what;
        QString path;
    } rows[] = {
        {"missing", QtPath(dir.File("ketra-sound.so"))},
        {"not a full path", QStringLiteral("ketra-sound.so")},
        {"not a library", QtPath(dir.File("text.so"))},
        {"a library without the entry point", BinaryFile("HVX US.so")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        int nFallbacks = 0;
        fw::LoadedAlarmSound sound(r.path, [&nFallbacks] { ++nFallbacks; });
        ::testing::internal::CaptureStderr();
        sound.play(QStringLiteral("/tmp/alarm.wav"));
        sound.stop();
        sound.play(QStringLiteral("/tmp/alarm.wav"));
        const std::string strError = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(nFallbacks, 2);
        EXPECT_FALSE(sound.IsLoaded());
        EXPECT_EQ(Occurrences(strError, "the alarm beeps instead"), 1) << strError;
        EXPECT_NE(strError.find(r.path.toStdString()), std::string::npos) << strError;
    }
}

TEST(LoadedAlarmSound, TheModuleIsLoadedOnlyWhenASoundMustPlayOrWhenAskedTo)
{
    const QString strModule = BinaryFile("ketra-sound.so");
    ASSERT_TRUE(QFile::exists(strModule)) << strModule.toStdString();
    int nFallbacks = 0;
    fw::LoadedAlarmSound sound(strModule, [&nFallbacks] { ++nFallbacks; });
    sound.stop();
    EXPECT_FALSE(sound.IsLoaded()) << "a stop loads nothing";
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(sound.Load());
    EXPECT_TRUE(sound.Load());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(sound.IsLoaded());
    sound.stop();
    EXPECT_EQ(nFallbacks, 0);
}

TEST(LoadedAlarmSound, TheDefaultModuleIsTheOneInTheProgramsFolder)
{
    EXPECT_EQ(fw::LoadedAlarmSound::DefaultModulePath().toStdString(), BinaryFile("ketra-sound.so").toStdString());
}
