// The alarm sound on Qt Multimedia: a WAV file by QSoundEffect. Only a regular file of at most
// 16 MiB is opened; a relative name is taken in the program's folder. A file that is missing, of
// another kind or that the sound effect cannot play gives the fallback (the desktop's beep). Without
// an audio output nothing plays and nothing is signalled.
#pragma once

#include "platform/sound/AlarmSound.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QSoundEffect;

namespace fw {

class SoundEffectPlayer : public AlarmSound {
public:
    static constexpr int64_t kMaxFileBytes = 16 * 1024 * 1024;

    // Whether an audio output is there to play on.
    using OutputProbe = std::function<bool()>;

    // fnFallback: the default sound (the application's beep when empty); fnHasOutput: the test of
    // the audio output (the system's default output when empty).
    explicit SoundEffectPlayer(std::function<void()> fnFallback = {}, OutputProbe fnHasOutput = {});
    ~SoundEffectPlayer() override;

    void play(const QString& strPath) override;
    void stop() override;

    // The file a name stands for: an absolute path as it is, a relative one in the program's folder.
    static QString ResolvePath(const QString& strPath);
    // Whether the file may be opened: a regular file (after links) within the size limit.
    static bool IsPlayableFile(const QString& strPath);

private:
    void Fallback();

    std::function<void()> m_fnFallback;
    OutputProbe m_fnHasOutput;
    std::unique_ptr<QSoundEffect> m_pEffect; // made on the first file played
    QString m_strSource;
};

} // namespace fw
