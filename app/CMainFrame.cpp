#include "app/CMainFrame.h"

#include "platform/framework/FrameworkIds.h"

#include <QStatusBar>

int CMainFrame::OnCreate(fw::CCreateContext* pContext)
{
    if (fw::CFrameWnd::OnCreate(pContext) == -1)
        return -1;
    auto* pStatusBar = new QStatusBar(this);
    setStatusBar(pStatusBar);
    RegisterControlBar(fw::ID_VIEW_STATUS_BAR, pStatusBar);
    SetMessageBar(pStatusBar);
    return 0;
}
