/*
 * Turns a flat list of entries into nested menus in one pass, finding the parent of an entry by
 * its depth. A stack holds the chain of popups still open, and menus and actions are wired to the
 * hooks as they are made.
 */
#include "platform/framework/MenuBuilder.h"

#include "platform/framework/ActionCmdUI.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace fw {

namespace {

QString TextOf(const KetraMenuEntry& entry)
{
    return entry.text != nullptr ? QString::fromUtf8(entry.text) : QString();
}

void Hook(QMenu* pMenu, const MenuHooks& hooks)
{
    // An empty hook is not connected, since calling an empty std::function throws. The menu is the
    // context object, so the connections end with it.
    if (hooks.onAboutToShow)
        QObject::connect(pMenu, &QMenu::aboutToShow, pMenu, [pMenu, fn = hooks.onAboutToShow] { fn(pMenu); });
    if (hooks.onAboutToHide)
        QObject::connect(pMenu, &QMenu::aboutToHide, pMenu, hooks.onAboutToHide);
    if (hooks.onHovered)
        QObject::connect(pMenu, &QMenu::hovered, pMenu, hooks.onHovered);
}

QAction* AddCommand(QWidget* pOwner, const KetraMenuEntry& entry, const MenuHooks& hooks)
{
    auto* pAction = new QAction(TextOf(entry), pOwner);
    SetCommandId(pAction, entry.id);
    if (hooks.onCommand)
        QObject::connect(pAction, &QAction::triggered, pAction, [id = entry.id, fn = hooks.onCommand] { fn(id); });
    pOwner->addAction(pAction);
    return pAction;
}

} // namespace

void BuildMenuBar(QMenuBar* pBar, std::span<const KetraMenuEntry> entries, const MenuHooks& hooks)
{
    pBar->clear();
    // The open popups, one per depth.
    std::vector<QMenu*> stack;
    for (const KetraMenuEntry& entry : entries) {
        const size_t depth = entry.depth;
        if (depth > stack.size())
            continue; // no popup to hold it
        // Closes the popups deeper than this entry: with two open, an entry at depth 1 cuts the
        // stack to the first and lands there. The test above keeps resize from growing the stack
        // with null menus.
        stack.resize(depth);
        QWidget* pOwner = depth == 0 ? static_cast<QWidget*>(pBar) : stack.back();
        switch (entry.kind) {
        case KETRA_MENU_POPUP: {
            QMenu* pMenu = depth == 0 ? pBar->addMenu(TextOf(entry)) : stack.back()->addMenu(TextOf(entry));
            Hook(pMenu, hooks);
            stack.push_back(pMenu);
            break;
        }
        case KETRA_MENU_COMMAND: AddCommand(pOwner, entry, hooks); break;
        case KETRA_MENU_SEPARATOR:
            if (depth > 0)
                stack.back()->addSeparator();
            break;
        default: break;
        }
    }
}

} // namespace fw
