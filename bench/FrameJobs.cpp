/*
 * Makes the frame jobs and their synthetic input; a job keeps its model and picture buffer between
 * runs.
 */
#include "bench/FrameJobs.h"

#include "model/ImageGeometry.h"
#include "model/cIRKetra.h"

namespace bench {

namespace {

class ModelFrame : public FrameJob {
public:
    ModelFrame() { m_model.m_nPalette = 1; }

    bool Run(const uint16_t* frame) override
    {
        // The steps depend on each other in this order, and the first refusal skips the rest.
        if (!m_model.SetFrame(frame) || !m_model.Interpolate(kImageWidth, kImageHeight, 8) ||
            !m_model.Render(kImageWidth, kImageHeight, 8, kSpanLow, kSpanHigh, 3, m_picture))
            return false;
        // At factor 8 the picture comes back in the same storage, which the next frame reuses.
        m_picture = cIRKetra::ScaleToDisplay(8, std::move(m_picture));
        return !m_picture.empty();
    }

private:
    cIRKetra m_model;
    std::vector<uint8_t> m_picture;
};

} // namespace

std::vector<uint16_t> TestFrame(int shift)
{
    std::vector<uint16_t> frame(kPixelCount);
    // For a shift of 0 or more the values run from 2950 to 3149. With shift 0, pixel (46, 46)
    // gives 322 + 138 = 460, remainder 60 by 200, so 3010. Shifts 200 apart give the same frame.
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            frame[static_cast<std::size_t>(y * kImageWidth + x)] =
                static_cast<uint16_t>(kSpanLow + (x * 7 + y * 3 + shift) % (kSpanHigh - kSpanLow));
    return frame;
}

std::unique_ptr<FrameJob> MakeModelFrame()
{
    return std::make_unique<ModelFrame>();
}

std::unique_ptr<FrameJob> MakeFrameJob(std::string_view name)
{
    if (name == "model")
        return MakeModelFrame();
    if (name == "peer")
        return MakePeerFrame();
    return nullptr;
}

} // namespace bench
