// The alarm sound played by the sound module, which is loaded by its full path the first time a
// sound must play (or when asked to), never at start-up. Without the module every sound is the
// fallback (the desktop's beep), and one line on standard error says why.
#pragma once

#include "platform/sound/AlarmSound.h"

#include <QString>
#include <functional>
#include <memory>

namespace fw {

class LoadedAlarmSound : public AlarmSound {
public:
    // strModulePath: the module's full path (the program's folder's ketra-sound.so when empty);
    // fnFallback: the default sound (the application's beep when empty).
    explicit LoadedAlarmSound(QString strModulePath = {}, std::function<void()> fnFallback = {});
    ~LoadedAlarmSound() override;

    void play(const QString& strPath) override;
    // Stops what the module plays; loads nothing.
    void stop() override;

    // Loads the module unless that was tried before; whether its player is there.
    bool Load();
    bool IsLoaded() const { return m_pPlayer != nullptr; }

    // ketra-sound.so in the program's folder; empty without a QCoreApplication.
    static QString DefaultModulePath();

private:
    QString m_strModulePath;
    std::function<void()> m_fnFallback;
    bool m_bTried = false;
    std::unique_ptr<AlarmSound> m_pPlayer; // the module's, which stays loaded
};

} // namespace fw
