// What plays the alarm sound: a file played in the background for as long as it is asked for.
#pragma once

#include <QString>

namespace fw {

class AlarmSound {
public:
    virtual ~AlarmSound() = default;

    // Starts this file and returns at once. While the same file still plays it plays on; once it
    // has ended the next call starts it again. What cannot be played gives the desktop's default
    // sound; nothing is reported.
    virtual void play(const QString& strPath) = 0;
    // Ends what plays.
    virtual void stop() = 0;
};

} // namespace fw
