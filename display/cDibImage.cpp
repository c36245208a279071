/*
 * Builds the picture in one heap block that is kept between calls while its byte size stays the
 * same. Create checks the size, gets the memory, writes a fresh header and then fills the pixels,
 * padding rows where needed. Each failure ends in Free, so header and pixels exist together or not
 * at all.
 */
#include "display/cDibImage.h"

#include <cstring>
#include <limits>
#include <new>

void cDibImage::Free()
{
    m_pBits.reset();
    m_pHeader.reset();
}

size_t cDibImage::GetStride() const
{
    // Five pixels take 15 bytes, padded to a stride of 16.
    return m_pHeader ? static_cast<size_t>(fw::DibStride(m_pHeader->biWidth, 24)) : 0;
}

void cDibImage::Create(int nWidth, int nHeight, std::span<const uint8_t> rgb)
{
    if (nWidth <= 0 || nHeight <= 0) {
        Free();
        return;
    }
    const uint64_t nRowBytes = 3 * static_cast<uint64_t>(nWidth);
    const uint64_t nStride = fw::DibStride(nWidth, 24);
    const uint64_t nSize = nStride * static_cast<uint64_t>(nHeight);
    if (nSize > std::numeric_limits<uint32_t>::max()) {
        Free(); // more than the header can describe
        return;
    }

    // A pixel block of the same size is taken again (every frame makes a picture of one size).
    if (!m_pHeader || m_pHeader->biSizeImage != nSize) {
        Free();
        try {
            // The member header is set only after the pixel block was obtained, since IsValid
            // looks at the header alone.
            auto pHeader = std::make_unique<fw::BITMAPINFOHEADER>();
            m_pBits = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(nSize));
            m_pHeader = std::move(pHeader);
        } catch (const std::bad_alloc&) {
            Free();
            return;
        }
    }
    *m_pHeader = fw::BITMAPINFOHEADER{};
    m_pHeader->biSize = 40;
    m_pHeader->biWidth = nWidth;
    m_pHeader->biHeight = nHeight; // positive: bottom-up
    m_pHeader->biPlanes = 1;
    m_pHeader->biBitCount = 24;
    m_pHeader->biCompression = fw::BI_RGB;
    m_pHeader->biSizeImage = static_cast<uint32_t>(nSize);

    // A new block is uninitialised and a kept one still holds the last picture, so missing input
    // must be overwritten.
    if (rgb.size() < nRowBytes * static_cast<uint64_t>(nHeight)) {
        std::memset(m_pBits.get(), 0, static_cast<size_t>(nSize)); // black
        return;
    }
    if (nRowBytes == nStride) {
        std::memcpy(m_pBits.get(), rgb.data(), static_cast<size_t>(nSize));
        return;
    }
    for (uint64_t r = 0; r < static_cast<uint64_t>(nHeight); ++r) {
        uint8_t* pRow = m_pBits.get() + r * nStride;
        std::memcpy(pRow, rgb.data() + r * nRowBytes, static_cast<size_t>(nRowBytes));
        std::memset(pRow + nRowBytes, 0, static_cast<size_t>(nStride - nRowBytes)); // the fill bytes
    }
}
