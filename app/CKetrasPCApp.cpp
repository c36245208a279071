#include "app/CKetrasPCApp.h"

#include "app/CAboutDlg.h"
#include "app/ProgramTemplate.h"
#include "document/CKetrasPCDoc.h"
#include "document/ImageFileNames.h"
#include "platform/framework/CCommandLineInfo.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/os/FileNames.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceSource.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "res/SettingsKeys.h"
#include "res/StringIds.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

CKetrasPCApp::CKetrasPCApp()
    : fw::CWinApp(res::ProgramResources()), res::AppServices(static_cast<fw::CWinApp&>(*this)),
      m_TemplateClasses(app::ProgramTemplateClasses())
{
    SetMessageSink(&m_MessageBoxSink);
    SetFileDialogSink(&m_FileDialogSink);
    MapCommand(fw::ID_FILE_OPEN, &CKetrasPCApp::OnFileOpen);
    MapCommand(fw::ID_APP_ABOUT, &CKetrasPCApp::OnAppAbout);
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
    SetFileDialogSink(nullptr);
}

bool CKetrasPCApp::InitInstance()
{
    // The common controls and the framework's base start-up: the QApplication has done both.
    if (!fw::CWinApp::InitInstance())
        return false;
    // OLE and the control container are not used on this platform.
    // The settings store: "Halvex/Ketra Fever Imager/Thermal Imager.ini" under the profile root.
    SetRegistryKey(res::settings::kRegistryKey);
    // The program's own resources, for the switches back from a language library.
    m_hExeResources = fw::GetResourceHandle();
    // The language library; start-up always keeps the program's own resources.
    if (!LoadLanguageLibrary())
        return false;
    LoadSettings();
    // There is no recent-file list to turn off.
    AddDocTemplate(std::make_unique<fw::CSingleDocTemplate>(res::IDR_MAINFRAME, m_TemplateClasses));
    // The command line: creates the document, the main frame and the view, and opens an image named there.
    fw::CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // The program takes one image and no options; what it does not take is named, and start-up goes on.
    for (const QString& argument : cmdInfo.m_Ignored)
        std::fprintf(stderr, "%s: argument \"%s\" ignored (usage: %s [--] [IMAGE.bmp])\n", qPrintable(GetAppName()),
                     fw::EncodeFileName(argument).constData(), qPrintable(QCoreApplication::applicationName()));
    if (!ProcessShellCommand(cmdInfo))
        return false;
    if (m_pMainWnd != nullptr)
        m_pMainWnd->setWindowIcon(res::LoadMainIcon());
    // A language library in use becomes the current resource source for the rest of the run.
    if (m_bUseLanguageDll)
        UseLanguageResources();
    // The main window is shown as it is; the show state handed to the program is not used.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->show();
    // The caption is the document's.
    if (m_pMainWnd != nullptr) {
        if (auto* pDoc = dynamic_cast<CKetrasPCDoc*>(GetDocTemplate()->GetDocument()))
            pDoc->UpdateMainTitle(false);
    }
    return true;
}

void CKetrasPCApp::OnAppAbout()
{
    const QString strCaption = LoadResString(res::IDS_ABOUT_CAPTION);
    QString strProduct;
    LoadAppCaption(strProduct);
    CAboutDlg aboutDlg;
    aboutDlg.m_strCaption = strCaption;
    aboutDlg.m_strProduct = strProduct;
    aboutDlg.DoModal();
}

QString CKetrasPCApp::GetProgramFolder() const
{
    return m_strProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_strProgramFolder;
}

void CKetrasPCApp::OnFileOpen()
{
    fw::CSingleDocTemplate* pTemplate = GetDocTemplate();
    auto* pDoc = pTemplate != nullptr ? dynamic_cast<CKetrasPCDoc*>(pTemplate->GetDocument()) : nullptr;
    if (pDoc == nullptr || pDoc->GetViews().empty())
        return;

    fw::FileDialogRequest request;
    request.bOpen = true;
    request.nViewCommand = fw::VIEW_THUMBNAILS;
    request.nFlags = fw::OFN_HIDEREADONLY | fw::OFN_OVERWRITEPROMPT | fw::OFN_EXPLORER;
    request.title = LoadResString(res::IDS_OPEN_TITLE);
    request.defaultExtension = QStringLiteral("bmp");
    request.filters = {{QStringLiteral("Ketra Series (*.bmp)"), QStringLiteral("*.bmp")}};
    const std::optional<QString> strPath = GetFileDialogSink().RunFileDialog(request);
    if (!strPath)
        return;

    // A set that cannot be opened leaves the current image, and the caption, as they were.
    OpenDocumentFile(*strPath);
    if (!pDoc->m_bLoadOk)
        return;
    QString strCaption;
    LoadAppCaption(strCaption);
    if (m_pMainWnd != nullptr)
        m_pMainWnd->setWindowTitle(document::MainTitle(QFileInfo(*strPath).fileName(), pDoc->IsModified(), strCaption));
}
