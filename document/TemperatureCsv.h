// The temperatures of an image as the CSV export writes them.
#pragma once

#include "model/ImageGeometry.h"

#include <array>
#include <string>

class cIRKetra;

namespace document {

// One temperature per pixel, index y * 47 + x (row 0 is the row the image display draws at the bottom).
using TemperatureGrid = std::array<float, kPixelCount>;

// TempAt(x, y, 1.0) of every pixel (no emissivity correction, the temperature correction added, in the
// display unit), all read under one hold of the model's lock, so they come from one frame.
TemperatureGrid CopyExportTemperatures(const cIRKetra& image);

// 47 lines, line k holding row k from column 0 to 46; every value "%0.03f, " in the C locale ("--, "
// for a value that is not finite), the last of a line too, and every line ended by a line feed.
std::string FormatTemperatureCsv(const TemperatureGrid& grid);

} // namespace document
