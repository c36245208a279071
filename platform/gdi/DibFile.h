// Packed DIBs and the bitmap files made of them. A packed DIB is one block: a BITMAPINFOHEADER, its
// colour table (4 bytes an entry: blue, green, red, 0) and its pixel rows. A bitmap file is a
// 14-byte file header followed by that block. Own code on plain memory, no Qt.
#pragma once

#include "platform/gdi/Dib.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fw {

using PackedDib = std::vector<uint8_t>;

inline constexpr uint32_t BI_RLE8 = 1;
inline constexpr uint32_t BI_RLE4 = 2;
inline constexpr uint32_t BI_BITFIELDS = 3;
inline constexpr size_t kBitmapFileHeaderSize = 14;

// The header at the start of a packed DIB; nothing when the block is shorter than a header.
std::optional<BITMAPINFOHEADER> DibHeader(std::span<const uint8_t> dib);

// Entries of the colour table: biClrUsed when it is not 0, else 2, 16 or 256 for 1, 4 or 8 bits per
// pixel, and 0 for every other depth.
uint16_t DibColourCount(const BITMAPINFOHEADER& header);

// A 24-bit BI_RGB packed DIB, bottom row first, from rows of blue, green, red bytes nStride apart.
// bSourceTopDown: the source's first row is the picture's top row. Empty for an empty picture.
PackedDib PackDib24(const uint8_t* pBits, int32_t nWidth, int32_t nHeight, size_t nStride, bool bSourceTopDown);

// The bytes of the bitmap file of a packed DIB: the file header ("BM", file size, 0, 0, offset of the
// pixels), then the header with biSizeImage computed (taken as stored for the run-length codes), the
// colour table and the pixel rows. Nothing when the block is shorter than all that or the size is empty.
std::optional<std::vector<uint8_t>> DibFileBytes(std::span<const uint8_t> dib);

} // namespace fw
