#include "model/Upsampler.h"

#include <algorithm>
#include <array>

namespace {

// Samples are shifted left by 11 bits before the arithmetic.
constexpr int64_t kFixedOne = 2048;
// Factors above this are not upsampled.
constexpr int64_t kLargestFactor = 8;

// Coefficients of one row of four samples (or one column of four horizontal values).
struct Coefficients {
    int64_t p1, p2, d1, a1, d2, a2;
};

template <int64_t f>
Coefficients MakeCoefficients(int64_t p0, int64_t p1, int64_t p2, int64_t p3)
{
    return {p1,
            p2,
            (p2 - p0) / (2 * f),
            (p2 - (p2 - p0) / 2 - p1) / (f * f),
            (p3 - p1) / (2 * f),
            (p3 - (p3 - p1) / 2 - p2) / (f * f)};
}

// Blend of the parabola through -1, 0, 1 and the one through 0, 1, 2 at step t of f.
template <int64_t f>
int64_t Blend(const Coefficients& c, int64_t t)
{
    return (f - t) * ((c.d1 + c.a1 * t) * t + c.p1) + t * ((c.d2 - (f - t) * c.a2) * (t - f) + c.p2);
}

// The factor is a template argument, so every division is by a constant.
template <int64_t F>
void InterpolateCells(std::span<const int32_t> source, std::span<int32_t> destination, int w, int h)
{
    constexpr int64_t kDivisor = F * F * kFixedOne;
    const std::size_t rowLength = static_cast<std::size_t>(w) * F;
    auto sample = [&](int row, int column) {
        row = std::clamp(row, 0, h - 1);
        column = std::clamp(column, 0, w - 1);
        return static_cast<int64_t>(source[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                                           static_cast<std::size_t>(column)]) *
               kFixedOne;
    };

    for (int i = 0; i + 1 < h; ++i) {
        for (int j = 0; j + 1 < w; ++j) {
            std::array<Coefficients, 4> rows;
            for (int k = 0; k < 4; ++k) {
                const int r = i + k - 1;
                rows[static_cast<std::size_t>(k)] =
                    MakeCoefficients<F>(sample(r, j - 1), sample(r, j), sample(r, j + 1), sample(r, j + 2));
            }
            for (int64_t tx = 0; tx < F; ++tx) {
                std::array<int64_t, 4> hv;
                for (std::size_t k = 0; k < 4; ++k) hv[k] = Blend<F>(rows[k], tx);
                const Coefficients column = MakeCoefficients<F>(hv[0], hv[1], hv[2], hv[3]);
                const std::size_t x = static_cast<std::size_t>(j * F + tx + F - 1);
                for (int64_t ty = 0; ty < F; ++ty) {
                    const int64_t value = Blend<F>(column, ty) / kDivisor;
                    const std::size_t y = static_cast<std::size_t>(i * F + ty + 1);
                    destination[y * rowLength + x] = static_cast<int16_t>(value);
                }
            }
        }
    }
}

template <int64_t F>
void InterpolateUpTo(int f, std::span<const int32_t> source, std::span<int32_t> destination, int w, int h)
{
    if constexpr (F >= 2) {
        if (f == F)
            InterpolateCells<F>(source, destination, w, h);
        else
            InterpolateUpTo<F - 1>(f, source, destination, w, h);
    }
}

}  // namespace

void InterpolateArray(std::span<const int32_t> source, std::span<int32_t> destination, int f, int w, int h)
{
    if (w < 1 || h < 1) return;
    const std::size_t sourceCount = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (source.size() < sourceCount) return;
    if (f < 2) {
        if (destination.size() < sourceCount) return;
        std::copy_n(source.begin(), sourceCount, destination.begin());
        return;
    }
    if (f > kLargestFactor) return;
    const std::size_t side = static_cast<std::size_t>(f) * static_cast<std::size_t>(f);
    if (destination.size() < sourceCount * side) return;
    InterpolateUpTo<kLargestFactor>(f, source, destination, w, h);
}
