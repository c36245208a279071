// The drawing context's shapes, copies and stretch on plain memory; no Qt application.
#include "platform/gdi/CDC.h"
#include "platform/gdi/Geometry.h"
#include "platform/gdi/Stretch.h"
#include "platform/gdi/SysColours.h"
#include "platform/gdi/WindowCopy.h"

#include "tests/support/TestSurface.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using fw::COLORREF;
using fw::CRect;
using fw::RGB;
using test::PixelsOf;
using test::TestSurface;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// A memory context drawing on the surface.
struct Memory {
    // The context draws on the surface's pixels, so both live in one object. As dc is declared
    // last, it is destroyed first, while the surface still exists.
    Memory(int w, int h, COLORREF crFill = RGB(0, 0, 0)) : surface(w, h, crFill) { dc.SelectBitmap(surface.Surface()); }
    TestSurface surface;
    fw::CDC dc;
};

// A 24-bit DIB in memory with rows padded to 4 bytes; pixel (x, row) with row counted in memory order.
struct TestDib {
    // A negative height marks a top-down DIB, as in Windows, so the buffer is sized by its
    // absolute value. For width 3 a row has 9 bytes of pixels and a stride of 12.
    TestDib(int w, int h) : stride(static_cast<size_t>(fw::DibStride(w, 24))), bits(stride * (h < 0 ? -h : h))
    {
        header.biWidth = w;
        header.biHeight = h;
        header.biBitCount = 24;
        header.biSizeImage = static_cast<uint32_t>(bits.size());
    }
    // Does no range check: x must be below the width and nMemRow below the absolute height. The
    // bytes go in as blue, green, red, the order of a 24-bit DIB.
    void Set(int x, int nMemRow, COLORREF cr)
    {
        uint8_t* p = bits.data() + nMemRow * stride + 3 * x;
        p[0] = fw::GetBValue(cr);
        p[1] = fw::GetGValue(cr);
        p[2] = fw::GetRValue(cr);
    }
    // A distinct colour for each pixel.
    static COLORREF ColourOf(int x, int nMemRow)
    {
        // The casts wrap at 256, so colours are distinct only for up to 256 columns and rows. The
        // fixed blue keeps pixel (0, 0) different from the black that Memory starts with.
        return RGB(static_cast<uint8_t>(x), static_cast<uint8_t>(nMemRow), 77);
    }
    void FillDistinct()
    {
        for (int r = 0; r < (header.biHeight < 0 ? -header.biHeight : header.biHeight); ++r)
            for (int x = 0; x < header.biWidth; ++x)
                Set(x, r, ColourOf(x, r));
    }

    fw::BITMAPINFOHEADER header;
    // Must stay declared before bits: members are initialised in declaration order, and the size
    // of bits is computed from stride.
    size_t stride;
    std::vector<uint8_t> bits;
};

} // namespace

TEST(GdiGeometry, ConversionsBetweenTheCoordinateSystems)
{
    // right and bottom of a CRect are exclusive: 110 - 10 gives width 100, and the last column is
    // 109.
    const CRect rc{10, 20, 110, 70};
    EXPECT_EQ(fw::ToQRect(rc), QRect(10, 20, 100, 50));
    EXPECT_EQ(fw::ToQRect(rc).right(), 109) << "Qt's right edge is inclusive";
    EXPECT_EQ(fw::FromQRect(fw::ToQRect(rc)), rc);
    // Built from two corner points, a QRect includes both, so (3, 4) to (5, 6) is 3 by 3 and the
    // exclusive edges become 6 and 7.
    EXPECT_EQ(fw::FromQRect(QRect(QPoint(3, 4), QPoint(5, 6))), (CRect{3, 4, 6, 7}));

    // The bitmap form includes all four edges and counts rows from the bottom, so its top is the
    // larger number. For {1, 2, 4, 5} at height 8 the top is 8 - 1 - 2 = 5, the bottom 8 - 5 = 3
    // and the right 4 - 1 = 3.
    struct Case {
        CRect gdi;
        int nHeight;
        CRect bitmap;
    };
    const Case cases[] = {
        {{0, 0, 4, 8}, 8, {0, 7, 3, 0}}, // the whole picture
        {{1, 2, 4, 5}, 8, {1, 5, 3, 3}}, // rows 2..4 from the top are rows 5..3 from the bottom
        {{2, 7, 3, 8}, 8, {2, 0, 2, 0}}, // the last drawing row is row 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fw::GdiToBitmapRect(c.gdi, c.nHeight), c.bitmap);
        EXPECT_EQ(fw::BitmapToGdiRect(c.bitmap, c.nHeight), c.gdi);
    }
    // With inclusive edges, width 0 can only be written as right = left - 1: here left stays 3 and
    // right becomes 2.
    const CRect empty = fw::GdiToBitmapRect({3, 3, 3, 5}, 8);
    EXPECT_GT(empty.left, empty.right) << "an empty rectangle stays empty";

    EXPECT_EQ(fw::ViewerToObject({4, 4}, 4), (fw::CPoint{0, 0}));
    EXPECT_EQ(fw::ObjectToViewer({0, 0}, 4), (fw::CPoint{4, 4}));
}

TEST(GdiSysColours, TheFixedTableUntilSeeded)
{
    // Selects the fixed table explicitly, so the expected values do not depend on colours set
    // earlier in the process.
    fw::UseFixedSysColours();
    struct Case {
        int nIndex;
        COLORREF cr;
    };
    // The last two rows sit just outside the table, one on each side, and must give 0. That equals
    // RGB(0, 0, 0), so a caller cannot tell a bad index from black.
    const Case cases[] = {
        {fw::COLOR_BTNFACE, RGB(0xF0, 0xF0, 0xF0)},
        {fw::COLOR_BTNHIGHLIGHT, RGB(0xFF, 0xFF, 0xFF)},
        {fw::COLOR_3DLIGHT, RGB(0xE3, 0xE3, 0xE3)},
        {fw::COLOR_BTNSHADOW, RGB(0xA0, 0xA0, 0xA0)},
        {fw::COLOR_3DDKSHADOW, RGB(0x69, 0x69, 0x69)},
        {fw::COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {fw::COLOR_GRAYTEXT, RGB(0x6D, 0x6D, 0x6D)},
        {-1, 0},
        {fw::SYS_COLOUR_COUNT, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::GetSysColor(c.nIndex), c.cr) << c.nIndex;
}

TEST(GdiShapes, FillSolidRectExcludesRightAndBottomAndCutsToTheArea)
{
    struct Case {
        const char* what;
        CRect rc;
        PixelSet expected;
    };
    // {1, 2, 4, 3} covers columns 1 to 3 of row 2. An inverted rectangle draws nothing; it is not
    // turned round.
    const Case cases[] = {
        {"inside", {1, 2, 4, 3}, PixelsOf(1, 2, 4, 3)},
        {"empty width", {2, 2, 2, 5}, {}},
        {"inverted", {4, 2, 1, 5}, {}},
        {"over every edge", {-5, -5, 50, 50}, PixelsOf(0, 0, 8, 6)},
        {"outside", {8, 0, 12, 6}, {}},
    };
    for (const Case& c : cases) {
        Memory m(8, 6);
        m.dc.FillSolidRect(c.rc, RGB(1, 2, 3));
        // The two checks complement each other: this one finds the pixels that changed, the next
        // one those that have exactly the fill colour.
        EXPECT_EQ(m.surface.Changed(), c.expected) << c.what;
        EXPECT_EQ(m.surface.Coloured(RGB(1, 2, 3)), c.expected) << c.what;
    }
    Memory m(8, 6);
    m.dc.FillSolidRect(2, 1, 3, 2, RGB(9, 9, 9));
    EXPECT_EQ(m.surface.Changed(), PixelsOf(2, 1, 5, 3)) << "x, y, width, height";
}

TEST(GdiShapes, FrameRectIsOnePixelInsideTheRectangle)
{
    Memory m(10, 10);
    // Not pure black, because the surface starts black and such a frame would not show as a
    // change.
    const fw::CBrush black(RGB(0, 0, 1));
    m.dc.FrameRect({2, 3, 7, 8}, &black);
    // The 5 by 5 block less its 3 by 3 inside leaves 16 pixels, all within the given rectangle.
    PixelSet expected = PixelsOf(2, 3, 7, 8);
    for (const auto& p : PixelsOf(3, 4, 6, 7))
        expected.erase(p);
    EXPECT_EQ(m.surface.Changed(), expected);

    Memory thin(10, 10);
    // At width 1 the left and right sides fall on the same column. The frame must fill it without
    // spilling into a neighbouring one.
    thin.dc.FrameRect({4, 1, 5, 9}, &black);
    EXPECT_EQ(thin.surface.Changed(), PixelsOf(4, 1, 5, 9)) << "one column wide";
}

TEST(GdiShapes, LineToLeavesOutTheEndPointAndMovesTheCurrentPosition)
{
    struct Case {
        const char* what;
        int x0, y0, x1, y1;
        int nStyle, nWidth;
        PixelSet expected;
    };
    // The end point is left out in either direction: from 5 to 1 the pixels are 5, 4, 3, 2. A pen
    // three wide adds one pixel on every side of the thin line's pixels 2 to 4, giving columns 1
    // to 5 and rows 2 to 4. The dotted pen sets every second pixel, beginning with the start
    // point.
    const Case cases[] = {
        {"right", 1, 2, 5, 2, fw::PS_SOLID, 1, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {"left", 5, 2, 1, 2, fw::PS_SOLID, 1, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
        {"down", 3, 1, 3, 4, fw::PS_SOLID, 1, {{3, 1}, {3, 2}, {3, 3}}},
        {"up", 3, 4, 3, 1, fw::PS_SOLID, 1, {{3, 4}, {3, 3}, {3, 2}}},
        {"to itself", 3, 3, 3, 3, fw::PS_SOLID, 1, {}},
        {"diagonal", 0, 0, 3, 3, fw::PS_SOLID, 1, {{0, 0}, {1, 1}, {2, 2}}},
        {"dotted", 0, 5, 7, 5, fw::PS_DOT, 1, {{0, 5}, {2, 5}, {4, 5}, {6, 5}}},
        {"three wide", 2, 3, 5, 3, fw::PS_SOLID, 3, PixelsOf(1, 2, 6, 5)},
        {"cut at the edges", -3, 1, 20, 1, fw::PS_SOLID, 1, PixelsOf(0, 1, 8, 2)},
    };
    for (const Case& c : cases) {
        Memory m(8, 7);
        const fw::CPen pen(c.nStyle, c.nWidth, RGB(255, 255, 255));
        // SelectObject returns the pen selected until now. It is kept so that it can be put back
        // below.
        const fw::CPen* pOld = m.dc.SelectObject(&pen);
        ASSERT_NE(pOld, nullptr) << "a new context has a pen";
        m.dc.MoveTo(c.x0, c.y0);
        m.dc.LineTo(c.x1, c.y1);
        EXPECT_EQ(m.surface.Changed(), c.expected) << c.what;
        // The position moves to the end point as given, even where the line was cut: the last row
        // ends at x = 20 on a surface 8 wide.
        EXPECT_EQ(m.dc.GetCurrentPosition(), (fw::CPoint{c.x1, c.y1})) << c.what;
        // Puts the old pen back before the local one is destroyed, which happens before the
        // context goes.
        EXPECT_EQ(m.dc.SelectObject(pOld), &pen);
    }

    // Two lines in a row join: the second starts where the first left off.
    Memory m(8, 7);
    const fw::CPen pen(fw::PS_SOLID, 1, RGB(255, 255, 255));
    m.dc.SelectObject(&pen);
    m.dc.MoveTo(1, 1);
    m.dc.LineTo(4, 1);
    m.dc.LineTo(4, 4);
    // The corner (4, 1) is left out by the first line and drawn by the second as its start point.
    EXPECT_EQ(m.surface.Changed(), (PixelSet{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
}

TEST(GdiCopies, BitBltCopiesTheBlockAndCutsItToBothSides)
{
    // Each colour holds its own source position, 10 + x in red and 20 + y in green, so a pixel in
    // the copy tells where it came from.
    TestSurface source(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            source.Set(x, y, RGB(static_cast<uint8_t>(10 + x), static_cast<uint8_t>(20 + y), 0));
    fw::CDC src;
    src.SelectBitmap(source.Surface());

    Memory m(5, 5, RGB(0, 0, 255));
    EXPECT_TRUE(m.dc.BitBlt(1, 2, 3, 2, &src, 2, 1, fw::SRCCOPY));
    EXPECT_EQ(m.surface.Changed(), PixelsOf(1, 2, 4, 4));
    // The block's first pixel comes from source (2, 1), hence 12 and 21. Its last one, at (3, 3),
    // comes from (4, 2), hence 14 and 22.
    EXPECT_EQ(m.surface.At(1, 2), RGB(12, 21, 0));
    EXPECT_EQ(m.surface.At(3, 3), RGB(14, 22, 0));

    Memory cut(5, 5, RGB(0, 0, 255));
    // Returns true although nothing is left to copy; false is for the refusals at the end of this
    // test.
    EXPECT_TRUE(cut.dc.BitBlt(-1, 3, 10, 10, &src, 0, -2, fw::SRCCOPY));
    // Source rows -2 and -1 do not exist: the copy starts with source row 0 at row 5, outside.
    EXPECT_EQ(cut.surface.Changed(), PixelSet{});
    EXPECT_TRUE(cut.dc.BitBlt(-1, 3, 10, 10, &src, 0, 0, fw::SRCCOPY));
    // Source columns 0 to 5 land on -1 to 4, which just reaches the right edge. Only rows 3 and 4
    // of the surface lie below the start.
    EXPECT_EQ(cut.surface.Changed(), PixelsOf(0, 3, 5, 5));
    EXPECT_EQ(cut.surface.At(0, 3), RGB(11, 20, 0)) << "the column cut off on the left is left out of the source too";

    fw::CDC nothing;
    EXPECT_FALSE(m.dc.BitBlt(0, 0, 2, 2, &nothing, 0, 0, fw::SRCCOPY)) << "a context without pixels";
    EXPECT_FALSE(m.dc.BitBlt(0, 0, 2, 2, &src, 0, 0, 0x00660046)) << "only SRCCOPY";
}

TEST(GdiStretch, NearestNeighbourPicksTheSourcePixelUnderEachCentre)
{
    struct Case {
        int nSrc, nDst;
        // picks[d] is the source pixel expected at destination d, the whole part of (d + 0.5) *
        // nSrc / nDst. For 3 to 7, d = 2 gives 2.5 * 3 / 7 = 1.07, so pixel 1. For 2 to 5 the
        // middle centre falls exactly on the border at 1.0 and takes the higher pixel.
        std::vector<int> picks;
    };
    const Case cases[] = {
        {3, 7, {0, 0, 1, 1, 1, 2, 2}}, {5, 2, {1, 3}}, {4, 4, {0, 1, 2, 3}}, {1, 3, {0, 0, 0}}, {2, 5, {0, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Along x on a one-row DIB, and along y on a one-column top-down DIB.
        TestDib row(c.nSrc, 1);
        row.FillDistinct();
        Memory across(c.nDst, 1);
        EXPECT_EQ(across.dc.StretchDIBits(0, 0, c.nDst, 1, 0, 0, c.nSrc, 1, row.bits.data(), &row.header,
                                          fw::DIB_RGB_COLORS, fw::SRCCOPY),
                  1);
        // The negative height makes memory row 0 the top row, so picks can be used along y without
        // turning it over.
        TestDib column(1, -c.nSrc);
        column.FillDistinct();
        Memory down(1, c.nDst);
        EXPECT_EQ(down.dc.StretchDIBits(0, 0, 1, c.nDst, 0, 0, 1, c.nSrc, column.bits.data(), &column.header,
                                        fw::DIB_RGB_COLORS, fw::SRCCOPY),
                  c.nSrc);
        for (int d = 0; d < c.nDst; ++d) {
            EXPECT_EQ(across.surface.At(d, 0), TestDib::ColourOf(c.picks[d], 0)) << c.nSrc << " to " << c.nDst;
            EXPECT_EQ(down.surface.At(0, d), TestDib::ColourOf(0, c.picks[d])) << c.nSrc << " to " << c.nDst;
        }
    }
}

TEST(GdiStretch, ABottomUpPictureComesOutTheRightWayUp)
{
    // Memory row 0 of a bottom-up DIB is the bottom row of the picture.
    TestDib dib(2, 2);
    dib.Set(0, 0, RGB(255, 0, 0));   // bottom left
    dib.Set(1, 0, RGB(0, 255, 0));   // bottom right
    dib.Set(0, 1, RGB(0, 0, 255));   // top left
    dib.Set(1, 1, RGB(255, 255, 0)); // top right
    Memory m(4, 4);
    // The return value counts the source rows, 2, not the 4 rows drawn.
    EXPECT_EQ(m.dc.StretchDIBits(0, 0, 4, 4, 0, 0, 2, 2, dib.bits.data(), &dib.header, fw::DIB_RGB_COLORS, fw::SRCCOPY),
              2);
    // Each source pixel grows to a 2 by 2 block, and memory row 1 has to end up in the upper half.
    EXPECT_EQ(m.surface.Coloured(RGB(0, 0, 255)), PixelsOf(0, 0, 2, 2));
    EXPECT_EQ(m.surface.Coloured(RGB(255, 255, 0)), PixelsOf(2, 0, 4, 2));
    EXPECT_EQ(m.surface.Coloured(RGB(255, 0, 0)), PixelsOf(0, 2, 2, 4));
    EXPECT_EQ(m.surface.Coloured(RGB(0, 255, 0)), PixelsOf(2, 2, 4, 4));

    // A source rectangle of a bottom-up DIB counts its y from the bottom: y 1 is the top row.
    Memory top(2, 1);
    top.dc.StretchDIBits(0, 0, 2, 1, 0, 1, 2, 1, dib.bits.data(), &dib.header, fw::DIB_RGB_COLORS, fw::SRCCOPY);
    EXPECT_EQ(top.surface.At(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(top.surface.At(1, 0), RGB(255, 255, 0));
}

TEST(GdiStretch, MatchesCentreSamplingAtThePaneSizes)
{
    TestDib dib(376, 376);
    // 376 does not fit in a byte, so red and green take the low 8 bits of x and r, and blue takes
    // the ninth bit of each. Column 300 gives red 44 with bit 0 of blue set, which keeps it apart
    // from column 44.
    for (int r = 0; r < 376; ++r)
        for (int x = 0; x < 376; ++x)
            dib.Set(x, r,
                    RGB(static_cast<uint8_t>(x), static_cast<uint8_t>(r),
                        static_cast<uint8_t>((x >> 8) | ((r >> 8) << 1))));
    // Covers equal size, enlarging with unequal factors, shrinking, and odd sizes, one of them a
    // single row more than the source.
    const std::pair<int, int> sizes[] = {{376, 376}, {1200, 900}, {100, 50}, {561, 377}};
    for (const auto& [w, h] : sizes) {
        Memory m(w, h);
        ASSERT_EQ(m.dc.StretchDIBits(0, 0, w, h, 0, 0, 376, 376, dib.bits.data(), &dib.header, fw::DIB_RGB_COLORS,
                                     fw::SRCCOPY),
                  376);
        int nWrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The cast drops the fraction, and the result stays within 0 to 375: at width
                // 1200, x = 1199 gives 375.84 and so 375.
                const int sx = static_cast<int>((x + 0.5) * 376 / w);
                const int sy = 375 - static_cast<int>((y + 0.5) * 376 / h); // bottom-up
                const COLORREF cr = RGB(static_cast<uint8_t>(sx), static_cast<uint8_t>(sy),
                                        static_cast<uint8_t>((sx >> 8) | ((sy >> 8) << 1)));
                // Mismatches are counted, so a wrong stretch gives one failure per size, not up to
                // 1,080,000 of them.
                nWrong += m.surface.At(x, y) != cr;
            }
        EXPECT_EQ(nWrong, 0) << w << " x " << h;
    }
}

TEST(GdiStretch, TheDestinationIsCutToTheSurface)
{
    TestDib dib(4, 4);
    dib.FillDistinct();
    Memory whole(8, 8);
    whole.dc.StretchDIBits(0, 0, 8, 8, 0, 0, 4, 4, dib.bits.data(), &dib.header, fw::DIB_RGB_COLORS, fw::SRCCOPY);
    Memory shifted(5, 6);
    // The 5 by 6 surface holds what is left of the 8 by 8 picture once 3 columns and 2 rows are
    // cut off. The scale must still come from the full 8 by 8, so each pixel has to match the
    // uncut picture shifted by (3, 2).
    shifted.dc.StretchDIBits(-3, -2, 8, 8, 0, 0, 4, 4, dib.bits.data(), &dib.header, fw::DIB_RGB_COLORS, fw::SRCCOPY);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(shifted.surface.At(x, y), whole.surface.At(x + 3, y + 2)) << x << "," << y;
}

TEST(GdiStretch, RefusesWhatItCannotStretch)
{
    TestDib good(4, 4);
    good.FillDistinct();
    TestDib deep = TestDib(4, 4);
    // Only the header changes; the buffer keeps its 48 bytes, while 32-bit rows would need 64. The
    // refusal therefore has to come before any pixel is read.
    deep.header.biBitCount = 32;
    TestDib packed = TestDib(4, 4);
    // Zero stands for plain, uncompressed pixels in a DIB header.
    packed.header.biCompression = 1;
    struct Case {
        const char* what;
        const TestDib* pDib;
        int wDest, hDest, xSrc, ySrc, wSrc, hSrc;
    };
    // Unlike the destination, a source rectangle that leaves the picture is refused, not cut: x 1
    // plus width 4 passes the width of 4.
    const Case cases[] = {
        {"32-bit", &deep, 4, 4, 0, 0, 4, 4},
        {"compressed", &packed, 4, 4, 0, 0, 4, 4},
        {"source beyond the right", &good, 4, 4, 1, 0, 4, 4},
        {"source beyond the top", &good, 4, 4, 0, 1, 4, 4},
        {"negative source", &good, 4, 4, -1, 0, 2, 2},
        {"empty source", &good, 4, 4, 0, 0, 0, 4},
        {"empty destination", &good, 0, 4, 0, 0, 4, 4},
        {"mirrored destination", &good, -4, 4, 0, 0, 4, 4},
    };
    for (const Case& c : cases) {
        Memory m(4, 4, RGB(1, 1, 1));
        // A refusal returns 0 rows and must leave the surface untouched, which the next check
        // confirms.
        EXPECT_EQ(m.dc.StretchDIBits(0, 0, c.wDest, c.hDest, c.xSrc, c.ySrc, c.wSrc, c.hSrc, c.pDib->bits.data(),
                                     &c.pDib->header, fw::DIB_RGB_COLORS, fw::SRCCOPY),
                  0)
            << c.what;
        EXPECT_TRUE(m.surface.Changed().empty()) << c.what;
    }
    Memory m(4, 4, RGB(1, 1, 1));
    EXPECT_EQ(m.dc.StretchDIBits(0, 0, 4, 4, 0, 0, 4, 4, nullptr, &good.header, fw::DIB_RGB_COLORS, fw::SRCCOPY), 0);
    fw::CDC nothing;
    EXPECT_EQ(
        nothing.StretchDIBits(0, 0, 4, 4, 0, 0, 4, 4, good.bits.data(), &good.header, fw::DIB_RGB_COLORS, fw::SRCCOPY),
        0)
        << "no pixels selected";
}

TEST(GdiStretch, RowsArePaddedToFourBytes)
{
    // Width 1: three bytes of pixel and one of padding per row.
    TestDib dib(1, 3);
    // Asserted first, because the rows below are placed by this stride. Taken as 3, row 1 would be
    // read from the padding byte of row 0.
    ASSERT_EQ(dib.stride, 4u);
    dib.Set(0, 0, RGB(1, 0, 0));
    dib.Set(0, 1, RGB(2, 0, 0));
    dib.Set(0, 2, RGB(3, 0, 0));
    Memory m(1, 3);
    m.dc.StretchDIBits(0, 0, 1, 3, 0, 0, 1, 3, dib.bits.data(), &dib.header, fw::DIB_RGB_COLORS, fw::SRCCOPY);
    // The DIB is bottom-up, so memory row 2 comes out on top.
    EXPECT_EQ(m.surface.At(0, 0), RGB(3, 0, 0));
    EXPECT_EQ(m.surface.At(0, 1), RGB(2, 0, 0));
    EXPECT_EQ(m.surface.At(0, 2), RGB(1, 0, 0));
}

// The copy to a window's 32-bit format: every pixel of the block as 0xFFRRGGBB, the last of each
// row too (where four bytes cannot be read), and nothing beyond the block's width in each row.
TEST(WindowCopy, EveryPixelOfTheBlockBecomesOpaqueRgb32)
{
    // The blocks include the whole surface and its very last pixel, (7, 3), where reading a fourth
    // byte would run past the pixel.
    struct Row {
        int x, y, w, h;
    } rows[] = {{0, 0, 1, 1}, {0, 0, 2, 3}, {3, 1, 4, 2}, {0, 0, 8, 4}, {7, 3, 1, 1}};
    TestSurface surface(8, 4, RGB(0, 0, 0));
    const fw::PixelSurface s = surface.Surface();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = s.At(x, y);
            // Blue reaches at most 55, green lies in 100 to 155 and red in 200 to 207. The ranges
            // do not overlap, so swapped channels show.
            p[0] = static_cast<uint8_t>(16 * y + x);       // blue
            p[1] = static_cast<uint8_t>(100 + 16 * y + x); // green
            p[2] = static_cast<uint8_t>(200 + x);          // red
        }
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.w << " x " << row.h << " at " << row.x << ", " << row.y);
        const size_t nStride = static_cast<size_t>(row.w) + 1; // one pixel more per row, left alone
        std::vector<uint32_t> out(nStride * static_cast<size_t>(row.h), 0x12345678u);
        // The last argument is the stride in bytes, whereas nStride counts 32-bit pixels.
        fw::CopyToRgb32(s, row.x, row.y, row.w, row.h, out.data(), nStride * 4);
        for (int r = 0; r < row.h; ++r) {
            for (int i = 0; i < row.w; ++i) {
                const int x = row.x + i, y = row.y + r;
                // For x = 3, y = 1 this is red 203, green 119 and blue 19, so 0xFFCB7713.
                const uint32_t expected = 0xFF000000u | static_cast<uint32_t>(200 + x) << 16 |
                                          static_cast<uint32_t>(100 + 16 * y + x) << 8 |
                                          static_cast<uint32_t>(16 * y + x);
                EXPECT_EQ(out[static_cast<size_t>(r) * nStride + static_cast<size_t>(i)], expected) << i << ", " << r;
            }
            // The spare element after each row must still hold the fill value.
            EXPECT_EQ(out[static_cast<size_t>(r) * nStride + static_cast<size_t>(row.w)], 0x12345678u);
        }
    }
}
