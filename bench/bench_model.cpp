// One frame's work as the program does it, its steps, the image library's comparable frame (when
// built in) and the thermal record. At the end the medians of the frames are set side by side.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/FrameJobs.h"
#include "bench/FreshProcess.h"
#include "document/RecordArchive.h"
#include "model/ImageGeometry.h"
#include "model/cIRKetra.h"
#include "platform/framework/CArchive.h"

namespace {

using bench::kSpanHigh;
using bench::kSpanLow;
using bench::TestFrame;

// Frames each fresh process times after its first.
constexpr int kFreshFrames = 200;

// Every case runs many short repetitions, taking turns with the library's: the load of a shared
// machine changes within seconds, and the medians of many turns see the same machine.
void Turns(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMicrosecond)->Repetitions(25)->ReportAggregatesOnly(true);
}

// A repetition in this process runs for 0.05 s.
void ShortTurns(benchmark::internal::Benchmark* benchmark)
{
    Turns(benchmark);
    benchmark->MinTime(0.05);
}

// A repetition of fresh processes starts three of them and takes the time each reports.
void FreshProcessTurns(benchmark::internal::Benchmark* benchmark)
{
    Turns(benchmark);
    benchmark->UseManualTime()->Iterations(3);
}

// Frame after frame of a job, with a heap warmed by everything the program ran before.
void BM_Frame(benchmark::State& state, const char* name)
{
    const std::unique_ptr<bench::FrameJob> job = bench::MakeFrameJob(name);
    if (!job) {
        state.SkipWithError("not built in");
        return;
    }
    const std::array<std::vector<uint16_t>, 2> frames = {TestFrame(0), TestFrame(50)};
    for (const std::vector<uint16_t>& frame : frames)
        job->Run(frame.data());
    std::size_t i = 0;
    const long faults = bench::MinorFaults();
    for (auto _ : state) {
        if (!job->Run(frames[i++ % 2].data()))
            state.SkipWithError("no picture");
    }
    state.counters["faults/frame"] =
        static_cast<double>(bench::MinorFaults() - faults) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_Frame, model, "model")->Apply(ShortTurns);
BENCHMARK_CAPTURE(BM_Frame, peer, "peer")->Apply(ShortTurns);

// The same in a process that ran nothing else; the time is that of one frame. First: the process's
// first frame, which makes the buffers; else the frames after the setting up.
void FreshProcessFrame(benchmark::State& state, const char* name, bool first)
{
    if (!bench::MakeFrameJob(name)) {
        state.SkipWithError("not built in");
        return;
    }
    double faults = 0;
    for (auto _ : state) {
        const std::optional<bench::FrameFigures> figures = bench::RunInFreshProcess(name, kFreshFrames);
        if (!figures) {
            state.SkipWithError("the fresh process failed");
            break;
        }
        state.SetIterationTime(first ? figures->firstFrameSeconds : figures->secondsPerFrame);
        faults += first ? figures->firstFrameFaults : figures->faultsPerFrame;
    }
    state.counters["faults/frame"] = faults / static_cast<double>(state.iterations());
}

void BM_FreshProcessFrame(benchmark::State& state, const char* name)
{
    FreshProcessFrame(state, name, false);
}
BENCHMARK_CAPTURE(BM_FreshProcessFrame, model, "model")->Apply(FreshProcessTurns);
BENCHMARK_CAPTURE(BM_FreshProcessFrame, peer, "peer")->Apply(FreshProcessTurns);

void BM_FreshProcessFirstFrame(benchmark::State& state, const char* name)
{
    FreshProcessFrame(state, name, true);
}
BENCHMARK_CAPTURE(BM_FreshProcessFirstFrame, model, "model")->Apply(FreshProcessTurns);
BENCHMARK_CAPTURE(BM_FreshProcessFirstFrame, peer, "peer")->Apply(FreshProcessTurns);

// The steps of one frame on their own. SetFrame is the time the reader holds the image.
void BM_SetFrame(benchmark::State& state)
{
    cIRKetra model;
    const std::array<std::vector<uint16_t>, 2> frames = {TestFrame(0), TestFrame(50)};
    for (const std::vector<uint16_t>& frame : frames)
        model.SetFrame(frame.data());
    std::size_t i = 0;
    for (auto _ : state) {
        if (model.SetFrame(frames[i++ % 2].data()) != 1)
            state.SkipWithError("frame refused");
    }
}
BENCHMARK(BM_SetFrame)->Apply(ShortTurns);

void BM_Interpolate(benchmark::State& state)
{
    cIRKetra model;
    const std::vector<uint16_t> frame = TestFrame(0);
    model.SetFrame(frame.data());
    for (auto _ : state)
        benchmark::DoNotOptimize(model.Interpolate(kImageWidth, kImageHeight, 8));
}
BENCHMARK(BM_Interpolate)->Apply(ShortTurns);

void BM_Render(benchmark::State& state)
{
    cIRKetra model;
    const std::vector<uint16_t> frame = TestFrame(0);
    model.SetFrame(frame.data());
    model.m_nPalette = 1;
    model.Interpolate(kImageWidth, kImageHeight, 8);
    std::vector<uint8_t> pixels;
    for (auto _ : state) {
        model.Render(kImageWidth, kImageHeight, 8, kSpanLow, kSpanHigh, 3, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_Render)->Apply(ShortTurns);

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
    const QByteArray bytes(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
    cIRKetra model;
    for (auto _ : state) {
        // As the document's open reads it: the file's bytes in the framework's archive.
        fw::CArchive file(fw::CArchive::load, QString(), bytes);
        document::RecordArchive archive(file);
        if (!model.SerializeImage(archive))
            state.SkipWithError("record refused");
    }
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMicrosecond);

// Shows every run and keeps the medians (or the single run) of each benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double microseconds = 0;
        double faultsPerFrame = 0;
    };

    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (run.error_occurred || !(median || single))
                continue;
            Figures figures;
            figures.microseconds = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (const auto faults = run.counters.find("faults/frame"); faults != run.counters.end())
                figures.faultsPerFrame = faults->second.value;
            m_medians[run.run_name.function_name] = figures;
        }
    }

    const Figures* Find(const std::string& name) const
    {
        const auto found = m_medians.find(name);
        return found == m_medians.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Figures> m_medians;
};

void PrintComparison(const MedianReporter& reporter)
{
    const MedianReporter::Figures* peer = reporter.Find("BM_Frame/peer");
    const MedianReporter::Figures* freshPeer = reporter.Find("BM_FreshProcessFrame/peer");
    std::printf("\nOne frame, model against the image library (medians):\n");
    if (peer == nullptr) {
        std::printf("  no image library figures (built without OpenCV, or its benchmarks were filtered out)\n");
    }
    auto line = [](const char* what, const MedianReporter::Figures* ours, const MedianReporter::Figures* theirs,
                   double target) {
        if (ours == nullptr || theirs == nullptr)
            return;
        std::printf("  %-24s %9.1f us / %9.1f us = %.3f (target %.2f)\n", what, ours->microseconds,
                    theirs->microseconds, ours->microseconds / theirs->microseconds, target);
    };
    line("frame, warm heap", reporter.Find("BM_Frame/model"), peer, 0.30);
    line("frame, fresh process", reporter.Find("BM_FreshProcessFrame/model"), freshPeer, 0.30);
    if (const MedianReporter::Figures* firstPeer = reporter.Find("BM_FreshProcessFirstFrame/peer")) {
        if (const MedianReporter::Figures* first = reporter.Find("BM_FreshProcessFirstFrame/model"))
            std::printf("  %-24s %9.1f us / %9.1f us = %.3f\n", "first frame of a process", first->microseconds,
                        firstPeer->microseconds, first->microseconds / firstPeer->microseconds);
    }
    line("Interpolate", reporter.Find("BM_Interpolate"), peer, 0.15);
    line("Render", reporter.Find("BM_Render"), peer, 0.15);
    std::printf("Minor page faults per frame:\n");
    for (const char* name : {"BM_Frame/model", "BM_FreshProcessFrame/model", "BM_FreshProcessFirstFrame/model",
                             "BM_Frame/peer", "BM_FreshProcessFrame/peer", "BM_FreshProcessFirstFrame/peer"}) {
        if (const MedianReporter::Figures* figures = reporter.Find(name))
            std::printf("  %-32s %.2f\n", name, figures->faultsPerFrame);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = bench::RunFreshProcessRequest(argc, argv))
        return *status;

    // Repetitions of the model and the library take turns, so a change in the machine's load
    // shows in both.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintComparison(reporter);
    return 0;
}
