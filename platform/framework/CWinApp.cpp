/*
 * Holds the application-wide services behind one global pointer and runs the program from start to
 * exit. Run seeds the colours, calls InitInstance, enters the Qt event loop and ends in
 * ExitInstance on both the failing and the normal path. Profile calls go to the ProfileStore that
 * SetRegistryKey makes; before that, reads return the default and writes return false. Document
 * calls go to the one template, and message boxes, file dialogs and the clipboard sit behind
 * replaceable sinks.
 */
#include "platform/framework/CWinApp.h"

#include "platform/framework/CCommandLineInfo.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/gdi/SysColours.h"
#include "platform/os/QuitOnSignals.h"
#include "platform/resources/ResourceSource.h"

#include <QApplication>

namespace fw {

namespace {
CWinApp* s_pApp = nullptr;
}

CWinApp* AfxGetApp()
{
    return s_pApp;
}

CWinApp::CWinApp(const ResourceModule& exeResources, const QString& strAppName)
{
    s_pApp = this;
    SetResourceHandle(&exeResources);
    m_strAppName = strAppName.isEmpty() ? exeResources.LoadString(IDS_APP_TITLE) : strAppName;
    MapCommand(ID_APP_EXIT, &CWinApp::OnAppExit);
}

CWinApp::~CWinApp()
{
    // Explicit, because closing the document can run code that asks for the application: the
    // global pointer and the sinks are still valid here, whereas member order would destroy the
    // sinks first.
    m_pDocTemplate.reset();
    if (s_pApp == this)
        s_pApp = nullptr;
}

int CWinApp::ExitInstance()
{
    if (m_pDocTemplate)
        m_pDocTemplate->CloseAllDocuments();
    // The template's frame, to which OpenDocumentFile may have set this, has been destroyed by
    // now.
    m_pMainWnd = nullptr;
    return 0;
}

int CWinApp::Run()
{
    // The main window's close ends the loop explicitly; a closing dialog never does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The panes' system colours follow the desktop's palette.
    SeedSysColours(QApplication::palette());
    if (!InitInstance()) {
        // A failed InitInstance may already have opened a document.
        ExitInstance();
        return 1;
    }
    // A quit requested before the loop starts would have no effect on exec(), which would then run
    // on; hence the check.
    const int nCode = QuitOnSignals::QuitRequested() ? 0 : QApplication::exec();
    ExitInstance();
    return nCode;
}

void CWinApp::SetRegistryKey(const QString& strKey)
{
    // The root is read here, so SetProfileRoot has to be called before. A key of A\B with the
    // application name App gives root/A/B/App.ini.
    const QString root = m_strProfileRoot.isEmpty() ? DefaultProfileRoot() : m_strProfileRoot;
    QString key = strKey;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_pProfile = std::make_unique<ProfileStore>(root + QLatin1Char('/') + key + QLatin1Char('/') + m_strAppName +
                                                QStringLiteral(".ini"));
}

QString CWinApp::GetProfilePath() const
{
    return m_pProfile ? m_pProfile->FilePath() : QString();
}

int CWinApp::GetProfileInt(const QString& section, const QString& entry, int nDefault) const
{
    return m_pProfile ? m_pProfile->GetInt(section, entry, nDefault) : nDefault;
}

QString CWinApp::GetProfileString(const QString& section, const QString& entry, const QString& strDefault) const
{
    return m_pProfile ? m_pProfile->GetString(section, entry, strDefault) : strDefault;
}

bool CWinApp::WriteProfileInt(const QString& section, const QString& entry, int nValue)
{
    return m_pProfile && m_pProfile->WriteInt(section, entry, nValue);
}

bool CWinApp::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    return m_pProfile && m_pProfile->WriteString(section, entry, value);
}

void CWinApp::BeginProfileBatch()
{
    if (m_pProfile)
        m_pProfile->BeginBatch();
}

bool CWinApp::EndProfileBatch()
{
    return m_pProfile && m_pProfile->EndBatch();
}

QString CWinApp::GetProfileError() const
{
    return m_pProfile ? m_pProfile->ErrorString() : QStringLiteral("there is no settings store");
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate)
{
    m_pDocTemplate = std::move(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const QString& strFileName)
{
    return m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(strFileName) : nullptr;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    if (m_Arguments) {
        // Qualified, since the member of the same name hides the free function.
        fw::ParseCommandLine(*m_Arguments, info);
        return;
    }
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst(); // the program itself
    fw::ParseCommandLine(arguments, info);
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    if (!m_pDocTemplate)
        return false;
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen)
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    // Every command other than FileOpen ends here, and the empty path makes a new document.
    return m_pDocTemplate->OpenDocumentFile(QString()) != nullptr;
}

void CWinApp::SetMessageSink(MessageSink* pSink)
{
    // Null brings back the built-in sink, so the pointer is never null and GetMessageSink can
    // dereference it. A sink passed in is not owned and has to outlive its use here.
    m_pMessageSink = pSink != nullptr ? pSink : &m_SystemMessageSink;
}

void CWinApp::SetFileDialogSink(FileDialogSink* pSink)
{
    m_pFileDialogSink = pSink != nullptr ? pSink : &m_QtFileDialogSink;
}

void CWinApp::SetClipboardSink(ClipboardSink* pSink)
{
    m_pClipboardSink = pSink != nullptr ? pSink : &m_SystemClipboardSink;
}

int CWinApp::AfxMessageBox(const QString& text, MsgStyle style)
{
    MessageBoxRequest request;
    request.kind = MessageBoxRequest::Kind::System;
    request.text = text;
    request.caption = m_strAppName;
    request.nButtons = style.buttons;
    request.nIcon = style.icon;
    return m_pMessageSink->ShowMessageBox(request);
}

void CWinApp::OnAppExit()
{
    // close() asks the window, which can refuse and leave the program running.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->close();
}

} // namespace fw
