#include "platform/gdi/Stretch.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace fw {

namespace {

bool ValidSource(const StretchSource& source)
{
    const BITMAPINFOHEADER* pHeader = source.pHeader;
    if (source.pBits == nullptr || pHeader == nullptr)
        return false;
    if (pHeader->biBitCount != 24 || pHeader->biCompression != BI_RGB || pHeader->biWidth <= 0 ||
        pHeader->biHeight == 0)
        return false;
    const int64_t nDibHeight = pHeader->biHeight < 0 ? -static_cast<int64_t>(pHeader->biHeight) : pHeader->biHeight;
    return source.x >= 0 && source.y >= 0 && source.cx > 0 && source.cy > 0 &&
           static_cast<int64_t>(source.x) + source.cx <= pHeader->biWidth &&
           static_cast<int64_t>(source.y) + source.cy <= nDibHeight;
}

} // namespace

int StretchDib(const PixelSurface& dest, const CRect& rcDest, const StretchSource& source)
{
    if (dest.IsEmpty() || rcDest.IsRectEmpty() || !ValidSource(source))
        return 0;

    const BITMAPINFOHEADER& header = *source.pHeader;
    const bool bBottomUp = header.biHeight > 0;
    const int64_t nSrcX = source.x;
    const int64_t nSrcY = source.y;
    const int64_t nSrcW = source.cx;
    const int64_t nSrcH = source.cy;
    const int64_t nDstW = rcDest.Width();
    const int64_t nDstH = rcDest.Height();
    const uint64_t nSrcStride = DibStride(header.biWidth, 24);

    // The part of the destination inside the surface, in destination-rectangle coordinates.
    const int64_t dx0 = std::max<int64_t>(0, -static_cast<int64_t>(rcDest.left));
    const int64_t dx1 = std::min<int64_t>(nDstW, static_cast<int64_t>(dest.nWidth) - rcDest.left);
    const int64_t dy0 = std::max<int64_t>(0, -static_cast<int64_t>(rcDest.top));
    const int64_t dy1 = std::min<int64_t>(nDstH, static_cast<int64_t>(dest.nHeight) - rcDest.top);
    if (dx0 >= dx1 || dy0 >= dy1)
        return static_cast<int>(nSrcH);

    std::vector<size_t> srcOffsets(static_cast<size_t>(dx1 - dx0));
    for (int64_t d = dx0; d < dx1; ++d)
        srcOffsets[static_cast<size_t>(d - dx0)] = static_cast<size_t>(3 * (nSrcX + (2 * d + 1) * nSrcW / (2 * nDstW)));

    const size_t nRowBytes = srcOffsets.size() * 3;
    // The pixels that can be copied four bytes at a time: not the destination's last, and none
    // whose source is the last pixel of its row.
    const size_t nSrcRowBytes = 3 * static_cast<size_t>(header.biWidth);
    size_t nWide = srcOffsets.size() - 1;
    while (nWide > 0 && srcOffsets[nWide - 1] + 4 > nSrcRowBytes)
        --nWide;
    const uint8_t* pPrevSrcRow = nullptr;
    const uint8_t* pPrevDstRow = nullptr;
    for (int64_t d = dy0; d < dy1; ++d) {
        // Row of the picture counted from its top, then the row of the DIB's memory.
        const int64_t nPicRow = (2 * d + 1) * nSrcH / (2 * nDstH);
        const int64_t nMemRow = bBottomUp ? nSrcY + (nSrcH - 1 - nPicRow) : nSrcY + nPicRow;
        const uint8_t* pSrcRow = source.pBits + static_cast<uint64_t>(nMemRow) * nSrcStride;
        uint8_t* pDstRow = dest.At(static_cast<int32_t>(rcDest.left + dx0), static_cast<int32_t>(rcDest.top + d));
        if (pSrcRow == pPrevSrcRow) {
            std::memcpy(pDstRow, pPrevDstRow, nRowBytes);
        } else {
            // Four bytes at a time, each pixel's fourth byte overwritten by the next pixel, as long
            // as both rows have a fourth byte; the rest three by three.
            uint8_t* pOut = pDstRow;
            size_t i = 0;
            for (; i < nWide; ++i, pOut += 3)
                std::memcpy(pOut, pSrcRow + srcOffsets[i], 4);
            for (; i < srcOffsets.size(); ++i, pOut += 3)
                std::memcpy(pOut, pSrcRow + srcOffsets[i], 3);
        }
        pPrevSrcRow = pSrcRow;
        pPrevDstRow = pDstRow;
    }
    return static_cast<int>(nSrcH);
}

} // namespace fw
