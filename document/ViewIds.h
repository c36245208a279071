// The update hints the document sends its views, and the ids and periods of the view's window timers.
#pragma once

#include <cstdint>

// Hints of UpdateAllViews. The view repaints every pane for any hint but HINT_CURSORS, HINT_QUIET
// and HINT_LAYOUT.
inline constexpr int HINT_ALL = 0;
inline constexpr int HINT_CURSORS = 1; // the image and the cursor panel
inline constexpr int HINT_REFRESH = 2;
inline constexpr int HINT_QUIET = 4;  // nothing
inline constexpr int HINT_LAYOUT = 5; // the view lays its panes out again; the document never sends it

// Window timers of the view.
inline constexpr uint32_t TIMER_REDRAW = 101;
inline constexpr uint32_t TIMER_SEND_THERMAL = 4423; // set by Connect to Camera, stopped once the port is closed
inline constexpr uint32_t TIMER_FRAME_READY = 4424;
inline constexpr int TIMER_REDRAW_MS = 50;
inline constexpr int TIMER_SEND_THERMAL_MS = 250;
inline constexpr int TIMER_FRAME_READY_MS = 20;
