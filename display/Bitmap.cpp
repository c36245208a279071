/*
 * Two sizes are kept apart: SetSize only records the wanted one, and Create turns it into pixels
 * and copies it to the header. Drawing and clipping go by the header, so between the two calls
 * they still work on the old pixels, while GetWidth and GetHeight already report the new size. A
 * pixel is three bytes, blue first, and the width is a multiple of 4, so rows follow one another
 * without padding. Public drawing calls cut or test coordinates before they reach At, which does
 * no check itself.
 */
#include "display/Bitmap.h"

#include "model/SaturatingCast.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

void Bitmap::SetSize(int w, int h)
{
    if (w <= 0 || h <= 0) {
        m_nWidth = 0;
        m_nHeight = 0;
        return;
    }
    // Rounded up in 64 bits: a width near the int limit gives no pixels rather than a wrap.
    const int64_t nRounded = (static_cast<int64_t>(w) + 3) / 4 * 4;
    // A width of 5 becomes 8 and 8 stays 8; 2147483647 would round to 2147483648, which no int
    // holds, so it becomes 0.
    m_nWidth = nRounded > std::numeric_limits<int>::max() ? 0 : static_cast<int>(nRounded);
    m_nHeight = m_nWidth == 0 ? 0 : h;
}

void Bitmap::Create(const fw::CDC* pDC)
{
    if (pDC == nullptr)
        return;
    if (HasPixels() && m_bmi.biWidth == m_nWidth && m_bmi.biHeight == m_nHeight && m_bmi.biPlanes == m_nPlanes &&
        m_bmi.biBitCount == m_nBitCount)
        return;

    // The old pixels and header go before the new memory is requested, so a failure below leaves
    // an empty bitmap, not a header that describes missing pixels.
    m_Pixels.clear();
    m_Pixels.shrink_to_fit();
    m_bmi = fw::BITMAPINFOHEADER{};
    m_nSizeBytes = 0;
    const int64_t nBytes = static_cast<int64_t>(m_nBitCount / 8) * m_nWidth * m_nHeight;
    // The byte count must fit m_nSizeBytes: 30000 by 30000 needs 2,700,000,000 bytes and therefore
    // gets no pixels.
    if (nBytes <= 0 || nBytes > std::numeric_limits<int>::max())
        return;
    try {
        m_Pixels.assign(static_cast<size_t>(nBytes), 0);
    } catch (const std::bad_alloc&) {
        return;
    }
    m_bmi.biWidth = m_nWidth;
    m_bmi.biHeight = m_nHeight;
    m_bmi.biPlanes = static_cast<uint16_t>(m_nPlanes);
    m_bmi.biBitCount = static_cast<uint16_t>(m_nBitCount);
    m_nSizeBytes = static_cast<int>(nBytes);
}

fw::PixelSurface Bitmap::GetHandle()
{
    if (!HasPixels())
        return {};
    // The surface points into m_Pixels without owning it; a Create that replaces the pixels leaves
    // an earlier surface dangling.
    return {m_Pixels.data(), m_bmi.biWidth, m_bmi.biHeight, static_cast<size_t>(m_bmi.biWidth) * 3};
}

Bitmap& Bitmap::CopyBits(const Bitmap& source)
{
    // The bytes are copied without regard to row length, so the picture keeps its shape only
    // between equal widths. With unequal heights the topmost rows are the ones copied.
    if (HasPixels() && source.HasPixels() && &source != this) {
        const size_t nBytes = std::min(m_Pixels.size(), source.m_Pixels.size());
        std::copy_n(source.m_Pixels.begin(), nBytes, m_Pixels.begin());
    }
    return *this;
}

bool Bitmap::Contains(int64_t x, int64_t y) const
{
    return HasPixels() && x >= 0 && y >= 0 && x < m_bmi.biWidth && y < m_bmi.biHeight;
}

// Row y counted from the bottom lives in memory row height - 1 - y.
uint8_t* Bitmap::At(int x, int y)
{
    // In a bitmap 8 wide and 4 high, pixel (2, 0) lies in memory row 3, at byte (3 x 8 + 2) x 3 =
    // 78.
    const size_t nRow = static_cast<size_t>(fw::FlipRow(m_bmi.biHeight, y));
    return m_Pixels.data() + (nRow * static_cast<size_t>(m_bmi.biWidth) + static_cast<size_t>(x)) * 3;
}

const uint8_t* Bitmap::At(int x, int y) const
{
    return const_cast<Bitmap*>(this)->At(x, y);
}

void Bitmap::WritePixel(int64_t x, int64_t y, uint32_t pixel)
{
    if (Contains(x, y))
        WritePixelInside(static_cast<int>(x), static_cast<int>(y), pixel);
}

void Bitmap::WritePixelInside(int x, int y, uint32_t pixel)
{
    uint8_t* p = At(x, y);
    p[0] = static_cast<uint8_t>(pixel & 0xFF);
    p[1] = static_cast<uint8_t>((pixel >> 8) & 0xFF);
    p[2] = static_cast<uint8_t>((pixel >> 16) & 0xFF);
}

void Bitmap::SetPixel(int x, int y, uint32_t pixel)
{
    WritePixel(x, y, pixel);
}

fw::COLORREF Bitmap::GetPixel(int x, int y) const
{
    if (!Contains(x, y))
        return fw::CLR_INVALID;
    const uint8_t* p = At(x, y);
    // The result is a COLORREF, whereas SetPixel takes pixel order, so a value read here needs
    // conversion before it is written back.
    return fw::RGB(p[2], p[1], p[0]);
}

bool Bitmap::Cut(const fw::CRect& rc, fw::CRect& rcCut) const
{
    // Bottom-up coordinates make top the larger row number; a rectangle given the other way round
    // is rejected, not swapped.
    if (!HasPixels() || rc.left > rc.right || rc.bottom > rc.top)
        return false;
    rcCut.left = std::max(rc.left, 0);
    rcCut.bottom = std::max(rc.bottom, 0);
    rcCut.right = std::min(rc.right, m_bmi.biWidth - 1);
    rcCut.top = std::min(rc.top, m_bmi.biHeight - 1);
    // A rectangle wholly outside ends up reversed: columns 20 to 30 on a width of 16 become 20 to
    // 15, which gives false.
    return rcCut.left <= rcCut.right && rcCut.bottom <= rcCut.top;
}

void Bitmap::FillRect(const fw::CRect& rc, fw::COLORREF cr)
{
    fw::CRect rcCut;
    if (!Cut(rc, rcCut))
        return;
    // One row pixel by pixel, the others copied from it.
    uint8_t* pFirst = At(rcCut.left, rcCut.bottom);
    uint8_t* p = pFirst;
    for (int x = rcCut.left; x <= rcCut.right; ++x, p += 3) {
        p[0] = fw::GetBValue(cr);
        p[1] = fw::GetGValue(cr);
        p[2] = fw::GetRValue(cr);
    }
    // Both edges count: columns 2 to 5 are 4 pixels, 12 bytes.
    const size_t nBytes = static_cast<size_t>(rcCut.right - rcCut.left + 1) * 3;
    for (int y = rcCut.bottom + 1; y <= rcCut.top; ++y)
        std::memcpy(At(rcCut.left, y), pFirst, nBytes);
}

void Bitmap::BlendRect(const fw::CRect& rc, fw::COLORREF cr, double alpha)
{
    fw::CRect rcCut;
    if (!Cut(rc, rcCut))
        return;
    // Both products are truncated before they are added: alpha 0.5, colour 255 and old value 101
    // give 127 + 50 = 177, not 178.
    const int nRed = SaturatingCast<int>(alpha * fw::GetRValue(cr));
    const int nGreen = SaturatingCast<int>(alpha * fw::GetGValue(cr));
    const int nBlue = SaturatingCast<int>(alpha * fw::GetBValue(cr));
    const double keep = 1.0 - alpha;
    const auto mix = [keep](int nProduct, uint8_t old) {
        // The sum is taken in 64 bits because each term can reach the int limits. An alpha above 1
        // is caught by the clamp: alpha 2, colour 200 and old value 100 give 400 - 100 = 300,
        // stored as 255.
        const int64_t v = static_cast<int64_t>(nProduct) + SaturatingCast<int>(keep * old);
        return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255));
    };
    // Each channel's new value follows from its old one alone: worked out once for every value.
    std::array<std::array<uint8_t, 256>, 3> mixed; // blue, green, red
    for (int v = 0; v < 256; ++v) {
        mixed[0][static_cast<size_t>(v)] = mix(nBlue, static_cast<uint8_t>(v));
        mixed[1][static_cast<size_t>(v)] = mix(nGreen, static_cast<uint8_t>(v));
        mixed[2][static_cast<size_t>(v)] = mix(nRed, static_cast<uint8_t>(v));
    }
    for (int y = rcCut.bottom; y <= rcCut.top; ++y) {
        uint8_t* p = At(rcCut.left, y);
        for (int x = rcCut.left; x <= rcCut.right; ++x, p += 3) {
            p[0] = mixed[0][p[0]];
            p[1] = mixed[1][p[1]];
            p[2] = mixed[2][p[2]];
        }
    }
}

void Bitmap::DrawLine(int x0, int y0, int x1, int y1, fw::COLORREF cr)
{
    if (!HasPixels())
        return;
    // End points beyond the top or the right edge are moved onto it, each coordinate on its own.
    const int64_t nMaxX = m_bmi.biWidth - 1;
    const int64_t nMaxY = m_bmi.biHeight - 1;
    // Negative coordinates are kept, and WritePixel drops the pixels there. Moving one coordinate
    // alone changes the slope: on 16 by 16 pixels, (0, 0) to (30, 10) is drawn to (15, 10).
    int64_t x = std::min<int64_t>(x0, nMaxX);
    int64_t y = std::min<int64_t>(y0, nMaxY);
    const int64_t xEnd = std::min<int64_t>(x1, nMaxX);
    const int64_t yEnd = std::min<int64_t>(y1, nMaxY);
    const uint32_t pixel = fw::ColourToPixel(cr);

    // The loops below step first and write afterwards, so the start pixel is written here; for two
    // equal end points it is the only one.
    WritePixel(x, y, pixel);
    if (y == yEnd && y >= 0 && x != xEnd) {
        // A row: every pixel from the first end point to the second, those outside left out.
        const int64_t nFrom = std::max<int64_t>(std::min(x, xEnd), 0);
        const int64_t nTo = std::min<int64_t>(std::max(x, xEnd), nMaxX);
        if (y < m_bmi.biHeight)
            for (int64_t i = nFrom; i <= nTo; ++i)
                WritePixelInside(static_cast<int>(i), static_cast<int>(y), pixel);
        return;
    }
    const int64_t dx = std::llabs(xEnd - x);
    const int64_t dy = std::llabs(yEnd - y);
    const int64_t sx = xEnd < x ? -1 : 1;
    const int64_t sy = yEnd < y ? -1 : 1;
    // The longer axis advances every step, the other when the error reaches 0. From (0, 0) to (4,
    // 2) the error starts at 0 and the pixels are (1, 1), (2, 1), (3, 2), (4, 2). Drawn from the
    // other end, the line passes through (3, 1) and (1, 0) instead, so the order of the end points
    // matters.
    if (dx > dy) {
        int64_t err = 2 * dy - dx;
        while (x != xEnd) {
            if (err >= 0) {
                y += sy;
                err -= 2 * dx;
            }
            x += sx;
            err += 2 * dy;
            WritePixel(x, y, pixel);
        }
    } else {
        // Equal distances come here too; the error is then never negative at the test, and both
        // coordinates move at every step.
        int64_t err = 2 * dx - dy;
        while (y != yEnd) {
            if (err >= 0) {
                x += sx;
                err -= 2 * dy;
            }
            y += sy;
            err += 2 * dx;
            WritePixel(x, y, pixel);
        }
    }
}

void Bitmap::DrawPolyline(std::span<const fw::CPoint> points, fw::COLORREF cr, bool bClosed)
{
    if (points.empty())
        return;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        DrawLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, cr);
    // A single point draws nothing when open and one pixel when closed.
    if (bClosed)
        DrawLine(points.back().x, points.back().y, points.front().x, points.front().y, cr);
}
