// Which of the view's panes repaint, with or without erasing, for a document's update hint and for
// a tick of the redraw timer that found the redraw flag set.
#pragma once

#include <array>
#include <cstddef>

namespace display {

enum class ViewPane { Image, ColourBar, Span, CursorList };
inline constexpr int kViewPaneCount = 4;

enum class Repaint { None, NoErase, Erase };

struct PaneRepaints {
    std::array<Repaint, kViewPaneCount> panes{}; // by ViewPane
    bool bRelayout = false;

    Repaint operator[](ViewPane pane) const { return panes[static_cast<std::size_t>(pane)]; }
    friend bool operator==(const PaneRepaints&, const PaneRepaints&) = default;
};

PaneRepaints RepaintsForHint(int nHint);
PaneRepaints RepaintsForRedraw();

} // namespace display
