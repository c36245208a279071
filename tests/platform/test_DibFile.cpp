// Packed DIBs and bitmap files: the header fields, the row order and padding, the colour-table length,
// and a file read back by Qt's own bitmap reader.
#include "platform/gdi/DibFile.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// A picture whose every pixel differs, top row first, rows of 3 * width bytes.
std::vector<uint8_t> Pattern(int w, int h)
{
    std::vector<uint8_t> bits(static_cast<size_t>(w * h * 3));
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<uint8_t>(i * 7 + 1);
    return bits;
}

std::vector<uint8_t> FileOf(const std::vector<uint8_t>& bits, int w, int h)
{
    const std::optional<std::vector<uint8_t>> file =
        fw::DibFileBytes(fw::PackDib24(bits.data(), w, h, static_cast<size_t>(w) * 3, true));
    return file.value_or(std::vector<uint8_t>{});
}

TEST(DibFile, HeaderFieldsAndPaddedRows)
{
    struct Row {
        int w, h;
        uint32_t stride;
    } rows[] = {{3, 2, 12}, {301, 2, 904}, {1, 1, 4}, {4, 3, 12}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.w << " x " << row.h);
        const std::vector<uint8_t> file = FileOf(Pattern(row.w, row.h), row.w, row.h);
        const uint32_t size = row.stride * static_cast<uint32_t>(row.h);
        ASSERT_EQ(file.size(), 54u + size);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(U32(file, 2), 54u + size); // bfSize
        EXPECT_EQ(U16(file, 6), 0);          // bfReserved1
        EXPECT_EQ(U16(file, 8), 0);          // bfReserved2
        EXPECT_EQ(U32(file, 10), 54u);       // bfOffBits: no colour table
        EXPECT_EQ(U32(file, 14), 40u);       // biSize
        EXPECT_EQ(U32(file, 18), static_cast<uint32_t>(row.w));
        EXPECT_EQ(U32(file, 22), static_cast<uint32_t>(row.h)) << "positive: bottom row first";
        EXPECT_EQ(U16(file, 26), 1);    // biPlanes
        EXPECT_EQ(U16(file, 28), 24);   // biBitCount
        EXPECT_EQ(U32(file, 30), 0u);   // BI_RGB
        EXPECT_EQ(U32(file, 34), size); // biSizeImage
        EXPECT_EQ(U32(file, 38), 0u);   // biXPelsPerMeter
        EXPECT_EQ(U32(file, 42), 0u);   // biYPelsPerMeter
        EXPECT_EQ(U32(file, 46), 0u);   // biClrUsed
        EXPECT_EQ(U32(file, 50), 0u);   // biClrImportant
        for (int y = 0; y < row.h; ++y)
            for (uint32_t pad = static_cast<uint32_t>(row.w) * 3; pad < row.stride; ++pad)
                EXPECT_EQ(file[54 + y * row.stride + pad], 0) << "padding of row " << y;
    }
}

TEST(DibFile, TheBottomRowComesFirstInBlueGreenRedOrder)
{
    // Top row red, bottom row blue, as blue-green-red bytes.
    const uint8_t red[3] = {0x00, 0x00, 0xFF}, blue[3] = {0xFF, 0x00, 0x00};
    std::vector<uint8_t> topDown;
    for (const uint8_t* pixel : {red, red, blue, blue})
        topDown.insert(topDown.end(), pixel, pixel + 3);
    const std::vector<uint8_t> file = FileOf(topDown, 2, 2);
    ASSERT_EQ(file.size(), 54u + 16u);
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 54, file.begin() + 60),
              (std::vector<uint8_t>{0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 62, file.begin() + 68),
              (std::vector<uint8_t>{0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF}));

    // The same picture given bottom row first makes the same file.
    std::vector<uint8_t> bottomUp(topDown.begin() + 6, topDown.end());
    bottomUp.insert(bottomUp.end(), topDown.begin(), topDown.begin() + 6);
    EXPECT_EQ(fw::DibFileBytes(fw::PackDib24(bottomUp.data(), 2, 2, 6, false)).value(), file);
}

TEST(DibFile, QtReadsTheFileBackPixelForPixel)
{
    const int w = 7, h = 5;
    const std::vector<uint8_t> bits = Pattern(w, h);
    const std::vector<uint8_t> file = FileOf(bits, w, h);
    const QImage image = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = bits.data() + (y * w + x) * 3;
            EXPECT_EQ(image.pixel(x, y), qRgb(p[2], p[1], p[0])) << x << ", " << y;
        }
}

TEST(DibFile, ColourTableLengthByDepthOrCount)
{
    struct Row {
        uint16_t bits;
        uint32_t clrUsed;
        uint16_t expected;
    } rows[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 7, 7}, {16, 0, 0}, {24, 0, 0}, {32, 0, 0}};
    for (const Row& row : rows) {
        fw::BITMAPINFOHEADER header;
        header.biBitCount = row.bits;
        header.biClrUsed = row.clrUsed;
        EXPECT_EQ(fw::DibColourCount(header), row.expected) << row.bits << " bits, biClrUsed " << row.clrUsed;
    }
}

// A header built by hand, followed by nTail bytes.
std::vector<uint8_t> HandMadeDib(uint16_t nBits, uint32_t nCompression, uint32_t nSizeImage, uint32_t nClrUsed,
                                 size_t nTail)
{
    fw::BITMAPINFOHEADER h;
    h.biWidth = 10;
    h.biHeight = 2;
    h.biBitCount = nBits;
    h.biCompression = nCompression;
    h.biSizeImage = nSizeImage;
    h.biClrUsed = nClrUsed;
    std::vector<uint8_t> dib(sizeof h + nTail, 0);
    std::memcpy(dib.data(), &h, sizeof h); // the test runs on a little-endian machine
    return dib;
}

TEST(DibFile, ColourTablesAndRunLengthSizesAndBlocksTooShort)
{
    // 8 bits: a 256-entry table, rows of 12 bytes.
    const auto indexed = fw::DibFileBytes(HandMadeDib(8, fw::BI_RGB, 0, 0, 1024 + 24));
    ASSERT_TRUE(indexed.has_value());
    EXPECT_EQ(U32(*indexed, 10), 1078u);
    EXPECT_EQ(U32(*indexed, 2), 1078u + 24u);
    EXPECT_EQ(U32(*indexed, 34), 24u);

    // Run-length data: the size stored in the header.
    const auto rle = fw::DibFileBytes(HandMadeDib(8, fw::BI_RLE8, 10, 0, 1024 + 10));
    ASSERT_TRUE(rle.has_value());
    EXPECT_EQ(rle->size(), 14u + 40u + 1024u + 10u);

    // Never read past the block: too short for its table or its rows.
    EXPECT_FALSE(fw::DibFileBytes(HandMadeDib(8, fw::BI_RGB, 0, 0, 1024 + 23)).has_value());
    EXPECT_FALSE(fw::DibFileBytes(HandMadeDib(8, fw::BI_RGB, 0, 300, 1024 + 24)).has_value());
    EXPECT_FALSE(fw::DibFileBytes(std::vector<uint8_t>(39, 0)).has_value());
}

} // namespace
