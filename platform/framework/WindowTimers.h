// Window timers by id: one QTimer per id, each tick delivered as a call with that id.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace fw {

class WindowTimers {
public:
    explicit WindowTimers(std::function<void(uint32_t)> onTimer);
    ~WindowTimers();
    WindowTimers(const WindowTimers&) = delete;
    WindowTimers& operator=(const WindowTimers&) = delete;

    // Starts the timer with this id, or restarts it with the new period when it runs.
    void SetTimer(uint32_t nID, int nElapseMs);
    // Stops the timer; false when no timer with this id runs.
    bool KillTimer(uint32_t nID);
    bool IsRunning(uint32_t nID) const;

private:
    std::function<void(uint32_t)> m_OnTimer;
    std::map<uint32_t, std::unique_ptr<QTimer>> m_Timers;
};

} // namespace fw
