/*
 * Splits the export in two: the grid is copied under the model's lock, and the text is then built
 * from that copy alone, without the lock.
 */
#include "document/TemperatureCsv.h"

#include "model/cIRKetra.h"
#include "platform/text/CNumbers.h"

#include <cmath>

namespace document {

TemperatureGrid CopyExportTemperatures(const cIRKetra& image)
{
    TemperatureGrid grid{};
    // Must stay in scope until the loops end; releasing it between pixels could mix two frames.
    const auto lock = image.LockImage();
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            grid[static_cast<std::size_t>(y * kImageWidth + x)] = image.TempAt(x, y, 1.0f);
    return grid;
}

std::string FormatTemperatureCsv(const TemperatureGrid& grid)
{
    std::string text;
    // Nine characters fit a value such as "-12.345, ", plus one line feed a row: 47 * (47 * 9 + 1)
    // = 19928 bytes. Longer values just make the string grow.
    text.reserve(static_cast<std::size_t>(kImageHeight) * (kImageWidth * 9 + 1));
    for (int y = 0; y < kImageHeight; ++y) {
        for (int x = 0; x < kImageWidth; ++x) {
            const float v = grid[static_cast<std::size_t>(y * kImageWidth + x)];
            text += std::isfinite(v) ? fw::FormatC("%0.03f, ", static_cast<double>(v)) : std::string("--, ");
        }
        text += '\n';
    }
    return text;
}

} // namespace document
