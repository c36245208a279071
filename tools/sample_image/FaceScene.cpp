#include "tools/sample_image/FaceScene.h"

#include <cmath>

namespace sample {

namespace {

constexpr int kSize = 47;

uint16_t Raw(double celsius)
{
    return static_cast<uint16_t>(std::lround(celsius * 10.0) + 2732);
}

// Inside an ellipse: its squared normalised distance from the centre, below 1.
double Ellipse(int x, int y, double cx, double cy, double rx, double ry)
{
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy;
}

double CelsiusAt(int x, int y)
{
    if (x >= kFeverX && x <= kFeverX + 1 && y >= kFeverY && y <= kFeverY + 1)
        return kFeverCelsius;
    const double head = Ellipse(x, y, 23.0, 24.0, 11.0, 14.0);
    if (head <= 1.0) {
        if (y >= 34)
            return 30.5; // hair
        if (Ellipse(x, y, 23.0, 21.0, 2.0, 3.0) <= 1.0)
            return 32.6; // the nose
        if (Ellipse(x, y, 18.5, 27.5, 2.0, 1.5) <= 1.0 || Ellipse(x, y, 27.5, 27.5, 2.0, 1.5) <= 1.0)
            return 35.4;                  // the eyes
        return 33.2 + 1.2 * (1.0 - head); // warmer towards the middle of the face
    }
    if (x >= 18 && x <= 28 && y <= 10)
        return 33.0; // the neck
    return 22.0;     // the room
}

} // namespace

std::vector<uint16_t> MakeFaceScene()
{
    std::vector<uint16_t> values(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            values[static_cast<size_t>(y * kSize + x)] = Raw(CelsiusAt(x, y));
    return values;
}

} // namespace sample
