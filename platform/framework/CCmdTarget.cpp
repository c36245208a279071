/*
 * Finds a handler by command id and runs a copy of it, so a handler may remap its own id while it
 * runs.
 */
#include "platform/framework/CCmdTarget.h"

namespace fw {

bool CCmdTarget::DispatchCommand(uint32_t nID)
{
    const auto it = m_Commands.find(nID);
    if (it == m_Commands.end())
        return false;
    const auto handler = it->second; // the handler may change the table
    handler();
    return true;
}

bool CCmdTarget::DispatchUpdate(CCmdUI& cmdUI)
{
    const auto it = m_Updates.find(cmdUI.m_nID);
    if (it == m_Updates.end())
        return false;
    // Cleared first, so that only a ContinueRouting call of this handler counts.
    cmdUI.m_bContinueRouting = false;
    const auto handler = it->second;
    handler(cmdUI);
    return !cmdUI.m_bContinueRouting;
}

} // namespace fw
