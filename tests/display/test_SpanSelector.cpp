// The span selector's data and picture: the mapping between raw values and positions, the
// histogram of a known frame, what a new image does to the data range, the span and the bands, and
// the pixels of the histogram, the span bar, the darkening, the arrows and the band tints.
#include "display/cSpanSelector.h"

#include "model/cPaletteTable.h"
#include "platform/gdi/SysColours.h"

#include "tests/display/PaneSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

using fw::COLORREF;
using test::Panes;

namespace {

// The border takes 4 pixels at the top and 4 at the bottom.
constexpr int kHeight = 92; // a span viewer 100 high less its border
constexpr COLORREF kBlack = fw::RGB(0, 0, 0);
constexpr COLORREF kGreen = fw::RGB(0, 255, 0);
const COLORREF kFace = fw::GetSysColor(fw::COLOR_BTNFACE);

constexpr COLORREF Grey(int i)
{
    return fw::RGB(static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i));
}
// Palette 7 runs from white (entry 0) to black (entry 255).
constexpr COLORREF BlackHot(int nIndex)
{
    return Grey(255 - nIndex);
}

// The two-level frame (data range 2932 to 3132) in a pane w wide, span 2932 to 3132 (positions 0.1
// and 0.9), palette 7.
struct SpanPane {
    // Palette and span are set before the frame is shown. The span is not zero, so the image keeps
    // it instead of choosing one of its own.
    explicit SpanPane(int w = 100, int nSpanLow = 2932, int nSpanHigh = 3132) : panes(w, kHeight), nWidth(w)
    {
        panes.Doc().SetColourMap(7);
        panes.Doc().SetSpan(nSpanLow, nSpanHigh);
        panes.Show(test::TwoLevelFrame());
    }
    // The cached histogram as the next paint copies it, rows from the bottom.
    Bitmap& Histogram() { return *panes.Span().GetBitmap(&panes.Surface().DC(), nWidth, kHeight); }
    // The pane after a whole paint, rows from the bottom.
    COLORREF Painted(int x, int y) const { return panes.At(x, kHeight - 1 - y); }
    // The bins are copied out, so a result stays valid when a later image or paint counts them
    // anew. An image must have been shown before, as GetBins() is null without a frame.
    std::vector<int> Bins()
    {
        const cSpanSelector& span = panes.Span();
        return {span.GetBins(), span.GetBins() + span.GetBinCount()};
    }

    Panes panes;
    int nWidth;
};

// Bins not named are zero, so a comparison also demands that nothing was counted anywhere else.
std::vector<int> BinsWith(int nCount, std::initializer_list<std::pair<int, int>> filled)
{
    std::vector<int> bins(static_cast<size_t>(nCount), 0);
    for (const auto& [i, n] : filled)
        bins[static_cast<size_t>(i)] = n;
    return bins;
}

// A colour as the 0.4 tint of a band leaves the face colour.
constexpr COLORREF Tinted(uint8_t r, uint8_t g, uint8_t b)
{
    // Both products are truncated separately before they are added, which can differ by one from
    // truncating the sum. For 230 the result is 92 + 144 = 236, for 0 it is 144.
    auto mix = [](uint8_t c) { return static_cast<uint8_t>(static_cast<int>(0.4 * c) + static_cast<int>(0.6 * 0xF0)); };
    return fw::RGB(mix(r), mix(g), mix(b));
}

} // namespace

// The data range fills the positions 0.1 to 0.9, so a value v lies at 0.1 + 0.8 x (v - min) / (max
// - min). The way back has to round, not cut, or tiny errors of the division would lose a value by
// one.
TEST(SpanSelector, EveryRawValueComesBackFromItsPosition)
{
    struct Row {
        uint16_t nLow, nHigh;
    } rows[] = {{2950, 3150}, {3000, 3050}, {2975, 3025}, {2800, 3300}, {2932, 3132}, {100, 60000}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nLow << " to " << r.nHigh);
        Panes panes(100, kHeight);
        panes.Show(test::TwoLevelFrame(r.nLow, r.nHigh));
        const cSpanSelector& span = panes.Span();
        ASSERT_EQ(span.GetDataMin(), r.nLow);
        ASSERT_EQ(span.GetDataMax(), r.nHigh);
        EXPECT_DOUBLE_EQ(span.ValueToPosition(r.nLow), 0.1);
        EXPECT_DOUBLE_EQ(span.ValueToPosition(r.nHigh), 0.9);
        int nMismatches = 0;
        // The loop runs 300 beyond both ends, so positions outside the data range are covered too,
        // and for the range from 100 even negative values.
        for (int v = r.nLow - 300; v <= r.nHigh + 300; ++v)
            nMismatches += span.PositionToValue(span.ValueToPosition(v)) != v;
        EXPECT_EQ(nMismatches, 0);
    }
    cSpanSelector fresh;
    EXPECT_EQ(fresh.ValueToPosition(3000), 0.0) << "no data range yet";
}

// The bin count is the end column less the first one: 89 - 10 = 79, and 94 - 10 = 84 in the wider
// pane. The warmest value would fall one past the end and belongs in the last bin, 78 or 83. The
// halfway value falls in bin 39, as 79 / 2 = 39.5 is cut.
TEST(SpanSelector, HistogramOfAKnownFrameHasOneBinPerColumnBetweenTheTicks)
{
    SpanPane pane;
    // 1034 values at 2932, 47 halfway, 1128 at 3132; before the first paint 100 bins.
    EXPECT_EQ(pane.Bins(), BinsWith(100, {{0, 1034}, {50, 47}, {99, 1128}}));
    EXPECT_EQ(pane.panes.Span().GetPeak(), 1128);
    EXPECT_EQ(pane.panes.Span().GetFirstColumn(), 10);
    EXPECT_EQ(pane.panes.Span().GetEndColumn(), 89);

    // Building the picture is what fits the bins to the pane's columns, so the same frame is now
    // counted into 79 bins instead of 100.
    pane.Histogram();
    EXPECT_EQ(pane.Bins(), BinsWith(79, {{0, 1034}, {39, 47}, {78, 1128}}));

    SpanPane wider(105);
    wider.Histogram();
    EXPECT_EQ(wider.Bins(), BinsWith(84, {{0, 1034}, {42, 47}, {83, 1128}}));
    EXPECT_EQ(wider.panes.Span().GetFirstColumn(), 10);
    EXPECT_EQ(wider.panes.Span().GetEndColumn(), 94);
}

TEST(SpanSelector, DataRangeFollowsTheImageOnlyUnderContinuousAutoSpanOrWhenAskedTo)
{
    SpanPane pane;
    const std::vector<int> low = BinsWith(100, {{0, 2209}});
    const std::vector<int> high = BinsWith(100, {{99, 2209}});

    // A fixed range: colder values in the first bin, warmer ones in the last.
    pane.panes.Show(test::UniformFrame(2000));
    EXPECT_EQ(pane.Bins(), low);
    pane.panes.Show(test::UniformFrame(4000));
    EXPECT_EQ(pane.Bins(), high);
    EXPECT_EQ(pane.panes.Span().GetDataMin(), 2932);
    EXPECT_EQ(pane.panes.Span().GetDataMax(), 3132);

    // Asked once: read at the next image, then fixed again.
    pane.panes.Doc().OnToolsSingleAutoSpan();
    EXPECT_TRUE(pane.panes.Span().IsRereadPending());
    pane.panes.Show(test::UniformFrame(4000));
    EXPECT_FALSE(pane.panes.Span().IsRereadPending());
    // A uniform frame has no width of its own, so the range is spread to 25 either side of 4000,
    // which also keeps the mapping from dividing by zero.
    EXPECT_EQ(pane.panes.Span().GetDataMin(), 3975) << "widened to 50";
    EXPECT_EQ(pane.panes.Span().GetDataMax(), 4025);
    pane.panes.Show(test::UniformFrame(2000));
    // A further image far outside the range leaves it alone, so the request worked only once.
    EXPECT_EQ(pane.panes.Span().GetDataMin(), 3975);

    // With the continuous setting no request is needed: the image is followed at once, 2000 - 25
    // to 2000 + 25.
    pane.panes.Doc().m_bContAutoSpan = true;
    pane.panes.Show(test::UniformFrame(2000));
    EXPECT_EQ(pane.panes.Span().GetDataMin(), 1975);
    EXPECT_EQ(pane.panes.Span().GetDataMax(), 2025);
}

TEST(SpanSelector, SpanOfZeroIsReplacedBySecondSpanRobustRangeOrFullRange)
{
    std::vector<uint16_t> distinct(kPixelCount);
    std::iota(distinct.begin(), distinct.end(), uint16_t{2000}); // no value three times: no robust range
    // The rows follow the order of preference: a second span that is set wins, then the robust
    // range, and the full range serves only when no robust one exists.
    struct Row {
        const char* what;
        uint16_t nSecondLow, nSecondHigh;
        std::vector<uint16_t> frame;
        int nLow, nHigh;
    } rows[] = {
        {"the second span", 2990, 3090, test::TwoLevelFrame(), 2990, 3090},
        {"the robust range", 0, 0, test::TwoLevelFrame(), 2932, 3132},
        {"the full range", 0, 0, distinct, 2000, 2000 + kPixelCount - 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Panes panes(100, kHeight);
        panes.Doc().SetSpan(0, 0);
        panes.Image().m_nSecondSpanLow = r.nSecondLow;
        panes.Image().m_nSecondSpanHigh = r.nSecondHigh;
        panes.Show(r.frame);
        // The replacement is written back to the image's own span, not merely shown by the
        // handles.
        EXPECT_EQ(panes.Image().m_nSpanLow, r.nLow);
        EXPECT_EQ(panes.Image().m_nSpanHigh, r.nHigh);
        EXPECT_DOUBLE_EQ(panes.Span().GetSpanLow(), panes.Span().ValueToPosition(r.nLow)) << "handles follow";
    }
}

TEST(SpanSelector, HandlesFollowTheStoredSpanAndTheDocumentsBands)
{
    Panes panes(100, kHeight);
    panes.Doc().SetIsotherms(0, 2972, 3012, 3052, 3092);
    panes.Show(test::TwoLevelFrame());
    const cSpanSelector& span = panes.Span();
    // With the range 2932 to 3132 a band edge at 2972 lies at 0.1 + 0.8 x 40 / 200 = 0.26. The
    // other edges follow in the same way.
    EXPECT_DOUBLE_EQ(span.GetBlueLow(), 0.26);
    EXPECT_DOUBLE_EQ(span.GetBlueHigh(), 0.42);
    EXPECT_DOUBLE_EQ(span.GetRedLow(), 0.58);
    EXPECT_DOUBLE_EQ(span.GetRedHigh(), 0.74);

    // No new image is needed: setting the span moves the handles at once, 2982 to 0.1 + 0.8 x 50 /
    // 200 = 0.3. It also leaves a mark that the next paint uses to rebuild the picture.
    panes.Doc().SetSpan(2982, 3032);
    EXPECT_DOUBLE_EQ(span.GetSpanLow(), 0.3);
    EXPECT_DOUBLE_EQ(span.GetSpanHigh(), 0.5);
    EXPECT_EQ(span.GetChange(), 1) << "the histogram's colours follow";
}

TEST(SpanSelector, HistogramColumnsTakeTheColourOfTheirTemperatureUnderTheSpan)
{
    SpanPane pane;
    Bitmap& picture = pane.Histogram();
    // The baseline lies on row 11, counted from the bottom, and runs across the full width, also
    // outside the histogram's columns.
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(picture.GetPixel(x, 11), kBlack) << "baseline at " << x;

    // The highest bin gets 67 rows above the baseline and the others their share, cut: 1034 x 67 /
    // 1128 gives 61, so the top is on row 72, and 47 gives 2, so row 13. The colour index comes
    // from the column's position in the span: column 49 gives (0.49 - 0.1) / 0.8 x 255 = 124.3,
    // hence 124.
    struct Row {
        const char* what;
        int x, y;
        COLORREF cr;
    } rows[] = {
        {"first bin, index 0", 10, 12, BlackHot(0)},
        {"first bin, below its top", 10, 71, BlackHot(0)},
        {"first bin's top", 10, 72, kBlack},
        {"above it", 10, 73, kFace},
        {"the drop after it", 11, 40, kBlack},
        {"an empty bin", 30, 12, kBlack},
        {"over an empty bin", 30, 13, kFace},
        {"the middle bin, index 124", 49, 12, BlackHot(124)},
        {"the middle bin's top", 49, 13, kBlack},
        {"the rise before the last bin", 87, 50, kBlack},
        {"last bin, index 248", 88, 77, BlackHot(248)},
        {"last bin's top, 67 rows", 88, 78, kBlack},
        {"tick left of the first column", 9, 12, kGreen},
        {"top tick", 10, kHeight - 1, kGreen},
        {"top tick", 9, kHeight - 5, kGreen},
        {"tick at the end column", 89, 16, kGreen},
        {"tick right of it", 90, 12, kGreen},
        {"above the bottom ticks", 90, 17, kFace},
        {"below the top ticks", 90, kHeight - 6, kFace},
        {"right of the histogram", 95, 40, kFace},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.what << " (" << r.x << ", " << r.y << ")");
        EXPECT_EQ(picture.GetPixel(r.x, r.y), r.cr);
    }
}

TEST(SpanSelector, CoincidingHandlesGiveIndexZeroAndReversedOnesWrap)
{
    // Equal handles would divide by zero, so the index is 0 throughout. Reversed ones, at 0.3 and
    // 0.2, give (0.49 - 0.3) / -0.1 x 255 = -484, and only the low 8 bits count: -484 + 512 = 28.
    struct Row {
        const char* what;
        int nLow, nHigh;
        COLORREF crMiddle, crLast;
    } rows[] = {
        {"coinciding", 3032, 3032, BlackHot(0), BlackHot(0)},
        {"reversed: -484 wraps to 28, -1478 to 58", 2982, 2957, BlackHot(28), BlackHot(58)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SpanPane pane(100, r.nLow, r.nHigh);
        Bitmap& picture = pane.Histogram();
        EXPECT_EQ(picture.GetPixel(49, 12), r.crMiddle);
        EXPECT_EQ(picture.GetPixel(88, 40), r.crLast);
    }
}

TEST(SpanSelector, CachedHistogramIsKeptUntilARebuildOrASpanChange)
{
    SpanPane pane;
    pane.panes.Paint(pane.panes.Span());
    ASSERT_EQ(pane.Painted(49, 12), BlackHot(124));

    // A quiet palette change shows only once the picture is rebuilt.
    cSpanSelector& span = pane.panes.Span();
    // Set on the selector directly, the palette does not mark the picture as stale. That makes it
    // a probe: column 49 keeps its old grey as long as the cached picture is used.
    span.SetColourMap(0);
    pane.panes.Paint(span);
    EXPECT_EQ(pane.Painted(49, 12), BlackHot(124)) << "the cached picture";
    span.MarkForRebuild();
    pane.panes.Paint(span);
    EXPECT_EQ(pane.Painted(49, 12), Grey(124)) << "a rebuild";
    span.SetColourMap(7);
    // Syncing the span marks a change even though its values are the same, and the paint that
    // rebuilds the picture resets the mark to 0.
    span.SyncSpanFromImage();
    pane.panes.Paint(span);
    EXPECT_EQ(pane.Painted(49, 12), BlackHot(124)) << "a span change";
    EXPECT_EQ(span.GetChange(), 0);
}

TEST(SpanSelector, CachedHistogramIsKeptForBandMovesAndRebuiltWhenTheSpanMoves)
{
    SpanPane pane;
    pane.panes.Paint(pane.panes.Span());
    ASSERT_EQ(pane.Painted(49, 12), BlackHot(124));

    // A quiet palette change shows only once the picture is rebuilt.
    pane.panes.Span().SetColourMap(0);
    pane.panes.Span().SetIsothermFlags(1);
    cSpanSelector& span = pane.panes.Span();
    // The press lands 2 columns right of the low handle of the blue band, near enough to catch it.
    // Moving by one column then counts as a band move, change 2.
    const int xBlue = static_cast<int>(100 * span.GetBlueLow()) + 2;
    span.OnLButtonDown(0, xBlue, 40);
    span.OnMouseMove(0, xBlue + 1, 40);
    ASSERT_EQ(span.GetChange(), 2);
    // The histogram's colours depend on the span and not on the bands, so a band can be dragged
    // without rebuilding the picture.
    pane.panes.Paint(span);
    EXPECT_EQ(pane.Painted(49, 12), BlackHot(124)) << "a band move";
    span.OnLButtonUp(0, xBlue + 1, 40);

    pane.panes.Paint(span);
    EXPECT_EQ(pane.Painted(49, 12), Grey(124)) << "a release rebuilds";
    span.SetColourMap(7);
    span.SyncSpanFromImage();
    pane.panes.Paint(span);
    EXPECT_EQ(pane.Painted(49, 12), BlackHot(124)) << "a span change";
    EXPECT_EQ(span.GetChange(), 0);
}

TEST(SpanSelector, OutsideTheSpanIsDarkenedOrMarkedByAnArrow)
{
    // Darkening scales each channel by 0.8 and cuts: the face 240 becomes 192 and white 255
    // becomes 204.
    const COLORREF kDark = Grey(192); // trunc(0.8 x 240)
    {
        SpanPane pane; // handles at columns 10 and 90
        pane.panes.Paint(pane.panes.Span());
        EXPECT_EQ(pane.Painted(5, 20), kDark);
        // The column of the low handle is itself darkened and 11 is the first one left alone. On
        // the right, 89 is the last one left alone and 90 is dark.
        EXPECT_EQ(pane.Painted(10, 20), Grey(204)) << "the first bin's white, darkened";
        EXPECT_EQ(pane.Painted(11, kHeight - 20), kFace);
        EXPECT_EQ(pane.Painted(89, kHeight - 20), kFace);
        EXPECT_EQ(pane.Painted(90, 20), kDark);
        EXPECT_EQ(pane.Painted(99, kHeight - 1), kDark);
        EXPECT_EQ(pane.Painted(5, 11), kBlack) << "not the baseline";
    }
    {
        // 2900 lies at 0.1 - 0.8 x 32 / 200 = -0.028 and 3200 at 1.172, both off the pane. An
        // arrow at the edge then takes the place of the darkening.
        SpanPane pane(100, 2900, 3200); // handles at -0.028 and 1.172
        pane.panes.Paint(pane.panes.Span());
        // The arrows are centred on row 12 + 79 / 2 = 51. Each has its tip at the pane's edge and
        // widens by one row up and down per column, so 7 columns in it reaches from row 44 to 58.
        const int yc = 12 + (kHeight - 13) / 2;
        for (const auto& [x, y] : {std::pair{0, yc},
                                   {7, yc + 7},
                                   {7, yc - 7},
                                   {7, yc},
                                   {3, yc + 3},
                                   {99, yc},
                                   {92, yc + 7},
                                   {92, yc - 7},
                                   {92, yc},
                                   {96, yc - 3}}) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_EQ(pane.Painted(x, y), kBlack);
        }
        EXPECT_EQ(pane.Painted(3, 20), kFace) << "no darkening";
        EXPECT_EQ(pane.Painted(96, 20), kFace);
    }
}

TEST(SpanSelector, SpanBarKeepsItsMinimumWidth)
{
    // The dark shadow along row 0 runs from a to b.
    struct Row {
        int a, b;
        int nLeft, nRight;
    } rows[] = {{20, 60, 20, 60}, {20, 23, 17, 23}, {2, 4, 0, 6}, {97, 105, 94, 99}, {-50, -40, 0, 6}};
    // A bar that is too narrow grows to the left: 20 to 23 becomes 17 to 23. Where there is no
    // room on the left it is held at column 0 and grows to the right, so 2 to 4 becomes 0 to 6. On
    // the right it is cut at the last column, 99.
    const COLORREF kDarkShadow = fw::GetSysColor(fw::COLOR_3DDKSHADOW);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << ", " << r.b);
        Panes panes(100, kHeight);
        // The picture has to exist before the bar is drawn, since DrawSpanBar draws into it and
        // the pointer taken here is read afterwards.
        Bitmap* pPicture = panes.Span().GetBitmap(&panes.Surface().DC(), 100, kHeight);
        panes.Span().DrawSpanBar(r.a, r.b);
        for (int x = 0; x < 100; ++x)
            EXPECT_EQ(pPicture->GetPixel(x, 0) == kDarkShadow, x >= r.nLeft && x <= r.nRight) << x;
        EXPECT_EQ(pPicture->GetPixel(r.nRight, 10), kDarkShadow) << "the right edge up to the bar's top";
        EXPECT_EQ(pPicture->GetPixel(r.nLeft, 10), fw::GetSysColor(fw::COLOR_3DLIGHT)) << "the light top-left";
        EXPECT_EQ(pPicture->GetPixel(r.nLeft + 1, 9), fw::GetSysColor(fw::COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(pPicture->GetPixel(r.nRight - 1, 1), fw::GetSysColor(fw::COLOR_BTNSHADOW));
        EXPECT_EQ(pPicture->GetPixel(r.nLeft + 3, 5), kFace) << "the face";
    }
}

TEST(SpanSelector, BandsAreTintedOverTheHistogramRowsAndCutAtTheEdges)
{
    const COLORREF kBlue = Tinted(0, 0, 230);
    const COLORREF kRed = Tinted(230, 0, 0);
    {
        // The handles lie off the pane, so no darkening mixes with the tints. The arrows stay
        // within rows 44 to 58, clear of the pixels read here.
        SpanPane pane(100, 2900, 3200); // arrows: nothing darkened
        pane.panes.Doc().SetIsotherms(3, 2972, 3012, 3057, 3092);
        pane.panes.Show(test::TwoLevelFrame());
        pane.panes.Span().SetIsothermFlags(3);
        pane.panes.Paint(pane.panes.Span());
        // Both edge columns belong to a band: 2972 to 3012 covers 26 to 42, and 3057 to 3092
        // covers 60 to 74. The tint starts on row 12 above the baseline and reaches the top row.
        struct Row {
            int x, y;
            COLORREF cr;
        } rows[] = {
            {25, 20, kFace},
            {26, 20, kBlue},
            {42, 20, kBlue},
            {43, 20, kFace},
            {59, 20, kFace},
            {60, 20, kRed},
            {74, 20, kRed},
            {75, 20, kFace},
            {30, 13, kBlue},
            {30, kHeight - 1, kBlue},
            {30, 11, kBlack} /* not the baseline */,
            {30, 5, kFace} /* nor the bar */,
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
            EXPECT_EQ(pane.Painted(r.x, r.y), r.cr);
        }
    }
    {
        SpanPane pane(100, 2900, 3200);
        // The edges lie at -0.428 and 1.972, so the tint must be cut to columns 0 to 99.
        pane.panes.Doc().SetIsotherms(1, 2800, 3400, 0, 0); // beyond both edges
        pane.panes.Show(test::TwoLevelFrame());
        pane.panes.Span().SetIsothermFlags(1);
        pane.panes.Paint(pane.panes.Span());
        EXPECT_EQ(pane.Painted(0, 20), kBlue);
        EXPECT_EQ(pane.Painted(99, 20), kBlue);
    }
}

TEST(SpanSelector, LabelsSitBesideTheirHandlesOrAtThePaneEdges)
{
    Panes panes(100, kHeight);
    const cSpanSelector& span = panes.Span();
    using Place = display::LabelPlace;
    const fw::CRect line{4, 4, 104, 96}; // the pane rectangle: 4 right of and below the buffer's
    const uint32_t kLeft = fw::DT_LEFT;
    const uint32_t kRight = fw::DT_RIGHT;

    // With the handle at column 50 a low label has room for 44 pixels and a high one for 52. One
    // pixel more sends it to the pane's own edge, 2 pixels in, with the alignment turned round:
    // low to 6, high to 102. Beyond the right edge the high label also starts 15 rows lower, at 19
    // instead of 4.
    struct Row {
        const char* what;
        double p;
        int nTextWidth;
        bool bHigh;
        Place place;
    } rows[] = {
        {"low fits left of its handle", 0.5, 30, false, {{4, 4, 46, 96}, kRight}},
        {"low just fits", 0.5, 44, false, {{4, 4, 46, 96}, kRight}},
        {"low does not fit", 0.5, 45, false, {{6, 4, 104, 96}, kLeft}},
        {"low beyond the left edge", -0.1, 1, false, {{6, 4, 104, 96}, kLeft}},
        {"high fits right of its handle", 0.5, 30, true, {{50, 4, 104, 96}, kLeft}},
        {"high just fits", 0.5, 52, true, {{50, 4, 104, 96}, kLeft}},
        {"high does not fit", 0.5, 53, true, {{4, 4, 102, 96}, kRight}},
        {"high beyond the right edge, a line lower", 1.2, 30, true, {{4, 19, 102, 96}, kRight}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.bHigh ? span.PlaceHighLabel(line, r.p, r.nTextWidth) : span.PlaceLowLabel(line, r.p, r.nTextWidth),
                  r.place);
    }
}

TEST(SpanSelector, LabelsReadTheHandlesAndNeverWrapBeyondTheRawRange)
{
    SpanPane pane;
    const cSpanSelector& span = pane.panes.Span();
    // Raw values are tenths of a kelvin, and 273.2 is taken off: 293.2 gives 20.0 and 310.2 gives
    // 37.0.
    EXPECT_EQ(span.LabelText(span.ValueToPosition(2932)).toStdString(), "20.0 °C");
    EXPECT_EQ(span.LabelText(span.ValueToPosition(3102)).toStdString(), "37.0 °C");
    // The position -1000 stands for a raw value of about -247093. It has to be limited before it
    // is narrowed to 16 bits, where it would wrap to 15051. At the other end the limit 65535 gives
    // 6553.5 - 273.2 = 6280.3.
    EXPECT_EQ(span.LabelText(-1000.0).toStdString(), "0.0 °C") << "raw 0 (the model shows 0.0), not 15051";
    EXPECT_EQ(span.LabelText(1000.0).toStdString(), "6280.3 °C") << "raw 65535";
}

TEST(SpanSelector, WithoutAnImageThePaneIsPlainOrNotPaintedAtAll)
{
    Panes panes(100, kHeight);
    fw::CDC dc;
    // Without an image Draw reports false. A null device context or a width of zero gives no
    // picture, so callers must expect a null pointer.
    EXPECT_FALSE(panes.Span().Draw(&dc));
    EXPECT_EQ(panes.Span().GetBitmap(nullptr, 100, kHeight), nullptr);
    EXPECT_EQ(panes.Span().GetBitmap(&dc, 0, kHeight), nullptr);
    panes.Paint(panes.Span());
    // With no model attached the paint still fills all 100 x 92 pixels with the face colour.
    EXPECT_EQ(panes.Surface().Surface().Coloured(kFace).size(), size_t{100 * kHeight}) << "no model";

    Panes empty(100, kHeight);
    // A model that has no frame yet is a different case: the paint leaves the surface untouched
    // instead of filling it, and there are no bins to read.
    empty.Span().AttachImage(&empty.Image()); // a model without a frame
    empty.Paint(empty.Span());
    EXPECT_TRUE(empty.Surface().Surface().Changed().empty()) << "no picture for this paint";
    EXPECT_EQ(empty.Span().GetBins(), nullptr);
}
