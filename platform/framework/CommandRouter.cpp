/*
 * Sends a command or its update along an ordered route of targets, skipping null entries and
 * stopping at the first that takes it.
 */
#include "platform/framework/CommandRouter.h"

namespace fw {

bool CommandRouter::IsHandled(std::span<CCmdTarget* const> route, uint32_t nID)
{
    for (CCmdTarget* pTarget : route)
        if (pTarget != nullptr && pTarget->HasCommandHandler(nID))
            return true;
    return false;
}

void CommandRouter::Update(std::span<CCmdTarget* const> route, CCmdUI& cmdUI)
{
    for (CCmdTarget* pTarget : route)
        if (pTarget != nullptr && pTarget->DispatchUpdate(cmdUI))
            break;
    // No update set the enabled state, so it follows whether a target handles the command, unless
    // the item opted out as status panes do.
    if (!cmdUI.m_bEnableChanged) {
        cmdUI.m_bEnabled = !cmdUI.m_bDisableIfNoHandler || IsHandled(route, cmdUI.m_nID);
        cmdUI.m_bEnableChanged = true;
    }
}

bool CommandRouter::Execute(std::span<CCmdTarget* const> route, uint32_t nID)
{
    // The update runs first, so a command that its update disables is refused even if a handler
    // exists.
    CCmdUI check(nID);
    Update(route, check);
    if (!check.m_bEnabled)
        return false;
    for (CCmdTarget* pTarget : route)
        if (pTarget != nullptr && pTarget->DispatchCommand(nID))
            return true;
    return false;
}

} // namespace fw
