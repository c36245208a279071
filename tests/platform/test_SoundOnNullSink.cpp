// The alarm sound as it is heard: the sound module's player, loaded as the program loads it, asked
// for the sound at the program's rate (a repaint every 125 ms, two a frame at 4 frames a second) on
// the null sink of a private PulseAudio server, whose monitor is recorded. Skipped, with the reason,
// where no sound server can start.
#include "platform/sound/LoadedAlarmSound.h"

#include "tests/platform/PrivateSoundServer.h"
#include "tests/platform/ToneWave.h"
#include "tests/support/BuildFolder.h"
#include "tests/support/EventLoop.h"
#include "tests/support/QtPath.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRecordRate = 8000; // samples a second, mono
constexpr size_t kWindow = 400;   // 50 ms
constexpr int kLoud = 1000;       // of 32767: the tone's peaks are 12000
constexpr int kRepaintMs = 125;

size_t Samples(int nMs)
{
    return static_cast<size_t>(nMs) * kRecordRate / 1000;
}

// The sink's monitor, recorded into a file from the start.
class MonitorRecording {
public:
    explicit MonitorRecording(std::filesystem::path file) : m_File(std::move(file))
    {
        m_Recorder.setProcessEnvironment(test::PrivateSoundServer::Get().ClientEnvironment());
        m_Recorder.setStandardOutputFile(QtPath(m_File));
        m_Recorder.start(QStringLiteral("parec"),
                         {QStringLiteral("--device=null.monitor"), QStringLiteral("--raw"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRecordRate),
                          QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    }
    ~MonitorRecording()
    {
        m_Recorder.terminate();
        if (!m_Recorder.waitForFinished(5000))
            m_Recorder.kill();
        m_Recorder.waitForFinished(5000);
    }
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    // Whether the monitor's samples come in (silence too).
    bool WaitUntilRecording()
    {
        return m_Recorder.waitForStarted(5000) && test::RunEventLoopUntil([this] { return Size() > 0; }, 5000);
    }
    size_t Size() const
    {
        std::error_code ec;
        const auto nBytes = std::filesystem::file_size(m_File, ec);
        return ec ? 0 : static_cast<size_t>(nBytes / 2);
    }
    std::vector<int16_t> Read() const
    {
        std::ifstream in(m_File, std::ios::binary);
        std::vector<int16_t> samples(Size());
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        samples.resize(static_cast<size_t>(in.gcount()) / 2);
        return samples;
    }

private:
    std::filesystem::path m_File;
    QProcess m_Recorder;
};

// What each 50 ms window of the recording from sample nFrom on holds: '.' silence, 'l' the tone's
// first half, 'h' its second (told apart by their rising zero crossings: 22 a window at 440 Hz,
// 44 at 880 Hz).
std::string Windows(const std::vector<int16_t>& samples, size_t nFrom)
{
    const double dMiddle = (test::kToneLow + test::kToneHigh) / 2 * kWindow / kRecordRate;
    std::string windows;
    for (size_t i = nFrom; i + kWindow <= samples.size(); i += kWindow) {
        bool bLoud = false;
        int nCrossings = 0;
        for (size_t j = i; j < i + kWindow; ++j) {
            bLoud = bLoud || std::abs(samples[j]) > kLoud;
            nCrossings += j > i && samples[j - 1] < 0 && samples[j] >= 0 ? 1 : 0;
        }
        windows += !bLoud ? '.' : nCrossings > dMiddle ? 'h' : 'l';
    }
    return windows;
}

// How many times the tone was heard from its first half into its second.
int TonesHeard(const std::string& windows)
{
    int nTones = 0;
    for (size_t i = 1; i < windows.size(); ++i)
        nTones += windows[i - 1] == 'l' && windows[i] == 'h' ? 1 : 0;
    return nTones;
}

// Asks for the sound once a repaint until done() holds, at most nTimeoutMs.
bool AskUntil(fw::AlarmSound& sound, const QString& strPath, const std::function<bool()>& done, int nTimeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= nTimeoutMs)
            return false;
        sound.play(strPath);
        test::RunEventLoop(kRepaintMs);
    }
    return true;
}

} // namespace

TEST(SoundOnNullSink, TheSoundIsHeardWhileAskedForStopsAndIsHeardAgainAfterAPause)
{
    test::PrivateSoundServer& server = test::PrivateSoundServer::Get();
    if (!server.IsRunning())
        GTEST_SKIP() << "no sound server could be started: " << server.Why();
    TempDir dir;
    const auto tone = dir.File("alarm.wav");
    test::WriteToneWave(tone, 0.6);
    const QString strTone = QtPath(tone);
    MonitorRecording recording(dir.File("monitor.raw"));
    ASSERT_TRUE(recording.WaitUntilRecording()) << "parec records nothing";
    int nFallbacks = 0;
    fw::LoadedAlarmSound player(QString::fromStdString((test::BuildFolder() / "ketra-sound.so").string()),
                                [&nFallbacks] { ++nFallbacks; });
    ASSERT_TRUE(player.Load());
    auto heardSince = [&recording](size_t nFrom) { return Windows(recording.Read(), nFrom); };

    // While it is asked for, the sound plays on through the repaints into its second half, and
    // starts again once it has ended, time after time. Started again at every repaint it would
    // never get there; an effect played again falls silent after a few plays.
    size_t nFrom = recording.Size();
    EXPECT_TRUE(AskUntil(
        player, strTone, [&] { return TonesHeard(heardSince(nFrom)) >= 6; }, 8000))
        << heardSince(nFrom);

    // Stopped, it falls silent.
    player.stop();
    const size_t nStopped = recording.Size();
    ASSERT_TRUE(test::RunEventLoopUntil([&] { return recording.Size() >= nStopped + Samples(1000); }, 5000));
    const std::string afterStop = heardSince(nStopped + Samples(400));
    EXPECT_EQ(afterStop, std::string(afterStop.size(), '.'));

    // Asked for again after the pause, it is heard again.
    nFrom = recording.Size();
    EXPECT_TRUE(AskUntil(
        player, strTone, [&] { return TonesHeard(heardSince(nFrom)) >= 1; }, 5000))
        << heardSince(nFrom);
    EXPECT_EQ(nFallbacks, 0) << "a file that plays gives no beep";
}
