// Ends the event loop on SIGINT, SIGTERM and SIGHUP, so that the program leaves by its normal exit path.
#pragma once

#include <memory>

class QSocketNotifier;

namespace fw {

// Make one, after the QApplication, for the life of the event loop. A signal that arrives while a
// nested loop runs (a message box during start-up) ends that loop too.
class QuitOnSignals {
public:
    QuitOnSignals();
    ~QuitOnSignals();
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

    // A signal has arrived; an event loop that has yet to start is not to run.
    static bool QuitRequested();

private:
    std::unique_ptr<QSocketNotifier> m_pNotifier;
};

} // namespace fw
