#include "model/PixelMap.h"

#include <bit>
#include <cstring>

// Processors with AVX2 map eight pixels a step through vector registers. (KETRA_BASELINE_LANES
// leaves that out, so a test build checks the other path on any processor.)
#if defined(__x86_64__) && !defined(KETRA_BASELINE_LANES)
#define KETRA_AVX2_PIXELS 1
#include <immintrin.h>
#endif

namespace model {

namespace {

static_assert(std::endian::native == std::endian::little, "colours are stored as little-endian words");

// The values of a row from its current one on; Unit: the step is 1, known when compiling.
template <bool Unit>
class ValueRow {
public:
    ValueRow(const int32_t* first, std::ptrdiff_t step) : m_value(first), m_step(step) {}

    int32_t operator[](std::ptrdiff_t k) const { return m_value[Unit ? k : k * m_step]; }
    // Values k and k + 1 of a row of memory by one eight-byte load: the first in the low half.
    int64_t Pair(std::ptrdiff_t k) const
    {
        static_assert(Unit, "only a row of memory holds its values side by side");
        int64_t pair;
        std::memcpy(&pair, m_value + k, sizeof pair);
        return pair;
    }
    void Advance(std::ptrdiff_t k) { m_value += Unit ? k : k * m_step; }

private:
    const int32_t* m_value;
    std::ptrdiff_t m_step;
};

// Four pixels go out as one eight-byte and one four-byte store.
template <bool Unit>
void MapFourAtATime(ValueRow<Unit> values, std::size_t count, const uint32_t* colourOfValue, uint8_t* out)
{
    auto colour = [colourOfValue](int32_t v) -> uint64_t { return colourOfValue[v]; };
    for (; count >= 4; count -= 4, values.Advance(4), out += 12) {
        const uint64_t c0 = colour(values[0]), c1 = colour(values[1]), c2 = colour(values[2]), c3 = colour(values[3]);
        const uint64_t first = c0 | c1 << 24 | c2 << 48;
        const uint32_t last = static_cast<uint32_t>(c2 >> 16 | c3 << 8);
        std::memcpy(out, &first, sizeof first);
        std::memcpy(out + 8, &last, sizeof last);
    }
    for (; count > 0; --count, values.Advance(1), out += 3) {
        const uint64_t c = colour(values[0]);
        out[0] = static_cast<uint8_t>(c);
        out[1] = static_cast<uint8_t>(c >> 8);
        out[2] = static_cast<uint8_t>(c >> 16);
    }
}

#ifdef KETRA_AVX2_PIXELS
// The colours of values k to k + 3, one to a lane.
template <bool Unit>
[[gnu::target("avx2")]] inline __m128i FourColours(const ValueRow<Unit>& values, std::ptrdiff_t k,
                                                   const uint32_t* colourOfValue)
{
    auto colour = [colourOfValue](int32_t value) { return static_cast<int>(colourOfValue[value]); };
    int32_t v0, v1, v2, v3;
    if constexpr (Unit) {
        // Two loads instead of four: loads are what this loop waits on. The halves keep their sign.
        const int64_t first = values.Pair(k), second = values.Pair(k + 2);
        v0 = static_cast<int32_t>(first);
        v1 = static_cast<int32_t>(first >> 32);
        v2 = static_cast<int32_t>(second);
        v3 = static_cast<int32_t>(second >> 32);
    } else {
        v0 = values[k], v1 = values[k + 1], v2 = values[k + 2], v3 = values[k + 3];
    }
    __m128i colours = _mm_cvtsi32_si128(colour(v0));
    colours = _mm_insert_epi32(colours, colour(v1), 1);
    colours = _mm_insert_epi32(colours, colour(v2), 2);
    return _mm_insert_epi32(colours, colour(v3), 3);
}

// Eight pixels as two registers of four colours, each closed up to twelve bytes and stored as 16:
// a store's last four bytes are written again by the next store or the rest, so ten pixels left
// hold the second store. (Two 16-byte stores need fewer shuffles than joining one 32-byte store.)
template <bool Unit>
[[gnu::target("avx2")]] void MapEightAtATime(ValueRow<Unit> values, std::size_t count, const uint32_t* colourOfValue,
                                             uint8_t* out)
{
    const __m128i close = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    for (; count >= 10; count -= 8, values.Advance(8), out += 24) {
        const __m128i first = FourColours(values, 0, colourOfValue);
        const __m128i second = FourColours(values, 4, colourOfValue);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(first, close));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm_shuffle_epi8(second, close));
    }
    MapFourAtATime(values, count, colourOfValue, out);
}
#endif

template <bool Unit>
void MapRow(ValueRow<Unit> values, std::size_t count, const uint32_t* colourOfValue, uint8_t* out)
{
#ifdef KETRA_AVX2_PIXELS
    if (__builtin_cpu_supports("avx2"))
        return MapEightAtATime(values, count, colourOfValue, out);
#endif
    MapFourAtATime(values, count, colourOfValue, out);
}

} // namespace

void MapToPixels(const int32_t* first, std::ptrdiff_t step, std::size_t count, const uint32_t* colourOfValue,
                 uint8_t* out)
{
    if (step == 1)
        return MapRow(ValueRow<true>(first, 1), count, colourOfValue, out);
    MapRow(ValueRow<false>(first, step), count, colourOfValue, out);
}

} // namespace model
