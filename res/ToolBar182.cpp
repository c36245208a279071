// Toolbar 182 of the program's own resources: twelve buttons in six groups, pictures from
// Toolbar182.xpm (drawn by make_toolbar182.py).
#include "res/ProgramResources.h"

#include "res/CommandIds.h"
#include "res/ResourceIds.h"

namespace res {

namespace {

#include "res/Toolbar182.xpm"

using fw::ID_SEPARATOR;

// clang-format off
const uint32_t kToolBar182Items[] = {
    ID_TOOLS_CONNECT, ID_TOOLS_DISCONNECT,
    ID_SEPARATOR,
    ID_TOOLS_PAUSE,
    ID_SEPARATOR,
    ID_VIEW_SETTINGS, ID_VIEW_CURSOR_LIST, ID_VIEW_SPAN_CONTROL,
    ID_SEPARATOR,
    ID_VIEW_REFERENCE_CURSOR,
    ID_SEPARATOR,
    ID_VIEW_BLUE_ISOTHERM, ID_VIEW_RED_ISOTHERM,
    ID_SEPARATOR,
    ID_TOOLS_CONT_AUTO_SPAN, ID_TOOLS_SINGLE_AUTO_SPAN,
    ID_SEPARATOR,
    fw::ID_APP_ABOUT,
};
// clang-format on

const fw::ToolBarResource kToolBar182 = {IDR_MAINFRAME, 16, 15, kToolBar182Items, toolbar182_xpm};

} // namespace

const fw::ToolBarResource* FindToolBar(uint32_t nID)
{
    return nID == IDR_MAINFRAME ? &kToolBar182 : nullptr;
}

} // namespace res
