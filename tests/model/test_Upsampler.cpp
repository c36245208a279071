/*
 * Checks the enlargement of a 47 x 47 image, first through InterpolateArray on plain vectors and
 * then through the model's Interpolate, which keeps its result for GetInterpolated. At factor 8
 * the source samples stay exact at fixed places and the values between them are interpolated. Part
 * of the border is not written, so the tests rely on the output buffer starting at zero. Results
 * are reduced to 16 bits although they are stored as 32-bit numbers.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/Upsampler.h"
#include "model/cIRKetra.h"
#include "tests/model/ModelTestImages.h"

using namespace model_test;

namespace {

// 47 source pixels times the factor 8.
constexpr int kSide = 376;

std::vector<int32_t> Upsample(const std::vector<int32_t>& source, int f = 8)
{
    // The buffer must have room for f x f values per source value; the zeros make cells that are
    // not written recognizable.
    std::vector<int32_t> out(source.size() * static_cast<std::size_t>(f * f), 0);
    InterpolateArray(source, out, f, 47, 47);
    return out;
}

std::vector<int32_t> Widened(const Frame& frame)
{
    return std::vector<int32_t>(frame.begin(), frame.end());
}

// The written area is 46 x 8 = 368 cells each way, the stretches between 47 samples. Row 0, rows
// 369 to 375, columns 0 to 6 and column 375 stay as they were.
bool Written(int row, int column)
{
    return row >= 1 && row <= 368 && column >= 7 && column <= 374;
}

} // namespace

TEST(Upsampler, FactorOneCopies)
{
    // The values are all different, so a sample copied to the wrong place would show.
    std::vector<int32_t> source(kPixelCount);
    for (int i = 0; i < kPixelCount; ++i)
        source[static_cast<std::size_t>(i)] = 1000 + 7 * i;
    EXPECT_EQ(Upsample(source, 1), source);
}

TEST(Upsampler, UniformImageFillsTheWrittenAreaAndLeavesTheBorderZero)
{
    for (int32_t value : {3000, 32767}) { // 32767: a saturated sensor, beyond 32-bit intermediates
        SCOPED_TRACE(value);
        const std::vector<int32_t> out = Upsample(std::vector<int32_t>(kPixelCount, value));
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c)
                ASSERT_EQ(out[static_cast<std::size_t>(r * kSide + c)], Written(r, c) ? value : 0) << r << "," << c;
    }
}

TEST(Upsampler, LinearRampStepsByOneAwayFromTheEdges)
{
    const std::vector<int32_t> source =
        Widened(FrameOf([](int x, int) { return static_cast<uint16_t>(3000 + 8 * x); }));
    const std::vector<int32_t> out = Upsample(source);
    for (int r = 1; r <= 368; ++r) {
        const int32_t* row = &out[static_cast<std::size_t>(r * kSide)];
        // Column 7 holds the first sample. The curve bends near the edge, so column 8 is still
        // 3000; a step of 8 per source pixel becomes 1 per column only further in.
        ASSERT_EQ(row[7], 3000);
        ASSERT_EQ(row[8], 3000);
        ASSERT_EQ(row[9], 3001);
        for (int c = 15; c < 366; ++c)
            ASSERT_EQ(row[c + 1] - row[c], 1) << r << "," << c;
    }
}

TEST(Upsampler, SourceSamplesLandAtTheirPlaces)
{
    // The fixed seed gives the same image on each run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> values(2500, 3500);
    std::vector<int32_t> source(kPixelCount);
    for (int32_t& v : source)
        v = values(random);
    const std::vector<int32_t> out = Upsample(source);
    // Sample (i, j) lands at row 8i + 1, column 8j + 7. The loops stop at 45 because sample 46
    // would fall on row 369 and column 375, just outside the written area.
    for (int i = 0; i < 46; ++i)
        for (int j = 0; j < 46; ++j)
            ASSERT_EQ(out[static_cast<std::size_t>((8 * i + 1) * kSide + 8 * j + 7)],
                      source[static_cast<std::size_t>(i * 47 + j)]);
}

TEST(Upsampler, ExtremeCheckerboardIsDefined)
{
    const std::vector<int32_t> source =
        Widened(FrameOf([](int x, int y) { return static_cast<uint16_t>((x + y) % 2 ? 32767 : 0); }));
    const std::vector<int32_t> out = Upsample(source);
    // Samples stay exact; overshoot between them is reduced to 16 bits, so every value fits.
    EXPECT_EQ(out[static_cast<std::size_t>(1 * kSide + 7)], 0);
    // Column 15 is the second sample of the first row, 8 + 7.
    EXPECT_EQ(out[static_cast<std::size_t>(1 * kSide + 15)], 32767);
    for (int32_t v : out)
        ASSERT_TRUE(v >= -32768 && v <= 32767);
}

TEST(Upsampler, OvershootAboveTheWordRangeWrapsWhenReducedTo16Bits)
{
    // A hard step from 0 to 32000 rings above 32767 just after the edge; those values wrap negative.
    const std::vector<int32_t> source =
        Widened(FrameOf([](int x, int) { return static_cast<uint16_t>(x < 24 ? 0 : 32000); }));
    const std::vector<int32_t> out = Upsample(source);
    const auto at = [&](int row, int column) { return out[static_cast<std::size_t>(row * kSide + column)]; };
    // Column 199 is 8 x 24 + 7, the first sample of 32000, and it stays exact.
    EXPECT_EQ(at(100, 199), 32000);
    // The interpolated value is 33531; less 65536 that is -32005.
    EXPECT_EQ(at(100, 200), -32005);
    for (int column = 200; column <= 204; ++column)
        EXPECT_LT(at(100, column), 0) << column;
    EXPECT_EQ(at(100, 205), 32750);
}

TEST(Upsampler, TooSmallBuffersAreLeftAlone)
{
    std::vector<int32_t> source(kPixelCount, 3000);
    // Factor 8 needs 376 x 376 values, so 100 are too few; the -1 shows that not even a part was
    // written.
    std::vector<int32_t> small(100, -1);
    InterpolateArray(source, small, 8, 47, 47);
    EXPECT_EQ(small, std::vector<int32_t>(100, -1));
    InterpolateArray(std::span<const int32_t>(source.data(), 10), small, 1, 47, 47);
    EXPECT_EQ(small, std::vector<int32_t>(100, -1));
}

TEST(Upsampler, InterpolateRefusesBadFactorsAndKeepsThePreviousArray)
{
    cIRKetra model;
    const Frame frame = UniformFrame(3000);
    EXPECT_FALSE(model.Interpolate(47, 47, 8)); // no image
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    ASSERT_TRUE(model.Interpolate(47, 47, 8));
    // This is a copy, so the later comparison is with the array as it was before the refused
    // calls.
    const std::vector<int32_t> before = model.GetInterpolated();
    ASSERT_EQ(before.size(), static_cast<std::size_t>(kSide * kSide));
    for (int factor : {0, 9, -1})
        EXPECT_FALSE(model.Interpolate(47, 47, factor));
    EXPECT_FALSE(model.Interpolate(48, 47, 8));
    EXPECT_EQ(model.GetInterpolated(), before);
    // A valid factor after the refusals replaces the array, here with the 47 x 47 source itself.
    ASSERT_TRUE(model.Interpolate(47, 47, 1));
    EXPECT_EQ(model.GetInterpolated(), Widened(frame));
}

TEST(Upsampler, SaturatedFrameUpsamplesToItsValue)
{
    cIRKetra model;
    const Frame frame = UniformFrame(32767);
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    ASSERT_TRUE(model.Interpolate(47, 47, 8));
    const std::vector<int32_t> out = model.GetInterpolated();
    // Row 100, column 100 lies well inside the written area and between samples, so the value is
    // an interpolated one.
    EXPECT_EQ(out[static_cast<std::size_t>(100 * kSide + 100)], 32767);
}
