// Dialog template 144: the language dialog.
#include "res/DialogTemplates.h"

#include "platform/framework/FrameworkIds.h"
#include "res/ResourceIds.h"

namespace res {

using namespace fw;

namespace {
// clang-format off
const DlgItem kItems[] = {
    {IDOK, DlgControl::DefPushButton, 129, 7, 50, 14, DLG_VISIBLE | DLG_TABSTOP, "OK"},
    {IDCANCEL, DlgControl::PushButton, 129, 24, 50, 14, DLG_VISIBLE | DLG_TABSTOP, "Cancel"},
    {IDC_LANGUAGE_LIST, DlgControl::ComboDropList, 12, 6, 102, 114, DLG_VISIBLE | DLG_TABSTOP, nullptr},
};
// clang-format on
} // namespace

// A caption and a modal frame, no system menu.
const DlgTemplate kLanguageTemplate = {186, 49, "Language", "MS Shell Dlg", 8, false, kItems};

} // namespace res
