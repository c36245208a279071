// One frame's work as the program does it, and the thermal record.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/ImageGeometry.h"
#include "model/cByteArchive.h"
#include "model/cIRKetra.h"

namespace {

std::vector<uint16_t> TestFrame(int shift)
{
    std::vector<uint16_t> frame(kPixelCount);
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            frame[static_cast<std::size_t>(y * kImageWidth + x)] =
                static_cast<uint16_t>(2950 + (x * 7 + y * 3 + shift) % 200);
    return frame;
}

// SetFrame, Interpolate by 8, Render to 376 x 376 in Ironbow with both bands, ScaleToDisplay.
void BM_Frame(benchmark::State& state)
{
    cIRKetra model;
    model.m_nPalette = 1;
    const std::vector<uint16_t> frames[2] = {TestFrame(0), TestFrame(50)};
    int i = 0;
    for (auto _ : state) {
        if (!model.SetFrame(frames[i++ & 1].data())) state.SkipWithError("frame refused");
        if (!model.Interpolate(kImageWidth, kImageHeight, 8)) state.SkipWithError("interpolation refused");
        std::vector<uint8_t> picture = cIRKetra::ScaleToDisplay(8, model.Render(kImageWidth, kImageHeight, 8, 2950, 3150, 3));
        if (picture.empty()) state.SkipWithError("no picture");
        benchmark::DoNotOptimize(picture.data());
    }
    state.SetLabel("time per frame");
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The steps of one frame on their own.
void BM_Interpolate(benchmark::State& state)
{
    cIRKetra model;
    const std::vector<uint16_t> frame = TestFrame(0);
    model.SetFrame(frame.data());
    for (auto _ : state) benchmark::DoNotOptimize(model.Interpolate(kImageWidth, kImageHeight, 8));
}
BENCHMARK(BM_Interpolate)->Unit(benchmark::kMicrosecond);

void BM_Render(benchmark::State& state)
{
    cIRKetra model;
    const std::vector<uint16_t> frame = TestFrame(0);
    model.SetFrame(frame.data());
    model.Interpolate(kImageWidth, kImageHeight, 8);
    for (auto _ : state) {
        std::vector<uint8_t> pixels = model.Render(kImageWidth, kImageHeight, 8, 2950, 3150, 3);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_Render)->Unit(benchmark::kMicrosecond);

void BM_BuildRecord(benchmark::State& state)
{
    cIRKetra model;
    const std::vector<uint16_t> frame = TestFrame(0);
    model.SetFrame(frame.data());
    model.m_szComment = "A comment of some length for the benchmark";
    for (auto _ : state) {
        std::vector<uint8_t> record = model.BuildRecord();
        benchmark::DoNotOptimize(record.data());
    }
}
BENCHMARK(BM_BuildRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadRecord(benchmark::State& state)
{
    cIRKetra source;
    const std::vector<uint16_t> frame = TestFrame(0);
    source.SetFrame(frame.data());
    const std::vector<uint8_t> record = source.BuildRecord();
    cIRKetra model;
    for (auto _ : state) {
        cMemoryArchive archive = cMemoryArchive::Loading(record);
        if (!model.SerializeImage(archive)) state.SkipWithError("record refused");
    }
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
