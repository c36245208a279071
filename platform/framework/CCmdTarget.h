// The base of everything that handles commands: a table of command handlers and update handlers by id.
#pragma once

#include "platform/framework/CCmdUI.h"

#include <functional>
#include <unordered_map>

namespace fw {

class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    bool HasCommandHandler(uint32_t nID) const { return m_Commands.contains(nID); }
    // Runs this target's handler; false when it has none.
    bool DispatchCommand(uint32_t nID);
    // Runs this target's update handler; false when it has none or the handler passed the item on.
    bool DispatchUpdate(CCmdUI& cmdUI);

protected:
    // Entries of the table; a later entry for the same id replaces the earlier one.
    void MapCommand(uint32_t nID, std::function<void()> handler) { m_Commands[nID] = std::move(handler); }
    void MapUpdate(uint32_t nID, std::function<void(CCmdUI&)> handler) { m_Updates[nID] = std::move(handler); }

    template <class T>
    void MapCommand(uint32_t nID, void (T::*fn)())
    {
        T* self = static_cast<T*>(this);
        MapCommand(nID, [self, fn] { (self->*fn)(); });
    }
    template <class T>
    void MapUpdate(uint32_t nID, void (T::*fn)(CCmdUI&))
    {
        T* self = static_cast<T*>(this);
        MapUpdate(nID, [self, fn](CCmdUI& cmdUI) { (self->*fn)(cmdUI); });
    }

private:
    std::unordered_map<uint32_t, std::function<void()>> m_Commands;
    std::unordered_map<uint32_t, std::function<void(CCmdUI&)>> m_Updates;
};

} // namespace fw
