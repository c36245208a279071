// Construction, reset, the hand-off of a live frame, smoothing and the hot and cold search.
#include "model/cIRKetra.h"

#include <algorithm>
#include <cstring>

namespace {

// Four 32-bit lanes in one vector register: the smoothing and the search four pixels at a time.
using Lanes = int32_t __attribute__((vector_size(16)));
constexpr int kLaneCount = static_cast<int>(sizeof(Lanes) / sizeof(int32_t));

Lanes LoadLanes(const int32_t* p)
{
    Lanes lanes;
    std::memcpy(&lanes, p, sizeof lanes);
    return lanes;
}

void StoreLanes(int32_t* p, const Lanes& lanes)
{
    std::memcpy(p, &lanes, sizeof lanes);
}

// The pixels as 32-bit values, four at a time.
void WidenPixels(const uint16_t* pixels, int32_t* values, int count)
{
    using PixelLanes = uint16_t __attribute__((vector_size(sizeof(Lanes) / 2)));
    int i = 0;
    for (; i + kLaneCount <= count; i += kLaneCount) {
        PixelLanes four;
        std::memcpy(&four, pixels + i, sizeof four);
        StoreLanes(values + i, __builtin_convertvector(four, Lanes));
    }
    for (; i < count; ++i)
        values[i] = pixels[i];
}

bool ReadLocalTime(std::tm& out)
{
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1))
        return false;
    return localtime_r(&now, &out) != nullptr;
}

} // namespace

cIRKetra::cIRKetra() : m_fnLocalTime(ReadLocalTime)
{
    m_Flags.Clear();
    m_bRenderBusy = 0;
    m_bInterpolateBusy = 0;
    Reset();
}

cIRKetra::~cIRKetra()
{
    Reset();
}

std::unique_lock<std::recursive_mutex> cIRKetra::LockImage() const
{
    return std::unique_lock(m_mutex);
}

void cIRKetra::Reset()
{
    std::lock_guard lock(m_mutex);
    ResetLocked();
}

void cIRKetra::ResetLocked()
{
    m_nVersionMajor = 0;
    m_nVersionMinor = 6;
    m_CaptureTime = S_RecordTime{};
    m_SaveTime = S_RecordTime{};
    m_szTextA.clear();
    m_nHeader53 = 0;
    m_nHeader54 = 5;
    m_nReflectedTemp = 2932;
    m_nPalette = 1;
    m_nSpanLow = 0;
    m_nSpanHigh = 0;
    m_nSecondSpanLow = 0;
    m_nSecondSpanHigh = 0;
    m_nUnits = 0;
    m_nEmissivity = 98;
    m_nHeader68 = 0;
    m_nHeader70 = 1;
    m_nOrientation = 0;
    m_szComment.clear();
    m_nMarkerCount = 0;
    m_aMarkerX.fill(0);
    m_aMarkerY.fill(0);
    m_nOverlayBlend = 0;
    m_bHeader358 = false;
    m_nHeader359 = 1;
    m_szVoiceNote.clear();
    m_szTextB.clear();
    for (std::string& text : m_aszTextC)
        text.clear();
    m_nHeader467 = 0;
    m_nHeader470 = 0;
    m_nHeader472 = 0;
    m_nOverlayX = 0;
    m_nOverlayY = 0;
    m_pPixels.reset();
    m_nMaxAlarm = 3102;
    m_nDiffAlarm = 2832;
    m_nAlarmMode = 0;
    m_nBlueLow = 0;
    m_nBlueHigh = 0;
    m_nRedLow = 0;
    m_nRedHigh = 0;
    m_fRawPerKelvin = 10.0f;
    m_pRaw.reset();
    m_strUnitText = "\u00B0C";
    m_nColdValue = 64000;
    m_nHotValue = -64000;
    m_nColdX = 0;
    m_nColdY = 0;
    m_nHotX = 0;
    m_nHotY = 0;
    m_bRenderBusy = 0;
    m_bValid = 0;
    m_pSmoothed.reset();
    m_pInterpolated.reset();
    m_nInterpolationFactor = 0;
    m_aValueColours = {};
    m_nIndexCount = 0;
    m_nTempCorrection = 2732;
}

int cIRKetra::SetFrame(const uint16_t* values)
{
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return 0;
    if (m_bRenderBusy || m_bInterpolateBusy)
        return 0;
    if (values == nullptr)
        return 0;

    // The arrays keep their storage from frame to frame; the upsampled one no longer describes the image.
    if (!m_pPixels)
        m_pPixels = std::make_unique_for_overwrite<uint16_t[]>(kPixelCount);
    std::copy_n(values, kPixelCount, m_pPixels.get());
    m_nInterpolationFactor = 0;
    if (!BuildArrays(kImageWidth, kImageHeight))
        return 0;
    if (m_nBlueLow <= 0 && m_nBlueHigh <= 0 && m_nRedLow <= 0 && m_nRedHigh <= 0)
        ApplyAutoIsotherms();
    m_bValid = 1;
    return 1;
}

bool cIRKetra::BuildArrays(int32_t nWidth, int32_t nHeight)
{
    std::lock_guard lock(m_mutex);
    // The pixels are always 47 x 47; other sizes would read past them.
    if (!m_pPixels || nWidth != kImageWidth || nHeight != kImageHeight)
        return false;
    // Storage is made once and then reused. New storage for both arrays exists before either is kept,
    // so the two always describe one image.
    if (!m_pRaw || !m_pSmoothed) {
        auto raw = std::make_unique_for_overwrite<int32_t[]>(kPixelCount);
        auto smoothed = std::make_unique_for_overwrite<int32_t[]>(kPixelCount);
        m_pRaw = std::move(raw);
        m_pSmoothed = std::move(smoothed);
    }
    WidenPixels(m_pPixels.get(), m_pRaw.get(), kPixelCount);
    Smooth();
    return true;
}

void cIRKetra::Smooth()
{
    // Writes every element of m_pSmoothed: a forward 2 x 2 box of the pixel, the next row, the next
    // column and both; the last row and column average what they have.
    const int last = kImageWidth - 1;
    const int32_t* raw = m_pRaw.get();
    int32_t* smoothed = m_pSmoothed.get();
    for (int y = 0; y <= last; ++y) {
        const int32_t* row = raw + y * kImageWidth;
        int32_t* out = smoothed + y * kImageWidth;
        int x = 0;
        if (y < last) {
            const int32_t* next = row + kImageWidth;
            for (; x + kLaneCount <= last; x += kLaneCount)
                StoreLanes(
                    out + x,
                    (LoadLanes(row + x) + LoadLanes(next + x) + LoadLanes(row + x + 1) + LoadLanes(next + x + 1)) / 4);
            for (; x < last; ++x)
                out[x] = (row[x] + next[x] + row[x + 1] + next[x + 1]) / 4;
            out[last] = (row[last] + next[last]) / 2;
        } else {
            for (; x + kLaneCount <= last; x += kLaneCount)
                StoreLanes(out + x, (LoadLanes(row + x) + LoadLanes(row + x + 1)) / 2);
            for (; x < last; ++x)
                out[x] = (row[x] + row[x + 1]) / 2;
            out[last] = row[last];
        }
    }

    // The search leaves out the two outermost rows and columns; the first of equal values wins. A
    // value only counts below the starting cold value and above the starting hot one, so the
    // extremes come first and then the first pixel that holds each.
    model::HotCold found;
    const int first = 2;
    const int end = last - 1; // one past the last row and column searched
    Lanes lowLanes = Lanes{} + found.nColdValue;
    Lanes highLanes = Lanes{} + found.nHotValue;
    int32_t lowest = found.nColdValue;
    int32_t highest = found.nHotValue;
    for (int y = first; y < end; ++y) {
        const int32_t* row = smoothed + y * kImageWidth;
        int x = first;
        for (; x + kLaneCount <= end; x += kLaneCount) {
            const Lanes value = LoadLanes(row + x);
            lowLanes = value < lowLanes ? value : lowLanes;
            highLanes = value > highLanes ? value : highLanes;
        }
        for (; x < end; ++x) {
            lowest = std::min(lowest, row[x]);
            highest = std::max(highest, row[x]);
        }
    }
    for (int k = 0; k < kLaneCount; ++k) {
        lowest = std::min(lowest, lowLanes[k]);
        highest = std::max(highest, highLanes[k]);
    }
    auto firstOf = [&](int32_t value, int32_t& nX, int32_t& nY) {
        for (int y = first; y < end; ++y) {
            for (int x = first; x < end; ++x) {
                if (smoothed[y * kImageWidth + x] == value) {
                    nX = x;
                    nY = y;
                    return;
                }
            }
        }
    };
    if (lowest < found.nColdValue) {
        found.nColdValue = lowest;
        firstOf(lowest, found.nColdX, found.nColdY);
    }
    if (highest > found.nHotValue) {
        found.nHotValue = highest;
        firstOf(highest, found.nHotX, found.nHotY);
    }
    m_nColdValue = found.nColdValue;
    m_nHotValue = found.nHotValue;
    m_nColdX = found.nColdX;
    m_nColdY = found.nColdY;
    m_nHotX = found.nHotX;
    m_nHotY = found.nHotY;
}

std::optional<std::array<int32_t, kPixelCount>> cIRKetra::GetSmoothed() const
{
    std::lock_guard lock(m_mutex);
    if (!m_bValid || !m_pSmoothed)
        return std::nullopt;
    std::array<int32_t, kPixelCount> copy;
    std::copy_n(m_pSmoothed.get(), kPixelCount, copy.begin());
    return copy;
}

std::vector<int32_t> cIRKetra::GetInterpolated() const
{
    std::lock_guard lock(m_mutex);
    if (!m_pInterpolated || m_nInterpolationFactor == 0)
        return {};
    const std::size_t side = static_cast<std::size_t>(kImageWidth) * static_cast<std::size_t>(m_nInterpolationFactor);
    return std::vector<int32_t>(m_pInterpolated.get(), m_pInterpolated.get() + side * side);
}

model::HotCold cIRKetra::GetHotCold() const
{
    std::lock_guard lock(m_mutex);
    return {m_nColdValue, m_nHotValue, m_nColdX, m_nColdY, m_nHotX, m_nHotY};
}

model::IsothermBands cIRKetra::GetIsotherms() const
{
    std::lock_guard lock(m_mutex);
    return {m_nBlueLow, m_nBlueHigh, m_nRedLow, m_nRedHigh};
}

void cIRKetra::SetIsotherms(const model::IsothermBands& bands)
{
    std::lock_guard lock(m_mutex);
    m_nBlueLow = bands.nBlueLow;
    m_nBlueHigh = bands.nBlueHigh;
    m_nRedLow = bands.nRedLow;
    m_nRedHigh = bands.nRedHigh;
}

void cIRKetra::SetSpan(uint16_t nLow, uint16_t nHigh)
{
    std::lock_guard lock(m_mutex);
    m_nSpanLow = nLow;
    m_nSpanHigh = nHigh;
}

int32_t cIRKetra::GetIndexCount() const
{
    std::lock_guard lock(m_mutex);
    return m_nIndexCount;
}

void cIRKetra::SetLocalTimeSource(LocalTimeSource source)
{
    std::lock_guard lock(m_mutex);
    m_fnLocalTime = source ? std::move(source) : LocalTimeSource(ReadLocalTime);
}
