// Main menu 182 of HVX US.
#include "lang/LanguageApp.h"
#include "lang/LanguageCommandIds.h"
#include "res/CommandIds.h"

#include <iterator>

using namespace res;
using namespace lang;

namespace {
// Row order alone decides which menu an item falls under, so a row moved past a P row changes
// menus. "&Edit" owns the two rows before "&View".
constexpr uint16_t P = KETRA_MENU_POPUP;
// A doubled ampersand shows as one character: "&Hot && Cold Cursors" reads "Hot & Cold Cursors"
// with H as its key. "Span Control" has no ampersand and so no access key.
constexpr uint16_t C = KETRA_MENU_COMMAND;
// Separators count as rows in kLanguageMenu182Count: "&Tools" takes six entries, one P, three C
// and two S. The count follows the array when rows are added.
constexpr uint16_t S = KETRA_MENU_SEPARATOR;
} // namespace

// clang-format off
const KetraMenuEntry kLanguageMenu182[] = {
    {P, 0, 0, "&File"},
    {C, 1, ID_FILE_EXCEL_OUTPUT, "Ex&cel Output..."},
    {S, 1, 0, nullptr},
    {C, 1, fw::ID_APP_EXIT, "E&xit"},
    {P, 0, 0, "&Edit"},
    {C, 1, fw::ID_EDIT_COPY, "&Copy..."},
    {C, 1, ID_EDIT_COPY_TO_BITMAP, "Copy To &Bitmap..."},
    {P, 0, 0, "&View"},
    {C, 1, fw::ID_VIEW_STATUS_BAR, "&Status Bar"},
    {S, 1, 0, nullptr},
    {C, 1, ID_VIEW_OPTIONS, "&Options"},
    {C, 1, ID_VIEW_CURSOR_LIST, "Measurement Cursor &List"},
    {C, 1, ID_VIEW_SPAN_CONTROL_ITEM, "Span Control"},
    {S, 1, 0, nullptr},
    {C, 1, ID_VIEW_MEASUREMENT_CURSORS, "Measurement &Cursors"},
    {C, 1, ID_VIEW_HOT_COLD_CURSORS, "&Hot && Cold Cursors"},
    {S, 1, 0, nullptr},
    {C, 1, ID_VIEW_BLUE_ISOTHERM, "&Blue Isotherm"},
    {C, 1, ID_VIEW_RED_ISOTHERM, "&Red Isotherm"},
    {P, 0, 0, "&Tools"},
    {C, 1, ID_TOOLS_RESET_ISOTHERMS, "&Reset Isotherms"},
    {S, 1, 0, nullptr},
    {C, 1, ID_TOOLS_DOCK_OPTIONS, "&Dock Options..."},
    {S, 1, 0, nullptr},
    {C, 1, ID_TOOLS_LANGUAGE, "&Language..."},
    {P, 0, 0, "&Help"},
    {C, 1, fw::ID_APP_ABOUT, "&About Halvex Ketra Series Imager..."},
};
// clang-format on

const size_t kLanguageMenu182Count = std::size(kLanguageMenu182);
