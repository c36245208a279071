// Test images for the model: 47 x 47 raw frames in the model's row order (row 0 at the bottom).
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/ImageGeometry.h"
#include "model/cIRKetra.h"

namespace model_test {

using Frame = std::vector<uint16_t>;

inline Frame UniformFrame(uint16_t v)
{
    return Frame(kPixelCount, v);
}

inline Frame FrameOf(const std::function<uint16_t(int x, int y)>& value)
{
    Frame frame(kPixelCount);
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            frame[static_cast<std::size_t>(y * kImageWidth + x)] = value(x, y);
    return frame;
}

inline void Put(Frame& frame, int x, int y, uint16_t v)
{
    frame[static_cast<std::size_t>(y * kImageWidth + x)] = v;
}

inline uint32_t Bits(float f)
{
    return std::bit_cast<uint32_t>(f);
}

} // namespace model_test
