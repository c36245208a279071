/*
 * Exercises cIRKetra through its public members: the state after construction and Reset, what
 * SetFrame accepts and derives, and which settings outlive a new frame. A test typically builds a
 * 47 x 47 frame, hands it to SetFrame and reads the outcome back through GetSmoothed, GetHotCold
 * or GetIsotherms. SetFrame returns 1 when it takes a frame and 0 when it refuses one, so tests
 * assert on that result before they look at derived data. No test shares a model with another, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "model/cIRKetra.h"
#include "tests/model/ModelTestImages.h"

using namespace model_test;

namespace {

// Shared by the construction and the reset test, which holds both to one list of values. m_Flags
// and m_strFileName are left out because Reset keeps them; the two callers check those themselves.
void ExpectDefaults(const cIRKetra& m)
{
    EXPECT_EQ(m.m_nVersionMajor, 0);
    EXPECT_EQ(m.m_nVersionMinor, 6);
    EXPECT_EQ(m.m_CaptureTime, (S_RecordTime{0, 0, 0, 1, 1, 2000}));
    EXPECT_EQ(m.m_SaveTime, (S_RecordTime{0, 0, 0, 1, 1, 2000}));
    EXPECT_EQ(m.m_szTextA, "");
    EXPECT_EQ(m.m_nHeader53, 0);
    EXPECT_EQ(m.m_nHeader54, 5);
    EXPECT_EQ(m.m_nReflectedTemp, 2932);
    EXPECT_EQ(m.m_nPalette, 1);
    EXPECT_EQ(m.m_nSpanLow, 0);
    EXPECT_EQ(m.m_nSpanHigh, 0);
    EXPECT_EQ(m.GetSecondSpanLow(), 0);
    EXPECT_EQ(m.GetSecondSpanHigh(), 0);
    EXPECT_EQ(m.m_nUnits, 0);
    EXPECT_EQ(m.m_nEmissivity, 98);
    EXPECT_EQ(m.m_nHeader68, 0);
    EXPECT_EQ(m.m_nHeader70, 1);
    EXPECT_EQ(m.m_nOrientation, 0);
    EXPECT_EQ(m.m_szComment, "");
    EXPECT_EQ(m.m_nMarkerCount, 0);
    EXPECT_EQ(m.m_aMarkerX, (std::array<uint8_t, 10>{}));
    EXPECT_EQ(m.m_aMarkerY, (std::array<uint8_t, 10>{}));
    EXPECT_EQ(m.m_nOverlayBlend, 0);
    EXPECT_FALSE(m.m_bHeader358);
    EXPECT_EQ(m.m_nHeader359, 1);
    EXPECT_EQ(m.m_szVoiceNote, "");
    EXPECT_EQ(m.m_szTextB, "");
    for (const std::string& text : m.m_aszTextC)
        EXPECT_EQ(text, "");
    EXPECT_EQ(m.m_nHeader467, 0);
    EXPECT_EQ(m.m_nHeader470, 0);
    EXPECT_EQ(m.m_nHeader472, 0);
    EXPECT_EQ(m.m_nOverlayX, 0);
    EXPECT_EQ(m.m_nOverlayY, 0);
    EXPECT_EQ(m.m_nMaxAlarm, 3102);
    EXPECT_EQ(m.m_nDiffAlarm, 2832);
    EXPECT_EQ(m.m_nAlarmMode, 0);
    EXPECT_EQ(m.GetIsotherms(), model::IsothermBands{});
    EXPECT_EQ(m.m_fRawPerKelvin, 10.0f);
    // The literal is split because a hex escape swallows every hex digit that follows it, and C is
    // one.
    EXPECT_EQ(m.m_strUnitText, "\xC2\xB0"
                               "C");
    const model::HotCold hc = m.GetHotCold();
    // These are the search's starting limits, with the cold one above the hot one, so any value
    // between them replaces both at the first comparison.
    EXPECT_EQ(hc.nColdValue, 64000);
    EXPECT_EQ(hc.nHotValue, -64000);
    EXPECT_EQ(hc.nColdX + hc.nColdY + hc.nHotX + hc.nHotY, 0);
    EXPECT_FALSE(m.IsRenderBusy());
    EXPECT_FALSE(m.IsValid());
    EXPECT_FALSE(m.GetSmoothed().has_value());
    EXPECT_TRUE(m.GetInterpolated().empty());
    EXPECT_EQ(m.GetIndexCount(), 0);
    EXPECT_EQ(m.m_nTempCorrection, 2732);
}

} // namespace

TEST(ImageModel, ConstructionGivesTheDefaults)
{
    cIRKetra model;
    ExpectDefaults(model);
    EXPECT_EQ(model.m_Flags.m_nValue, 0);
    EXPECT_EQ(model.m_strFileName, "");
}

TEST(ImageModel, ResetRestoresEverythingButFlagsAndFileName)
{
    cIRKetra model;
    const Frame frame = UniformFrame(3000);
    // A frame and a render come first so that Reset has derived arrays and a picture to drop, not
    // just fields to restore.
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    ASSERT_FALSE(model.Render(47, 47, 8, 2900, 3100, 3).empty());
    model.m_nVersionMinor = 9;
    model.m_CaptureTime = {1, 2, 3, 4, 5, 2020};
    model.m_szComment = "comment";
    model.m_nPalette = 4;
    model.SetSpan(2000, 4000);
    model.m_nUnits = 1;
    model.m_nEmissivity = 50;
    model.m_nMarkerCount = 3;
    model.m_aMarkerX[2] = 7;
    model.m_nMaxAlarm = 3200;
    model.m_nAlarmMode = 1;
    model.m_nTempCorrection = 2750;
    model.m_strUnitText = "K";
    model.m_fRawPerKelvin = 5.0f;
    // Toggling bit 6 of a value that starts at 0 gives 0x40, which must still be there after
    // Reset.
    model.m_Flags.ToggleBit(6);
    model.m_strFileName = "/tmp/image.ktf";

    model.Reset();
    ExpectDefaults(model);
    EXPECT_EQ(model.m_Flags.m_nValue, 0x40);
    EXPECT_EQ(model.m_strFileName, "/tmp/image.ktf");
    // With the pixels gone, a temperature query yields 0 and Render yields an empty picture,
    // although the arguments are ones that worked before the reset.
    EXPECT_EQ(model.TempAt(20, 20, 1.0f), 0.0f);
    EXPECT_TRUE(model.Render(47, 47, 8, 2900, 3100, 0).empty());
}

TEST(ImageModel, SetFrameTakesTheFrameAndBuildsTheDerivedArrays)
{
    cIRKetra model;
    // The largest sample is 3000 + 46 + 4600 = 7646, so the cast to 16 bits loses nothing.
    const Frame frame = FrameOf([](int x, int y) { return static_cast<uint16_t>(3000 + x + 100 * y); });
    EXPECT_EQ(model.SetFrame(frame.data()), 1);
    EXPECT_TRUE(model.IsValid());
    const auto smoothed = model.GetSmoothed();
    ASSERT_TRUE(smoothed.has_value());
    // (x, y), (x, y + 1), (x + 1, y), (x + 1, y + 1): 3000 + x + 100 y + (1 + 100 + 101) / 4.
    EXPECT_EQ((*smoothed)[0], 3050);
    // A null frame is refused without disturbing the image already held.
    EXPECT_EQ(model.SetFrame(nullptr), 0);
    EXPECT_TRUE(model.IsValid());
}

TEST(ImageModel, SmoothingAtTheLastRowAndColumn)
{
    cIRKetra model;
    Frame frame = FrameOf([](int x, int y) { return static_cast<uint16_t>(1000 + 3 * x + 10 * y); });
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    // Dereferencing into a plain auto copies the array, so it outlives the optional that the call
    // returns.
    const auto s = *model.GetSmoothed();
    auto at = [&](int x, int y) { return s[static_cast<std::size_t>(y * 47 + x)]; };
    auto raw = [](int x, int y) { return 1000 + 3 * x + 10 * y; };
    // Last column: with the next row only; last row: with the next column only; the corner alone.
    EXPECT_EQ(at(46, 5), (raw(46, 5) + raw(46, 6)) / 2);
    EXPECT_EQ(at(5, 46), (raw(5, 46) + raw(6, 46)) / 2);
    EXPECT_EQ(at(46, 46), raw(46, 46));
    // Truncating division: (1000 + 1010 + 1003 + 1013) / 4 = 1006.5.
    EXPECT_EQ(at(0, 0), 1006);
}

// The expected positions follow from a scan of rows and columns 2 to 44 of the smoothed image, row
// by row, in which only a strictly better value replaces the current one. On a uniform frame the
// first pixel scanned, (2, 2), therefore wins both searches.
TEST(ImageModel, HotAndColdSearch)
{
    struct Case {
        const char* what;
        std::function<void(Frame&)> paint;
        int hotX, hotY, coldX, coldY;
    };
    // Spikes are 2 x 2 so that the forward box keeps them at their full value at their lower left.
    auto spike = [](Frame& f, int x, int y, uint16_t v) {
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                Put(f, x + dx, y + dy, v);
    };
    // A spike at columns 45 and 46 still leaks into column 44 through the forward box: (3000 +
    // 4000 + 3000 + 4000) / 4 = 3500 at (44, 20). One in rows 0 and 1 leaks nothing into row 2,
    // because the box never looks back, so the search sees a uniform image.
    const Case cases[] = {
        {"uniform", [](Frame&) {}, 2, 2, 2, 2},
        {"hot and cold spot",
         [&](Frame& f) {
             spike(f, 20, 30, 3500);
             spike(f, 10, 5, 2500);
         },
         20, 30, 10, 5},
        {"equal hot in two rows: the lower row wins",
         [&](Frame& f) {
             spike(f, 5, 30, 3500);
             spike(f, 40, 12, 3500);
         },
         40, 12, 2, 2},
        {"equal hot in one row: the lower column wins",
         [&](Frame& f) {
             spike(f, 30, 20, 3500);
             spike(f, 9, 20, 3500);
         },
         9, 20, 2, 2},
        {"hot in columns 45 and 46 is never found", [&](Frame& f) { spike(f, 45, 20, 4000); }, 44, 20, 2, 2},
        {"hot in rows 0 and 1 is never found", [&](Frame& f) { spike(f, 20, 0, 4000); }, 2, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame frame = UniformFrame(3000);
        c.paint(frame);
        cIRKetra model;
        ASSERT_EQ(model.SetFrame(frame.data()), 1);
        const model::HotCold hc = model.GetHotCold();
        EXPECT_EQ(hc.nHotX, c.hotX);
        EXPECT_EQ(hc.nHotY, c.hotY);
        EXPECT_EQ(hc.nColdX, c.coldX);
        EXPECT_EQ(hc.nColdY, c.coldY);
    }
}

TEST(ImageModel, ColdSearchIgnoresValuesOf64000AndAbove)
{
    cIRKetra model;
    // No value is below the cold limit of 64000, so the cold position keeps its initial (0, 0),
    // while the hot search accepts the first pixel it scans.
    const Frame frame = UniformFrame(64000);
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    const model::HotCold hc = model.GetHotCold();
    EXPECT_EQ(hc.nColdX, 0);
    EXPECT_EQ(hc.nColdY, 0);
    EXPECT_EQ(hc.nColdValue, 64000);
    EXPECT_EQ(hc.nHotX, 2);
    EXPECT_EQ(hc.nHotY, 2);
    EXPECT_EQ(hc.nHotValue, 64000);
}

TEST(ImageModel, LiveFrameAfterAFileKeepsTheImageHeader)
{
    cIRKetra model;
    const Frame first = UniformFrame(3000);
    ASSERT_EQ(model.SetFrame(first.data()), 1);
    model.m_szComment = "from a file";
    model.m_CaptureTime = {10, 20, 30, 4, 5, 2021};
    model.SetSpan(2950, 3150);
    model.m_nPalette = 5;
    model.m_nEmissivity = 95;
    model.m_nOrientation = 2;
    const Frame next = UniformFrame(3100);
    // The second frame replaces the pixels and what is derived from them; the fields set above
    // must come through unchanged.
    ASSERT_EQ(model.SetFrame(next.data()), 1);
    EXPECT_EQ(model.m_szComment, "from a file");
    EXPECT_EQ(model.m_CaptureTime, (S_RecordTime{10, 20, 30, 4, 5, 2021}));
    EXPECT_EQ(model.m_nSpanLow, 2950);
    EXPECT_EQ(model.m_nSpanHigh, 3150);
    EXPECT_EQ(model.m_nPalette, 5);
    EXPECT_EQ(model.m_nEmissivity, 95);
    EXPECT_EQ(model.m_nOrientation, 2);
    EXPECT_EQ((*model.GetSmoothed())[100], 3100);
}

TEST(ImageModel, AutomaticBandsOnlyWhenNoBoundIsSet)
{
    cIRKetra model;
    Frame frame = UniformFrame(3000);
    // One raised pixel makes the samples run from 3000 to 3100. The expected bounds then lie 20,
    // 25, 70 and 75 percent of the way across that range.
    Put(frame, 0, 0, 3100);
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    EXPECT_EQ(model.GetIsotherms(), (model::IsothermBands{3020, 3025, 3070, 3075}));

    // The operator's blue band with the red one unset: both stay.
    model.SetIsotherms({3010, 3040, 0, 0});
    // Bands are settled when a frame arrives, so each change needs another SetFrame before it is
    // checked.
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    EXPECT_EQ(model.GetIsotherms(), (model::IsothermBands{3010, 3040, 0, 0}));

    // Bounds of 0 or less count as not set.
    model.SetIsotherms({-5, 0, -1, 0});
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    EXPECT_EQ(model.GetIsotherms(), (model::IsothermBands{3020, 3025, 3070, 3075}));
}

TEST(ImageModel, FramesAreRefusedWhileTheImageIsHeld)
{
    cIRKetra model;
    const Frame first = UniformFrame(3000);
    ASSERT_EQ(model.SetFrame(first.data()), 1);
    const Frame second = UniformFrame(3300);
    {
        auto guard = model.LockImage();
        // The start value of -1 differs from both results, so an assignment that never happened
        // cannot pass for a refusal.
        int taken = -1;
        // From another thread, as the link's worker does; it must return at once.
        std::thread worker([&] { taken = model.SetFrame(second.data()); });
        // The guard is still held here, so a SetFrame that waited for it would never let this join
        // return. Joining also makes the read of taken free of a race.
        worker.join();
        EXPECT_EQ(taken, 0);
        EXPECT_EQ((*model.GetSmoothed())[0], 3000);
    }
    // The guard's scope has ended, and the same frame is now accepted.
    EXPECT_EQ(model.SetFrame(second.data()), 1);
    EXPECT_EQ((*model.GetSmoothed())[0], 3300);
}

TEST(ImageModel, BuildArraysNeedsPixels)
{
    cIRKetra model;
    // Without a frame there is nothing to build from. With one, a width that differs from the
    // image's 47 is refused as well.
    EXPECT_FALSE(model.BuildArrays(47, 47));
    const Frame frame = UniformFrame(3000);
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    EXPECT_TRUE(model.BuildArrays(47, 47));
    EXPECT_FALSE(model.BuildArrays(48, 47));
}
