#include "platform/framework/CView.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace {

class TimerView : public fw::CView {
public:
    void OnTimer(uint32_t nID) override
    {
        ++m_Ticks[nID];
        if (nID == 7)
            KillTimer(7); // a timer may stop itself from its own tick
    }
    std::map<uint32_t, int> m_Ticks;
};

void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(WindowTimers, TicksArriveByIdUntilTheTimerIsKilled)
{
    TimerView view;
    view.SetTimer(101, 5);
    view.SetTimer(4424, 5);
    view.SetTimer(4424, 5); // setting it again restarts the one timer
    view.SetTimer(7, 1);
    RunFor(120);
    EXPECT_GT(view.m_Ticks[101], 2);
    EXPECT_GT(view.m_Ticks[4424], 2);
    EXPECT_EQ(view.m_Ticks[7], 1);
    EXPECT_FALSE(view.IsTimerRunning(7));

    EXPECT_TRUE(view.KillTimer(101));
    EXPECT_FALSE(view.KillTimer(101));
    EXPECT_FALSE(view.KillTimer(555));
    const int nAfterKill = view.m_Ticks[101];
    RunFor(60);
    EXPECT_EQ(view.m_Ticks[101], nAfterKill);
    EXPECT_GT(view.m_Ticks[4424], 4);
}
