// One timer as the window timers drive it: started with a period (again to restart it), stopped, asked
// whether it runs; each tick calls back. The real one is a QTimer; tests tick a scripted one by hand.
#pragma once

#include <functional>
#include <memory>

namespace fw {

class TimerSource {
public:
    virtual ~TimerSource() = default;
    // Starts the timer, or restarts it: the next tick comes a whole period from now.
    virtual void Start(int nPeriodMs) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

// Makes one timer whose ticks call onTick.
using TimerSourceFactory = std::function<std::unique_ptr<TimerSource>(std::function<void()> onTick)>;

// The real timers: QTimer, ticking on the thread that starts them.
TimerSourceFactory QtTimerSources();

} // namespace fw
