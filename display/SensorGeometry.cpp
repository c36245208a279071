/*
 * Converts between sensor positions and pane pixels with one formula per orientation, and places
 * cursor labels. The integer PaneToSensor truncates what the double version returns, so both share
 * its checks and edge rule.
 */
#include "display/SensorGeometry.h"

#include "model/ImageGeometry.h"
#include "model/SaturatingCast.h"

namespace display {

namespace {

constexpr double kSensorSize = kImageWidth; // the image is square
constexpr double kEdgeLowering = 0.001;

int Trunc(double v)
{
    return SaturatingCast<int>(v);
}

double KeepInside(double v)
{
    // In a mirrored axis pixel 0 maps to exactly 47, which becomes 46.999 and truncates to 46.
    // This is no clamp: pixels outside the pane still give positions outside the sensor.
    return v >= kSensorSize ? v - kEdgeLowering : v;
}

} // namespace

bool SensorToPane(int nOrientation, int nWidth, int nHeight, double x, double y, int& px, int& py)
{
    const double u = x / kSensorSize;
    const double v = y / kSensorSize;
    const double w = nWidth;
    const double h = nHeight;
    switch (nOrientation) {
    case 0:
        px = Trunc(u * w);
        // Mirrored axes count down from the last pixel, h - 1: in a pane 94 high, y = 0 gives 93,
        // where a plain h would give 94, one past the edge.
        py = Trunc((h - 1) - v * h);
        return true;
    case 1:
        px = Trunc(v * w);
        py = Trunc(u * h);
        return true;
    case 2:
        px = Trunc((w - 1) - u * w);
        py = Trunc(v * h);
        return true;
    case 3:
        px = Trunc((w - 1) - v * w);
        py = Trunc((h - 1) - u * h);
        return true;
    default: return false;
    }
}

bool PaneToSensor(int nOrientation, int nWidth, int nHeight, int px, int py, double& x, double& y)
{
    if (nWidth <= 0 || nHeight <= 0)
        return false;
    const double p = px / static_cast<double>(nWidth);
    const double q = py / static_cast<double>(nHeight);
    double sx = 0.0;
    double sy = 0.0;
    switch (nOrientation) {
    case 0:
        sx = kSensorSize * p;
        sy = kSensorSize - kSensorSize * q;
        break;
    case 1:
        sx = kSensorSize * q;
        sy = kSensorSize * p;
        break;
    case 2:
        sx = kSensorSize - kSensorSize * p;
        sy = kSensorSize * q;
        break;
    case 3:
        sx = kSensorSize - kSensorSize * q;
        sy = kSensorSize - kSensorSize * p;
        break;
    default: return false;
    }
    x = KeepInside(sx);
    y = KeepInside(sy);
    return true;
}

bool PaneToSensor(int nOrientation, int nWidth, int nHeight, int px, int py, int& x, int& y)
{
    double sx = 0.0;
    double sy = 0.0;
    if (!PaneToSensor(nOrientation, nWidth, nHeight, px, py, sx, sy))
        return false;
    x = Trunc(sx);
    y = Trunc(sy);
    return true;
}

std::optional<fw::CRect> LabelBox(int px, int py, int tw, int th, int nWidth)
{
    // This minimum keeps the left shift below from pushing the box past column 2.
    if (tw + 6 > nWidth)
        return std::nullopt;
    fw::CRect box{px + 4, py - 4 - th, px + tw + 7, py - 4};
    if (box.top < 1)
        box.OffsetRect(0, 1 - box.top);
    // With tw 40, th 12 and a cursor at (100, 50), the box is (104, 34, 147, 46); a pane 130 wide
    // shifts it by -18 to (86, 34, 129, 46).
    if (box.right >= nWidth)
        box.OffsetRect(nWidth - 1 - box.right, 0);
    return box;
}

} // namespace display
