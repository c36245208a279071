#include "display/ViewRepaints.h"

#include "document/ViewIds.h"

S_PaneRepaints RepaintsForHint(int nHint)
{
    using enum Repaint;
    switch (nHint) {
    case HINT_CURSORS:
        return {{NoErase, None, None, NoErase}};
    case HINT_QUIET:
        return {};
    case HINT_LAYOUT:
        return {{}, true};
    default:
        return {{NoErase, Erase, Erase, NoErase}};
    }
}

S_PaneRepaints RepaintsForRedraw()
{
    using enum Repaint;
    return {{NoErase, Erase, NoErase, None}};
}
