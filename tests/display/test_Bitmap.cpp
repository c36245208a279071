/*
 * Draws on small in-memory bitmaps and compares the pixels that changed with a hand-worked set.
 * Canvas does the set-up: it sets a size, creates the pixels and fills them with a background
 * colour, and Written later collects the pixels that differ from it. Size and pixels are separate
 * states, as SetSize only records the size and Create provides the memory, so the two must be
 * called in that order before drawing. Rows count from the bottom, and the rectangles include all
 * four edges, with top as the higher row. SetPixel takes 0xRRGGBB, while the other drawing calls
 * take a COLORREF.
 */
#include "display/Bitmap.h"

#include "platform/gdi/CDC.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using fw::COLORREF;
using fw::CPoint;
using fw::CRect;
using fw::RGB;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// A created bitmap of that size, every pixel in the background colour.
struct Canvas {
    Canvas(int w, int h, COLORREF crBack = RGB(10, 20, 30))
    {
        bitmap.SetSize(w, h);
        bitmap.Create(&dc);
        // Fills up to GetWidth() rather than w, because the columns added by rounding are real
        // pixels. With w = 6 the bitmap is 8 wide, and columns 6 and 7 would otherwise stay black
        // and count as written.
        bitmap.FillRect({0, h - 1, bitmap.GetWidth() - 1, 0}, crBack);
        background = crBack;
    }
    // The pixels that are no longer the background colour.
    PixelSet Written() const
    {
        // A pixel drawn in the background colour itself cannot be noticed, so a test has to draw
        // in another colour.
        PixelSet written;
        for (int y = 0; y < bitmap.GetHeight(); ++y)
            for (int x = 0; x < bitmap.GetWidth(); ++x)
                if (bitmap.GetPixel(x, y) != background)
                    written.insert({x, y});
        return written;
    }

    fw::CDC dc;
    Bitmap bitmap;
    COLORREF background;
};

} // namespace

// At 3 bytes a pixel, a width that is a multiple of four makes each row a multiple of 4 bytes: 65
// becomes 68, or 204 bytes. A zero or negative value in either dimension makes both 0.
TEST(Bitmap, SetSizeRoundsTheWidthUpToAMultipleOfFour)
{
    struct Case {
        int w, h, width, height;
    };
    const Case cases[] = {
        {65, 10, 68, 10}, {64, 10, 64, 10}, {1, 1, 4, 1}, {3, 7, 4, 7}, {0, 5, 0, 0}, {-5, 5, 0, 0}, {8, -1, 0, 0},
    };
    for (const Case& c : cases) {
        Bitmap bitmap;
        bitmap.SetSize(c.w, c.h);
        EXPECT_EQ(bitmap.GetWidth(), c.width) << c.w << " x " << c.h;
        EXPECT_EQ(bitmap.GetHeight(), c.height) << c.w << " x " << c.h;
    }
}

TEST(Bitmap, CreateKeepsThePixelsOfAnUnchangedSizeAndReplacesThemOnANewOne)
{
    fw::CDC dc;
    Bitmap bitmap;
    bitmap.SetSize(6, 5);
    bitmap.Create(nullptr);
    EXPECT_FALSE(bitmap.HasPixels()) << "no context, no pixels";

    bitmap.Create(&dc);
    ASSERT_TRUE(bitmap.HasPixels());
    // The 6 was rounded to 8, which gives 3 * 8 * 5 = 120 bytes with no further row padding.
    EXPECT_EQ(bitmap.GetSizeBytes(), 3 * 8 * 5);
    EXPECT_EQ(bitmap.GetPixel(7, 4), RGB(0, 0, 0)) << "new pixels are black";
    // A marker pixel: whether it survives the later Create calls tells kept memory from new
    // memory.
    bitmap.SetPixel(2, 3, 0x123456);

    bitmap.SetSize(8, 5); // the same rounded width
    bitmap.Create(&dc);
    EXPECT_EQ(bitmap.GetPixel(2, 3), RGB(0x12, 0x34, 0x56));

    // From here until the next Create with a context, the recorded width is 12 but the pixels are
    // still the old 8 x 5. Column 9 is therefore refused below although it fits the new size.
    bitmap.SetSize(12, 5);
    bitmap.Create(nullptr);
    EXPECT_EQ(bitmap.GetPixel(2, 3), RGB(0x12, 0x34, 0x56)) << "a null context changes nothing";
    EXPECT_EQ(bitmap.GetPixel(9, 0), fw::CLR_INVALID) << "the primitives keep to the pixels that exist";
    bitmap.Create(&dc);
    EXPECT_EQ(bitmap.GetPixel(2, 3), RGB(0, 0, 0));
    EXPECT_EQ(bitmap.GetPixel(11, 4), RGB(0, 0, 0));
}

TEST(Bitmap, ColourOrderOfPixelsAndColourRefs)
{
    Canvas canvas(4, 4);
    canvas.bitmap.SetPixel(1, 1, 0x0000FF);         // pixel order: the low byte is blue
    canvas.bitmap.FillRect({2, 2, 2, 2}, 0x0000FF); // COLORREF: the low byte is red
    EXPECT_EQ(canvas.bitmap.GetPixel(1, 1), RGB(0, 0, 255));
    EXPECT_EQ(canvas.bitmap.GetPixel(2, 2), RGB(255, 0, 0));

    // Bottom-up: row 0 is the last row of the memory a drawing context sees at the top.
    canvas.bitmap.SetPixel(0, 0, 0x00FF00);
    const fw::PixelSurface surface = canvas.bitmap.GetHandle();
    // The surface counts rows from the top, so bitmap row y is surface row nHeight - 1 - y: row 0
    // is 3 here, and row 2 below is 1. Green has the same value in both colour orders, so this
    // pixel tests only the place.
    const uint8_t* pBottomLeft = surface.At(0, surface.nHeight - 1);
    EXPECT_EQ(pBottomLeft[0], 0);
    EXPECT_EQ(pBottomLeft[1], 255);
    EXPECT_EQ(pBottomLeft[2], 0);
    const uint8_t* pRed = surface.At(2, surface.nHeight - 1 - 2);
    EXPECT_EQ(pRed[0], 0) << "blue byte first";
    EXPECT_EQ(pRed[2], 255);
}

TEST(Bitmap, FillRectTakesInclusiveEdgesAndKeepsInsideThePicture)
{
    struct Case {
        const char* what;
        // In the order left, top, right, bottom. {1, 2, 2, 1} covers columns 1 to 2 and rows 1 to
        // 2, while {1, 1, 2, 2} has its top below its bottom and is empty.
        CRect rc;
        PixelSet expected;
    };
    const Case cases[] = {
        {"one pixel", {3, 2, 3, 2}, {{3, 2}}},
        {"inclusive edges", {1, 2, 2, 1}, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {"left beyond right", {3, 2, 2, 1}, {}},
        {"bottom above top", {1, 1, 2, 2}, {}},
        {"cut at the edges", {-3, 9, 0, 6}, {{0, 6}, {0, 7}}},
        {"cut at the padded right edge", {7, 0, 20, 0}, {{7, 0}}},
        {"wholly outside", {8, 3, 9, 3}, {}},
    };
    for (const Case& c : cases) {
        Canvas canvas(6, 8); // 8 x 8 after rounding
        canvas.bitmap.FillRect(c.rc, RGB(200, 100, 50));
        EXPECT_EQ(canvas.Written(), c.expected) << c.what;
    }

    Canvas whole(6, 8);
    whole.bitmap.FillRect({0, 7, 7, 0}, RGB(1, 2, 3));
    EXPECT_EQ(whole.Written().size(), 64u) << "{0, h - 1, w - 1, 0} is the whole picture";
}

// A channel becomes alpha * new + (1 - alpha) * old, and alpha itself is not limited to 0..1; only
// the result is kept within 0..255. With alpha -0.5, an old 100 and a new 0 give 1.5 * 100 = 150.
TEST(Bitmap, BlendRectMixesEachChannelWithTruncation)
{
    struct Case {
        COLORREF crOld, crBlend;
        double alpha;
        COLORREF crExpected;
    };
    const Case cases[] = {
        {RGB(0, 0, 0), RGB(255, 255, 255), 0.6, RGB(153, 153, 153)},
        {RGB(200, 200, 200), RGB(0, 0, 0), 0.2, RGB(160, 160, 160)},
        {RGB(0, 0, 230), RGB(230, 0, 0), 0.4, RGB(92, 0, 138)}, // 0.4 x 230 = 92, 0.6 x 230 = 138
        {RGB(17, 99, 201), RGB(1, 2, 3), 1.0, RGB(1, 2, 3)},
        {RGB(17, 99, 201), RGB(1, 2, 3), 0.0, RGB(17, 99, 201)},
        {RGB(0, 0, 0), RGB(200, 200, 200), 2.0, RGB(255, 255, 255)}, // 400, kept at 255
        {RGB(0, 0, 0), RGB(200, 200, 200), -1.0, RGB(0, 0, 0)},      // -200, kept at 0
        {RGB(100, 100, 100), RGB(0, 0, 0), -0.5, RGB(150, 150, 150)},
    };
    for (const Case& c : cases) {
        Canvas canvas(4, 3, c.crOld);
        // Covers columns 1 and 2 of row 1, so (3, 1) and (1, 2) are direct neighbours that must
        // keep the old colour.
        canvas.bitmap.BlendRect({1, 1, 2, 1}, c.crBlend, c.alpha);
        EXPECT_EQ(canvas.bitmap.GetPixel(1, 1), c.crExpected) << c.alpha;
        EXPECT_EQ(canvas.bitmap.GetPixel(2, 1), c.crExpected) << c.alpha;
        EXPECT_EQ(canvas.bitmap.GetPixel(3, 1), c.crOld) << "outside the rectangle";
        EXPECT_EQ(canvas.bitmap.GetPixel(1, 2), c.crOld) << "outside the rectangle";
    }

    Canvas cut(4, 3, RGB(0, 0, 0));
    cut.bitmap.BlendRect({-10, 50, 50, -10}, RGB(255, 255, 255), 0.6);
    EXPECT_EQ(cut.Written().size(), 12u);
    // The blend before left this pixel at 153, so reading black afterwards shows that NaN does
    // write, rather than skipping the pixel.
    cut.bitmap.BlendRect({0, 0, 0, 0}, RGB(255, 255, 255), std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(cut.bitmap.GetPixel(0, 0), RGB(0, 0, 0)) << "NaN weighs as 0 on both sides";
}

TEST(Bitmap, DrawLineWritesTheBresenhamPixelsOfBothEnds)
{
    struct Case {
        int x0, y0, x1, y1;
        PixelSet expected;
    };
    // A tie goes towards the end point, so direction matters. From (0, 0) to (4, 2) the exact row
    // at x = 1 is 0.5 and (1, 1) is written; drawn back from (4, 2), the same column gets (1, 0).
    const Case cases[] = {
        {0, 0, 10, 4, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 4}, {10, 4}}},
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {5, 5, 5, 5, {{5, 5}}},
        {2, 1, 2, 4, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        // Beyond the right edge (width 16): the end moves onto the last column.
        {13, 6, 16 + 5, 6, {{13, 6}, {14, 6}, {15, 6}}},
        // Beyond the top (height 8) and the right at once: both coordinates move, the slope changes.
        {12, 5, 40, 20, {{12, 5}, {13, 6}, {14, 6}, {15, 7}}},
        // A negative end is stepped over, only the inside part is written.
        {-3, 0, 2, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {1, 2, 1, -9, {{1, 2}, {1, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        Canvas canvas(16, 8);
        canvas.bitmap.DrawLine(c.x0, c.y0, c.x1, c.y1, RGB(255, 255, 0));
        EXPECT_EQ(canvas.Written(), c.expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    }
}

TEST(Bitmap, DrawLineCopesWithExtremeCoordinates)
{
    Canvas canvas(16, 8);
    // The huge end is first moved to column 15, so the line takes 16 steps instead of some two
    // billion and fills row 3.
    canvas.bitmap.DrawLine(std::numeric_limits<int>::max(), 3, 0, 3, RGB(255, 0, 0));
    EXPECT_EQ(canvas.Written().size(), 16u);
    canvas.bitmap.DrawLine(0, std::numeric_limits<int>::max(), 0, -20, RGB(255, 0, 0));
    // Column 0 gets all 8 rows, but (0, 3) was already written by the first line, which leaves 7
    // new pixels.
    EXPECT_EQ(canvas.Written().size(), 16u + 7u);
}

TEST(Bitmap, DrawPolylineClosesOnlyWhenAsked)
{
    const std::vector<CPoint> triangle = {{1, 1}, {5, 1}, {5, 5}};
    struct Case {
        const char* what;
        size_t nCount;
        bool bClosed;
        PixelSet expected;
    };
    PixelSet open = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}};
    PixelSet closed = open;
    // The closing edge runs from (5, 5) back to (1, 1). Both ends are already in the open shape,
    // so only the three pixels between are new.
    closed.insert({{2, 2}, {3, 3}, {4, 4}});
    const Case cases[] = {
        {"open", 3, false, open},
        {"closed", 3, true, closed},
        {"no points, closed", 0, true, {}},
        {"one point", 1, false, {}},
        {"one point, closed", 1, true, {{1, 1}}},
    };
    for (const Case& c : cases) {
        Canvas canvas(8, 8);
        // A single point has no segment when open; closing it draws a line from the point to
        // itself, which is one pixel.
        canvas.bitmap.DrawPolyline(std::span(triangle).first(c.nCount), RGB(0, 0, 0), c.bClosed);
        EXPECT_EQ(canvas.Written(), c.expected) << c.what;
    }
}

TEST(Bitmap, CopyBitsNeedsPixelsOnBothSides)
{
    Canvas source(8, 4, RGB(9, 9, 9));
    Canvas target(8, 4, RGB(1, 1, 1));
    Bitmap empty;

    target.bitmap.CopyBits(empty);
    EXPECT_EQ(target.bitmap.GetPixel(3, 2), RGB(1, 1, 1));
    // Copying does not create the target's memory, so a bitmap without pixels stays that way.
    empty.CopyBits(source.bitmap);
    EXPECT_FALSE(empty.HasPixels());

    source.bitmap.SetPixel(3, 2, 0xABCDEF);
    target.bitmap.CopyBits(source.bitmap);
    EXPECT_EQ(target.bitmap.GetPixel(3, 2), RGB(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(target.bitmap.GetPixel(0, 0), RGB(9, 9, 9));
}

// A size alone is not enough to draw on: each call must go by the pixels that exist, not by the
// recorded width and height.
TEST(Bitmap, PrimitivesDoNothingWithoutPixels)
{
    Bitmap bitmap;
    bitmap.SetSize(8, 8); // sized, never created
    bitmap.SetPixel(1, 1, 0xFFFFFF);
    bitmap.FillRect({0, 7, 7, 0}, RGB(1, 1, 1));
    bitmap.BlendRect({0, 7, 7, 0}, RGB(1, 1, 1), 0.5);
    bitmap.DrawLine(0, 0, 7, 7, RGB(1, 1, 1));
    EXPECT_FALSE(bitmap.HasPixels());
    EXPECT_TRUE(bitmap.GetHandle().IsEmpty());
    EXPECT_EQ(bitmap.GetPixel(1, 1), fw::CLR_INVALID);
}

TEST(Bitmap, ASizeBeyondTheByteCountGivesNoPixels)
{
    fw::CDC dc;
    Bitmap bitmap;
    // Rounding this width up to a multiple of four already gives 2^31, one more than an int holds,
    // and 3 bytes a pixel over 1000 rows is far beyond 32 bits. Create has to end without pixels
    // and with a byte count of 0.
    bitmap.SetSize(std::numeric_limits<int>::max(), 1000);
    bitmap.Create(&dc);
    EXPECT_FALSE(bitmap.HasPixels());
    EXPECT_EQ(bitmap.GetSizeBytes(), 0);
}
