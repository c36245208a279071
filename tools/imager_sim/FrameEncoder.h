// Builds the bytes the imager sends for one frame: "ST", 2209 big-endian words with bit 15 set, "EN".
// Written apart from the program's decoder, so tests check one against the other.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sim {

constexpr int kFrameWidth = 47;
constexpr int kFrameHeight = 47;
constexpr int kFramePixels = kFrameWidth * kFrameHeight;
constexpr int kFrameBytes = 2 + 2 * kFramePixels + 2;

using FrameValues = std::array<uint16_t, kFramePixels>; // frame order: the picture's top row first
using FrameBytes = std::array<uint8_t, kFrameBytes>;

// Each value keeps its low 15 bits.
FrameBytes EncodeFrame(const FrameValues& values);

// Clears bit 15 of one word, which makes the frame invalid.
void BreakWord(FrameBytes& frame, int word);

// The index of pixel (x, y) in the program's model order, whose row 0 is the picture's bottom row,
// taken from frame order, whose row 0 is the top row.
constexpr int FrameIndexOfModel(int x, int y)
{
    return (kFrameHeight - 1 - y) * kFrameWidth + x;
}

// The values in the model's order, as the program's decoder hands them on.
std::vector<uint16_t> ToModelOrder(const FrameValues& values);

} // namespace sim
