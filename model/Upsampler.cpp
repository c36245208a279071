#include "model/Upsampler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <numeric>
#include <type_traits>

namespace {

// Samples are shifted left by 11 bits before the arithmetic.
constexpr int kFixedOne = 2048;
// Factors above this are not upsampled.
constexpr int kLargestFactor = 8;

// With every sample within +-8191 the arithmetic fits in 32 bits. Each value it forms (horizontal
// value, coefficient, product, sum, step) is a combination of the 16 samples of a cell plus less than
// 1 per truncating division; the largest sum of the combination's weights in magnitude is that of the
// final value, F^2 2048 1.25^2 (1.25 is the largest weight sum of a one-way blend, at t = F / 2), so at
// F = 8 every value is below 204800 * 8191 + 1000 < 1.68e9 < 2^31. The results then lie within
// +-12800, where the reduction to 16 bits changes nothing.
constexpr int32_t kLargest32BitSample = 8191;

// Lanes of 32-bit values: the same arithmetic on each lane, in one vector register. Processors with
// AVX2 take eight lanes, the others four. (KETRA_BASELINE_LANES leaves out the eight, so a test build
// checks the four on any processor.)
using Lanes4 = int32_t __attribute__((vector_size(16)));
#if defined(__x86_64__) && !defined(KETRA_BASELINE_LANES)
#define KETRA_AVX2_LANES 1
using Lanes8 = int32_t __attribute__((vector_size(32)));
#endif

// Coefficients of one row of four samples (or one column of four horizontal values). T is a 64-bit or
// 32-bit value or a vector of lanes.
template <typename T>
struct Coefficients {
    T p1, p2, d1, a1, d2, a2;
};

template <int F, typename T>
[[gnu::always_inline]] constexpr Coefficients<T> MakeCoefficients(const T& p0, const T& p1, const T& p2, const T& p3)
{
    return {p1,
            p2,
            (p2 - p0) / (2 * F),
            (p2 - (p2 - p0) / 2 - p1) / (F * F),
            (p3 - p1) / (2 * F),
            (p3 - (p3 - p1) / 2 - p2) / (F * F)};
}

// Blend of the parabola through -1, 0, 1 and the one through 0, 1, 2 at step t of F.
template <int F>
constexpr int64_t Blend(const Coefficients<int64_t>& c, int t)
{
    return (F - t) * ((c.d1 + c.a1 * t) * t + c.p1) + t * ((c.d2 - (F - t) * c.a2) * (t - F) + c.p2);
}

// Horizontal values of one source row in 64 bits: element j F + t is F 2048 times the row at t / F
// between columns j and j + 1.
template <int F>
void HorizontalRow64(const int32_t* row, int w, int64_t* out)
{
    auto sample = [&](int column) { return static_cast<int64_t>(row[std::clamp(column, 0, w - 1)]) * kFixedOne; };
    for (int j = 0; j + 1 < w; ++j) {
        const Coefficients<int64_t> c = MakeCoefficients<F>(sample(j - 1), sample(j), sample(j + 1), sample(j + 2));
        for (int t = 0; t < F; ++t)
            out[j * F + t] = Blend<F>(c, t);
    }
}

// At F = 2, 4 and 8 every division of the horizontal step is exact (2F and F^2 divide the 1024 that
// each sample and each half difference carries), so a horizontal value is a fixed integer combination
// of the four samples. The weight of sample m at step t is what the same arithmetic gives for that
// sample alone.
template <int F>
constexpr std::array<std::array<int32_t, F>, 4> kHorizontalWeights = [] {
    std::array<std::array<int32_t, F>, 4> weights{};
    for (std::size_t m = 0; m < 4; ++m) {
        std::array<int64_t, 4> p{};
        p[m] = kFixedOne;
        const Coefficients<int64_t> c = MakeCoefficients<F>(p[0], p[1], p[2], p[3]);
        for (int t = 0; t < F; ++t)
            weights[m][static_cast<std::size_t>(t)] = static_cast<int32_t>(Blend<F>(c, t));
    }
    return weights;
}();

// The common factor of those weights (16 at F = 8, 64 at F = 4, 256 at F = 2), of which every
// horizontal value of the 32-bit path is a multiple.
template <int F>
constexpr int32_t kHorizontalFactor = [] {
    int32_t factor = 0;
    for (const auto& weightsOfSample : kHorizontalWeights<F>)
        for (const int32_t weight : weightsOfSample)
            factor = std::gcd(factor, weight);
    return factor;
}();

// The horizontal values of HorizontalRow64 in 32 bits, for F = 2, 4 or 8 and samples within +-8191;
// the steps of a cell go Lanes at a time where they fill whole lanes.
template <int F, typename Lanes>
void HorizontalRow32(const int32_t* row, int w, int32_t* out)
{
    constexpr std::size_t kLaneCount = sizeof(Lanes) / sizeof(int32_t);
    constexpr auto& weights = kHorizontalWeights<F>;
    auto sample = [&](int column) { return row[std::clamp(column, 0, w - 1)]; };
    for (int j = 0; j + 1 < w; ++j) {
        const int32_t s0 = sample(j - 1), s1 = sample(j), s2 = sample(j + 1), s3 = sample(j + 2);
        int32_t* cell = out + static_cast<std::size_t>(j) * F;
        std::size_t t = 0;
        if constexpr (F % kLaneCount == 0) {
            for (; t < F; t += kLaneCount) {
                Lanes w0, w1, w2, w3;
                std::memcpy(&w0, &weights[0][t], sizeof w0);
                std::memcpy(&w1, &weights[1][t], sizeof w1);
                std::memcpy(&w2, &weights[2][t], sizeof w2);
                std::memcpy(&w3, &weights[3][t], sizeof w3);
                const Lanes value = w0 * s0 + w1 * s1 + w2 * s2 + w3 * s3;
                std::memcpy(cell + t, &value, sizeof value);
            }
        }
        for (; t < F; ++t)
            cell[t] = weights[0][t] * s0 + weights[1][t] * s1 + weights[2][t] * s2 + weights[3][t] * s3;
    }
}

// The vertical coefficients of MakeCoefficients in the 32-bit path. The horizontal values are
// multiples of kHorizontalFactor, so their differences divide by 2F and by 2 without remainder, and
// those divisions are shifts.
template <int F, typename T>
[[gnu::always_inline]] inline Coefficients<T> MakeExactCoefficients(const T& h0, const T& h1, const T& h2, const T& h3)
{
    static_assert(kHorizontalFactor<F> % (2 * F) == 0);
    constexpr int kShift = std::countr_zero(static_cast<unsigned>(2 * F));
    const T e0 = h2 - h0;
    const T e1 = h3 - h1;
    return {h1, h2, e0 >> kShift, (h2 - (e0 >> 1) - h1) / (F * F), e1 >> kShift, (h3 - (e1 >> 1) - h2) / (F * F)};
}

// One column of a cell row: F results at out, out + rowLength, ..., from the horizontal values h0 to
// h3 of source rows i - 1 to i + 2. low and high take in the smallest and largest result. Exact: the
// 32-bit path. Positive: every vertical value is known to be positive (see UpsampleBy).
template <int F, bool Exact, bool Positive, typename T>
[[gnu::always_inline]] inline void VerticalColumn(const T& h0, const T& h1, const T& h2, const T& h3, int32_t* out,
                                                  std::size_t rowLength, T& low, T& high)
{
    Coefficients<T> c;
    if constexpr (Exact)
        c = MakeExactCoefficients<F>(h0, h1, h2, h3);
    else
        c = MakeCoefficients<F>(h0, h1, h2, h3);
    // The vertical blend multiplied out is a cubic in t with integer coefficients k1, k2, k3, so
    // stepping t by its differences gives the same integers as the blend's products at each t.
    const T k1 = F * c.d1 - c.p1 - F * c.d2 + F * F * c.a2 + c.p2;
    const T k2 = c.d2 - c.d1 + F * c.a1 - 2 * F * c.a2;
    const T k3 = c.a2 - c.a1;
    T v = F * c.p1;           // the blend at t = 0
    T step = k1 + k2 + k3;    // from t to t + 1
    T bend = 2 * k2 + 6 * k3; // change of the step from t to t + 1
#pragma GCC unroll 8
    for (std::size_t t = 0; t < F; ++t) {
        // Each result is reduced to signed 16 bits; lanes hold only results of samples within
        // +-8191, which the reduction leaves as they are.
        T value;
        if constexpr (Positive)
            value = v >> std::countr_zero(static_cast<unsigned>(F * F * kFixedOne));
        else
            value = v / (F * F * kFixedOne);
        if constexpr (std::is_integral_v<T>)
            value = static_cast<int16_t>(value);
        low = value < low ? value : low;
        high = value > high ? value : high;
        if constexpr (std::is_integral_v<T>)
            out[t * rowLength] = static_cast<int32_t>(value);
        else
            std::memcpy(out + t * rowLength, &value, sizeof value);
        if (t + 1 < F) {
            v += step;
            step += bend;
            bend += 6 * k3;
        }
    }
}

// Upsampling by F with horizontal values of type Value, made once per source row by Horizontal and
// kept for the four cell rows that use them; the vertical pass then runs along each cell row, Lanes
// columns at a time (Lanes = Value: one at a time). Value int32_t is the 32-bit path.
template <int F, typename Value, typename Lanes, void (*Horizontal)(const int32_t*, int, Value*), bool Positive = false>
model::ValueRange UpsampleRows(std::span<const int32_t> source, std::span<int32_t> destination, int w, int h)
{
    constexpr std::size_t kLaneCount = sizeof(Lanes) / sizeof(Value);
    constexpr bool kExact = std::is_same_v<Value, int32_t>;
    const std::size_t n = static_cast<std::size_t>(w - 1) * F; // horizontal values per source row
    const std::size_t rowLength = static_cast<std::size_t>(w) * F;
    // Source row r in slot r % 4; every slot is filled before it is read.
    const auto ring = std::make_unique_for_overwrite<Value[]>(4 * n);
    auto rowValues = [&](int r) { return ring.get() + static_cast<std::size_t>(r % 4) * n; };
    auto fill = [&](int r) {
        Horizontal(source.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(w), w, rowValues(r));
    };
    for (int r = 0; r < std::min(h, 3); ++r)
        fill(r);

    Value low = std::numeric_limits<int32_t>::max();
    Value high = std::numeric_limits<int32_t>::min();
    Lanes laneLow = Lanes{} + low;
    Lanes laneHigh = Lanes{} + high;
    for (int i = 0; i + 1 < h; ++i) {
        if (i >= 1 && i + 2 < h)
            fill(i + 2);
        const Value* h0 = rowValues(std::max(i - 1, 0));
        const Value* h1 = rowValues(i);
        const Value* h2 = rowValues(i + 1);
        const Value* h3 = rowValues(std::min(i + 2, h - 1));
        int32_t* out = destination.data() + static_cast<std::size_t>(i * F + 1) * rowLength + (F - 1);
        std::size_t x = 0;
        if constexpr (kLaneCount > 1) {
            for (; x + kLaneCount <= n; x += kLaneCount) {
                Lanes l0, l1, l2, l3;
                std::memcpy(&l0, h0 + x, sizeof l0);
                std::memcpy(&l1, h1 + x, sizeof l1);
                std::memcpy(&l2, h2 + x, sizeof l2);
                std::memcpy(&l3, h3 + x, sizeof l3);
                VerticalColumn<F, kExact, Positive>(l0, l1, l2, l3, out + x, rowLength, laneLow, laneHigh);
            }
        }
        for (; x < n; ++x)
            VerticalColumn<F, kExact, Positive>(h0[x], h1[x], h2[x], h3[x], out + x, rowLength, low, high);
    }
    if constexpr (kLaneCount > 1) {
        for (std::size_t k = 0; k < kLaneCount; ++k) {
            low = std::min<Value>(low, laneLow[k]);
            high = std::max<Value>(high, laneHigh[k]);
        }
    }
    return {static_cast<int32_t>(low), static_cast<int32_t>(high)};
}

#ifdef KETRA_AVX2_LANES
// The 32-bit path eight lanes wide, for processors with AVX2.
template <int F, bool Positive>
[[gnu::target("avx2"), gnu::flatten]] model::ValueRange Upsample32Avx2(std::span<const int32_t> source,
                                                                       std::span<int32_t> destination, int w, int h)
{
    return UpsampleRows<F, int32_t, Lanes8, HorizontalRow32<F, Lanes8>, Positive>(source, destination, w, h);
}
#endif

template <int F>
model::ValueRange UpsampleBy(std::span<const int32_t> source, std::span<int32_t> destination, int w, int h)
{
    if constexpr (F == 2 || F == 4 || F == 8) {
        const auto [lowestSample, highestSample] = std::minmax_element(source.begin(), source.end());
        const int32_t lowest = *lowestSample;
        const int32_t highest = *highestSample;
        if (lowest >= -kLargest32BitSample && highest <= kLargest32BitSample) {
            // With 41 lowest > 9 highest (all samples then positive) every vertical value is positive:
            // the weights of its combination of samples sum to F^2 2048 and the negative ones to at
            // most 9/32 of that, so it is at least F^2 2048 (41 lowest - 9 highest) / 32 >= 64 F^2,
            // less at most 3 F^2 for the truncations of the vertical coefficients (162 at F = 8).
            const bool positive = 41 * lowest > 9 * highest;
#ifdef KETRA_AVX2_LANES
            if (__builtin_cpu_supports("avx2")) {
                return positive ? Upsample32Avx2<F, true>(source, destination, w, h)
                                : Upsample32Avx2<F, false>(source, destination, w, h);
            }
#endif
            return positive
                       ? UpsampleRows<F, int32_t, Lanes4, HorizontalRow32<F, Lanes4>, true>(source, destination, w, h)
                       : UpsampleRows<F, int32_t, Lanes4, HorizontalRow32<F, Lanes4>>(source, destination, w, h);
        }
    }
    return UpsampleRows<F, int64_t, int64_t, HorizontalRow64<F>>(source, destination, w, h);
}

// The factor as a template argument, so every division is by a constant.
template <int F>
model::ValueRange UpsampleUpTo(int f, std::span<const int32_t> source, std::span<int32_t> destination, int w, int h)
{
    if constexpr (F >= 2) {
        if (f == F)
            return UpsampleBy<F>(source, destination, w, h);
        return UpsampleUpTo<F - 1>(f, source, destination, w, h);
    }
    return {};
}

} // namespace

model::ValueRange InterpolateArray(std::span<const int32_t> source, std::span<int32_t> destination, int f, int w, int h)
{
    if (w < 1 || h < 1)
        return {};
    const std::size_t sourceCount = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (source.size() < sourceCount)
        return {};
    source = source.first(sourceCount);
    if (f < 2) {
        if (destination.size() < sourceCount)
            return {};
        std::copy(source.begin(), source.end(), destination.begin());
        const auto [lowest, highest] = std::minmax_element(source.begin(), source.end());
        return {*lowest, *highest};
    }
    if (f > kLargestFactor)
        return {};
    const std::size_t side = static_cast<std::size_t>(f) * static_cast<std::size_t>(f);
    if (destination.size() < sourceCount * side)
        return {};
    if (w < 2 || h < 2)
        return {}; // no cell
    return UpsampleUpTo<kLargestFactor>(f, source, destination, w, h);
}

void ClearBorder(std::span<int32_t> destination, int f, int w, int h)
{
    if (f < 2 || f > kLargestFactor || w < 1 || h < 1)
        return;
    const std::size_t rowLength = static_cast<std::size_t>(w) * static_cast<std::size_t>(f);
    const std::size_t rows = static_cast<std::size_t>(h) * static_cast<std::size_t>(f);
    if (destination.size() < rowLength * rows)
        return;
    auto row = [&](std::size_t y) { return destination.subspan(y * rowLength, rowLength); };
    // Cells write rows 1 to (h - 1) f and in them columns f - 1 to w f - 2.
    const std::size_t firstRow = 1;
    const std::size_t lastRow = w < 2 ? 0 : static_cast<std::size_t>(h - 1) * static_cast<std::size_t>(f);
    for (std::size_t y = 0; y < rows; ++y) {
        const std::span<int32_t> r = row(y);
        if (y < firstRow || y > lastRow) {
            std::fill(r.begin(), r.end(), 0);
        } else {
            std::fill_n(r.begin(), f - 1, 0);
            r.back() = 0;
        }
    }
}
