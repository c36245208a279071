/*
 * Collects signs of change in a pending flag and turns them into one callback when the event loop
 * is about to wait. The filter on the application sets the flag, OnAboutToBlock reads it and Run
 * clears it. A run that would come too early is put off with a single-shot timer, which
 * RequestUpdate also uses.
 */
#include "platform/framework/IdleUpdater.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace fw {

IdleUpdater::IdleUpdater(std::function<void()> callback, int nMinIntervalMs, QObject* pParent)
    : QObject(pParent), m_Callback(std::move(callback)), m_nMinIntervalMs(nMinIntervalMs)
{
    m_Deferred.setSingleShot(true);
    connect(&m_Deferred, &QTimer::timeout, this, &IdleUpdater::Run);
    if (auto* pDispatcher = QAbstractEventDispatcher::instance(QThread::currentThread()))
        connect(pDispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &IdleUpdater::OnAboutToBlock);
    if (QCoreApplication* pApp = QCoreApplication::instance())
        pApp->installEventFilter(this);
}

void IdleUpdater::RequestUpdate()
{
    m_bPending = true;
    if (!m_Deferred.isActive())
        m_Deferred.start(0);
}

bool IdleUpdater::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_bRunning || pWatched == &m_Deferred)
        return false; // the update's own doings
    switch (pEvent->type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater: break; // repaints change no state
    case QEvent::Timer: break;       // a tick that changes something says so (NoteChange)
    default: m_bPending = true; break;
    }
    return false;
}

void IdleUpdater::OnAboutToBlock()
{
    if (m_bRunning || m_Deferred.isActive() || !m_bPending)
        return;
    // Before the first run the whole interval counts as elapsed. With 100 ms and a run 30 ms ago,
    // the timer waits the other 70.
    const qint64 elapsed = m_SinceLast.isValid() ? m_SinceLast.elapsed() : m_nMinIntervalMs;
    if (elapsed >= m_nMinIntervalMs)
        Run();
    else
        m_Deferred.start(static_cast<int>(m_nMinIntervalMs - elapsed));
}

void IdleUpdater::Run()
{
    if (m_bRunning)
        return;
    m_bRunning = true;
    // Cleared before the callback, so that a change noted inside it leads to another run.
    m_bPending = false;
    m_SinceLast.restart();
    m_Callback();
    m_bRunning = false;
}

} // namespace fw
