// Builds a menu bar from a menu of the resource tables: one QAction per command item.
#pragma once

#include "platform/resources/ResourceTables.h"

#include <functional>
#include <span>

class QAction;
class QMenu;
class QMenuBar;

namespace fw {

struct MenuHooks {
    std::function<void(uint32_t)> onCommand;   // an item was chosen
    std::function<void(QMenu*)> onAboutToShow; // a popup opens: update its items
    std::function<void(QAction*)> onHovered;   // an item is highlighted
    std::function<void()> onAboutToHide;       // a popup closed
};

// Replaces the bar's menus by the entries. Entries deeper than one level below their popup are
// skipped; a command item at depth 0 becomes an item of the bar itself.
void BuildMenuBar(QMenuBar* pBar, std::span<const KetraMenuEntry> entries, const MenuHooks& hooks);

} // namespace fw
