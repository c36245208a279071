// The main window. For now the smallest frame that shows menu 182 and a status bar; the program's
// main frame with its toolbar and status panes replaces this file.
#pragma once

#include "platform/framework/CFrameWnd.h"

class CMainFrame : public fw::CFrameWnd {
protected:
    int OnCreate(fw::CCreateContext* pContext) override;
};
