/*
 * Turns a painted widget into a clipboard picture or a bitmap file. For the file,
 * CaptureWindowToBmp grabs the area, BitmapToPackedDib converts it and WritePackedDibFile stores
 * it.
 */
#include "display/WindowCapture.h"

#include "platform/gdi/Geometry.h"
#include "platform/os/AtomicFile.h"
#include "res/AppServices.h"

#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace display {

QImage GrabWindow(QWidget* pWnd)
{
    if (pWnd == nullptr)
        return {};
    return pWnd->grab().toImage();
}

QImage CopyWithoutMargin(const QImage& window, double dDevicePixelRatio)
{
    const int nMargin = static_cast<int>(std::lround(kCopyMargin * dDevicePixelRatio));
    const QRect rc = window.rect().adjusted(nMargin, nMargin, -nMargin, -nMargin);
    // At ratio 1.5 the margin is 6, so 100 x 80 becomes 88 x 68. An 8 x 8 picture at ratio 1
    // leaves a null rectangle, which QImage::copy would take as the whole image, hence the check.
    return rc.isValid() ? window.copy(rc) : QImage();
}

} // namespace display

bool CaptureWindowToBmp(const QString& strFileName, QWidget* pWnd, int nLeft, int nTop, int nRight, int nBottom,
                        bool bFromOrigin)
{
    if (pWnd == nullptr || nRight <= nLeft || nBottom <= nTop)
        return false;
    // From the origin only the size counts: (10, 20, 110, 80) becomes (0, 0, 100, 60).
    const fw::CRect rc =
        bFromOrigin ? fw::CRect{0, 0, nRight - nLeft, nBottom - nTop} : fw::CRect{nLeft, nTop, nRight, nBottom};
    const std::optional<fw::PackedDib> dib = BitmapToPackedDib(pWnd->grab(fw::ToQRect(rc)).toImage(), fw::BI_RGB);
    if (!dib)
        return false;
    WritePackedDibFile(strFileName, *dib);
    return true;
}

std::optional<fw::PackedDib> BitmapToPackedDib(const QImage& bitmap, uint32_t nCompression)
{
    if (nCompression != fw::BI_RGB || bitmap.isNull())
        return std::nullopt;
    // BGR888 matches the byte order of 24-bit DIB pixels. QImage pads rows to 4 bytes, so the
    // stride is passed too: 5 pixels take 16 bytes, not 15.
    const QImage bgr = bitmap.convertToFormat(QImage::Format_BGR888);
    fw::PackedDib dib =
        fw::PackDib24(bgr.constBits(), bgr.width(), bgr.height(), static_cast<size_t>(bgr.bytesPerLine()), true);
    if (dib.empty())
        return std::nullopt;
    return dib;
}

bool WritePackedDibFile(const QString& strFileName, const fw::PackedDib& dib)
{
    const std::optional<std::vector<uint8_t>> file = fw::DibFileBytes(dib);
    if (!file)
        return false;
    QString strError;
    if (fw::WriteFileAtomically(
            strFileName, QByteArray(reinterpret_cast<const char*>(file->data()), static_cast<qsizetype>(file->size())),
            &strError))
        return true;
    res::GetAppServices()->ShowWriteFailure(strFileName, strError);
    return false;
}
