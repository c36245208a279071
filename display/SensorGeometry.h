// Where a sensor pixel of the 47 x 47 image lies in a W x H pane for each of the image's four
// orientations, and back; the cursor label's box beside a cursor. Pure arithmetic: u = x / 47 first,
// then u x W, each result truncated toward zero.
#pragma once

#include "platform/gdi/Geometry.h"

#include <optional>

namespace display {

// A sensor position (pixel i covers i to i + 1) as a pane pixel. Orientation 0 puts row 0 at the
// bottom, 1 swaps the axes, 2 mirrors both, 3 swaps and mirrors. Writes nothing and gives false for
// any other orientation.
bool SensorToPane(int nOrientation, int nWidth, int nHeight, double x, double y, int& px, int& py);

// A pane pixel as a sensor position; a coordinate of 47 or more is lowered by 0.001, so the pane's
// edge lands in pixel 46. Writes nothing and gives false for another orientation or an empty pane.
bool PaneToSensor(int nOrientation, int nWidth, int nHeight, int px, int py, double& x, double& y);
// The sensor pixel: the integer parts of the position.
bool PaneToSensor(int nOrientation, int nWidth, int nHeight, int px, int py, int& x, int& y);

// The label box of a cursor centred at (px, py) whose name measures tw x th, in pane coordinates
// (right and bottom exclusive): above and right of the cross, moved down to top 1 and left to end at
// column W - 1 where it would leave the pane. None when the pane is narrower than tw + 6.
std::optional<fw::CRect> LabelBox(int px, int py, int tw, int th, int nWidth);

} // namespace display
