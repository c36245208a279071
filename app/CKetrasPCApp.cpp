#include "app/CKetrasPCApp.h"

#include "app/ProgramTemplate.h"
#include "document/CKetrasPCDoc.h"
#include "platform/framework/CCommandLineInfo.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceSource.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "res/SettingsKeys.h"

#include <QApplication>

CKetrasPCApp::CKetrasPCApp()
    : fw::CWinApp(res::ProgramResources()), res::AppServices(static_cast<fw::CWinApp&>(*this)),
      m_TemplateClasses(app::ProgramTemplateClasses())
{
    SetMessageSink(&m_MessageBoxSink);
}

CKetrasPCApp::~CKetrasPCApp()
{
    // The framework's order: views and document first, then the settings, then the library.
    fw::CWinApp::ExitInstance();
    if (m_bSettingsLoaded)
        SaveSettings();
    if (m_hLanguageDll) {
        if (fw::GetResourceHandle() == &m_hLanguageDll->Resources())
            fw::SetResourceHandle(m_hExeResources);
        m_hLanguageDll.reset();
    }
    SetMessageSink(nullptr);
}

bool CKetrasPCApp::InitInstance()
{
    // 1. Common controls and the framework's base start-up: the QApplication has done both.
    if (!fw::CWinApp::InitInstance())
        return false;
    // 2. and 3. OLE and the control container: not used on this platform.
    // 4.
    SetRegistryKey(res::settings::kRegistryKey);
    // 5.
    m_hExeResources = fw::GetResourceHandle();
    // 6.
    if (!LoadLanguageLibrary())
        return false;
    // 7.
    LoadSettings();
    // 8. No recent-file list: there is none to turn off.
    // 9.
    AddDocTemplate(std::make_unique<fw::CSingleDocTemplate>(res::IDR_MAINFRAME, m_TemplateClasses));
    // 10. Creates the document, the main frame and the view.
    fw::CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return false;
    // 11.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->setWindowIcon(res::LoadMainIcon());
    // 12.
    if (m_bUseLanguageDll)
        UseLanguageResources();
    // 13. The show state handed to the program is not used.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->show();
    // 14. The caption is the document's.
    if (m_pMainWnd != nullptr) {
        if (auto* pDoc = dynamic_cast<CKetrasPCDoc*>(GetDocTemplate()->GetDocument()))
            pDoc->UpdateMainTitle(false);
    }
    return true;
}

fw::CDocument* CKetrasPCApp::OpenDocumentFile(const QString& strFileName)
{
    return fw::CWinApp::OpenDocumentFile(strFileName);
}

QString CKetrasPCApp::GetProgramFolder() const
{
    return m_strProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_strProgramFolder;
}
