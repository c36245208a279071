#include "platform/sound/SoundEffectPlayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <sys/stat.h>

namespace fw {

SoundEffectPlayer::SoundEffectPlayer(std::function<void()> fnFallback, OutputProbe fnHasOutput)
    : m_fnFallback(std::move(fnFallback)), m_fnHasOutput(std::move(fnHasOutput))
{
    if (!m_fnFallback)
        m_fnFallback = [] { QApplication::beep(); };
    if (!m_fnHasOutput)
        m_fnHasOutput = [] { return !QMediaDevices::defaultAudioOutput().isNull(); };
    m_Elapsed.start();
    m_Clock = [this] { return m_Elapsed.elapsed(); };
}

SoundEffectPlayer::~SoundEffectPlayer() = default;

QString SoundEffectPlayer::ResolvePath(const QString& strPath)
{
    if (strPath.isEmpty() || QDir::isAbsolutePath(strPath))
        return strPath;
    // Never the current folder: without a known program folder a relative name stands for nothing.
    if (QCoreApplication::instance() == nullptr)
        return {};
    return QDir(QCoreApplication::applicationDirPath()).filePath(strPath);
}

bool SoundEffectPlayer::IsPlayableFile(const QString& strPath)
{
    if (strPath.isEmpty())
        return false;
    // A FIFO or a device would block the loader; stat opens nothing.
    struct stat st {};
    // stat follows links, so a link is judged by the file it points to.
    if (::stat(QFile::encodeName(strPath).constData(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) && st.st_size <= kMaxFileBytes;
}

void SoundEffectPlayer::play(const QString& strPath)
{
    const QString strFile = ResolvePath(strPath);
    if (m_pEffect && !m_bFailed && strFile == m_strSource) {
        if (m_pEffect->status() == QSoundEffect::Loading) {
            // The effect waits for good on a file whose data is cut short: silence, and no error.
            if (m_Clock() - m_nStartedAt >= kLoadTimeoutMs)
                Fallback();
            return;
        }
        if (m_pEffect->isPlaying())
            return; // plays on
    }
    if (!IsPlayableFile(strFile)) {
        Fallback();
        return;
    }
    if (!m_fnHasOutput())
        return;
    if (m_bFailed && strFile == m_strSource) {
        Fallback(); // the file did not load the last time either
        return;
    }
    Start(strFile);
}

void SoundEffectPlayer::Start(const QString& strFile)
{
    // A new effect for every start: one played again after it ended or stopped falls silent for
    // good after a few plays (Qt 6.4 on PulseAudio), while it still counts as playing.
    m_pEffect.reset();
    m_strSource = strFile;
    m_bFailed = false;
    m_nStartedAt = m_Clock();
    m_pEffect = std::make_unique<QSoundEffect>();
    QSoundEffect* pEffect = m_pEffect.get();
    QObject::connect(pEffect, &QSoundEffect::statusChanged, pEffect, [this, pEffect] {
        if (pEffect->status() == QSoundEffect::Error) {
            m_bFailed = true;
            Fallback();
        }
    });
    pEffect->setSource(QUrl::fromLocalFile(strFile));
    pEffect->play();
}

void SoundEffectPlayer::stop()
{
    m_pEffect.reset();
    m_strSource.clear();
    m_bFailed = false;
}

void SoundEffectPlayer::Fallback()
{
    m_fnFallback();
}

} // namespace fw
