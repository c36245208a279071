/*
 * Paints the scene in model coordinates and stores each pixel at its frame-order index, the hot
 * spot over the head and the head over the background. MakeScene asks InHotSpot for each pixel, so
 * both agree on where a clamped spot lies.
 */
#include "tools/imager_sim/Scene.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double kHeadCentreX = 23.0, kHeadCentreY = 24.0; // model coordinates
constexpr double kHeadRadiusX = 10.0, kHeadRadiusY = 13.0;

int Clamped(int v)
{
    // A centre at 50 moves to 43, and the spot then covers 42 to 44.
    return std::clamp(v, kHotSpotLowestPlace, kHotSpotHighestPlace);
}

} // namespace

uint16_t CelsiusToRaw(double celsius)
{
    // A NaN would pass through clamp, and converting it to an integer is undefined.
    if (!std::isfinite(celsius))
        return 0;
    // 37.5 gives 375 + 2732 = 3107. The second clamp keeps the result within 15 bits: -300 gives
    // -268 and becomes 0.
    const double raw = std::round(std::clamp(celsius, -300.0, 3300.0) * 10.0) + 2732.0;
    return static_cast<uint16_t>(std::clamp(raw, 0.0, 32767.0));
}

bool InHotSpot(const SceneOptions& options, int x, int y)
{
    return std::abs(x - Clamped(options.hotSpotX)) <= kHotSpotRadius &&
           std::abs(y - Clamped(options.hotSpotY)) <= kHotSpotRadius;
}

FrameValues MakeScene(const SceneOptions& options)
{
    const uint16_t background = CelsiusToRaw(kBackgroundCelsius);
    const uint16_t head = CelsiusToRaw(kHeadCelsius);
    const uint16_t hot = CelsiusToRaw(options.hotSpotCelsius);
    FrameValues values{};
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            const double dx = (x - kHeadCentreX) / kHeadRadiusX, dy = (y - kHeadCentreY) / kHeadRadiusY;
            uint16_t v = dx * dx + dy * dy <= 1.0 ? head : background;
            if (InHotSpot(options, x, y))
                v = hot;
            values[FrameIndexOfModel(x, y)] = v;
        }
    }
    return values;
}

} // namespace sim
