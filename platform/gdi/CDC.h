// The drawing context: the GDI-style calls the display objects draw with. A memory context draws on
// the pixel memory selected into it (shapes, lines, copies and stretches in own code; text through a
// QPainter on a QImage that views the same memory); a window context draws on a widget's painter.
#pragma once

#include "platform/gdi/Colour.h"
#include "platform/gdi/Dib.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Geometry.h"
#include "platform/gdi/PixelSurface.h"

#include <QString>
#include <cstdint>
#include <utility>

class QImage;
class QPainter;

namespace fw {

// Background modes of text.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Text alignment of TextOut: one horizontal and one vertical value.
inline constexpr uint32_t TA_LEFT = 0;
inline constexpr uint32_t TA_RIGHT = 2;
inline constexpr uint32_t TA_CENTER = 6;
inline constexpr uint32_t TA_TOP = 0;
inline constexpr uint32_t TA_BOTTOM = 8;
inline constexpr uint32_t TA_BASELINE = 24;

// DrawText formats.
inline constexpr uint32_t DT_LEFT = 0x000;
inline constexpr uint32_t DT_CENTER = 0x001;
inline constexpr uint32_t DT_RIGHT = 0x002;
inline constexpr uint32_t DT_TOP = 0x000;
inline constexpr uint32_t DT_VCENTER = 0x004;
inline constexpr uint32_t DT_BOTTOM = 0x008;
inline constexpr uint32_t DT_SINGLELINE = 0x020;
inline constexpr uint32_t DT_NOCLIP = 0x100;
inline constexpr uint32_t DT_CALCRECT = 0x400;

class CDC;
class TextMask;
using HDC = CDC*;

class CDC {
public:
    // A memory context with nothing selected: it draws nowhere until a surface is selected.
    CDC();
    // A window context over a painter that is active on a widget of that size (a paint event's).
    // pWindowCopy, when given, keeps the 32-bit copy of the blocks copied to the window from one
    // paint to the next.
    CDC(QPainter* pPainter, CSize size, QImage* pWindowCopy = nullptr);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this a memory context with nothing selected; the other context only has to exist.
    bool CreateCompatibleDC(const CDC* pDC);
    // Selects pixel memory into a memory context; returns what was selected before.
    PixelSurface SelectBitmap(const PixelSurface& surface);
    // This context, as the handle the drawing objects record.
    HDC GetSafeHdc() { return this; }
    bool IsWindowDC() const { return m_pPainter != nullptr; }
    // The drawing area: the selected memory, or the widget.
    CSize GetSize() const;

    // Selecting returns the object selected before (a new context has a black one-pixel pen and a
    // 16-pixel Arial); null, or a font without a font object, selects nothing and returns null.
    const CPen* SelectObject(const CPen* pPen);
    const CFont* SelectObject(const CFont* pFont);
    const CPen* GetCurrentPen() const { return m_pPen; }
    const CFont* GetCurrentFont() const { return m_pFont; }

    COLORREF SetTextColor(COLORREF cr);
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const { return m_crBack; }
    int SetBkMode(int nMode);
    int GetBkMode() const { return m_nBkMode; }
    uint32_t SetTextAlign(uint32_t nAlign);
    uint32_t GetTextAlign() const { return m_nTextAlign; }
    // The stretch is always nearest neighbour (COLORONCOLOR); the mode is kept for its callers.
    int SetStretchBltMode(int nMode);
    CPoint SetBrushOrg(int x, int y);

    // Every pixel of the rectangle (right and bottom exclusive), cut to the drawing area.
    void FillSolidRect(const CRect& rc, COLORREF cr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF cr);
    // A one-pixel frame just inside the rectangle in the brush's colour.
    void FrameRect(const CRect& rc, const CBrush* pBrush);
    // Lines with the selected pen from the current position, without the end point, which becomes
    // the current position.
    CPoint MoveTo(int x, int y);
    bool LineTo(int x, int y);
    CPoint GetCurrentPosition() const { return m_ptCurrent; }

    // Width and cell height (ascent + descent) of one line in the selected font.
    CSize GetTextExtent(const QString& text) const;
    // The text with its cell's top-left corner at (x, y) as the text alignment places it.
    bool TextOut(int x, int y, const QString& text);
    // The mask's text as TextOut(x, y, text) draws it; from the mask when it was made from the
    // selected font and the text is left and top aligned and transparent on memory.
    bool TextOut(int x, int y, const TextMask& mask);
    // The text in the rectangle, line by line at line breaks, aligned by the format and clipped to
    // the rectangle unless DT_NOCLIP. With DT_CALCRECT nothing is drawn: the rectangle's right and
    // bottom are set to fit the text. Returns the height of the text.
    int DrawText(const QString& text, CRect* pRect, uint32_t nFormat);

    // Copies cx x cy pixels of another context (a memory context with pixels) to (x, y) here; to a
    // window in its own 32-bit format.
    bool BitBlt(int x, int y, int cx, int cy, const CDC* pSrc, int xSrc, int ySrc, uint32_t dwRop);
    // Stretches a 24-bit uncompressed DIB (bottom-up or top-down) onto this memory context,
    // nearest neighbour: destination pixel d takes source pixel (2d + 1) * wSrc / (2 * wDest).
    // ySrc counts from the picture's bottom row for a bottom-up DIB. Returns the number of source
    // rows used, 0 when nothing was drawn (no memory, a DIB of another kind, a source rectangle
    // outside the DIB, or a size of 0 or less).
    int StretchDIBits(int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                      const void* pBits, const BITMAPINFOHEADER* pHeader, uint32_t nUsage, uint32_t dwRop);

private:
    void FillClipped(const CRect& rc, COLORREF cr);
    void PlotPenPixel(int x, int y);
    const LOGFONT& CurrentLogFont() const;
    void DrawTextLine(QPainter& painter, const QString& text, int x, int y, CSize extent, const CRect* pClip);
    template <class Fn>
    void WithPainter(Fn&& fn);

    QPainter* m_pPainter = nullptr; // window context
    CSize m_WindowSize;
    QImage* m_pWindowCopy = nullptr; // not owned
    PixelSurface m_Surface;          // memory context

    const CPen* m_pPen;
    const CFont* m_pFont;
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBack = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    uint32_t m_nTextAlign = TA_LEFT | TA_TOP;
    int m_nStretchMode = COLORONCOLOR;
    CPoint m_ptBrushOrg;
    CPoint m_ptCurrent;
};

} // namespace fw
