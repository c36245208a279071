// Upsampling the raw image, and rendering it to 24-bit pixels through a palette with isotherm tints.
#include <algorithm>
#include <array>
#include <span>

#include "model/PixelMap.h"
#include "model/SaturatingCast.h"
#include "model/Upsampler.h"
#include "model/cIRKetra.h"
#include "model/cPaletteTable.h"

namespace {

// Sets a busy byte for the life of a scope.
class BusyScope {
public:
    explicit BusyScope(std::atomic<uint8_t>& flag) : m_flag(flag) { m_flag = 1; }
    ~BusyScope() { m_flag = 0; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    std::atomic<uint8_t>& m_flag;
};

constexpr uint8_t kTint = 153;
// Room for the upsampled image at the largest factor, and the bytes of a 376 x 376 picture.
constexpr std::size_t kLargestImageCount = static_cast<std::size_t>(kDisplaySize) * kDisplaySize;
constexpr std::size_t kDisplayBytes = kLargestImageCount * 3;

// A channel of an isotherm tint keeps 0.4 of its value, truncated.
std::array<uint8_t, 256> MakeDimTable()
{
    std::array<uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<uint8_t>(SaturatingCast<int32_t>(0.4 * c));
    return table;
}

} // namespace

bool cIRKetra::Interpolate(int32_t nWidth, int32_t nHeight, int32_t nFactor)
{
    std::lock_guard lock(m_mutex);
    if (nFactor < 1 || nFactor > kMaxInterpolation || !m_bValid || m_bInterpolateBusy)
        return false;
    // The raw image is always 47 x 47; other sizes would read past it.
    if (nWidth != kImageWidth || nHeight != kImageHeight || !m_pRaw)
        return false;

    BusyScope busy(m_bInterpolateBusy);
    if (!m_pInterpolated)
        m_pInterpolated = std::make_unique_for_overwrite<int32_t[]>(kLargestImageCount);
    m_nInterpolationFactor = 0;
    const std::size_t count = static_cast<std::size_t>(kPixelCount) * static_cast<std::size_t>(nFactor * nFactor);
    const std::span<int32_t> destination(m_pInterpolated.get(), count);
    // The upsampler writes every cell; what it leaves is cleared, so the array reads as a fresh one.
    ClearBorder(destination, nFactor, nWidth, nHeight);
    m_InterpolatedRange =
        InterpolateArray(std::span<const int32_t>(m_pRaw.get(), kPixelCount), destination, nFactor, nWidth, nHeight);
    m_bInterpolatedBorder = nFactor > 1;
    m_nInterpolationFactor = nFactor;
    return true;
}

std::vector<uint8_t> cIRKetra::Render(int32_t nWidth, int32_t nHeight, int32_t nFactor, int32_t nLow, int32_t nHigh,
                                      int32_t nFlags)
{
    std::vector<uint8_t> pixels;
    Render(nWidth, nHeight, nFactor, nLow, nHigh, nFlags, pixels);
    return pixels;
}

bool cIRKetra::Render(int32_t nWidth, int32_t nHeight, int32_t nFactor, int32_t nLow, int32_t nHigh, int32_t nFlags,
                      std::vector<uint8_t>& pixels)
{
    std::lock_guard lock(m_mutex);
    // The buffer keeps its size when a picture is made, so reusing it writes each byte once.
    auto refuse = [&pixels] {
        pixels.clear();
        return false;
    };
    if (m_bRenderBusy || !m_bValid)
        return refuse();
    if (nWidth != kImageWidth || nHeight != kImageHeight || nFactor < 1 || nFactor > kMaxInterpolation)
        return refuse();
    BusyScope busy(m_bRenderBusy);

    if (!m_pRaw) {
        if (!BuildArrays(nWidth, nHeight))
            return refuse();
        Interpolate(nWidth, nHeight, nFactor);
    }
    // An upsampled array made with another factor has another size: make it again.
    if (!m_pInterpolated || m_nInterpolationFactor != nFactor)
        Interpolate(nWidth, nHeight, nFactor);
    if (!m_pInterpolated || m_nInterpolationFactor != nFactor)
        return refuse();

    const int32_t w = nWidth * nFactor;
    const int32_t h = nHeight * nFactor;
    const int32_t n = w * h;
    const std::size_t count = static_cast<std::size_t>(n);

    // The values of the picture: those the upsampler wrote, and 0 in its border; an orientation
    // other than 0 to 3 makes every value 0.
    const bool bTurned = m_nOrientation <= 3;
    const model::ValueRange range = bTurned ? m_InterpolatedRange : model::ValueRange{};
    const bool bZero = !bTurned || m_bInterpolatedBorder;

    // A pixel's colour depends on its value alone: the span's palette index (a span of no width
    // gives index 0), the palette entry and the band tints. A table of the colours of the values in
    // the picture, each made with that arithmetic, gives every pixel.
    static const cPaletteTable palettes;
    static const std::array<uint8_t, 256> dimmed = MakeDimTable();
    const uint8_t palette = m_nPalette < cPaletteTable::kPaletteCount ? m_nPalette : cPaletteTable::kDefaultPalette;
    const bool bBlue = (nFlags & 1) != 0;
    const bool bRed = (nFlags & 2) != 0;
    const int32_t blueLow = m_nBlueLow, blueHigh = m_nBlueHigh, redLow = m_nRedLow, redHigh = m_nRedHigh;
    const double scale =
        nHigh == nLow ? 0.0 : static_cast<float>(255.0 / (static_cast<double>(nHigh) - static_cast<double>(nLow)));
    auto colourOf = [&](int32_t v) {
        uint8_t index = 0;
        if (nHigh != nLow) {
            const int64_t t = SaturatingCast<int64_t>(scale * (static_cast<double>(v) - nLow));
            index = static_cast<uint8_t>(std::clamp<int64_t>(t, 0, 255));
        }
        const uint32_t colour = palettes.GetColour(index, palette);
        uint8_t r = static_cast<uint8_t>(colour & 0xFF);
        uint8_t g = static_cast<uint8_t>((colour >> 8) & 0xFF);
        uint8_t b = static_cast<uint8_t>((colour >> 16) & 0xFF);
        auto dim = [](uint8_t c) { return dimmed[c]; };
        if (bBlue && blueLow <= v && v <= blueHigh) {
            r = dim(r);
            g = dim(g);
            b = static_cast<uint8_t>(dim(b) + kTint);
        }
        if (bRed && redLow <= v && v <= redHigh) {
            r = static_cast<uint8_t>(dim(r) + kTint);
            g = dim(g);
            b = dim(b);
        }
        return static_cast<uint32_t>(b) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(r) << 16;
    };
    // The table runs from the smallest to the largest value or 0, so 0 is always inside it; only
    // entries of values in the picture are made. The values come from 16-bit pixels, so it holds at
    // most 98304 entries.
    const int32_t lowest = std::min(range.nLow, 0);
    const int32_t highest = std::max(range.nHigh, 0);
    m_aValueColours.resize(static_cast<std::size_t>(highest - lowest + 1));
    uint32_t* const colourOfValue = m_aValueColours.data() - lowest; // the entry of value 0
    for (int32_t v = range.nLow; v <= range.nHigh; ++v)
        colourOfValue[v] = colourOf(v);
    if (bZero)
        colourOfValue[0] = colourOf(0);

    pixels.resize(count * 3);
    // Turn the picture; with row 0 at the bottom, 1 is a quarter turn clockwise, 2 a half turn and
    // 3 a quarter turn counterclockwise; any other orientation gives a picture of the value 0. Row r
    // of the turned picture starts at rowStart(r) in the upsampled array and steps along it by step.
    const int32_t* source = m_pInterpolated.get();
    const std::ptrdiff_t sw = w;
    const std::ptrdiff_t sh = h;
    const int32_t zero = 0;
    auto turnRows = [&](std::size_t rowLength, std::size_t rows, auto rowStart, std::ptrdiff_t step) {
        for (std::size_t r = 0; r < rows; ++r) {
            model::MapToPixels(rowStart(static_cast<std::ptrdiff_t>(r)), step, rowLength, colourOfValue,
                               pixels.data() + r * rowLength * 3);
        }
    };
    const std::size_t width = static_cast<std::size_t>(w);
    const std::size_t height = static_cast<std::size_t>(h);
    switch (m_nOrientation) {
    case 0: model::MapToPixels(source, 1, count, colourOfValue, pixels.data()); break;
    case 1:
        turnRows(
            height, width, [&](std::ptrdiff_t r) { return source + (sw - 1 - r); }, sw);
        break;
    case 2:
        turnRows(
            width, height, [&](std::ptrdiff_t r) { return source + (sh - 1 - r) * sw + sw - 1; }, -1);
        break;
    case 3:
        turnRows(
            height, width, [&](std::ptrdiff_t r) { return source + (sh - 1) * sw + r; }, -sw);
        break;
    default:
        turnRows(
            width, height, [&](std::ptrdiff_t) { return &zero; }, 0);
        break;
    }
    m_nIndexCount = n;
    return true;
}

std::vector<uint8_t> cIRKetra::ScaleToDisplay(int32_t nFactor, std::vector<uint8_t> pixels)
{
    // At factor 8 the picture is already 376 x 376.
    if (nFactor == kMaxInterpolation && pixels.size() == kDisplayBytes)
        return pixels;
    std::vector<uint8_t> picture;
    ScaleToDisplay(nFactor, pixels, picture);
    return picture;
}

bool cIRKetra::ScaleToDisplay(int32_t nFactor, std::span<const uint8_t> pixels, std::vector<uint8_t>& picture)
{
    const std::size_t side = static_cast<std::size_t>(kImageWidth) * static_cast<std::size_t>(nFactor);
    if ((nFactor != 1 && nFactor != 2 && nFactor != 4 && nFactor != 8) || pixels.empty() ||
        pixels.size() != side * side * 3) {
        picture.clear();
        return false;
    }

    picture.resize(kDisplayBytes);
    if (nFactor == kMaxInterpolation) {
        std::copy(pixels.begin(), pixels.end(), picture.begin());
        return true;
    }
    // Each input pixel becomes a k x k block: the first row of a block is spread out, the others copy it.
    const std::size_t k = static_cast<std::size_t>(kMaxInterpolation / nFactor);
    const std::size_t outRowBytes = static_cast<std::size_t>(kDisplaySize) * 3;
    for (std::size_t y = 0; y < static_cast<std::size_t>(kDisplaySize); ++y) {
        uint8_t* out = picture.data() + y * outRowBytes;
        if (y % k != 0) {
            std::copy_n(out - outRowBytes, outRowBytes, out);
            continue;
        }
        const uint8_t* in = pixels.data() + (y / k) * side * 3;
        for (std::size_t x = 0; x < side; ++x, in += 3) {
            for (std::size_t n = 0; n < k; ++n, out += 3)
                std::copy_n(in, 3, out);
        }
    }
    return true;
}
