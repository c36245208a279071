// Bytes to model: the receive buffer and the frame decoder as the link's threads drive them, with the
// image model taking the frames.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "document/RxBuffer.h"
#include "model/cIRKetra.h"
#include "tools/imager_sim/FrameEncoder.h"
#include "tools/imager_sim/Scene.h"

using document::RxBuffer;

namespace {

constexpr int kStreamFrames = 64;

// kStreamFrames frames of a scene whose hot spot wanders, back to back.
std::vector<uint8_t> FrameStream()
{
    std::vector<uint8_t> stream;
    for (int i = 0; i < kStreamFrames; ++i) {
        const sim::SceneOptions scene{36.0 + (i % 20) * 0.1, 3 + i % 40, 43 - i % 40};
        const sim::FrameBytes frame = sim::EncodeFrame(sim::MakeScene(scene));
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

// Chunk sizes of 1 to 5000 bytes (the reader's largest read) that add up to total.
std::vector<int> RandomChunks(std::size_t total, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> size(1, 5000);
    std::vector<int> chunks;
    for (std::size_t done = 0; done < total;) {
        const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(size(random)), total - done));
        chunks.push_back(n);
        done += static_cast<std::size_t>(n);
    }
    return chunks;
}

// The stream cut at random places, each chunk appended and followed by one decode turn, as the reader
// and the worker take turns; the model takes every frame.
void BM_BytesToModel(benchmark::State& state)
{
    const std::vector<uint8_t> stream = FrameStream();
    const std::vector<int> chunks = RandomChunks(stream.size(), 7);
    cIRKetra model;
    RxBuffer buffer;
    const RxBuffer::FrameSink sink = [&model](const uint16_t* values) { return model.SetFrame(values); };
    int64_t frames = 0;
    for (auto _ : state) {
        std::size_t at = 0;
        for (const int n : chunks) {
            buffer.AppendReceivedData(stream.data() + at, n);
            at += static_cast<std::size_t>(n);
            frames += buffer.ProcessReceivedData(sink) ? 1 : 0;
        }
        while (buffer.ProcessReceivedData(sink))
            ++frames;
    }
    if (frames != static_cast<int64_t>(state.iterations()) * kStreamFrames)
        state.SkipWithError("frames lost");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["chunks/stream"] = static_cast<double>(chunks.size());
}
BENCHMARK(BM_BytesToModel)->Unit(benchmark::kMillisecond);

// One decode turn that finds a frame behind `junk` bytes: search, decode, removal and the hand-off.
// Argument 0: junk bytes ahead of the frame; argument 1: 1 when the model takes the frame, 0 for the
// decoder alone.
void BM_DecodeTurn(benchmark::State& state)
{
    const std::vector<uint8_t> stream = FrameStream();
    const std::vector<uint8_t> junk(static_cast<std::size_t>(state.range(0)), 0x20);
    const bool toModel = state.range(1) != 0;
    cIRKetra model;
    RxBuffer buffer;
    const RxBuffer::FrameSink sink = [&model, toModel](const uint16_t* values) {
        if (!toModel) {
            benchmark::DoNotOptimize(values[0]);
            return 1;
        }
        return model.SetFrame(values);
    };
    for (auto _ : state) {
        state.PauseTiming();
        if (!junk.empty())
            buffer.AppendReceivedData(junk.data(), static_cast<int>(junk.size()));
        buffer.AppendReceivedData(stream.data(), sim::kFrameBytes);
        state.ResumeTiming();
        if (!buffer.ProcessReceivedData(sink))
            state.SkipWithError("no frame decoded");
    }
    state.SetLabel(toModel ? "decode and hand to the model" : "decode only");
}
BENCHMARK(BM_DecodeTurn)->Args({0, 1})->Args({0, 0})->Args({2000, 1})->Unit(benchmark::kMicrosecond);

} // namespace
