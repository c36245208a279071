#include "model/PixelMap.h"

#include <bit>
#include <cstring>

// Processors with AVX2 look up eight pixels into one register. (KETRA_BASELINE_LANES leaves that
// out, so a test build checks the other path on any processor.)
#if defined(__x86_64__) && !defined(KETRA_BASELINE_LANES)
#define KETRA_AVX2_PIXELS 1
#include <immintrin.h>
#endif

namespace model {

namespace {

static_assert(std::endian::native == std::endian::little, "colours are stored as little-endian words");

// Four pixels go out as one eight-byte and one four-byte store.
void MapFourAtATime(std::span<const int32_t> values, const uint32_t* colourOfValue, uint8_t* out)
{
    auto colour = [colourOfValue](int32_t v) -> uint64_t { return colourOfValue[v]; };
    std::size_t i = 0;
    for (; i + 4 <= values.size(); i += 4, out += 12) {
        const uint64_t c0 = colour(values[i]), c1 = colour(values[i + 1]), c2 = colour(values[i + 2]),
                       c3 = colour(values[i + 3]);
        const uint64_t first = c0 | c1 << 24 | c2 << 48;
        const uint32_t last = static_cast<uint32_t>(c2 >> 16 | c3 << 8);
        std::memcpy(out, &first, sizeof first);
        std::memcpy(out + 8, &last, sizeof last);
    }
    for (; i < values.size(); ++i, out += 3) {
        const uint64_t c = colour(values[i]);
        out[0] = static_cast<uint8_t>(c);
        out[1] = static_cast<uint8_t>(c >> 8);
        out[2] = static_cast<uint8_t>(c >> 16);
    }
}

#ifdef KETRA_AVX2_PIXELS
// The colours of four values, one to a lane.
[[gnu::target("avx2")]] inline __m128i FourColours(const int32_t* v, const uint32_t* colourOfValue)
{
    auto colour = [colourOfValue](int32_t value) { return static_cast<int>(colourOfValue[value]); };
    __m128i colours = _mm_cvtsi32_si128(colour(v[0]));
    colours = _mm_insert_epi32(colours, colour(v[1]), 1);
    colours = _mm_insert_epi32(colours, colour(v[2]), 2);
    return _mm_insert_epi32(colours, colour(v[3]), 3);
}

// Eight colours in a register; each half closes its four up to twelve bytes, the halves join to 24.
[[gnu::target("avx2")]] void MapEightAtATime(std::span<const int32_t> values, const uint32_t* colourOfValue,
                                             uint8_t* out)
{
    const __m256i close = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,  //
                                           0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
    // Each store writes 32 bytes, 8 past its pixels, which the next store or the rest writes again:
    // eleven pixels left hold the 32.
    const std::size_t count = values.size() < 11 ? 0 : (values.size() - 11) / 8 + 1;  // registers
    const int32_t* v = values.data();
    for (const int32_t* const end = v + 8 * count; v != end; v += 8, out += 24) {
        const __m256i colours = _mm256_inserti128_si256(_mm256_castsi128_si256(FourColours(v, colourOfValue)),
                                                        FourColours(v + 4, colourOfValue), 1);
        const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(colours, close), join);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), packed);
    }
    MapFourAtATime(values.subspan(8 * count), colourOfValue, out);
}
#endif

}  // namespace

void MapToPixels(std::span<const int32_t> values, const uint32_t* colourOfValue, uint8_t* out)
{
#ifdef KETRA_AVX2_PIXELS
    if (__builtin_cpu_supports("avx2")) return MapEightAtATime(values, colourOfValue, out);
#endif
    MapFourAtATime(values, colourOfValue, out);
}

}  // namespace model
