/*
 * Builds a main window around one view and drives its menu, status line and control bars. Commands
 * and item updates travel the route from GetCommandRoute, built afresh for each call, so they
 * follow the view and document of that moment. A command ends by asking for an idle update, which
 * refreshes the registered actions and the status panes; popup items are refreshed as their menu
 * opens. Message texts go to m_pMessageBar, and an empty one falls back to the idle message.
 */
#include "platform/framework/CFrameWnd.h"

#include "platform/framework/ActionCmdUI.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/CommandRouter.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/framework/IdleUpdater.h"
#include "platform/framework/MenuBuilder.h"
#include "platform/resources/ResourceSource.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace fw {

CFrameWnd::CFrameWnd()
{
    MapCommand(ID_VIEW_STATUS_BAR, [this] { OnBarCheck(ID_VIEW_STATUS_BAR); });
    MapCommand(ID_VIEW_TOOLBAR, [this] { OnBarCheck(ID_VIEW_TOOLBAR); });
    MapUpdate(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu);
    MapUpdate(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu);
    for (uint32_t nID : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
        MapUpdate(nID, &CFrameWnd::OnUpdateKeyIndicator);
    m_pIdle = std::make_unique<IdleUpdater>([this] { OnIdleUpdateCmdUI(); });
}

CFrameWnd::~CFrameWnd()
{
    // Destroyed first, so that no idle callback reaches a frame that is being taken apart.
    m_pIdle.reset();
    if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && pApp->m_pMainWnd == this)
        pApp->m_pMainWnd = nullptr;
    // The view goes with the window's children; it leaves its document on the way.
}

bool CFrameWnd::LoadFrame(uint32_t nIDResource, CCreateContext* pContext)
{
    // The system's default size for a new main window: three quarters of the screen.
    if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        // A free area of 1920 by 1040 gives a window of 1440 by 780; without a screen the size is
        // left alone.
        const QRect available = pScreen->availableGeometry();
        resize(available.width() * 3 / 4, available.height() * 3 / 4);
    }
    LoadMenu(nIDResource);
    // LoadMenu's result is not used: a missing menu leaves a frame without one, and OnCreate alone
    // decides success.
    return OnCreate(pContext) != -1;
}

int CFrameWnd::OnCreate(CCreateContext* pContext)
{
    return OnCreateClient(pContext) ? 0 : -1;
}

bool CFrameWnd::OnCreateClient(CCreateContext* pContext)
{
    // No factory counts as success: the frame then has no view, and the command route starts at
    // the frame.
    if (pContext == nullptr || !pContext->m_pNewViewClass)
        return true;
    std::unique_ptr<CView> pView = pContext->m_pNewViewClass();
    if (!pView)
        return false;
    m_pView = pView.release();
    setCentralWidget(m_pView); // the window owns it from here
    if (pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(m_pView);
    return true;
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pView != nullptr ? m_pView->GetDocument() : nullptr;
}

bool CFrameWnd::LoadMenu(uint32_t nIDMenu)
{
    const ResourceModule* pSource = GetResourceHandle();
    const auto entries = pSource != nullptr ? pSource->FindMenu(nIDMenu) : std::span<const KetraMenuEntry>();
    if (entries.empty())
        return false;
    MenuHooks hooks;
    hooks.onCommand = [this](uint32_t nID) { OnCommand(nID); };
    hooks.onAboutToShow = [this](QMenu* pMenu) {
        // Keeps the queued refresh in SetMessageBar from writing over a prompt while the menu is
        // open. The items are updated before the popup appears.
        m_bMenuOpen = true;
        UpdateMenu(pMenu);
    };
    hooks.onAboutToHide = [this] {
        m_bMenuOpen = false;
        ShowIdleMessage();
    };
    hooks.onHovered = [this](QAction* pAction) {
        // The prompt of the resource source in use now.
        if (const uint32_t nID = CommandIdOf(pAction); nID != 0)
            pAction->setStatusTip(GetMessageString(nID));
        SetMessageText(CommandIdOf(pAction));
    };
    BuildMenuBar(menuBar(), entries, hooks);
    // The prompts as status tips: a highlighted item shows its prompt however it was reached.
    for (QAction* pAction : menuBar()->findChildren<QAction*>())
        if (const uint32_t nID = CommandIdOf(pAction); nID != 0)
            pAction->setStatusTip(GetMessageString(nID));
    return true;
}

void CFrameWnd::RegisterControlBar(uint32_t nID, QWidget* pBar)
{
    // A second bar with the same id takes the place of the first; the map owns neither.
    m_ControlBars[nID] = pBar;
}

void CFrameWnd::SetMessageBar(QStatusBar* pBar)
{
    m_pMessageBar = pBar;
    ShowIdleMessage();
    // Again once start-up is over, from the resource source in use by then (a language library).
    QMetaObject::invokeMethod(
        this,
        [this] {
            // An open menu may be showing a prompt, and its closing brings the idle message
            // anyway.
            if (!m_bMenuOpen)
                ShowIdleMessage();
        },
        Qt::QueuedConnection);
}

void CFrameWnd::SetKeyLockState(const KeyLockState* pState)
{
    // Null goes back to the system's locks, so m_pKeyLocks is never null; an object passed in must
    // outlive its use here.
    m_pKeyLocks = pState != nullptr ? pState : &SystemKeyLockState();
}

void CFrameWnd::AddIdleAction(QAction* pAction)
{
    // Held as a QPointer, which turns null when the action is deleted, so a toolbar may drop its
    // buttons without telling the frame.
    m_IdleActions.emplace_back(pAction);
}

std::vector<CCmdTarget*> CFrameWnd::GetCommandRoute() const
{
    std::vector<CCmdTarget*> route;
    if (m_pView != nullptr) {
        route.push_back(m_pView);
        if (CDocument* pDoc = m_pView->GetDocument())
            route.push_back(pDoc);
    }
    // The route holds non-const targets, while the const update methods need it too.
    route.push_back(const_cast<CFrameWnd*>(this));
    if (CWinApp* pApp = AfxGetApp())
        route.push_back(pApp);
    return route;
}

bool CFrameWnd::OnCommand(uint32_t nID)
{
    const bool bRan = CommandRouter::Execute(GetCommandRoute(), nID);
    // Asked for even when nothing ran, so the items catch up with the state either way.
    m_pIdle->RequestUpdate();
    return bRan;
}

void CFrameWnd::NoteIdleChange()
{
    m_pIdle->NoteChange();
}

void CFrameWnd::UpdateCmdUI(CCmdUI& cmdUI) const
{
    CommandRouter::Update(GetCommandRoute(), cmdUI);
    cmdUI.Apply();
}

void CFrameWnd::UpdateMenu(QMenu* pMenu) const
{
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->isSeparator() || pAction->menu() != nullptr || CommandIdOf(pAction) == 0)
            continue;
        ActionCmdUI cmdUI(pAction);
        UpdateCmdUI(cmdUI);
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc)
{
    if (pDoc == nullptr)
        return;
    for (CView* pView : std::vector<CView*>(pDoc->GetViews()))
        pView->OnInitialUpdate();
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // Removes deleted actions first; the loop below uses the pointers unchecked.
    std::erase_if(m_IdleActions, [](const QPointer<QAction>& p) { return p.isNull(); });
    for (const QPointer<QAction>& pAction : m_IdleActions) {
        ActionCmdUI cmdUI(pAction.data());
        UpdateCmdUI(cmdUI);
    }
    // A plain QStatusBar shows messages but has no panes to update.
    if (auto* pStatusBar = dynamic_cast<CStatusBar*>(m_pMessageBar))
        pStatusBar->OnUpdateCmdUI(*this);
}

QString CFrameWnd::GetMessageString(uint32_t nID) const
{
    if (nID == 0)
        return {};
    const QString prompt = LoadResourceString(nID);
    const qsizetype nBreak = prompt.indexOf(QLatin1Char('\n'));
    // "Open a file\nOpen" gives "Open a file"; the toolbar uses the part after the break as its
    // tooltip.
    return nBreak < 0 ? prompt : prompt.left(nBreak);
}

void CFrameWnd::SetMessageText(uint32_t nID)
{
    SetMessageText(GetMessageString(nID));
}

void CFrameWnd::SetMessageText(const QString& text)
{
    if (m_pMessageBar == nullptr)
        return;
    if (text.isEmpty())
        ShowIdleMessage();
    else
        m_pMessageBar->showMessage(text);
}

void CFrameWnd::ShowIdleMessage()
{
    if (m_pMessageBar != nullptr)
        m_pMessageBar->showMessage(LoadResourceString(IDS_IDLE_MESSAGE));
}

void CFrameWnd::OnBarCheck(uint32_t nID)
{
    const auto it = m_ControlBars.find(nID);
    // An id without a bar does nothing. Visibility is judged relative to the frame, so the toggle
    // also works while the frame is hidden.
    if (it != m_ControlBars.end() && it->second != nullptr)
        it->second->setVisible(!it->second->isVisibleTo(this));
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI& cmdUI)
{
    const auto it = m_ControlBars.find(cmdUI.m_nID);
    if (it == m_ControlBars.end() || it->second == nullptr) {
        cmdUI.Enable(false);
        return;
    }
    // Visible in the frame's sense: shown unless hidden, also while the frame itself is hidden.
    cmdUI.SetCheck(it->second->isVisibleTo(this) ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI& cmdUI)
{
    // Any id but the first two reads Scroll Lock; the constructor maps just the three indicator
    // ids to this method.
    const KeyLock lock = cmdUI.m_nID == ID_INDICATOR_CAPS  ? KeyLock::Caps
                         : cmdUI.m_nID == ID_INDICATOR_NUM ? KeyLock::Num
                                                           : KeyLock::Scroll;
    // Enabled stands for a lock that is on, as a disabled pane shows no text.
    cmdUI.Enable(m_pKeyLocks->IsOn(lock));
}

bool CFrameWnd::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::StatusTip) {
        SetMessageText(static_cast<QStatusTipEvent*>(pEvent)->tip());
        // Handled here, so QMainWindow does not also treat the tip in its own way.
        return true;
    }
    return QMainWindow::event(pEvent);
}

void CFrameWnd::showEvent(QShowEvent* pEvent)
{
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        OnIdleUpdateCmdUI();
    }
    QMainWindow::showEvent(pEvent);
}

void CFrameWnd::closeEvent(QCloseEvent* pEvent)
{
    CWinApp* pApp = AfxGetApp();
    CDocument* pDoc = GetActiveDocument();
    // A refusal keeps the window open and the event loop running; a frame without a document
    // closes unasked.
    if (pDoc != nullptr && !pDoc->SaveModified()) {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
    // The main window closing ends the event loop; the documents close after it (ExitInstance).
    if (pApp != nullptr && pApp->m_pMainWnd == this)
        QCoreApplication::quit();
}

} // namespace fw
