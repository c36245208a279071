// Pictures of the main window: the window less a 4-pixel margin for the clipboard, and the whole
// window as a bitmap file. The window is captured by painting it (QWidget::grab), so windows over it
// and the window manager's frame are not part of the picture; the bitmap file is 24 bits per pixel,
// the depth of the X display. The colour-table count and the file's bytes are the bitmap file's own
// (platform/gdi/DibFile.h), shared with the picture of a saved image.
#pragma once

#include "platform/gdi/DibFile.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace display {

inline constexpr int kCopyMargin = 4;

// The window painted into a picture of its size in device pixels.
QImage GrabWindow(QWidget* pWnd);
// The clipboard's part of a captured window: kCopyMargin device pixels less on every side.
QImage CopyWithoutMargin(const QImage& window, double dDevicePixelRatio = 1.0);

} // namespace display

// Captures the part (left, top, right, bottom) of the window, taken from the window's top-left corner
// when bFromOrigin is set, and writes it as a bitmap file. True when a picture was made, whether or
// not the file could be written (a failure to write is shown to the operator).
bool CaptureWindowToBmp(const QString& strFileName, QWidget* pWnd, int nLeft, int nTop, int nRight, int nBottom,
                        bool bFromOrigin);
// A 24-bit packed DIB of a picture; nothing for a compression other than BI_RGB or an empty picture.
std::optional<fw::PackedDib> BitmapToPackedDib(const QImage& bitmap, uint32_t nCompression);
// Writes the bitmap file of a packed DIB atomically at the full path. False when no file can be made
// of the DIB (nothing is shown) or the file cannot be written (the operator is told why).
bool WritePackedDibFile(const QString& strFileName, const fw::PackedDib& dib);
