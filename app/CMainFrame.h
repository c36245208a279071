// The main window: menu 182 of the current resource source, toolbar 182 and the status bar of the
// program's own resources, and the status panes kept up to date at idle time: the connection, the
// isotherm difference, the pixel under the mouse and its temperature, then the keyboard locks.
#pragma once

#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"

#include <QPointer>

class CMainFrame : public fw::CFrameWnd {
public:
    CMainFrame();

    void OnUpdateConnectionPane(fw::CCmdUI& cmdUI);
    void OnUpdateIsothermDiffPane(fw::CCmdUI& cmdUI);
    void OnUpdateHoverPointPane(fw::CCmdUI& cmdUI);
    void OnUpdateHoverTempPane(fw::CCmdUI& cmdUI);

    fw::CStatusBar* GetStatusBar() const { return m_pStatusBar; }
    fw::CToolBar* GetToolBar() const { return m_pToolBar; }

protected:
    // 0 when the menu, the toolbar and the status bar are made; -1 when the toolbar, its bitmap or
    // an indicator string is missing.
    int OnCreate(fw::CCreateContext* pContext) override;

private:
    // The pane's text, at once.
    void SetPane(uint32_t nID, const QString& text);

    // Owned by the window, as its children.
    QPointer<fw::CStatusBar> m_pStatusBar;
    QPointer<fw::CToolBar> m_pToolBar;
};
