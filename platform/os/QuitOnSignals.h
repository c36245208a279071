// Ends the event loop on SIGINT and SIGTERM, so that the program leaves by its normal exit path.
#pragma once

#include <memory>

class QSocketNotifier;

namespace fw {

// Make one, after the QApplication, for the life of the event loop.
class QuitOnSignals {
public:
    QuitOnSignals();
    ~QuitOnSignals();
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

private:
    std::unique_ptr<QSocketNotifier> m_pNotifier;
};

} // namespace fw
