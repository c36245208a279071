// The image display's paint: when it draws at all, when it renders again, which way up the picture
// is, and the fever alarm's banner and sound.
#include "display/cArrayDisplay.h"

#include "model/cPaletteTable.h"
#include "platform/gdi/SysColours.h"

#include "tests/display/ArrayPane.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using fw::COLORREF;
using test::ArrayPane;
using test::FrameWith;
using test::FrameWithPatch;

namespace {

const cPaletteTable kPalettes;
// Palette 1 at the span's two ends.
const COLORREF kHot = kPalettes.GetColour(255, 1);
const COLORREF kCold = kPalettes.GetColour(0, 1);
constexpr COLORREF kRed = fw::RGB(255, 0, 0);

int CountOf(const ArrayPane& pane, COLORREF cr)
{
    return static_cast<int>(pane.Surface().Coloured(cr).size());
}

} // namespace

TEST(ArrayDisplay, PaneWithoutEverythingItNeedsIsTheFaceColourAndRaisesNoAlarm)
{
    struct Row {
        const char* what;
        int w, h;
        std::function<void(ArrayPane&)> take;
    } rows[] = {
        {"9 wide", 9, 100, [](ArrayPane&) {}},
        {"9 high", 100, 9, [](ArrayPane&) {}},
        {"no document", 100, 100, [](ArrayPane& p) { p.Display().SetDocument(nullptr); }},
        {"the document let go of the image", 100, 100, [](ArrayPane& p) { p.Doc().DeleteContents(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ArrayPane pane(r.w, r.h);
        pane.Doc().m_bAudibleAlarm = true;
        pane.Doc().m_Image.m_nMaxAlarm = 2732; // any frame would raise the alarm
        pane.Show(FrameWithPatch(23, 23));
        r.take(pane);
        // Straight onto the pane's memory: the paint's own background fill plays no part.
        EXPECT_TRUE(pane.Display().Draw(&pane.DC()));
        EXPECT_EQ(CountOf(pane, fw::GetSysColor(fw::COLOR_BTNFACE)), r.w * r.h) << "no picture, no cursor";
        EXPECT_TRUE(pane.Sound().m_Calls.empty());
    }

    ArrayPane pane(10, 10);
    pane.Show(FrameWithPatch(23, 23));
    pane.Paint();
    EXPECT_EQ(CountOf(pane, fw::GetSysColor(fw::COLOR_BTNFACE)), 0) << "10 x 10 is drawn";
}

TEST(ArrayDisplay, PictureIsRenderedOnlyWhenASetterOrTheOrientationAsksForIt)
{
    ArrayPane pane;
    pane.Doc().m_bMaxTempCursor = false;
    pane.Doc().GetCursor(CKetrasPCDoc::kMaxTempCursor)->marker = false; // nothing over the picture
    pane.Show(FrameWith({{10, 0}}));
    pane.Paint();
    ASSERT_EQ(pane.At(84, 371), kHot);
    EXPECT_FALSE(pane.Display().IsDirty());

    // A new frame in the model alone: the cached picture is stretched again.
    ASSERT_EQ(pane.Doc().m_Image.SetFrame(FrameWith({{30, 30}}).data()), 1);
    pane.Paint();
    EXPECT_EQ(pane.At(84, 371), kHot);
    EXPECT_EQ(pane.At(244, 131), kCold);

    // A setter makes the next paint render the model's frame, without asking for the paint.
    const int nUpdates = pane.Owner().m_nUpdates;
    pane.Display().SetSpan(test::kBackgroundRaw, test::kBackgroundRaw + 10);
    EXPECT_EQ(pane.Owner().m_nUpdates, nUpdates);
    pane.Paint();
    EXPECT_EQ(pane.At(84, 371), kCold);
    EXPECT_EQ(pane.At(244, 131), kHot);

    // The orientation changes with no setter: rendered again, the half turn puts (30, 30) at the
    // mirrored block.
    pane.Doc().m_Image.m_nOrientation = 2;
    pane.Paint();
    EXPECT_EQ(pane.At(244, 131), kCold);
    EXPECT_EQ(pane.At(131, 244), kHot);
}

TEST(ArrayDisplay, EachOrientationPutsArrayRowZeroWhereItBelongs)
{
    // Sensor pixel (10, 0), the block centre where it shows, and the block on the other side.
    struct Row {
        int nOrientation;
        int hotX, hotY;
        int coldX, coldY;
    } rows[] = {
        {0, 84, 371, 84, 4},   // array row 0 at the bottom of the pane
        {1, 4, 84, 371, 84},   // at the left
        {2, 291, 4, 291, 371}, // at the top, mirrored
        {3, 371, 291, 4, 291}, // at the right
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nOrientation);
        ArrayPane pane;
        pane.Doc().GetCursor(CKetrasPCDoc::kMaxTempCursor)->marker = false;
        pane.Doc().m_Image.m_nOrientation = static_cast<uint8_t>(r.nOrientation);
        pane.Show(FrameWith({{10, 0}}));
        pane.Paint();
        EXPECT_EQ(pane.At(r.hotX, r.hotY), kHot);
        EXPECT_EQ(pane.At(r.coldX, r.coldY), kCold);
    }
}

TEST(ArrayDisplay, StretchFillsAPaneOfAnySize)
{
    ArrayPane pane(150, 90);
    pane.Doc().GetCursor(CKetrasPCDoc::kMaxTempCursor)->marker = false;
    pane.Show(FrameWith({{1, 1}, {45, 45}}));
    pane.Paint();
    EXPECT_EQ(pane.Surface().Changed().size(), 150u * 90u);
    EXPECT_EQ(pane.At(6, 86), kHot) << "near the bottom-left corner";
    EXPECT_EQ(pane.At(147, 2), kHot) << "near the top-right corner";
    EXPECT_EQ(pane.At(75, 45), kCold);
}

TEST(ArrayDisplay, ImageWithoutAFrameIsBlackAndStillRunsTheAlarmAndTheCursors)
{
    ArrayPane pane;
    pane.Doc().m_bAudibleAlarm = true;
    pane.Doc().m_Image.m_nMaxAlarm = 0; // 0.0 reached by the cursor's 0.0
    pane.Display().AttachImage(&pane.Doc().m_Image);
    pane.Paint();
    EXPECT_GT(CountOf(pane, fw::RGB(0, 0, 0)), 376 * 300);
    EXPECT_GT(CountOf(pane, fw::RGB(255, 255, 255)), 30) << "the Max Temp cursor at 23, 23";
    EXPECT_GT(CountOf(pane, kRed), 0) << "the banner";
    EXPECT_EQ(pane.Sound().m_Calls, (std::vector<std::string>{"nosound.wav"}));
}

TEST(ArrayDisplay, DrawCalledWhileItRunsIsRefused)
{
    ArrayPane pane;
    pane.Doc().m_bAudibleAlarm = true;
    std::vector<bool> inner;
    pane.Sound().m_OnPlay = [&] { inner.push_back(pane.Display().Draw(&pane.DC())); };
    pane.Show(FrameWithPatch(23, 23));
    EXPECT_TRUE(pane.Display().Draw(&pane.DC()));
    EXPECT_EQ(inner, (std::vector<bool>{false}));
    EXPECT_EQ(pane.Sound().m_Calls.size(), 1u);
    EXPECT_TRUE(pane.Display().Draw(&pane.DC())) << "not busy afterwards";
}

TEST(ArrayDisplay, EveryPaintThatFindsTheAlarmAsksForTheSoundWhenAudible)
{
    struct Row {
        const char* what;
        bool bAudible;
        uint16_t nMaxAlarm;
        const char* pszPath;
        std::vector<std::string> calls;
    } rows[] = {
        {"no file named", true, 3102, "", {"nosound.wav", "nosound.wav"}},
        {"the operator's file", true, 3102, "/home/op/alarm.wav", {"/home/op/alarm.wav", "/home/op/alarm.wav"}},
        {"not audible", false, 3102, "", {}},
        {"no alarm", true, 3200, "", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ArrayPane pane;
        pane.Doc().m_bAudibleAlarm = r.bAudible;
        pane.Doc().m_strWavPath = QString::fromUtf8(r.pszPath);
        pane.Doc().m_Image.m_nMaxAlarm = r.nMaxAlarm;
        pane.Show(FrameWithPatch(23, 23));
        pane.Paint();
        pane.Paint();
        EXPECT_EQ(pane.Sound().m_Calls, r.calls);
    }
}

// The sound lasts while the alarm holds and is audible: the first paint without it ends the sound,
// once; the next alarm asks for it again.
TEST(ArrayDisplay, TheSoundStopsOnceWhenTheAlarmEndsOrIsNoLongerAudible)
{
    struct Paint {
        bool bAlarm, bAudible;
    };
    constexpr Paint A{true, true}, Silent{true, false}, None{false, true};
    const std::string f = "nosound.wav";
    struct Row {
        const char* what;
        std::vector<Paint> paints;
        std::vector<std::string> calls;
    } rows[] = {
        {"the alarm ends and comes back", {A, A, None, None, A}, {f, f, "stop", f}},
        {"audible switched off and on during the alarm", {A, Silent, Silent, A}, {f, "stop", f}},
        {"an alarm that is not audible ends", {Silent, None, A, None}, {f, "stop"}},
        {"no alarm: nothing to stop", {None, None}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ArrayPane pane;
        pane.Show(FrameWithPatch(23, 23)); // 40 °C
        for (const Paint& paint : r.paints) {
            pane.Doc().m_bAudibleAlarm = paint.bAudible;
            pane.Doc().m_Image.m_nMaxAlarm = paint.bAlarm ? 3102 : 3200; // 37.0 or 46.8 °C
            pane.Paint();
        }
        EXPECT_EQ(pane.Sound().m_Calls, r.calls);
    }
}

TEST(ArrayDisplay, TheSoundStopsWhenThePaneCanNoLongerShowTheImage)
{
    struct Row {
        const char* what;
        std::function<void(ArrayPane&)> take;
    } rows[] = {
        {"the image is detached", [](ArrayPane& pane) { pane.Display().DetachImage(); }},
        {"the pane is too small",
         [](ArrayPane& pane) {
             pane.Display().SetBounds({0, 0, 9, 9});
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ArrayPane pane;
        pane.Doc().m_bAudibleAlarm = true;
        pane.Show(FrameWithPatch(23, 23)); // 40 °C, above the 37.0 °C alarm
        pane.Paint();
        r.take(pane);
        pane.Paint();
        pane.Paint();
        EXPECT_EQ(pane.Sound().m_Calls, (std::vector<std::string>{"nosound.wav", "stop"}));
    }
}

TEST(ArrayDisplay, BannerIsRedAcrossTheTopOnlyWhileTheAlarmHolds)
{
    for (const bool bAlarm : {true, false}) {
        SCOPED_TRACE(bAlarm ? "alarm" : "no alarm");
        ArrayPane pane(400, 300);
        pane.Doc().m_Image.m_nMaxAlarm = bAlarm ? 2900 : 3000; // a 20 °C image
        pane.Show(test::Uniform());
        pane.UseMidSpan(); // no red in the picture
        pane.Paint();
        const auto red = pane.Surface().Coloured(kRed);
        if (!bAlarm) {
            EXPECT_TRUE(red.empty());
            continue;
        }
        ASSERT_FALSE(red.empty());
        int left = 400, right = 0, bottom = 0;
        for (const auto& [x, y] : red) {
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
        // A 30-pixel font (300 / 10) at the top, centred.
        EXPECT_LT(bottom, 30);
        EXPECT_NEAR((left + right) / 2.0, 200.0, 4.0);
        EXPECT_GT(right - left, 60) << "\"Warning!\"";
    }
}

// The banner's font lives only while it is drawn, and the cursors select their own font and pen:
// the context must not be left holding any of them.
TEST(ArrayDisplay, AfterTheBannerAndTheCursorsTheContextHasTheCallersFontAndPenAgain)
{
    ArrayPane pane;
    pane.Doc().m_Image.m_nMaxAlarm = 2900; // a 20 °C image raises it
    pane.Show(test::Uniform());
    pane.UseMidSpan();
    pane.Doc().ShowReferenceCursor(true);
    const cAutoFont callerFont;
    const fw::CPen callerPen(fw::PS_SOLID, 1, fw::RGB(0, 0, 255));
    pane.DC().SelectObject(&callerFont);
    pane.DC().SelectObject(&callerPen);

    ASSERT_TRUE(pane.Display().Draw(&pane.DC()));
    ASSERT_GT(CountOf(pane, kRed), 0) << "the banner";
    ASSERT_GT(CountOf(pane, fw::RGB(255, 255, 255)), 30) << "the crosses";
    EXPECT_EQ(pane.DC().GetCurrentFont(), &callerFont);
    EXPECT_EQ(pane.DC().GetCurrentPen(), &callerPen);
}

TEST(ArrayDisplay, SettersMarkThePictureDirtyAndOnlySomeAskForAPaint)
{
    struct Row {
        const char* what;
        std::function<void(cArrayDisplay&)> set;
        bool bDirty;
        int nUpdates;
        int nFactor; // of the display and of the model's upsampled image afterwards
    } rows[] = {
        {"span", [](cArrayDisplay& d) { d.SetSpan(test::kBackgroundRaw, test::kHotRaw); }, true, 0, 8},
        {"isotherm bands", [](cArrayDisplay& d) { d.SetIsothermFlags(3); }, true, 0, 8},
        {"palette", [](cArrayDisplay& d) { d.SetColourMap(4); }, true, 0, 8},
        {"mark dirty", [](cArrayDisplay& d) { d.MarkDirty(); }, true, 1, 8},
        {"factor 4", [](cArrayDisplay& d) { d.SetInterpolation(4); }, true, 1, 4},
        {"factor 1", [](cArrayDisplay& d) { d.SetInterpolation(1); }, true, 1, 1},
        {"factor 3 is refused", [](cArrayDisplay& d) { d.SetInterpolation(3); }, false, 0, 8},
        {"factor 0 is refused", [](cArrayDisplay& d) { d.SetInterpolation(0); }, false, 0, 8},
        {"factor -8 is refused", [](cArrayDisplay& d) { d.SetInterpolation(-8); }, false, 0, 8},
        {"factor 16 is refused", [](cArrayDisplay& d) { d.SetInterpolation(16); }, false, 0, 8},
        {"no image", [](cArrayDisplay& d) { d.AttachImage(nullptr); }, false, 0, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ArrayPane pane;
        pane.Show(FrameWithPatch(23, 23));
        pane.Paint();
        ASSERT_FALSE(pane.Display().IsDirty());
        const int nUpdates = pane.Owner().m_nUpdates;

        r.set(pane.Display());
        EXPECT_EQ(pane.Display().IsDirty(), r.bDirty);
        EXPECT_EQ(pane.Owner().m_nUpdates - nUpdates, r.nUpdates);
        EXPECT_EQ(pane.Display().GetInterpolation(), r.nFactor);
        const size_t nSide = 47u * static_cast<size_t>(r.nFactor);
        EXPECT_EQ(pane.Doc().m_Image.GetInterpolated().size(), nSide * nSide);

        // A new image starts from a black picture of the factor's size; the paint always shows
        // the whole 376 x 376 picture over the pane.
        pane.Display().AttachImage(&pane.Doc().m_Image);
        ASSERT_TRUE(pane.Display().GetPicture().IsValid());
        EXPECT_EQ(pane.Display().GetPicture().GetHeader()->biWidth, static_cast<int32_t>(nSide));
        pane.Paint();
        EXPECT_EQ(pane.Display().GetPicture().GetHeader()->biWidth, 376);
        EXPECT_EQ(CountOf(pane, fw::GetSysColor(fw::COLOR_BTNFACE)), 0);
        EXPECT_GT(CountOf(pane, kHot), 0) << "the patch";
    }
}

TEST(ArrayDisplay, AFailureInsideDrawLeavesThePaneFreeForTheNextPaint)
{
    ArrayPane pane;
    pane.Doc().m_bAudibleAlarm = true;
    pane.Sound().m_OnPlay = [] { throw std::runtime_error("no sound"); };
    pane.Show(FrameWithPatch(23, 23));
    EXPECT_THROW(pane.Display().Draw(&pane.DC()), std::runtime_error);

    pane.Sound().m_OnPlay = nullptr;
    EXPECT_TRUE(pane.Display().Draw(&pane.DC()));
    EXPECT_EQ(pane.Sound().m_Calls.size(), 2u) << "the second paint ran through to the alarm";
}
