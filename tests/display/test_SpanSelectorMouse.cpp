// The span selector's mouse: hit testing, the pointer shape while hovering, dragging the span's and
// the bands' ends and whole ranges into the document, the end of a drag by release or by leaving
// the pane, the right button on the red band, and the double click's automatic span.
#include "display/cSpanSelector.h"

#include "tests/display/PaneSupport.h"

#include <gtest/gtest.h>
#include <vector>

using fw::PointerShape;
using test::Panes;

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 92;
constexpr int kY = 40;

// The two-level frame (data range 2932 to 3132) in a pane 200 wide: raw value v sits at column
// (v - 2932) x 0.8 + 20, so the span 2932 to 3132 has its handles at columns 20 and 180.
struct Drag {
    explicit Drag(int nSpanLow = 2932, int nSpanHigh = 3132, int nFlags = 0) : panes(kWidth, kHeight)
    {
        panes.Doc().SetSpan(nSpanLow, nSpanHigh);
        // Blue 2982 to 3082 at columns 60 to 140, red 3007 to 3057 at columns 80 to 120.
        panes.Doc().SetIsotherms(nFlags, 2982, 3082, 3007, 3057);
        panes.Show(test::TwoLevelFrame());
        panes.Span().SetIsothermFlags(nFlags);
        panes.Doc().TestAndClearRedraw();
    }
    cSpanSelector& Span() { return panes.Span(); }
    int Low() { return panes.Image().m_nSpanLow; }
    int High() { return panes.Image().m_nSpanHigh; }
    std::vector<int32_t> Bands()
    {
        std::vector<int32_t> bands(4);
        panes.Doc().GetIsotherm(1, bands[0], bands[1]);
        panes.Doc().GetIsotherm(2, bands[2], bands[3]);
        return bands;
    }
    // Whether the document was told of a span or band since the last call.
    bool Reported() { return panes.Doc().TestAndClearRedraw(); }

    Panes panes;
};

} // namespace

TEST(SpanSelectorMouse, HitTestFindsTheEndsWithinFivePixelsAndTheInsideBetween)
{
    Panes panes(256, kHeight); // positions x / 256 are exact
    const cSpanSelector& span = panes.Span();
    const double low = 64 / 256.0;
    const double high = 192 / 256.0;
    struct Row {
        const char* what;
        int x;
        double low, high;
        int nHit;
    } rows[] = {
        {"on the low end", 64, low, high, 1},
        {"4 inside the low end", 68, low, high, 1},
        {"5 inside: the inside", 69, low, high, 3},
        {"4 left of the low end", 60, low, high, 1},
        {"5 left of it: nothing", 59, low, high, 0},
        {"on the high end", 192, low, high, 2},
        {"4 right of it", 196, low, high, 2},
        {"5 right of it: nothing", 197, low, high, 0},
        {"the middle", 128, low, high, 3},
        // A range 3 pixels wide: the end zones inside shrink to 0.3 pixel.
        {"inside a narrow range", 129, 128 / 256.0, 131 / 256.0, 3},
        {"inside it, next to the high end", 130, 128 / 256.0, 131 / 256.0, 3},
        {"4 outside its low end", 124, 128 / 256.0, 131 / 256.0, 1},
        {"4 outside its high end", 135, 128 / 256.0, 131 / 256.0, 2},
        {"halfway in a 2-pixel range: neither end", 129, 128 / 256.0, 130 / 256.0, 3},
        {"on coinciding ends: neither", 128, 128 / 256.0, 128 / 256.0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(span.HitTest(r.x, r.low, r.high), r.nHit);
    }
}

TEST(SpanSelectorMouse, HoverAndPressTakeTheRedBandFirstThenTheBlueBandThenTheSpan)
{
    struct Row {
        int x;
        PointerShape shape;
        int nTarget, nHit;
    } rows[] = {
        {100, PointerShape::Hand, 3, 3},   // inside all three
        {82, PointerShape::SizeWE, 3, 1},  // red's low end, inside blue and span
        {120, PointerShape::SizeWE, 3, 2}, // red's high end
        {70, PointerShape::Hand, 2, 3},    // blue only
        {58, PointerShape::SizeWE, 2, 1},  // blue's low end
        {40, PointerShape::Hand, 1, 3},    // the span only
        {183, PointerShape::SizeWE, 1, 2}, // the span's high end
        {5, PointerShape::Arrow, 0, 0},    // nothing
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.x);
        Drag drag(2932, 3132, 3);
        drag.Span().OnMouseMove(0, r.x, kY);
        // The first hover of nothing matches the initial state: no shape is set.
        const std::vector<PointerShape> shapes =
            r.shape == PointerShape::Arrow ? std::vector<PointerShape>{} : std::vector<PointerShape>{r.shape};
        EXPECT_EQ(drag.panes.Owner().m_Shapes, shapes);
        drag.Span().OnMouseMove(0, r.x, kY);
        EXPECT_EQ(drag.panes.Owner().m_Shapes, shapes) << "set only when the hit changes";

        EXPECT_EQ(drag.Span().OnLButtonDown(0, r.x, kY), 1);
        EXPECT_EQ(drag.Span().GetDragTarget(), r.nTarget);
        if (r.nTarget != 0) {
            EXPECT_EQ(drag.Span().GetHit(), r.nHit);
        }
    }

    // Bands hidden: the span under the same point.
    Drag drag(2932, 3132, 0);
    drag.Span().OnLButtonDown(0, 100, kY);
    EXPECT_EQ(drag.Span().GetDragTarget(), 1);
}

TEST(SpanSelectorMouse, DraggingOneEndReportsEveryMoveAndLeavesTheOtherEndExactlyWhereItWas)
{
    // Low ends whose positions do not convert back by truncation.
    for (const int nLow : {2932, 2953, 2961, 2990}) {
        SCOPED_TRACE(nLow);
        Drag drag(nLow, 3132);
        drag.Span().OnLButtonDown(0, 180, kY);
        ASSERT_EQ(drag.Span().GetHit(), 2);
        for (int x = 179; x >= 132; --x) {
            drag.Span().OnMouseMove(0, x, kY);
            ASSERT_TRUE(drag.Reported()) << x;
            ASSERT_EQ(drag.Low(), nLow) << "after the move to " << x;
        }
        EXPECT_EQ(drag.High(), 3072) << "column 132";
        drag.Span().OnLButtonUp(0, 132, kY);
        EXPECT_TRUE(drag.Reported()) << "once more at the release";
        EXPECT_EQ(drag.Low(), nLow);
        EXPECT_EQ(drag.High(), 3072);
    }
}

TEST(SpanSelectorMouse, AnEndStopsWhereItWouldComeWithinTheGapOfTheOther)
{
    Drag drag;
    drag.Span().OnLButtonDown(0, 20, kY);
    drag.Span().OnMouseMove(0, 179, kY); // 0.005 left of the high end: moves
    EXPECT_EQ(drag.Low(), 3131);
    drag.Span().OnMouseMove(0, 190, kY); // beyond it: the end stays
    EXPECT_EQ(drag.Low(), 3131);
    EXPECT_EQ(drag.High(), 3132);
    drag.Span().OnMouseMove(0, 100, kY); // back: it follows again
    EXPECT_EQ(drag.Low(), 3032);
}

TEST(SpanSelectorMouse, WholeRangeMovesWithItsWidth)
{
    Drag drag;
    drag.Span().OnLButtonDown(0, 100, kY);
    drag.Span().OnMouseMove(0, 140, kY);
    EXPECT_EQ(drag.Low(), 2982);
    EXPECT_EQ(drag.High(), 3182) << "beyond the data range, extrapolated";
    drag.Span().OnMouseMove(0, 60, kY);
    EXPECT_EQ(drag.Low(), 2882);
    EXPECT_EQ(drag.High(), 3082);
}

TEST(SpanSelectorMouse, DragsBeyondTheRawRangeAreClampedNotWrapped)
{
    // A wide data range: one column is about 374 raw steps.
    Panes panes(kWidth, kHeight);
    panes.Doc().SetSpan(2000, 9000);
    panes.Doc().SetIsotherms(3, 20000, 30000, 40000, 50000);
    panes.Show(test::TwoLevelFrame(100, 60000));
    cSpanSelector& span = panes.Span();
    span.SetIsothermFlags(3);

    // The whole span far left: it stops at 0 with its width.
    span.OnLButtonDown(0, static_cast<int>(kWidth * (span.GetSpanLow() + span.GetSpanHigh()) / 2), kY);
    ASSERT_EQ(span.GetDragTarget(), 1);
    span.OnMouseMove(0, 0, kY);
    EXPECT_EQ(panes.Image().m_nSpanLow, 0);
    EXPECT_EQ(panes.Image().m_nSpanHigh, 7000);
    span.OnLButtonUp(0, 0, kY);
    EXPECT_EQ(panes.Image().m_nSpanLow, 0);
    EXPECT_EQ(panes.Image().m_nSpanHigh, 7000);

    // The high end to the right edge: 65535 at most.
    span.OnLButtonDown(0, static_cast<int>(kWidth * span.GetSpanHigh()), kY);
    ASSERT_EQ(span.GetHit(), 2);
    span.OnMouseMove(0, kWidth - 1, kY);
    EXPECT_EQ(panes.Image().m_nSpanHigh, 65535);
    EXPECT_EQ(panes.Image().m_nSpanLow, 0);
    span.OnLButtonUp(0, kWidth - 1, kY);

    // The blue band's whole range right: it stops at the signed 16-bit limit with its width.
    int32_t nLow = 0, nHigh = 0;
    const int xBlue = static_cast<int>(kWidth * (span.GetBlueLow() + span.GetBlueHigh()) / 2);
    span.OnLButtonDown(0, xBlue, kY);
    ASSERT_EQ(span.GetDragTarget(), 2);
    span.OnMouseMove(0, kWidth - 1, kY);
    panes.Doc().GetIsotherm(1, nLow, nHigh);
    EXPECT_EQ(nHigh, 32767);
    EXPECT_EQ(nLow, 22767);
    span.OnMouseLeave();
    panes.Doc().GetIsotherm(1, nLow, nHigh);
    EXPECT_EQ(nHigh, 32767) << "reported again as it stands";
}

TEST(SpanSelectorMouse, BandDragMovesOnlyThatBandAndKeepsTheOthersLimits)
{
    Drag drag(2932, 3132, 3);
    const std::vector<int32_t> before = drag.Bands();
    drag.Span().OnLButtonDown(0, 140, kY); // the blue band's high end
    ASSERT_EQ(drag.Span().GetDragTarget(), 2);
    ASSERT_EQ(drag.Span().GetHit(), 2);
    for (int x = 141; x <= 172; ++x) {
        drag.Span().OnMouseMove(0, x, kY);
        ASSERT_TRUE(drag.Reported());
        const std::vector<int32_t> bands = drag.Bands();
        ASSERT_EQ(bands[0], before[0]) << x;
        ASSERT_EQ(bands[2], before[2]) << x;
        ASSERT_EQ(bands[3], before[3]) << x;
    }
    EXPECT_EQ(drag.Bands()[1], 3122) << "column 172";
    EXPECT_EQ(drag.Low(), 2932) << "the span is not touched";
    EXPECT_EQ(drag.High(), 3132);
    EXPECT_EQ(drag.Span().GetChange(), 2);

    // The red band's whole range.
    drag.Span().OnLButtonUp(0, 172, kY);
    drag.Span().OnLButtonDown(0, 100, kY);
    ASSERT_EQ(drag.Span().GetDragTarget(), 3);
    drag.Span().OnMouseMove(0, 112, kY);
    EXPECT_EQ(drag.Bands()[2], 3022);
    EXPECT_EQ(drag.Bands()[3], 3072);
    EXPECT_EQ(drag.Bands()[1], 3122) << "the blue band stays";
}

TEST(SpanSelectorMouse, ReleaseReportsAgainAndSetsThePointerForTheSpotUnderIt)
{
    Drag drag;
    drag.Span().OnMouseMove(0, 20, kY);
    drag.Span().OnLButtonDown(0, 20, kY);
    drag.Span().OnMouseMove(0, 40, kY);
    drag.Reported();
    drag.panes.Owner().m_Shapes.clear();

    drag.Span().OnLButtonUp(0, 5, kY); // outside every range
    EXPECT_TRUE(drag.Reported());
    EXPECT_EQ(drag.Span().GetDragTarget(), 0);
    EXPECT_EQ(drag.panes.Owner().m_Shapes, std::vector<PointerShape>{PointerShape::Arrow});
    EXPECT_EQ(drag.Low(), 2957) << "where the last move left it";

    // Later moves only hover.
    drag.Span().OnMouseMove(0, 100, kY);
    EXPECT_FALSE(drag.Reported());
}

TEST(SpanSelectorMouse, LeavingThePaneMidDragReportsAndEndsTheDrag)
{
    for (const int nFlags : {0, 1}) {
        SCOPED_TRACE(nFlags);
        Drag drag(2932, 3132, nFlags);
        const int x = nFlags == 0 ? 180 : 140; // the span's or the blue band's high end
        drag.Span().OnMouseMove(0, x, kY);
        drag.Span().OnLButtonDown(0, x, kY);
        drag.Span().OnMouseMove(0, x - 8, kY);
        ASSERT_TRUE(drag.Reported());
        drag.panes.Owner().m_Shapes.clear();

        EXPECT_EQ(drag.Span().OnMouseLeave(), 1);
        EXPECT_TRUE(drag.Reported());
        EXPECT_EQ(drag.Span().GetDragTarget(), 0);
        EXPECT_EQ(drag.panes.Owner().m_Shapes, std::vector<PointerShape>{PointerShape::Arrow});

        // Back in with the button still down: no drag resumes.
        drag.Span().OnMouseMove(0, x - 30, kY);
        EXPECT_FALSE(drag.Reported());
        EXPECT_EQ(nFlags == 0 ? drag.High() : drag.Bands()[1], nFlags == 0 ? 3122 : 3072);
    }
}

TEST(SpanSelectorMouse, PointsOutsideThePaneAreIgnored)
{
    Drag drag;
    for (const auto& [x, y] : {std::pair{-1, kY}, {kWidth, kY}, {100, -1}, {100, kHeight}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_EQ(drag.Span().OnMouseMove(0, x, y), 0);
        EXPECT_EQ(drag.Span().OnLButtonDown(0, x, y), 0);
        EXPECT_EQ(drag.Span().GetDragTarget(), 0);
    }
    EXPECT_TRUE(drag.panes.Owner().m_Shapes.empty());
}

TEST(SpanSelectorMouse, RightButtonDragsOnlyTheShownRedBandWithTwentyPixelsOfTolerance)
{
    Drag hidden(2932, 3132, 1);
    EXPECT_EQ(hidden.Span().OnRButtonDown(0, 100, kY), 0);
    EXPECT_EQ(hidden.Span().GetDragTarget(), 0);

    Drag drag(2932, 3132, 2);
    EXPECT_EQ(drag.Span().OnRButtonDown(0, 45, kY), 0) << "35 left of the red band";
    EXPECT_EQ(drag.Span().OnRButtonDown(0, 65, kY), 1) << "15 left of its low end";
    EXPECT_EQ(drag.Span().GetDragTarget(), 3);
    EXPECT_EQ(drag.Span().GetHit(), 1);
    drag.Span().OnMouseMove(0, 72, kY);
    EXPECT_EQ(drag.Bands()[2], 2997);
    drag.Reported();
    drag.panes.Owner().m_Shapes.clear();
    EXPECT_EQ(drag.Span().OnRButtonUp(0, 72, kY), 1);
    EXPECT_TRUE(drag.Reported());
    EXPECT_EQ(drag.Span().GetDragTarget(), 0);
    EXPECT_TRUE(drag.panes.Owner().m_Shapes.empty()) << "the pointer is not refreshed";
}

TEST(SpanSelectorMouse, DoubleClickSetsTheRobustSpanAndRereadsTheRangeAtTheNextImage)
{
    Drag drag(3000, 3010);
    EXPECT_EQ(drag.Span().OnLButtonDblClk(0, 7, kY), 1);
    EXPECT_EQ(drag.Low(), 2932);
    EXPECT_EQ(drag.High(), 3132);
    EXPECT_TRUE(drag.Span().IsRereadPending());
    drag.panes.Show(test::UniformFrame(3500));
    EXPECT_FALSE(drag.Span().IsRereadPending());
    EXPECT_EQ(drag.Span().GetDataMin(), 3475);

    // Without an image, or without a document, nothing changes.
    Panes empty(kWidth, kHeight);
    empty.Doc().SetSpan(3000, 3010);
    empty.Span().AttachImage(&empty.Image());
    empty.Doc().SetSpan(3000, 3010);
    EXPECT_EQ(empty.Span().OnLButtonDblClk(0, 7, kY), 1);
    EXPECT_EQ(empty.Image().m_nSpanLow, 3000);
    EXPECT_EQ(empty.Image().m_nSpanHigh, 3010);
    EXPECT_FALSE(empty.Span().IsRereadPending());

    Drag alone(3000, 3010);
    alone.Span().SetDocument(nullptr);
    EXPECT_EQ(alone.Span().OnLButtonDblClk(0, 7, kY), 1);
    EXPECT_EQ(alone.Low(), 3000);
    EXPECT_FALSE(alone.Span().IsRereadPending());
}
