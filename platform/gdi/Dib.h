// The header of a device-independent bitmap as the stretch and the bitmap files read it, with the
// constants that go with it.
#pragma once

#include <cstdint>

namespace fw {

inline constexpr uint32_t BI_RGB = 0;
inline constexpr uint32_t DIB_RGB_COLORS = 0;
inline constexpr uint32_t SRCCOPY = 0x00CC0020;
inline constexpr int COLORONCOLOR = 3;

// 40 bytes, in the order of the file format; a positive biHeight means the rows are stored
// bottom row first, a negative one top row first. 24-bit rows are padded to a multiple of 4 bytes.
struct BITMAPINFOHEADER {
    uint32_t biSize = 40;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 0;
    uint32_t biCompression = BI_RGB;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// Bytes of one row of a DIB of that width and depth: padded to a multiple of 4.
constexpr uint64_t DibStride(int64_t nWidth, int nBitCount)
{
    return static_cast<uint64_t>((nWidth * nBitCount + 31) / 32) * 4;
}

} // namespace fw
