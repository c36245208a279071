// Sensor pixels and pane pixels for the four orientations, and where a cursor's label goes.
#include "display/SensorGeometry.h"

#include <gtest/gtest.h>

#include <optional>

using display::LabelBox;
using display::PaneToSensor;
using display::SensorToPane;
using fw::CRect;

TEST(SensorGeometry, CursorCentresLandWhereTheOrientationPutsThem)
{
    // The panes that are not square show when the fraction is cut: after mirroring, not before. In
    // 500 x 300 the height 0.5 gives 299 - 3.19 = 295.81, hence 295; cutting 3.19 to 3 first would
    // give 296.
    struct Row {
        int nOrientation, w, h;
        double x, y;
        int px, py;
    } rows[] = {
        // Row 0 at the bottom: sensor (0, 0) is the pane's bottom-left block.
        {0, 376, 376, 0.5, 0.5, 4, 371},
        {0, 376, 376, 0.5, 46.5, 4, 3},
        {0, 376, 376, 46.5, 0.5, 372, 371},
        // Axes swapped.
        {1, 376, 376, 10.5, 20.5, 164, 84},
        // Mirrored both ways: sensor (0, 0) top right.
        {2, 376, 376, 0.5, 0.5, 371, 4},
        // Swapped and mirrored: sensor (0, 0) bottom right.
        {3, 376, 376, 0.5, 0.5, 371, 371},
        // A pane that is not square.
        {0, 500, 300, 46.5, 0.5, 494, 295},
        {1, 500, 300, 10.5, 20.5, 218, 67},
        {3, 500, 300, 46.5, 0.5, 493, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "orientation " << r.nOrientation << ", " << r.w << " x " << r.h << ", ("
                                        << r.x << ", " << r.y << ")");
        int px = -1;
        int py = -1;
        ASSERT_TRUE(SensorToPane(r.nOrientation, r.w, r.h, r.x, r.y, px, py));
        EXPECT_EQ(px, r.px);
        EXPECT_EQ(py, r.py);
    }
}

// Going back, a mirrored axis is measured from the full size: pane row 8 gives (376 - 8) / 8 = 46
// and row 9 gives 45.875, hence 45. Row 0 gives 47, one past the last pixel, and has to be pulled
// back to 46.
TEST(SensorGeometry, PanePixelsMapIntoTheSensorAndTheEdgeIntoPixel46)
{
    struct Row {
        int nOrientation, px, py;
        int sx, sy;
    } rows[] = {
        {0, 0, 0, 0, 46},     // top-left
        {0, 375, 375, 46, 0}, // bottom-right
        {0, 7, 8, 0, 46},     {0, 8, 9, 1, 45},  {1, 0, 375, 46, 0},
        {2, 0, 0, 46, 0},     {3, 0, 0, 46, 46}, {3, 375, 375, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "orientation " << r.nOrientation << ", pane (" << r.px << ", " << r.py
                                        << ")");
        int sx = -1;
        int sy = -1;
        ASSERT_TRUE(PaneToSensor(r.nOrientation, 376, 376, r.px, r.py, sx, sy));
        EXPECT_EQ(sx, r.sx);
        EXPECT_EQ(sy, r.sy);
    }

    // The same mapping with fractional results shows the lowered value itself, which the whole
    // numbers above hide by truncation.
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(PaneToSensor(0, 376, 376, 0, 0, x, y));
    EXPECT_DOUBLE_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(y, 46.999) << "47 is lowered into the image";
}

TEST(SensorGeometry, EveryPixelCentreComesBackToItsPixel)
{
    for (int nOrientation = 0; nOrientation < 4; ++nOrientation)
        for (const auto& [w, h] : {std::pair{376, 376}, std::pair{500, 300}, std::pair{1200, 900}}) {
            // Mismatches are counted, so a broken mapping gives one message per case instead of up
            // to 47 x 47 of them. Centres survive the rounding because even the smallest block
            // here, 300 / 47 = 6.4 pixels, leaves about 3 pixels on either side.
            int nWrong = 0;
            for (int y = 0; y < 47; ++y)
                for (int x = 0; x < 47; ++x) {
                    int px = 0;
                    int py = 0;
                    SensorToPane(nOrientation, w, h, x + 0.5, y + 0.5, px, py);
                    int sx = -1;
                    int sy = -1;
                    PaneToSensor(nOrientation, w, h, px, py, sx, sy);
                    nWrong += sx != x || sy != y;
                }
            EXPECT_EQ(nWrong, 0) << "orientation " << nOrientation << ", " << w << " x " << h;
        }
}

TEST(SensorGeometry, AnOrientationOutsideTheFourAndAnEmptyPaneWriteNothing)
{
    for (int nOrientation : {-1, 4, 255}) {
        // The outputs start with two different values, so both a write and a swap would show after
        // a refused call.
        int px = 7;
        int py = 8;
        EXPECT_FALSE(SensorToPane(nOrientation, 376, 376, 10.5, 10.5, px, py));
        int sx = 7;
        int sy = 8;
        EXPECT_FALSE(PaneToSensor(nOrientation, 376, 376, 100, 100, sx, sy));
        EXPECT_EQ((std::pair{px, py}), (std::pair{7, 8}));
        EXPECT_EQ((std::pair{sx, sy}), (std::pair{7, 8}));
    }
    int sx = 7;
    int sy = 8;
    // A size of zero or below is refused before it can serve as a divisor.
    EXPECT_FALSE(PaneToSensor(0, 0, 376, 0, 0, sx, sy));
    EXPECT_FALSE(PaneToSensor(0, 376, -2, 0, 0, sx, sy));
    EXPECT_EQ((std::pair{sx, sy}), (std::pair{7, 8}));
}

TEST(SensorGeometry, LabelSitsAboveRightOfTheCrossAndStaysInThePane)
{
    // The box starts 4 right of the cross, ends 4 above it, and is the text width plus 3 wide: for
    // (100, 200) and a 50 x 20 text, left 104, right 157, bottom 196, top 176. Too far right, it
    // is shifted whole: right 375, left 375 - 53 = 322. A 44 wide text needs 44 + 6 = 50 columns
    // and just fits a pane of 50; 45 does not, and there is no box.
    struct Row {
        const char* what;
        int px, py, tw, th, w;
        std::optional<CRect> box;
    } rows[] = {
        {"room enough", 100, 200, 50, 20, 376, CRect{104, 176, 157, 196}},
        {"near the top: moved down to top 1", 100, 10, 50, 20, 376, CRect{104, 1, 157, 21}},
        {"top exactly 1 stays", 100, 25, 50, 20, 376, CRect{104, 1, 157, 21}},
        {"near the right: ends at column W - 1", 350, 200, 50, 20, 376, CRect{322, 176, 375, 196}},
        {"both", 370, 5, 50, 20, 376, CRect{322, 1, 375, 21}},
        {"just fits the pane", 10, 100, 44, 20, 50, CRect{2, 76, 49, 96}},
        {"narrower than the text plus 6", 10, 100, 45, 20, 50, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(LabelBox(r.px, r.py, r.tw, r.th, r.w), r.box);
    }
}
