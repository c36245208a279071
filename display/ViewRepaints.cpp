/*
 * Fixed repaint tables, listed in ViewPane order: image, colour bar, span, cursor list. A hint
 * without its own case repaints all four panes.
 */
#include "display/ViewRepaints.h"

#include "document/ViewIds.h"

namespace display {

PaneRepaints RepaintsForHint(int nHint)
{
    using enum Repaint;
    switch (nHint) {
    case HINT_CURSORS: return {{NoErase, None, None, NoErase}};
    case HINT_QUIET: return {};
    case HINT_LAYOUT: return {{}, true};
    default: return {{NoErase, Erase, Erase, NoErase}};
    }
}

PaneRepaints RepaintsForRedraw()
{
    using enum Repaint;
    return {{NoErase, Erase, NoErase, None}};
}

} // namespace display
