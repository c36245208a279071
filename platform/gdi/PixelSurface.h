// A view of 24-bit pixel memory that drawing code writes into: rows top-down, three bytes per pixel
// in the order blue, green, red. It owns nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fw {

struct PixelSurface {
    uint8_t* pBits = nullptr;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    size_t nStride = 0; // bytes from one row to the next, at least 3 * nWidth

    bool IsEmpty() const { return pBits == nullptr || nWidth <= 0 || nHeight <= 0; }
    // The first byte of pixel (x, y), y counted from the top; the caller keeps (x, y) inside.
    uint8_t* At(int32_t x, int32_t y) const
    {
        return pBits + static_cast<size_t>(y) * nStride + static_cast<size_t>(x) * 3;
    }
};

} // namespace fw
