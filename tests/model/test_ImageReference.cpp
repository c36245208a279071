// The model's smoothing, upsampling, rendering and scaling against plain loops that do the same
// arithmetic one element at a time, over frames chosen to reach every path: the whole 16-bit range,
// checkerboards, samples on both sides of 8191 (the largest that 32-bit arithmetic takes), every
// factor, orientation, palette, band flag and kind of span.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/SaturatingCast.h"
#include "model/Upsampler.h"
#include "model/cIRKetra.h"
#include "model/cPaletteTable.h"
#include "tests/model/ModelTestImages.h"

using namespace model_test;

namespace reference {

// Upsampling cell by cell in 64-bit arithmetic; elements no cell writes keep their value.
void Upsample(const std::vector<int32_t>& source, std::vector<int32_t>& destination, int f, int w, int h)
{
    // Factor 1 is a plain copy: it keeps all 32 bits of a sample and fills the whole array, unlike
    // the interpolated factors.
    if (f < 2) {
        std::copy_n(source.begin(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h), destination.begin());
        return;
    }
    // Samples are scaled by 2048 so that the integer divisions below keep some fraction; the scale
    // is divided out at the end.
    const int64_t one = 2048;
    const int64_t F = f;
    struct Coefficients {
        int64_t p1, p2, d1, a1, d2, a2;
    };
    // Gives two parabolas for the span from p1 to p2: one through p0, p1 and p2, the other through
    // p1, p2 and p3. The divisions truncate, so where they stand is part of the result; merging or
    // reordering them changes the low digits and breaks the exact comparison.
    auto coefficients = [&](int64_t p0, int64_t p1, int64_t p2, int64_t p3) {
        return Coefficients{p1,
                            p2,
                            (p2 - p0) / (2 * F),
                            (p2 - (p2 - p0) / 2 - p1) / (F * F),
                            (p3 - p1) / (2 * F),
                            (p3 - (p3 - p1) / 2 - p2) / (F * F)};
    };
    // Fades from the first parabola at t = 0 to the second at t = F. The weights F - t and t add
    // up to F and are not divided out here, so each pass leaves its result F times too large.
    auto blend = [&](const Coefficients& c, int64_t t) {
        return (F - t) * ((c.d1 + c.a1 * t) * t + c.p1) + t * ((c.d2 - (F - t) * c.a2) * (t - F) + c.p2);
    };
    // Indices outside the source repeat the nearest edge sample, so column -1 reads column 0. This
    // gives border cells their four taps.
    auto sample = [&](int row, int column) {
        row = std::clamp(row, 0, h - 1);
        column = std::clamp(column, 0, w - 1);
        return static_cast<int64_t>(source[static_cast<std::size_t>(row * w + column)]) * one;
    };
    const std::size_t rowLength = static_cast<std::size_t>(w * f);
    // A cell lies between two neighbouring rows and two neighbouring columns, so a source with a
    // single row or column has none and nothing is written.
    for (int i = 0; i + 1 < h; ++i) {
        for (int j = 0; j + 1 < w; ++j) {
            std::array<Coefficients, 4> rows;
            // The four rows around the cell, i - 1 to i + 2, are interpolated horizontally first;
            // the vertical pass then runs over those four results.
            for (int k = 0; k < 4; ++k) {
                const int r = i + k - 1;
                rows[static_cast<std::size_t>(k)] =
                    coefficients(sample(r, j - 1), sample(r, j), sample(r, j + 1), sample(r, j + 2));
            }
            for (int64_t tx = 0; tx < F; ++tx) {
                std::array<int64_t, 4> hv;
                for (std::size_t k = 0; k < 4; ++k)
                    hv[k] = blend(rows[k], tx);
                const Coefficients column = coefficients(hv[0], hv[1], hv[2], hv[3]);
                // The offsets leave a border unwritten. For F = 8 and 47 samples, columns 7 to 374
                // and rows 1 to 368 are filled, and source sample (0, 0) lands at column 7, row 1.
                const std::size_t x = static_cast<std::size_t>(j * F + tx + F - 1);
                for (int64_t ty = 0; ty < F; ++ty) {
                    // Two passes contributed F each and the samples 2048. A uniform 3000 arrives
                    // as 3000 * 2048 * F * F and comes out as 3000.
                    const int64_t value = blend(column, ty) / (F * F * one);
                    const std::size_t y = static_cast<std::size_t>(i * F + ty + 1);
                    // The narrowing to 16 bits is part of the expected result: a value of 40000 is
                    // stored as -25536.
                    destination[y * rowLength + x] = static_cast<int16_t>(value);
                }
            }
        }
    }
}

// The smoothed image and the hot and cold search, pixel by pixel.
struct Smoothed {
    std::array<int32_t, kPixelCount> image{};
    model::HotCold hotCold;
};

Smoothed Smooth(const std::vector<int32_t>& raw)
{
    Smoothed result;
    const int last = 46;
    auto at = [&](int x, int y) { return raw[static_cast<std::size_t>(y * 47 + x)]; };
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            // Four samples of 65535 add up to 262140, so 32 bits are ample. The count is 4 inside,
            // 2 along the last row or column and 1 in the corner.
            int32_t sum = at(x, y);
            int32_t count = 1;
            if (y < last)
                sum += at(x, y + 1), ++count;
            if (x < last)
                sum += at(x + 1, y), ++count;
            if (x < last && y < last)
                sum += at(x + 1, y + 1), ++count;
            const int32_t value = sum / count;
            result.image[static_cast<std::size_t>(y * 47 + x)] = value;
            // The border is smoothed but not searched; only rows and columns 2 to 44 can hold the
            // hot or cold pixel.
            if (x < 2 || x > last - 2 || y < 2 || y > last - 2)
                continue;
            model::HotCold& hc = result.hotCold;
            // Strict comparisons keep the first of several equal pixels, in row order. The
            // starting limits come from HotCold's own defaults.
            if (value < hc.nColdValue)
                hc.nColdValue = value, hc.nColdX = x, hc.nColdY = y;
            if (value > hc.nHotValue)
                hc.nHotValue = value, hc.nHotX = x, hc.nHotY = y;
        }
    }
    return result;
}

struct RenderSettings {
    uint8_t orientation;
    uint8_t palette;
    int32_t lo, hi;
    // Bit 0 turns the blue band on and bit 1 the red one; the reference ignores higher bits.
    int32_t flags;
    model::IsothermBands bands;
};

// The picture of an upsampled array: turned, scaled to indices, coloured and tinted pixel by pixel.
std::vector<uint8_t> Render(const std::vector<int32_t>& source, int f, const RenderSettings& s)
{
    const int32_t w = 47 * f;
    const int32_t h = 47 * f;
    const std::size_t count = static_cast<std::size_t>(w * h);
    std::vector<int32_t> oriented(count, 0);
    // Moves each source element to the index that target returns. At factor 1 the element at row
    // 0, column 0 goes to row 46, column 0 for orientation 1, to row 46, column 46 for 2, and to
    // row 0, column 46 for 3.
    auto turn = [&](auto target) {
        for (int32_t r = 0; r < h; ++r)
            for (int32_t c = 0; c < w; ++c)
                oriented[static_cast<std::size_t>(target(r, c))] = source[static_cast<std::size_t>(r * w + c)];
    };
    switch (s.orientation) {
    case 0: turn([=](int32_t r, int32_t c) { return r * w + c; }); break;
    case 1: turn([=](int32_t r, int32_t c) { return (w - 1 - c) * h + r; }); break;
    case 2: turn([=](int32_t r, int32_t c) { return (h - 1 - r) * w + (w - 1 - c); }); break;
    case 3: turn([=](int32_t r, int32_t c) { return c * h + (h - 1 - r); }); break;
    // An unknown orientation copies nothing, so the picture is that of an array of zeros, which a
    // band containing 0 still tints.
    default: break;
    }

    std::vector<uint8_t> indices(count, 0);
    // A span without width would divide by zero; every index stays 0 instead.
    if (s.hi != s.lo) {
        // The scale is rounded to float before it is used as a double, and that shows in the
        // picture: for 3000..3100, 2.55 becomes slightly less, so the value 3100 falls just short
        // of 255. A reversed span gives a negative scale and so runs the palette backwards.
        const double scale = static_cast<float>(255.0 / (static_cast<double>(s.hi) - static_cast<double>(s.lo)));
        for (std::size_t i = 0; i < count; ++i) {
            // The difference is taken in double because a span that starts at the lowest 32-bit
            // value would overflow an integer subtraction.
            const int64_t t = SaturatingCast<int64_t>(scale * (static_cast<double>(oriented[i]) - s.lo));
            indices[i] = static_cast<uint8_t>(std::clamp<int64_t>(t, 0, 255));
        }
    }

    const cPaletteTable palettes;
    const uint8_t palette = s.palette < cPaletteTable::kPaletteCount ? s.palette : cPaletteTable::kDefaultPalette;
    // Dimming keeps 40 percent, at most 102 of 255, so adding 153 reaches 255 at the most and
    // cannot wrap.
    auto dim = [](uint8_t c) { return static_cast<uint8_t>(SaturatingCast<int32_t>(0.4 * c)); };
    std::vector<uint8_t> output(count * 3, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t v = oriented[i];
        uint8_t r = palettes.GetRed(indices[i], palette);
        uint8_t g = palettes.GetGreen(indices[i], palette);
        uint8_t b = palettes.GetBlue(indices[i], palette);
        // Bands test the array's value, not its palette index, and include both bounds.
        if ((s.flags & 1) != 0 && s.bands.nBlueLow <= v && v <= s.bands.nBlueHigh) {
            r = dim(r);
            g = dim(g);
            b = static_cast<uint8_t>(dim(b) + 153);
        }
        // The red tint works on the colour the blue one has left. Where both apply, red, green and
        // blue of 200 each become 80, 80, 233 and then 185, 32, 93.
        if ((s.flags & 2) != 0 && s.bands.nRedLow <= v && v <= s.bands.nRedHigh) {
            r = static_cast<uint8_t>(dim(r) + 153);
            g = dim(g);
            b = dim(b);
        }
        // Bytes are stored in the order blue, green, red.
        output[3 * i] = b;
        output[3 * i + 1] = g;
        output[3 * i + 2] = r;
    }
    return output;
}

// A picture of factor f enlarged to 376 x 376, pixel by pixel.
std::vector<uint8_t> Scale(int f, const std::vector<uint8_t>& pixels)
{
    const std::size_t side = 47 * static_cast<std::size_t>(f);
    // Each pixel becomes a block of k x k. The factor must divide 8: for 2, k is 4 and x = 375
    // reads column 93, the last of 94, while for 3 the reads would run past the picture.
    const std::size_t k = 8 / static_cast<std::size_t>(f);
    std::vector<uint8_t> output(376 * 376 * 3);
    for (std::size_t y = 0; y < 376; ++y)
        for (std::size_t x = 0; x < 376; ++x)
            for (std::size_t c = 0; c < 3; ++c)
                output[(y * 376 + x) * 3 + c] = pixels[((y / k) * side + x / k) * 3 + c];
    return output;
}

} // namespace reference

namespace {

struct NamedFrame {
    std::string name;
    Frame frame;
};

Frame RandomFrame(uint32_t seed, int lo, int hi)
{
    // A fixed seed repeats the same frame in every run with one standard library. The
    // distribution's algorithm is left to the implementation, so no expected value may depend on
    // particular samples.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> values(lo, hi);
    return FrameOf([&](int, int) { return static_cast<uint16_t>(values(random)); });
}

Frame Checkerboard(uint16_t a, uint16_t b)
{
    return FrameOf([=](int x, int y) { return (x + y) % 2 ? b : a; });
}

// Frames for the model; 8191 is the largest sample of the 32-bit path, so 8192 takes the 64-bit one.
std::vector<NamedFrame> TestFrames()
{
    Frame atBound = RandomFrame(11, 0, 8191);
    // The random draw need not contain 8191, so it is placed explicitly; the copy below then
    // differs by a single sample that crosses the bound.
    Put(atBound, 20, 20, 8191);
    Frame pastBound = atBound;
    Put(pastBound, 30, 7, 8192);
    return {
        {"random 0..65535", RandomFrame(1, 0, 65535)},
        {"working range", RandomFrame(2, 2800, 3300)},
        {"checkerboard 0/65535", Checkerboard(0, 65535)},
        {"checkerboard 0/8191", Checkerboard(0, 8191)},
        {"checkerboard 0/8192", Checkerboard(0, 8192)},
        {"checkerboard 8191/0", Checkerboard(8191, 0)},
        {"random up to 8191", atBound},
        {"one sample of 8192", pastBound},
        {"step 0/32000", FrameOf([](int x, int) { return static_cast<uint16_t>(x < 24 ? 0 : 32000); })},
        {"ramp", FrameOf([](int x, int y) { return static_cast<uint16_t>(2900 + 7 * x + 3 * y); })},
        {"uniform 32767", UniformFrame(32767)},
        {"uniform 0", UniformFrame(0)},
    };
}

// Rows and columns 0 and 3 of every four are the outer samples of the cells that start at rows and
// columns 1 of four, whose weights are negative.
bool OuterTap(int i)
{
    // Cells that start at 1, 5, 9 and so on have their taps at 0 to 3, 4 to 7, 8 to 11, with the
    // outer two at the ends of each group.
    return i % 4 == 0 || i % 4 == 3;
}

std::vector<int32_t> Widened(const Frame& frame)
{
    return std::vector<int32_t>(frame.begin(), frame.end());
}

std::string Describe(const reference::RenderSettings& s)
{
    return "orientation " + std::to_string(s.orientation) + ", palette " + std::to_string(s.palette) + ", span " +
           std::to_string(s.lo) + ".." + std::to_string(s.hi) + ", flags " + std::to_string(s.flags) + ", bands " +
           std::to_string(s.bands.nBlueLow) + ".." + std::to_string(s.bands.nBlueHigh) + " / " +
           std::to_string(s.bands.nRedLow) + ".." + std::to_string(s.bands.nRedHigh);
}

// A model holding one frame, compared step by step with the reference.
class ImageReferenceTest : public testing::Test {
protected:
    // Sets the frame and checks the smoothed image and the hot and cold pixels it gives.
    void Load(const Frame& frame)
    {
        ASSERT_EQ(model.SetFrame(frame.data()), 1);
        // Check upsamples these samples for its expected values, so Load has to run before it.
        raw = Widened(frame);
        const reference::Smoothed expected = reference::Smooth(raw);
        ASSERT_EQ(*model.GetSmoothed(), expected.image);
        const model::HotCold hc = model.GetHotCold();
        // Packing the six numbers into arrays makes one comparison that reports them all on
        // failure.
        EXPECT_EQ((std::array{hc.nColdValue, hc.nColdX, hc.nColdY, hc.nHotValue, hc.nHotX, hc.nHotY}),
                  (std::array{expected.hotCold.nColdValue, expected.hotCold.nColdX, expected.hotCold.nColdY,
                              expected.hotCold.nHotValue, expected.hotCold.nHotX, expected.hotCold.nHotY}));
    }

    // Interpolate, Render and ScaleToDisplay with these settings, each checked against the reference.
    void Check(int f, const reference::RenderSettings& s)
    {
        SCOPED_TRACE(testing::Message() << "factor " << f << ", " << Describe(s));
        model.m_nOrientation = s.orientation;
        model.m_nPalette = s.palette;
        // The bands must be set after Load, because SetFrame fills in automatic ones when no bound
        // is above 0.
        model.SetIsotherms(s.bands);
        ASSERT_TRUE(model.Interpolate(47, 47, f));
        const std::size_t side = 47 * static_cast<std::size_t>(f);
        // Starting from zero also requires the model to leave zeros in the border that no cell
        // writes, even after a larger or smaller factor.
        std::vector<int32_t> expected(side * side, 0);
        reference::Upsample(raw, expected, f, 47, 47);
        const std::vector<int32_t> upsampled = model.GetInterpolated();
        ASSERT_EQ(upsampled, expected);

        const std::vector<uint8_t> picture = model.Render(47, 47, f, s.lo, s.hi, s.flags);
        const std::vector<uint8_t> expectedPicture = reference::Render(expected, f, s);
        ASSERT_EQ(picture.size(), expectedPicture.size());
        // Steps by whole pixels so that a failure names one. The value is shown only for
        // orientation 0, where picture and array share their indices.
        for (std::size_t i = 0; i < picture.size(); i += 3) {
            ASSERT_TRUE(std::equal(&picture[i], &picture[i] + 3, &expectedPicture[i]))
                << "pixel " << i / 3 << ", value " << (s.orientation == 0 ? upsampled[i / 3] : 0);
        }

        // Buffers kept from check to check, as a display streams.
        ASSERT_TRUE(model.Render(47, 47, f, s.lo, s.hi, s.flags, keptPixels));
        ASSERT_TRUE(keptPixels == expectedPicture);

        // Display scaling is checked only for the factors that divide 8, through both the
        // returning and the buffer-filling overload.
        if (f == 1 || f == 2 || f == 4 || f == 8) {
            const std::vector<uint8_t> expectedDisplay = reference::Scale(f, expectedPicture);
            EXPECT_TRUE(cIRKetra::ScaleToDisplay(f, picture) == expectedDisplay);
            ASSERT_TRUE(cIRKetra::ScaleToDisplay(f, keptPixels, keptDisplay));
            EXPECT_TRUE(keptDisplay == expectedDisplay);
        }
    }

    // The fixture is built anew for each test, so the model and the buffers carry over between
    // checks but not between tests.
    cIRKetra model;
    std::vector<int32_t> raw;
    std::vector<uint8_t> keptPixels;
    std::vector<uint8_t> keptDisplay;
};

// Each row lists blue low, blue high, red low, red high. A band whose low bound exceeds its high
// one matches no value. The last row puts every positive value in blue and the zero border in red.
constexpr model::IsothermBands kBandSets[] = {
    {2990, 3060, 3100, 3180},    // apart, inside the working range
    {0, 0, 0, 0},                // unset: both hold the zero border
    {3000, 3200, 3100, 3300},    // overlapping
    {-32768, 32767, -32768, -1}, // everything, and every negative value
    {3100, 3000, 8191, 8192},    // an empty blue band; red at the 32-bit bound
    {1, 32767, -100, 0},
};

} // namespace

TEST(UpsamplerReference, EveryFactorSizeAndSampleRange)
{
    struct Source {
        std::string name;
        int32_t lo, hi;
    };
    const Source sources[] = {
        {"-8191..8191", -8191, 8191},
        {"-8192..8192", -8192, 8192},
        {"0..65535", 0, 65535},
        {"whole 32-bit range", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    };
    // Width, then height. A 2 x 2 source has one cell whose taps all need clamping; 1 x 4 and 9 x
    // 1 have no cell, so from factor 2 on the filler must survive untouched.
    const std::array<std::pair<int, int>, 6> sizes = {{{47, 47}, {5, 3}, {2, 2}, {1, 4}, {9, 1}, {16, 30}}};
    // One generator runs through all sources and sizes, so reordering them changes the data each
    // one gets.
    std::mt19937 random(5);
    for (const Source& src : sources) {
        std::uniform_int_distribution<int32_t> values(src.lo, src.hi);
        for (const auto& [w, h] : sizes) {
            std::vector<int32_t> source(static_cast<std::size_t>(w * h));
            for (int32_t& v : source)
                v = values(random);
            source[0] = src.hi; // the extremes of the range occur
            source.back() = src.lo;
            for (int f = 1; f <= 8; ++f) {
                SCOPED_TRACE(testing::Message() << src.name << ", " << w << " x " << h << ", factor " << f);
                const std::size_t count = source.size() * static_cast<std::size_t>(f * f);
                // Elements no cell writes keep what they held.
                std::vector<int32_t> expected(count, -7);
                std::vector<int32_t> actual(count, -7);
                reference::Upsample(source, expected, f, w, h);
                InterpolateArray(source, actual, f, w, h);
                ASSERT_EQ(actual, expected);
            }
        }
    }
}

// In the middle of a cell the taps weigh -1, 9, 9 and -1 sixteenths in each direction. The
// undershoot pattern then gives (82 low - 18 high) / 64, which is positive when 41 low > 9 high.
// The pairs sit on both sides of that: 900/4100 gives exactly 0, and 1798/8191 falls short where
// 1799/8191 passes.
TEST(UpsamplerReference, PatternsOnBothSidesOfEachBound)
{
    // 8191 is the largest sample of the 32-bit path; with 41 low > 9 high every vertical value is
    // positive.
    const std::pair<int32_t, int32_t> extremes[] = {
        {0, 8191},   {0, 8192},   {-8191, 8191}, {-8192, 8192}, {0, 32767},   {0, 65535},
        {900, 4100}, {901, 4100}, {1798, 8191},  {1799, 8191},  {1799, 8192}, {8191, 0},
    };
    struct Pattern {
        std::string name;
        bool (*high)(int row, int column);
    };
    // With 0/8191 the middle of such a cell reaches about -2304 for the undershoot and about 10495
    // for the overshoot, both well outside the samples' own range.
    const Pattern patterns[] = {
        {"checkerboard", [](int row, int column) { return (row + column) % 2 != 0; }},
        // High where exactly one of the row and the column is an outer tap: the deepest undershoot.
        {"undershoot", [](int row, int column) { return OuterTap(row) != OuterTap(column); }},
        {"overshoot", [](int row, int column) { return OuterTap(row) == OuterTap(column); }},
    };
    for (const auto& [low, high] : extremes) {
        for (const Pattern& pattern : patterns) {
            std::vector<int32_t> source(kPixelCount);
            for (int i = 0; i < kPixelCount; ++i)
                source[static_cast<std::size_t>(i)] = pattern.high(i / 47, i % 47) ? high : low;
            for (int f = 2; f <= 8; ++f) {
                SCOPED_TRACE(testing::Message() << pattern.name << " " << low << "/" << high << ", factor " << f);
                const std::size_t count = static_cast<std::size_t>(kPixelCount * f * f);
                std::vector<int32_t> expected(count, 0);
                std::vector<int32_t> actual(count, 0);
                reference::Upsample(source, expected, f, 47, 47);
                InterpolateArray(source, actual, f, 47, 47);
                ASSERT_EQ(actual, expected);
            }
        }
    }
}

TEST_F(ImageReferenceTest, EveryPaletteAndBandFlag)
{
    Load(RandomFrame(3, 2900, 3250));
    for (uint8_t palette : {0, 1, 2, 3, 4, 5, 6, 7, 8, 255}) {
        // The value 7 sets a bit beyond the two band flags and must give the same picture as 3.
        for (int32_t flags : {0, 1, 2, 3, 7}) {
            Check(8, {0, palette, 2950, 3150, flags, kBandSets[palette % std::size(kBandSets)]});
        }
    }
}

TEST_F(ImageReferenceTest, EverySpanAndOrientation)
{
    struct Span {
        int32_t lo, hi;
    };
    const Span spans[] = {
        {2950, 3150}, // as the document sets it
        {3150, 2950}, // reversed
        {3000, 3000}, // no width
        {3000, 3001}, // one unit
        {3000, 3100}, // the top stays below 255
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
        {-100000, 100000},
        {0, 65535},
        {-40000, 40000},
    };
    const std::vector<NamedFrame> frames = TestFrames();
    // Runs on across spans and orientations so that the 54 checks rotate through the twelve
    // frames, the palettes and the band sets without a loop for each.
    std::size_t n = 0;
    for (const Span& span : spans) {
        // The last two values name no orientation, and the picture expected for them comes from an
        // array of zeros.
        for (uint8_t orientation : {0, 1, 2, 3, 4, 255}) {
            const NamedFrame& frame = frames[n % frames.size()];
            SCOPED_TRACE(frame.name);
            Load(frame.frame);
            Check(8,
                  {orientation, static_cast<uint8_t>(n % 8), span.lo, span.hi, 3, kBandSets[n % std::size(kBandSets)]});
            ++n;
        }
    }
}

TEST_F(ImageReferenceTest, EveryFrameAndFactor)
{
    std::size_t n = 0;
    for (const NamedFrame& frame : TestFrames()) {
        SCOPED_TRACE(frame.name);
        Load(frame.frame);
        for (int f = 1; f <= 8; ++f) {
            // Five orientations and nine palettes share no divisor with the eight factors, so over
            // the twelve frames each factor meets all of them. The value 4 is the unknown
            // orientation.
            const uint8_t orientation = static_cast<uint8_t>(n % 5);
            // Every third check spans all 16-bit samples; the others use a narrow span, in which
            // many frames clamp at either end.
            const int32_t lo = n % 3 == 0 ? 0 : 2900;
            const int32_t hi = n % 3 == 0 ? 65535 : 3200;
            Check(f, {orientation, static_cast<uint8_t>(n % 9), lo, hi, static_cast<int32_t>(n % 4),
                      kBandSets[n % std::size(kBandSets)]});
            ++n;
        }
    }
}
