// The cursor panel: which lines the alarm mode and the Reference cursor's flags give, the texts of
// the temperatures and their difference, and where the text lands in the pane.
#include "display/cHotSpotDisplay.h"

#include "platform/gdi/SysColours.h"

#include "tests/display/PaneSupport.h"

#include <QString>
#include <algorithm>
#include <clocale>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using test::Panes;
using Line = display::PanelLine;

namespace {

constexpr int kWidth = 192; // a cursor-list viewer 200 wide less its border
constexpr int kHeight = 300;

const fw::COLORREF kText = fw::GetSysColor(fw::COLOR_WINDOWTEXT);
const fw::COLORREF kGrey = fw::GetSysColor(fw::COLOR_GRAYTEXT);

// The panel with an image, in °C, Max Temp at 37.26 and Reference at 36.24.
struct Panel {
    // The panel reads the image and the cursors when its lines are asked for, so a test may still
    // change the unit text or a temperature after construction.
    Panel(int nAlarmMode, bool bMarker, bool bShown) : panes(kWidth, kHeight)
    {
        panes.Image().m_nAlarmMode = nAlarmMode;
        // Only the text of the unit is set. The panel prints the cursor temperatures as they are,
        // with this text behind them, and converts nothing.
        panes.Image().m_strUnitText = "°C";
        S_CursorInfo& reference = *panes.Doc().GetCursor(CKetrasPCDoc::kReferenceCursor);
        // The marker decides whether the Reference and difference lines exist at all. The shown
        // flag only affects their colour.
        reference.marker = bMarker;
        reference.shown = bShown;
        reference.temperature = 36.24;
        panes.Doc().GetCursor(CKetrasPCDoc::kMaxTempCursor)->temperature = 37.26;
        panes.Cursors().AttachImage(&panes.Image());
    }
    // Names and values alternate, so the values stand at the odd indices: 1 for Max Temp, 3 for
    // the Reference and 5 for the difference when all six lines are there.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const Line& line : panes.Cursors().GetLines())
            texts.push_back(line.text.toStdString());
        return texts;
    }
    Panes panes;
};

} // namespace

// Mode 0 lists Max Temp, and with the marker set the Reference and the difference too. The other
// modes tried, 1 and 5, list the difference alone, and nothing without the marker.
TEST(HotSpotDisplay, AlarmModeAndReferenceFlagsChooseTheLines)
{
    // The numbers are the top and the height of a line. A name is 25 high and its value 70, so
    // each block takes 95 rows: Max Temp starts at 10, the Reference at 105 and the difference at
    // 200.
    const Line maxName{"Max Temp", false, 10, 25, false, kText};
    const Line maxValue{"37.3 °C", true, 35, 70, true, kText};
    auto reference = [](fw::COLORREF cr) {
        return std::vector<Line>{{"Reference", false, 105, 25, false, cr}, {"36.2 °C", true, 130, 70, true, cr}};
    };
    // The top is a parameter because the difference moves up to row 10 when it is the only block.
    auto difference = [](int nTop, fw::COLORREF cr) {
        return std::vector<Line>{{"Temp Difference", false, nTop, 25, false, cr},
                                 {"1.1 °C", true, nTop + 25, 70, true, cr}};
    };
    auto join = [](std::vector<Line> a, const std::vector<Line>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    // Grey appears only in mode 0, where the Reference lines are listed. The difference on its own
    // keeps the normal text colour even when the Reference is not shown, and its value is still
    // worked out.
    struct Row {
        int nAlarmMode;
        bool bMarker, bShown;
        std::vector<Line> lines;
    } rows[] = {
        {0, false, true, {maxName, maxValue}},
        {0, false, false, {maxName, maxValue}},
        {0, true, true, join(join({maxName, maxValue}, reference(kText)), difference(200, kText))},
        // A Reference not in use is grey, and so is the difference label that follows it.
        {0, true, false, join(join({maxName, maxValue}, reference(kGrey)), difference(200, kGrey))},
        {1, false, true, {}},
        {1, true, true, difference(10, kText)},
        {1, true, false, difference(10, kText)},
        {5, true, true, difference(10, kText)},
        {5, false, true, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << r.nAlarmMode << " marker " << r.bMarker << " shown " << r.bShown);
        Panel panel(r.nAlarmMode, r.bMarker, r.bShown);
        EXPECT_EQ(panel.panes.Cursors().GetLines(), r.lines);
    }
}

// The difference is taken from the rounded values, so the three numbers on the panel agree with
// each other. 99.07 and 97.23 show as 99.1 and 97.2 and give 1.9, where the unrounded 1.84 would
// show 1.8. It keeps its sign, unlike the alarm's difference, and a reading that is not a number
// makes it "--" as well.
TEST(HotSpotDisplay, DifferenceIsThatOfTheShownValuesInEveryUnit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* unit;
        double dMax, dRef;
        std::vector<std::string> texts;
    } rows[] = {
        {"°C", 37.26, 36.24, {"37.3 °C", "36.2 °C", "1.1 °C"}}, // 1.02 unrounded
        {"°C", 36.2, 36.74, {"36.2 °C", "36.7 °C", "-0.5 °C"}}, {"°F", 99.07, 97.23, {"99.1 °F", "97.2 °F", "1.9 °F"}},
        {"K", 310.41, 309.36, {"310.4 K", "309.4 K", "1.0 K"}}, {"°C", nan, 36.24, {"-- °C", "36.2 °C", "-- °C"}},
        {"°C", 37.26, nan, {"37.3 °C", "-- °C", "-- °C"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dMax << " " << r.dRef << " " << r.unit);
        Panel panel(0, true, true);
        panel.panes.Image().m_strUnitText = r.unit;
        panel.panes.Doc().GetCursor(CKetrasPCDoc::kMaxTempCursor)->temperature = r.dMax;
        panel.panes.Doc().GetCursor(CKetrasPCDoc::kReferenceCursor)->temperature = r.dRef;
        const std::vector<std::string> texts = panel.Texts();
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ((std::vector<std::string>{texts[1], texts[3], texts[5]}), r.texts);
    }
}

TEST(HotSpotDisplay, NumbersKeepTheirPointUnderAGermanLocale)
{
    // Copied into a string, because the buffer setlocale returns may be overwritten by the next
    // call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale as it was, so the skip has nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale";
    Panel panel(0, true, true);
    const std::vector<std::string> texts = panel.Texts();
    // Restored before the assertions: a failing ASSERT_EQ leaves the test at once, and the German
    // locale would then stay on for the tests that follow.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1], "37.3 °C");
    // Read with a decimal comma, "37.3" and "36.2" would stop at the point and become 37 and 36, a
    // difference of 1.0.
    EXPECT_EQ(texts[5], "1.1 °C") << "read back with the point, not cut at it";
}

TEST(HotSpotDisplay, WithoutAnImageOrADocumentThePaneKeepsItsBackground)
{
    Panes panes(kWidth, kHeight);
    fw::CDC dc;
    // Neither an image nor a bitmap in the context: Draw has to report false and not draw.
    EXPECT_FALSE(panes.Cursors().Draw(&dc));
    EXPECT_TRUE(panes.Cursors().GetLines().empty());
    panes.Paint(panes.Cursors());
    EXPECT_EQ(panes.Surface().Surface().Coloured(fw::GetSysColor(fw::COLOR_BTNFACE)).size(), size_t{kWidth * kHeight});

    panes.Cursors().AttachImage(&panes.Image());
    // The image alone is not enough, since the cursors belong to the document.
    panes.Cursors().SetDocument(nullptr);
    EXPECT_FALSE(panes.Cursors().Draw(&dc));
}

TEST(HotSpotDisplay, NamesStartAtTheLeftAndValuesEndTwoPixelsBeforeTheRightEdge)
{
    // Without the marker only the two Max Temp lines are listed, so everything from row 105 down
    // must stay empty.
    Panel panel(0, false, true);
    panel.panes.Paint(panel.panes.Cursors());
    const test::PaneSurface& surface = panel.panes.Surface();
    // The columns with dark pixels in a band of rows.
    auto inkColumns = [&](int top, int bottom, int& left, int& right) {
        // These start values stand for "no dark pixel": right stays -1 when the band is empty,
        // which the last two checks use.
        left = kWidth;
        right = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (fw::GetRValue(surface.At(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
    };
    int left = 0, right = 0;
    inkColumns(10, 35, left, right);
    EXPECT_GE(left, 2);
    EXPECT_LE(left, 6) << "the name from the left margin";
    EXPECT_LT(right, kWidth - 40);
    inkColumns(35, 105, left, right);
    // The last column is 191, so 190 and 191 stay free and 189 is the last one the value may
    // touch.
    EXPECT_LE(right, kWidth - 3) << "the value ends 2 pixels before the edge";
    EXPECT_GE(right, kWidth - 10);
    inkColumns(0, 10, left, right);
    EXPECT_EQ(right, -1) << "the top margin";
    inkColumns(105, kHeight, left, right);
    EXPECT_EQ(right, -1) << "nothing below the two lines";
}

namespace {

// The dark pixels of a band of rows, cut to their bounding box: row strings of '#' and '.'.
struct Ink {
    // The columns keep where the ink lies on the surface, while the rows hold only its shape. Two
    // drawings at different places can therefore be compared by their rows.
    int left = 0, right = -1; // columns, inclusive; right < left when there is none
    std::vector<std::string> rows;
    bool operator==(const Ink&) const = default;
};

// A pixel counts as ink when its red part is below 128, which parts dark text from the light face
// colour and turns smoothed edges into plain yes or no.
Ink InkOf(const test::TestSurface& surface, int top, int bottom)
{
    Ink ink;
    int first = -1, last = -1;
    ink.left = surface.Width();
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < surface.Width(); ++x)
            if (fw::GetRValue(surface.At(x, y)) < 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                first = first < 0 ? y : first;
                last = y;
            }
    // The test of first matters for an empty band: first and last are then both -1, and without it
    // the loop would run once and add an empty row.
    for (int y = first; first >= 0 && y <= last; ++y) {
        std::string row;
        for (int x = ink.left; x <= ink.right; ++x)
            row += fw::GetRValue(surface.At(x, y)) < 128 ? '#' : '.';
        ink.rows.push_back(row);
    }
    return ink;
}

// The text alone in the panel's value font at a cell height, on a surface wide enough for it.
Ink InkAtHeight(const QString& text, int nHeight, int* pAdvance)
{
    cAutoFont font;
    font.SetFaceName(L"Arial");
    font.SetBold(true);
    font.SetHeight(nHeight);
    // The same background and text colours as in the pane, so that smoothed edges blend alike and
    // the shapes can match exactly.
    test::TestSurface surface(800, 100, fw::GetSysColor(fw::COLOR_BTNFACE));
    fw::CDC dc;
    dc.SelectBitmap(surface.Surface());
    // The font has to be selected before the text is measured, as the extent is that of the font
    // in the context.
    dc.SelectObject(&font);
    dc.SetTextColor(fw::GetSysColor(fw::COLOR_WINDOWTEXT));
    dc.SetBkColor(fw::GetSysColor(fw::COLOR_BTNFACE));
    *pAdvance = dc.GetTextExtent(text).cx;
    dc.TextOut(10, 0, text);
    return InkOf(surface, 0, 100);
}

} // namespace

// A value too wide for the pane must be drawn whole in a smaller font, not cut off. The test finds
// the height used by drawing the text alone at one height after another until the shapes match,
// then checks that it is the largest that fits.
TEST(HotSpotDisplay, EveryCharacterOfAValueIsDrawnInsideThePane)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* unit;
        double value;
        int nWidth;
        const char* text;
        bool bFits; // at the value font's own height
    } rows[] = {
        {"°C", 37.26, kWidth, "37.3 °C", true},     {"°C", 9.0, kWidth, "9.0 °C", true},
        {"°C", -10.5, kWidth, "-10.5 °C", false},   {"°C", nan, kWidth, "-- °C", true},
        {"°F", 99.1, kWidth, "99.1 °F", true},      {"°F", 101.3, kWidth, "101.3 °F", false},
        {"°F", 102.1, kWidth, "102.1 °F", false},   {"°F", -459.4, kWidth, "-459.4 °F", false},
        {"°F", 1832.0, kWidth, "1832.0 °F", false}, {"K", 310.4, kWidth, "310.4 K", false},
        {"K", 1273.2, kWidth, "1273.2 K", false},   {"°C", 37.26, 120, "37.3 °C", false},
        {"°F", 102.1, 120, "102.1 °F", false},      {"°F", 102.1, 400, "102.1 °F", true},
        {"°F", -459.4, 400, "-459.4 °F", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.text << " in " << r.nWidth);
        test::Panes panes(r.nWidth, kHeight);
        panes.Image().m_strUnitText = r.unit;
        panes.Image().m_nAlarmMode = 0;
        // This leaves only the Max Temp name and value, the latter at index 1 and in rows 35 to
        // 104.
        panes.Doc().GetCursor(CKetrasPCDoc::kReferenceCursor)->marker = false;
        panes.Doc().GetCursor(CKetrasPCDoc::kMaxTempCursor)->temperature = r.value;
        panes.Cursors().AttachImage(&panes.Image());
        ASSERT_EQ(panes.Cursors().GetLines().at(1).text.toStdString(), r.text);
        panes.Paint(panes.Cursors());
        const Ink drawn = InkOf(panes.Surface().Surface(), 35, 105);

        // Inside the text area: from the left margin to 2 pixels before the right edge.
        EXPECT_GE(drawn.left, 2);
        EXPECT_LE(drawn.right, r.nWidth - 3);

        // The whole text, in some height of the value font.
        const QString text = QString::fromUtf8(r.text);
        // The search starts at the value font's own height, 60, and goes down. When it stops at a
        // match, nAdvance holds the width at that height, because the last call was the matching
        // one.
        int nHeight = 60;
        int nAdvance = 0;
        while (nHeight > 0 && InkAtHeight(text, nHeight, &nAdvance).rows != drawn.rows)
            --nHeight;
        // No height gives the drawn shape, as happens when a character is missing or clipped. The
        // continue lets the other rows of the table still run.
        if (nHeight == 0) {
            ADD_FAILURE() << "the drawn value is no whole rendering of its text";
            continue;
        }
        // Two pixels are kept free on each side: 192 leaves 188 for the text.
        const int nRoom = r.nWidth - 4;
        if (r.bFits) {
            EXPECT_EQ(nHeight, 60) << "a value that fits is drawn as it is";
        } else {
            EXPECT_LT(nHeight, 60);
            EXPECT_LE(nAdvance, nRoom);
            int nLarger = 0;
            // One height more must be wider than the room. Without this check a value shrunk
            // further than necessary would pass too.
            InkAtHeight(text, nHeight + 1, &nLarger);
            EXPECT_GT(nLarger, nRoom) << "the largest height that fits";
        }
    }
}
