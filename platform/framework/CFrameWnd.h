// The frame window base: the main window that holds the view, the menu of its resource set, the
// control bars, the command route (view, document, frame, application) and the idle-time updates.
#pragma once

#include "platform/framework/CCmdTarget.h"
#include "platform/os/KeyLockState.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QStatusBar;

namespace fw {

class CDocument;
class CView;
class IdleUpdater;

struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    std::function<std::unique_ptr<CView>()> m_pNewViewClass;
};

class CFrameWnd : public QMainWindow, public CCmdTarget {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window: the menu of the resource set from the current resource source (when there
    // is one), then OnCreate. False when OnCreate fails.
    bool LoadFrame(uint32_t nIDResource, CCreateContext* pContext);

    CView* GetActiveView() const { return m_pView; }
    CDocument* GetActiveDocument() const;

    // Makes the menu with this id of the current resource source the window's menu. False, and the
    // menu unchanged, when the source has no such menu.
    bool LoadMenu(uint32_t nIDMenu);

    // The control bar that commands ID_VIEW_STATUS_BAR and ID_VIEW_TOOLBAR show and hide.
    void RegisterControlBar(uint32_t nID, QWidget* pBar);
    // The status bar that shows command prompts and the idle message; a CStatusBar also gets its
    // panes updated at idle time.
    void SetMessageBar(QStatusBar* pBar);
    // Where the key indicators read the keyboard locks; the system's unless set.
    void SetKeyLockState(const KeyLockState* pState);
    // Toolbar actions and other items updated when the event loop goes idle.
    void AddIdleAction(QAction* pAction);

    // The route: active view, its document, this frame, the application.
    std::vector<CCmdTarget*> GetCommandRoute() const;
    // Runs a command of a menu item or toolbar button, if its update rule still enables it.
    bool OnCommand(uint32_t nID);
    // Something the idle update shows may have changed outside a command or an input event (a timer's
    // work): the update runs at the next idle moment.
    void NoteIdleChange();
    // Updates one item through the route and applies the result.
    void UpdateCmdUI(CCmdUI& cmdUI) const;
    // Updates every item of one popup of the menu.
    void UpdateMenu(QMenu* pMenu) const;

    // The status-bar text of a command: its prompt up to the line break.
    virtual QString GetMessageString(uint32_t nID) const;
    // Shows a text in the message pane; an empty text shows the idle message.
    void SetMessageText(const QString& text);
    // Shows the prompt of a command; the idle message for id 0 or a command without a prompt.
    void SetMessageText(uint32_t nID);

    // Sends every view of the document its initial update.
    void InitialUpdateFrame(CDocument* pDoc);

protected:
    // Window creation; 0 on success, -1 to fail. The base creates the client area (OnCreateClient).
    virtual int OnCreate(CCreateContext* pContext);
    virtual bool OnCreateClient(CCreateContext* pContext);
    // The idle update: the idle items and the status bar's panes. Also runs once just before the
    // window is first shown, so no pane shows its sizing text.
    virtual void OnIdleUpdateCmdUI();

    void closeEvent(QCloseEvent* pEvent) override;
    // Status tips of menu items and buttons: a tip in the message pane, the idle message when the
    // tip is empty (the pointer left, the menu closed).
    bool event(QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void OnBarCheck(uint32_t nID);
    void OnUpdateControlBarMenu(CCmdUI& cmdUI);
    void OnUpdateKeyIndicator(CCmdUI& cmdUI);
    void ShowIdleMessage();

    CView* m_pView = nullptr;
    std::map<uint32_t, QWidget*> m_ControlBars;
    QStatusBar* m_pMessageBar = nullptr;
    std::vector<QPointer<QAction>> m_IdleActions;
    std::unique_ptr<IdleUpdater> m_pIdle;
    const KeyLockState* m_pKeyLocks = &SystemKeyLockState();
    bool m_bMenuOpen = false;
    bool m_bShownOnce = false;
};

} // namespace fw
