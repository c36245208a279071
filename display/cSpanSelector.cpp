// The span selector's data: the mapping between raw values and positions, the histogram and what a
// new image or a new span does to the handles.
#include "display/cSpanSelector.h"

#include "document/CKetrasPCDoc.h"
#include "model/SaturatingCast.h"
#include "model/cIRKetra.h"

#include <algorithm>
#include <cmath>

// Converts between raw values and pane positions, counts the image into bins and sets the handles
// from the image and the document. The data range feeds both the bin scale and the positions, so
// AttachImage settles it first, then counts the bins, then places the handles. m_bRebuild and
// m_lChange make GetBitmap redraw the cached histogram. A span change alone needs no new count,
// since the span affects the colours of the columns and not their heights.
cSpanSelector::cSpanSelector()
{
    m_LabelFont.SetFaceName(L"Arial");
    m_LabelFont.SetBold(true);
    m_LabelFont.SetHeight(m_nLabelHeight);
}

cSpanSelector::~cSpanSelector()
{
    m_pBins.reset();
}

// Inverts ValueToPosition; 1.25 is 1 / 0.8. With a data range of 1000 to 5000, position 0.5 gives
// 1000 + 4000 x 0.5 = 3000, and position 0 gives 500, below the range.
int cSpanSelector::PositionToValue(double p) const
{
    const double r = static_cast<double>(m_nDataMax) - m_nDataMin;
    // The nearest raw value, so a value's position converts back to that value.
    return SaturatingCast<int32_t>(m_nDataMin + std::round(r * ((p - 0.1) * 1.25)));
}

double cSpanSelector::ValueToPosition(int v) const
{
    const double r = static_cast<double>(m_nDataMax) - m_nDataMin;
    if (r == 0.0)
        return 0.0;
    return (v - static_cast<double>(m_nDataMin)) / r * 0.8 + 0.1;
}

void cSpanSelector::BuildHistogram()
{
    const auto smoothed = m_pImage != nullptr && m_pImage->IsValid() ? m_pImage->GetSmoothed() : std::nullopt;
    if (!smoothed || m_nBinCount < 1) {
        m_pBins.reset();
        return;
    }
    // A range narrower than 1 counts as 1, which avoids a division by zero. 100 bins over a range
    // of 200 give 0.5 bins per raw value; the maximum itself comes out at index 100 and is clamped
    // to 99.
    const double scale = m_nBinCount / std::max(static_cast<double>(m_nDataMax) - m_nDataMin, 1.0);
    m_pBins = std::make_unique<int32_t[]>(static_cast<size_t>(m_nBinCount));
    m_nPeak = 0;
    for (const int32_t v : *smoothed) {
        const int nIndex =
            std::clamp(SaturatingCast<int>((static_cast<double>(v) - m_nDataMin) * scale), 0, m_nBinCount - 1);
        m_nPeak = std::max(m_nPeak, ++m_pBins[static_cast<size_t>(nIndex)]);
    }
}

void cSpanSelector::AttachImage(cIRKetra* pImage)
{
    if (pImage == nullptr)
        return;
    m_pImage = pImage;
    if (m_pDoc != nullptr && (m_pDoc->m_bContAutoSpan || m_bRereadRange != 0)) {
        m_bRereadRange = 0;
        m_pImage->GetRange(m_nDataMin, m_nDataMax);
    }
    if (m_nDataMin == 0 && m_nDataMax == 0)
        m_pImage->GetRange(m_nDataMin, m_nDataMax);
    BuildHistogram();

    const int nMargin = SaturatingCast<int>(m_nWidth * 0.1);
    m_nFirstColumn = nMargin;
    m_nEndColumn = m_nWidth - 1 - nMargin;
    m_dSpanLow = ValueToPosition(m_pImage->m_nSpanLow);
    m_dSpanHigh = ValueToPosition(m_pImage->m_nSpanHigh);
    m_bRebuild = true;

    if (m_pDoc != nullptr) {
        if (m_pImage->m_nSpanLow == 0 && m_pImage->m_nSpanHigh == 0) {
            int32_t nLow = m_pImage->GetSecondSpanLow();
            int32_t nHigh = m_pImage->GetSecondSpanHigh();
            if (nLow == 0 && nHigh == 0)
                m_pImage->GetAutoSpan(nLow, nHigh);
            m_pDoc->SetSpan(nLow, nHigh);
            m_pDoc->ReapplySpan();
        }
        int32_t nLow = 0;
        int32_t nHigh = 0;
        m_pDoc->GetIsotherm(1, nLow, nHigh);
        m_dBlueLow = ValueToPosition(nLow);
        m_dBlueHigh = ValueToPosition(nHigh);
        nLow = 0;
        nHigh = 0;
        m_pDoc->GetIsotherm(2, nLow, nHigh);
        m_dRedLow = ValueToPosition(nLow);
        m_dRedHigh = ValueToPosition(nHigh);
    }
    Redraw();
}

void cSpanSelector::SyncSpanFromImage()
{
    if (m_pImage == nullptr)
        return;
    m_dSpanLow = ValueToPosition(m_pImage->m_nSpanLow);
    m_dSpanHigh = ValueToPosition(m_pImage->m_nSpanHigh);
    // The handles moved, so the cached colours are stale; Draw sets this back to 0.
    m_lChange.store(1);
}
