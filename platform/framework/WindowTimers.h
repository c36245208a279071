// Window timers by id: one timer per id (a QTimer unless tests give their own), each tick delivered as a
// call with that id.
#pragma once

#include "platform/framework/TimerSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace fw {

class WindowTimers {
public:
    explicit WindowTimers(std::function<void(uint32_t)> onTimer, TimerSourceFactory makeTimer = QtTimerSources());
    ~WindowTimers();
    WindowTimers(const WindowTimers&) = delete;
    WindowTimers& operator=(const WindowTimers&) = delete;

    // Starts the timer with this id, or restarts the one timer of the id with the new period.
    void SetTimer(uint32_t nID, int nElapseMs);
    // Stops the timer; false when no timer with this id runs.
    bool KillTimer(uint32_t nID);
    bool IsRunning(uint32_t nID) const;

private:
    std::function<void(uint32_t)> m_OnTimer;
    TimerSourceFactory m_MakeTimer;
    std::map<uint32_t, std::unique_ptr<TimerSource>> m_Timers;
};

} // namespace fw
