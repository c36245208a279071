// A synthetic thermal scene for the sample image: a face on a room-temperature background, with cool
// hair and nose, warm eyes and a fever spot at the inner corner of one eye.
#pragma once

#include <cstdint>
#include <vector>

namespace sample {

constexpr double kFeverCelsius = 38.6;
// The fever spot's pixels (model coordinates, row 0 at the bottom): x and x + 1, y and y + 1.
constexpr int kFeverX = 25;
constexpr int kFeverY = 27;

// 47 x 47 raw temperatures (tenths of a kelvin, 2732 being 0 °C) in the model's order.
std::vector<uint16_t> MakeFaceScene();

} // namespace sample
