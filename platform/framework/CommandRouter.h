// Routes a command, or the update of its items, along the targets view, document, frame, application.
#pragma once

#include "platform/framework/CCmdTarget.h"

#include <span>

namespace fw {

class CommandRouter {
public:
    // The first target with an update handler for the item decides; an item that no update handler
    // enables or disables is enabled exactly when some target of the route handles its command (or
    // always, when the item says so).
    static void Update(std::span<CCmdTarget* const> route, CCmdUI& cmdUI);

    // Checks the item's update rule once more, then runs the first handler of the route.
    // False when the rule disables the command or no target handles it.
    static bool Execute(std::span<CCmdTarget* const> route, uint32_t nID);

    static bool IsHandled(std::span<CCmdTarget* const> route, uint32_t nID);
};

} // namespace fw
