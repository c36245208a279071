// Spans from the histogram of the raw image, and the automatic isotherm bands.
#include <algorithm>
#include <vector>

#include "model/SaturatingCast.h"
#include "model/cIRKetra.h"

namespace {

// Raw values 0 to 65534 have a counter; 65535 is never counted.
constexpr int32_t kNotCounted = 65535;
constexpr int32_t kMinimumSpan = 50;

// Widens a range narrower than 50 symmetrically by half the shortfall, truncated.
void Widen(int32_t& nLow, int32_t& nHigh)
{
    if (nHigh - nLow < kMinimumSpan) {
        const int32_t d = (kMinimumSpan - (nHigh - nLow)) / 2;
        nLow -= d;
        nHigh += d;
    }
}

} // namespace

void cIRKetra::GetRange(int32_t& nLow, int32_t& nHigh) const
{
    std::lock_guard lock(m_mutex);
    GetRangeLocked(nLow, nHigh);
}

void cIRKetra::GetRangeLocked(int32_t& nLow, int32_t& nHigh) const
{
    if (!m_pRaw)
        return;
    // The lowest and highest counted value; a pixel below 1 counts as its predecessor (2730 for the
    // first pixel).
    int32_t lo = kNotCounted;
    int32_t hi = -1;
    for (int i = 0; i < kPixelCount; ++i) {
        int32_t v = m_pRaw[i];
        if (v < 1)
            v = i == 0 ? 2730 : m_pRaw[i - 1];
        if (v < kNotCounted) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    if (hi < 0)
        lo = hi = 0;
    Widen(lo, hi);
    nLow = lo;
    nHigh = hi;
}

void cIRKetra::GetAutoSpan(int32_t& nLow, int32_t& nHigh) const
{
    GetRobustRange(nLow, nHigh);
    if (nLow == 0 && nHigh == 0)
        GetRange(nLow, nHigh);
}

void cIRKetra::GetRobustRange(int32_t& nLow, int32_t& nHigh) const
{
    std::lock_guard lock(m_mutex);
    if (!m_pRaw)
        return;
    std::vector<uint16_t> histogram(kNotCounted, 0);
    for (int i = 0; i < kPixelCount; ++i) {
        const int32_t v = m_pRaw[i];
        if (v >= 0 && v < kNotCounted)
            ++histogram[static_cast<std::size_t>(v)];
    }
    // Only values that occur more than twice: isolated hot or cold pixels do not stretch the span.
    auto frequent = [](uint16_t count) { return count > 2; };
    const auto first = std::find_if(histogram.begin(), histogram.end(), frequent);
    if (first == histogram.end()) {
        nLow = 0;
        nHigh = 0;
        return;
    }
    const auto last = std::find_if(histogram.rbegin(), histogram.rend(), frequent);
    int32_t lo = static_cast<int32_t>(first - histogram.begin());
    int32_t hi = static_cast<int32_t>(histogram.rend() - last) - 1;
    Widen(lo, hi);
    nLow = lo;
    nHigh = hi;
}

void cIRKetra::SetAutoIsotherms(bool bForce)
{
    std::lock_guard lock(m_mutex);
    if (!m_pRaw)
        return;
    if (!bForce && (m_nBlueLow > 0 || m_nBlueHigh > 0))
        return;
    ApplyAutoIsotherms();
}

void cIRKetra::ApplyAutoIsotherms()
{
    if (!m_pRaw)
        return;
    int32_t lo = 0;
    int32_t hi = 0;
    GetRangeLocked(lo, hi);
    // The blue band covers 20-25 % and the red band 70-75 % of the plain range.
    const double d = static_cast<float>(hi - lo);
    auto bound = [&](double fraction) { return static_cast<int16_t>(lo + SaturatingCast<int32_t>(fraction * d)); };
    m_nBlueLow = bound(0.2);
    m_nBlueHigh = bound(0.25);
    m_nRedLow = bound(0.7);
    m_nRedHigh = bound(0.75);
}
