// The stretch of a 24-bit DIB onto pixel memory, nearest neighbour (what COLORONCOLOR gives):
// own pixel code, no Qt.
#pragma once

#include "platform/gdi/Dib.h"
#include "platform/gdi/Geometry.h"
#include "platform/gdi/PixelSurface.h"

namespace fw {

struct StretchSource {
    const uint8_t* pBits = nullptr; // rows padded to 4 bytes, in the order the header says
    const BITMAPINFOHEADER* pHeader = nullptr;
    // The part stretched, x, y, width and height; y counts from the bottom row for a bottom-up DIB
    // and from the top row for a top-down one.
    int32_t x = 0;
    int32_t y = 0;
    int32_t cx = 0;
    int32_t cy = 0;
};

// Stretches the source onto rcDest of the surface (the part outside the surface is cut off).
// Destination column d of rcDest takes source column (2d + 1) * wSrc / (2 * wDest), and rows
// likewise counted from the top of the picture, so a bottom-up DIB comes out the right way up.
// Returns the number of source rows, 0 when nothing was drawn: a DIB that is not 24-bit BI_RGB,
// a source rectangle not inside the DIB, or an empty source or destination.
int StretchDib(const PixelSurface& dest, const CRect& rcDest, const StretchSource& source);

} // namespace fw
