// The fever alarm's decision from the image's thresholds, mode and unit and the two cursors, the
// rounded difference, and the banner's offsets.
#include "display/FeverAlarm.h"

#include "document/S_CursorInfo.h"
#include "model/cIRKetra.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using display::AlarmDifference;
using display::BannerOffsets;
using display::BannerOffsetsFor;
using display::FeverAlarmHolds;

// Both thresholds are stored in tenths of a kelvin with 2732 as zero, and both compare as "at or
// above". As a temperature 3102 is 37.0 °C, (3102 - 2732) / 10. As a difference 2832 is 10.0 K or
// °C, which is 18.0 °F.
TEST(FeverAlarm, HoldsByModeUnitThresholdsAndCursorTemperatures)
{
    // A unit number outside these three, such as the 7 in the table, is treated as kelvin.
    constexpr uint8_t C = 0, F = 1, K = 2;
    struct Row {
        const char* what;
        int nMode;
        uint8_t nUnits;
        uint16_t nMaxAlarm, nDiffAlarm;
        double dMaxTemp, dRefTemp;
        // With this false the difference counts as 0, whatever the Reference's temperature. It
        // does not switch the alarm off: a threshold of 2732, a difference of 0.0, is still met.
        bool bRefShown;
        bool bAlarm;
    } rows[] = {
        {"max, 36.99", 0, C, 3102, 2832, 36.99, 0.0, true, false},
        {"max, the Reference plays no part", 0, C, 3102, 2832, 37.5, 80.0, false, true},
        {"max in F, above 98.6", 0, F, 3102, 2832, 98.7, 0.0, true, true},
        {"max in F, below 98.6", 0, F, 3102, 2832, 98.5, 0.0, true, false},
        {"max in K, above 310.2", 0, K, 3102, 2832, 310.3, 0.0, true, true},
        {"max, unit 7 converts as K", 0, 7, 3102, 2832, 310.3, 0.0, true, true},
        {"max, unit 7: a Celsius reading is far below", 0, 7, 3102, 2832, 37.5, 0.0, true, false},
        {"difference 10.0 in C", 1, C, 3102, 2832, 46.15, 36.2, true, true},
        {"difference 9.9 in C", 1, C, 3102, 2832, 46.14, 36.2, true, false},
        {"a Reference hotter than Max Temp", 1, C, 3102, 2832, 36.2, 46.15, true, true},
        {"difference in C ignores the maximum", 1, C, 3102, 2832, 40.0, 36.2, true, false},
        // The threshold is a difference in every unit: 10.0 K and 18.0 F.
        {"difference 10.0 in K", 1, K, 3102, 2832, 310.0, 300.0, true, true},
        {"difference 9.9 in K", 1, K, 3102, 2832, 309.9, 300.0, true, false},
        {"difference 20 in K", 1, K, 3102, 2832, 320.0, 300.0, true, true},
        {"difference 18.0 in F", 1, F, 3102, 2832, 116.0, 98.0, true, true},
        {"difference 17.9 in F", 1, F, 3102, 2832, 115.9, 98.0, true, false},
        {"difference 10 in F is not 10 C", 1, F, 3102, 2832, 108.0, 98.0, true, false},
        {"difference, unit 7 as K", 1, 7, 3102, 2832, 310.0, 300.0, true, true},
        {"difference of a hidden Reference is 0: threshold 0.0", 1, C, 3102, 2732, 46.0, 20.0, false, true},
        {"difference of a hidden Reference is 0: threshold 0.1", 1, C, 3102, 2733, 46.0, 20.0, false, false},
        {"mode 2", 2, C, 3102, 2732, 99.0, 0.0, true, false},
        {"mode -1", -1, C, 3102, 2732, 99.0, 0.0, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        cIRKetra image;
        image.m_nUnits = r.nUnits;
        image.m_nMaxAlarm = r.nMaxAlarm;
        image.m_nDiffAlarm = r.nDiffAlarm;
        image.m_nAlarmMode = r.nMode;
        // Max Temp is shown in every row, so the only cursor flag the table varies is the
        // Reference's.
        S_CursorInfo maxTemp;
        maxTemp.shown = true;
        maxTemp.temperature = r.dMaxTemp;
        S_CursorInfo reference;
        reference.shown = r.bRefShown;
        reference.temperature = r.dRefTemp;
        EXPECT_EQ(FeverAlarmHolds(image, maxTemp, reference), r.bAlarm);
    }
}

// The reading and the threshold must reach the display unit with the same result, or rounding in
// °F or °C could put a pixel at 3102 just below its own threshold. The maximum and the mode are
// not set here, so the test also relies on a new image having mode 0 and a maximum of 3102.
TEST(FeverAlarm, MaxTempOnAPixelExactlyAtTheThresholdRaisesItInEveryUnit)
{
    for (const uint8_t nUnits : {0, 1, 2}) {
        SCOPED_TRACE(static_cast<int>(nUnits));
        for (const uint16_t nRaw : {3102, 3101}) {
            cIRKetra image;
            image.m_nUnits = nUnits;
            image.m_nEmissivity = 100;
            const std::vector<uint16_t> frame(kPixelCount, nRaw);
            ASSERT_EQ(image.SetFrame(frame.data()), 1);
            S_CursorInfo maxTemp;
            maxTemp.shown = true;
            // All pixels of the frame hold the same value, so it does not matter which one is
            // read.
            maxTemp.temperature = image.TempAtStored(23, 23);
            EXPECT_EQ(FeverAlarmHolds(image, maxTemp, S_CursorInfo{}), nRaw == 3102) << nRaw;
        }
    }
}

// The difference is absolute, times 10, plus 0.5, cut to a whole number and divided by 10. For
// 37.26 and 36.2 that is 1.06, 10.6, 11.1, 11 and so 1.1.
TEST(FeverAlarm, DifferenceIsRoundedToTenthsInSinglePrecision)
{
    struct Row {
        double dMax, dRef;
        float fDifference;
    } rows[] = {
        {37.26, 36.2, 1.1f},
        {36.2, 37.26, 1.1f},
        {37.0, 36.05, 1.0f},
        // In double 9.95 x 10 + 0.5 stays below 100; the single-precision steps reach it.
        {46.15, 36.2, 10.0f},
        {46.14, 36.2, 9.9f},
        {36.2, 36.2, 0.0f},
        // A reading that is not a number gives no difference, and no undefined conversion.
        {std::numeric_limits<double>::quiet_NaN(), 36.2, 0.0f},
        {36.2, std::numeric_limits<double>::quiet_NaN(), 0.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dMax << " and " << r.dRef);
        // An exact comparison: the result must be the very float that the literal gives.
        EXPECT_EQ(AlarmDifference(r.dMax, r.dRef, true), r.fDifference);
    }
    // The same pair gives 10.0 in the table, so the 0 comes from the hidden Reference alone.
    EXPECT_EQ(AlarmDifference(46.15, 36.2, false), 0.0f);
}

// The offsets are the height times 0.04 and 0.03, cut to whole numbers: 34 gives 1.36 and 1.02, so
// 1 and 1. At 100 they are 3 and 2, because both factors lie just below their decimal values as
// floats. The products must keep more precision than a float, since rounding them to one would
// give 4 and 3.
TEST(FeverAlarm, BannerOffsetsFollowTheSinglePrecisionFactors)
{
    struct Row {
        int nHeight;
        BannerOffsets offsets;
    } rows[] = {
        {1, {0, 0}},  {25, {0, 0}}, {26, {1, 0}},  {33, {1, 0}},
        {34, {1, 1}}, {37, {1, 1}}, {50, {1, 1}}, // 0.04 as a float is just below 0.04: not 2
        {51, {2, 1}}, {60, {2, 1}}, {66, {2, 1}},  {67, {2, 2}},
        {75, {2, 2}}, {76, {3, 2}}, {100, {3, 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nHeight);
        EXPECT_EQ(BannerOffsetsFor(r.nHeight), r.offsets);
    }
}
