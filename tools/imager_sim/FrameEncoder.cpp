/*
 * Lays a frame's values out as the bytes that go over the line, damages a chosen word on request,
 * and reorders values for comparison with decoded ones.
 */
#include "tools/imager_sim/FrameEncoder.h"

namespace sim {

FrameBytes EncodeFrame(const FrameValues& values)
{
    FrameBytes frame{};
    frame[0] = 'S';
    frame[1] = 'T';
    for (int k = 0; k < kFramePixels; ++k) {
        // Word k fills bytes 2 + 2k and 3 + 2k. Value 2952 (0x0B88) becomes 0x8B88 and goes out as
        // 8B, then 88.
        const unsigned word = 0x8000u | (values[k] & 0x7FFFu);
        frame[2 + 2 * k] = static_cast<uint8_t>(word >> 8);
        frame[3 + 2 * k] = static_cast<uint8_t>(word & 0xFF);
    }
    frame[kFrameBytes - 2] = 'E';
    frame[kFrameBytes - 1] = 'N';
    return frame;
}

void BreakWord(FrameBytes& frame, int word)
{
    // The high byte comes first, so bit 15 is the top bit of the word's first byte. Other indexes
    // change nothing.
    if (word >= 0 && word < kFramePixels)
        frame[2 + 2 * word] &= 0x7F;
}

std::vector<uint16_t> ToModelOrder(const FrameValues& values)
{
    std::vector<uint16_t> out(values.size());
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x)
            out[y * kFrameWidth + x] = values[FrameIndexOfModel(x, y)];
    return out;
}

} // namespace sim
