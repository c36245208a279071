// One frame's image work as the program streams it, and the comparable work of an image library, so
// the two can be timed side by side.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace bench {

// Span of the test frames, as the document would set it.
inline constexpr int32_t kSpanLow = 2950;
inline constexpr int32_t kSpanHigh = 3150;

// A 47 x 47 frame of values in the span; shift moves its pattern, so two shifts make two frames.
std::vector<uint16_t> TestFrame(int shift);

// One frame's work, made once and then run frame after frame.
class FrameJob {
public:
    virtual ~FrameJob() = default;
    // False when the work was refused or gave no picture.
    virtual bool Run(const uint16_t* frame) = 0;
};

// The model: SetFrame, Interpolate by 8, Render to 376 x 376 in Ironbow with both bands and
// ScaleToDisplay, into buffers kept from frame to frame.
std::unique_ptr<FrameJob> MakeModelFrame();

// The image library (when built in, else none): the frame as floats, a bicubic resize from 47 to
// 376, the span scaled to 8 bits and a 256-entry colour map, on one thread.
std::unique_ptr<FrameJob> MakePeerFrame();

// A job by name: "model" or "peer"; none for another name or a peer that is not built in.
std::unique_ptr<FrameJob> MakeFrameJob(std::string_view name);

} // namespace bench
