// Frames, junk and a recording frame sink for the decoder tests.
#pragma once

#include "document/RxBuffer.h"
#include "tools/imager_sim/FrameEncoder.h"

#include <cstdint>
#include <random>
#include <vector>

namespace test {

using document::RxBuffer;

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(const sim::FrameBytes& frame)
{
    return {frame.begin(), frame.end()};
}

// Frame values where pixel k is (k * step + offset) mod 32768.
inline sim::FrameValues PatternValues(int step, int offset)
{
    sim::FrameValues v{};
    for (int k = 0; k < sim::kFramePixels; ++k)
        v[k] = static_cast<uint16_t>((k * step + offset) % 32768);
    return v;
}

// Random bytes with no 'S' or 'E' in them, so no marker appears by chance; or with "ST" every 97 bytes.
inline Bytes Junk(std::size_t count, unsigned seed, bool withStartMarkers = false)
{
    std::mt19937 random(seed);
    Bytes out(count);
    for (auto& b : out) {
        do
            b = static_cast<uint8_t>(random());
        while (b == 'S' || b == 'E');
    }
    if (withStartMarkers)
        for (std::size_t i = 0; i + 1 < count; i += 97)
            out[i] = 'S', out[i + 1] = 'T';
    return out;
}

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Bytes Slice(const Bytes& b, std::size_t from, std::size_t to)
{
    return {b.begin() + from, b.begin() + to};
}

// Records every frame offered to it and answers with `answer`.
struct RecordingSink {
    std::vector<std::vector<uint16_t>> frames;
    int answer = 1;
    RxBuffer::FrameSink Sink()
    {
        return [this](const uint16_t* values) {
            frames.emplace_back(values, values + sim::kFramePixels);
            return answer;
        };
    }
};

} // namespace test
