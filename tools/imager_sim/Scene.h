// The picture the simulated imager sees: a head-sized warm area at 34 °C on a 22 °C background, with a
// small hotter spot whose temperature and place are options.
#pragma once

#include "tools/imager_sim/FrameEncoder.h"

namespace sim {

// The hot spot's centre is kept within these (both included), so that the whole spot lies where the
// model searches for its hottest pixel.
constexpr int kHotSpotLowestPlace = 3;
constexpr int kHotSpotHighestPlace = 43;

struct SceneOptions {
    double hotSpotCelsius = 37.5;
    // The hot spot's centre in the model's coordinates (row 0 at the bottom).
    int hotSpotX = 23;
    int hotSpotY = 28;
};

constexpr double kBackgroundCelsius = 22.0;
constexpr double kHeadCelsius = 34.0;
constexpr int kHotSpotRadius = 1; // the spot is 3 × 3 pixels of one temperature

// Raw temperature in tenths of a kelvin, 2732 being 0 °C.
uint16_t CelsiusToRaw(double celsius);

// The scene's values in frame order, ready for EncodeFrame.
FrameValues MakeScene(const SceneOptions& options);

// Whether model pixel (x, y) belongs to the hot spot.
bool InHotSpot(const SceneOptions& options, int x, int y);

} // namespace sim
