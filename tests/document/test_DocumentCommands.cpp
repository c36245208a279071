// The document's span, isotherm and cursor commands with their update rules, and the setters that the
// Settings page, the span selector and the image display call.
#include "document/CKetrasPCDoc.h"
#include "document/ViewIds.h"
#include "model/TempConversions.h"
#include "platform/framework/CommandRouter.h"
#include "res/CommandIds.h"
#include "res/SettingsKeys.h"
#include "tests/document/DocumentSupport.h"
#include "tools/imager_sim/Scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using test::HintRecordingView;
using test::TestApp;

// The default scene serves every test here that needs an image without caring about its values.
std::vector<uint16_t> SceneFrame()
{
    return sim::ToModelOrder(sim::MakeScene({}));
}

void GiveImage(CKetrasPCDoc& doc, const std::vector<uint16_t>& frame)
{
    // Only the frame is set, so the emissivity stays as the document took it from the settings. A
    // failing ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(doc.m_Image.SetFrame(frame.data()), 1);
}

// Runs the command through the router as a menu would, including its enable rule. The result is
// false for a command that is greyed, so callers can test for that as well.
bool RunCommand(CKetrasPCDoc& doc, uint32_t nID)
{
    fw::CCmdTarget* route[] = {&doc};
    return fw::CommandRouter::Execute(route, nID);
}

// Asks the document for the state of a command without running it. The returned object carries the
// enabled flag and a check mark that has no value when the command never sets one.
fw::CCmdUI Update(CKetrasPCDoc& doc, uint32_t nID)
{
    fw::CCmdTarget* route[] = {&doc};
    fw::CCmdUI cmdUI(nID);
    fw::CommandRouter::Update(route, cmdUI);
    return cmdUI;
}

// A document into which a file was opened: changes mark it modified.
void MakeFileBacked(CKetrasPCDoc& doc)
{
    doc.m_bLive = false;
}

class DocumentCommandTest : public ::testing::Test {
protected:
    TestApp m_App;
};

TEST_F(DocumentCommandTest, IsothermTogglesKeepTheOtherBandAndTellEveryone)
{
    // In the mode, 1 is the blue band and 2 the red one, so toggling blue turns 3 into 2.
    // nModelBit is the bit that the command flips in the model's flags, 6 for blue and 7 for red.
    struct Row {
        int32_t nStart;
        uint32_t nCommand;
        int32_t nMode;
        uint8_t nModelBit;
    } rows[] = {
        {3, res::ID_VIEW_BLUE_ISOTHERM, 2, 6}, {2, res::ID_VIEW_BLUE_ISOTHERM, 3, 6},
        {1, res::ID_VIEW_RED_ISOTHERM, 3, 7},  {0, res::ID_VIEW_BLUE_ISOTHERM, 1, 6},
        {3, res::ID_VIEW_RED_ISOTHERM, 1, 7},  {0, res::ID_VIEW_RED_ISOTHERM, 2, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "from " << row.nStart << " command " << row.nCommand);
        CKetrasPCDoc doc;
        GiveImage(doc, SceneFrame());
        MakeFileBacked(doc);
        doc.m_nIsothermMode = row.nStart;
        // From zero flags, a single flip leaves exactly 1 << 6 or 1 << 7.
        doc.m_Image.m_Flags.Clear();
        // The setup may have raised the flag already; lowered here, it can only come from the
        // command.
        doc.TestAndClearRedraw();
        ASSERT_TRUE(RunCommand(doc, row.nCommand));
        EXPECT_EQ(doc.m_nIsothermMode, row.nMode);
        EXPECT_EQ(m_App.app.m_nIsothermMode, row.nMode);
        // The bit records a flip and not whether the band shows: going from 3 to 2 hides the blue
        // band and still sets bit 6.
        EXPECT_EQ(doc.m_Image.m_Flags.m_nValue, 1u << row.nModelBit);
        EXPECT_TRUE(doc.TestAndClearRedraw());
        // Reading the flag lowers it, so one change leads to one repaint.
        EXPECT_FALSE(doc.TestAndClearRedraw());
        // Although the document is file-backed, showing or hiding a band does not count as a
        // change to the file.
        EXPECT_FALSE(doc.IsModified());
        // The mark follows the command's own band: with mode 2, Blue tests 2 & 1 and is unchecked,
        // while Red tests 2 & 2 and is checked.
        EXPECT_EQ(Update(doc, row.nCommand).m_nCheck, (row.nMode & (row.nModelBit == 6 ? 1 : 2)) != 0 ? 1 : 0);
        // The second toggle restores the mode and the model's bit.
        ASSERT_TRUE(RunCommand(doc, row.nCommand));
        EXPECT_EQ(doc.m_nIsothermMode, row.nStart);
        EXPECT_EQ(doc.m_Image.m_Flags.m_nValue, 0u);
    }
}

TEST_F(DocumentCommandTest, CommandsAndSettersReachTheDisplayObjectsTheyChange)
{
    using Log = std::vector<std::string>;
    // calls is compared as a whole, so the order counts and an unexpected extra call fails the
    // row. An empty list says that the action reaches no display object directly.
    struct Row {
        const char* name;
        std::function<void(CKetrasPCDoc&)> call;
        Log calls;
    } rows[] = {
        {"Blue Isotherm",
         [](CKetrasPCDoc& d) { RunCommand(d, res::ID_VIEW_BLUE_ISOTHERM); },
         {"span isotherms 3", "redraw span", "image isotherms 3"}},
        {"Red Isotherm",
         [](CKetrasPCDoc& d) { RunCommand(d, res::ID_VIEW_RED_ISOTHERM); },
         {"span isotherms 0", "redraw span", "image isotherms 0"}},
        {"Reset Isotherms",
         [](CKetrasPCDoc& d) { RunCommand(d, res::ID_TOOLS_RESET_ISOTHERMS); },
         {"attach image and span"}},
        {"Single Auto Span",
         [](CKetrasPCDoc& d) { RunCommand(d, res::ID_TOOLS_SINGLE_AUTO_SPAN); },
         {"span 2952 3107", "sync span", "reread range"}},
        {"Max Temp Cursor",
         [](CKetrasPCDoc& d) { RunCommand(d, res::ID_VIEW_MAX_TEMP_CURSOR); },
         {"image dirty", "redraw cursor panel"}},
        {"Reference Cursor", [](CKetrasPCDoc& d) { RunCommand(d, res::ID_VIEW_REFERENCE_CURSOR); }, {}},
        {"Continuous Auto Span", [](CKetrasPCDoc& d) { RunCommand(d, res::ID_TOOLS_CONT_AUTO_SPAN); }, {}},
        {"SetColourMap", [](CKetrasPCDoc& d) { d.SetColourMap(5); }, {"palette 5"}},
        {"SetIsotherms", [](CKetrasPCDoc& d) { d.SetIsotherms(1, 2900, 2910, 3000, 3010); }, {"image isotherms 1"}},
        {"SetInterpolation", [](CKetrasPCDoc& d) { d.SetInterpolation(4); }, {"interpolation 4"}},
        {"RefreshDisplays",
         [](CKetrasPCDoc& d) { d.RefreshDisplays(); },
         {"redraw image", "redraw colour bar", "redraw span", "redraw cursor panel"}},
        {"ReapplySpan", [](CKetrasPCDoc& d) { d.ReapplySpan(); }, {"sync span"}},
        {"ShowReferenceCursor", [](CKetrasPCDoc& d) { d.ShowReferenceCursor(true); }, {}},
    };
    // Single Auto Span is greyed while continuous auto span is on, and its row would then record
    // nothing.
    m_App.app.m_bContAutoSpan = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The isotherm commands write the setting back, so it is renewed for each row. From 2,
        // Blue gives 3 and Red gives 0.
        m_App.app.m_nIsothermMode = 2;
        Log log;
        CKetrasPCDoc doc(std::make_unique<test::RecordingDisplays>(log), {});
        GiveImage(doc, SceneFrame());
        // Construction makes calls of its own, which are dropped here so that only those of the
        // row remain.
        log.clear();
        row.call(doc);
        EXPECT_EQ(log, row.calls);
    }
}

TEST_F(DocumentCommandTest, EnableAndCheckRulesWithAndWithoutAnImage)
{
    // nCheck is expected to be the same with and without an image; only the enabling depends on
    // the image. Single Auto Span stays enabled without one and then simply changes nothing.
    struct Row {
        uint32_t nID;
        bool bWithout, bWith; // enabled
        int nCheck;           // -1: no check mark
    } rows[] = {
        {res::ID_TOOLS_CONT_AUTO_SPAN, true, true, 0},
        {res::ID_TOOLS_SINGLE_AUTO_SPAN, true, true, -1},
        {res::ID_TOOLS_RESET_ISOTHERMS, false, true, -1},
        {res::ID_VIEW_BLUE_ISOTHERM, false, true, 1},
        {res::ID_VIEW_RED_ISOTHERM, false, true, 0},
        {res::ID_VIEW_REFERENCE_CURSOR, false, true, 0},
        {res::ID_VIEW_MAX_TEMP_CURSOR, false, true, 1},
        {res::ID_FILE_EXCEL_OUTPUT, false, true, -1},
        {fw::ID_EDIT_COPY, false, true, -1},
        {res::ID_EDIT_COPY_TO_BITMAP, false, true, -1},
        {fw::ID_FILE_SAVE, false, true, -1},
        {fw::ID_FILE_SAVE_AS, false, true, -1},
        {res::ID_FILE_REVERT, false, true, -1},
        {res::ID_FILE_PROPERTIES, false, true, -1},
    };
    // These two settings decide the expected marks: continuous auto span is unchecked, and mode 1
    // checks Blue but not Red.
    m_App.app.m_bContAutoSpan = false;
    m_App.app.m_nIsothermMode = 1;
    CKetrasPCDoc doc;
    // The round without an image has to come first, because the same document is then given one
    // and keeps it.
    for (bool bImage : {false, true}) {
        if (bImage)
            GiveImage(doc, SceneFrame());
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << row.nID << (bImage ? " with" : " without") << " an image");
            const fw::CCmdUI cmdUI = Update(doc, row.nID);
            EXPECT_EQ(cmdUI.m_bEnabled, bImage ? row.bWith : row.bWithout);
            // A command without a check mark leaves the value unset, which is not the same as 0
            // for unchecked.
            if (row.nCheck < 0)
                EXPECT_FALSE(cmdUI.m_nCheck.has_value());
            else
                EXPECT_EQ(cmdUI.m_nCheck, row.nCheck);
        }
    }
    // A disabled command does not run: the rule is checked again before the handler.
    CKetrasPCDoc noImage;
    // The mode is noted so that the refused command can be shown to have had no effect.
    const int32_t nMode = noImage.m_nIsothermMode;
    EXPECT_FALSE(RunCommand(noImage, res::ID_VIEW_BLUE_ISOTHERM));
    EXPECT_EQ(noImage.m_nIsothermMode, nMode);
}

TEST_F(DocumentCommandTest, ContinuousAutoSpanTogglesTheSettingAndGreysSingleAutoSpan)
{
    m_App.app.m_bContAutoSpan = false;
    CKetrasPCDoc doc;
    GiveImage(doc, SceneFrame());
    // This span lies far below the scene's values, so an automatic span applied too early would be
    // noticed.
    doc.SetSpan(1000, 2000);
    for (bool bExpected : {true, false}) {
        // The command changes the document's copy and the application's setting together, so a
        // document made later starts with the same choice.
        ASSERT_TRUE(RunCommand(doc, res::ID_TOOLS_CONT_AUTO_SPAN));
        EXPECT_EQ(doc.m_bContAutoSpan, bExpected);
        EXPECT_EQ(m_App.app.m_bContAutoSpan, bExpected);
        EXPECT_EQ(Update(doc, res::ID_TOOLS_CONT_AUTO_SPAN).m_nCheck, bExpected ? 1 : 0);
        EXPECT_EQ(Update(doc, res::ID_TOOLS_SINGLE_AUTO_SPAN).m_bEnabled, !bExpected);
        // Nothing is applied until the next frame's refresh.
        EXPECT_EQ(doc.m_Image.m_nSpanLow, 1000);
    }
    // The loop ended with the setting off, so this turns it on again for the check on the greyed
    // command.
    ASSERT_TRUE(RunCommand(doc, res::ID_TOOLS_CONT_AUTO_SPAN));
    EXPECT_FALSE(RunCommand(doc, res::ID_TOOLS_SINGLE_AUTO_SPAN)) << "greyed while the span follows every frame";
    EXPECT_EQ(doc.m_Image.m_nSpanLow, 1000);
}

TEST_F(DocumentCommandTest, SingleAutoSpanTakesTheRobustRangeThenThePlainOneAndNothingWithoutAnImage)
{
    // Every value but two occurs once, so there is no robust range and the plain range is taken.
    std::vector<uint16_t> rare(kPixelCount);
    // The remainder keeps the values between 2900 and 4399, spread so thinly that none stands out
    // by its count.
    for (int i = 0; i < kPixelCount; ++i)
        rare[static_cast<std::size_t>(i)] = static_cast<uint16_t>(2900 + i % 1500);
    struct Row {
        const char* name;
        std::vector<uint16_t> frame; // empty: no image
    } rows[] = {{"scene", SceneFrame()}, {"rare values", rare}, {"no image", {}}};

    m_App.app.m_bContAutoSpan = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CKetrasPCDoc doc;
        HintRecordingView view;
        doc.AddView(&view);
        doc.SetSpan(1000, 2000);
        if (!row.frame.empty())
            GiveImage(doc, row.frame);
        // The expectation is built with the rule under test: the robust range if there is one,
        // otherwise the plain range, and the old span if there is no image.
        int32_t nRobustLow = 0, nRobustHigh = 0, nLow = 0, nHigh = 0;
        doc.m_Image.GetRobustRange(nRobustLow, nRobustHigh);
        doc.m_Image.GetRange(nLow, nHigh);
        if (row.frame.empty()) {
            nLow = 1000;
            nHigh = 2000;
        } else if (nRobustLow != 0 || nRobustHigh != 0) {
            // A low and a high of 0 together mean that no robust range was found, so one end that
            // is not 0 is enough to use it.
            nLow = nRobustLow;
            nHigh = nRobustHigh;
        }
        view.m_Hints.clear();
        // The command counts as run even without an image; it then leaves the span, the settings
        // and the views as they were.
        ASSERT_TRUE(RunCommand(doc, res::ID_TOOLS_SINGLE_AUTO_SPAN));
        EXPECT_EQ(doc.m_Image.m_nSpanLow, nLow);
        EXPECT_EQ(doc.m_Image.m_nSpanHigh, nHigh);
        EXPECT_EQ(m_App.app.m_nMinSpan, nLow);
        EXPECT_EQ(m_App.app.m_nMaxSpan, nHigh);
        // The views are told once when the span was set from an image, and not at all otherwise.
        EXPECT_EQ(view.m_Hints, row.frame.empty() ? std::vector<int>{} : std::vector<int>{HINT_ALL});
    }
    // The two image rows really took different paths.
    CKetrasPCDoc doc;
    // Without this check a change to the robust range could make both image rows take the same
    // path unnoticed.
    GiveImage(doc, rare);
    int32_t nLow = 0, nHigh = 0;
    doc.m_Image.GetRobustRange(nLow, nHigh);
    EXPECT_EQ(nLow, 0);
    EXPECT_EQ(nHigh, 0);
}

TEST_F(DocumentCommandTest, ResetIsothermsPlacesBothBandsAndMarksAFileModified)
{
    CKetrasPCDoc doc;
    HintRecordingView view;
    doc.AddView(&view);
    GiveImage(doc, SceneFrame());
    MakeFileBacked(doc);
    // The limits 1 to 4 lie far from the image, so the reset has to move both bands.
    doc.SetIsotherms(3, 1, 2, 3, 4);
    // SetIsotherms has just marked the document modified; the flag is lowered so that the last
    // check sees the command's own effect.
    doc.SetModifiedFlag(false);
    view.m_Hints.clear();
    ASSERT_TRUE(RunCommand(doc, res::ID_TOOLS_RESET_ISOTHERMS));
    int32_t nLow = 0, nHigh = 0;
    // The bands are placed within the plain range and not within the robust one.
    doc.m_Image.GetRange(nLow, nHigh);
    int32_t nBlueLow = 0, nBlueHigh = 0, nRedLow = 0, nRedHigh = 0;
    doc.GetIsotherm(1, nBlueLow, nBlueHigh);
    doc.GetIsotherm(2, nRedLow, nRedHigh);
    // The width goes through float before the fractions are taken, and each offset is then
    // truncated. A range of 3000 to 3100 would put the blue low end at 3020 and the red high end
    // at 3075.
    const double d = static_cast<float>(nHigh - nLow);
    EXPECT_EQ(nBlueLow, nLow + static_cast<int32_t>(0.2 * d));
    EXPECT_EQ(nRedHigh, nLow + static_cast<int32_t>(0.75 * d));
    // The bands must stay apart, with blue wholly below red.
    EXPECT_LT(nBlueHigh, nRedLow);
    EXPECT_EQ(view.m_Hints, std::vector<int>{HINT_ALL});
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentCommandTest, ReferenceCursorTogglesWithItsMarkerExceptUnderTheDifferenceAlarm)
{
    CKetrasPCDoc doc;
    HintRecordingView view;
    doc.AddView(&view);
    GiveImage(doc, SceneFrame());
    MakeFileBacked(doc);
    // The cursor is off by default, so the first run turns it on and the second off.
    for (bool bExpected : {true, false}) {
        ASSERT_TRUE(RunCommand(doc, res::ID_VIEW_REFERENCE_CURSOR));
        EXPECT_EQ(doc.m_bReferenceCursor, bExpected);
        EXPECT_EQ(doc.GetCursor(0)->marker, bExpected);
        EXPECT_EQ(Update(doc, res::ID_VIEW_REFERENCE_CURSOR).m_nCheck, bExpected ? 1 : 0);
    }
    // The list was not cleared in between, so it shows one cursor hint per run and nothing more.
    EXPECT_EQ(view.m_Hints, (std::vector<int>{HINT_CURSORS, HINT_CURSORS}));
    EXPECT_FALSE(doc.IsModified());

    // Mode 1 compares against the Reference cursor, so it must stay visible: the command still
    // runs but changes nothing and sends no hint.
    doc.m_Image.m_nAlarmMode = 1;
    doc.ShowReferenceCursor(true);
    // ShowReferenceCursor sent a hint of its own, which must not be mistaken for one from the
    // command.
    view.m_Hints.clear();
    ASSERT_TRUE(RunCommand(doc, res::ID_VIEW_REFERENCE_CURSOR));
    EXPECT_TRUE(doc.m_bReferenceCursor);
    EXPECT_TRUE(doc.GetCursor(0)->marker);
    EXPECT_TRUE(view.m_Hints.empty());
}

TEST_F(DocumentCommandTest, MaxTempCursorToggledTwiceRestoresItsDrawingAndTheModelBits)
{
    CKetrasPCDoc doc;
    GiveImage(doc, SceneFrame());
    // 0x42 is bit 6 and bit 1. The command flips the two lowest bits, 0x42 ^ 0x03 = 0x41, and
    // leaves bit 6 alone; the second run flips them back.
    doc.m_Image.m_Flags.m_nValue = 0x42;
    // Cold's marker is raised by hand to show that the command lowers it and that the second run
    // does not bring it back.
    doc.GetCursor(1)->marker = true;
    ASSERT_TRUE(doc.m_bMaxTempCursor);
    ASSERT_TRUE(RunCommand(doc, res::ID_VIEW_MAX_TEMP_CURSOR));
    EXPECT_FALSE(doc.m_bMaxTempCursor);
    EXPECT_FALSE(doc.GetCursor(2)->marker);
    EXPECT_FALSE(doc.GetCursor(1)->marker);
    EXPECT_EQ(doc.m_Image.m_Flags.m_nValue, 0x41);
    EXPECT_EQ(Update(doc, res::ID_VIEW_MAX_TEMP_CURSOR).m_nCheck, 0);
    ASSERT_TRUE(RunCommand(doc, res::ID_VIEW_MAX_TEMP_CURSOR));
    EXPECT_TRUE(doc.m_bMaxTempCursor);
    EXPECT_TRUE(doc.GetCursor(2)->marker);
    EXPECT_FALSE(doc.GetCursor(1)->marker);
    EXPECT_EQ(doc.m_Image.m_Flags.m_nValue, 0x42);
}

TEST_F(DocumentCommandTest, PaletteNumbersOutsideTheEightSelectPaletteOne)
{
    // Palettes run from 0 to 7. The setter judges the whole number, so 259 gives 1, whereas the
    // same number stored in the settings is taken by its low byte and gives 3.
    struct Row {
        int n, nPalette;
    } rows[] = {{-1, 1}, {0, 0}, {7, 7}, {8, 1}, {259, 1}};
    CKetrasPCDoc doc;
    HintRecordingView view;
    doc.AddView(&view);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        view.m_Hints.clear();
        doc.SetColourMap(row.n);
        EXPECT_EQ(doc.m_Image.m_nPalette, row.nPalette);
        EXPECT_EQ(view.m_Hints, std::vector<int>{HINT_ALL});
        EXPECT_FALSE(doc.TestAndClearRedraw()) << "a palette change repaints at once";
    }
}

TEST_F(DocumentCommandTest, SettersSendTheirHintsAndRaiseTheRedrawFlagOnce)
{
    // No row both sends a hint and raises the redraw flag: span and isotherm changes wait for
    // whoever polls the flag, while the others tell the views at once or touch neither.
    struct Row {
        const char* name;
        std::function<void(CKetrasPCDoc&)> call;
        std::vector<int> hints;
        bool bRedraw;
        bool bModified; // of a file-backed document
    } rows[] = {
        {"SetSpan", [](CKetrasPCDoc& d) { d.SetSpan(2900, 3100); }, {}, true, true},
        {"SetSpanMinTemp", [](CKetrasPCDoc& d) { d.SetSpanMinTemp(2900, 3100); }, {}, true, true},
        {"SetSpanMaxTemp", [](CKetrasPCDoc& d) { d.SetSpanMaxTemp(2900, 3100); }, {}, true, true},
        {"SetIsotherms", [](CKetrasPCDoc& d) { d.SetIsotherms(3, 1, 2, 3, 4); }, {}, true, true},
        {"SetColourMap", [](CKetrasPCDoc& d) { d.SetColourMap(3); }, {HINT_ALL}, false, true},
        {"ShowReferenceCursor", [](CKetrasPCDoc& d) { d.ShowReferenceCursor(true); }, {HINT_CURSORS}, false, false},
        {"RefreshDisplays", [](CKetrasPCDoc& d) { d.RefreshDisplays(); }, {HINT_REFRESH}, false, false},
        {"ReapplySpan", [](CKetrasPCDoc& d) { d.ReapplySpan(); }, {HINT_ALL}, false, false},
        {"UpdateViewsQuiet", [](CKetrasPCDoc& d) { d.UpdateViewsQuiet(); }, {HINT_QUIET}, false, false},
        {"SetInterpolation", [](CKetrasPCDoc& d) { d.SetInterpolation(4); }, {}, false, false},
        {"three setters",
         [](CKetrasPCDoc& d) {
             // Three changes in a row leave one raised flag and no hints, so quick dragging of a
             // span end does not pile up repaints.
             d.SetSpan(2900, 3100);
             d.SetIsotherms(1, 2950, 2960, 0, 0);
             d.SetSpan(2910, 3110);
         },
         {},
         true,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CKetrasPCDoc doc;
        HintRecordingView view;
        doc.AddView(&view);
        GiveImage(doc, SceneFrame());
        // A live document never becomes modified, so bModified could not be tested on one.
        MakeFileBacked(doc);
        // Lowered after the setup, so that the checks below see the flag of this call only.
        doc.TestAndClearRedraw();
        row.call(doc);
        EXPECT_EQ(view.m_Hints, row.hints);
        EXPECT_EQ(doc.TestAndClearRedraw(), row.bRedraw);
        EXPECT_FALSE(doc.TestAndClearRedraw());
        EXPECT_EQ(doc.IsModified(), row.bModified);
    }
}

TEST_F(DocumentCommandTest, SetIsothermsKeepsTheLow16BitsAndGetIsothermSignExtends)
{
    CKetrasPCDoc doc;
    m_App.app.m_nIsothermMode = 2;
    // The limits are stored as signed 16-bit numbers: -5 comes back as it is, and 65536 + 3000
    // comes back as 3000.
    doc.SetIsotherms(1, 2900, 2910, -5, 65536 + 3000);
    int32_t nLow = 0, nHigh = 0;
    doc.GetIsotherm(1, nLow, nHigh);
    EXPECT_EQ(nLow, 2900);
    EXPECT_EQ(nHigh, 2910);
    // Only 1 selects the blue band; any other number, even one that names no band, reads the red
    // one.
    for (int nWhich : {0, 2, 7}) {
        doc.GetIsotherm(nWhich, nLow, nHigh);
        EXPECT_EQ(nLow, -5) << nWhich;
        EXPECT_EQ(nHigh, 3000) << nWhich;
    }
    // 40000 is above the signed limit of 32767 and comes back as 40000 - 65536 = -25536.
    doc.SetIsotherms(2, 0, 0, 40000, 0);
    doc.GetIsotherm(2, nLow, nHigh);
    EXPECT_EQ(nLow, 40000 - 65536);
    EXPECT_EQ(doc.m_nIsothermMode, 2);
    EXPECT_EQ(m_App.app.m_nIsothermMode, 2) << "the setting belongs to the commands";
}

TEST_F(DocumentCommandTest, IsothermDifferenceOnlyWhileBothBandsShow)
{
    CKetrasPCDoc doc;
    // The middle of a band is its low end plus half its width, cut to a whole number: 3000..3011
    // gives 3000 + 5 = 3005. A band without width is its own middle.
    struct Row {
        int32_t nFlags, nBlueLow, nBlueHigh, nRedLow, nRedHigh;
        bool bResult;
        int32_t nRedMid, nBlueMid;
    } rows[] = {
        {3, 2900, 2910, 3000, 3011, true, 3005, 2905},
        {3, 2900, 2911, 3000, 3000, true, 3000, 2905}, // an odd width truncates the middle
        {1, 2900, 2910, 3000, 3011, false, 0, 0},
        {2, 2900, 2910, 3000, 3011, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "flags " << row.nFlags << " blue " << row.nBlueLow << ".." << row.nBlueHigh);
        doc.SetIsotherms(row.nFlags, row.nBlueLow, row.nBlueHigh, row.nRedLow, row.nRedHigh);
        // 99.0 shows that the output is set to 0 even when the result is false.
        double d = 99.0;
        EXPECT_EQ(doc.GetIsothermDifference(d), row.bResult);
        // The middles are converted to temperatures first and then subtracted, red minus blue.
        // Subtracting the raw values would leave out what the conversion does to each end.
        const double expected =
            row.bResult ? static_cast<double>(doc.m_Image.RawToTemp(row.nRedMid)) - doc.m_Image.RawToTemp(row.nBlueMid)
                        : 0.0;
        EXPECT_EQ(d, expected);
    }
}

TEST_F(DocumentCommandTest, TypedSpanEndsComeBackAsTypedAndSurviveARestart)
{
    // The span ends show with the stored emissivity; a typed object temperature comes back as typed.
    int nMismatches = 0;
    // The loop covers -20.0 to 149.9 °C in tenths, 1700 values, and the limit below allows fewer
    // than 51 of them to come back different.
    for (int tenths = -200; tenths <= 1499; ++tenths) {
        CKetrasPCDoc doc;
        // Raw is tenths of a kelvin, so a typed 37.0 °C is 2732 + 370 = 3102 before the emissivity
        // is taken into account.
        const int32_t nObject = 2732 + tenths;
        // The setter takes the temperature of the object and stores the apparent value that the
        // camera would see; reading it back for display has to undo exactly that step.
        doc.SetSpanMaxTemp(doc.m_Image.m_nSpanLow, nObject);
        char shown[32];
        std::snprintf(shown, sizeof shown, "%0.01f",
                      doc.m_Image.RawToDisplayTemp(doc.m_Image.m_nSpanHigh, 2.0f, false));
        char typed[32];
        // Both numbers are compared as text with one decimal, because that is the form in which
        // the operator types and reads them.
        std::snprintf(typed, sizeof typed, "%0.01f", tenths / 10.0);
        if (std::string(shown) != typed)
            ++nMismatches;
    }
    // One apparent step is a little more than one shown step, so a few values cannot be reached.
    EXPECT_LT(nMismatches, 1700 * 3 / 100) << nMismatches;

    int32_t nLow = 0, nHigh = 0;
    // The key names the place where the settings are kept, so it is set before the first load and
    // used again by the save below.
    m_App.app.SetRegistryKey(res::settings::kRegistryKey);
    m_App.app.LoadSettings();
    {
        CKetrasPCDoc doc;
        doc.SetSpanMinTemp(CelsiusToRaw(25.0f), 3200);
        // The low end passed back here is already the held value; only the new high end is a typed
        // temperature.
        doc.SetSpanMaxTemp(doc.m_Image.m_nSpanLow, CelsiusToRaw(37.0f));
        nLow = doc.m_Image.m_nSpanLow;
        nHigh = doc.m_Image.m_nSpanHigh;
        EXPECT_NE(nLow, CelsiusToRaw(25.0f)) << "the model holds the apparent value";
    }
    m_App.app.SaveSettings();
    // Zeroed in memory, so the values found after the load can only have come from the store.
    m_App.app.m_nMinSpan = 0;
    m_App.app.m_nMaxSpan = 0;
    m_App.app.LoadSettings();
    CKetrasPCDoc restarted;
    // The stored span is already apparent, so construction must take it as it stands; converting
    // it again would shift the span at every restart.
    EXPECT_EQ(restarted.m_Image.m_nSpanLow, nLow);
    EXPECT_EQ(restarted.m_Image.m_nSpanHigh, nHigh);
}

TEST_F(DocumentCommandTest, PaletteNamesComeFromTheStringTableAndUnknownNumbersNamePaletteOne)
{
    // Numbers outside 0..7 get the name of palette 1, in line with SetColourMap, so the name shown
    // matches the palette in use.
    const struct {
        int n;
        const char* name;
    } rows[] = {{0, "White Hot Mono"}, {3, "Isotherm Style"}, {7, "Black Hot Mono"},
                {8, "Ironbow"},        {-1, "Ironbow"},       {255, "Ironbow"}};
    for (const auto& row : rows)
        EXPECT_EQ(CKetrasPCDoc::GetColourMapName(row.n).toStdString(), row.name) << row.n;
}

} // namespace
