// Runs a callback when the event loop goes idle after something happened, at most once per interval.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace fw {

class IdleUpdater : public QObject {
public:
    explicit IdleUpdater(std::function<void()> callback, int nMinIntervalMs = 100, QObject* pParent = nullptr);

    // Asks for a run at the next idle moment even if the loop does not block before it.
    void RequestUpdate();

protected:
    // Notes any event of the thread but the updater's own timer and repaints.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnAboutToBlock();
    void Run();

    std::function<void()> m_Callback;
    int m_nMinIntervalMs;
    QElapsedTimer m_SinceLast;
    QTimer m_Deferred;
    bool m_bRunning = false;
    bool m_bPending = true; // something happened since the last run
};

} // namespace fw
