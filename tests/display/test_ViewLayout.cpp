// The view's layout as arithmetic: client sizes and sheet states to the rectangles of the four panes
// and the sheet; and which panes a hint or a redraw tick repaints.
#include "display/ViewLayout.h"
#include "display/ViewRepaints.h"
#include "document/ViewIds.h"

#include <gtest/gtest.h>

#include <ostream>

namespace fw {
// Checks ComputeViewLayout with a table of exact rectangles and a sweep over client sizes, then
// the two repaint functions with a table of hints. The tests fill plain input structs and compare
// the returned structs, so no window is created. The tables hold literal numbers, so a change to a
// gap or pane width in the layout has to be carried into them by hand. PrintTo sits in the
// namespace of CRect because GoogleTest finds it by argument-dependent lookup; a failed comparison
// then prints the four edges.
void PrintTo(const CRect& rc, std::ostream* pOut)
{
    *pOut << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}
} // namespace fw

using namespace display;

namespace {

// Marks a pane that the row does not place. The loop compares the cursor list and the sheet only
// when their flag is set, so this value is never an expected result.
constexpr fw::CRect kNoRect{};
// The width of 320 moves the other panes right: the cursor list from 4 to 324, the image from 208
// to 528.
const fw::CRect kSheet{0, 0, 320, 560};

// Rows are filled by position, so reordering these fields silently changes what the rows mean
// where the types match.
struct LayoutCase {
    const char* name;
    fw::CSize client;
    bool bCursorList, bSpan, bSettings;
    fw::CRect image, colourBar, cursorList, sheet;
};

} // namespace

// The image's side is the smaller of the height left above the span pane and the width left after
// its left edge and 69 pixels for the gap and colour bar. For 600 x 1000 with the list, 600 - 208
// - 69 gives 323. For 1200 x 800 with everything shown, 1200 - 528 - 69 gives 603, which is below
// the 700 left above the span pane.
TEST(ViewLayout, PanesAndSheetForClientSizesAndShownPanes)
{
    // clang-format off
    const LayoutCase cases[] = {
        {"wide: the image is a square of the height", {1000, 600}, true, false, false,
         {208, 0, 808, 600}, {812, 0, 877, 600}, {4, 0, 204, 600}, kNoRect},
        {"tall: the image is a square of the width; the colour bar ends at the edge", {600, 1000}, true, false, false,
         {208, 0, 531, 323}, {535, 0, 600, 323}, {4, 0, 204, 323}, kNoRect},
        {"sheet and span: the sheet ends at the span pane", {1200, 800}, true, true, true,
         {528, 0, 1131, 603}, {1135, 0, 1200, 603}, {324, 0, 524, 603}, {0, 0, 320, 700}},
        {"sheet without span: the sheet keeps its height", {1000, 600}, true, false, true,
         {528, 0, 931, 403}, {935, 0, 1000, 403}, {324, 0, 524, 403}, {0, 0, 320, 560}},
        {"tall with the sheet: the colour bar ends at the edge", {960, 700}, true, false, true,
         {528, 0, 891, 363}, {895, 0, 960, 363}, {324, 0, 524, 363}, {0, 0, 320, 560}},
        {"the cursor list stops at the span pane", {800, 350}, true, true, false,
         {208, 0, 458, 250}, {462, 0, 527, 250}, {4, 0, 204, 250}, kNoRect},
        {"the cursor list reaches 300 below a short image", {900, 250}, true, false, false,
         {208, 0, 458, 250}, {462, 0, 527, 250}, {4, 0, 204, 300}, kNoRect},
        {"span shown, client under 100 high: negative height, the image as tall as wide", {500, 80}, true, true, false,
         {208, 0, 431, 223}, {435, 0, 500, 223}, {4, 0, 204, -20}, kNoRect},
        {"nothing beside the list: 0 by 0 gives an empty image", {265, 0}, true, false, false,
         {208, 0, 208, 0}, {212, 0, 277, 0}, {4, 0, 204, 300}, kNoRect},
        {"zero height, positive width: a zero-width image", {1000, 0}, true, false, false,
         {208, 0, 208, 0}, {212, 0, 277, 0}, {4, 0, 204, 300}, kNoRect},
        {"no cursor list: the image at the left edge", {1000, 600}, false, false, false,
         {0, 0, 600, 600}, {604, 0, 669, 600}, kNoRect, kNoRect},
        {"client narrower than the room for the colour bar", {100, 400}, true, false, false,
         {208, 0, 208, 0}, {212, 0, 277, 0}, {4, 0, 204, 300}, kNoRect},
    };
    // clang-format on
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ViewLayoutInput in;
        in.client = c.client;
        in.rcSheet = kSheet;
        in.bCursorList = c.bCursorList;
        in.bSpanControl = c.bSpan;
        in.bSettings = c.bSettings;
        const ViewLayout out = ComputeViewLayout(in);
        EXPECT_EQ(out.rcImage, c.image);
        EXPECT_EQ(out.rcColourBar, c.colourBar);
        // Not in the table because it follows from the client size alone. A client 80 high gives a
        // top of -20.
        EXPECT_EQ(out.rcSpan, (fw::CRect{0, c.client.cy - 100, c.client.cx, c.client.cy})) << "placed shown or not";
        EXPECT_EQ(out.bPlaceCursorList, c.bCursorList);
        if (c.bCursorList) {
            EXPECT_EQ(out.rcCursorList, c.cursorList);
        }
        EXPECT_EQ(out.bPlaceSheet, c.bSettings);
        if (c.bSettings) {
            EXPECT_EQ(out.rcSheet, c.sheet);
        }
    }
}

// Covers 8 x 1601 x 1201 inputs, about 15 million, so the conditions are folded into two booleans
// and checked by a single assertion for each input.
TEST(ViewLayout, TheColourBarLiesInsideTheClientAtEverySizeWithRoomForIt)
{
    // Each bit is one pane: 5 means the cursor list and the sheet without the span pane.
    for (int nFlags = 0; nFlags < 8; ++nFlags) {
        ViewLayoutInput in;
        in.rcSheet = kSheet;
        in.bCursorList = (nFlags & 1) != 0;
        in.bSpanControl = (nFlags & 2) != 0;
        in.bSettings = (nFlags & 4) != 0;
        // Gives 0, 208, 320 or 528. It repeats the layout's own arithmetic, so it must change
        // together with the widths there.
        const int nImageLeft = (in.bSettings ? 320 : 0) + (in.bCursorList ? 208 : 0);
        for (int cx = 0; cx <= 1600; ++cx) {
            for (int cy = 0; cy <= 1200; ++cy) {
                in.client = {cx, cy};
                const ViewLayout out = ComputeViewLayout(in);
                const fw::CRect& bar = out.rcColourBar;
                const fw::CRect& image = out.rcImage;
                const bool bBeside =
                    bar.left == image.right + 4 && bar.Width() == 65 && bar.top == 0 && bar.bottom == image.bottom;
                // 4 + 65 pixels right of the image's left edge hold the bar beside an empty image.
                const bool bRoom = cx >= nImageLeft + 69;
                // Negative when the span pane is shown in a client under 100 high. The bottom
                // check is then waived, because the image keeps a positive height there, as the
                // 500 x 80 row of the table shows.
                const int nAreaBottom = in.bSpanControl ? cy - 100 : cy;
                const bool bInside = (!bRoom || bar.right <= cx) && (nAreaBottom < 0 || bar.bottom <= nAreaBottom);
                // ASSERT ends the test at the first bad size; EXPECT could print millions of
                // failures.
                ASSERT_TRUE(bBeside && bInside)
                    << "flags " << nFlags << ", client " << cx << " x " << cy << ": bar (" << bar.left << ", "
                    << bar.top << ", " << bar.right << ", " << bar.bottom << ")";
            }
        }
    }
}

TEST(ViewLayout, NoSheetYetTakesNoRoomWhenShown)
{
    // The sheet rectangle and the cursor list flag keep their defaults. The expected image starts
    // at 208, so the test also relies on the list being shown by default.
    ViewLayoutInput in;
    in.client = {1000, 600};
    in.bSettings = true; // shown, but there is no sheet to dock
    const ViewLayout out = ComputeViewLayout(in);
    EXPECT_EQ(out.rcImage, (fw::CRect{208, 0, 808, 600}));
    EXPECT_EQ(out.rcCursorList, (fw::CRect{4, 0, 204, 600}));
}

TEST(ViewRepaints, HintsAndTheRedrawTickRepaintTheirPanes)
{
    using enum Repaint;
    struct Row {
        int nHint;
        PaneRepaints expected; // image, colour bar, span, cursor list; relayout
    };
    // The rows 3, 99 and -1 expect the same as HINT_ALL: a hint without a case of its own repaints
    // everything rather than nothing.
    const Row rows[] = {
        {HINT_ALL, {{NoErase, Erase, Erase, NoErase}, false}},
        {HINT_CURSORS, {{NoErase, None, None, NoErase}, false}},
        {HINT_REFRESH, {{NoErase, Erase, Erase, NoErase}, false}},
        {3, {{NoErase, Erase, Erase, NoErase}, false}},
        {HINT_QUIET, {{None, None, None, None}, false}},
        {HINT_LAYOUT, {{None, None, None, None}, true}},
        {99, {{NoErase, Erase, Erase, NoErase}, false}},
        {-1, {{NoErase, Erase, Erase, NoErase}, false}},
    };
    for (const Row& row : rows)
        EXPECT_TRUE(RepaintsForHint(row.nHint) == row.expected) << "hint " << row.nHint;
    // Unlike HINT_ALL, the tick leaves the span pane's background unerased.
    EXPECT_TRUE(RepaintsForRedraw() == (PaneRepaints{{NoErase, Erase, NoErase, None}, false}))
        << "the cursor list is not repainted by the redraw tick";
}
