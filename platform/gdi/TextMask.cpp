#include "platform/gdi/TextMask.h"

#include "platform/gdi/FontMapping.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace fw {

namespace {

constexpr int kMargin = 4; // room beyond the glyphs' bounds for the painter's antialiasing

// x / 255 rounded, for x up to 255 * 255 * 2.
inline uint32_t Div255(uint32_t x)
{
    return (x + (x >> 8) + 0x80) >> 8;
}

// The colour the mask is checked with, and a background whose rows are greys of every level.
constexpr COLORREF kCheckColour = RGB(90, 160, 37);

uint8_t CheckGrey(int y)
{
    return static_cast<uint8_t>((y * 37 + 11) % 256);
}

// The text as the memory context's TextOut draws it: baseline at the cell's top plus the ascent.
void PaintText(QImage& image, const QFont& font, const QString& text, QPoint baseline, QColor colour)
{
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

} // namespace

uint8_t TextMask::Mix(Mixing mixing, uint8_t nColour, uint8_t nCoverage, uint8_t nPixel)
{
    const uint32_t a = nCoverage;
    if (mixing == Mixing::Path)
        return static_cast<uint8_t>(Div255(nColour * a) + Div255(nPixel * (255 - a)));
    // Each channel and the coverage widened to 16 bits; the mix fits 32 bits (at most 65535²).
    const uint32_t c16 = nColour * 257u;
    const uint32_t p16 = nPixel * 257u;
    const uint32_t a16 = a * 257u;
    const uint32_t t = c16 * a16 + p16 * (65535 - a16);
    const uint32_t q = (t + (t >> 16) + 0x8000) >> 16;
    return static_cast<uint8_t>((q * 255 + 32767) / 65535);
}

TextMask::TextMask(const LOGFONT& lf, const QString& text) : m_lf(lf), m_strText(text)
{
    if (text.isEmpty())
        return;
    const QFont font = ToQFont(lf);
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    const int nLeft = std::min(0, ink.left()) - kMargin;
    const int nRight = std::max(metrics.horizontalAdvance(text), ink.left() + ink.width()) + kMargin;
    const int nTop = std::min(-metrics.ascent(), ink.top()) - kMargin;
    const int nBottom = std::max(metrics.descent(), ink.top() + ink.height()) + kMargin;
    const QPoint baseline(-nLeft, -nTop);

    QImage coverage(nRight - nLeft, nBottom - nTop, QImage::Format_Alpha8);
    if (coverage.isNull())
        return;
    coverage.fill(0);
    PaintText(coverage, font, text, baseline, Qt::black);
    m_nWidth = coverage.width();
    m_nHeight = coverage.height();
    m_nLeft = nLeft;
    m_nTop = metrics.ascent() + nTop;
    m_Coverage.resize(static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight));
    for (int y = 0; y < m_nHeight; ++y) {
        const uint8_t* pRow = coverage.constScanLine(y);
        std::copy_n(pRow, m_nWidth, m_Coverage.begin() + static_cast<ptrdiff_t>(y) * m_nWidth);
        for (int x = 0; x < m_nWidth;) {
            if (pRow[x] == 0) {
                ++x;
                continue;
            }
            const int nBegin = x;
            while (x < m_nWidth && pRow[x] != 0)
                ++x;
            m_Runs.push_back({y, nBegin, x});
        }
    }

    // The painter's own drawing on a background of every grey, against each way of mixing: the one
    // that gives every pixel is the painter's; with none, no mask.
    QImage painted(m_nWidth, m_nHeight, QImage::Format_BGR888);
    if (painted.isNull()) {
        m_Coverage.clear();
        m_Runs.clear();
        return;
    }
    for (int y = 0; y < m_nHeight; ++y)
        std::fill_n(painted.scanLine(y), 3 * m_nWidth, CheckGrey(y));
    QImage mixed = painted.copy();
    PaintText(painted, font, text, baseline,
              QColor(GetRValue(kCheckColour), GetGValue(kCheckColour), GetBValue(kCheckColour)));
    const PixelSurface surface{mixed.bits(), m_nWidth, m_nHeight, static_cast<size_t>(mixed.bytesPerLine())};
    for (const Mixing mixing : {Mixing::Path, Mixing::CachedGlyph}) {
        for (int y = 0; y < m_nHeight; ++y)
            std::fill_n(mixed.scanLine(y), 3 * m_nWidth, CheckGrey(y));
        DrawWith(mixing, surface, -m_nLeft, -m_nTop, kCheckColour);
        bool bSame = true;
        for (int y = 0; y < m_nHeight && bSame; ++y)
            bSame = std::equal(mixed.constScanLine(y), mixed.constScanLine(y) + 3 * m_nWidth, painted.constScanLine(y));
        if (bSame) {
            m_Mixing = mixing;
            return;
        }
    }
    m_Coverage.clear();
    m_Runs.clear();
}

bool TextMask::IsFor(const LOGFONT& lf, const QString& text) const
{
    return SameFont(m_lf, lf) && m_strText == text;
}

void TextMask::Draw(const PixelSurface& dest, int x, int y, COLORREF cr) const
{
    DrawWith(m_Mixing, dest, x, y, cr);
}

void TextMask::DrawWith(Mixing mixing, const PixelSurface& dest, int x, int y, COLORREF cr) const
{
    if (IsEmpty() || dest.IsEmpty())
        return;
    const int64_t x0 = static_cast<int64_t>(x) + m_nLeft;
    const int64_t y0 = static_cast<int64_t>(y) + m_nTop;
    const int64_t c0 = std::max<int64_t>(0, -x0);
    const int64_t c1 = std::min<int64_t>(m_nWidth, dest.nWidth - x0);
    const int64_t r0 = std::max<int64_t>(0, -y0);
    const int64_t r1 = std::min<int64_t>(m_nHeight, dest.nHeight - y0);
    if (c0 >= c1 || r0 >= r1)
        return; // wholly outside
    const uint8_t colour[3] = {GetBValue(cr), GetGValue(cr), GetRValue(cr)};
    // Only the runs the glyphs cover; most of the mask is empty.
    for (const Run& run : m_Runs) {
        if (run.nRow < r0 || run.nRow >= r1)
            continue;
        const int64_t nBegin = std::max<int64_t>(run.nBegin, c0);
        const int64_t nEnd = std::min<int64_t>(run.nEnd, c1);
        if (nBegin >= nEnd)
            continue;
        const uint8_t* pCoverage = m_Coverage.data() + static_cast<int64_t>(run.nRow) * m_nWidth;
        uint8_t* pRow = dest.At(static_cast<int32_t>(x0 + nBegin), static_cast<int32_t>(y0 + run.nRow));
        for (int64_t c = nBegin; c < nEnd; ++c, pRow += 3) {
            const uint8_t a = pCoverage[c];
            for (int i = 0; i < 3; ++i)
                pRow[i] = a == 255 ? colour[i] : Mix(mixing, colour[i], a, pRow[i]);
        }
    }
}

} // namespace fw
