// The program's one rectangle, point and size types, and the conversions between the coordinate
// systems the drawing code meets:
// - drawing-context coordinates: y downwards, right and bottom exclusive (CRect);
// - back-buffer (Bitmap) coordinates: rows counted upwards from the bottom, all four edges inclusive,
//   top >= bottom; row y of a buffer of height h is drawing row h - 1 - y;
// - viewer client coordinates: an object's coordinates offset by the viewer's border;
// - Qt's QRect, whose right() and bottom() are inclusive: built here only as (l, t, r - l, b - t).
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>

namespace fw {

struct CPoint {
    int32_t x = 0;
    int32_t y = 0;

    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
    friend constexpr CPoint operator+(CPoint a, CPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CPoint operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
};

struct CSize {
    int32_t cx = 0;
    int32_t cy = 0;

    friend constexpr bool operator==(const CSize&, const CSize&) = default;
};

// left, top, right, bottom; right and bottom exclusive unless a caller says otherwise (Bitmap).
struct CRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    // No area: width or height 0 or less.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // All four fields 0.
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Grows the rectangle by dx on the left and the right and by dy at the top and the bottom.
    constexpr void InflateRect(int32_t dx, int32_t dy)
    {
        left -= dx;
        top -= dy;
        right += dx;
        bottom += dy;
    }
    constexpr void DeflateRect(int32_t dx, int32_t dy) { InflateRect(-dx, -dy); }
    constexpr void OffsetRect(int32_t dx, int32_t dy)
    {
        left += dx;
        top += dy;
        right += dx;
        bottom += dy;
    }

    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};

// Back-buffer row of a drawing row and back again (the mapping is its own inverse).
constexpr int32_t FlipRow(int32_t nHeight, int32_t nRow)
{
    return nHeight - 1 - nRow;
}

// A drawing-context rectangle of a buffer nHeight rows high as the inclusive back-buffer rectangle
// of the same pixels; an empty rectangle gives one with left > right or bottom > top.
constexpr CRect GdiToBitmapRect(const CRect& rc, int32_t nHeight)
{
    return {rc.left, FlipRow(nHeight, rc.top), rc.right - 1, FlipRow(nHeight, rc.bottom - 1)};
}

// An inclusive back-buffer rectangle as the drawing-context rectangle of the same pixels.
constexpr CRect BitmapToGdiRect(const CRect& rc, int32_t nHeight)
{
    return {rc.left, FlipRow(nHeight, rc.top), rc.right + 1, FlipRow(nHeight, rc.bottom) + 1};
}

// A point in a viewer's client area as a point of the object inside its border, and back.
constexpr CPoint ViewerToObject(CPoint pt, int32_t nBorder)
{
    return {pt.x - nBorder, pt.y - nBorder};
}
constexpr CPoint ObjectToViewer(CPoint pt, int32_t nBorder)
{
    return {pt.x + nBorder, pt.y + nBorder};
}

inline QRect ToQRect(const CRect& rc)
{
    return QRect(rc.left, rc.top, rc.Width(), rc.Height());
}
inline CRect FromQRect(const QRect& r)
{
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}
inline QPoint ToQPoint(CPoint pt)
{
    return QPoint(pt.x, pt.y);
}
inline CPoint FromQPoint(const QPoint& pt)
{
    return {pt.x(), pt.y()};
}

} // namespace fw
