// The span selector's mouse: hovering shows what a press would grab, the left button drags an end or
// a whole range (the red band first, then the blue band, then the span), the right button drags the
// red band, and a double click sets the automatic span. Every move of a drag reports to the document.
#include "display/cSpanSelector.h"

#include "document/CKetrasPCDoc.h"
#include "model/cIRKetra.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

enum : int { kNone = 0, kLowEnd = 1, kHighEnd = 2, kInside = 3 };
enum : int { kTargetSpan = 1, kTargetBlue = 2, kTargetRed = 3 };
constexpr int kBlueBit = 1;
constexpr int kRedBit = 2;
constexpr double kSpanGap = 0.001;
constexpr double kBandGap = 0.0001;
constexpr double kTolerance = 5.0;
constexpr double kRightTolerance = 20.0;

// The raw values the model keeps: the span unsigned, the bands signed, both in 16 bits.
constexpr int32_t kSpanMin = 0;
constexpr int32_t kSpanMax = std::numeric_limits<uint16_t>::max();
constexpr int32_t kBandMin = std::numeric_limits<int16_t>::min();
constexpr int32_t kBandMax = std::numeric_limits<int16_t>::max();

} // namespace

bool cSpanSelector::InPane(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight;
}

int cSpanSelector::HitTest(int x, double low, double high) const
{
    return HitTestWithin(x, low, high, kTolerance / m_nWidth);
}

int cSpanSelector::HitTestWithin(int x, double low, double high, double tolerance) const
{
    const double p = static_cast<double>(x) / m_nWidth;
    const double dl = std::fabs(p - low);
    const double dh = std::fabs(p - high);
    const bool bInside = low < p && p < high;
    // In a narrow range each end zone is a tenth of the range, so its middle stays free.
    if (bInside)
        tolerance = std::min(tolerance, (high - low) / 10);
    if (dl > dh && dh < tolerance)
        return kHighEnd;
    if (dl < dh && dl < tolerance)
        return kLowEnd;
    return bInside ? kInside : kNone;
}

void cSpanSelector::SetPointer(fw::PointerShape shape)
{
    if (m_pOwner != nullptr)
        m_pOwner->SetPointerShape(shape);
}

void cSpanSelector::DragRange(double p, double& low, double& high, double gap, int32_t nMin, int32_t nMax) const
{
    switch (m_nHit) {
    case kInside: {
        double delta = p - m_dDragStart;
        // The whole range stops, with its width, where one end reaches the raw values the model keeps.
        if (m_nDataMax != m_nDataMin) {
            delta = std::min(delta, ValueToPosition(nMax) - m_dDragHigh);
            delta = std::max(delta, ValueToPosition(nMin) - m_dDragLow);
        }
        low = m_dDragLow + delta;
        high = m_dDragHigh + delta;
        break;
    }
    case kHighEnd:
        if (low + gap < p)
            high = p;
        break;
    case kLowEnd:
        if (high - gap > p)
            low = p;
        break;
    default: break;
    }
}

bool cSpanSelector::IsBandDrag() const
{
    return m_nIsothermFlags != 0 && (m_nDragTarget == kTargetBlue || m_nDragTarget == kTargetRed);
}

int32_t cSpanSelector::ValueWithin(double p, int32_t nMin, int32_t nMax) const
{
    return std::clamp(PositionToValue(p), nMin, nMax);
}

void cSpanSelector::ReportSpan()
{
    if (m_pDoc == nullptr)
        return;
    m_pDoc->SetSpan(ValueWithin(m_dSpanLow, kSpanMin, kSpanMax), ValueWithin(m_dSpanHigh, kSpanMin, kSpanMax));
}

void cSpanSelector::ReportBands()
{
    if (m_pDoc == nullptr)
        return;
    m_pDoc->SetIsotherms(m_nIsothermFlags, ValueWithin(m_dBlueLow, kBandMin, kBandMax),
                         ValueWithin(m_dBlueHigh, kBandMin, kBandMax), ValueWithin(m_dRedLow, kBandMin, kBandMax),
                         ValueWithin(m_dRedHigh, kBandMin, kBandMax));
}

int cSpanSelector::OnMouseMove(uint32_t /*nFlags*/, int x, int y)
{
    if (!InPane(x, y))
        return 0;
    const double p = static_cast<double>(x) / m_nWidth;

    if (m_nDragTarget == 0) {
        int nHit = kNone;
        if ((m_nIsothermFlags & kRedBit) != 0)
            nHit = HitTest(x, m_dRedLow, m_dRedHigh);
        if (nHit == kNone && (m_nIsothermFlags & kBlueBit) != 0)
            nHit = HitTest(x, m_dBlueLow, m_dBlueHigh);
        if (nHit == kNone)
            nHit = HitTest(x, m_dSpanLow, m_dSpanHigh);
        if (nHit == m_nHit)
            return 1;
        m_nHit = nHit;
        if (nHit == kLowEnd || nHit == kHighEnd)
            SetPointer(m_hSizeCursor);
        else if (nHit == kInside)
            SetPointer(m_hHandCursor);
        else
            SetPointer(m_hArrowCursor);
        return 1;
    }

    if (IsBandDrag()) {
        if (m_nDragTarget == kTargetBlue)
            DragRange(p, m_dBlueLow, m_dBlueHigh, kBandGap, kBandMin, kBandMax);
        else
            DragRange(p, m_dRedLow, m_dRedHigh, kBandGap, kBandMin, kBandMax);
        ReportBands();
        m_lChange.exchange(2);
        return 1;
    }

    DragRange(p, m_dSpanLow, m_dSpanHigh, kSpanGap, kSpanMin, kSpanMax);
    if (m_nEndColumn == m_nFirstColumn)
        return 0;
    ReportSpan();
    // The histogram's colours follow the span.
    m_lChange.exchange(1);
    return 1;
}

int cSpanSelector::OnLButtonDown(uint32_t /*nFlags*/, int x, int y)
{
    if (!InPane(x, y))
        return 0;
    const int nSpanHit = HitTest(x, m_dSpanLow, m_dSpanHigh);
    const int nBlueHit = (m_nIsothermFlags & kBlueBit) != 0 ? HitTest(x, m_dBlueLow, m_dBlueHigh) : kNone;
    const int nRedHit = (m_nIsothermFlags & kRedBit) != 0 ? HitTest(x, m_dRedLow, m_dRedHigh) : kNone;
    m_dDragStart = static_cast<double>(x) / m_nWidth;

    auto grab = [&](int nTarget, int nHit, double low, double high) {
        m_nDragTarget = nTarget;
        m_dDragLow = low;
        m_dDragHigh = high;
        m_nHit = nHit;
        Redraw();
    };
    // Where the ranges overlap, the red band comes first, then the blue band, then the span.
    if (nRedHit != kNone)
        grab(kTargetRed, nRedHit, m_dRedLow, m_dRedHigh);
    else if (nBlueHit != kNone)
        grab(kTargetBlue, nBlueHit, m_dBlueLow, m_dBlueHigh);
    else if (nSpanHit != kNone)
        grab(kTargetSpan, nSpanHit, m_dSpanLow, m_dSpanHigh);
    return 1;
}

int cSpanSelector::OnLButtonUp(uint32_t nFlags, int x, int y)
{
    if (m_nDragTarget == kTargetSpan) {
        m_nDragTarget = 0;
        m_nHit = -1;
        ReportSpan();
        // The pointer shape for the spot where the button came up.
        OnMouseMove(nFlags, x, y);
        m_bRebuild = true;
        Redraw();
    } else if (IsBandDrag()) {
        m_nDragTarget = 0;
        m_nHit = -1;
        OnMouseMove(nFlags, x, y);
        ReportBands();
        m_bRebuild = true;
        Redraw();
    }
    return 1;
}

int cSpanSelector::OnRButtonDown(uint32_t /*nFlags*/, int x, int y)
{
    if ((m_nIsothermFlags & kRedBit) == 0 || !InPane(x, y))
        return 0;
    m_nHit = HitTestWithin(x, m_dRedLow, m_dRedHigh, kRightTolerance / m_nWidth);
    if (m_nHit == kNone)
        return 0;
    m_dDragStart = static_cast<double>(x) / m_nWidth;
    m_dDragLow = m_dRedLow;
    m_dDragHigh = m_dRedHigh;
    m_nDragTarget = kTargetRed;
    Redraw();
    return 1;
}

int cSpanSelector::OnRButtonUp(uint32_t /*nFlags*/, int /*x*/, int /*y*/)
{
    if (m_nDragTarget == kTargetRed && (m_nIsothermFlags & kRedBit) != 0) {
        m_nDragTarget = 0;
        m_nHit = 0;
        ReportBands();
        m_bRebuild = true;
        Redraw();
    }
    return 1;
}

int cSpanSelector::OnMouseLeave()
{
    if (m_nHit != kNone) {
        m_nHit = kNone;
        SetPointer(m_hArrowCursor);
    }
    if (m_nDragTarget != 0) {
        if (IsBandDrag())
            ReportBands();
        else
            ReportSpan();
        m_nDragTarget = 0;
        Redraw();
    }
    return 1;
}

int cSpanSelector::OnLButtonDblClk(uint32_t /*nFlags*/, int /*x*/, int /*y*/)
{
    // Without an image there is no range, and the span stays as it is.
    if (m_pImage == nullptr || m_pDoc == nullptr || !m_pImage->IsValid())
        return 1;
    int32_t nLow = 0;
    int32_t nHigh = 0;
    m_pImage->GetAutoSpan(nLow, nHigh);
    m_pDoc->SetSpan(nLow, nHigh);
    m_bRereadRange = 1;
    return 1;
}
