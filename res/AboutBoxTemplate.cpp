// Dialog template 100: the About box.
#include "res/DialogTemplates.h"

#include "platform/framework/FrameworkIds.h"
#include "res/ResourceIds.h"

namespace res {

using namespace fw;

namespace {
// clang-format off
const DlgItem kItems[] = {
    {IDC_STATIC, DlgControl::Bitmap, 6, 6, 0, 0, DLG_VISIBLE, kAboutBitmapPath},
    // As wide as the line below: the product line set at run time is longer than the template's.
    {IDC_ABOUT_PRODUCT, DlgControl::Static, 12, 60, 246, 8, DLG_VISIBLE, "Halvex Ketra Series Imager"},
    {IDC_STATIC, DlgControl::Static, 12, 73, 119, 8, DLG_VISIBLE, "Version 1.0.0.0"},
    {IDC_STATIC, DlgControl::Static, 12, 84, 246, 8, DLG_VISIBLE, "Fever screening with a 47 × 47 pixel radiometric thermal imager"},
    {IDOK, DlgControl::DefPushButton, 204, 6, 50, 16, DLG_VISIBLE | DLG_TABSTOP | DLG_GROUP, "OK"},
};
// clang-format on
} // namespace

const DlgTemplate kAboutBoxTemplate = {268, 101, "About Halvex Ketra Series Imager", "MS Shell Dlg", 8, true, kItems};

} // namespace res
