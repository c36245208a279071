/*
 * Keeps one colour table for the whole process, which GetSysColor reads and the other two
 * functions overwrite. It starts as a copy of the fixed values, so lookups work before a palette
 * is seeded. A later seed or reset changes what following lookups return, not colours a caller has
 * already fetched.
 */
#include "platform/gdi/SysColours.h"

#include <QPalette>
#include <array>

namespace fw {

namespace {

using Table = std::array<COLORREF, SYS_COLOUR_COUNT>;

// Built at compile time; an index added to the enumeration without a line here would read as 0,
// black.
constexpr Table kFixed = [] {
    Table t{};
    t[COLOR_WINDOWTEXT] = RGB(0x00, 0x00, 0x00);
    t[COLOR_BTNFACE] = RGB(0xF0, 0xF0, 0xF0);
    t[COLOR_BTNSHADOW] = RGB(0xA0, 0xA0, 0xA0);
    t[COLOR_GRAYTEXT] = RGB(0x6D, 0x6D, 0x6D);
    t[COLOR_BTNHIGHLIGHT] = RGB(0xFF, 0xFF, 0xFF);
    t[COLOR_3DDKSHADOW] = RGB(0x69, 0x69, 0x69);
    t[COLOR_3DLIGHT] = RGB(0xE3, 0xE3, 0xE3);
    return t;
}();

// GUI thread only, like everything that draws.
Table& Current()
{
    static Table table = kFixed;
    return table;
}

} // namespace

COLORREF GetSysColor(int nIndex)
{
    // SYS_COLOUR_COUNT is itself out of range: with seven colours, 0 to 6 are valid.
    if (nIndex < 0 || nIndex >= SYS_COLOUR_COUNT)
        return 0;
    return Current()[static_cast<size_t>(nIndex)];
}

void UseFixedSysColours()
{
    Current() = kFixed;
}

void SeedSysColours(const QPalette& palette)
{
    Table& t = Current();
    t[COLOR_WINDOWTEXT] = FromQColor(palette.color(QPalette::Active, QPalette::WindowText));
    t[COLOR_BTNFACE] = FromQColor(palette.color(QPalette::Active, QPalette::Button));
    t[COLOR_BTNSHADOW] = FromQColor(palette.color(QPalette::Active, QPalette::Dark));
    t[COLOR_GRAYTEXT] = FromQColor(palette.color(QPalette::Disabled, QPalette::WindowText));
    t[COLOR_BTNHIGHLIGHT] = FromQColor(palette.color(QPalette::Active, QPalette::Light));
    t[COLOR_3DDKSHADOW] = FromQColor(palette.color(QPalette::Active, QPalette::Shadow));
    t[COLOR_3DLIGHT] = FromQColor(palette.color(QPalette::Active, QPalette::Midlight));
}

} // namespace fw
