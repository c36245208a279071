// The image pane's paint for a new frame: the frame into the model, the image attached, then the
// whole paint (render, stretch, alarm with its banner, two labelled cursors, the copy to the
// window), at the picture's own size and on a large pane.
#include <benchmark/benchmark.h>

#include "app/CKetrasPCApp.h"
#include "display/DisplaySet.h"
#include "display/ObjectOwner.h"
#include "display/cArrayDisplay.h"
#include "document/CKetrasPCDoc.h"
#include "model/ImageGeometry.h"
#include "platform/gdi/CDC.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

class Owner : public display::ObjectOwner {
public:
    void Update() override {}
    void SetPointerShape(fw::PointerShape) override {}
    fw::CPoint MapFromParent(fw::CPoint pt) const override { return pt; }
    fw::CPoint MapFromGlobal(fw::CPoint pt) const override { return pt; }
    void ForgetObject(const cVisibleObject*) override {}
};

// Two frames that differ, a warm face with a hot spot, so every paint renders anew.
std::vector<uint16_t> Frame(int nShift)
{
    std::vector<uint16_t> values(kPixelCount);
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x) {
            const int dx = x - 23 - nShift, dy = y - 23;
            values[static_cast<size_t>(y * kImageWidth + x)] =
                static_cast<uint16_t>(dx * dx + dy * dy < 200 ? 3070 + (x + y) % 7 : 2950 + (x * y) % 5);
        }
    values[static_cast<size_t>(20 * kImageWidth + 25 + nShift)] = 3110; // 37.8 °C: the alarm holds
    return values;
}

void BM_ImagePaneNewFrame(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    CKetrasPCApp app;
    CKetrasPCDoc doc(std::make_unique<display::DisplaySet>(), {});
    doc.m_bContAutoSpan = false;
    doc.SetSpan(2900, 3150);
    doc.ShowReferenceCursor(true);
    cArrayDisplay& display = *doc.GetArrayDisplay();
    Owner owner;
    display.SetOwner(&owner);
    display.SetBounds({0, 0, w, h});
    std::vector<uint8_t> window(static_cast<size_t>(w) * h * 3);
    fw::CDC dc;
    dc.SelectBitmap({window.data(), w, h, static_cast<size_t>(w) * 3});
    const std::vector<uint16_t> frames[] = {Frame(0), Frame(1)};

    int n = 0;
    for (auto _ : state) {
        if (doc.m_Image.SetFrame(frames[n++ % 2].data()) != 1)
            state.SkipWithError("frame refused");
        doc.RefreshFromImage();
        display.Paint(&dc);
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
    display.SetOwner(nullptr);
    state.SetLabel("frame, refresh, render, stretch, banner, two cursors");
}
BENCHMARK(BM_ImagePaneNewFrame)->Args({376, 376})->Args({1200, 900})->Unit(benchmark::kMicrosecond);

} // namespace
