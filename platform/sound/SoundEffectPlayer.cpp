/*
 * Checks a file before handing it to one reused QSoundEffect, which loads it in the background. A
 * load can therefore fail after play has returned; the status signal then triggers the fallback,
 * and the stored status does so when the same file is asked for again.
 */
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
    // Empty functions are replaced here, so later calls need no test.
    if (!m_fnFallback)
        m_fnFallback = [] { QApplication::beep(); };
    if (!m_fnHasOutput)
        m_fnHasOutput = [] { return !QMediaDevices::defaultAudioOutput().isNull(); };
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
    if (!IsPlayableFile(strFile)) {
        Fallback();
        return;
    }
    if (!m_fnHasOutput())
        return;
    if (!m_pEffect) {
        m_pEffect = std::make_unique<QSoundEffect>();
        // The effect is also the connection's context, so the handler ends together with it.
        QObject::connect(m_pEffect.get(), &QSoundEffect::statusChanged, m_pEffect.get(), [this] {
            if (m_pEffect->status() == QSoundEffect::Error)
                Fallback();
        });
    }
    // The source is set only when the path changes, so repeating a sound does not load it again.
    if (strFile != m_strSource) {
        m_strSource = strFile;
        m_pEffect->setSource(QUrl::fromLocalFile(strFile));
    } else if (m_pEffect->status() == QSoundEffect::Error) {
        // The status does not change this time, so no signal would come to trigger the fallback.
        Fallback(); // the file did not load the last time either
        return;
    }
    // Stopping first makes a sound that is still playing start from its beginning.
    m_pEffect->stop();
    m_pEffect->play();
}

void SoundEffectPlayer::stop()
{
    if (m_pEffect)
        m_pEffect->stop();
}

void SoundEffectPlayer::Fallback()
{
    m_fnFallback();
}

} // namespace fw
