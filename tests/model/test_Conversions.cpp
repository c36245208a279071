/*
 * Pins down the arithmetic between raw sensor values, signals, displayed temperatures and typed
 * entries. Raw values are tenths of a kelvin with 2732 as 0 °C, so 3102 is 310.2 K or 37.0 °C.
 * Each test builds its own model and sets units, emissivity and correction directly in its fields,
 * which the conversions read at the time of the call. Results are compared bit for bit where the
 * exact float matters and within a tolerance elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/TempConversions.h"
#include "model/cIRKetra.h"
#include "tests/model/ModelTestImages.h"

using model_test::Bits;

namespace {

// In e, 1.0 means no emissivity correction and 2.0 selects the model's stored percentage. The
// reflected temperature and the correction use the raw scale, so a correction of 2722 shifts the
// result by (2722 - 2732) / 10 = -1.0 °C.
struct DisplayCase {
    const char* what;
    uint16_t raw;
    float e;
    bool correction;
    uint8_t units;
    uint8_t emissivity;
    uint16_t reflected;
    uint16_t tempCorrection;
    uint32_t bits; // exact float result
};

// Defaults: emissivity 98, reflected 2932 (20.0 °C), correction 2732 (none).
const DisplayCase kDisplayCases[] = {
    {"3102 in C", 3102, 1.0f, true, 0, 98, 2932, 2732, 0x42140003}, // 37.0000114
    {"3102 in F", 3102, 1.0f, true, 1, 98, 2932, 2732, 0x42c53336}, // 98.6000214
    {"3102 in K", 3102, 1.0f, true, 2, 98, 2932, 2732, 0x439b199a}, // 310.200012
    {"unit 3 as K", 3102, 1.0f, true, 3, 98, 2932, 2732, 0x439b199a},
    {"unit 255 as K", 3102, 1.0f, true, 255, 98, 2932, 2732, 0x439b199a},
    {"stored emissivity", 3102, 2.0f, true, 0, 98, 2932, 2732, 0x4215487b},                        // 37.3207817
    {"3098 stored e in K", 3098, 2.0f, true, 2, 98, 2932, 2732, 0x439b0e8e},                       // 310.113708
    {"emissivity 95", 3102, 2.0f, true, 0, 95, 2932, 2732, 0x42174d63},                            // 37.825573
    {"F, e 90, reflected 3032, correction 2722", 3302, 2.0f, true, 1, 90, 3032, 2722, 0x43099cae}, // 137.61203
};

cIRKetra& Configure(cIRKetra& model, const DisplayCase& c)
{
    model.m_nUnits = c.units;
    model.m_nEmissivity = c.emissivity;
    model.m_nReflectedTemp = c.reflected;
    model.m_nTempCorrection = c.tempCorrection;
    return model;
}

} // namespace

TEST(Conversions, RawToDisplayTempGivesExactFloats)
{
    for (const DisplayCase& c : kDisplayCases) {
        SCOPED_TRACE(c.what);
        cIRKetra model;
        Configure(model, c);
        const float t = model.RawToDisplayTemp(c.raw, c.e, c.correction);
        // Comparing bits catches a change in rounding or in the order of operations that a
        // tolerance would let through.
        EXPECT_EQ(Bits(t), c.bits) << t;
    }
}

TEST(Conversions, WorkedExamplesInEachUnit)
{
    cIRKetra model;
    EXPECT_NEAR(model.RawToDisplayTemp(2932, 1.0f, true), 20.0f, 1e-4);
    // With the default 98 %, part of the signal is put down to the 20 °C surroundings, so the
    // object itself must be warmer than the apparent 37.0 °C.
    EXPECT_NEAR(model.RawToDisplayTemp(3102, 2.0f, true), 37.32f, 0.005);
    EXPECT_NEAR(model.RawToDisplayTemp(3102, 1.0f, true), 37.0f, 1e-4);
    // The difference-alarm default as an absolute temperature, without correction.
    EXPECT_NEAR(model.RawToDisplayTemp(2832, 1.0f, false), 10.0000124f, 1e-6);
    model.m_nUnits = 1;
    // 10 °C x 1.8 + 32 = 50 °F.
    EXPECT_NEAR(model.RawToDisplayTemp(2832, 1.0f, false), 50.0000229f, 1e-5);
    EXPECT_NEAR(model.RawToDisplayTemp(3102, 1.0f, true), 98.6f, 1e-4);
}

TEST(Conversions, TemperatureCorrectionAddsItsOffsetOnlyWhenAsked)
{
    cIRKetra model;
    const float plain = model.RawToDisplayTemp(3102, 2.0f, true);
    // Ten tenths above the neutral 2732 add 1.0 °C, taking 37.32 to 38.32.
    model.m_nTempCorrection = 2742;
    EXPECT_NEAR(model.RawToDisplayTemp(3102, 2.0f, true), 38.3207817f, 1e-5);
    EXPECT_EQ(model.RawToDisplayTemp(3102, 2.0f, false), plain);
    // Zero is a special case: as an ordinary offset it would subtract 273.2 degrees.
    model.m_nTempCorrection = 0; // switched off
    EXPECT_EQ(model.RawToDisplayTemp(3102, 2.0f, true), plain);
    model.m_nTempCorrection = 2732; // neutral: adds exactly 0
    EXPECT_EQ(model.RawToDisplayTemp(3102, 2.0f, true), plain);
}

TEST(Conversions, RawZeroAndEmissivityZeroGiveZeroInEveryUnit)
{
    cIRKetra model;
    // Zero comes back as it is, without unit conversion; 0 °C put through it would read 32 °F or
    // 273.2 K.
    for (uint8_t units : {0, 1, 2, 7}) {
        model.m_nUnits = units;
        EXPECT_EQ(model.RawToDisplayTemp(0, 2.0f, true), 0.0f);
        EXPECT_EQ(model.RawToDisplayTemp(0, 1.0f, false), 0.0f);
        EXPECT_EQ(model.RawToDisplayTemp(3102, 0.0f, true), 0.0f);
        EXPECT_EQ(model.RawToDisplayTemp(3102, -1.0f, true), 0.0f);
    }
    // Reaches the same zero result through the stored percentage, which 2.0 selects.
    model.m_nEmissivity = 0;
    EXPECT_EQ(model.RawToDisplayTemp(3102, 2.0f, true), 0.0f);
}

TEST(Conversions, SignalCurveAndItsInverse)
{
    EXPECT_EQ(Bits(TempToSignal(553.2f)), 0x449c3072u); // 1249.5139, the switch point
    // The signal drops from 1249.5 to 1204.9 across the switch point, so some signals belong to
    // two temperatures.
    EXPECT_NEAR(TempToSignal(553.3f), 1204.9f, 0.05);   // upper quadratic just above 280 °C
    EXPECT_EQ(SignalToTemp(TempToSignal(293.2f)), 293.19998f);
    // The inverse settles on the lower curve here, so 553.3 K comes back as 546.67 K and not as
    // itself.
    EXPECT_NEAR(SignalToTemp(TempToSignal(553.3f)), 546.67f, 0.01);
    // Below the lower quadratic's minimum there is no temperature.
    EXPECT_TRUE(std::isnan(SignalToTemp(10.0f)));
}

TEST(Conversions, ObjectToApparentRawAndBack)
{
    cIRKetra model;
    EXPECT_EQ(model.ObjectToApparentRaw(3102, 0.98f), 3098);
    // Gives the same value as 0.98 because 2.0 takes the stored 98 %.
    EXPECT_EQ(model.ObjectToApparentRaw(3102, 2.0f), 3098);
    EXPECT_EQ(model.ObjectToApparentRaw(3102, 1.0f), 3102);
    EXPECT_EQ(model.ObjectToApparentRaw(0, 0.98f), 0);
    EXPECT_EQ(model.ObjectToApparentRaw(-5, 0.98f), 0);
    EXPECT_EQ(model.ObjectToApparentRaw(3102, 0.0f), 0);
    // In kelvin the result compares directly with the raw scale: 3102 went in as 310.2 K, and 3098
    // comes back as 310.11 K.
    model.m_nUnits = 2;
    // Not exact inverses: the truncation loses the difference.
    EXPECT_NEAR(model.RawToDisplayTemp(3098, 2.0f, true), 310.11f, 0.005);
}

TEST(Conversions, NanFromEmissivityGivesDefinedResults)
{
    cIRKetra model;
    // A stored emissivity above 100 % (a record is not range-tested) extrapolates the signal below
    // the curve for a cold object: the temperature is NaN, the raw value a defined 0.
    model.m_nEmissivity = 150;
    // Confirms the premise with the same mix of signals: 1.5 times the object at 195.2 K, plus (1
    // - 1.5) times the surroundings at 293.2 K.
    ASSERT_TRUE(std::isnan(SignalToTemp(static_cast<float>(1.5 * TempToSignal(195.2f) - 0.5 * TempToSignal(293.2f)))));
    EXPECT_EQ(model.ObjectToApparentRaw(1952, 2.0f), 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting NaN to an integer is undefined in C++, so the 0 has to be chosen explicitly. The
    // float result below can carry the NaN through.
    EXPECT_EQ(model.ObjectToApparentRaw(3102, nan), 0);
    EXPECT_TRUE(std::isnan(model.RawToDisplayTemp(3102, nan, true)));
    model.m_nEmissivity = 98;
    EXPECT_TRUE(std::isnan(model.RawToDisplayTemp(1952, 2.0f, true)));
}

TEST(Conversions, TypedValuesToRaw)
{
    EXPECT_EQ(CelsiusToRaw(37.0f), 3102);
    EXPECT_EQ(CelsiusToRaw(0.0f), 2732);
    // Halves round up: (-0.05 + 273.2) x 10 = 2731.5 becomes 2732, and 36.95 likewise goes from
    // 3101.5 to 3102.
    EXPECT_EQ(CelsiusToRaw(-0.05f), 2732);
    EXPECT_EQ(CelsiusToRaw(36.95f), 3102);
    EXPECT_EQ(CelsiusToRaw(std::numeric_limits<float>::quiet_NaN()), 0);

    cIRKetra model;
    EXPECT_EQ(model.DisplayToRaw(37.0f), 3102);
    model.m_nUnits = 1;
    EXPECT_EQ(model.DisplayToRaw(98.6f), 3102);
    model.m_nUnits = 2;
    EXPECT_EQ(model.DisplayToRaw(310.2f), 3102);
    model.m_nUnits = 3; // converts as kelvin
    EXPECT_EQ(model.DisplayToRaw(310.2f), 3102);
}

TEST(Conversions, DisplayToRawKeepsTheFullWidthForTheRangeTest)
{
    cIRKetra model;
    // Cut to 16 bits this would be 2732 and pass as a neutral correction.
    EXPECT_EQ(model.DisplayToRaw(6553.6f), 68268);
    // The sum is (-300 + 273.2) x 10 + 0.5. Adding a half and then truncating rounds to nearest
    // only for positive results; the plain value here is -268.
    EXPECT_EQ(model.DisplayToRaw(-300.0f), -267); // -267.49999, truncated toward zero
    // Values beyond the 32-bit range stop at its limits, since converting them directly would be
    // undefined.
    EXPECT_EQ(model.DisplayToRaw(1e30f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(model.DisplayToRaw(-std::numeric_limits<float>::infinity()), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(model.DisplayToRaw(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Conversions, DisplayToCelsius)
{
    cIRKetra model;
    EXPECT_EQ(model.DisplayToCelsius(37.5f), 37.5f);
    model.m_nUnits = 1;
    EXPECT_NEAR(model.DisplayToCelsius(98.6f), 37.0f, 1e-5);
    model.m_nUnits = 2;
    EXPECT_NEAR(model.DisplayToCelsius(310.2f), 37.0f, 1e-4);
    model.m_nUnits = 9; // as kelvin
    EXPECT_NEAR(model.DisplayToCelsius(310.2f), 37.0f, 1e-4);
}

TEST(Conversions, TempAtReadsTheSmoothedImageInsideItOnly)
{
    cIRKetra model;
    EXPECT_EQ(model.TempAt(10, 10, 1.0f), 0.0f); // no image
    model_test::Frame frame = model_test::UniformFrame(3000);
    model_test::Put(frame, 11, 11, 3400);
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    // (10, 10) averages itself, (11, 10), (10, 11) and (11, 11): (3 x 3000 + 3400) / 4 = 3100.
    EXPECT_EQ(model.TempAt(10, 10, 1.0f), model.RawToDisplayTemp(3100, 1.0f, true));
    EXPECT_EQ(model.TempAtStored(10, 10), model.RawToDisplayTemp(3100, 2.0f, true));
    // (11, 11) averages in three neighbours of 3000 too; (9, 9) does not reach the hot pixel.
    EXPECT_EQ(model.TempAt(11, 11, 1.0f), model.RawToDisplayTemp(3100, 1.0f, true));
    EXPECT_EQ(model.TempAt(9, 9, 1.0f), model.RawToDisplayTemp(3000, 1.0f, true));
    // The first four lie one step outside each edge. Without a test of x itself, (47, 0) would
    // give index 47, which is the valid pixel (0, 1), and return a plausible temperature.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {47, 0}, {0, 47}, {255, 255}, {-1000000, 5}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(model.TempAt(x, y, 1.0f), 0.0f);
        EXPECT_EQ(model.TempAtStored(x, y), 0.0f);
    }
    // RawToTemp is the short form with stored emissivity and the correction applied.
    EXPECT_EQ(model.RawToTemp(3102), model.RawToDisplayTemp(3102, 2.0f, true));
}

TEST(Conversions, TheDifferenceThresholdIsATemperatureDifferenceInEveryUnit)
{
    // The threshold is the distance from 2732 in tenths of a degree: 2832 is 10 °C or 10 K. In
    // Fahrenheit it is only scaled, 10 x 1.8 = 18, without adding 32. Values below 2732 are
    // negative differences.
    struct Row {
        uint8_t units;
        uint16_t raw;
        float shown;
    } rows[] = {
        {0, 2832, 10.0f}, {1, 2832, 18.0f},  {2, 2832, 10.0f},  {7, 2832, 10.0f}, {0, 2732, 0.0f},
        {1, 2732, 0.0f},  {2, 3732, 100.0f}, {1, 3732, 180.0f}, {0, 2722, -1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "unit " << int(row.units) << " raw " << row.raw);
        cIRKetra model;
        model.m_nUnits = row.units;
        model.m_nEmissivity = 50; // neither emissivity nor correction take part
        model.m_nTempCorrection = 2800;
        EXPECT_FLOAT_EQ(model.DiffThresholdToDisplay(row.raw), row.shown);
        EXPECT_EQ(model.DisplayToDiffThresholdRaw(row.shown), row.raw) << "shown values type back";
    }
}

TEST(Conversions, TypedDifferenceThresholdsRoundAsTypedTemperaturesDo)
{
    cIRKetra model;
    // The °C entry is the one of an absolute Celsius temperature: 100.04 is still 3732, 100.05 is not.
    EXPECT_EQ(model.DisplayToDiffThresholdRaw(100.04f), 3732);
    // 100.05 gives 3732.5, which rounds up, while 100.04 gives 3732.4 and stays.
    EXPECT_EQ(model.DisplayToDiffThresholdRaw(100.05f), 3733);
    EXPECT_EQ(model.DisplayToDiffThresholdRaw(-0.1f), 2731);
    EXPECT_EQ(model.DisplayToDiffThresholdRaw(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(model.DisplayToDiffThresholdRaw(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int32_t>::max());
    model.m_nUnits = 1;
    EXPECT_EQ(model.DisplayToDiffThresholdRaw(180.0f), 3732);
    // 180.1 / 1.8 is about 100.056, so 3732.56 rounds to 3733.
    EXPECT_EQ(model.DisplayToDiffThresholdRaw(180.1f), 3733);
    EXPECT_EQ(model.DisplayToDiffThresholdRaw(0.0f), 2732);
    model.m_nUnits = 2; // a difference in kelvin is not an absolute temperature
    // 283.2 x 10 + 2732 = 5564; read as an absolute temperature it would have been 2832.
    EXPECT_EQ(model.DisplayToDiffThresholdRaw(283.2f), 5564);
}
