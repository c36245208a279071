/*
 * Paints the palette scale into a cached bitmap and writes the span's temperatures as text.
 * GetBitmap redraws the cache only for a new size or when m_bRebuild is set, then copies it into
 * m_Bitmap on each successful call, so drawing on the returned bitmap leaves the cache untouched.
 * The labels are not cached: Draw forms them from the image's current span each time.
 */
#include "display/cColourBar.h"

#include "display/TemperatureText.h"

#include "model/SaturatingCast.h"
#include "model/cIRKetra.h"
#include "model/cPaletteTable.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/PaintParams.h"
#include "platform/gdi/SysColours.h"

#include <algorithm>

namespace {

constexpr int kMinLabelHeight = 15;

} // namespace

// A picture of 60 x 300 gives left 15, top 20, right 45, bottom 280. One of 60 x 30 gives top 20
// and bottom 10, which DrawGradient skips.
fw::CRect cColourBar::GradientRect(int cx, int cy)
{
    // Both margins follow the width.
    return {cx / 4, cx / 3, cx - cx / 4, cy - cx / 3};
}

int cColourBar::GradientIndex(int k, int n)
{
    if (n <= 0)
        return 0;
    // The step is single precision; the product is formed in double from it.
    const float s = static_cast<float>(255.0 / n);
    // With 100 rows the step is 2.55, so row 99 gives 252.45 and index 252; the last row need not
    // reach 255. The limit keeps a k beyond the gradient inside the palette.
    return std::min(SaturatingCast<int>(static_cast<double>(k) * static_cast<double>(s)), 255);
}

Bitmap* cColourBar::GetBitmap(fw::CDC* pDC, int cx, int cy)
{
    if (pDC == nullptr || cx == 0 || cy == 0)
        return nullptr;
    if (cx != m_nCacheWidth || cy != m_nCacheHeight || m_bRebuild) {
        m_bRebuild = false;
        m_nCacheWidth = cx;
        m_nCacheHeight = cy;
        const fw::CRect rcGradient = GradientRect(cx, cy);
        m_GradientBitmap.SetSize(cx, cy);
        m_GradientBitmap.Create(pDC);
        m_GradientBitmap.FillRect(m_rcPlot, fw::GetSysColor(fw::COLOR_BTNFACE));
        DrawGradient(&rcGradient, &m_GradientBitmap);
        m_Bitmap.SetSize(cx, cy);
        m_Bitmap.Create(pDC);
    }
    m_Bitmap.CopyBits(m_GradientBitmap);
    return &m_Bitmap;
}

void cColourBar::DrawGradient(const fw::CRect* pGradient, Bitmap* pBitmap)
{
    const fw::CRect& g = *pGradient;
    const int n = g.bottom - g.top;
    if (n <= 0)
        return;
    const cPaletteTable palettes;
    const auto nPalette = static_cast<uint8_t>(m_nColourMap);
    for (int i = g.top; i < g.bottom; ++i) {
        const auto nIndex = static_cast<uint8_t>(GradientIndex(i - g.top, n));
        pBitmap->DrawLine(g.left, i, g.right, i, palettes.GetColour(nIndex, nPalette));
    }
}

bool cColourBar::Draw(fw::CDC* pDC)
{
    if (m_pImage == nullptr)
        return true;
    const fw::CRect rcArea{0, 0, m_nWidth, m_nHeight};
    DrawSpanLabels(pDC, &rcArea);
    return true;
}

QString cColourBar::SpanLabelText(bool bHigh) const
{
    if (m_pImage == nullptr)
        return {};
    const uint16_t nRaw = bHigh ? m_pImage->m_nSpanHigh : m_pImage->m_nSpanLow;
    return display::TemperatureText(m_pImage->RawToDisplayTemp(nRaw, 2.0f, true), m_pImage->m_strUnitText);
}

void cColourBar::DrawSpanLabels(fw::CDC* pDC, const fw::CRect* pArea)
{
    const int h = std::max(pArea->Width() / 4, kMinLabelHeight);
    // The font is finished before the paint parameters take it, because each of these setters
    // deletes and remakes it.
    m_LabelFont.SetFaceName(L"Arial");
    m_LabelFont.SetBold(true);
    m_LabelFont.SetHeight(h);
    m_LabelFont.SetDC(pDC->GetSafeHdc());

    fw::PaintParams params;
    params.pDC = pDC;
    params.rcArea = *pArea;
    params.pFont = &m_LabelFont;
    params.crText = fw::RGB(0, 0, 0);
    params.nBkMode = fw::TRANSPARENT;
    params.nTextAlign = fw::TA_CENTER | fw::TA_TOP;
    const fw::PaintScope scope(params);

    const int x = pArea->left + pArea->Width() / 2;
    pDC->TextOut(x, pArea->top, SpanLabelText(true));
    // The text hangs down from its y position, so the low label starts one font height above the
    // bottom edge.
    pDC->TextOut(x, pArea->bottom - h, SpanLabelText(false));
}
