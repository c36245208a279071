#include "platform/framework/WindowTimers.h"

#include <QTimer>

namespace fw {

WindowTimers::WindowTimers(std::function<void(uint32_t)> onTimer) : m_OnTimer(std::move(onTimer)) {}

WindowTimers::~WindowTimers() = default;

void WindowTimers::SetTimer(uint32_t nID, int nElapseMs)
{
    auto& pTimer = m_Timers[nID];
    if (!pTimer) {
        pTimer = std::make_unique<QTimer>();
        QObject::connect(pTimer.get(), &QTimer::timeout, [this, nID] { m_OnTimer(nID); });
    }
    pTimer->start(nElapseMs);
}

bool WindowTimers::KillTimer(uint32_t nID)
{
    const auto it = m_Timers.find(nID);
    if (it == m_Timers.end())
        return false;
    // Kept, stopped, so that a timer may kill itself from its own tick.
    const bool bWasRunning = it->second->isActive();
    it->second->stop();
    return bWasRunning;
}

bool WindowTimers::IsRunning(uint32_t nID) const
{
    const auto it = m_Timers.find(nID);
    return it != m_Timers.end() && it->second->isActive();
}

} // namespace fw
