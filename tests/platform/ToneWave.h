// WAV files for the sound tests: a tone of 440 Hz that rises to 880 Hz halfway, so that what is
// heard shows whether it played on past its first half; 16-bit mono at 22050 Hz, whole or with its
// data cut short of the length its header gives.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace test {

inline constexpr int kToneRate = 22050;
inline constexpr double kToneLow = 440.0, kToneHigh = 880.0;

// nKeptSamples: how many of the tone's samples the file holds (all when negative).
inline void WriteToneWave(const std::filesystem::path& path, double dSeconds, int nKeptSamples = -1)
{
    const auto nSamples = static_cast<uint32_t>(dSeconds * kToneRate);
    const uint32_t nKept = nKeptSamples < 0 ? nSamples : static_cast<uint32_t>(nKeptSamples);
    std::string bytes;
    auto put = [&bytes](uint32_t value, int nBytes) {
        for (int i = 0; i < nBytes; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes += "RIFF";
    put(36 + 2 * nSamples, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kToneRate, 4);
    put(2 * kToneRate, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(2 * nSamples, 4);
    double dPhase = 0.0;
    for (uint32_t i = 0; i < nKept; ++i) {
        put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(12000.0 * std::sin(dPhase)))), 2);
        dPhase += 2.0 * M_PI * (2 * i < nSamples ? kToneLow : kToneHigh) / kToneRate;
    }
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace test
