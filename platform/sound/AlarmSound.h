// What plays the alarm sound: a file started in the background, stopping what still plays.
#pragma once

#include <QString>

namespace fw {

class AlarmSound {
public:
    virtual ~AlarmSound() = default;

    // Stops what plays and starts this file; returns at once. What cannot be played gives the
    // desktop's default sound; nothing is reported.
    virtual void play(const QString& strPath) = 0;
    virtual void stop() = 0;
};

} // namespace fw
