// The 24-bit back buffer every display object renders into, and the cache of the slow renderings.
// Its primitives take bottom-up coordinates (row 0 is the bottom row) with inclusive rectangles and
// write the pixel memory directly; the rows are stored top-down, so a drawing context can draw on
// the same memory (GetHandle).
#pragma once

#include "platform/gdi/Colour.h"
#include "platform/gdi/Dib.h"
#include "platform/gdi/Geometry.h"
#include "platform/gdi/PixelSurface.h"

#include <cstdint>
#include <span>
#include <vector>

namespace fw {
class CDC;
}

class Bitmap {
public:
    Bitmap() = default;
    virtual ~Bitmap() = default;

    // The size the next Create makes: the width rounded up to a multiple of 4; a width or height of
    // 0 or less gives an empty picture.
    void SetSize(int w, int h);
    // Makes sure pixels of the current size exist: kept (with their contents) when the size is
    // unchanged, otherwise new and black. A null context does nothing; when the memory cannot be
    // had, the bitmap has no pixels.
    void Create(const fw::CDC* pDC);
    // The pixels as a surface to select into a drawing context; empty without pixels.
    fw::PixelSurface GetHandle();
    bool HasPixels() const { return !m_Pixels.empty(); }

    // Copies min(both sizes) bytes of pixels from the start; nothing unless both have pixels.
    Bitmap& CopyBits(const Bitmap& source);
    // Pixel (x, y) in pixel order 0x00RRGGBB (the low byte is blue).
    void SetPixel(int x, int y, uint32_t pixel);
    // Every pixel of the inclusive rectangle {left, top, right, bottom}, top >= bottom.
    void FillRect(const fw::CRect& rc, fw::COLORREF cr);
    // Every pixel of the inclusive rectangle mixed with the colour: trunc(alpha x colour) +
    // trunc((1 - alpha) x pixel) per channel, kept within 0..255.
    void BlendRect(const fw::CRect& rc, fw::COLORREF cr, double alpha);
    // A one-pixel line including both end points; end points beyond the top or right edge are first
    // moved onto it.
    void DrawLine(int x0, int y0, int x1, int y1, fw::COLORREF cr);
    // Lines from each point to the next, and with bClosed from the last back to the first.
    void DrawPolyline(std::span<const fw::CPoint> points, fw::COLORREF cr, bool bClosed);

    // The colour of pixel (x, y); CLR_INVALID outside the pixels.
    fw::COLORREF GetPixel(int x, int y) const;
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetSizeBytes() const { return m_nSizeBytes; }

private:
    bool Contains(int64_t x, int64_t y) const;
    uint8_t* At(int x, int y);
    const uint8_t* At(int x, int y) const;
    void WritePixel(int64_t x, int64_t y, uint32_t pixel);
    void WritePixelInside(int x, int y, uint32_t pixel); // (x, y) is inside the pixels
    // The inclusive rectangle cut to the pixels; false when nothing is left.
    bool Cut(const fw::CRect& rc, fw::CRect& rcCut) const;

    std::vector<uint8_t> m_Pixels; // rows top-down, 3 x the header's width bytes each
    fw::BITMAPINFOHEADER m_bmi;    // the size of the pixels that exist
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nPlanes = 1;
    int m_nBitCount = 24;
    int m_nSizeBytes = 0;
};
