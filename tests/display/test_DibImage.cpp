#include "display/cDibImage.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

TEST(DibImage, RowsArePaddedToFourBytes)
{
    struct Case {
        int w, h;
        size_t nStride;
        uint32_t nSizeImage;
    };
    // The stride is three bytes per pixel rounded up to a multiple of four: 47 pixels take 141
    // bytes, padded to 144, and 47 such rows make 6768.
    const Case cases[] = {{376, 376, 1128, 424128}, {47, 47, 144, 6768}, {1, 3, 4, 12}, {2, 1, 8, 8}, {4, 2, 12, 24}};
    for (const Case& c : cases) {
        cDibImage image;
        image.Create(c.w, c.h);
        ASSERT_TRUE(image.IsValid()) << c.w;
        const fw::BITMAPINFOHEADER& header = *image.GetHeader();
        EXPECT_EQ(image.GetStride(), c.nStride) << c.w;
        EXPECT_EQ(header.biSizeImage, c.nSizeImage) << c.w;
        EXPECT_EQ(header.biSize, 40u);
        EXPECT_EQ(header.biWidth, c.w);
        EXPECT_EQ(header.biHeight, c.h) << "positive: bottom-up";
        EXPECT_EQ(header.biPlanes, 1);
        EXPECT_EQ(header.biBitCount, 24);
        EXPECT_EQ(header.biCompression, fw::BI_RGB);
        EXPECT_EQ(header.biClrUsed, 0u);
        const uint8_t* p = image.GetBits();
        EXPECT_TRUE(std::all_of(p, p + c.nSizeImage, [](uint8_t b) { return b == 0; })) << "black";
    }
}

TEST(DibImage, TheFirstSourceRowIsTheBottomRowAndThePaddingStaysZero)
{
    // 2 x 2 pixels, every byte distinct: source row 0 = bytes 1..6, row 1 = bytes 7..12.
    std::vector<uint8_t> rgb(12);
    std::iota(rgb.begin(), rgb.end(), 1);
    cDibImage image;
    image.Create(2, 2, rgb);
    ASSERT_EQ(image.GetStride(), 8u);
    const std::vector<uint8_t> bits(image.GetBits(), image.GetBits() + 16);
    EXPECT_EQ(bits, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}));

    // Without padding the block is copied as it is.
    std::vector<uint8_t> four(4 * 3 * 2);
    std::iota(four.begin(), four.end(), 100);
    // Four pixels fill 12 bytes, so source and image have the same layout.
    image.Create(4, 2, four);
    EXPECT_TRUE(std::equal(four.begin(), four.end(), image.GetBits()));
}

TEST(DibImage, ASourceTooShortOrASizeOfNothingIsRefused)
{
    cDibImage image;
    // One byte short of the 48 that 4 x 4 pixels need. The image is still made, but nothing of the
    // source is used.
    std::vector<uint8_t> rgb(3 * 4 * 4 - 1, 0xFF);
    image.Create(4, 4, rgb);
    ASSERT_TRUE(image.IsValid());
    const uint8_t* p = image.GetBits();
    EXPECT_TRUE(std::all_of(p, p + 48, [](uint8_t b) { return b == 0; })) << "black, nothing read past the source";

    // The last pair would need 30,000,000,000 bytes, more than the header's 32-bit size field can
    // hold.
    for (const auto& [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-3, 4}, std::pair{100000, 100000}}) {
        image.Create(w, h);
        EXPECT_FALSE(image.IsValid()) << w << " x " << h;
        EXPECT_EQ(image.GetBits(), nullptr);
        EXPECT_EQ(image.GetStride(), 0u);
    }
}

TEST(DibImage, CreateReplacesTheImageAndFreeEmptiesIt)
{
    cDibImage image;
    std::vector<uint8_t> white(3 * 3 * 3, 0xFF);
    image.Create(3, 3, white);
    image.Create(5, 2);
    EXPECT_EQ(image.GetHeader()->biWidth, 5);
    EXPECT_EQ(image.GetBits()[0], 0) << "the old pixels are gone";
    image.Free();
    EXPECT_FALSE(image.IsValid());
    // Freeing an image that is already empty is allowed and changes nothing.
    image.Free();
    EXPECT_FALSE(image.IsValid());
}

// The pixel block is taken again for a picture of the same size, so each Create must still clear
// what the one before left: the pixels of a refused source, and the fill bytes at the rows' ends.
TEST(DibImage, AReusedBlockKeepsNothingOfThePictureBefore)
{
    struct Row {
        const char* pszCase;
        int nFirstWidth, nFirstHeight; // filled with white
        int nWidth, nHeight;
        bool bSource; // false: no source, all black
        std::vector<uint8_t> expected;
    } rows[] = {
        {"no source after a white picture", 3, 3, 3, 3, false, std::vector<uint8_t>(36, 0)},
        {"a source after a white picture", 2, 2, 2, 2, true, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}},
        // 4 x 1 has no fill bytes, 1 x 3 the same size with one at the end of each row.
        {"a source after a white picture of another shape", 4, 1, 1, 3, true, {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        cDibImage image;
        const std::vector<uint8_t> white(3 * row.nFirstWidth * row.nFirstHeight, 0xFF);
        image.Create(row.nFirstWidth, row.nFirstHeight, white);
        const uint8_t* pBlock = image.GetBits();
        std::vector<uint8_t> rgb(row.bSource ? 3 * row.nWidth * row.nHeight : 0);
        std::iota(rgb.begin(), rgb.end(), 1);
        image.Create(row.nWidth, row.nHeight, rgb);
        ASSERT_EQ(image.GetHeader()->biSizeImage, row.expected.size());
        EXPECT_EQ(image.GetBits(), pBlock) << "the same block";
        EXPECT_EQ(std::vector<uint8_t>(image.GetBits(), image.GetBits() + row.expected.size()), row.expected);
    }
}
