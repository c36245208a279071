/*
 * Keeps one timer source per id in a map and turns its ticks into calls with that id. A source is
 * made at the first SetTimer of its id and reused afterwards.
 */
#include "platform/framework/WindowTimers.h"

namespace fw {

WindowTimers::WindowTimers(std::function<void(uint32_t)> onTimer, TimerSourceFactory makeTimer)
    : m_OnTimer(std::move(onTimer)), m_MakeTimer(std::move(makeTimer))
{}

WindowTimers::~WindowTimers() = default;

void WindowTimers::SetTimer(uint32_t nID, int nElapseMs)
{
    auto& pTimer = m_Timers[nID];
    // The tick callback holds this, so the object must stay at its address while its timers exist.
    if (!pTimer)
        pTimer = m_MakeTimer([this, nID] { m_OnTimer(nID); });
    pTimer->Start(nElapseMs);
}

bool WindowTimers::KillTimer(uint32_t nID)
{
    const auto it = m_Timers.find(nID);
    if (it == m_Timers.end())
        return false;
    // Kept, stopped, so that a timer may kill itself from its own tick.
    const bool bWasRunning = it->second->IsActive();
    it->second->Stop();
    return bWasRunning;
}

bool WindowTimers::IsRunning(uint32_t nID) const
{
    const auto it = m_Timers.find(nID);
    return it != m_Timers.end() && it->second->IsActive();
}

} // namespace fw
