/*
 * Reads and writes packed DIB blocks byte by byte, and builds the block or the bitmap file in a
 * fresh vector. Packing 24-bit rows fills a header, serialises it and copies the rows behind it.
 * Making a file goes the other way first: the header is parsed, the table and image sizes are
 * worked out from it and checked against the block, and only then are the bytes copied. Nothing is
 * kept between calls.
 */
#include "platform/gdi/DibFile.h"

#include <cstdlib>
#include <cstring>

namespace fw {

namespace {

uint32_t GetU32(const uint8_t* p)
{
    // Each byte is widened before its shift, because a top byte of 0x80 or more shifted by 24
    // would not fit a signed int. Going byte by byte also allows any alignment and host byte
    // order.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint16_t GetU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

void PutU32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void PutU16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// Writes the 40 header bytes at the same offsets DibHeader reads, so the two must change together.
// Negative sizes keep their bit pattern through the unsigned casts.
void PutHeader(uint8_t* p, const BITMAPINFOHEADER& h)
{
    PutU32(p + 0, h.biSize);
    PutU32(p + 4, static_cast<uint32_t>(h.biWidth));
    PutU32(p + 8, static_cast<uint32_t>(h.biHeight));
    PutU16(p + 12, h.biPlanes);
    PutU16(p + 14, h.biBitCount);
    PutU32(p + 16, h.biCompression);
    PutU32(p + 20, h.biSizeImage);
    PutU32(p + 24, static_cast<uint32_t>(h.biXPelsPerMeter));
    PutU32(p + 28, static_cast<uint32_t>(h.biYPelsPerMeter));
    PutU32(p + 32, h.biClrUsed);
    PutU32(p + 36, h.biClrImportant);
}

} // namespace

std::optional<BITMAPINFOHEADER> DibHeader(std::span<const uint8_t> dib)
{
    if (dib.size() < sizeof(BITMAPINFOHEADER))
        return std::nullopt;
    const uint8_t* p = dib.data();
    BITMAPINFOHEADER h;
    h.biSize = GetU32(p + 0);
    h.biWidth = static_cast<int32_t>(GetU32(p + 4));
    h.biHeight = static_cast<int32_t>(GetU32(p + 8));
    h.biPlanes = GetU16(p + 12);
    h.biBitCount = GetU16(p + 14);
    h.biCompression = GetU32(p + 16);
    h.biSizeImage = GetU32(p + 20);
    h.biXPelsPerMeter = static_cast<int32_t>(GetU32(p + 24));
    h.biYPelsPerMeter = static_cast<int32_t>(GetU32(p + 28));
    h.biClrUsed = GetU32(p + 32);
    h.biClrImportant = GetU32(p + 36);
    return h;
}

uint16_t DibColourCount(const BITMAPINFOHEADER& header)
{
    // A stored count wins at every depth, so even a 24-bit DIB can carry a table.
    if (header.biClrUsed != 0)
        return static_cast<uint16_t>(header.biClrUsed);
    switch (header.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

PackedDib PackDib24(const uint8_t* pBits, int32_t nWidth, int32_t nHeight, size_t nStride, bool bSourceTopDown)
{
    if (pBits == nullptr || nWidth <= 0 || nHeight <= 0)
        return {};
    BITMAPINFOHEADER h;
    h.biWidth = nWidth;
    h.biHeight = nHeight;
    h.biBitCount = 24;
    const size_t nRow = DibStride(nWidth, 24);
    h.biSizeImage = static_cast<uint32_t>(nRow * static_cast<size_t>(nHeight));

    PackedDib dib(sizeof(BITMAPINFOHEADER) + h.biSizeImage, 0); // the row padding stays 0
    PutHeader(dib.data(), h);
    uint8_t* pRows = dib.data() + sizeof(BITMAPINFOHEADER);
    for (int32_t row = 0; row < nHeight; ++row) {
        // DIB row 0 is the bottom row.
        const int32_t nSourceRow = bSourceTopDown ? nHeight - 1 - row : row;
        // Only the pixel bytes are copied, since nStride and the padded DIB row may differ: 3
        // pixels give 9 bytes in a 12-byte row.
        std::memcpy(pRows + static_cast<size_t>(row) * nRow, pBits + static_cast<size_t>(nSourceRow) * nStride,
                    static_cast<size_t>(nWidth) * 3);
    }
    return dib;
}

std::optional<std::vector<uint8_t>> DibFileBytes(std::span<const uint8_t> dib)
{
    std::optional<BITMAPINFOHEADER> header = DibHeader(dib);
    if (!header || header->biWidth <= 0 || header->biHeight == 0)
        return std::nullopt;
    BITMAPINFOHEADER& h = *header;
    const uint64_t nTable = 4ull * DibColourCount(h);
    // Top-down DIBs have a negative height; it is widened to 64 bits before abs because INT32_MIN
    // has no positive 32-bit counterpart.
    if (h.biCompression != BI_RLE8 && h.biCompression != BI_RLE4)
        h.biSizeImage = static_cast<uint32_t>(DibStride(h.biWidth, h.biBitCount) *
                                              static_cast<uint64_t>(std::abs(static_cast<int64_t>(h.biHeight))));
    const uint64_t nBlock = sizeof(BITMAPINFOHEADER) + nTable + h.biSizeImage;
    // The colour-table length and the image size come from the header: never read past the block.
    if (nBlock > dib.size() || kBitmapFileHeaderSize + nBlock > UINT32_MAX)
        return std::nullopt;

    std::vector<uint8_t> file(kBitmapFileHeaderSize + nBlock);
    uint8_t* p = file.data();
    p[0] = 'B';
    p[1] = 'M';
    PutU32(p + 2, static_cast<uint32_t>(kBitmapFileHeaderSize + nBlock));
    PutU16(p + 6, 0);
    PutU16(p + 8, 0);
    // An 8-bit DIB with biClrUsed 0 has its pixels at 14 + 40 + 1024 = 1078.
    PutU32(p + 10, static_cast<uint32_t>(kBitmapFileHeaderSize + sizeof(BITMAPINFOHEADER) + nTable));
    std::memcpy(p + kBitmapFileHeaderSize, dib.data(), nBlock);
    // Must follow the copy, which brings in the old header: this puts the computed biSizeImage
    // over it.
    PutHeader(p + kBitmapFileHeaderSize, h);
    return file;
}

} // namespace fw
