/*
 * Builds the window's menu and bars when the frame is created, then refreshes four status panes
 * through update handlers. The constructor ties each pane's ID to its handler; the handler asks
 * the active document for the present value, formats it with a string resource and hands it to
 * SetPane, which turns the ID into a pane position. With no document a handler leaves its pane
 * untouched, whereas a document without a value to show blanks it.
 */
#include "app/CMainFrame.h"

#include "app/CKetrasPCApp.h"
#include "document/CKetrasPCDoc.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/FrameworkIds.h"
#include "res/CommandIds.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

namespace {

// The status bar's panes in order: the message pane, the program's four, the keyboard locks.
const uint32_t kIndicators[] = {
    fw::ID_SEPARATOR,
    res::ID_INDICATOR_CONNECTION,
    res::ID_INDICATOR_ISOTHERM_DIFF,
    res::ID_INDICATOR_HOVER_POINT,
    res::ID_INDICATOR_HOVER_TEMP,
    fw::ID_INDICATOR_CAPS,
    fw::ID_INDICATOR_NUM,
    fw::ID_INDICATOR_SCRL,
};

constexpr int kConnectionPaneWidth = 100;
constexpr int kIsothermDiffPaneWidth = 100;

} // namespace

CMainFrame::CMainFrame()
{
    MapUpdate(res::ID_INDICATOR_CONNECTION, &CMainFrame::OnUpdateConnectionPane);
    MapUpdate(res::ID_INDICATOR_ISOTHERM_DIFF, &CMainFrame::OnUpdateIsothermDiffPane);
    MapUpdate(res::ID_INDICATOR_HOVER_POINT, &CMainFrame::OnUpdateHoverPointPane);
    MapUpdate(res::ID_INDICATOR_HOVER_TEMP, &CMainFrame::OnUpdateHoverTempPane);
}

int CMainFrame::OnCreate(fw::CCreateContext* pContext)
{
    if (fw::CFrameWnd::OnCreate(pContext) == -1)
        return -1;

    // The menu of the language library when one is in use; the rest is the program's own.
    CKetrasPCApp* pApp = GetKetrasApp();
    const bool bLanguage = pApp != nullptr && pApp->m_bUseLanguageDll;
    // Start-up creates this frame before it makes the language library current for good, so the
    // library is switched in just for the menu. Switching back must come before the bars are made,
    // as they belong to the program's own resources.
    if (bLanguage)
        pApp->UseLanguageResources();
    LoadMenu(res::IDR_MAINFRAME); // without one there, the window keeps the framework's menu
    if (bLanguage)
        pApp->UseExeResources();

    // The window is the parent and deletes its children, so the failure returns below need no
    // cleanup.
    m_pToolBar = new fw::CToolBar(this);
    if (!m_pToolBar->CreateEx(this) || !m_pToolBar->LoadToolBar(res::FindToolBar(res::IDR_MAINFRAME)))
        return -1;

    m_pStatusBar = new fw::CStatusBar(this);
    if (!m_pStatusBar->Create(this) || !m_pStatusBar->SetIndicators(kIndicators))
        return -1;
    // The first argument is a position in kIndicators, where 0 is the message pane; inserting a
    // pane ahead of these two means changing both numbers.
    m_pStatusBar->SetPaneInfo(1, res::ID_INDICATOR_CONNECTION, fw::SBPS_NORMAL, kConnectionPaneWidth);
    m_pStatusBar->SetPaneInfo(2, res::ID_INDICATOR_ISOTHERM_DIFF, fw::SBPS_NORMAL, kIsothermDiffPaneWidth);
    return 0;
}

void CMainFrame::SetPane(uint32_t nID, const QString& text)
{
    // Null before OnCreate has made the bar, and again once the bar is destroyed, since QPointer
    // clears itself.
    if (m_pStatusBar != nullptr)
        m_pStatusBar->SetPaneText(m_pStatusBar->CommandToIndex(nID), text, true);
}

void CMainFrame::OnUpdateConnectionPane(fw::CCmdUI& /*cmdUI*/)
{
    // The cast gives null both for no document and for one of another class.
    auto* pDoc = dynamic_cast<CKetrasPCDoc*>(GetActiveDocument());
    const res::AppServices* pApp = res::GetAppServices();
    if (pDoc == nullptr)
        return;
    const bool bOpen = pDoc->GetSerialPort().IsOpen();
    SetPane(res::ID_INDICATOR_CONNECTION, pApp->LoadResString(bOpen ? res::IDS_CONNECTED : res::IDS_DISCONNECTED));
}

void CMainFrame::OnUpdateIsothermDiffPane(fw::CCmdUI& /*cmdUI*/)
{
    auto* pDoc = dynamic_cast<CKetrasPCDoc*>(GetActiveDocument());
    const res::AppServices* pApp = res::GetAppServices();
    if (pDoc == nullptr)
        return;
    double dDifference = 0.0;
    QString text;
    // The unit is read from the image at each update, next to the number it belongs to.
    if (pDoc->GetIsothermDifference(dDifference))
        text = pApp->FormatResString(res::ID_INDICATOR_ISOTHERM_DIFF, {dDifference, pDoc->m_Image.m_strUnitText});
    // Also reached with an empty text, so an old difference does not stay on show.
    SetPane(res::ID_INDICATOR_ISOTHERM_DIFF, text);
}

void CMainFrame::OnUpdateHoverPointPane(fw::CCmdUI& /*cmdUI*/)
{
    auto* pDoc = dynamic_cast<CKetrasPCDoc*>(GetActiveDocument());
    const res::AppServices* pApp = res::GetAppServices();
    if (pDoc == nullptr)
        return;
    int x = 0;
    int y = 0;
    QString text;
    if (pDoc->GetHoverPoint(x, y))
        text = pApp->FormatResString(res::ID_INDICATOR_HOVER_POINT, {x, y});
    SetPane(res::ID_INDICATOR_HOVER_POINT, text);
}

void CMainFrame::OnUpdateHoverTempPane(fw::CCmdUI& /*cmdUI*/)
{
    auto* pDoc = dynamic_cast<CKetrasPCDoc*>(GetActiveDocument());
    const res::AppServices* pApp = res::GetAppServices();
    if (pDoc == nullptr)
        return;
    double dTemperature = 0.0;
    QString text;
    if (pDoc->GetHoverTemperature(dTemperature))
        text = pApp->FormatResString(res::ID_INDICATOR_HOVER_TEMP, {dTemperature, pDoc->m_Image.m_strUnitText});
    SetPane(res::ID_INDICATOR_HOVER_TEMP, text);
}
