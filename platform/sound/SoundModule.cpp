// The sound module's entry point.
#include "platform/sound/SoundModule.h"

#include "platform/sound/SoundEffectPlayer.h"

extern "C" __attribute__((visibility("default"))) void ketra_make_alarm_sound(std::unique_ptr<fw::AlarmSound>* pSound,
                                                                              const std::function<void()>* pFallback)
{
    *pSound = std::make_unique<fw::SoundEffectPlayer>(*pFallback);
}

// The entry point has the loader's type.
[[maybe_unused]] static constexpr KetraMakeAlarmSoundFunction kEntry = &ketra_make_alarm_sound;
