/*
 * Works from left to right, each rectangle building on the one before: the sheet's width and the
 * cursor list set the image's left edge, the squared image sets the colour bar's place, and its
 * bottom sets the list's height. The steps therefore cannot be reordered freely.
 */
#include "display/ViewLayout.h"

#include <algorithm>

namespace display {

ViewLayout ComputeViewLayout(const ViewLayoutInput& in)
{
    ViewLayout out;
    const int R = in.client.cx;
    const int B = in.client.cy;
    const int T = 0;
    const int spanTop = B - kSpanPaneHeight;

    out.rcSpan = {0, spanTop, R, B};

    int SW = 0;
    if (in.bSettings) {
        const fw::CRect& rc = in.rcSheet;
        // The sheet is stretched or cut to end at the span pane when that is shown; otherwise it
        // keeps its own height.
        const int bottom = in.bSpanControl ? spanTop : rc.bottom;
        out.rcSheet = {0, rc.top, rc.Width(), bottom};
        out.bPlaceSheet = true;
        SW = rc.Width();
    }

    int left = SW + (in.bCursorList ? kImageOffset : 0);
    // In a narrow client the image shrinks to zero width instead of a negative one.
    int right = std::max(R - kImageRightMargin, left);
    int top = T;
    int bottom = in.bSpanControl ? spanTop : B;

    // Square, on the shorter side: width / height > 1 in floating point, where 0 / 0 is not greater
    // and a negative height makes the quotient negative (the width is never negative).
    const int width = right - left;
    const int height = bottom - top;
    // At 800 x 600 with only the cursor list shown, the image spans 208 to 743: 535 wide and 600
    // high, so the bottom moves up to 535.
    const bool bWider = height > 0 ? width > height : (height == 0 && width > 0);
    if (bWider)
        right = left + height;
    else
        bottom = top + width;

    out.rcImage = {left, top, right, bottom};
    out.rcColourBar = {right + kColourBarGap, T, right + kColourBarGap + kColourBarWidth, bottom};

    if (in.bCursorList) {
        // The list may reach below a small image, but not into the span pane: with spanTop at 250
        // the minimum of 300 is cut to 250.
        int listBottom = std::max(bottom, kCursorListMinHeight);
        if (in.bSpanControl && listBottom >= spanTop)
            listBottom = spanTop;
        out.rcCursorList = {SW + kCursorListGap, T, SW + kCursorListGap + kCursorListWidth, listBottom};
        out.bPlaceCursorList = true;
    }
    return out;
}

} // namespace display
