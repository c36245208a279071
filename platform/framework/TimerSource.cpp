/*
 * Wraps a QTimer as a TimerSource and supplies the factory that makes such timers.
 */
#include "platform/framework/TimerSource.h"

#include <QTimer>

namespace fw {

namespace {

class QtTimerSource : public TimerSource {
public:
    explicit QtTimerSource(std::function<void()> onTick)
    {
        // The callback is moved into the connection and lives there until the timer is destroyed,
        // so no member has to hold it.
        QObject::connect(&m_Timer, &QTimer::timeout, [fn = std::move(onTick)] { fn(); });
    }
    void Start(int nPeriodMs) override { m_Timer.start(nPeriodMs); }
    void Stop() override { m_Timer.stop(); }
    bool IsActive() const override { return m_Timer.isActive(); }

private:
    QTimer m_Timer;
};

} // namespace

TimerSourceFactory QtTimerSources()
{
    return [](std::function<void()> onTick) { return std::make_unique<QtTimerSource>(std::move(onTick)); };
}

} // namespace fw
