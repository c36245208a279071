#include "platform/gdi/FontMapping.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace fw {

namespace {

QFont BaseFont(const LOGFONT& lf)
{
    QFont font;
    const QString face = QString::fromWCharArray(lf.lfFaceName, static_cast<qsizetype>(std::wcslen(lf.lfFaceName)));
    if (!face.isEmpty())
        font.setFamily(face);
    font.setStyleHint(QFont::SansSerif);
    const int nWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(nWeight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

int CellHeightAt(QFont font, int nPixelSize)
{
    font.setPixelSize(nPixelSize);
    return QFontMetrics(font).height();
}

// The pixel size whose cell height is nearest to nCell: a first guess from the face's proportions,
// then the neighbours around it.
int PixelSizeForCell(const QFont& font, int nCell)
{
    constexpr int kProbe = 100;
    const int nProbeCell = std::max(1, CellHeightAt(font, kProbe));
    const int nGuess = std::max(1, (nCell * kProbe + nProbeCell / 2) / nProbeCell);
    int nBest = nGuess;
    int nBestError = std::abs(CellHeightAt(font, nGuess) - nCell);
    for (int nSize = std::max(1, nGuess - 2); nSize <= nGuess + 2; ++nSize) {
        const int nError = std::abs(CellHeightAt(font, nSize) - nCell);
        if (nError < nBestError || (nError == nBestError && nSize < nBest)) {
            nBest = nSize;
            nBestError = nError;
        }
    }
    return nBest;
}

// The pixel size found for a positive height (only the size: no QFont outlives the application).
struct CachedSize {
    LOGFONT lf;
    int nPixelSize;
};

} // namespace

QFont ToQFont(const LOGFONT& lf)
{
    QFont font = BaseFont(lf);
    constexpr int64_t kLargest = 4096; // pixels; larger heights are drawn at this size
    const int64_t nHeight = lf.lfHeight;
    if (nHeight < 0)
        font.setPixelSize(static_cast<int>(std::min(-nHeight, kLargest)));
    if (nHeight <= 0)
        return font;

    // Display objects make their fonts anew on every paint; the sizes of the few distinct ones are kept.
    static std::vector<CachedSize> cache;
    for (const CachedSize& entry : cache)
        if (SameFont(entry.lf, lf)) {
            font.setPixelSize(entry.nPixelSize);
            return font;
        }
    const int nPixelSize = PixelSizeForCell(font, static_cast<int>(std::min(nHeight, kLargest)));
    constexpr size_t kMaxCached = 64;
    if (cache.size() >= kMaxCached)
        cache.clear();
    cache.push_back({lf, nPixelSize});
    font.setPixelSize(nPixelSize);
    return font;
}

} // namespace fw
