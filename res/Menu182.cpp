// Main menu 182 of the program's own resources.
#include "res/ProgramResources.h"

#include "res/CommandIds.h"

namespace res {

using namespace fw;

namespace {
// Popup rows carry 0 in the second column and the rows below them carry 1. No row closes a popup,
// so order alone decides membership: Excel Output and Exit belong to File because they stand
// before the Edit row.
constexpr uint16_t P = KETRA_MENU_POPUP;
// The ampersand in a text marks its mnemonic letter. Ids that CommandIds.h does not define, such
// as ID_APP_EXIT and ID_EDIT_COPY, are the framework's own.
constexpr uint16_t C = KETRA_MENU_COMMAND;
// A separator has id 0 and a null text, so code walking the table must check the kind before using
// either.
constexpr uint16_t S = KETRA_MENU_SEPARATOR;
} // namespace

// clang-format off
const KetraMenuEntry kMainMenu[] = {
    {P, 0, 0, "&File"},
    {C, 1, ID_FILE_EXCEL_OUTPUT, "Ex&cel Output..."},
    {S, 1, 0, nullptr},
    {C, 1, ID_APP_EXIT, "E&xit"},
    {P, 0, 0, "&Edit"},
    {C, 1, ID_EDIT_COPY, "&Copy..."},
    {C, 1, ID_EDIT_COPY_TO_BITMAP, "Copy To &Bitmap..."},
    {P, 0, 0, "&View"},
    {C, 1, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {S, 1, 0, nullptr},
    {C, 1, ID_VIEW_SETTINGS, "&Settings"},
    {C, 1, ID_VIEW_CURSOR_LIST, "Measurement Cursor &List"},
    {C, 1, ID_VIEW_SPAN_CONTROL, "S&pan Control"},
    {S, 1, 0, nullptr},
    {C, 1, ID_VIEW_REFERENCE_CURSOR, "Reference &Cursor"},
    {S, 1, 0, nullptr},
    {C, 1, ID_VIEW_BLUE_ISOTHERM, "&Blue Isotherm"},
    {C, 1, ID_VIEW_RED_ISOTHERM, "&Red Isotherm"},
    {P, 0, 0, "&Tools"},
    {C, 1, ID_TOOLS_CONNECT, "&Connect to Camera"},
    {C, 1, ID_TOOLS_DISCONNECT, "&Disconnect Camera"},
    {S, 1, 0, nullptr},
    {C, 1, ID_TOOLS_PAUSE, "&Pause"},
    {S, 1, 0, nullptr},
    {C, 1, ID_TOOLS_CONT_AUTO_SPAN, "Continuous &Auto Span"},
    {C, 1, ID_TOOLS_SINGLE_AUTO_SPAN, "&Single Auto Span"},
    {S, 1, 0, nullptr},
    {C, 1, ID_TOOLS_RESET_ISOTHERMS, "&Reset Isotherms"},
    {P, 0, 0, "&Help"},
    {C, 1, ID_APP_ABOUT, "&About Halvex Ketra Series Imager..."},
};
// clang-format on

const size_t kMainMenuSize = std::size(kMainMenu);

} // namespace res
