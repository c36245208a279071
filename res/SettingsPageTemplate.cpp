// Dialog template 135: the Settings page. The labels' texts are replaced from the string table when
// the page is made; the hidden controls are never shown.
#include "res/DialogTemplates.h"

#include "res/ResourceIds.h"

namespace res {

using namespace fw;

namespace {
// For labels, the dividing line and the two spin controls: visible, but no tab stop. Each spin
// control sits against its edit, which starts at 78 and is 108 wide, so the spin begins at 186;
// change one width and the other position must follow.
constexpr unsigned kShown = DLG_VISIBLE;
// Rows add their own flags to this. The emissivity edit is read-only yet keeps its tab stop, the
// difference alarm edit is visible but starts disabled, and DLG_LEFTTEXT puts a button's text on
// its left.
constexpr unsigned kInput = DLG_VISIBLE | DLG_TABSTOP;
// Leaves out both DLG_VISIBLE and DLG_TABSTOP and also disables the control, so it takes no input.
// Three of the hidden labels share IDC_STATIC and so cannot be told apart by id, unlike the hidden
// combo boxes and buttons. A combo box's height includes its dropped list, which is why the
// palette list can be 98 units high while the next row starts only 18 units lower.
constexpr unsigned kHidden = DLG_DISABLED;
// clang-format off
const DlgItem kItems[] = {
    {IDC_LABEL_PALETTE, DlgControl::Static, 6, 6, 72, 12, kShown, "Colour Palette:"},
    {IDC_PALETTE, DlgControl::ComboDropList, 78, 6, 120, 98, kInput, nullptr},
    {IDC_LABEL_UNITS, DlgControl::Static, 6, 24, 72, 8, kShown, "Units:"},
    {IDC_UNITS, DlgControl::ComboDropList, 78, 24, 120, 138, kInput, nullptr},
    {IDC_LABEL_TEMP_SPAN, DlgControl::Static, 6, 42, 66, 12, kShown, "Temp. Span:"},
    {IDC_MIN_SPAN, DlgControl::Edit, 78, 42, 36, 12, kInput, nullptr},
    {IDC_LABEL_TO, DlgControl::StaticCenter, 117, 44, 23, 8, kShown, "to"},
    {IDC_MAX_SPAN, DlgControl::Edit, 144, 42, 36, 12, kInput, nullptr},
    {IDC_LABEL_AMBIENT, DlgControl::Static, 6, 60, 72, 8, kShown, "Ambient:"},
    {IDC_AMBIENT, DlgControl::Edit, 78, 60, 108, 12, kInput, nullptr},
    {IDC_AMBIENT_SPIN, DlgControl::UpDown, 186, 60, 11, 12, kShown, nullptr},
    {IDC_LABEL_EMISSIVITY, DlgControl::Static, 6, 78, 72, 8, kShown, "Emissivity:"},
    {IDC_EMISSIVITY, DlgControl::Edit, 78, 78, 120, 12, kInput | DLG_READONLY, nullptr},
    {IDC_LABEL_TEMP_CORRECTION, DlgControl::Static, 6, 96, 72, 8, kShown, "Temp. Correction:"},
    {IDC_TEMP_CORRECTION, DlgControl::Edit, 78, 96, 108, 12, kInput, nullptr},
    {IDC_CORRECTION_SPIN, DlgControl::UpDown, 186, 96, 11, 12, kShown, nullptr},
    {IDC_STATIC, DlgControl::EtchedLine, 0, 120, 204, 1, kShown, nullptr},
    {IDC_LABEL_MAX_ALARM, DlgControl::Static, 6, 132, 66, 12, kShown, "Max Temp Alarm:"},
    {IDC_MAX_ALARM, DlgControl::Edit, 78, 132, 36, 12, kInput, nullptr},
    {IDC_MAX_TEMP_ALARM_MODE, DlgControl::AutoRadio, 180, 132, 16, 10, kInput | DLG_LEFTTEXT, nullptr},
    {IDC_LABEL_DIFF_ALARM, DlgControl::Static, 6, 150, 66, 12, kShown, "Temp Diff Alarm:"},
    {IDC_DIFF_ALARM, DlgControl::Edit, 78, 150, 36, 12, kInput | DLG_DISABLED, nullptr},
    {IDC_DIFF_ALARM_MODE, DlgControl::AutoRadio, 180, 150, 16, 10, kInput | DLG_LEFTTEXT, nullptr},
    {IDC_LABEL_AUDIBLE_ALARM, DlgControl::Static, 6, 168, 66, 12, kShown, "Audible Alarm:"},
    {IDC_AUDIBLE_ALARM, DlgControl::AutoCheck, 180, 168, 16, 10, kInput | DLG_LEFTTEXT, nullptr},
    {IDC_WAV_PATH, DlgControl::Edit, 6, 180, 174, 12, kInput, nullptr},
    {IDC_BROWSE_WAV, DlgControl::PushButton, 180, 180, 18, 12, kInput, "..."},

    {IDC_LABEL_INTERPOLATION, DlgControl::Static, 6, 202, 66, 8, kHidden, "Interpolation:"},
    {IDC_INTERPOLATION, DlgControl::ComboDropList, 78, 200, 120, 60, kHidden, nullptr},
    {IDC_STATIC, DlgControl::Static, 6, 220, 66, 8, kHidden, "Visible Blend:"},
    {IDC_BLEND, DlgControl::ComboDropList, 78, 218, 120, 60, kHidden, nullptr},
    {IDC_STATIC, DlgControl::Static, 6, 238, 66, 8, kHidden, "Orientation:"},
    {IDC_ORIENTATION, DlgControl::ComboDropList, 78, 236, 120, 60, kHidden, nullptr},
    {IDC_AUTO_SPAN, DlgControl::PushButton, 6, 254, 50, 14, kHidden, "Auto Span"},
    {IDC_STATIC, DlgControl::Static, 6, 276, 66, 8, kHidden, "Image Alignment:"},
    {IDC_ALIGN_UP, DlgControl::PushButton, 100, 272, 20, 14, kHidden, "/\\"},
    {IDC_ALIGN_LEFT, DlgControl::PushButton, 78, 288, 20, 14, kHidden, "<<"},
    {IDC_ALIGN_RESET, DlgControl::PushButton, 100, 288, 20, 14, kHidden, "Reset"},
    {IDC_ALIGN_RIGHT, DlgControl::PushButton, 122, 288, 20, 14, kHidden, ">>"},
    {IDC_ALIGN_DOWN, DlgControl::PushButton, 100, 304, 20, 14, kHidden, "\\/"},
};
// clang-format on
} // namespace

// The visible controls end at 180 + 12 = 192, while the hidden ones run from 200 to 304 + 14 =
// 318, so most of the lower part of the 330 units looks empty. A control placed there would share
// its space with hidden ones.
const DlgTemplate kSettingsPageTemplate = {204, 330, "Display", "MS Shell Dlg", 8, false, kItems};

} // namespace res
