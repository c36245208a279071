// The colour value of the drawing code: a COLORREF, 0x00BBGGRR with red in the low byte, and its
// conversions to the pixel order of 24-bit pixel memory and to Qt.
#pragma once

#include <QColor>
#include <cstdint>

namespace fw {

using COLORREF = uint32_t;

// What GetPixel answers for a point outside the picture.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr uint8_t GetRValue(COLORREF cr)
{
    return static_cast<uint8_t>(cr & 0xFF);
}
constexpr uint8_t GetGValue(COLORREF cr)
{
    return static_cast<uint8_t>((cr >> 8) & 0xFF);
}
constexpr uint8_t GetBValue(COLORREF cr)
{
    return static_cast<uint8_t>((cr >> 16) & 0xFF);
}

// A colour in pixel order, 0x00RRGGBB: the low byte is the pixel's first (blue) byte in memory.
constexpr uint32_t ColourToPixel(COLORREF cr)
{
    return (static_cast<uint32_t>(GetRValue(cr)) << 16) | (static_cast<uint32_t>(GetGValue(cr)) << 8) | GetBValue(cr);
}

inline QColor ToQColor(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}
inline COLORREF FromQColor(const QColor& colour)
{
    return RGB(static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
               static_cast<uint8_t>(colour.blue()));
}

} // namespace fw
