// The alarm sound on Qt Multimedia: a WAV file by QSoundEffect. Only a regular file of at most
// 16 MiB is opened; a relative name is taken in the program's folder. A file that is missing, of
// another kind or that the sound effect cannot play gives the fallback (the desktop's beep), and so
// does one still not loaded a second after its start. Without an audio output nothing plays and
// nothing is signalled.
#pragma once

#include "platform/sound/AlarmSound.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QSoundEffect;

namespace fw {

class SoundEffectPlayer : public AlarmSound {
public:
    static constexpr int64_t kMaxFileBytes = 16 * 1024 * 1024;
    // How long a sound may take to load before it counts as one that cannot be played.
    static constexpr qint64 kLoadTimeoutMs = 1000;

    // Whether an audio output is there to play on.
    using OutputProbe = std::function<bool()>;

    // fnFallback: the default sound (the application's beep when empty); fnHasOutput: the test of
    // the audio output (the system's default output when empty).
    explicit SoundEffectPlayer(std::function<void()> fnFallback = {}, OutputProbe fnHasOutput = {});
    ~SoundEffectPlayer() override;

    void play(const QString& strPath) override;
    void stop() override;

    // The clock the load timeout reads, in milliseconds (a monotonic clock unless set).
    void SetClock(std::function<qint64()> clock) { m_Clock = std::move(clock); }

    // The file a name stands for: an absolute path as it is, a relative one in the program's folder.
    static QString ResolvePath(const QString& strPath);
    // Whether the file may be opened: a regular file (after links) within the size limit.
    static bool IsPlayableFile(const QString& strPath);

private:
    // A new sound effect for the file, started.
    void Start(const QString& strFile);
    void Fallback();

    std::function<void()> m_fnFallback;
    OutputProbe m_fnHasOutput;
    std::function<qint64()> m_Clock;
    QElapsedTimer m_Elapsed;
    std::unique_ptr<QSoundEffect> m_pEffect; // the last one started; none after a stop
    QString m_strSource;                     // its file
    bool m_bFailed = false;                  // it could not be played
    qint64 m_nStartedAt = 0;
};

} // namespace fw
