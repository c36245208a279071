// Running the Qt event loop in tests: for a while, or until something holds (idle updates and timers
// come when the loop gets to them, which can take long on a loaded machine or under a sanitizer).
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace test {

inline void RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the loop until pred() holds, at most timeoutMs; pred's value at the end.
template <class Pred>
bool RunEventLoopUntil(Pred pred, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!pred()) {
        if (clock.elapsed() >= timeoutMs)
            return pred();
        RunEventLoop(20);
    }
    return true;
}

} // namespace test
