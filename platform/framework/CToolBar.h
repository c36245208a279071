// The frame's toolbar: one button per command of a toolbar resource, each a QAction that runs and
// updates through the frame's command route like a menu item, with its prompt as status text and
// tooltip.
#pragma once

#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ToolBarResource.h"

#include <QToolBar>
#include <cstdint>

class QAction;

namespace fw {

class CFrameWnd;

class CToolBar : public QToolBar {
public:
    explicit CToolBar(QWidget* pParent = nullptr);

    // Puts the bar at the top of the frame, not movable and not floating, and makes it the control
    // bar that the command with its id shows and hides.
    bool CreateEx(CFrameWnd* pParentWnd, uint32_t nID = AFX_IDW_TOOLBAR);
    // Makes the buttons, their pictures cut from the resource's bitmap. False for no resource, a
    // bitmap that cannot be read or one too small for the buttons, or a bar not created.
    bool LoadToolBar(const ToolBarResource* pResource);

    // The button of a command; null when the bar has none.
    QAction* FindAction(uint32_t nID) const;

private:
    CFrameWnd* m_pFrame = nullptr;
};

} // namespace fw
