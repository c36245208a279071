// The picture of an image's set of files: the image as the image pane shows it (palette, span and
// isotherm bands, 376 x 376), as the bytes of a 24-bit bitmap file.
#pragma once

#include <QByteArray>
#include <optional>

class cIRKetra;

namespace document {

// nIsothermFlags: bit 0 tints the blue band, bit 1 the red band. Nothing without an image, or when the
// model refuses to render (a render of the image display is running).
std::optional<QByteArray> RenderSetPicture(cIRKetra& image, int nIsothermFlags);

} // namespace document
