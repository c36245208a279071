/*
 * Checks that SaturatingCast truncates toward zero in range, turns NaN into 0 and stops at the
 * target type's limits, for signed and unsigned types of several widths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/SaturatingCast.h"

TEST(SaturatingCast, TruncatesTowardZeroInRange)
{
    EXPECT_EQ(SaturatingCast<int32_t>(2.9), 2);
    EXPECT_EQ(SaturatingCast<int32_t>(-2.9), -2);
    EXPECT_EQ(SaturatingCast<int32_t>(-0.5), 0);
    EXPECT_EQ(SaturatingCast<int64_t>(3102.00001), 3102);
}

TEST(SaturatingCast, NanGivesZeroAndOutOfRangeSaturates)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SaturatingCast<int32_t>(std::nan("")), 0);
    EXPECT_EQ(SaturatingCast<int64_t>(-std::nan("")), 0);
    EXPECT_EQ(SaturatingCast<int32_t>(inf), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SaturatingCast<int32_t>(-inf), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(SaturatingCast<int32_t>(1e30), std::numeric_limits<int32_t>::max());
    // This is above the maximum, though truncation alone would bring it back to exactly that
    // value.
    EXPECT_EQ(SaturatingCast<int32_t>(2147483647.9), std::numeric_limits<int32_t>::max());
    // The 64-bit limit is about 9.22e18, so 9.3e18 lies just beyond it.
    EXPECT_EQ(SaturatingCast<int64_t>(9.3e18), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SaturatingCast<int64_t>(-9.3e18), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SaturatingCast<uint8_t>(300.0), 255);
    EXPECT_EQ(SaturatingCast<uint8_t>(-3.0), 0);
    EXPECT_EQ(SaturatingCast<int16_t>(-40000.0), -32768);
}
