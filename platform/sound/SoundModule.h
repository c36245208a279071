// The sound module (ketra-sound.so, built beside the program): the alarm sound's player on Qt
// Multimedia, apart from the program so that the program starts without Qt Multimedia's libraries.
// Its one entry point makes the player.
#pragma once

#include "platform/sound/AlarmSound.h"

#include <functional>
#include <memory>

#define KETRA_SOUND_MODULE_FILE "ketra-sound.so"
#define KETRA_SOUND_MODULE_SYMBOL "ketra_make_alarm_sound"

// Fills *pSound with the module's player, whose default sound is *pFallback.
using KetraMakeAlarmSoundFunction = void (*)(std::unique_ptr<fw::AlarmSound>* pSound,
                                             const std::function<void()>* pFallback);
