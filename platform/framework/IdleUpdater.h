// Runs a callback when the event loop goes idle after something happened, at most once per interval.
// Timer ticks alone are not something happening: what a tick changes is noted by whoever changes it.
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
    // Something changed: a run at the next idle moment, within the interval.
    void NoteChange() { m_bPending = true; }

protected:
    // Notes any event of the thread but timer ticks and repaints.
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
