// The image display's cursors on the picture, and the mouse over the pane: hover, drag and double
// click of the Reference cursor.
#include "display/SensorGeometry.h"
#include "display/cArrayDisplay.h"
#include "display/cAutoFont.h"

#include "document/ViewIds.h"
#include "model/cPaletteTable.h"
#include "platform/gdi/WindowMessages.h"
#include "res/AppServices.h"

#include "tests/display/ArrayPane.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using fw::COLORREF;
using fw::PointerShape;
using test::ArrayPane;
using test::FrameWithPatch;

namespace {

constexpr COLORREF kWhite = fw::RGB(255, 255, 255);
constexpr COLORREF kBlack = fw::RGB(0, 0, 0);
using test::kMidColour;
using test::Uniform;

// The set keeps which colours occur on the pane, not where or how often, so count() on the result
// is 0 or 1.
std::set<COLORREF> ColoursOf(const ArrayPane& pane)
{
    std::set<COLORREF> colours;
    for (int y = 0; y < pane.Surface().Height(); ++y)
        for (int x = 0; x < pane.Surface().Width(); ++x)
            colours.insert(pane.At(x, y));
    return colours;
}

// Searches all the hints recorded so far, so a check on one action has to clear m_Hints just
// before that action.
bool HasHint(ArrayPane& pane, int nHint)
{
    const auto& hints = pane.View().m_Hints;
    return std::find(hints.begin(), hints.end(), nHint) != hints.end();
}

// Hands out the document's own cursor record, not a copy, so reading it after a mouse call shows
// the new position.
S_CursorInfo& Reference(ArrayPane& pane)
{
    return *pane.Doc().GetCursor(CKetrasPCDoc::kReferenceCursor);
}

// Pane (188, 187) lies on sensor pixel (23, 23), where the Reference starts.
constexpr int kRefX = 188, kRefY = 187;

} // namespace

// The picture has one colour, so cross, outline and wash can be told apart pixel by pixel. A
// sensor pixel covers 376 / 47 = 8 pane pixels and its rows count from the bottom, so sensor (20,
// 10) has its centre at x = 20 * 8 + 4 = 164 and y = 375 - (10 * 8 + 4) = 291.
TEST(ArrayDisplayCursors, CrossIsWhiteWithABlackOutlineAndTheLabelIsWashed)
{
    ArrayPane pane;
    pane.Show(Uniform());
    pane.UseMidSpan();
    // Positioned between Show and Paint, so that the refresh in Show cannot replace the chosen
    // place.
    S_CursorInfo& maxTemp = *pane.Doc().GetCursor(CKetrasPCDoc::kMaxTempCursor);
    maxTemp.x = 20;
    maxTemp.y = 10;
    pane.Paint();

    // The centre of sensor (20, 10) on a 376 pane.
    const int px = 164, py = 291;
    // The arms are uneven: 9 pixels towards lower coordinates and 8 towards higher ones, 18 with
    // the centre. The horizontal arm therefore runs from x = 155 to 172.
    for (int d = -9; d <= 8; ++d) {
        EXPECT_EQ(pane.At(px, py + d), kWhite) << "vertical arm " << d;
        EXPECT_EQ(pane.At(px + d, py), kWhite) << "horizontal arm " << d;
    }
    // The outline closes each arm one pixel past its ends, at y = 281 and 300 for the vertical
    // one, and runs one pixel to either side of it.
    for (const auto& [x, y] : {std::pair{px, py - 10},
                               {px, py + 9},
                               {px - 1, py - 5},
                               {px + 1, py + 5},
                               {px - 10, py},
                               {px + 9, py},
                               {px - 5, py - 1},
                               {px + 5, py + 1}})
        EXPECT_EQ(pane.At(x, y), kBlack) << "outline at " << x << ", " << y;

    // The label box as the label font measures "Max Temp".
    cAutoFont font;
    // Face, weight and height must match the font the display draws its label with, or the
    // computed box would miss the painted one.
    font.SetFaceName(L"Arial");
    font.SetBold(true);
    font.SetHeight(30);
    // Declared after the font, so it is destroyed first and does not outlive the font selected
    // into it.
    fw::CDC measure;
    measure.SelectObject(&font);
    fw::CRect rcText{0, 0, 0, 0};
    // DT_CALCRECT only measures: it writes the text's extent into rcText and draws nothing, so the
    // context needs no bitmap.
    measure.DrawText(maxTemp.name, &rcText, fw::DT_CALCRECT | fw::DT_CENTER);
    const auto box = display::LabelBox(px, py, rcText.Width(), rcText.Height(), 376);
    ASSERT_TRUE(box.has_value());
    // The side frames lie just outside the box, in columns left - 1 and right, but the top frame
    // takes the box's own first row. The wash can therefore be sampled from top + 1 on.
    EXPECT_EQ(pane.At(box->left - 1, box->top + 5), kBlack) << "frame, left";
    EXPECT_EQ(pane.At(box->right, box->top + 5), kBlack) << "frame, right";
    EXPECT_EQ(pane.At(box->left + 3, box->top), kBlack) << "frame, top";
    // White at 0.6 over the picture's colour, channel by channel.
    auto washed = [](uint8_t v) { return static_cast<uint8_t>(153 + static_cast<int>(0.4 * v)); };
    // The old colour's share is truncated before the 153 is added: a channel of 101 gives 40.4,
    // cut to 40, and so 193.
    EXPECT_EQ(pane.At(box->left, box->top + 1),
              fw::RGB(washed(fw::GetRValue(kMidColour)), washed(fw::GetGValue(kMidColour)),
                      washed(fw::GetBValue(kMidColour))));
}

// Reads the result from the set of colours alone: white stands for the cross, and any colour
// beyond picture, cross and outline stands for the label.
TEST(ArrayDisplayCursors, WhatIsDrawnOfACursorDependsOnItsPlaceAndThePane)
{
    struct Row {
        const char* what;
        int w;
        int x, y; // the Max Temp cursor, after the refresh
        int nOrientation;
        bool bCross, bLabel;
    } rows[] = {
        {"cross and label", 376, 2, 2, 0, true, true},
        {"too narrow for the label", 100, 2, 2, 0, true, false},
        {"column 47 is off the image", 376, 47, 10, 0, false, false},
        {"row -1 is off the image", 376, 10, -1, 0, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ArrayPane pane(r.w, 376);
        pane.Show(Uniform());
        pane.UseMidSpan();
        S_CursorInfo& maxTemp = *pane.Doc().GetCursor(CKetrasPCDoc::kMaxTempCursor);
        maxTemp.x = r.x;
        maxTemp.y = r.y;
        pane.Paint();
        std::set<COLORREF> colours = ColoursOf(pane);
        EXPECT_EQ(colours.count(kWhite) == 1, r.bCross);
        colours.erase(kMidColour);
        colours.erase(kWhite);
        colours.erase(kBlack);
        EXPECT_EQ(!colours.empty(), r.bLabel) << "the wash and the text bring other colours";
    }

    // An orientation outside 0..3 writes no position: the cross sits at the pane's corner.
    ArrayPane pane;
    pane.Show(Uniform());
    pane.Doc().m_Image.m_nOrientation = 7;
    pane.Paint();
    // With the centre at (0, 0), these are the last pixels of the two arms that reach into the
    // pane, 8 from the centre.
    EXPECT_EQ(pane.At(0, 8), kWhite);
    EXPECT_EQ(pane.At(8, 0), kWhite);
}

// One continuous mouse session: each step starts from the hover state, drag state and Reference
// position the previous one left, so the steps cannot be reordered.
TEST(ArrayDisplayCursors, HoverShowsTheHandOnTheReferenceAndDraggingMovesIt)
{
    ArrayPane pane;
    pane.Doc().m_bLive = false; // an opened file: moving the Reference modifies it
    pane.Show(FrameWithPatch(10, 10));
    pane.Doc().ShowReferenceCursor(true);
    cArrayDisplay& display = pane.Display();
    std::vector<PointerShape>& shapes = pane.Owner().m_Shapes;

    EXPECT_EQ(display.OnMouseMove(0, kRefX, kRefY), 1);
    // x = 189 is still in the block 184 to 191 of sensor column 23, so the hover state does not
    // change and no second shape is set.
    EXPECT_EQ(display.OnMouseMove(0, kRefX + 1, kRefY), 1);
    EXPECT_EQ(display.GetHoverState(), cArrayDisplay::HOVER_REFERENCE);
    EXPECT_EQ(shapes, (std::vector{PointerShape::Hand})) << "once, not per move";
    int hx = 0, hy = 0;
    EXPECT_TRUE(pane.Doc().GetHoverPoint(hx, hy));
    EXPECT_EQ((std::pair{hx, hy}), (std::pair{23, 23}));

    // Away from it: the cross, and a press there starts no drag.
    display.OnMouseMove(0, 100, 100);
    EXPECT_EQ(shapes.back(), PointerShape::Cross);
    // The press is taken although no drag begins, so the release after it has nothing to end and
    // returns 0.
    EXPECT_EQ(display.OnLButtonDown(fw::MK_LBUTTON, 100, 100), 1);
    EXPECT_FALSE(display.IsDragging());
    EXPECT_EQ(display.OnLButtonUp(0, 100, 100), 0);
    EXPECT_EQ((std::pair{Reference(pane).x, Reference(pane).y}), (std::pair{23, 23}));

    // Press on it and move: it follows, and the position is kept for the next start.
    display.OnMouseMove(0, kRefX, kRefY);
    // The move just before is needed: it puts the hover state back on the Reference, and the press
    // goes by that state.
    display.OnLButtonDown(fw::MK_LBUTTON, kRefX, kRefY);
    EXPECT_TRUE(display.IsDragging());
    pane.View().m_Hints.clear();
    EXPECT_EQ(display.OnMouseMove(fw::MK_LBUTTON, 100, 100), 1);
    // Pane (100, 100) maps to column 100 / 8 = 12 and row (375 - 100) / 8 = 34, both rounded down.
    EXPECT_EQ((std::pair{Reference(pane).x, Reference(pane).y}), (std::pair{12, 34}));
    EXPECT_EQ(res::GetAppServices()->m_nRefXPos, 12);
    EXPECT_EQ(res::GetAppServices()->m_nRefYPos, 34);
    EXPECT_TRUE(pane.Doc().IsModified());
    EXPECT_TRUE(HasHint(pane, HINT_REFRESH));
    EXPECT_EQ(display.GetHoverState(), cArrayDisplay::HOVER_REFERENCE) << "unchanged while dragging";

    // Outside the pane nothing is taken; the Reference stays on the last pixel inside.
    EXPECT_EQ(display.OnMouseMove(fw::MK_LBUTTON, 376, 50), 0);
    EXPECT_EQ(display.OnMouseMove(fw::MK_LBUTTON, 50, -1), 0);
    EXPECT_EQ((std::pair{Reference(pane).x, Reference(pane).y}), (std::pair{12, 34}));

    // Leaving ends the drag with a repaint.
    const int nUpdates = pane.Owner().m_nUpdates;
    EXPECT_EQ(display.OnMouseLeave(), 1);
    EXPECT_FALSE(display.IsDragging());
    EXPECT_EQ(pane.Owner().m_nUpdates, nUpdates + 1);
    EXPECT_EQ(shapes.back(), PointerShape::Arrow);
    EXPECT_EQ(display.GetHoverState(), cArrayDisplay::HOVER_NONE);
    EXPECT_FALSE(pane.Doc().GetHoverPoint(hx, hy));
    EXPECT_EQ(display.OnMouseLeave(), 0) << "no drag to end";

    // A press before any move (hover state none) starts a drag that moves nothing.
    EXPECT_EQ(display.OnLButtonDown(fw::MK_LBUTTON, 300, 300), 1);
    EXPECT_TRUE(display.IsDragging());
    display.OnMouseMove(fw::MK_LBUTTON, 300, 300);
    // Pane (300, 300) would be sensor pixel (37, 9). The Reference stays because the hover state
    // was not on it when the drag began.
    EXPECT_EQ((std::pair{Reference(pane).x, Reference(pane).y}), (std::pair{12, 34}));
    EXPECT_EQ(display.OnLButtonUp(0, 300, 300), 1);
}

TEST(ArrayDisplayCursors, DoubleClickPlacesTheReferenceWhereItIsNotAlready)
{
    struct Row {
        const char* what;
        bool bMarker;
        int x, y;
        int nResult;
        std::pair<int, int> position;
        bool bShowHint, bRefreshHint;
    } rows[] = {
        {"elsewhere: moved there", true, 100, 100, 1, {12, 34}, true, true},
        {"on its own pixel: stays, refreshed", true, kRefX, kRefY, 1, {23, 23}, false, true},
        {"marker off: stays, refreshed", false, 100, 100, 1, {23, 23}, false, true},
        {"outside the pane", true, 400, 100, 0, {23, 23}, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row needs its own pane: the first one moves the Reference to (12, 34), while the
        // others expect it at its start, (23, 23).
        ArrayPane pane;
        pane.Show(FrameWithPatch(10, 10));
        pane.Doc().ShowReferenceCursor(r.bMarker);
        // Emptied after the set-up, so that the hints found below come from the double click.
        pane.View().m_Hints.clear();

        EXPECT_EQ(pane.Display().OnLButtonDblClk(fw::MK_LBUTTON, r.x, r.y), r.nResult);
        EXPECT_EQ((std::pair{Reference(pane).x, Reference(pane).y}), r.position);
        EXPECT_EQ(HasHint(pane, HINT_CURSORS), r.bShowHint);
        EXPECT_EQ(HasHint(pane, HINT_REFRESH), r.bRefreshHint);
        if (r.bShowHint) {
            EXPECT_TRUE(Reference(pane).marker);
            EXPECT_EQ(res::GetAppServices()->m_nRefXPos, 12);
            EXPECT_EQ(res::GetAppServices()->m_nRefYPos, 34);
        }
    }
}
