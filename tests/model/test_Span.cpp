/*
 * Checks what the model derives from a frame's pixel values: the plain range, the robust range,
 * the automatic span and the isotherm bands. Where a test needs an image, it builds a frame,
 * passes it to SetFrame and then reads the results back. The bands are already there after
 * SetFrame, and SetAutoIsotherms can compute them again. Both ranges are widened when they are too
 * narrow, so the expected limits can lie outside the pixel values.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/cIRKetra.h"
#include "tests/model/ModelTestImages.h"

using namespace model_test;

namespace {

// The frame is built by a function, so each row of the table can start from a helper and change a
// few pixels. A robust pair of 0, 0 stands for an empty robust range.
struct RangeCase {
    const char* what;
    std::function<Frame()> frame;
    int32_t lo, hi;             // GetRange
    int32_t robustLo, robustHi; // GetRobustRange
};

// Values 3000..3100, each at least three times.
Frame Spread()
{
    // Column plus 47 times row numbers the pixels in sequence, so the remainder by 101 runs
    // through all the values again and again.
    return FrameOf([](int x, int y) { return static_cast<uint16_t>(3000 + (x + 47 * y) % 101); });
}

} // namespace

TEST(Span, RangesFromTheHistogram)
{
    // The expected limits fit a widening by half of 50 minus the width, in whole numbers, on each
    // side: width 0 gives 25, width 48 gives 1 and width 49 gives 0.
    const RangeCase cases[] = {
        {"uniform 3000", [] { return UniformFrame(3000); }, 2975, 3025, 2975, 3025},
        {"width 49 stays",
         [] {
             Frame f = UniformFrame(3000);
             // Three pixels are enough for a value to enter the robust range, so both ranges end
             // at 3049.
             for (int x = 0; x < 3; ++x)
                 Put(f, x, 9, 3049);
             return f;
         },
         3000, 3049, 3000, 3049},
        {"width 48 widens by 1",
         [] {
             Frame f = UniformFrame(3000);
             for (int x = 0; x < 3; ++x)
                 Put(f, x, 9, 3048);
             return f;
         },
         2999, 3049, 2999, 3049},
        {"a single hot pixel stretches only the plain range",
         [] {
             Frame f = Spread();
             Put(f, 20, 20, 3500);
             return f;
         },
         3000, 3500, 3000, 3100},
        {"every value at most twice",
         [] { return FrameOf([](int x, int y) { return static_cast<uint16_t>(1000 + (x + 47 * y) / 2); }); }, 1000,
         2104, 0, 0},
        {"all zeros: the first pixel counts as 2730", [] { return UniformFrame(0); }, 0, 2730, -25, 25},
        {"65535 is not counted",
         [] {
             Frame f = UniformFrame(3000);
             // Five pixels would pass the robust range's count, so both ranges show that the value
             // is left out.
             for (int x = 0; x < 5; ++x)
                 Put(f, x, 3, 65535);
             return f;
         },
         2975, 3025, 2975, 3025},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        cIRKetra model;
        const Frame frame = c.frame();
        ASSERT_EQ(model.SetFrame(frame.data()), 1);
        int32_t lo = -1, hi = -1;
        model.GetRange(lo, hi);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
        // The limits go back to -1, which no case expects, so a call that writes nothing cannot
        // pass on the previous results.
        lo = hi = -1;
        model.GetRobustRange(lo, hi);
        EXPECT_EQ(lo, c.robustLo);
        EXPECT_EQ(hi, c.robustHi);
        // The automatic span falls back to the plain range only where the robust one is empty.
        const bool bRobustEmpty = c.robustLo == 0 && c.robustHi == 0;
        lo = hi = -1;
        model.GetAutoSpan(lo, hi);
        EXPECT_EQ(lo, bRobustEmpty ? c.lo : c.robustLo);
        EXPECT_EQ(hi, bRobustEmpty ? c.hi : c.robustHi);
    }
}

TEST(Span, AZeroPixelCountsAsItsPredecessorsStoredValue)
{
    Frame frame = UniformFrame(3200);
    Put(frame, 0, 0, 3000);
    Put(frame, 1, 0, 0); // counts as 3000
    Put(frame, 2, 0, 0); // counts as the stored 0 of its predecessor
    cIRKetra model;
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    int32_t lo = 0, hi = 0;
    model.GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 3200);
}

TEST(Span, WithoutAnImageTheOutputsAreUntouched)
{
    // No frame is set, so the calls must leave 123 and 456 as they are, and even a forced
    // recomputation leaves the bands at their defaults.
    cIRKetra model;
    int32_t lo = 123, hi = 456;
    model.GetRange(lo, hi);
    model.GetRobustRange(lo, hi);
    model.GetAutoSpan(lo, hi);
    EXPECT_EQ(lo, 123);
    EXPECT_EQ(hi, 456);
    model.SetAutoIsotherms(true);
    EXPECT_EQ(model.GetIsotherms(), model::IsothermBands{});
}

TEST(Span, AutomaticBandsUseDoubleProductsOfTheFloatWidth)
{
    struct Case {
        int32_t width;
        model::IsothermBands offsets; // from lo
    };
    // 0.7 x 90 and 0.7 x 170 lie just below 63 and 119 in double precision.
    const Case cases[] = {{100, {20, 25, 70, 75}}, {90, {18, 22, 62, 67}}, {170, {34, 42, 118, 127}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Frame frame = UniformFrame(3000);
        // One pixel moves only the plain range, so these results also show that the bands are
        // taken from it.
        Put(frame, 30, 30, static_cast<uint16_t>(3000 + c.width));
        cIRKetra model;
        ASSERT_EQ(model.SetFrame(frame.data()), 1);
        const model::IsothermBands expected{
            static_cast<int16_t>(3000 + c.offsets.nBlueLow), static_cast<int16_t>(3000 + c.offsets.nBlueHigh),
            static_cast<int16_t>(3000 + c.offsets.nRedLow), static_cast<int16_t>(3000 + c.offsets.nRedHigh)};
        EXPECT_EQ(model.GetIsotherms(), expected);
    }
}

TEST(Span, ForceRecomputesBandsAndUnforcedKeepsASetBlueBand)
{
    Frame frame = UniformFrame(3000);
    Put(frame, 30, 30, 3100);
    cIRKetra model;
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    model.SetIsotherms({3001, 3002, 3003, 3004});
    model.SetAutoIsotherms(false);
    EXPECT_EQ(model.GetIsotherms(), (model::IsothermBands{3001, 3002, 3003, 3004}));
    // A blue band of 0, 0 counts as unset, and the unforced call then replaces the red band too:
    // 3003 and 3004 become 3070 and 3075.
    model.SetIsotherms({0, 0, 3003, 3004});
    model.SetAutoIsotherms(false); // only the blue band is tested
    EXPECT_EQ(model.GetIsotherms(), (model::IsothermBands{3020, 3025, 3070, 3075}));
    model.SetIsotherms({3001, 3002, 3003, 3004});
    model.SetAutoIsotherms(true);
    EXPECT_EQ(model.GetIsotherms(), (model::IsothermBands{3020, 3025, 3070, 3075}));
}
