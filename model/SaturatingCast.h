// The one conversion from double to an integer type: truncates toward zero, saturates at the
// type's limits and gives 0 for NaN, so no conversion is ever undefined.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

template <std::integral Int>
constexpr Int SaturatingCast(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr Int kMax = std::numeric_limits<Int>::max();
    constexpr Int kMin = std::numeric_limits<Int>::min();
    // Both limits convert to doubles at or beyond the type's range, so the casts below are defined.
    if (v >= static_cast<double>(kMax))
        return kMax;
    if (v <= static_cast<double>(kMin))
        return kMin;
    return static_cast<Int>(v);
}
