// The colour bar: where the gradient lies, which palette entry each row takes, when the cached
// gradient is drawn again, and the span labels.
#include "display/cColourBar.h"

#include "display/TemperatureText.h"

#include "model/cPaletteTable.h"
#include "platform/gdi/SysColours.h"

#include "tests/display/PaneSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using fw::COLORREF;
using test::Panes;

namespace {

constexpr int kWidth = 57; // a colour-bar viewer 65 wide less its border
constexpr int kHeight = 368;

// Palette 0 is a grey ramp: entry i is (i, i, i).
constexpr COLORREF Grey(int i)
{
    return fw::RGB(static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i));
}

const COLORREF kFace = fw::GetSysColor(fw::COLOR_BTNFACE);

// Pixel (x, y) of the pane with y counted from the bottom, as the gradient's rows are.
COLORREF FromBottom(const Panes& panes, int x, int y)
{
    return panes.At(x, kHeight - 1 - y);
}

} // namespace

TEST(ColourBar, GradientRectangleAndIndicesFollowTheWidthAndTheSinglePrecisionStep)
{
    EXPECT_EQ(cColourBar::GradientRect(kWidth, kHeight), (fw::CRect{14, 19, 43, 349}));
    EXPECT_EQ(cColourBar::GradientRect(100, 50), (fw::CRect{25, 33, 75, 17})) << "too low: no rows";

    struct Row {
        int k, n, nIndex;
    } rows[] = {
        {0, 330, 0},     {1, 330, 0},     {2, 330, 1},
        {328, 330, 253}, {329, 330, 254}, {22, 330, 16}, // 17 with the product in single precision
        {5, 25, 50},                                     // 51 with s = 10.2 exactly
        {24, 25, 244},   {0, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.k << " of " << r.n);
        EXPECT_EQ(cColourBar::GradientIndex(r.k, r.n), r.nIndex);
    }
}

TEST(ColourBar, PaletteRisesFromTheBottomInsideTheFaceColouredMargins)
{
    Panes panes(kWidth, kHeight);
    panes.Doc().SetColourMap(0);
    panes.Paint(panes.ColourBar());

    // Rows 19 to 348 from the bottom, columns 14 to 43; the top row never reaches entry 255.
    struct Row {
        int y, nIndex;
    } rows[] = {{19, 0}, {20, 0}, {21, 1}, {183, 126}, {347, 253}, {348, 254}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.y);
        EXPECT_EQ(FromBottom(panes, 14, r.y), Grey(r.nIndex));
        EXPECT_EQ(FromBottom(panes, 43, r.y), Grey(r.nIndex));
        EXPECT_EQ(FromBottom(panes, 13, r.y), kFace);
        EXPECT_EQ(FromBottom(panes, 44, r.y), kFace);
    }
    for (int y : {0, 18, 349, 367}) {
        SCOPED_TRACE(y);
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(FromBottom(panes, x, y), kFace);
    }
    EXPECT_TRUE(panes.Surface().Surface().Coloured(Grey(255)).empty());
}

TEST(ColourBar, PaneTooLowForRowsShowsOnlyTheBackground)
{
    // 2 x (57 / 3) = 38 rows are margins.
    Panes panes(kWidth, 38);
    panes.Doc().SetColourMap(0);
    panes.Paint(panes.ColourBar());
    EXPECT_EQ(panes.Surface().Surface().Coloured(kFace).size(), size_t{kWidth * 38});
}

TEST(ColourBar, GradientIsDrawnAgainOnlyAfterARebuildASizeChangeOrANewImage)
{
    Panes panes(kWidth, kHeight);
    panes.Doc().SetColourMap(0);
    panes.Paint(panes.ColourBar());
    ASSERT_EQ(FromBottom(panes, 20, 348), Grey(254));

    // The palette number alone: the cached picture is copied again.
    panes.ColourBar().SetColourMap(7);
    panes.Paint(panes.ColourBar());
    EXPECT_EQ(FromBottom(panes, 20, 348), Grey(254));

    panes.ColourBar().MarkForRebuild();
    panes.Paint(panes.ColourBar());
    EXPECT_EQ(FromBottom(panes, 20, 348), Grey(1)) << "palette 7 runs from white to black";

    panes.ColourBar().SetColourMap(0);
    panes.ColourBar().AttachImage(&panes.Image());
    panes.Paint(panes.ColourBar());
    EXPECT_EQ(FromBottom(panes, 20, 348), Grey(254)) << "a new image";

    panes.ColourBar().SetColourMap(7);
    panes.ColourBar().SetBounds({0, 0, kWidth, kHeight - 1});
    panes.Paint(panes.ColourBar());
    EXPECT_EQ(panes.At(20, 0 + 19), Grey(255 - 254)) << "a new size: top gradient row 19 rows down";

    // The document's palette setter rebuilds without a frame.
    panes.Doc().SetColourMap(0);
    panes.Paint(panes.ColourBar());
    EXPECT_EQ(panes.At(20, 19), Grey(254));
}

TEST(ColourBar, NoContextOrNoSizeGivesNoPicture)
{
    Panes panes(kWidth, kHeight);
    fw::CDC dc;
    EXPECT_EQ(panes.ColourBar().GetBitmap(nullptr, kWidth, kHeight), nullptr);
    EXPECT_EQ(panes.ColourBar().GetBitmap(&dc, 0, kHeight), nullptr);
    EXPECT_EQ(panes.ColourBar().GetBitmap(&dc, kWidth, 0), nullptr);
    EXPECT_NE(panes.ColourBar().GetBitmap(&dc, kWidth, kHeight), nullptr);
}

TEST(ColourBar, LabelsShowTheSpanInTheDisplayUnit)
{
    struct Row {
        int nUnits;
        const char* high;
        const char* low;
    } rows[] = {
        {0, "37.0 °C", "20.0 °C"},
        {1, "98.6 °F", "68.0 °F"},
        {2, "310.2 K", "293.2 K"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nUnits);
        Panes panes(kWidth, kHeight);
        panes.Doc().SetUnits(r.nUnits);
        panes.Show(test::UniformFrame(test::kColdRaw));
        panes.Doc().SetSpan(2932, 3102);
        panes.Image().m_nTempCorrection = 2732; // no offset
        EXPECT_EQ(panes.ColourBar().SpanLabelText(true).toStdString(), r.high);
        EXPECT_EQ(panes.ColourBar().SpanLabelText(false).toStdString(), r.low);
    }

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(display::TemperatureText(nan, "°C").toStdString(), "-- °C");
    EXPECT_EQ(display::TemperatureText(-inf, "°C").toStdString(), "-- °C");
    EXPECT_EQ(display::TemperatureText(-0.04, "°C").toStdString(), "-0.0 °C");
}

TEST(ColourBar, LabelsSitCentredInTheMarginsOnlyOnceThereIsAnImage)
{
    // Dark text pixels in a band of rows, and the middle of the columns they cover.
    auto inkIn = [](const Panes& panes, int top, int bottom, double& centre) {
        int left = kWidth, right = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (fw::GetRValue(panes.At(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        centre = (left + right) / 2.0;
        return right >= 0;
    };
    double centre = 0;

    Panes panes(kWidth, kHeight);
    panes.Doc().SetColourMap(0); // the gradient's dark end is in the rows below the lower label
    panes.Paint(panes.ColourBar());
    EXPECT_FALSE(inkIn(panes, 0, 19, centre)) << "no image, no labels";
    EXPECT_FALSE(inkIn(panes, 349, kHeight, centre));

    panes.Show(test::UniformFrame(test::kColdRaw));
    panes.Paint(panes.ColourBar());
    // 15 pixels high: the upper one from the top, the lower one from row 353.
    ASSERT_TRUE(inkIn(panes, 0, 15, centre));
    EXPECT_NEAR(centre, 28, 2);
    EXPECT_FALSE(inkIn(panes, 15, 19, centre));
    EXPECT_FALSE(inkIn(panes, 349, 353, centre));
    ASSERT_TRUE(inkIn(panes, 353, kHeight, centre));
    EXPECT_NEAR(centre, 28, 2);
}
