// Fonts, text and the window context: these need the Qt application and the installed fonts.
#include "platform/gdi/CDC.h"
#include "platform/gdi/FontMapping.h"
#include "platform/gdi/PaintParams.h"
#include "platform/gdi/SysColours.h"
#include "platform/gdi/TextMask.h"

#include "tests/support/TestSurface.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

using fw::COLORREF;
using fw::CRect;
using fw::RGB;
using test::PixelsOf;
using test::TestSurface;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// The sign of nHeight goes through unchanged and decides what ToQFont() makes of it: 30 asks for a
// cell 30 pixels high, -12 for characters of 12 pixels. Fields not set here keep what LOGFONT
// starts with.
fw::LOGFONT Font(const wchar_t* pszFace, int nHeight, int nWeight = fw::FW_NORMAL)
{
    fw::LOGFONT lf;
    fw::CopyFaceName(lf, pszFace);
    lf.lfHeight = nHeight;
    lf.lfWeight = nWeight;
    return lf;
}

// A memory context that draws on its own test surface. The order of the members matters: surface
// exists before the constructor body selects it into dc, and dc, declared last, is destroyed
// first, while the bitmap it has selected is still there.
struct Memory {
    Memory(int w, int h, COLORREF crFill = RGB(255, 255, 255)) : surface(w, h, crFill)
    {
        dc.SelectBitmap(surface.Surface());
    }
    TestSurface surface;
    fw::CDC dc;
};

// The smallest rectangle around the changed pixels; empty when none changed.
CRect BoundsOf(const PixelSet& pixels)
{
    // Without this an empty set would return the seed values below, an inside-out rectangle with
    // left at INT32_MAX and right at INT32_MIN.
    if (pixels.empty())
        return {};
    CRect rc{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const auto& [x, y] : pixels) {
        rc.left = std::min(rc.left, x);
        rc.top = std::min(rc.top, y);
        // Right and bottom are exclusive, hence the + 1: a single changed pixel at (4, 7) gives
        // {4, 7, 5, 8}, one wide and one high.
        rc.right = std::max(rc.right, x + 1);
        rc.bottom = std::max(rc.bottom, y + 1);
    }
    return rc;
}

bool Inside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

TEST(GdiFonts, ArialIsTheMetricTwinAndNoFaceFallsBackToASerif)
{
    EXPECT_EQ(QFontInfo(fw::ToQFont(Font(L"Arial", 30))).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(fw::ToQFont(Font(L"Times New Roman", -12))).family(), QStringLiteral("Liberation Serif"));

    // A face that is not installed, with the pitch-and-family of a roman font, gets what a plain
    // sans-serif request gets.
    fw::LOGFONT unknown = Font(L"No Such Face Anywhere", 20);
    // The roman family hint asks for a serif face; the checks below hold only if it does not steer
    // the choice for a face that is not installed.
    unknown.lfPitchAndFamily = fw::VARIABLE_PITCH | fw::FF_ROMAN;
    // Qt's own choice serves as the expected value, because the fallback family depends on the
    // fonts installed.
    QFont sans;
    sans.setStyleHint(QFont::SansSerif);
    sans.setFamily(QStringLiteral("No Such Face Anywhere"));
    EXPECT_EQ(QFontInfo(fw::ToQFont(unknown)).family(), QFontInfo(sans).family());
    EXPECT_FALSE(QFontInfo(fw::ToQFont(unknown)).family().contains(QStringLiteral("Serif")));
}

TEST(GdiFonts, APositiveHeightIsTheCellAndANegativeOneTheCharacterHeight)
{
    for (const int nCell : {15, 25, 30, 37, 50, 60, 90}) {
        const QFont font = fw::ToQFont(Font(L"Arial", nCell, fw::FW_BOLD));
        // A QFont's pixel size is a whole number, so not every cell height can be met exactly; for
        // 30, metrics of 29 to 31 pass.
        EXPECT_NEAR(QFontMetrics(font).height(), nCell, 1) << nCell;
        EXPECT_LT(font.pixelSize(), nCell) << "the character height is less than the cell";
    }
    for (const int nEm : {12, 20, 33}) {
        const QFont font = fw::ToQFont(Font(L"Arial", -nEm));
        EXPECT_EQ(font.pixelSize(), nEm);
    }
    EXPECT_TRUE(QFontInfo(fw::ToQFont(Font(L"Arial", 20, fw::FW_BOLD))).bold());
    EXPECT_FALSE(QFontInfo(fw::ToQFont(Font(L"Arial", 20, fw::FW_NORMAL))).bold());
    EXPECT_FALSE(QFontInfo(fw::ToQFont(Font(L"Arial", 20, fw::FW_DONTCARE))).bold());
}

TEST(GdiText, MeasuringGivesTheAdvanceAndTheCellHeight)
{
    const fw::LOGFONT lf = Font(L"Arial", 30, fw::FW_BOLD);
    fw::CFont font;
    font.CreateFontIndirect(&lf);
    Memory m(10, 10);
    m.dc.SelectObject(&font);

    const QFontMetrics metrics(fw::ToQFont(lf));
    const fw::CSize extent = m.dc.GetTextExtent(QStringLiteral("Max Temp"));
    EXPECT_EQ(extent.cx, metrics.horizontalAdvance(QStringLiteral("Max Temp")));
    EXPECT_EQ(extent.cy, metrics.height());

    CRect rc{};
    // DT_CALCRECT only measures: right and bottom are set from the rectangle's own left and top,
    // and DT_CENTER does not shift it.
    const int nHeight = m.dc.DrawText(QStringLiteral("Max Temp"), &rc, fw::DT_CALCRECT | fw::DT_CENTER);
    EXPECT_EQ(rc, (CRect{0, 0, extent.cx, extent.cy}));
    EXPECT_EQ(nHeight, extent.cy);

    CRect rcTwo{5, 7, 5, 7};
    m.dc.DrawText(QStringLiteral("Reference\nMax"), &rcTwo, fw::DT_CALCRECT);
    // For several lines the width is that of the widest line, here "Reference", and the height is
    // one cell per line; the corner stays at (5, 7).
    EXPECT_EQ(rcTwo, (CRect{5, 7, 5 + metrics.horizontalAdvance(QStringLiteral("Reference")), 7 + 2 * extent.cy}));
    EXPECT_TRUE(m.surface.Changed().empty()) << "measuring draws nothing";
}

TEST(GdiText, TextOutPlacesTheCellByItsTopLeftCornerAsAligned)
{
    const fw::LOGFONT lf = Font(L"Arial", 30);
    fw::CFont font;
    font.CreateFontIndirect(&lf);
    const QString text = QStringLiteral("Warning!");
    struct Case {
        uint32_t nAlign;
        // The field holds a code, not the shift itself: 0 leaves the left edge at x, 1 moves it
        // left by half the text width, 2 by the whole width.
        int nShift; // the cell's left edge relative to x, in text widths: 0, -1/2, -1
    };
    const Case cases[] = {
        {fw::TA_LEFT | fw::TA_TOP, 0}, {fw::TA_CENTER | fw::TA_TOP, 1}, {fw::TA_RIGHT | fw::TA_TOP, 2}};
    for (const Case& c : cases) {
        Memory m(300, 80);
        m.dc.SelectObject(&font);
        // A new context draws text opaque; then the whole cell would change and BoundsOf() would
        // measure the background box instead of the glyphs.
        m.dc.SetBkMode(fw::TRANSPARENT);
        m.dc.SetTextColor(RGB(255, 0, 0));
        m.dc.SetTextAlign(c.nAlign);
        const fw::CSize extent = m.dc.GetTextExtent(text);
        const int x = 150;
        const int y = 20;
        m.dc.TextOut(x, y, text);
        // The half width is rounded down, as the integer division does: a text 101 pixels wide
        // centred on 150 has its left edge at 100.
        const int nLeft = x - (c.nShift == 0 ? 0 : c.nShift == 1 ? extent.cx / 2 : extent.cx);
        const CRect cell{nLeft, y, nLeft + extent.cx, y + extent.cy};
        const CRect ink = BoundsOf(m.surface.Changed());
        ASSERT_FALSE(ink.IsRectEmpty()) << c.nAlign;
        // The ink lies in the cell (one pixel of anti-aliasing either side) and fills most of it.
        CRect rcLoose = cell;
        rcLoose.InflateRect(1, 1);
        EXPECT_TRUE(Inside(ink, rcLoose)) << c.nAlign;
        EXPECT_GT(ink.Width(), extent.cx * 3 / 4) << c.nAlign;
        EXPECT_LT(ink.top, y + extent.cy / 3) << "capitals reach up near the cell's top";
        EXPECT_EQ(m.dc.GetTextAlign(), c.nAlign);
    }
}

TEST(GdiText, AnOpaqueBackgroundFillsExactlyTheCell)
{
    // A blank has no ink: what changes is the background box alone.
    const fw::LOGFONT lf = Font(L"Arial", 20);
    fw::CFont font;
    font.CreateFontIndirect(&lf);
    const QString blanks = QStringLiteral("    ");
    Memory m(100, 60);
    m.dc.SelectObject(&font);
    m.dc.SetBkMode(fw::OPAQUE);
    m.dc.SetBkColor(RGB(0xF0, 0xF0, 0xF0));
    const fw::CSize extent = m.dc.GetTextExtent(blanks);
    // The clipped case below is 5 pixels wide, and its expected box fills all of that width. This
    // holds only if the blanks measure at least 5 pixels.
    ASSERT_GT(extent.cx, 4);

    m.dc.TextOut(3, 4, blanks);
    EXPECT_EQ(m.surface.Changed(), PixelsOf(3, 4, 3 + extent.cx, 4 + extent.cy));

    struct Case {
        uint32_t nFormat;
        CRect rc;
        CRect box; // where the background lands
    };
    // The boxes are worked out from the measured cell, since its size depends on the font. For
    // DT_CENTER the 80 is the rectangle's width, 90 - 10: blanks 22 wide leave 58, half of that is
    // 29, so the box runs from 39 to 61.
    const Case cases[] = {
        {fw::DT_LEFT, {10, 5, 90, 50}, {10, 5, 10 + extent.cx, 5 + extent.cy}},
        {fw::DT_RIGHT, {10, 5, 90, 50}, {90 - extent.cx, 5, 90, 5 + extent.cy}},
        {fw::DT_CENTER,
         {10, 5, 90, 50},
         {10 + (80 - extent.cx) / 2, 5, 10 + (80 - extent.cx) / 2 + extent.cx, 5 + extent.cy}},
        {fw::DT_SINGLELINE | fw::DT_BOTTOM, {10, 5, 90, 50}, {10, 50 - extent.cy, 10 + extent.cx, 50}},
        // Clipped to the rectangle unless DT_NOCLIP.
        {fw::DT_LEFT, {10, 5, 15, 9}, {10, 5, 15, 9}},
        {fw::DT_LEFT | fw::DT_NOCLIP, {10, 5, 15, 9}, {10, 5, 10 + extent.cx, 5 + extent.cy}},
    };
    for (const Case& c : cases) {
        Memory box(100, 60);
        box.dc.SelectObject(&font);
        box.dc.SetBkColor(RGB(0xF0, 0xF0, 0xF0)); // a new context draws text opaque
        CRect rc = c.rc;
        // The return value is the height of the text, not of what was drawn: it is the full cell
        // even in the case clipped to 4 rows.
        EXPECT_EQ(box.dc.DrawText(blanks, &rc, c.nFormat), extent.cy);
        EXPECT_EQ(rc, c.rc) << "drawing leaves the rectangle as it is";
        EXPECT_EQ(box.surface.Changed(), PixelsOf(c.box.left, c.box.top, c.box.right, c.box.bottom)) << c.nFormat;
    }
}

TEST(GdiText, PaintParamsApplyForOneScopeAndPutBackTheContext)
{
    const fw::LOGFONT lf = Font(L"Arial", 15, fw::FW_BOLD);
    // Declared before m so that it outlives the context it is selected into: as the checks below
    // show, GetCurrentFont() gives back the address of this very object, not of a copy.
    fw::CFont font;
    font.CreateFontIndirect(&lf);
    Memory m(10, 10);
    const fw::CFont* pBefore = m.dc.GetCurrentFont();
    {
        fw::PaintParams params;
        params.pDC = &m.dc;
        params.rcArea = {0, 0, 10, 10};
        params.pFont = &font;
        params.crText = RGB(1, 2, 3);
        params.crBack = fw::GetSysColor(fw::COLOR_BTNFACE);
        params.nBkMode = fw::OPAQUE;
        params.nTextAlign = fw::TA_CENTER | fw::TA_TOP;
        fw::PaintScope scope(params);
        EXPECT_EQ(&scope.DC(), &m.dc);
        EXPECT_EQ(m.dc.GetCurrentFont(), &font);
        EXPECT_EQ(m.dc.GetTextColor(), RGB(1, 2, 3));
        EXPECT_EQ(m.dc.GetBkColor(), fw::GetSysColor(fw::COLOR_BTNFACE));
        EXPECT_EQ(m.dc.GetBkMode(), fw::OPAQUE);
        EXPECT_EQ(m.dc.GetTextAlign(), fw::TA_CENTER | fw::TA_TOP);
    }
    // The scope ended with the block, and its destructor has put the values back. Nothing was set
    // on m.dc before the block, so these are a new context's own: black on white, opaque, aligned
    // left and top.
    EXPECT_EQ(m.dc.GetCurrentFont(), pBefore);
    EXPECT_EQ(m.dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(m.dc.GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(m.dc.GetBkMode(), fw::OPAQUE);
    EXPECT_EQ(m.dc.GetTextAlign(), fw::TA_LEFT | fw::TA_TOP);

    fw::CFont none;
    EXPECT_EQ(m.dc.SelectObject(&none), nullptr) << "a font without a font object selects nothing";
    EXPECT_EQ(m.dc.GetCurrentFont(), pBefore);
}

TEST(GdiWindowContext, DrawsOnAPainterAsTheMemoryContextDrawsOnMemory)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0));
    // One pixel in the top left corner differs from the rest, so the checks can tell that the copy
    // starts at the source's (0, 0).
    Memory source(8, 6, RGB(10, 20, 30));
    source.surface.Set(0, 0, RGB(200, 0, 0));
    {
        // The block ends the painting before the image is read. Inside it dc is declared after
        // painter and so goes first, while the painter it draws on still exists.
        QPainter painter(&image);
        fw::CDC dc(&painter, {40, 30});
        EXPECT_TRUE(dc.IsWindowDC());
        dc.FillSolidRect({2, 3, 6, 5}, RGB(0, 255, 0));
        const fw::CPen pen(fw::PS_SOLID, 1, RGB(0, 0, 255));
        dc.SelectObject(&pen);
        dc.MoveTo(10, 1);
        dc.LineTo(10, 4);
        // Five columns and four rows land on x 20 to 24 and y 10 to 13, so (24, 13) is the last
        // pixel copied and (25, 13) and (24, 14) stay black.
        EXPECT_TRUE(dc.BitBlt(20, 10, 5, 4, &source.dc, 0, 0, fw::SRCCOPY));
    }
    const auto at = [&image](int x, int y) { return fw::FromQColor(image.pixelColor(x, y)); };
    EXPECT_EQ(at(2, 3), RGB(0, 255, 0));
    EXPECT_EQ(at(5, 4), RGB(0, 255, 0));
    EXPECT_EQ(at(6, 4), RGB(0, 0, 0)) << "right edge exclusive";
    EXPECT_EQ(at(2, 5), RGB(0, 0, 0)) << "bottom edge exclusive";
    EXPECT_EQ(at(10, 1), RGB(0, 0, 255));
    EXPECT_EQ(at(10, 3), RGB(0, 0, 255));
    EXPECT_EQ(at(10, 4), RGB(0, 0, 0)) << "no end point";
    EXPECT_EQ(at(20, 10), RGB(200, 0, 0));
    EXPECT_EQ(at(24, 13), RGB(10, 20, 30));
    EXPECT_EQ(at(25, 13), RGB(0, 0, 0));
    EXPECT_EQ(at(24, 14), RGB(0, 0, 0));
}

TEST(GdiSysColours, SeededFromAPaletteUntilTheFixedTableIsBack)
{
    // QPalette works out its other roles from this one button colour, so the light and shadow
    // checks below ask the palette for the expected values. WindowText is set by hand to a colour
    // of its own.
    QPalette palette(QColor(0x30, 0x40, 0x50));
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(1, 2, 3));
    fw::SeedSysColours(palette);
    EXPECT_EQ(fw::GetSysColor(fw::COLOR_BTNFACE), RGB(0x30, 0x40, 0x50));
    EXPECT_EQ(fw::GetSysColor(fw::COLOR_WINDOWTEXT), RGB(1, 2, 3));
    EXPECT_EQ(fw::GetSysColor(fw::COLOR_BTNHIGHLIGHT), fw::FromQColor(palette.color(QPalette::Light)));
    EXPECT_EQ(fw::GetSysColor(fw::COLOR_3DDKSHADOW), fw::FromQColor(palette.color(QPalette::Shadow)));
    // The colour table is shared by the whole process, so the seeded colours would otherwise stay
    // for later tests. The checks above are EXPECT, not ASSERT, so that a failure there does not
    // skip this call.
    fw::UseFixedSysColours();
    EXPECT_EQ(fw::GetSysColor(fw::COLOR_BTNFACE), RGB(0xF0, 0xF0, 0xF0));
}

namespace {

// A picture with a different colour in nearly every pixel, for text to be mixed into.
void FillVaried(TestSurface& surface)
{
    // Each channel wraps at 256 to stay within a byte: pixel (10, 20) becomes RGB(90, 130, 200).
    // Every pixel is overwritten, so a second call also removes text drawn since the first.
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            surface.Set(x, y, RGB((x * 7 + y) % 256, (y * 5 + x * 3) % 256, (x * y) % 256));
}

// Compares pixel by pixel over the size of a and stops at the first difference; b must be at least
// as large.
bool SameBytes(const TestSurface& a, const TestSurface& b)
{
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y))
                return false;
    return true;
}

} // namespace

// A text mask draws exactly the pixels of the TextOut it stands for: small and large glyphs (the
// largest are filled as paths), dark, saturated and mixed colours, over a varied picture, partly or
// wholly outside it. A mask of other text, another font or another alignment draws the text itself.
TEST(TextMask, DrawsThePixelsOfTheTextOut)
{
    // The positions are chosen against the 520 by 200 surfaces below: (-20, -10) cuts the text at
    // the left and top, a cell 120 high at y 100 would end at 220, past the bottom, and (600, 300)
    // is wholly outside. Right and bottom of rcAt are not used.
    struct Row {
        int nHeight;
        COLORREF cr;
        CRect rcAt; // left, top of the cell
    } rows[] = {
        {20, RGB(0, 0, 0), {5, 5, 0, 0}},         {60, RGB(255, 0, 0), {10, 0, 0, 0}},
        {60, RGB(0, 0, 0), {12, 2, 0, 0}},        {90, RGB(255, 0, 0), {3, 3, 0, 0}},
        {90, RGB(90, 160, 37), {-20, -10, 0, 0}}, {120, RGB(200, 30, 220), {40, 100, 0, 0}},
        {60, RGB(0, 0, 0), {600, 300, 0, 0}},
    };
    const QString text = QStringLiteral("Warning!");
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "height " << row.nHeight << " at " << row.rcAt.left << ", " << row.rcAt.top);
        const fw::LOGFONT lf = Font(L"Arial", row.nHeight);
        fw::CFont font;
        font.CreateFontIndirect(&lf);
        // The mask is made from font and text alone; the colour comes from the context and the
        // position from the TextOut call.
        const fw::TextMask mask(lf, text);
        ASSERT_FALSE(mask.IsEmpty());
        EXPECT_TRUE(mask.IsFor(lf, text));
        EXPECT_FALSE(mask.IsFor(lf, QStringLiteral("Warnung!")));

        Memory direct(520, 200);
        Memory masked(520, 200);
        for (Memory* m : {&direct, &masked}) {
            FillVaried(m->surface);
            m->dc.SelectObject(&font);
            m->dc.SetBkMode(fw::TRANSPARENT);
            m->dc.SetTextColor(row.cr);
        }
        direct.dc.TextOut(row.rcAt.left, row.rcAt.top, text);
        masked.dc.TextOut(row.rcAt.left, row.rcAt.top, mask);
        EXPECT_TRUE(SameBytes(direct.surface, masked.surface));

        // Centred: not what the mask was made for; the text is drawn as TextOut draws it.
        for (Memory* m : {&direct, &masked}) {
            // Both surfaces still hold the text of the first round, so they are filled again
            // before the next comparison.
            FillVaried(m->surface);
            m->dc.SetTextAlign(fw::TA_CENTER | fw::TA_TOP);
        }
        direct.dc.TextOut(260, row.rcAt.top, text);
        masked.dc.TextOut(260, row.rcAt.top, mask);
        EXPECT_TRUE(SameBytes(direct.surface, masked.surface));
    }
}
