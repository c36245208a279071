/*
 * Takes the model's image through a render, a scaling to display size and a bitmap packing, and
 * returns the file's bytes. A stage that yields nothing ends the chain with nullopt.
 */
#include "document/SetPicture.h"

#include "model/cIRKetra.h"
#include "platform/gdi/DibFile.h"

namespace document {

std::optional<QByteArray> RenderSetPicture(cIRKetra& image, int nIsothermFlags)
{
    // The mask keeps the two band bits: flags of 7 reach Render as 3.
    const std::vector<uint8_t> rendered = image.Render(kImageWidth, kImageHeight, kMaxInterpolation, image.m_nSpanLow,
                                                       image.m_nSpanHigh, nIsothermFlags & 3);
    const std::vector<uint8_t> pixels = cIRKetra::ScaleToDisplay(kMaxInterpolation, rendered);
    // PackDib24 gets a bare pointer and reads 376 rows of 1128 bytes, so an empty picture must
    // stop here.
    if (pixels.empty())
        return std::nullopt;
    // The model's picture has its bottom row first, as a bitmap file does.
    const fw::PackedDib dib = fw::PackDib24(pixels.data(), kDisplaySize, kDisplaySize, 3 * kDisplaySize, false);
    const std::optional<std::vector<uint8_t>> file = fw::DibFileBytes(dib);
    if (!file)
        return std::nullopt;
    // This constructor copies the bytes, so the result outlives the local vector.
    return QByteArray(reinterpret_cast<const char*>(file->data()), static_cast<qsizetype>(file->size()));
}

} // namespace document
