/*
 * Owns one bitmap as a header and a pixel block that are made and released together. Create drops
 * the old image first, so a failure leaves none behind.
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
    return m_pHeader ? static_cast<size_t>(fw::DibStride(m_pHeader->biWidth, 24)) : 0;
}

void cDibImage::Create(int nWidth, int nHeight, std::span<const uint8_t> rgb)
{
    Free();
    if (nWidth <= 0 || nHeight <= 0)
        return;
    const uint64_t nRowBytes = 3 * static_cast<uint64_t>(nWidth);
    const uint64_t nStride = fw::DibStride(nWidth, 24);
    // Worked out in 64 bits so that the limit below is tested on the true size.
    const uint64_t nSize = nStride * static_cast<uint64_t>(nHeight);
    if (nSize > std::numeric_limits<uint32_t>::max())
        return; // more than the header can describe

    try {
        auto pHeader = std::make_unique<fw::BITMAPINFOHEADER>();
        pHeader->biSize = 40;
        pHeader->biWidth = nWidth;
        pHeader->biHeight = nHeight; // positive: bottom-up
        pHeader->biPlanes = 1;
        pHeader->biBitCount = 24;
        pHeader->biCompression = fw::BI_RGB;
        pHeader->biSizeImage = static_cast<uint32_t>(nSize);
        m_pBits = std::make_unique<uint8_t[]>(static_cast<size_t>(nSize)); // zeroed: black
        // Set only once the pixels exist, because IsValid looks at the header alone.
        m_pHeader = std::move(pHeader);
    } catch (const std::bad_alloc&) {
        Free();
        return;
    }

    if (rgb.size() < nRowBytes * static_cast<uint64_t>(nHeight))
        return;
    // Rows without padding are copied as one block. A width of 5 has 15 bytes in a stride of 16
    // and takes the loop, which leaves the padding zero.
    if (nRowBytes == nStride) {
        std::memcpy(m_pBits.get(), rgb.data(), static_cast<size_t>(nSize));
        return;
    }
    for (uint64_t r = 0; r < static_cast<uint64_t>(nHeight); ++r)
        std::memcpy(m_pBits.get() + r * nStride, rgb.data() + r * nRowBytes, static_cast<size_t>(nRowBytes));
}
