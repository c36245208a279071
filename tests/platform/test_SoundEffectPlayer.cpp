// The alarm sound's player: which files it opens, and the default sound for the rest. No audio
// output is needed: nothing here reaches the sound effect except with a stand-in output test, and
// then only with files that give no sound.
#include "platform/sound/SoundEffectPlayer.h"

#include "tests/platform/ToneWave.h"
#include "tests/support/EventLoop.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

// The player is driven through two injected callbacks, one counting default sounds, the other
// counting and answering the question whether there is audio output. The two counts show how far a
// call got: a file refused by the first check causes no output test, while one that passes it
// does. Loading and its errors need the event loop, so the tests that depend on them run it
// between calls. Time for the load limit comes from a clock that the test sets.
QString Q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The callbacks hold this object's address, so it must stay in place and outlive the player; the
// tests declare it first, which destroys it last.
struct Recorder {
    int nFallbacks = 0;
    int nOutputTests = 0;
    fw::SoundEffectPlayer Player(bool bOutput = false)
    {
        return fw::SoundEffectPlayer([this] { ++nFallbacks; },
                                     [this, bOutput] {
                                         ++nOutputTests;
                                         return bOutput;
                                     });
    }
};

} // namespace

TEST(SoundEffectPlayer, WhatIsNotARegularFileWithinTheLimitGivesTheDefaultSoundWithoutOpeningIt)
{
    TempDir dir;
    const auto fifo = dir.File("alarm.wav");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto big = dir.File("big.wav");
    {
        // The file has to exist before resize_file can grow it, and the inner block closes the
        // stream first.
        std::ofstream out(big, std::ios::binary);
    }
    // One byte too many is refused here, while the next test has a file of exactly kMaxFileBytes
    // accepted: the limit is inclusive.
    std::filesystem::resize_file(big, fw::SoundEffectPlayer::kMaxFileBytes + 1);
    // The link itself has a harmless name, so the check must judge what it points to.
    std::filesystem::create_symlink(fifo, dir.File("link.wav"));

    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"missing", Q(dir.File("none.wav"))},
        {"a FIFO (opening it would block)", Q(fifo)},
        {"a link to a FIFO", Q(dir.File("link.wav"))},
        {"a folder", Q(dir.Path())},
        {"a device", QStringLiteral("/dev/zero")},
        {"over 16 MiB", Q(big)},
        {"empty", QString()},
    };
    for (const auto& c : cases) {
        Recorder recorder;
        fw::SoundEffectPlayer player = recorder.Player(true);
        player.play(c.path);
        EXPECT_EQ(recorder.nFallbacks, 1) << c.what;
        EXPECT_EQ(recorder.nOutputTests, 0) << c.what << ": the file is refused before anything is played";
        // A second call with the same path must sound again; a refusal is not reported just once.
        player.play(c.path);
        EXPECT_EQ(recorder.nFallbacks, 2) << c.what << ": every call sounds";
    }
}

TEST(SoundEffectPlayer, RegularFileWithoutAudioOutputPlaysNothingAndSignalsNothing)
{
    TempDir dir;
    const auto wav = dir.File("alarm.wav");
    {
        std::ofstream out(wav, std::ios::binary);
        // Four bytes are no playable wave, but the file is regular and small enough, and with no
        // output its contents do not matter.
        out << "RIFF";
    }
    const auto exactLimit = dir.File("limit.wav");
    {
        std::ofstream out(exactLimit, std::ios::binary);
    }
    std::filesystem::resize_file(exactLimit, fw::SoundEffectPlayer::kMaxFileBytes);

    for (const auto& file : {wav, exactLimit}) {
        Recorder recorder;
        fw::SoundEffectPlayer player = recorder.Player(false);
        player.play(Q(file));
        player.stop();
        // The single output test shows that the file passed the first check, and that stop() adds
        // no test of its own.
        EXPECT_EQ(recorder.nOutputTests, 1);
        EXPECT_EQ(recorder.nFallbacks, 0);
    }
}

TEST(SoundEffectPlayer, RelativeNamesAreTakenInTheProgramFolder)
{
    const QString strFolder = QCoreApplication::applicationDirPath();
    // Relative names, with or without a subfolder, are joined to the executable's folder and not
    // to the working directory; an absolute path comes back unchanged.
    EXPECT_EQ(fw::SoundEffectPlayer::ResolvePath(QStringLiteral("nosound.wav")),
              QDir(strFolder).filePath(QStringLiteral("nosound.wav")));
    EXPECT_EQ(fw::SoundEffectPlayer::ResolvePath(QStringLiteral("sub/a.wav")), QDir(strFolder).filePath("sub/a.wav"));
    EXPECT_EQ(fw::SoundEffectPlayer::ResolvePath(QStringLiteral("/tmp/a.wav")), QStringLiteral("/tmp/a.wav"));
}

// The sound effect waits for the rest of a cut data chunk for good, and reports nothing.
TEST(SoundEffectPlayer, AFileStillLoadingASecondAfterItsStartGivesTheDefaultSoundOnEveryCall)
{
    TempDir dir;
    const auto cut = dir.File("cut.wav");
    test::WriteToneWave(cut, 1.0, 100);
    Recorder recorder;
    fw::SoundEffectPlayer player = recorder.Player(true);
    qint64 nNow = 5000;
    // The lambda reads nNow by reference, so adding to it moves the player's time without any
    // waiting.
    player.SetClock([&nNow] { return nNow; });

    player.play(Q(cut));
    test::RunEventLoop(50); // the loader gets to the file
    // One millisecond short of the limit, counted from the first play at 5000; the later step of 1
    // reaches it exactly, and that already counts as too late.
    nNow += fw::SoundEffectPlayer::kLoadTimeoutMs - 1;
    player.play(Q(cut));
    EXPECT_EQ(recorder.nFallbacks, 0) << "it may still load";
    nNow += 1;
    player.play(Q(cut));
    EXPECT_EQ(recorder.nFallbacks, 1);
    // The clock has not moved since the last call, so a load found late goes on giving the default
    // sound.
    player.play(Q(cut));
    EXPECT_EQ(recorder.nFallbacks, 2);

    // Stopped and asked for again, it has a second once more.
    player.stop();
    // The clock is already past the first limit, so a count that stays at 2 shows that stop() made
    // the time start afresh with this call.
    player.play(Q(cut));
    EXPECT_EQ(recorder.nFallbacks, 2);
    nNow += fw::SoundEffectPlayer::kLoadTimeoutMs;
    player.play(Q(cut));
    EXPECT_EQ(recorder.nFallbacks, 3);
}

TEST(SoundEffectPlayer, AFileTheSoundEffectCannotReadGivesTheDefaultSoundOnEveryCall)
{
    TempDir dir;
    const auto text = dir.File("notes.wav");
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before play opens it.
    std::ofstream(text) << "not a sound at all\n";
    Recorder recorder;
    fw::SoundEffectPlayer player = recorder.Player(true);

    player.play(Q(text));
    // The error arrives through the event loop, not from play itself. The assertion ends the test
    // here because the later counts build on this one.
    ASSERT_TRUE(test::RunEventLoopUntil([&] { return recorder.nFallbacks == 1; })) << "the effect's error";
    player.play(Q(text));
    EXPECT_EQ(recorder.nFallbacks, 2) << "not loaded again: it failed the last time";
    // Gives a second load, had one been started, time to report its own error, which would raise
    // the count to 3.
    test::RunEventLoop(50);
    EXPECT_EQ(recorder.nFallbacks, 2);
}
