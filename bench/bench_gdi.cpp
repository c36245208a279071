// The stretch of the image pane's 376 x 376 picture onto a 1200 x 900 pane, beside Qt's own
// nearest-neighbour scaling of the same picture.
#include <benchmark/benchmark.h>

#include "platform/gdi/CDC.h"
#include "platform/gdi/WindowCopy.h"

#include <QImage>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kSrc = 376;
constexpr int kDstW = 1200;
constexpr int kDstH = 900;

// A bottom-up 24-bit picture with a different colour in every pixel (376 x 3 bytes: no padding).
struct Picture {
    Picture() : bits(static_cast<size_t>(kSrc) * kSrc * 3)
    {
        for (size_t i = 0; i < bits.size(); ++i)
            bits[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
        header.biWidth = kSrc;
        header.biHeight = kSrc;
        header.biBitCount = 24;
    }
    // The same bytes as Qt sees them.
    QImage View() const { return QImage(bits.data(), kSrc, kSrc, kSrc * 3, QImage::Format_BGR888); }

    std::vector<uint8_t> bits;
    fw::BITMAPINFOHEADER header;
};

struct Pane {
    Pane() : bits(static_cast<size_t>(kDstW) * kDstH * 3) { dc.SelectBitmap({bits.data(), kDstW, kDstH, kDstW * 3}); }
    int Stretch(const Picture& picture)
    {
        return dc.StretchDIBits(0, 0, kDstW, kDstH, 0, 0, kSrc, kSrc, picture.bits.data(), &picture.header,
                                fw::DIB_RGB_COLORS, fw::SRCCOPY);
    }
    std::vector<uint8_t> bits;
    fw::CDC dc;
};

void BM_StretchDIBits(benchmark::State& state)
{
    const Picture picture;
    Pane pane;
    for (auto _ : state) {
        if (pane.Stretch(picture) != kSrc)
            state.SkipWithError("nothing stretched");
        benchmark::DoNotOptimize(pane.bits.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel("376x376 -> 1200x900, own nearest neighbour");
}
BENCHMARK(BM_StretchDIBits)->Unit(benchmark::kMicrosecond);

void BM_QImageScaled(benchmark::State& state)
{
    const Picture picture;
    const QImage view = picture.View();
    for (auto _ : state) {
        QImage scaled = view.scaled(kDstW, kDstH, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
    }
    state.SetLabel("376x376 -> 1200x900, QImage::scaled FastTransformation");
}
BENCHMARK(BM_QImageScaled)->Unit(benchmark::kMicrosecond);

// Both in turn in every iteration; the time is ours, the counters give both and Qt's time over ours.
void BM_StretchVsQImageScaled(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const Picture picture;
    const QImage view = picture.View();
    Pane pane;
    double dOurs = 0;
    double dQt = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        pane.Stretch(picture);
        benchmark::DoNotOptimize(pane.bits.data());
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        QImage scaled = view.scaled(kDstW, kDstH, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
        const auto t2 = Clock::now();
        const double dOursNow = std::chrono::duration<double>(t1 - t0).count();
        dOurs += dOursNow;
        dQt += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(dOursNow);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = dOurs / n * 1e6;
    state.counters["qt_us"] = dQt / n * 1e6;
    state.counters["qt/ours"] = dOurs > 0 ? dQt / dOurs : 0;
}
BENCHMARK(BM_StretchVsQImageScaled)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A pane's back buffer to the window: our copy into the window's 32-bit format beside a plain copy of
// the 32-bit bytes it writes.
void BM_WindowCopyRgb32(benchmark::State& state)
{
    Pane pane;
    std::vector<uint32_t> out(static_cast<size_t>(kDstW) * kDstH);
    const fw::PixelSurface source{pane.bits.data(), kDstW, kDstH, kDstW * 3};
    for (auto _ : state) {
        fw::CopyToRgb32(source, 0, 0, kDstW, kDstH, out.data(), kDstW * 4);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel("1200x900, 24-bit to 0xFFRRGGBB");
}
BENCHMARK(BM_WindowCopyRgb32)->Unit(benchmark::kMicrosecond);

void BM_WindowCopyMemcpy(benchmark::State& state)
{
    const std::vector<uint32_t> in(static_cast<size_t>(kDstW) * kDstH, 0xFF102030u);
    std::vector<uint32_t> out(in.size());
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel("1200x900, memcpy of the 32-bit bytes");
}
BENCHMARK(BM_WindowCopyMemcpy)->Unit(benchmark::kMicrosecond);

} // namespace
