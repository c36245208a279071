// A dialog template as data: controls in dialog units, in tab order. One builder turns it into widgets.
#pragma once

#include <QFont>
#include <QRect>
#include <cstdint>
#include <span>

namespace fw {

enum class DlgControl {
    Static,       // left-aligned text
    StaticCenter, // centred text
    StaticRight,  // right-aligned text
    Icon,         // a picture that sizes itself to its icon
    Bitmap,       // a picture that sizes itself to its bitmap; the text names it (a Qt resource path)
    EtchedLine,   // a horizontal etched line
    GroupBox,
    Edit,
    EditMultiLine, // several lines with both scroll bars, no wrapping
    ComboDropList, // height = height with the list dropped down
    PushButton,
    DefPushButton, // the template's default button
    AutoRadio,     // radios up to the next Group item form one exclusive group
    AutoCheck,
    UpDown // two arrow buttons that send steps (UpDownCtrl)
};

enum DlgItemFlags : unsigned {
    DLG_VISIBLE = 1u << 0,
    DLG_DISABLED = 1u << 1,
    DLG_TABSTOP = 1u << 2,
    DLG_GROUP = 1u << 3,        // starts a new group (radios)
    DLG_READONLY = 1u << 4,     // edits
    DLG_PATHELLIPSIS = 1u << 5, // statics: a path too wide loses characters in the middle, keeping its file name
    DLG_LEFTTEXT = 1u << 6      // check boxes and radio buttons: the text left of the box
};

inline constexpr int IDC_STATIC = -1;

struct DlgItem {
    int id; // IDC_STATIC for controls nobody finds
    DlgControl kind;
    int x, y, cx, cy; // dialog units
    unsigned flags;
    const char* text; // UTF-8, null for none
};

struct DlgTemplate {
    int cx, cy; // dialog units
    const char* caption;
    const char* fontFace;
    int nFontPointSize;
    bool bSystemMenu;
    std::span<const DlgItem> items;
};

// Pixels per 4 horizontal and per 8 vertical dialog units.
struct BaseUnits {
    int cx;
    int cy;
    bool operator==(const BaseUnits&) const = default;
};

// As Windows computes them: cx from the average whole-pixel advance of "A".."Z" "a".."z", cy the
// cell height (ascent plus descent).
BaseUnits BaseUnitsOf(const QFont& font);
// a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c);
QRect DluToPixels(int x, int y, int cx, int cy, BaseUnits units);
// The font of a template; "MS Shell Dlg" is the system's sans-serif dialog face.
QFont DialogFont(const DlgTemplate& dlgTemplate);

} // namespace fw
