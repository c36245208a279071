// Dialog template 189: the properties of the image.
#include "res/DialogTemplates.h"

#include "platform/framework/FrameworkIds.h"
#include "res/ResourceIds.h"

namespace res {

using namespace fw;

namespace {
// Rows are 18 units apart, with labels at 6 and values at 84, 120 wide, so both the values and the
// comment box (66 + 138) end at 204. A new row means moving everything below it down by 18 and
// raising the dialog's height to match. The control ids are unique only within this dialog: 1007
// is the ambient value here and the ambient edit on the Settings page, so look a control up
// through its own dialog.
constexpr unsigned V = DLG_VISIBLE;
// clang-format off
const DlgItem kItems[] = {
    {IDC_PROP_AMBIENT_LABEL, DlgControl::Static, 6, 6, 72, 8, V, "Ambient:"},
    {IDC_PROP_AMBIENT, DlgControl::Static, 84, 6, 120, 8, V, "<BLANK>"},
    {IDC_PROP_EMISSIVITY_LABEL, DlgControl::Static, 6, 24, 72, 8, V, "Emissivity:"},
    {IDC_PROP_EMISSIVITY, DlgControl::Static, 84, 24, 120, 8, V, "<BLANK>"},
    {IDC_PROP_SPAN_LABEL, DlgControl::Static, 6, 42, 72, 8, V, "Temp. Span:"},
    {IDC_PROP_SPAN, DlgControl::Static, 84, 42, 120, 8, V, "<BLANK>"},
    {IDC_PROP_PALETTE_LABEL, DlgControl::Static, 6, 60, 72, 8, V, "Colour Palette:"},
    {IDC_PROP_PALETTE, DlgControl::Static, 84, 60, 120, 8, V, "<BLANK>"},
    {IDC_PROP_FILENAME_LABEL, DlgControl::Static, 6, 78, 72, 8, V, "Filename:"},
    {IDC_PROP_FILENAME, DlgControl::Static, 84, 78, 120, 8, V | DLG_PATHELLIPSIS, "<BLANK>"},
    {IDC_PROP_CAPTURE_TIME_LABEL, DlgControl::Static, 6, 96, 72, 8, V, "Capture Time:"},
    {IDC_PROP_CAPTURE_TIME, DlgControl::Static, 84, 96, 120, 8, V, "<BLANK>"},
    {IDC_PROP_CAPTURE_DATE_LABEL, DlgControl::Static, 6, 114, 72, 8, V, "Capture Date:"},
    {IDC_PROP_CAPTURE_DATE, DlgControl::Static, 84, 114, 120, 8, V, "<BLANK>"},
    {IDC_PROP_MODIFIED_TIME_LABEL, DlgControl::Static, 6, 132, 72, 8, V, "Modified Time:"},
    {IDC_PROP_MODIFIED_TIME, DlgControl::Static, 84, 132, 120, 8, V, "<BLANK>"},
    {IDC_PROP_MODIFIED_DATE_LABEL, DlgControl::Static, 6, 150, 72, 8, V, "Modified Date:"},
    {IDC_PROP_MODIFIED_DATE, DlgControl::Static, 84, 150, 120, 8, V, "<BLANK>"},
    {IDC_PROP_COMMENT_LABEL, DlgControl::Static, 6, 168, 56, 8, V, "Comments:"},
    {IDC_PROP_COMMENT, DlgControl::EditMultiLine, 66, 168, 138, 54, V | DLG_TABSTOP | DLG_READONLY, nullptr},
    {IDOK, DlgControl::DefPushButton, 82, 246, 50, 14, V | DLG_TABSTOP, "OK"},
    {IDCANCEL, DlgControl::PushButton, 150, 246, 50, 14, DLG_TABSTOP, "Cancel"}, // hidden; Escape reaches it
};
// clang-format on
} // namespace

// The flag before the items is true here, which gives this dialog a system menu, unlike the
// language dialog. The button row ends at 246 + 14 = 260, leaving 9 units below it.
const DlgTemplate kPropertiesTemplate = {214, 269, "Properties", "MS Shell Dlg", 8, true, kItems};

} // namespace res
