#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "model/cIRKetra.h"
#include "tests/model/ModelTestImages.h"

using namespace model_test;

namespace {

// Side of a picture at factor 8: 47 * 8.
constexpr int kSide = 376;
constexpr std::size_t kPixels = kSide * kSide;

using Bgr = std::array<uint8_t, 3>;

// The index counts pixels, not bytes, and is not checked against the picture's size.
Bgr PixelAt(const std::vector<uint8_t>& picture, std::size_t i)
{
    return {picture[3 * i], picture[3 * i + 1], picture[3 * i + 2]};
}

// A pixel inside the upsampled area (not the zero border).
constexpr std::size_t kInside = 100 * kSide + 100;
// The top-left corner, which belongs to the zero border.
constexpr std::size_t kBorder = 0;

// Every test gets a new model without an image, so no palette, band or orientation carries over.
class RenderTest : public testing::Test {
protected:
    // Loads a uniform image; unset bands are left at 0 (so the automatic ones do not interfere).
    void Load(uint16_t value, uint8_t palette = 0)
    {
        const Frame frame = UniformFrame(value);
        ASSERT_EQ(model.SetFrame(frame.data()), 1);
        model.SetIsotherms({});
        model.m_nPalette = palette;
    }

    // With a uniform image, one pixel inside the border stands for the whole interior. The
    // fallback for an empty picture keeps a failed render from being read out of bounds.
    Bgr RenderInside(int32_t lo, int32_t hi, int32_t flags = 0)
    {
        const std::vector<uint8_t> picture = model.Render(47, 47, 8, lo, hi, flags);
        EXPECT_EQ(picture.size(), kPixels * 3);
        return picture.empty() ? Bgr{} : PixelAt(picture, kInside);
    }

    cIRKetra model;
};

// Palette 0 is a grey ramp, so the byte in the picture is the palette index itself.
Bgr Grey(uint8_t v)
{
    return {v, v, v};
}

} // namespace

TEST_F(RenderTest, SpanMapsToPaletteIndices)
{
    struct Case {
        uint16_t value;
        int32_t lo, hi;
        uint8_t index;
    };
    const Case cases[] = {
        {3100, 3000, 3255, 100},
        {3000, 3000, 3255, 0},
        {2900, 3000, 3255, 0},
        {3255, 3000, 3255, 255},
        {3400, 3000, 3255, 255},
        // The scale is rounded to float: the top of this span stays below 255.
        {3100, 3000, 3100, 254},
        {3099, 3000, 3100, 252},
        // A span running backwards maps backwards.
        {3255, 3255, 3000, 0},
        {3100, 3255, 3000, 155},
        {2900, 3255, 3000, 255},
        // A span of no width maps everything to entry 0.
        {3100, 3100, 3100, 0},
        {5000, 3100, 3100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.lo << ".." << c.hi);
        Load(c.value);
        EXPECT_EQ(RenderInside(c.lo, c.hi), Grey(c.index));
    }
}

TEST_F(RenderTest, IsothermTintsOnAnIronbowPixel)
{
    // Span 3000..3255 maps 3084 to index 84, Ironbow (128, 0, 255).
    Load(3084, 1);
    EXPECT_EQ(RenderInside(3000, 3255), (Bgr{255, 0, 128}));
    model.SetIsotherms({3080, 3090, 3084, 3084});
    EXPECT_EQ(RenderInside(3000, 3255, 1), (Bgr{255, 0, 51}));  // blue
    EXPECT_EQ(RenderInside(3000, 3255, 2), (Bgr{102, 0, 204})); // red
    EXPECT_EQ(RenderInside(3000, 3255, 3), (Bgr{102, 0, 173})); // both, red over blue
    model.SetIsotherms({3085, 3090, 3000, 3083});               // bounds are inclusive
    EXPECT_EQ(RenderInside(3000, 3255, 3), (Bgr{255, 0, 128}));
}

TEST_F(RenderTest, TheZeroBorderIsColouredLikeZero)
{
    Load(3084, 1);
    std::vector<uint8_t> picture = model.Render(47, 47, 8, 3000, 3255, 0);
    EXPECT_EQ(PixelAt(picture, kBorder), (Bgr{0, 0, 0}));
    // Unset bands of 0 to 0 include the border when their flag is on.
    ASSERT_EQ(model.GetIsotherms(), (model::IsothermBands{0, 0, 0, 0}));
    picture = model.Render(47, 47, 8, 3000, 3255, 1);
    EXPECT_EQ(PixelAt(picture, kBorder), (Bgr{153, 0, 0}));
    EXPECT_EQ(PixelAt(picture, kInside), (Bgr{255, 0, 128}));
    picture = model.Render(47, 47, 8, 3000, 3255, 2);
    EXPECT_EQ(PixelAt(picture, kBorder), (Bgr{0, 0, 153}));
}

TEST_F(RenderTest, Orientations)
{
    // A ramp in both directions, so that every turn gives another picture.
    const Frame frame = FrameOf([](int x, int y) { return static_cast<uint16_t>(3000 + 2 * x + 3 * y); });
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    model.m_nPalette = 0;
    std::array<std::vector<uint8_t>, 5> turned;
    for (uint8_t o = 0; o < 5; ++o) {
        model.m_nOrientation = o;
        turned[o] = model.Render(47, 47, 8, 3000, 3255, 0);
        ASSERT_EQ(turned[o].size(), kPixels * 3);
    }
    auto at = [](const std::vector<uint8_t>& picture, std::size_t row, std::size_t column) {
        return PixelAt(picture, row * kSide + column);
    };
    // Source sample (row 10, column 20) lands on upsampled (81, 167).
    const std::size_t r = 81, c = 167;
    ASSERT_EQ(at(turned[0], r, c), Grey(3000 + 40 + 30 - 3000));
    EXPECT_EQ(at(turned[1], kSide - 1 - c, r), at(turned[0], r, c));             // quarter turn clockwise
    EXPECT_EQ(at(turned[2], kSide - 1 - r, kSide - 1 - c), at(turned[0], r, c)); // half turn
    EXPECT_EQ(at(turned[3], c, kSide - 1 - r), at(turned[0], r, c));             // quarter turn back
    for (std::size_t i = 0; i < kPixels; ++i) {
        ASSERT_EQ(PixelAt(turned[2], i), PixelAt(turned[0], kPixels - 1 - i));
        ASSERT_EQ(PixelAt(turned[3], i), PixelAt(turned[1], kPixels - 1 - i));
        ASSERT_EQ(PixelAt(turned[4], i), Grey(0)); // an unknown orientation leaves every value 0
    }
}

TEST_F(RenderTest, PaletteOutsideTheTableRendersAsIronbow)
{
    Load(3084, 1);
    const std::vector<uint8_t> ironbow = model.Render(47, 47, 8, 3000, 3255, 0);
    model.m_nPalette = 9;
    EXPECT_EQ(model.Render(47, 47, 8, 3000, 3255, 0), ironbow);
}

TEST_F(RenderTest, RefusedWithoutAnImageAndForBadFactors)
{
    EXPECT_TRUE(model.Render(47, 47, 8, 3000, 3255, 0).empty());
    EXPECT_FALSE(model.IsRenderBusy());
    Load(3100);
    ASSERT_FALSE(model.Render(47, 47, 8, 3000, 3255, 0).empty());
    for (int factor : {0, 9, 100})
        EXPECT_TRUE(model.Render(47, 47, factor, 3000, 3255, 0).empty()) << factor;
    EXPECT_TRUE(model.Render(48, 47, 8, 3000, 3255, 0).empty());
    EXPECT_FALSE(model.IsRenderBusy());
    EXPECT_FALSE(model.Render(47, 47, 8, 3000, 3255, 0).empty());
}

TEST_F(RenderTest, AnotherFactorInterpolatesAgain)
{
    Load(3100);
    ASSERT_EQ(model.Render(47, 47, 8, 3000, 3255, 0).size(), kPixels * 3);
    // The index count follows the latest render: 376 * 376 here, 188 * 188 after factor 4, and 0
    // after a reset.
    EXPECT_EQ(model.GetIndexCount(), 376 * 376);
    const std::vector<uint8_t> quarter = model.Render(47, 47, 4, 3000, 3255, 0);
    ASSERT_EQ(quarter.size(), std::size_t{188 * 188 * 3});
    EXPECT_EQ(model.GetInterpolated().size(), std::size_t{188 * 188});
    EXPECT_EQ(model.GetIndexCount(), 188 * 188);
    EXPECT_EQ(PixelAt(quarter, 50 * 188 + 50), Grey(100));
    model.Reset();
    EXPECT_EQ(model.GetIndexCount(), 0);
}

TEST_F(RenderTest, ScaleToDisplay)
{
    Load(3100);
    // Factor 8 is the identity.
    std::vector<uint8_t> picture = model.Render(47, 47, 8, 3000, 3255, 0);
    EXPECT_EQ(cIRKetra::ScaleToDisplay(8, picture), picture);

    // A picture whose every pixel differs shows the blocks.
    for (int factor : {1, 2, 4}) {
        SCOPED_TRACE(factor);
        const std::size_t side = 47 * static_cast<std::size_t>(factor);
        std::vector<uint8_t> small(side * side * 3);
        for (std::size_t i = 0; i < small.size(); ++i)
            small[i] = static_cast<uint8_t>(i * 7 + i / 3);
        const std::vector<uint8_t> out = cIRKetra::ScaleToDisplay(factor, small);
        ASSERT_EQ(out.size(), kPixels * 3);
        const std::size_t k = 8 / static_cast<std::size_t>(factor);
        for (std::size_t y = 0; y < kSide; ++y)
            for (std::size_t x = 0; x < kSide; ++x)
                ASSERT_EQ(PixelAt(out, y * kSide + x), PixelAt(small, (y / k) * side + x / k));
    }

    EXPECT_TRUE(cIRKetra::ScaleToDisplay(8, {}).empty());
    for (int factor : {0, 3, 5, 9, -8})
        EXPECT_TRUE(cIRKetra::ScaleToDisplay(factor, picture).empty()) << factor;
    EXPECT_TRUE(cIRKetra::ScaleToDisplay(4, picture).empty()); // a factor-8 picture is too big for factor 4
    picture.pop_back();
    EXPECT_TRUE(cIRKetra::ScaleToDisplay(8, picture).empty());
}

TEST_F(RenderTest, KeptBuffersAreReusedFromFrameToFrame)
{
    const Frame cool = FrameOf([](int x, int y) { return static_cast<uint16_t>(3000 + x + y); });
    const Frame warm = FrameOf([](int x, int y) { return static_cast<uint16_t>(3100 + x - y); });
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> picture;
    const uint8_t* pixelStorage = nullptr;
    const uint8_t* pictureStorage = nullptr;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(model.SetFrame((i % 2 ? warm : cool).data()), 1);
        // The larger factor comes first, so the buffers reach their full capacity in the first
        // frame. Later changes between 424128 and 106032 bytes then fit without a new allocation.
        for (int factor : {8, 4}) {
            ASSERT_TRUE(model.Render(47, 47, factor, 3000, 3255, 3, pixels));
            // The overload that returns a new vector serves as the reference for the one that
            // fills the kept buffer.
            EXPECT_EQ(pixels, model.Render(47, 47, factor, 3000, 3255, 3));
            ASSERT_TRUE(cIRKetra::ScaleToDisplay(factor, pixels, picture));
            EXPECT_EQ(picture, cIRKetra::ScaleToDisplay(factor, pixels));
        }
        // After the first frame the buffers hold the largest picture and keep their storage.
        if (i > 0) {
            EXPECT_EQ(pixels.data(), pixelStorage);
            EXPECT_EQ(picture.data(), pictureStorage);
        }
        pixelStorage = pixels.data();
        pictureStorage = picture.data();
    }
    // A refused picture leaves the buffers empty.
    model.Reset();
    EXPECT_FALSE(model.Render(47, 47, 8, 3000, 3255, 3, pixels));
    EXPECT_TRUE(pixels.empty());
    // Input and output are the same vector here, and a refusal still has to empty it.
    EXPECT_FALSE(cIRKetra::ScaleToDisplay(3, picture, picture));
    EXPECT_TRUE(picture.empty());
}
