// The document without the imager: construction from the settings, the cursors and the frame refresh,
// units, the hover point, the modified flag and the commands it binds.
#include "document/CKetrasPCDoc.h"
#include "document/DisplayObjects.h"
#include "document/LinkPaths.h"
#include "document/ViewIds.h"
#include "platform/framework/CommandRouter.h"
#include "platform/os/FileGroup.h"
#include "res/CommandIds.h"
#include "tests/document/DocumentSupport.h"
#include "tools/imager_sim/FrameEncoder.h"
#include "tools/imager_sim/Scene.h"
#include "tools/imager_sim/SysfsFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using document::LinkPaths;

namespace {

using test::HintRecordingView;
using test::TestApp;

// A frame of one value everywhere, in the model's order.
std::vector<uint16_t> Uniform(uint16_t raw)
{
    // Smoothing leaves equal neighbours unchanged, so a test can work out the expected temperature
    // straight from raw.
    return std::vector<uint16_t>(kPixelCount, raw);
}

std::vector<uint16_t> SceneFrame(const sim::SceneOptions& scene)
{
    // The simulator's scene is rearranged into the pixel order that SetFrame takes.
    return sim::ToModelOrder(sim::MakeScene(scene));
}

// Temperatures as a black body shows them: no emissivity correction.
void GiveImage(CKetrasPCDoc& doc, const std::vector<uint16_t>& frame)
{
    doc.m_Image.m_nEmissivity = 100;
    // A failing ASSERT in a helper returns from the helper only; the calling test carries on.
    ASSERT_EQ(doc.m_Image.SetFrame(frame.data()), 1);
}

// The fixture's application object exists before a test body creates its document and outlives it,
// as the document reads and writes the application's settings.
class DocumentTest : public ::testing::Test {
protected:
    TestApp m_App;
};

// Each row has an application object of its own.
TEST(DocumentSettings, TakesTheStoredSettingsAsTheRulesSay)
{
    // store runs before the document is constructed and check runs after, so a row shows how
    // construction maps a stored value. A stored palette goes by its low byte first: 259 is 256 +
    // 3 and gives 3, while 9 and -1 (low byte 255) name no palette and give 1.
    struct Row {
        const char* name;
        std::function<void(CKetrasPCApp&)> store;
        std::function<void(const CKetrasPCDoc&)> check;
    } rows[] = {
        {"defaults", [](CKetrasPCApp&) {},
         [](const CKetrasPCDoc& d) {
             EXPECT_EQ(d.m_Image.m_nPalette, 1);
             EXPECT_EQ(d.m_Image.m_strUnitText, "\u00B0C");
             EXPECT_TRUE(d.m_bContAutoSpan);
             EXPECT_FALSE(d.m_bReferenceCursor);
             EXPECT_TRUE(d.m_bMaxTempCursor);
             EXPECT_EQ(d.m_nInterpolation, 8);
             // Both are raw tenths of a kelvin: 2932 is 20.0 °C, and 2732 is 0 °C, a correction
             // that adds nothing.
             EXPECT_EQ(d.m_Image.m_nReflectedTemp, 2932);
             EXPECT_EQ(d.m_Image.m_nTempCorrection, 2732);
         }},
        {"palette 9 is palette 1", [](CKetrasPCApp& a) { a.m_nColourMap = 9; },
         [](const CKetrasPCDoc& d) { EXPECT_EQ(d.m_Image.m_nPalette, 1); }},
        {"palette 259 by its low byte", [](CKetrasPCApp& a) { a.m_nColourMap = 259; },
         [](const CKetrasPCDoc& d) { EXPECT_EQ(d.m_Image.m_nPalette, 3); }},
        {"palette -1 is palette 1", [](CKetrasPCApp& a) { a.m_nColourMap = -1; },
         [](const CKetrasPCDoc& d) { EXPECT_EQ(d.m_Image.m_nPalette, 1); }},
        {"units 1", [](CKetrasPCApp& a) { a.m_nUnits = 1; },
         [](const CKetrasPCDoc& d) {
             EXPECT_EQ(d.m_Image.m_strUnitText, "\u00B0F");
             EXPECT_EQ(d.m_Image.m_nUnits, 1);
         }},
        {"units 7 shows K and reaches the model", [](CKetrasPCApp& a) { a.m_nUnits = 7; },
         [](const CKetrasPCDoc& d) {
             EXPECT_EQ(d.m_Image.m_strUnitText, "K");
             // The text falls back to K but the number is kept as it is, so units outside 0..2
             // must be tolerated wherever the model's field is read.
             EXPECT_EQ(d.m_Image.m_nUnits, 7);
         }},
        {"span limits by their low 16 bits",
         [](CKetrasPCApp& a) {
             a.m_nMinSpan = 70000;
             a.m_nMaxSpan = 70100;
         },
         [](const CKetrasPCDoc& d) {
             // The model's span fields hold 16 bits: 70000 becomes 4464 and 70100 becomes 4564.
             EXPECT_EQ(d.m_Image.m_nSpanLow, 70000 - 65536);
             EXPECT_EQ(d.m_Image.m_nSpanHigh, 70100 - 65536);
         }},
        {"temperatures by their low 16 bits, the alarm mode whole",
         [](CKetrasPCApp& a) {
             a.m_nBackground = 65536 + 3000;
             a.m_nTempCorrection = 2742;
             a.m_nMaxAlarm = 65536 + 3150;
             a.m_nDiffAlarm = 2800;
             // The low 16 bits of 65538 are 2; the value is expected back whole, so the alarm mode
             // is not cut like the temperatures beside it. As it is not 1, the Reference cursor
             // stays off.
             a.m_nAlarmMode = 65538;
         },
         [](const CKetrasPCDoc& d) {
             EXPECT_EQ(d.m_Image.m_nReflectedTemp, 3000);
             EXPECT_EQ(d.m_Image.m_nTempCorrection, 2742);
             EXPECT_EQ(d.m_Image.m_nMaxAlarm, 3150);
             EXPECT_EQ(d.m_Image.m_nDiffAlarm, 2800);
             EXPECT_EQ(d.m_Image.m_nAlarmMode, 65538);
             EXPECT_FALSE(d.m_bReferenceCursor);
         }},
        {"alarm mode 1 draws the Reference cursor", [](CKetrasPCApp& a) { a.m_nAlarmMode = 1; },
         [](const CKetrasPCDoc& d) {
             // The document's flag and the cursor's marker have to agree, since the flag gives the
             // menu its check and the marker belongs to the drawing.
             EXPECT_TRUE(d.m_bReferenceCursor);
             EXPECT_TRUE(d.GetCursor(0)->marker);
         }},
        {"isotherm mode 3", [](CKetrasPCApp& a) { a.m_nIsothermMode = 3; },
         [](const CKetrasPCDoc& d) { EXPECT_EQ(d.m_nIsothermMode, 3); }},
        {"isotherm mode masked to its two bits", [](CKetrasPCApp& a) { a.m_nIsothermMode = 7; },
         [](const CKetrasPCDoc& d) { EXPECT_EQ(d.m_nIsothermMode, 3); }},
        {"continuous auto span off", [](CKetrasPCApp& a) { a.m_bContAutoSpan = false; },
         [](const CKetrasPCDoc& d) { EXPECT_FALSE(d.m_bContAutoSpan); }},
        {"cursor place from the settings",
         [](CKetrasPCApp& a) {
             a.m_nRefXPos = 5;
             a.m_nRefYPos = 40;
         },
         [](const CKetrasPCDoc& d) {
             // The stored place is named for the Reference cursor, yet all three cursors start
             // there; the first refresh then moves Max Temp.
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(d.GetCursor(i)->x, 5);
                 EXPECT_EQ(d.GetCursor(i)->y, 40);
             }
         }},
        {"a cursor place off the image is the centre",
         [](CKetrasPCApp& a) {
             // Valid coordinates run from 0 to 46, so both values are off the image, one on each
             // side; the centre is 47 / 2 = 23.
             a.m_nRefXPos = 99;
             a.m_nRefYPos = -1;
         },
         [](const CKetrasPCDoc& d) {
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(d.GetCursor(i)->x, 23);
                 EXPECT_EQ(d.GetCursor(i)->y, 23);
             }
         }},
        {"the alarm sound before any Settings page",
         [](CKetrasPCApp& a) {
             // The document takes the alarm sound during construction, so an alarm can sound
             // without the Settings page having been opened.
             a.m_bAudibleAlarm = true;
             a.SetWavPath(QStringLiteral("/sounds/x.wav"));
         },
         [](const CKetrasPCDoc& d) {
             EXPECT_TRUE(d.m_bAudibleAlarm);
             EXPECT_EQ(d.m_strWavPath, QStringLiteral("/sounds/x.wav"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the document so that it is destroyed after it, and new for each row so
        // that no setting carries over.
        TestApp app;
        row.store(app.app);
        // Read before construction, so the last check shows that a corrected palette goes to the
        // model only: with 9 stored, the model has 1 and the setting still says 9.
        const int nStoredColourMap = app.app.m_nColourMap;
        CKetrasPCDoc doc;
        row.check(doc);
        // These checks hold for all rows: a new document is live, unmodified and without an image
        // whatever the settings were.
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(doc.m_bLive);
        EXPECT_FALSE(doc.m_Image.IsValid());
        EXPECT_EQ(app.app.m_nColourMap, nStoredColourMap) << "the stored value is kept";
    }
}

TEST_F(DocumentTest, CursorsStartWithTheirNamesAndFlags)
{
    CKetrasPCDoc doc;
    // shown says that a cursor is in use and gets a reading; marker says that it is drawn. By
    // default Reference is in use without being drawn, Cold is neither, and Max Temp is both.
    struct Expected {
        const char* name;
        bool shown, marker;
    } expected[] = {{"Reference", true, false}, {"Cold", false, false}, {"Max Temp", true, true}};
    for (int i = 0; i < 3; ++i) {
        const S_CursorInfo* cursor = doc.GetCursor(i);
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(cursor->shown, expected[i].shown) << i;
        EXPECT_EQ(cursor->marker, expected[i].marker) << i;
        EXPECT_EQ(cursor->temperature, 0.0);
        EXPECT_EQ(cursor->emissivity, 100);
    }
    // An index on either side of 0..2 gives null instead of the nearest cursor, so a caller with a
    // computed index must check the result.
    EXPECT_EQ(doc.GetCursor(-1), nullptr);
    EXPECT_EQ(doc.GetCursor(3), nullptr);
}

TEST_F(DocumentTest, RefreshPutsTheMaxTempCursorOnTheHottestPixelAndParksTheColdOne)
{
    // The scene has a hot spot of 38.2 °C; GiveImage sets the emissivity to 100 so that the cursor
    // can read that temperature without a correction.
    const sim::SceneOptions scene{38.2, 30, 12};
    CKetrasPCDoc doc;
    HintRecordingView view;
    doc.AddView(&view);
    GiveImage(doc, SceneFrame(scene));
    doc.RefreshFromImage();

    const model::HotCold hotCold = doc.m_Image.GetHotCold();
    const S_CursorInfo& maxTemp = *doc.GetCursor(2);
    EXPECT_EQ(maxTemp.x, hotCold.nHotX);
    EXPECT_EQ(maxTemp.y, hotCold.nHotY);
    // Smoothing may shift the hottest pixel a little, so the place is tested against the whole
    // spot and not against its centre.
    EXPECT_TRUE(sim::InHotSpot(scene, maxTemp.x, maxTemp.y));
    EXPECT_NEAR(maxTemp.temperature, 38.2, 0.1);
    EXPECT_EQ(maxTemp.emissivity, 100);

    const S_CursorInfo& cold = *doc.GetCursor(1);
    // Cold is not in use here, so the refresh parks it at the origin with a reading of 0 instead
    // of moving it to the coldest pixel.
    EXPECT_EQ(cold.x, 0);
    EXPECT_EQ(cold.y, 0);
    EXPECT_EQ(cold.temperature, 0.0);

    const S_CursorInfo& reference = *doc.GetCursor(0);
    // Reference keeps its place, the centre from the default settings, and only its reading is
    // renewed.
    EXPECT_EQ(reference.x, 23);
    EXPECT_EQ(reference.y, 23);
    EXPECT_NEAR(reference.temperature, sim::kHeadCelsius, 0.1);
    // One refresh sends one hint, however many cursors it changed.
    EXPECT_EQ(view.m_Hints, std::vector<int>{HINT_ALL});
}

// The worker's decode turn through the document: the new-frame flag rises only when the model took
// the frame; a refused or broken frame leaves the buffer all the same.
TEST_F(DocumentTest, ADecodedFrameRaisesTheNewFrameFlagOnlyWhenTheModelTakesIt)
{
    // bBadWord damages the encoded bytes, and bModelBusy lets another thread hold the image lock
    // during the decode. Either one must keep the frame from being taken.
    struct Row {
        const char* name;
        bool bBadWord;
        bool bModelBusy;
        bool bTaken;
    };
    const Row rows[] = {
        {"taken", false, false, true},
        {"model busy", false, true, false},
        {"bad word", true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CKetrasPCDoc doc;
        sim::FrameBytes bytes = sim::EncodeFrame(sim::MakeScene({38.2, 30, 12}));
        if (row.bBadWord)
            sim::BreakWord(bytes, 1000);
        // The complete frame arrives in one append, so a single ProcessReceivedData call is enough
        // to decode it.
        doc.AppendReceivedData(bytes.data(), static_cast<int>(bytes.size()));

        // A render or a refresh on the GUI thread holds the image while the worker's turn runs.
        std::promise<void> held, release;
        std::thread gui;
        // The two promises fix the order: held is waited for, so the lock is certainly taken
        // before the decode starts, and release comes after the decode, so the lock cannot be
        // dropped too early.
        if (row.bModelBusy) {
            gui = std::thread([&] {
                // The lock lives until the lambda returns, which is after release has been set.
                const auto lock = doc.m_Image.LockImage();
                held.set_value();
                release.get_future().wait();
            });
            held.get_future().wait();
        }
        // With the model busy this call has to give up and return. If it waited for the image lock
        // the test would hang, because release is set only after it.
        doc.ProcessReceivedData();
        // Only the busy row started the thread. It must be joined before gui is destroyed, since
        // destroying a joinable std::thread ends the process.
        if (gui.joinable()) {
            release.set_value();
            gui.join();
        }

        EXPECT_EQ(doc.m_bNewFrame.load(), row.bTaken ? 1 : 0);
        EXPECT_EQ(doc.m_Image.IsValid(), row.bTaken);
        EXPECT_EQ(doc.GetRxLength(), 0) << "the frame leaves the buffer whether it was taken or not";
    }
}

TEST_F(DocumentTest, RefreshWithoutAnImageChangesNothingAndUpdatesNoView)
{
    CKetrasPCDoc doc;
    HintRecordingView view;
    doc.AddView(&view);
    // The marker at column 5 is there to be ignored: a refresh that applied it would move cursor 0
    // away from 23.
    doc.m_Image.m_nMarkerCount = 1;
    doc.m_Image.m_aMarkerX[0] = 5;
    doc.m_Image.m_aMarkerY[0] = 5;
    doc.RefreshFromImage();
    // The return comes before the views are told, so no view repaints when there is nothing new to
    // show.
    EXPECT_TRUE(view.m_Hints.empty());
    EXPECT_EQ(doc.GetCursor(0)->x, 23) << "markers are applied when a record is loaded, not by a refresh";
    EXPECT_EQ(doc.GetCursor(2)->x, 23);
    EXPECT_EQ(doc.GetCursor(2)->temperature, 0.0);
}

TEST_F(DocumentTest, ContinuousAutoSpanFollowsEveryFrameAndOtherwiseTheSpanStays)
{
    for (bool bAuto : {true, false}) {
        SCOPED_TRACE(bAuto ? "continuous" : "by hand");
        // Set before the document is made, because construction copies the setting into
        // m_bContAutoSpan.
        m_App.app.m_bContAutoSpan = bAuto;
        CKetrasPCDoc doc;
        // A known span far from the scene's values shows whether the refresh replaced it.
        doc.SetSpan(1000, 2000);
        GiveImage(doc, SceneFrame({}));
        doc.RefreshFromImage();
        int32_t nLow = 0, nHigh = 0;
        doc.m_Image.GetRobustRange(nLow, nHigh);
        // A range of 0 and 0 means that there is no robust range; the continuous row would then
        // have nothing to follow.
        ASSERT_NE(nLow, 0);
        const int32_t nExpectedLow = bAuto ? nLow : 1000;
        const int32_t nExpectedHigh = bAuto ? nHigh : 2000;
        EXPECT_EQ(doc.m_Image.m_nSpanLow, nExpectedLow);
        EXPECT_EQ(doc.m_Image.m_nSpanHigh, nExpectedHigh);
        // The application's settings follow the model in both cases, so the span in use is the one
        // that would be saved.
        EXPECT_EQ(m_App.app.m_nMinSpan, nExpectedLow);
        EXPECT_EQ(m_App.app.m_nMaxSpan, nExpectedHigh);
        // The value is a flag and not a count: it is 1 even in the continuous row, where the span
        // changes twice.
        EXPECT_EQ(doc.m_lRedraw.load(), 1);
    }
}

TEST_F(DocumentTest, TheSpanSettingsHoldWhatTheModelHolds)
{
    CKetrasPCDoc doc;
    // Each end keeps its low 16 bits without a sign: 70000 - 65536 = 4464, and -1 becomes 65535.
    // The settings must get the reduced numbers and not the arguments, or they would disagree with
    // the model.
    doc.SetSpan(70000, -1);
    EXPECT_EQ(doc.m_Image.m_nSpanLow, 4464);
    EXPECT_EQ(doc.m_Image.m_nSpanHigh, 65535);
    EXPECT_EQ(m_App.app.m_nMinSpan, 4464);
    EXPECT_EQ(m_App.app.m_nMaxSpan, 65535);
}

TEST_F(DocumentTest, MarkersOfALoadedRecordMoveTheCursorsOnce)
{
    // storedY counts rows from the opposite edge to the cursor's y, so a stored 40 lands on row 46
    // - 40 = 6 and a stored 1 on row 45.
    struct Marker {
        int x, storedY;
    };
    // The first usable marker places cursor 0 and a second one brings Cold into use. Column 200 is
    // past 46 and a stored row of 255 gives 46 - 255, below zero, so those markers count for
    // nothing.
    struct Row {
        const char* name;
        std::vector<Marker> markers;
        // Expected place of cursor 0 and whether cursor 1 is in use afterwards.
        int referenceX, referenceY;
        bool coldShown;
    } rows[] = {
        {"no markers", {}, 23, 23, false},
        {"one marker", {{5, 40}}, 5, 6, false},
        {"two markers make Cold shown", {{5, 40}, {7, 7}}, 5, 6, true},
        {"five markers: the last two ignored", {{1, 1}, {2, 2}, {3, 3}, {200, 0}, {0, 255}}, 1, 45, true},
        {"markers off the image are skipped", {{200, 0}, {0, 255}}, 23, 23, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CKetrasPCDoc doc;
        GiveImage(doc, SceneFrame({}));
        doc.m_Image.m_nMarkerCount = static_cast<uint8_t>(row.markers.size());
        for (std::size_t i = 0; i < row.markers.size(); ++i) {
            doc.m_Image.m_aMarkerX[i] = static_cast<uint8_t>(row.markers[i].x);
            doc.m_Image.m_aMarkerY[i] = static_cast<uint8_t>(row.markers[i].storedY);
        }
        // The markers come first, so that the refresh takes the Reference reading at the new
        // place.
        doc.ApplyMarkersToCursors();
        doc.RefreshFromImage();

        const S_CursorInfo& reference = *doc.GetCursor(0);
        EXPECT_TRUE(reference.shown);
        EXPECT_EQ(reference.x, row.referenceX);
        EXPECT_EQ(reference.y, row.referenceY);
        EXPECT_FLOAT_EQ(reference.temperature, doc.m_Image.TempAtStored(row.referenceX, row.referenceY));

        // Cold and Max Temp follow the image whatever the markers said.
        const model::HotCold hotCold = doc.m_Image.GetHotCold();
        const S_CursorInfo& cold = *doc.GetCursor(1);
        EXPECT_EQ(cold.shown, row.coldShown);
        // The second marker only switches Cold on; its own place, such as {7, 7}, is given up for
        // the coldest pixel of the image.
        EXPECT_EQ(cold.x, row.coldShown ? hotCold.nColdX : 0);
        EXPECT_EQ(cold.y, row.coldShown ? hotCold.nColdY : 0);
        EXPECT_FLOAT_EQ(cold.temperature, row.coldShown ? doc.m_Image.TempAtStored(cold.x, cold.y) : 0.0f);
        EXPECT_FALSE(cold.marker) << "Cold is never drawn";
        EXPECT_EQ(doc.GetCursor(2)->x, hotCold.nHotX);
        EXPECT_EQ(doc.GetCursor(2)->y, hotCold.nHotY);
    }
}

TEST_F(DocumentTest, TheReferenceCursorMovedAfterALoadStaysWhereItWasPutOnLiveFrames)
{
    CKetrasPCDoc doc;
    GiveImage(doc, SceneFrame({}));
    doc.m_Image.m_nMarkerCount = 1;
    doc.m_Image.m_aMarkerX[0] = 5;
    doc.m_Image.m_aMarkerY[0] = 40;
    doc.ApplyMarkersToCursors();
    doc.RefreshFromImage();
    ASSERT_EQ(doc.GetCursor(0)->x, 5);

    // This refers to the document's own cursor, so the assignments move it directly and the checks
    // below see whatever the refresh does to it.
    S_CursorInfo& reference = *doc.GetCursor(0);
    reference.x = 30;
    reference.y = 10;
    // A second frame with its hot spot elsewhere gives the refresh real work, and it must still
    // not send the cursor back to the marker at column 5.
    GiveImage(doc, SceneFrame({40.0, 20, 20}));
    doc.RefreshFromImage();
    EXPECT_EQ(reference.x, 30);
    EXPECT_EQ(reference.y, 10);
}

TEST_F(DocumentTest, UnitsChangeTheTextAndEveryCursorTemperature)
{
    // Raw 3102 is 37.0 °C, 37 * 1.8 + 32 = 98.6 °F and 310.2 K. 256 has a low byte of 0 and means
    // Celsius, while 7 stays 7 in the model and reads as kelvin.
    struct Row {
        int units;
        const char* text;
        uint8_t modelUnits;
        double temperature;
    } rows[] = {
        {0, "\u00B0C", 0, 37.0}, {1, "\u00B0F", 1, 98.6},   {2, "K", 2, 310.2},
        {7, "K", 7, 310.2},      {256, "\u00B0C", 0, 37.0}, // by the low byte
    };
    // One document serves all rows, so each change starts from the unit that the row before left,
    // and an error in converting from one unit to the next would show.
    CKetrasPCDoc doc;
    HintRecordingView view;
    doc.AddView(&view);
    GiveImage(doc, Uniform(3102));
    doc.RefreshFromImage();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.units);
        view.m_Hints.clear();
        // No refresh follows, so SetUnits itself has to renew the cursor readings and tell the
        // views.
        doc.SetUnits(row.units);
        EXPECT_EQ(doc.m_Image.m_strUnitText, row.text);
        EXPECT_EQ(doc.m_Image.m_nUnits, row.modelUnits);
        EXPECT_NEAR(doc.GetCursor(0)->temperature, row.temperature, 1e-4);
        EXPECT_NEAR(doc.GetCursor(2)->temperature, row.temperature, 1e-4);
        EXPECT_EQ(view.m_Hints, std::vector<int>{HINT_ALL});
    }
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, HoverTemperatureOnlyForAPixelOfTheImage)
{
    CKetrasPCDoc doc;
    // -1.0 is a mark that shows whether the call wrote to its output.
    double t = -1.0;
    // The point is accepted before there is an image and kept; it begins to give a temperature as
    // soon as a frame arrives, without being set again.
    doc.SetHoverPoint(10, 20);
    EXPECT_FALSE(doc.GetHoverTemperature(t)) << "no image";
    EXPECT_EQ(t, -1.0);

    GiveImage(doc, Uniform(3102));
    EXPECT_TRUE(doc.GetHoverTemperature(t));
    EXPECT_NEAR(t, 37.0, 1e-4);
    int x = -1, y = -1;
    EXPECT_TRUE(doc.GetHoverPoint(x, y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);

    // Each point leaves the image by one side only. 47 is the first index past the last row or
    // column, so it catches a comparison that is off by one.
    for (auto [hx, hy] : {std::pair{47, 10}, {-3, 5}, {10, 47}}) {
        doc.SetHoverPoint(hx, hy);
        t = -1.0;
        EXPECT_FALSE(doc.GetHoverTemperature(t)) << hx << ", " << hy;
    }

    // Clearing resets the outputs to 0, unlike the case without an image, where the caller's
    // temperature was left untouched. Callers should go by the returned bool and not by the
    // number.
    doc.ClearHoverPoint();
    EXPECT_FALSE(doc.GetHoverPoint(x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    t = -1.0;
    EXPECT_FALSE(doc.GetHoverTemperature(t));
    EXPECT_EQ(t, 0.0);
}

TEST_F(DocumentTest, DeleteContentsUpdatesTheViewsOnceAndKeepsTheCursors)
{
    CKetrasPCDoc doc;
    HintRecordingView view;
    doc.AddView(&view);
    GiveImage(doc, SceneFrame({}));
    doc.RefreshFromImage();
    // Taken before the deletion for the comparison below: the cursor keeps its last reading
    // although the contents are gone.
    const double maxTemp = doc.GetCursor(2)->temperature;
    view.m_Hints.clear();
    doc.DeleteContents();
    EXPECT_EQ(view.m_Hints, std::vector<int>{HINT_ALL});
    EXPECT_EQ(doc.GetCursor(2)->temperature, maxTemp);
}

TEST_F(DocumentTest, TheDisplayObjectsHearWhatTheDocumentDoes)
{
    using Log = std::vector<std::string>;
    // Declared before the document, whose recording displays write into it, so that it outlives
    // them.
    Log log;
    m_App.app.m_nColourMap = 9;
    m_App.app.m_nIsothermMode = 7;
    // Otherwise the refresh below would follow the frame with the span and add calls of its own to
    // the log.
    m_App.app.m_bContAutoSpan = false;
    CKetrasPCDoc doc(std::make_unique<test::RecordingDisplays>(log), {});
    // The displays hear corrected values, palette 1 for the stored 9 and isotherms 3 for the
    // stored 7, and they are given the document before anything else.
    EXPECT_EQ(log, (Log{"document", "palette 1", "sync span", "isotherms 3"})) << "construction";

    log.clear();
    doc.SetSpan(3000, 3100);
    EXPECT_EQ(log, (Log{"span 3000 3100", "sync span"}));

    log.clear();
    GiveImage(doc, SceneFrame({}));
    doc.RefreshFromImage();
    // The first refresh with an image attaches the displays, and the isotherm mode goes along with
    // the attachment instead of as a separate call.
    EXPECT_EQ(log, (Log{"attach, isotherms 3"}));

    log.clear();
    doc.DeleteContents();
    // The displays let go of the image before the span is brought into line, and afterwards no
    // array display is left to hand out.
    EXPECT_EQ(log, (Log{"detach", "sync span"}));
    EXPECT_EQ(doc.GetArrayDisplay(), nullptr);
}

TEST_F(DocumentTest, ALiveDocumentIsNeverModifiedAFileBackedOneIs)
{
    CKetrasPCDoc doc;
    GiveImage(doc, SceneFrame({}));
    doc.SetSpan(2900, 3100);
    doc.SetColourMap(4);
    EXPECT_FALSE(doc.IsModified());

    // Clearing m_bLive is what makes the document count as file-backed.
    doc.m_bLive = false;
    // Palette 4 is already selected, so the flag rises for the call itself and not for a
    // difference in value.
    doc.SetColourMap(4);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(false);
    EXPECT_FALSE(doc.IsModified());
    // With no changes pending the document may be closed, which is what a true result means.
    EXPECT_TRUE(doc.SaveModified());
}

TEST_F(DocumentTest, PauseIsACheckedCommandAndTheLinkCommandsAreBound)
{
    CKetrasPCDoc doc;
    // The document is the only target on the route, so it has to handle the commands itself.
    fw::CCmdTarget* route[] = {&doc};
    for (uint32_t nID : {res::ID_TOOLS_CONNECT, res::ID_TOOLS_DISCONNECT, res::ID_TOOLS_PAUSE})
        EXPECT_TRUE(fw::CommandRouter::IsHandled(route, nID)) << nID;

    // The first run pauses and the second resumes; the check mark has to follow m_bPaused both
    // times.
    for (int nExpected : {1, 0}) {
        ASSERT_TRUE(fw::CommandRouter::Execute(route, res::ID_TOOLS_PAUSE));
        EXPECT_EQ(doc.m_bPaused.load(), nExpected);
        fw::CCmdUI cmdUI(res::ID_TOOLS_PAUSE);
        fw::CommandRouter::Update(route, cmdUI);
        EXPECT_TRUE(cmdUI.m_bEnabled);
        EXPECT_EQ(cmdUI.m_nCheck, nExpected);
    }
    // Disconnect with nothing connected does nothing and says nothing.
    EXPECT_TRUE(fw::CommandRouter::Execute(route, res::ID_TOOLS_DISCONNECT));
    EXPECT_TRUE(m_App.sink.m_Requests.empty());
}

// The connect runs in a child process: the root user, who may open any file, tries it as "nobody".
TEST_F(DocumentTest, AnImagerThatMayNotBeOpenedGetsAMessageNamingTheGroupThatMay)
{
    TempDir dir;
    sim::SysfsFixture fixture(dir.Path());
    const std::filesystem::path node = dir.File("locked-port");
    std::ofstream(node).put('x');
    std::filesystem::permissions(node, std::filesystem::perms::none);
    fixture.AddImager("ttyACM0", node);
    // The expected name is looked up from the node itself, so the test does not depend on the
    // groups of the machine.
    const std::string strGroup = fw::GroupOwningFile(node.string());
    ASSERT_FALSE(strGroup.empty());

    // After the fork the two processes share no memory, so the child sends what it saw back as
    // text through a pipe.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        // The group goes first, because a process that has given up root may no longer change it.
        // Exit status 2 fails the parent's check on how the child ended.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        // The child builds its own document on the fixture's folders, after it has given up its
        // rights.
        CKetrasPCDoc doc({fixture.SysRoot(), fixture.DevDir().string()});
        doc.OnToolsConnectToCamera();
        std::string report = doc.GetSerialPort().IsOpen() ? "open" : "closed";
        // The sink here is the child's copy. Each message adds its text on one line, then its icon
        // and buttons as numbers on the next.
        for (const fw::MessageBoxRequest& request : m_App.sink.m_Requests)
            report += "\n" + request.text.toStdString() + "\n" + std::to_string(static_cast<int>(request.nIcon)) + " " +
                      std::to_string(static_cast<int>(request.nButtons));
        // The child leaves through _exit right after this, without destructors or exit handlers;
        // returning from the test body would let it run the remaining tests a second time.
        [[maybe_unused]] const ssize_t n = ::write(fds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has closed its own write end by now, so read returns 0 once the child is gone;
    // with that end open the loop would never finish.
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    // Waiting after the pipe has been drained means that the child can never be stuck on a full
    // pipe while the parent waits for it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not become nobody";
    // The port stays closed and there is exactly one message; 48 and 0 are its icon and buttons as
    // the child wrote them.
    EXPECT_EQ(report, "closed\nNo permission to open the imager: join the group " + strGroup + "\n48 0");
}

TEST(LinkPaths, TheEnvironmentNamesTheSysfsRootAndTheDeviceFolder)
{
    // Values inherited from the shell would hide the defaults, so both variables are removed
    // first.
    unsetenv("KETRA_SYSFS_ROOT");
    unsetenv("KETRA_DEV_DIR");
    LinkPaths paths = LinkPaths::FromEnvironment();
    EXPECT_EQ(paths.sysfsRoot, "/sys");
    EXPECT_EQ(paths.deviceFolder, "/dev");

    // One variable is set and the other empty, which shows that each falls back on its own.
    setenv("KETRA_SYSFS_ROOT", "/tmp/fixture/sys", 1);
    setenv("KETRA_DEV_DIR", "", 1);
    paths = LinkPaths::FromEnvironment();
    EXPECT_EQ(paths.sysfsRoot, "/tmp/fixture/sys");
    EXPECT_EQ(paths.deviceFolder, "/dev") << "an empty value is not set";

    setenv("KETRA_DEV_DIR", "/tmp/fixture/dev", 1);
    EXPECT_EQ(LinkPaths::FromEnvironment().deviceFolder, "/tmp/fixture/dev");
    // The environment belongs to the whole process; a leftover path would point later documents at
    // a folder that does not exist.
    unsetenv("KETRA_SYSFS_ROOT");
    unsetenv("KETRA_DEV_DIR");
}

} // namespace
