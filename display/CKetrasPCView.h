// The main window's view. For now an empty view; the program's view with its panes and timers
// replaces this file.
#pragma once

#include "platform/framework/CView.h"

class CKetrasPCView : public fw::CView {
};
