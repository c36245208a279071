// A line of text rasterised once and drawn many times, as a transparent TextOut at a cell's top-left
// corner draws it on pixel memory: the painter's own coverage of the glyphs, blended as the painter
// blends them, so the pixels are those of the TextOut at a fraction of its cost (large glyphs are
// filled as paths on every TextOut).
#pragma once

#include "platform/gdi/Colour.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/PixelSurface.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fw {

class TextMask {
public:
    // Empty: matches nothing and draws nothing.
    TextMask() = default;
    // The text in the font. Needs the Qt application. The mask is empty when its drawing cannot be
    // shown to give the painter's pixels; the caller then draws the text itself.
    TextMask(const LOGFONT& lf, const QString& text);

    bool IsEmpty() const { return m_Coverage.empty(); }
    // Whether the mask was made of that text in that font, empty or not.
    bool IsFor(const LOGFONT& lf, const QString& text) const;
    const QString& Text() const { return m_strText; }
    // The text in the colour with its cell's top-left corner at (x, y), cut to the surface.
    void Draw(const PixelSurface& dest, int x, int y, COLORREF cr) const;

private:
    // The two ways the painter mixes a colour into a pixel by a glyph's coverage: with a glyph from
    // its cache (at 16 bits a channel), and with a glyph filled as a path.
    enum class Mixing { CachedGlyph, Path };
    static uint8_t Mix(Mixing mixing, uint8_t nColour, uint8_t nCoverage, uint8_t nPixel);
    void DrawWith(Mixing mixing, const PixelSurface& dest, int x, int y, COLORREF cr) const;

    // A run of pixels of one row that the glyphs cover at all: columns [nBegin, nEnd).
    struct Run {
        int nRow;
        int nBegin;
        int nEnd;
    };

    LOGFONT m_lf;
    QString m_strText;
    std::vector<uint8_t> m_Coverage; // m_nWidth x m_nHeight, rows top-down
    std::vector<Run> m_Runs;         // row by row, left to right
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nLeft = 0; // the mask's top-left corner from the cell's top-left corner
    int m_nTop = 0;
    Mixing m_Mixing = Mixing::Path;
};

} // namespace fw
