// The copy of 24-bit pixel memory to a window: the block becomes the window's own 32-bit format
// (0xFFRRGGBB per pixel) by our own loop, so the painter copies it without a conversion of its own.
#pragma once

#include "platform/gdi/PixelSurface.h"

#include <cstdint>

class QImage;
class QPainter;

namespace fw {

// Writes the w x h block at (x, y) of the source (inside it) into rows of 32-bit pixels: 0xFF in the
// top byte, then red, green, blue.
void CopyToRgb32(const PixelSurface& source, int x, int y, int w, int h, uint32_t* pDest, size_t nDestStride);

// Draws the block at (x, y) of the source (inside it) at (xDest, yDest) with the painter: straight
// into the picture the painter paints on (a window's back store) when that is of a 32-bit format and
// only shifted from the painter's coordinates, cut to the painter's clips; otherwise through rgb32, a
// picture of Format_RGB32 kept by the caller between copies (made again when its size does not fit).
void DrawBlockRgb32(QPainter& painter, int xDest, int yDest, const PixelSurface& source, int x, int y, int w, int h,
                    QImage& rgb32);

} // namespace fw
