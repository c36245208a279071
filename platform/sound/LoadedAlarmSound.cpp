/*
 * Plays through a player that a shared library makes on first use, and gives the fallback sound
 * when there is no such player. Every play goes through Load, which does its work once and
 * afterwards only tells whether m_pPlayer is there; stop uses the player directly.
 */
#include "platform/sound/LoadedAlarmSound.h"

#include "platform/os/LibraryFile.h"
#include "platform/sound/SoundModule.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <dlfcn.h>

namespace fw {

LoadedAlarmSound::LoadedAlarmSound(QString strModulePath, std::function<void()> fnFallback)
    : m_strModulePath(strModulePath.isEmpty() ? DefaultModulePath() : std::move(strModulePath)),
      m_fnFallback(std::move(fnFallback))
{
    if (!m_fnFallback)
        m_fnFallback = [] { QApplication::beep(); };
}

// The player's own code lives in the module and can still run here because Load leaves the module
// open.
LoadedAlarmSound::~LoadedAlarmSound() = default;

QString LoadedAlarmSound::DefaultModulePath()
{
    if (QCoreApplication::instance() == nullptr)
        return {};
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KETRA_SOUND_MODULE_FILE));
}

bool LoadedAlarmSound::Load()
{
    if (m_bTried)
        return IsLoaded();
    // Set before the attempt, so a failed load is neither repeated nor reported again at the next
    // alarm.
    m_bTried = true;
    QString strError;
    // Never unloaded: Qt Multimedia, which it brings, keeps threads and statics of its own.
    void* hModule = OpenLibraryByFullPath(m_strModulePath, true, &strError);
    auto fn = hModule != nullptr
                  ? reinterpret_cast<KetraMakeAlarmSoundFunction>(dlsym(hModule, KETRA_SOUND_MODULE_SYMBOL))
                  : nullptr;
    if (fn != nullptr)
        fn(&m_pPlayer, &m_fnFallback);
    // Catches a library that did not open, one without the symbol, and an entry point that made
    // nothing; in the last two cases strError may still be empty.
    if (m_pPlayer == nullptr) {
        if (hModule != nullptr && strError.isEmpty())
            strError = QStringLiteral("no sound player in it");
        std::fprintf(stderr, "The alarm sound's module %s cannot be used (%s): the alarm beeps instead.\n",
                     qPrintable(m_strModulePath.isEmpty() ? QStringLiteral(KETRA_SOUND_MODULE_FILE) : m_strModulePath),
                     qPrintable(strError));
    }
    return IsLoaded();
}

void LoadedAlarmSound::play(const QString& strPath)
{
    if (Load())
        m_pPlayer->play(strPath);
    else
        m_fnFallback();
}

void LoadedAlarmSound::stop()
{
    if (m_pPlayer != nullptr)
        m_pPlayer->stop();
}

} // namespace fw
