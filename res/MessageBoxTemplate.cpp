// Dialog template 152: the program's message box.
#include "res/DialogTemplates.h"

#include "platform/framework/FrameworkIds.h"
#include "res/ResourceIds.h"

namespace res {

using namespace fw;

namespace {
// Lacking DLG_VISIBLE, all four buttons start hidden and must be shown as needed. No and OK fill
// the same rectangle at 102, 30, so showing both would make them overlap.
constexpr unsigned kHiddenButton = DLG_TABSTOP;
// clang-format off
const DlgItem kItems[] = {
    {IDYES, DlgControl::PushButton, 48, 30, 48, 14, kHiddenButton, "Yes"},
    {IDNO, DlgControl::PushButton, 102, 30, 50, 14, kHiddenButton, "No"},
    {IDOK, DlgControl::DefPushButton, 102, 30, 50, 14, kHiddenButton, "OK"},
    {IDCANCEL, DlgControl::PushButton, 157, 30, 50, 14, kHiddenButton, "Cancel"},
    {IDC_MESSAGE_ICON, DlgControl::Icon, 6, 6, 21, 20, DLG_VISIBLE, nullptr},
    {IDC_MESSAGE_TEXT, DlgControl::Static, 42, 12, 204, 8, DLG_VISIBLE, "Message"},
};
// clang-format on
} // namespace

// The buttons end at 30 + 14 = 44 of 53 units, so a text taller than its 8 units needs the layout
// moved.
const DlgTemplate kMessageBoxTemplate = {250, 53, "Message", "MS Shell Dlg", 8, false, kItems};

} // namespace res
