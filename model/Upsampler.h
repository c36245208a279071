// Enlarges an image by an integer factor with a parabolic-blending (Catmull-Rom kind) bicubic
// interpolation in fixed-point integer arithmetic.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

namespace model {

// The smallest and the largest value an upsampling wrote; nLow > nHigh when it wrote none.
struct ValueRange {
    int32_t nLow = std::numeric_limits<int32_t>::max();
    int32_t nHigh = std::numeric_limits<int32_t>::min();
};

} // namespace model

// Upsamples the w x h source into the (w f) x (h f) destination, row after row.
// f < 2 copies the source. Otherwise cell (i, j) of the source (its last row and column start no
// cell) fills rows i f + 1 ... and columns j f + f - 1 ...; elements no cell writes keep their value,
// so a zeroed destination keeps a zero border. Each value is reduced to signed 16 bits.
// Does nothing for f above 8, or when a span is smaller than the sizes require.
model::ValueRange InterpolateArray(std::span<const int32_t> source, std::span<int32_t> destination, int f, int w,
                                   int h);

// Sets to 0 the elements of the (w f) x (h f) destination that InterpolateArray leaves as they are,
// so a reused destination reads as a zeroed one. Does nothing where InterpolateArray does nothing.
void ClearBorder(std::span<int32_t> destination, int f, int w, int h);
