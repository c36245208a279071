/*
 * Turns the document's cursor temperatures into lines of text and paints them from top to bottom.
 * GetLines decides which lines appear, with their font, colour and height, and does no drawing.
 * Draw selects the font and colour for each line and hands it to DrawTextLine, which writes it and
 * lowers the top of the shared rectangle for the next one. The lines therefore have to be drawn in
 * list order.
 */
#include "display/cHotSpotDisplay.h"

#include "display/TemperatureText.h"

#include "document/CKetrasPCDoc.h"
#include "model/cIRKetra.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/PaintParams.h"
#include "platform/gdi/SysColours.h"
#include "platform/text/CNumbers.h"
#include "res/AppServices.h"
#include "res/StringIds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kLeftMargin = 2;
constexpr int kTopMargin = 10;
constexpr int kLabelHeight = 25;
constexpr int kValueHeight = 60;
constexpr int kLabelLine = 25;
constexpr int kValueLine = 70;
constexpr int kRightGap = 2;

// The shown text read back as a number, so the difference is that of the shown values.
double ShownValue(double value, const QString& text)
{
    // If the two texts read 37.6 and 36.5, the difference is 1.1, whatever digits they dropped. A
    // value that is not finite is not parsed and makes the difference NaN.
    return std::isfinite(value) ? fw::ParseDouble(text) : std::numeric_limits<double>::quiet_NaN();
}

// The selected font at the largest height below its own at which the text is at most nRoom wide;
// false when none is.
bool FitFont(fw::CDC& dc, const QString& text, int nRoom, fw::CFont& fitted)
{
    const fw::CFont* pFont = dc.GetCurrentFont();
    if (pFont == nullptr || pFont->Description() == nullptr)
        return false;
    fw::LOGFONT lf = *pFont->Description();
    // The sign of a font height tells whether it means character or cell height, so it is kept
    // while the size shrinks.
    const int nSign = lf.lfHeight < 0 ? -1 : 1;
    // Fonts are drawn at most 4096 pixels high.
    const int64_t nOwn = std::min<int64_t>(std::abs(int64_t{lf.lfHeight}), 4096);
    bool bFits = false;
    // The caller has found the font's own height too wide, so a 60-pixel font is tried at 59, 58
    // and so on down to 1. The first height that fits is the largest.
    for (int64_t nHeight = nOwn - 1; nHeight > 0 && !bFits; --nHeight) {
        lf.lfHeight = nSign * static_cast<int32_t>(nHeight);
        fitted.CreateFontIndirect(&lf);
        dc.SelectObject(&fitted);
        bFits = dc.GetTextExtent(text).cx <= nRoom;
    }
    // The own font goes back even on success; the caller selects the fitted one itself.
    dc.SelectObject(pFont);
    return bFits;
}

} // namespace

cHotSpotDisplay::cHotSpotDisplay()
{
    for (cAutoFont* pFont : {&m_LabelFont, &m_ValueFont}) {
        pFont->SetFaceName(L"Arial");
        pFont->SetBold(true);
    }
    m_LabelFont.SetHeight(kLabelHeight);
    m_ValueFont.SetHeight(kValueHeight);
    m_crBackground = fw::GetSysColor(fw::COLOR_BTNFACE);
}

std::vector<display::PanelLine> cHotSpotDisplay::GetLines() const
{
    std::vector<display::PanelLine> lines;
    if (m_pImage == nullptr || m_pDoc == nullptr)
        return lines;
    const S_CursorInfo& maxTemp = *m_pDoc->GetCursor(CKetrasPCDoc::kMaxTempCursor);
    const S_CursorInfo& reference = *m_pDoc->GetCursor(CKetrasPCDoc::kReferenceCursor);
    const std::string& strUnit = m_pImage->m_strUnitText;

    const QString strMax = display::TemperatureText(maxTemp.temperature, strUnit);
    const QString strRef = display::TemperatureText(reference.temperature, strUnit);
    const double dDifference = ShownValue(maxTemp.temperature, strMax) - ShownValue(reference.temperature, strRef);

    int nTop = kTopMargin;
    fw::COLORREF crText = fw::GetSysColor(fw::COLOR_WINDOWTEXT);
    // Top and colour are captured by reference, so each call continues where the last ended. With
    // all six lines the tops are 10, 35, 105, 130, 200 and 225.
    auto add = [&](const QString& text, bool bValue) {
        const int nLineHeight = bValue ? kValueLine : kLabelLine;
        lines.push_back({text, bValue, nTop, nLineHeight, bValue, crText});
        nTop += nLineHeight;
    };

    // Any other alarm mode leaves out both temperatures, and the difference moves up to the top
    // margin.
    if (m_pImage->m_nAlarmMode == 0) {
        add(maxTemp.name, false);
        add(strMax, true);
        if (!reference.marker)
            return lines;
        // A Reference that is not shown keeps its lines in grey, and the difference below turns
        // grey with it.
        crText = fw::GetSysColor(reference.shown ? fw::COLOR_WINDOWTEXT : fw::COLOR_GRAYTEXT);
        add(reference.name, false);
        add(strRef, true);
    }
    // The difference follows in the colour last set.
    if (reference.marker) {
        add(res::GetAppServices()->LoadResString(res::IDS_TEMP_DIFFERENCE), false);
        add(display::TemperatureText(dDifference, strUnit), true);
    }
    return lines;
}

bool cHotSpotDisplay::Draw(fw::CDC* pDC)
{
    if (m_pImage == nullptr || m_pDoc == nullptr)
        return false;
    fw::PaintParams params;
    params.pDC = pDC;
    params.rcArea = {kLeftMargin, kTopMargin, m_nWidth, m_nHeight};
    params.pFont = &m_LabelFont;
    params.crText = fw::GetSysColor(fw::COLOR_WINDOWTEXT);
    params.crBack = fw::GetSysColor(fw::COLOR_BTNFACE);
    params.nBkMode = fw::OPAQUE;
    const fw::PaintScope scope(params);

    fw::CRect rcText = scope.Area();
    for (const display::PanelLine& line : GetLines()) {
        // DrawTextLine measures and writes with the font selected in the context, so this must
        // come first.
        pDC->SelectObject(line.bValueFont ? &m_ValueFont : &m_LabelFont);
        pDC->SetTextColor(line.crText);
        DrawTextLine(pDC, line.text, &rcText, line.nLineHeight, line.bRightAlign);
    }
    return true;
}

void cHotSpotDisplay::DrawTextLine(fw::CDC* pDC, const QString& text, fw::CRect* pRect, int nLineHeight,
                                   bool bRightAlign)
{
    if (bRightAlign) {
        fw::CRect rcMeasure = *pRect;
        pDC->DrawText(text, &rcMeasure, fw::DT_CALCRECT);
        // A value is never cut: one wider than its place is drawn smaller.
        fw::CFont fitted;
        // Stays null unless a smaller font gets selected, and so tells whether one has to be put
        // back.
        const fw::CFont* pOwnFont = nullptr;
        if (rcMeasure.Width() > pRect->Width() - kRightGap && FitFont(*pDC, text, pRect->Width() - kRightGap, fitted)) {
            pOwnFont = pDC->SelectObject(&fitted);
            // The smaller font gives a new width, which the right alignment below needs.
            rcMeasure = *pRect;
            pDC->DrawText(text, &rcMeasure, fw::DT_CALCRECT);
        }
        // With a right edge of 200 and a text 80 wide, the line starts at 118 and ends at 198.
        fw::CRect rcLine{pRect->right - rcMeasure.Width() - kRightGap, pRect->top, pRect->right, pRect->bottom};
        pDC->DrawText(text, &rcLine, 0);
        // The fitted font is local to this block and must be out of the context before it is
        // destroyed.
        if (pOwnFont != nullptr)
            pDC->SelectObject(pOwnFont);
    } else {
        fw::CRect rcLine = *pRect;
        pDC->DrawText(text, &rcLine, 0);
    }
    pRect->top += nLineHeight;
}
