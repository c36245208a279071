// Where the view puts its panes and the docked Settings sheet for a client size: the image pane as a
// square beside the sheet and the cursor list, the colour bar to its right, the span pane along the
// bottom. Pure arithmetic on the program's rectangles.
#pragma once

#include "platform/gdi/Geometry.h"

namespace display {

struct ViewLayoutInput {
    fw::CSize client;          // the view's client area, its top-left corner at (0, 0)
    fw::CRect rcSheet;         // the sheet's own rectangle, (0, 0, width, height); empty when there is none
    bool bSettings = false;    // the sheet is shown
    bool bCursorList = true;   // the cursor list pane is shown
    bool bSpanControl = false; // the span pane is shown
};

struct ViewLayout {
    fw::CRect rcImage;
    fw::CRect rcColourBar;
    fw::CRect rcSpan;       // placed whether shown or not
    fw::CRect rcCursorList; // only while the cursor list is shown
    fw::CRect rcSheet;      // only while the sheet is shown
    bool bPlaceCursorList = false;
    bool bPlaceSheet = false;
};

// The layout's fixed sizes, in pixels.
inline constexpr int kSpanPaneHeight = 100;
inline constexpr int kCursorListGap = 4; // between the sheet and the cursor list
inline constexpr int kCursorListWidth = 200;
inline constexpr int kImageOffset = 208; // from the sheet to the image, with the cursor list shown
inline constexpr int kColourBarGap = 4;
inline constexpr int kColourBarWidth = 65;
// Room right of the image: the colour bar lies inside the client.
inline constexpr int kImageRightMargin = kColourBarGap + kColourBarWidth;
inline constexpr int kCursorListMinHeight = 300;

ViewLayout ComputeViewLayout(const ViewLayoutInput& in);

} // namespace display
