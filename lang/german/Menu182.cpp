// Main menu 182 of HVX German.
#include "lang/LanguageApp.h"
#include "lang/LanguageCommandIds.h"
#include "res/CommandIds.h"

#include <iterator>

using namespace res;
using namespace lang;

namespace {
// A P row opens a top-level menu, with 0 in its second field and no command id. The rows with 1
// there belong to it until the next P row: "&Datei" holds the Excel output, a separator and the
// exit item.
constexpr uint16_t P = KETRA_MENU_POPUP;
// A C row is an item that sends its id. The ampersand marks the access key, so keep that letter
// unique within one menu: "Messpunkt&liste" takes L because "&Messpunkte" has M.
constexpr uint16_t C = KETRA_MENU_COMMAND;
// An S row has id 0 and a null text, so code that walks the table must look at the kind before it
// reads the text.
constexpr uint16_t S = KETRA_MENU_SEPARATOR;
} // namespace

// clang-format off
const KetraMenuEntry kLanguageMenu182[] = {
    {P, 0, 0, "&Datei"},
    {C, 1, ID_FILE_EXCEL_OUTPUT, "Ex&cel Output..."},
    {S, 1, 0, nullptr},
    {C, 1, fw::ID_APP_EXIT, "&Beenden"},
    {P, 0, 0, "&Bearbeiten"},
    {C, 1, fw::ID_EDIT_COPY, "&Kopieren..."},
    {C, 1, ID_EDIT_COPY_TO_BITMAP, "&Speichern als Bitmap..."},
    {P, 0, 0, "&Ansicht"},
    {C, 1, fw::ID_VIEW_TOOLBAR, "S&ymbolleiste"},
    {C, 1, fw::ID_VIEW_STATUS_BAR, "&Statusleiste"},
    {S, 1, 0, nullptr},
    {C, 1, ID_VIEW_CURSOR_LIST, "Messpunkt&liste"},
    {C, 1, ID_VIEW_MEASUREMENT_CURSORS, "&Messpunkte"},
    {C, 1, ID_VIEW_HOT_COLD_CURSORS, "&Warm  Kalt-Punkte"}, // two blanks
    {C, 1, ID_VIEW_RANGE, "Berei&ch"},
    {S, 1, 0, nullptr},
    {C, 1, ID_VIEW_BLUE_ISOTHERM, "&Blaue Isothermen"},
    {C, 1, ID_VIEW_RED_ISOTHERM, "&Rote Isothermen"},
    {S, 1, 0, nullptr},
    {C, 1, ID_VIEW_PROFILE, "&Profil"},
    {S, 1, 0, nullptr},
    {C, 1, ID_VIEW_OPTIONS, "&Optionen"},
    {S, 1, 0, nullptr},
    {C, 1, ID_TOOLS_REPORT_PROGRAM, "R&eportprogramm"},
    {P, 0, 0, "&Einstellungen"},
    {C, 1, ID_TOOLS_RESET_ISOTHERMS, "&Isothermen zurücksetzen"},
    {S, 1, 0, nullptr},
    {C, 1, ID_TOOLS_DOCK_OPTIONS, "Anzeige&optionen..."},
    {S, 1, 0, nullptr},
    {C, 1, ID_TOOLS_LANGUAGE, "&Sprache..."},
    {P, 0, 0, "&Hilfe"},
    {C, 1, fw::ID_APP_ABOUT, "&Info zu Halvex Ketra Imager-Serie..."},
};
// clang-format on

const size_t kLanguageMenu182Count = std::size(kLanguageMenu182);
