// Window timers by id: the logic over timers ticked by hand on a clock of the test's own, and the view's
// real timers on the event loop.
#include "platform/framework/CView.h"
#include "platform/framework/TimerSource.h"
#include "platform/framework/WindowTimers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Timers on a clock that moves only when the test says so.
class ScriptedClock {
public:
    class Timer : public fw::TimerSource {
    public:
        Timer(ScriptedClock& clock, std::function<void()> onTick) : m_Clock(clock), m_OnTick(std::move(onTick)) {}
        void Start(int nPeriodMs) override
        {
            m_nPeriod = nPeriodMs;
            m_nDue = m_Clock.m_nNow + nPeriodMs;
            m_bActive = true;
            ++m_nStarts;
        }
        void Stop() override { m_bActive = false; }
        bool IsActive() const override { return m_bActive; }

        ScriptedClock& m_Clock;
        std::function<void()> m_OnTick;
        int m_nPeriod = 0;
        long m_nDue = 0;
        bool m_bActive = false;
        int m_nStarts = 0;
    };

    fw::TimerSourceFactory Factory()
    {
        return [this](std::function<void()> onTick) {
            auto pTimer = std::make_unique<Timer>(*this, std::move(onTick));
            m_Made.push_back(pTimer.get());
            return pTimer;
        };
    }

    // Moves the clock on by ms; each running timer ticks once for every period that ends on the way.
    void Advance(int ms)
    {
        const long nEnd = m_nNow + ms;
        for (;;) {
            Timer* pNext = nullptr;
            for (Timer* pTimer : m_Made)
                if (pTimer->m_bActive && pTimer->m_nDue <= nEnd && (!pNext || pTimer->m_nDue < pNext->m_nDue))
                    pNext = pTimer;
            if (pNext == nullptr)
                break;
            m_nNow = pNext->m_nDue;
            pNext->m_nDue += pNext->m_nPeriod;
            pNext->m_OnTick();
        }
        m_nNow = nEnd;
    }

    long m_nNow = 0;
    std::vector<Timer*> m_Made;
};

class TimersFixture : public ::testing::Test {
protected:
    void OnTimer(uint32_t nID)
    {
        ++m_Ticks[nID];
        if (nID == 7)
            m_Timers.KillTimer(7); // a timer may stop itself from its own tick
    }

    ScriptedClock m_Clock;
    std::map<uint32_t, int> m_Ticks;
    fw::WindowTimers m_Timers{[this](uint32_t nID) { OnTimer(nID); }, m_Clock.Factory()};
};

class TimerView : public fw::CView {
public:
    void OnTimer(uint32_t nID) override
    {
        ++m_Ticks[nID];
        if (nID == 7)
            KillTimer(7);
    }
    std::map<uint32_t, int> m_Ticks;
};

} // namespace

TEST_F(TimersFixture, TicksArriveByIdUntilTheTimerIsKilled)
{
    m_Timers.SetTimer(101, 5);
    m_Timers.SetTimer(4424, 5);
    m_Timers.SetTimer(4424, 5); // setting it again restarts the one timer
    m_Timers.SetTimer(7, 1);
    m_Clock.Advance(120);
    EXPECT_EQ(m_Ticks[101], 24);
    EXPECT_EQ(m_Ticks[4424], 24);
    EXPECT_EQ(m_Ticks[7], 1);
    EXPECT_FALSE(m_Timers.IsRunning(7));

    EXPECT_TRUE(m_Timers.KillTimer(101));
    EXPECT_FALSE(m_Timers.KillTimer(101));
    EXPECT_FALSE(m_Timers.KillTimer(555));
    m_Clock.Advance(60);
    EXPECT_EQ(m_Ticks[101], 24);
    EXPECT_EQ(m_Ticks[4424], 36);
}

TEST_F(TimersFixture, SettingATimerAgainRestartsItsOneTimerWithTheNewPeriod)
{
    m_Timers.SetTimer(4424, 20);
    m_Clock.Advance(15);
    m_Timers.SetTimer(4424, 20); // the countdown starts again
    m_Clock.Advance(10);
    EXPECT_EQ(m_Ticks[4424], 0) << "at 20 ms it would have ticked without the restart";
    m_Clock.Advance(10);
    EXPECT_EQ(m_Ticks[4424], 1) << "20 ms after the restart";

    m_Timers.SetTimer(4424, 5);
    m_Clock.Advance(20);
    EXPECT_EQ(m_Ticks[4424], 5) << "the new period";
    ASSERT_EQ(m_Clock.m_Made.size(), 1u) << "one timer for the id, however often it is set";
    EXPECT_EQ(m_Clock.m_Made[0]->m_nStarts, 3);

    // A killed timer set again runs again.
    EXPECT_TRUE(m_Timers.KillTimer(4424));
    m_Timers.SetTimer(4424, 5);
    m_Clock.Advance(5);
    EXPECT_EQ(m_Ticks[4424], 6);
    EXPECT_EQ(m_Clock.m_Made.size(), 1u);
}

TEST(WindowTimers, TheViewsTimersTickOnTheEventLoop)
{
    TimerView view;
    view.SetTimer(101, 5);
    view.SetTimer(7, 1);
    QElapsedTimer waited;
    waited.start();
    while (view.m_Ticks[101] < 3 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(view.m_Ticks[101], 3);
    EXPECT_EQ(view.m_Ticks[7], 1);
    EXPECT_FALSE(view.IsTimerRunning(7));

    EXPECT_TRUE(view.KillTimer(101));
    const int nAfterKill = view.m_Ticks[101];
    waited.restart();
    while (waited.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(view.m_Ticks[101], nAfterKill);
}
