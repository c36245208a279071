// Turns a row of picture values into 24-bit pixels through a table of colours by value.
#pragma once

#include <cstdint>
#include <span>

namespace model {

// Writes values.size() pixels of three bytes (blue, green, red) from out on: value v has the colour
// colourOfValue[v], packed as blue | green << 8 | red << 16 (the top byte 0).
void MapToPixels(std::span<const int32_t> values, const uint32_t* colourOfValue, uint8_t* out);

}  // namespace model
