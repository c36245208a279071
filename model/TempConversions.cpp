/*
 * Evaluates a two-piece quadratic in Celsius and its inverse, and packs typed Celsius into 16-bit
 * tenths of a kelvin.
 */
#include "model/TempConversions.h"

#include <cmath>

#include "model/SaturatingCast.h"

float TempToSignal(float fKelvin)
{
    // Narrowing to float turns 553.2f into exactly 280, so kSwitchPoint comes from the lower
    // quadratic.
    const float t = static_cast<float>(static_cast<double>(fKelvin) - kCelsiusOffset);
    const double td = t;
    double s;
    if (td > 280.0)
        s = 0.00265579 * td * td + (5.8462 * td - 640.995);
    else
        s = 0.00962738 * td * td + (1.5018 * td + 74.2233);
    return static_cast<float>(s);
}

float SignalToTemp(float fSignal)
{
    // 553.2 K is 280 °C, the top of the lower quadratic.
    static const float kSwitchPoint = TempToSignal(553.2f);
    const double s = fSignal;
    double t;
    if (fSignal > kSwitchPoint)
        t = (std::sqrt(s + 3858.31) * 0.103069 - 5.8462) * 188.268;
    else
        t = (std::sqrt(s - 15.6555) * 0.196238 - 1.5018) * 51.9352;
    const float tf = static_cast<float>(t);
    return static_cast<float>(static_cast<double>(tf) + kCelsiusOffset);
}

uint16_t CelsiusToRaw(float fCelsius)
{
    const double v = (static_cast<double>(fCelsius) + kCelsiusOffset) * 10.0 + kTypedRoundingAddend;
    // Going through int64_t wraps instead of saturating: -300 °C gives -267, stored as 65269.
    return static_cast<uint16_t>(SaturatingCast<int64_t>(v));
}
