// Turns a row of picture values into 24-bit pixels through a table of colours by value.
#pragma once

#include <cstddef>
#include <cstdint>

namespace model {

// Writes count pixels of three bytes (blue, green, red) from out on, one for each of the values at
// first, first + step, first + 2 step, ... (step 1 is a row of memory; a turned picture steps down a
// column or backwards). Value v has the colour colourOfValue[v], packed as blue | green << 8 |
// red << 16 (the top byte 0).
void MapToPixels(const int32_t* first, std::ptrdiff_t step, std::size_t count, const uint32_t* colourOfValue,
                 uint8_t* out);

} // namespace model
