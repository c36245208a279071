#include "platform/gdi/WindowCopy.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace fw {

namespace {

// Four bytes read for each pixel, the fourth (the next pixel's blue) replaced; the caller leaves the
// last pixel of the source's memory out.
void CopyRowScalar(const uint8_t* pIn, uint32_t* pOut, int n)
{
    for (int i = 0; i < n; ++i) {
        uint32_t v;
        std::memcpy(&v, pIn + 3 * i, sizeof v);
        pOut[i] = v | 0xFF000000u;
    }
}

#if defined(__x86_64__)
// Sixteen bytes read for every four pixels, their twelve bytes spread over four words; n pixels,
// the last of which has at least four bytes after its own in the source.
[[gnu::target("ssse3")]] void CopyRowSsse3(const uint8_t* pIn, uint32_t* pOut, int n)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 5 < n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pIn + 3 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pOut + i), _mm_or_si128(_mm_shuffle_epi8(v, spread), opaque));
    }
    CopyRowScalar(pIn + 3 * i, pOut + i, n - i);
}
#endif

// The painter's own picture when it paints straight onto one in a 32-bit opaque-compatible format
// (a window's back store, a picture) with nothing but a whole-pixel shift between the painter's
// coordinates and the picture's; null otherwise. The shift goes to *pdx, *pdy.
QImage* PaintedPicture(QPainter& painter, int* pdx, int* pdy)
{
    QPaintEngine* pEngine = painter.paintEngine();
    if (pEngine == nullptr || pEngine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice* pDevice = pEngine->paintDevice();
    if (pDevice == nullptr || pDevice->devType() != QInternal::Image)
        return nullptr;
    auto* pImage = static_cast<QImage*>(pDevice);
    const QImage::Format format = pImage->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    // A picture being painted on is never shared (a copy of it is a deep copy): bits() is the
    // memory the painter writes to.
    if (pImage->devicePixelRatio() != 1.0)
        return nullptr;
    if (painter.opacity() != 1.0)
        return nullptr;
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        return nullptr; // opaque pixels: both replace the destination
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy()))
        return nullptr;
    *pdx = static_cast<int>(transform.dx());
    *pdy = static_cast<int>(transform.dy());
    return pImage;
}

// Copies the block into the painter's picture inside every clip the painter has (the system clip of
// a widget's paint, the painter's own); false when the painter does not paint on such a picture.
bool CopyIntoPaintedPicture(QPainter& painter, int xDest, int yDest, const PixelSurface& source, int x, int y, int w,
                            int h)
{
    int dx = 0;
    int dy = 0;
    QImage* pImage = PaintedPicture(painter, &dx, &dy);
    if (pImage == nullptr)
        return false;
    const QRect block(xDest + dx, yDest + dy, w, h);
    QRegion region = QRegion(block).intersected(pImage->rect());
    const QRegion systemClip = painter.paintEngine()->systemClip();
    if (!systemClip.isEmpty())
        region &= systemClip;
    if (painter.hasClipping())
        region &= painter.clipRegion().translated(dx, dy);
    uint8_t* pBits = pImage->bits();
    const auto nStride = static_cast<size_t>(pImage->bytesPerLine());
    for (const QRect& r : region) {
        auto* pOut = reinterpret_cast<uint32_t*>(pBits + static_cast<size_t>(r.y()) * nStride) + r.x();
        CopyToRgb32(source, x + r.x() - block.x(), y + r.y() - block.y(), r.width(), r.height(), pOut, nStride);
    }
    return true;
}

} // namespace

void CopyToRgb32(const PixelSurface& source, int x, int y, int w, int h, uint32_t* pDest, size_t nDestStride)
{
    if (w <= 0 || h <= 0)
        return;
#if defined(__x86_64__)
    const bool bSsse3 = __builtin_cpu_supports("ssse3");
#endif
    for (int r = 0; r < h; ++r) {
        const uint8_t* pIn = source.At(x, y + r);
        auto* pOut =
            reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pDest) + static_cast<size_t>(r) * nDestStride);
        // The row's last pixel may be the last of the memory: it is read three bytes alone.
#if defined(__x86_64__)
        if (bSsse3)
            CopyRowSsse3(pIn, pOut, w - 1);
        else
#endif
            CopyRowScalar(pIn, pOut, w - 1);
        const uint8_t* pLast = pIn + 3 * (w - 1);
        pOut[w - 1] =
            0xFF000000u | static_cast<uint32_t>(pLast[2]) << 16 | static_cast<uint32_t>(pLast[1]) << 8 | pLast[0];
    }
}

void DrawBlockRgb32(QPainter& painter, int xDest, int yDest, const PixelSurface& source, int x, int y, int w, int h,
                    QImage& rgb32)
{
    if (w <= 0 || h <= 0)
        return;
    if (CopyIntoPaintedPicture(painter, xDest, yDest, source, x, y, w, h))
        return;
    if (rgb32.width() != w || rgb32.height() != h || rgb32.format() != QImage::Format_RGB32)
        rgb32 = QImage(w, h, QImage::Format_RGB32);
    if (rgb32.isNull())
        return; // no memory for the copy: the window keeps what it showed
    CopyToRgb32(source, x, y, w, h, reinterpret_cast<uint32_t*>(rgb32.bits()),
                static_cast<size_t>(rgb32.bytesPerLine()));
    painter.drawImage(QPoint(xDest, yDest), rgb32);
}

} // namespace fw
