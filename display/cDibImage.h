// A 24-bit device-independent bitmap in heap memory: a header and a block of pixels, rows bottom-up
// and padded to 4 bytes, ready for StretchDIBits. It holds the image display's scaled picture.
#pragma once

#include "platform/gdi/Dib.h"

#include <cstdint>
#include <memory>
#include <span>

class cDibImage {
public:
    cDibImage() = default;
    ~cDibImage() { Free(); }
    cDibImage(const cDibImage&) = delete;
    cDibImage& operator=(const cDibImage&) = delete;

    // Replaces the image by a black one of width x height pixels, then copies rgb into it when rgb
    // holds all 3 x width x height bytes (blue, green, red per pixel; its first row becomes the
    // bottom row). A size of 0 or less, or memory that cannot be had, leaves the image empty; a
    // shorter rgb leaves it black.
    void Create(int nWidth, int nHeight, std::span<const uint8_t> rgb = {});
    // An image exists.
    bool IsValid() const { return m_pHeader != nullptr; }
    void Free();

    const fw::BITMAPINFOHEADER* GetHeader() const { return m_pHeader.get(); }
    const uint8_t* GetBits() const { return m_pBits.get(); }
    // Bytes from one row to the next; 0 without an image.
    size_t GetStride() const;

private:
    std::unique_ptr<fw::BITMAPINFOHEADER> m_pHeader;
    std::unique_ptr<uint8_t[]> m_pBits;
};
