#include "platform/framework/IdleUpdater.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

void RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the updater's runs and when they happened.
class IdleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Clock.start();
        RunEventLoop(200); // the first run, when the loop first goes idle
        ASSERT_GE(Runs(), 1);
    }

    int Runs() const { return static_cast<int>(m_Times.size()); }
    int RunsSince(qint64 ms) const
    {
        int n = 0;
        for (const qint64 t : m_Times)
            n += t >= ms ? 1 : 0;
        return n;
    }

    QElapsedTimer m_Clock;
    std::vector<qint64> m_Times;
    fw::IdleUpdater m_Updater{[this] { m_Times.push_back(m_Clock.elapsed()); }, 100};
};

} // namespace

TEST_F(IdleFixture, AnIdleLoopWithNothingHappeningStopsUpdating)
{
    const int nBefore = Runs();
    RunEventLoop(600);
    // A run or two may answer the previous loop's own quit timer and its clean-up; a ticking updater
    // would run about six times.
    EXPECT_LE(Runs() - nBefore, 2);
}

TEST_F(IdleFixture, AnEventPostedWhileTheLoopIsIdleIsFollowedByAnUpdate)
{
    QObject receiver;
    qint64 nPostedAt = -1;
    // Posted from another thread, so nothing else wakes the loop.
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        nPostedAt = m_Clock.elapsed();
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    });
    const qint64 nStart = m_Clock.elapsed();
    RunEventLoop(900);
    poster.join();
    ASSERT_GE(nPostedAt, 0);
    EXPECT_EQ(RunsSince(nStart + 300) - RunsSince(nPostedAt), 0) << "no run while nothing happened";
    EXPECT_GE(RunsSince(nPostedAt), 1) << "the posted event is followed by an update";
}

TEST_F(IdleFixture, ARequestedUpdateRunsWithoutTheLoopBlocking)
{
    RunEventLoop(300);
    const int nBefore = Runs();
    m_Updater.RequestUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(Runs(), nBefore + 1);
}

TEST_F(IdleFixture, TimerTicksAloneAreNoReasonToUpdateButANotedChangeIs)
{
    QTimer ticking;
    int nTicks = 0;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++nTicks; });
    ticking.start(20);
    RunEventLoop(200); // the previous loop's own quit timer and clean-up settle
    const int nBefore = Runs();
    RunEventLoop(600);
    ASSERT_GE(nTicks, 10);
    // A run or two may answer the loop's own quit timer and its clean-up; one per tick would be about 30.
    EXPECT_LE(Runs() - nBefore, 2);

    const int nBeforeChange = Runs();
    QTimer::singleShot(100, [&] { m_Updater.NoteChange(); });
    RunEventLoop(400);
    EXPECT_GE(Runs() - nBeforeChange, 1) << "the change noted by a tick is followed by an update";
}
