/*
 * Puts an image on the system clipboard, or does nothing without a clipboard object.
 */
#include "platform/framework/ClipboardSink.h"

#include <QClipboard>
#include <QGuiApplication>

namespace fw {

void SystemClipboardSink::SetImage(const QImage& image)
{
    if (QClipboard* pClipboard = QGuiApplication::clipboard())
        pClipboard->setImage(image);
}

} // namespace fw
