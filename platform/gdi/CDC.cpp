/*
 * Draws in the manner of GDI on one of two targets: a QPainter over a window, or 24-bit pixels in
 * memory chosen with SelectBitmap. Whether m_pPainter is null decides the target in each drawing
 * call. Fills, frames and lines all end in FillClipped, while text goes through WithPainter unless
 * a ready mask can be drawn. Blocks are copied out of memory contexts, and stretched pictures go
 * into them. Pens and fonts are held by pointer, so a selected object must outlive its selection.
 */
#include "platform/gdi/CDC.h"

#include "platform/gdi/FontMapping.h"
#include "platform/gdi/Stretch.h"
#include "platform/gdi/TextMask.h"
#include "platform/gdi/WindowCopy.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace fw {

namespace {

// The constructors keep the address of this pen, so it has to be one static object that lives as
// long as the program, not a temporary.
const CPen& StockBlackPen()
{
    static const CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    return pen;
}

// The font of a context in which no font was selected, and of a selected font that has been
// deleted since.
const LOGFONT& DefaultLogFont()
{
    static const LOGFONT lf = [] {
        LOGFONT f;
        f.lfHeight = 16;
        f.lfWeight = FW_NORMAL;
        CopyFaceName(f, L"Arial");
        return f;
    }();
    return lf;
}

const CFont& StockFont()
{
    static const CFont font = [] {
        CFont f;
        f.CreateFontIndirect(&DefaultLogFont());
        return f;
    }();
    return font;
}

CRect Intersect(const CRect& a, const CRect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Rectangle from two corners given in 64 bits, cut to 32 bits (the callers cut it to the drawing
// area afterwards).
CRect RectOf(int64_t l, int64_t t, int64_t r, int64_t b)
{
    // Clamps instead of wrapping, so a right edge beyond INT32_MAX stays at the far right and does
    // not turn negative.
    const auto cut = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return {cut(l), cut(t), cut(r), cut(b)};
}

// The image does not own the pixels, so the surface's memory must outlive it. The stride is passed
// because QImage would otherwise assume rows padded to four bytes; the format matches the blue,
// green, red order that FillClipped writes.
QImage ViewOf(const PixelSurface& surface)
{
    return QImage(surface.pBits, surface.nWidth, surface.nHeight, static_cast<qsizetype>(surface.nStride),
                  QImage::Format_BGR888);
}

// One dimension of a block copy: where it starts in the source and in the destination, and how
// many pixels it covers. 64 bits keep the negations and differences in CutAxis from overflowing.
struct BlitAxis {
    int64_t nSrc;
    int64_t nDst;
    int64_t nCount;
};

// Moves both starts by the same lead, so that source and destination pixels stay paired. Source
// -3, destination 5, count 10 and source size 6 become 0, 8 and 7, then count 6; a destination
// size of 12 cuts that to 4. A count of zero or less means that nothing is left to copy.
void CutAxis(BlitAxis& axis, int64_t nSrcSize, bool bCutDst, int64_t nDstSize)
{
    int64_t nLead = -axis.nSrc;
    if (bCutDst)
        nLead = std::max(nLead, -axis.nDst);
    if (nLead > 0) {
        axis.nSrc += nLead;
        axis.nDst += nLead;
        axis.nCount -= nLead;
    }
    axis.nCount = std::min(axis.nCount, nSrcSize - axis.nSrc);
    if (bCutDst)
        axis.nCount = std::min(axis.nCount, nDstSize - axis.nDst);
}

QStringList SplitLines(const QString& text, bool bSingleLine)
{
    if (text.isEmpty())
        return {};
    if (bSingleLine)
        return {text};
    QString normalised = text;
    // The pair is replaced first, else "\r\n" would count as two breaks. "a\r\nb\rc" gives three
    // lines, and a break at the end of the text adds an empty line that still counts towards the
    // height.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normalised.split(QLatin1Char('\n'));
}

} // namespace

CDC::CDC() : m_pPen(&StockBlackPen()), m_pFont(&StockFont()) {}

CDC::CDC(QPainter* pPainter, CSize size, QImage* pWindowCopy)
    : m_pPainter(pPainter), m_WindowSize(size), m_pWindowCopy(pWindowCopy), m_pPen(&StockBlackPen()),
      m_pFont(&StockFont())
{}

CDC::~CDC() = default;

// Makes this a memory context without pixels: fills and text draw nothing until SelectBitmap gives
// it a surface. Pen, font, colours and modes stay as they were.
bool CDC::CreateCompatibleDC(const CDC* /*pDC*/)
{
    m_pPainter = nullptr;
    m_WindowSize = {};
    m_Surface = {};
    return true;
}

PixelSurface CDC::SelectBitmap(const PixelSurface& surface)
{
    const PixelSurface previous = m_Surface;
    // A painter context keeps its target and ignores the surface.
    if (m_pPainter == nullptr)
        m_Surface = surface;
    return previous;
}

CSize CDC::GetSize() const
{
    if (m_pPainter != nullptr)
        return m_WindowSize;
    if (m_Surface.IsEmpty())
        return {};
    return {m_Surface.nWidth, m_Surface.nHeight};
}

const CPen* CDC::SelectObject(const CPen* pPen)
{
    // Null leaves the current pen in place, so m_pPen can be used without a test elsewhere.
    if (pPen == nullptr)
        return nullptr;
    return std::exchange(m_pPen, pPen);
}

const CFont* CDC::SelectObject(const CFont* pFont)
{
    if (pFont == nullptr || !pFont->HasFont())
        return nullptr;
    const CFont* pPrevious = m_pFont;
    m_pFont = pFont;
    return pPrevious;
}

COLORREF CDC::SetTextColor(COLORREF cr)
{
    return std::exchange(m_crText, cr);
}

COLORREF CDC::SetBkColor(COLORREF cr)
{
    return std::exchange(m_crBack, cr);
}

int CDC::SetBkMode(int nMode)
{
    if (nMode != TRANSPARENT && nMode != OPAQUE)
        return 0;
    return std::exchange(m_nBkMode, nMode);
}

uint32_t CDC::SetTextAlign(uint32_t nAlign)
{
    return std::exchange(m_nTextAlign, nAlign);
}

int CDC::SetStretchBltMode(int nMode)
{
    return std::exchange(m_nStretchMode, nMode);
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    return std::exchange(m_ptBrushOrg, CPoint{x, y});
}

// Cuts the rectangle to the target first, so that the row addresses below stay inside the surface
// and callers may pass coordinates far outside it.
void CDC::FillClipped(const CRect& rc, COLORREF cr)
{
    const CSize size = GetSize();
    const CRect rcCut = Intersect(rc, {0, 0, size.cx, size.cy});
    if (rcCut.IsRectEmpty())
        return;
    if (m_pPainter != nullptr) {
        m_pPainter->fillRect(ToQRect(rcCut), ToQColor(cr));
        return;
    }
    // The first row pixel by pixel, the others copied from it.
    uint8_t* pFirst = m_Surface.At(rcCut.left, rcCut.top);
    for (int32_t x = 0; x < rcCut.Width(); ++x) {
        pFirst[3 * x] = GetBValue(cr);
        pFirst[3 * x + 1] = GetGValue(cr);
        pFirst[3 * x + 2] = GetRValue(cr);
    }
    const size_t nBytes = static_cast<size_t>(rcCut.Width()) * 3;
    for (int32_t y = rcCut.top + 1; y < rcCut.bottom; ++y)
        std::memcpy(m_Surface.At(rcCut.left, y), pFirst, nBytes);
}

void CDC::FillSolidRect(const CRect& rc, COLORREF cr)
{
    FillClipped(rc, cr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF cr)
{
    // The far corner is added in 64 bits, since x + cx can exceed an int. A negative size gives an
    // empty rectangle and draws nothing.
    FillClipped(RectOf(x, y, static_cast<int64_t>(x) + cx, static_cast<int64_t>(y) + cy), cr);
}

void CDC::FrameRect(const CRect& rc, const CBrush* pBrush)
{
    if (pBrush == nullptr || rc.IsRectEmpty())
        return;
    const COLORREF cr = pBrush->GetColour();
    FillClipped({rc.left, rc.top, rc.right, rc.top + 1}, cr);
    FillClipped({rc.left, rc.bottom - 1, rc.right, rc.bottom}, cr);
    // The sides leave out the corner rows, already drawn by the top and bottom edges. For a
    // rectangle one pixel high both sides come out empty.
    FillClipped({rc.left, rc.top + 1, rc.left + 1, rc.bottom - 1}, cr);
    FillClipped({rc.right - 1, rc.top + 1, rc.right, rc.bottom - 1}, cr);
}

CPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(m_ptCurrent, CPoint{x, y});
}

void CDC::PlotPenPixel(int x, int y)
{
    // A wide pen is a square of its width centred on the line.
    const int64_t nWidth = m_pPen->GetWidth();
    // Width 3 covers x-1 to x+1. An even width cannot be centred and reaches one pixel further
    // right and down: width 4 covers x-1 to x+2.
    const int64_t l = x - (nWidth - 1) / 2;
    const int64_t t = y - (nWidth - 1) / 2;
    FillClipped(RectOf(l, t, l + nWidth, t + nWidth), m_pPen->GetColour());
}

// Draws from the current position up to, but not including, the end point, which becomes the new
// current position. Joined lines therefore do not draw their shared point twice, and a line of
// length zero draws nothing.
bool CDC::LineTo(int x, int y)
{
    const CPoint from = std::exchange(m_ptCurrent, CPoint{x, y});
    int64_t x0 = from.x;
    int64_t y0 = from.y;
    const int64_t x1 = x;
    const int64_t y1 = y;

    // A solid horizontal or vertical line is one run.
    if (m_pPen->GetStyle() == PS_SOLID && (x0 == x1 || y0 == y1)) {
        if (x0 == x1 && y0 == y1)
            return true;
        const int64_t nHalf = (m_pPen->GetWidth() - 1) / 2;
        const int64_t nWidth = m_pPen->GetWidth();
        if (y0 == y1) {
            // The run includes the start and leaves out the end in both directions: 4 to 10 fills
            // 4..9, and 10 to 4 fills 5..10.
            const int64_t l = x0 < x1 ? x0 : x1 + 1;
            const int64_t r = x0 < x1 ? x1 : x0 + 1;
            // Covers what PlotPenPixel would cover along the run. With width 3 and pixels 4..9,
            // the fill spans 3..10 and three rows.
            FillClipped(RectOf(l - nHalf, y0 - nHalf, r - nHalf + nWidth - 1, y0 - nHalf + nWidth),
                        m_pPen->GetColour());
        } else {
            const int64_t t = y0 < y1 ? y0 : y1 + 1;
            const int64_t b = y0 < y1 ? y1 : y0 + 1;
            FillClipped(RectOf(x0 - nHalf, t - nHalf, x0 - nHalf + nWidth, b - nHalf + nWidth - 1),
                        m_pPen->GetColour());
        }
        return true;
    }

    // Bresenham, every pixel but the end point; a dotted pen draws every other one.
    const int64_t dx = std::llabs(x1 - x0);
    const int64_t dy = -std::llabs(y1 - y0);
    const int64_t sx = x0 < x1 ? 1 : -1;
    const int64_t sy = y0 < y1 ? 1 : -1;
    // dy is negative, so err weighs the steps on both axes in one number. From (0,0) to (3,1) it
    // starts at 2 and the loop plots (0,0), (1,0) and (2,1).
    int64_t err = dx + dy;
    const CSize size = GetSize();
    const int64_t nMargin = m_pPen->GetWidth();
    int64_t nIndex = 0;
    while (x0 != x1 || y0 != y1) {
        // The margin of one pen width keeps points just outside the target whose square still
        // reaches into it. Points further out are stepped over without a fill.
        const bool bInside = x0 >= -nMargin && y0 >= -nMargin && x0 < size.cx + nMargin && y0 < size.cy + nMargin;
        if (bInside && (m_pPen->GetStyle() != PS_DOT || nIndex % 2 == 0))
            PlotPenPixel(static_cast<int>(x0), static_cast<int>(y0));
        // Counts skipped points too, so the dots depend on where the line starts and not on where
        // it enters the target.
        ++nIndex;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    return true;
}

const LOGFONT& CDC::CurrentLogFont() const
{
    if (m_pFont->Description() != nullptr)
        return *m_pFont->Description();
    return DefaultLogFont();
}

CSize CDC::GetTextExtent(const QString& text) const
{
    // Uses the same font conversion as DrawTextLine, so measured and drawn text agree. The height
    // is that of a line, even for empty text.
    const QFontMetrics metrics(ToQFont(CurrentLogFont()));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

template <class Fn>
void CDC::WithPainter(Fn&& fn)
{
    if (m_pPainter != nullptr) {
        // Clip, font and pen set by the callback must not leak into later drawing on the shared
        // window painter.
        m_pPainter->save();
        fn(*m_pPainter);
        m_pPainter->restore();
        return;
    }
    if (m_Surface.IsEmpty())
        return;
    // A view of the selected memory: the painter writes straight into it.
    QImage view = ViewOf(m_Surface);
    // Declared after the view, so it is destroyed first; a QPainter must end before the image it
    // paints on goes away.
    QPainter painter(&view);
    fn(painter);
}

void CDC::DrawTextLine(QPainter& painter, const QString& text, int x, int y, CSize extent, const CRect* pClip)
{
    const QFont font = ToQFont(CurrentLogFont());
    // Intersected, so that a clip already set on the window painter still holds.
    if (pClip != nullptr)
        painter.setClipRect(ToQRect(*pClip), Qt::IntersectClip);
    if (m_nBkMode == OPAQUE)
        painter.fillRect(QRect(x, y, extent.cx, extent.cy), ToQColor(m_crBack));
    painter.setFont(font);
    painter.setPen(ToQColor(m_crText));
    // The y of the callers is the top of the line, but drawText takes the baseline: top 10 with an
    // ascent of 13 draws at 23.
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

bool CDC::TextOut(int x, int y, const QString& text)
{
    const CSize extent = GetTextExtent(text);
    int64_t nLeft = x;
    int64_t nTop = y;
    // The bits of TA_CENTER include TA_RIGHT, and those of TA_BASELINE include TA_BOTTOM, so the
    // larger value is compared whole and first. Text 40 wide at x 100 starts at 80 when centred
    // and at 60 when right-aligned.
    if ((m_nTextAlign & TA_CENTER) == TA_CENTER)
        nLeft -= extent.cx / 2;
    else if ((m_nTextAlign & TA_RIGHT) == TA_RIGHT)
        nLeft -= extent.cx;
    if ((m_nTextAlign & TA_BASELINE) == TA_BASELINE)
        nTop -= QFontMetrics(ToQFont(CurrentLogFont())).ascent();
    else if ((m_nTextAlign & TA_BOTTOM) == TA_BOTTOM)
        nTop -= extent.cy;
    const CRect rcCell = RectOf(nLeft, nTop, nLeft + extent.cx, nTop + extent.cy);
    WithPainter([&](QPainter& painter) { DrawTextLine(painter, text, rcCell.left, rcCell.top, extent, nullptr); });
    return true;
}

bool CDC::TextOut(int x, int y, const TextMask& mask)
{
    // Drawing a mask takes a position and a colour but no alignment, background or font. It is
    // used just where these make no difference, on memory with a mask made for the current font;
    // otherwise its text is drawn the normal way.
    const bool bLeftTop = (m_nTextAlign & (TA_CENTER | TA_RIGHT | TA_BOTTOM | TA_BASELINE)) == 0;
    if (m_pPainter != nullptr || m_Surface.IsEmpty() || m_nBkMode != TRANSPARENT || !bLeftTop || mask.IsEmpty() ||
        !mask.IsFor(CurrentLogFont(), mask.Text()))
        return TextOut(x, y, mask.Text());
    mask.Draw(m_Surface, x, y, m_crText);
    return true;
}

int CDC::DrawText(const QString& text, CRect* pRect, uint32_t nFormat)
{
    if (pRect == nullptr)
        return 0;
    const QFontMetrics metrics(ToQFont(CurrentLogFont()));
    const QStringList lines = SplitLines(text, (nFormat & DT_SINGLELINE) != 0);
    const int nLineHeight = metrics.height();
    const int nTotalHeight = static_cast<int>(lines.size()) * nLineHeight;

    // Measures without drawing: the corner at left and top stays, and the rectangle takes the
    // widest line and the height of all lines.
    if ((nFormat & DT_CALCRECT) != 0) {
        int nWidest = 0;
        for (const QString& line : lines)
            nWidest = std::max(nWidest, metrics.horizontalAdvance(line));
        *pRect = RectOf(pRect->left, pRect->top, static_cast<int64_t>(pRect->left) + nWidest,
                        static_cast<int64_t>(pRect->top) + nTotalHeight);
        return nTotalHeight;
    }

    const CRect rc = *pRect;
    int64_t nTop = rc.top;
    if ((nFormat & DT_SINGLELINE) != 0) {
        if ((nFormat & DT_BOTTOM) != 0)
            nTop = static_cast<int64_t>(rc.bottom) - nTotalHeight;
        else if ((nFormat & DT_VCENTER) != 0)
            nTop = rc.top + (static_cast<int64_t>(rc.Height()) - nTotalHeight) / 2;
    }
    const CRect* pClip = (nFormat & DT_NOCLIP) != 0 ? nullptr : &rc;
    WithPainter([&](QPainter& painter) {
        int64_t y = nTop;
        for (const QString& line : lines) {
            const int nWidth = metrics.horizontalAdvance(line);
            int64_t x = rc.left;
            // Text wider than the rectangle starts left of it: 140 in a width of 100 begins 20
            // before the left edge, and without DT_NOCLIP both ends are cut.
            if ((nFormat & DT_CENTER) != 0)
                x = rc.left + (static_cast<int64_t>(rc.Width()) - nWidth) / 2;
            else if ((nFormat & DT_RIGHT) != 0)
                x = static_cast<int64_t>(rc.right) - nWidth;
            const CRect rcLine = RectOf(x, y, x + nWidth, y + nLineHeight);
            DrawTextLine(painter, line, rcLine.left, rcLine.top, {nWidth, nLineHeight}, pClip);
            y += nLineHeight;
        }
    });
    return nTotalHeight;
}

bool CDC::BitBlt(int x, int y, int cx, int cy, const CDC* pSrc, int xSrc, int ySrc, uint32_t dwRop)
{
    // The source has to be a memory context with pixels, since a painter cannot be read back.
    if (dwRop != SRCCOPY || pSrc == nullptr || pSrc->m_pPainter != nullptr || pSrc->m_Surface.IsEmpty())
        return false;
    const PixelSurface& src = pSrc->m_Surface;
    const bool bToMemory = m_pPainter == nullptr;
    if (bToMemory && m_Surface.IsEmpty())
        return false;
    // The block cut to the source and, on memory, to the destination (a painter clips itself).
    BlitAxis across{xSrc, x, cx};
    BlitAxis down{ySrc, y, cy};
    CutAxis(across, src.nWidth, bToMemory, m_Surface.nWidth);
    CutAxis(down, src.nHeight, bToMemory, m_Surface.nHeight);
    const int64_t sx = across.nSrc, dx = across.nDst, w = across.nCount;
    const int64_t sy = down.nSrc, dy = down.nDst, h = down.nCount;
    // A block cut away completely is a success, not a failure.
    if (w <= 0 || h <= 0)
        return true;

    if (m_pPainter != nullptr) {
        QImage local;
        DrawBlockRgb32(*m_pPainter, static_cast<int>(dx), static_cast<int>(dy), src, static_cast<int>(sx),
                       static_cast<int>(sy), static_cast<int>(w), static_cast<int>(h),
                       m_pWindowCopy != nullptr ? *m_pWindowCopy : local);
        return true;
    }
    const size_t nBytes = static_cast<size_t>(w) * 3;
    // When a block moves down within one surface, the last row goes first, else rows would be
    // overwritten before they are read: rows 0..2 moved to 1..3 are copied in the order 2, 1, 0.
    // An overlap within a row is left to memmove.
    const bool bUpwards = src.pBits == m_Surface.pBits && dy > sy;
    for (int64_t i = 0; i < h; ++i) {
        const int64_t r = bUpwards ? h - 1 - i : i;
        std::memmove(m_Surface.At(static_cast<int32_t>(dx), static_cast<int32_t>(dy + r)),
                     src.At(static_cast<int32_t>(sx), static_cast<int32_t>(sy + r)), nBytes);
    }
    return true;
}

int CDC::StretchDIBits(int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                       const void* pBits, const BITMAPINFOHEADER* pHeader, uint32_t nUsage, uint32_t dwRop)
{
    // Refused calls return 0; otherwise the result is the one StretchDib gives for the selected
    // surface.
    if (m_pPainter != nullptr || nUsage != DIB_RGB_COLORS || dwRop != SRCCOPY)
        return 0;
    StretchSource source;
    source.pBits = static_cast<const uint8_t*>(pBits);
    source.pHeader = pHeader;
    source.x = xSrc;
    source.y = ySrc;
    source.cx = wSrc;
    source.cy = hSrc;
    const CRect rcDest = RectOf(xDest, yDest, static_cast<int64_t>(xDest) + wDest, static_cast<int64_t>(yDest) + hDest);
    return StretchDib(m_Surface, rcDest, source);
}

} // namespace fw
