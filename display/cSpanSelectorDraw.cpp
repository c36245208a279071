// The span selector's picture: the cached histogram, and on each paint's copy of it the span bar,
// the labels, the darkening outside the span and the band tints.
#include "display/cSpanSelector.h"

#include "display/TemperatureText.h"

#include "model/SaturatingCast.h"
#include "model/cIRKetra.h"
#include "model/cPaletteTable.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/PaintParams.h"
#include "platform/gdi/SysColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Paints in two stages. GetBitmap keeps the ticks, the black line and the coloured columns in
// m_HistogramBitmap, redraws them when the size, the image or the span changed, and copies them to
// m_Bitmap. Draw then puts the bar, darkening and tints on that copy, so GetBitmap has to run
// first. Rows in both bitmaps count from the bottom: the bar takes rows 0 to 10, the black line
// row 11 and the histogram the rows from 12 up. The labels go through the device context instead,
// in pane coordinates with y downwards.
constexpr fw::COLORREF kBlack = fw::RGB(0, 0, 0);
constexpr fw::COLORREF kTick = fw::RGB(0, 255, 0);
constexpr fw::COLORREF kBlueTint = fw::RGB(0, 0, 230);
constexpr fw::COLORREF kRedTint = fw::RGB(230, 0, 0);
constexpr double kDarkening = 0.2;
constexpr double kTint = 0.4;
constexpr int kBaseline = 11;        // the black line over the bar
constexpr int kHistogramBottom = 12; // the lowest row above it
constexpr int kTickLength = 5;
constexpr int kMinBarWidth = 6;
constexpr int kLabelGap = 2;
// The steps equal m_nLabelHeight, giving the blue and the red range a line each below the span's.
constexpr int kBlueLabelOffset = 15;
constexpr int kRedLabelOffset = 30;

// The column of a position: W x p truncated.
int ColumnOf(int nWidth, double p)
{
    return SaturatingCast<int>(nWidth * p);
}

// A palette index as the histogram takes it: clamped to 255 and wrapped below 0, 0 for a scale
// that is not finite (handles that coincide).
uint8_t HistogramIndex(int nOffset, double cs)
{
    if (!std::isfinite(cs))
        return 0;
    // Columns left of the low handle have a negative offset and take index 0, the colour at the
    // span's low end.
    const double v = std::min(std::max(nOffset, 0) * cs, 255.0);
    return static_cast<uint8_t>(SaturatingCast<int32_t>(v));
}

} // namespace

Bitmap* cSpanSelector::GetBitmap(fw::CDC* pDC, int cx, int cy)
{
    if (pDC == nullptr || cx == 0 || cy == 0)
        return nullptr;
    if (cx != m_nCacheWidth || cy != m_nCacheHeight || m_bRebuild || m_lChange.load() == 1) {
        m_HistogramBitmap.SetSize(cx, cy);
        m_HistogramBitmap.Create(pDC);
        m_bRebuild = false;
        m_nCacheWidth = cx;
        m_nCacheHeight = cy;
        m_HistogramBitmap.FillRect(m_rcPlot, fw::GetSysColor(fw::COLOR_BTNFACE));
        if (m_pImage != nullptr) {
            // This paint draws nothing; later cached paints show the plain background.
            if (!m_pImage->IsValid())
                return nullptr;
            const int w = m_nWidth;
            const int h = m_nHeight;
            m_HistogramBitmap.DrawLine(0, kBaseline, w - 1, kBaseline, kBlack);
            const int nMargin = SaturatingCast<int>(w * 0.1);
            const int x10 = nMargin;
            const int x90 = w - 1 - nMargin;
            // Each tick is two columns wide and marks an end of the data range, positions 0.1 and
            // 0.9, at the bottom and at the top.
            for (const int x : {x10, x10 - 1, x90, x90 + 1}) {
                m_HistogramBitmap.DrawLine(x, kHistogramBottom, x, kHistogramBottom + kTickLength - 1, kTick);
                m_HistogramBitmap.DrawLine(x, h - kTickLength, x, h - 1, kTick);
            }
            // One bin per column. At width 200 the margin is 20, so x10 is 20, x90 is 179 and
            // there are 159 bins. A new width therefore needs a new count, and it has to come
            // before the columns are drawn from the bins.
            if (m_nBinCount != x90 - x10) {
                m_nBinCount = x90 - x10;
                BuildHistogram();
            }
            DrawHistogram({x10, h - 13, x90, kHistogramBottom}, &m_HistogramBitmap);
        }
    }
    // Draw blends into m_Bitmap, so each paint starts from a fresh copy; blending into the cache
    // would darken it further with every paint.
    m_Bitmap.SetSize(cx, cy);
    m_Bitmap.Create(pDC);
    m_Bitmap.CopyBits(m_HistogramBitmap);
    return &m_Bitmap;
}

void cSpanSelector::DrawHistogram(const fw::CRect& rc, Bitmap* pBitmap)
{
    const int nRows = std::abs(rc.bottom - rc.top);
    if (!m_pBins || nRows < 8 || rc.right - rc.left < 8)
        return;
    m_nFirstColumn = rc.left;
    m_nEndColumn = rc.right;

    const cPaletteTable palettes;
    const auto nPalette = static_cast<uint8_t>(m_nColourMap);
    // Palette steps per column, spreading the 256 entries over the span. At width 200 with handles
    // at 0.25 and 0.75 this is 255 / 100 = 2.55: column 50 takes index 0, column 100 takes 127,
    // and from column 151 on the cap of 255 applies.
    const double cs = 255.0 / ((m_dSpanHigh - m_dSpanLow) * m_nWidth);
    // Rows per counted value, so the fullest bin fills the height; a peak of 0 counts as 1 to
    // avoid dividing by zero.
    const double hs = static_cast<double>(nRows) / std::max(m_nPeak, 1);
    const int s0 = ColumnOf(m_nWidth, m_dSpanLow);
    // The outline's previous height. It starts at or just above the first column's own top, so
    // that column never draws a rise into the column left of the histogram.
    int pt = rc.bottom + SaturatingCast<int>(hs * m_pBins[0]);

    // rc comes from the caller and may be wider than the bins; the smaller count keeps the reads
    // inside the array.
    const int nColumns = std::min(rc.right - rc.left, m_nBinCount);
    for (int i = 0; i < nColumns; ++i) {
        const int x = rc.left + i;
        const int32_t nCount = m_pBins[static_cast<size_t>(i)];
        int h = SaturatingCast<int>(nCount * hs);
        // A bin with few values stays visible: with 75 rows and a peak of 1000, a count of 5
        // scales to 0.375 rows and is raised to 1.
        if (nCount > 0)
            h = std::max(h, 1);
        const int t = rc.bottom + std::max(h - 1, 0);
        if (h > 0)
            pBitmap->DrawLine(x, rc.bottom, x, t, palettes.GetColour(HistogramIndex(x - s0, cs), nPalette));
        // A fall is drawn in this column, a rise in the previous one, so the black step lies on
        // the taller side's lower neighbour or its own edge without a gap. From row 20 down to 15,
        // column x gets rows 15 to 19.
        if (pt > t)
            pBitmap->DrawLine(x, t, x, pt - 1, kBlack);
        if (pt < t)
            pBitmap->DrawLine(x - 1, pt, x - 1, t - 1, kBlack);
        pBitmap->SetPixel(x, t, 0);
        pt = t;
    }
}

bool cSpanSelector::Draw(fw::CDC* pDC)
{
    if (m_pImage == nullptr)
        return false;
    const int w = m_nWidth;
    const int h = m_nHeight;
    DrawSpanBar(ColumnOf(w, m_dSpanLow), ColumnOf(w, m_dSpanHigh));
    DrawRangeLabels(pDC, m_dSpanLow, m_dSpanHigh, 0);
    if ((m_nIsothermFlags & 1) != 0)
        DrawRangeLabels(pDC, m_dBlueLow, m_dBlueHigh, kBlueLabelOffset);
    if ((m_nIsothermFlags & 2) != 0)
        DrawRangeLabels(pDC, m_dRedLow, m_dRedHigh, kRedLabelOffset);

    // Outside the span: darkened, or an arrow where the limit lies beyond the pane.
    const int yc = kHistogramBottom + (h - 13) / 2;
    // A limit exactly on the pane's edge, 0 or 1, gets the arrow too. At width 200 a low handle at
    // 0.25 darkens columns 0 to 50.
    if (m_dSpanLow > 0) {
        m_Bitmap.BlendRect({0, h - 1, std::min(ColumnOf(w, m_dSpanLow), w - 1), kHistogramBottom}, kBlack, kDarkening);
    } else {
        const std::array<fw::CPoint, 3> arrow{{{0, yc}, {7, yc + 7}, {7, yc - 7}}};
        m_Bitmap.DrawPolyline(arrow, kBlack, true);
    }
    if (m_dSpanHigh < 1) {
        m_Bitmap.BlendRect({std::max(ColumnOf(w, m_dSpanHigh), 0), h - 1, w - 1, kHistogramBottom}, kBlack, kDarkening);
    } else {
        const std::array<fw::CPoint, 3> arrow{{{w - 1, yc}, {w - 8, yc + 7}, {w - 8, yc - 7}}};
        m_Bitmap.DrawPolyline(arrow, kBlack, true);
    }

    // The bands, cut to the back buffer and never beyond position 0.9999 on the high side.
    auto tint = [&](double low, double high, fw::COLORREF cr) {
        // Both corners are clamped to the bitmap. At width 200, position 0.9999 gives column 199,
        // the last one, where 1.0 would give 200.
        const int nLastColumn = m_Bitmap.GetWidth() - 1;
        const int nLastRow = m_Bitmap.GetHeight() - 1;
        const fw::CRect rc{std::max(std::min(ColumnOf(w, std::max(low, 0.0)), nLastColumn), 0),
                           std::max(std::min(h - 1, nLastRow), 0),
                           std::max(std::min(ColumnOf(w, std::min(high, 0.9999)), nLastColumn), 0),
                           std::max(std::min(kHistogramBottom, nLastRow), 0)};
        m_Bitmap.BlendRect(rc, cr, kTint);
    };
    if ((m_nIsothermFlags & 1) != 0)
        tint(m_dBlueLow, m_dBlueHigh, kBlueTint);
    if ((m_nIsothermFlags & 2) != 0)
        tint(m_dRedLow, m_dRedHigh, kRedTint);

    m_lChange.exchange(0);
    return true;
}

void cSpanSelector::DrawSpanBar(int a, int b)
{
    const int m = m_rcPlot.left;
    const int n = m_rcPlot.right;
    const int h = m_nBarHeight;
    // Widens to the left first: 50 to 52 becomes 46 to 52. Against the left edge the bar grows
    // right instead, so -3 to 3 becomes 0 to 6. Against the right edge at 199, 197 to 203 becomes
    // 194 to 199.
    if (b - a < kMinBarWidth)
        a = b - kMinBarWidth;
    if (a < m) {
        a = m;
        if (b - a < kMinBarWidth)
            b = kMinBarWidth;
    }
    if (b > n) {
        b = n;
        if (b - a < kMinBarWidth)
            a = b - 5;
    }
    // Light lines run along the left and top, shadows along the bottom and right, which makes the
    // bar look raised.
    const std::array<fw::CPoint, 3> light{{{a, 1}, {a, h}, {b - 1, h}}};
    const std::array<fw::CPoint, 3> highlight{{{a + 1, 2}, {a + 1, h - 1}, {b - 2, h - 1}}};
    const std::array<fw::CPoint, 3> shadow{{{a + 1, 1}, {b - 1, 1}, {b - 1, h - 1}}};
    const std::array<fw::CPoint, 3> darkShadow{{{a, 0}, {b, 0}, {b, h}}};
    m_Bitmap.DrawPolyline(light, fw::GetSysColor(fw::COLOR_3DLIGHT), false);
    m_Bitmap.DrawPolyline(highlight, fw::GetSysColor(fw::COLOR_BTNHIGHLIGHT), false);
    m_Bitmap.DrawPolyline(shadow, fw::GetSysColor(fw::COLOR_BTNSHADOW), false);
    m_Bitmap.DrawPolyline(darkShadow, fw::GetSysColor(fw::COLOR_3DDKSHADOW), false);
}

QString cSpanSelector::LabelText(double p) const
{
    if (m_pImage == nullptr)
        return {};
    // A position beyond the 16-bit raw range reads as the range's end, not as a wrapped value.
    const auto nRaw = static_cast<uint16_t>(std::clamp(PositionToValue(p), 0, 65535));
    return display::TemperatureText(m_pImage->RawToDisplayTemp(nRaw, 2.0f, true), m_pImage->m_strUnitText);
}

display::LabelPlace cSpanSelector::PlaceLowLabel(const fw::CRect& rcLine, double low, int nTextWidth) const
{
    const int xl = ColumnOf(m_nWidth, low);
    // The text goes left of its handle if it fits there. With the line starting at 4 and text 60
    // wide, a handle at column 100 leaves room (64 <= 98) and the text ends at 96; at column 50 it
    // does not, and the text starts at 6.
    if (low >= 0 && rcLine.left + nTextWidth <= xl - kLabelGap)
        return {{rcLine.left, rcLine.top, xl - 4, rcLine.bottom}, fw::DT_RIGHT};
    return {{rcLine.left + kLabelGap, rcLine.top, rcLine.right, rcLine.bottom}, fw::DT_LEFT};
}

display::LabelPlace cSpanSelector::PlaceHighLabel(const fw::CRect& rcLine, double high, int nTextWidth) const
{
    const int xh = ColumnOf(m_nWidth, high);
    const int nRight = rcLine.right - kLabelGap;
    // A limit beyond the pane drops its label one line.
    if (high > 1)
        return {{rcLine.left, rcLine.top + m_nLabelHeight, nRight, rcLine.bottom}, fw::DT_RIGHT};
    if (xh + nTextWidth <= nRight)
        return {{xh, rcLine.top, rcLine.right, rcLine.bottom}, fw::DT_LEFT};
    return {{rcLine.left, rcLine.top, nRight, rcLine.bottom}, fw::DT_RIGHT};
}

void cSpanSelector::DrawRangeLabels(fw::CDC* pDC, double low, double high, int nOffset)
{
    fw::PaintParams params;
    params.pDC = pDC;
    params.rcArea = m_rcPane;
    params.rcArea.top += nOffset;
    params.pFont = &m_LabelFont;
    params.crText = kBlack;
    params.crBack = fw::GetSysColor(fw::COLOR_BTNFACE);
    params.nBkMode = fw::OPAQUE;
    const fw::PaintScope scope(params);

    auto draw = [&](const QString& text, auto place) {
        fw::CRect rcMeasure = scope.Area();
        // DT_CALCRECT only measures the text and draws nothing; the width then decides the place.
        pDC->DrawText(text, &rcMeasure, fw::DT_CALCRECT);
        display::LabelPlace where = place(rcMeasure.Width());
        pDC->DrawText(text, &where.rc, where.nFormat);
    };
    draw(LabelText(low), [&](int tw) { return PlaceLowLabel(scope.Area(), low, tw); });
    draw(LabelText(high), [&](int tw) { return PlaceHighLabel(scope.Area(), high, tw); });
}
