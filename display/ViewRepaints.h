// Which of the view's panes repaint, with or without erasing, for a document's update hint and for
// a tick of the redraw timer that found the redraw flag set.
#pragma once

#include <array>
#include <cstddef>

enum class ViewPane { Image, ColourBar, Span, CursorList };
inline constexpr int kViewPaneCount = 4;

enum class Repaint { None, NoErase, Erase };

struct S_PaneRepaints {
    std::array<Repaint, kViewPaneCount> panes{}; // by ViewPane
    bool bRelayout = false;

    Repaint operator[](ViewPane pane) const { return panes[static_cast<std::size_t>(pane)]; }
    friend bool operator==(const S_PaneRepaints&, const S_PaneRepaints&) = default;
};

S_PaneRepaints RepaintsForHint(int nHint);
S_PaneRepaints RepaintsForRedraw();
