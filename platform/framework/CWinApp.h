// The application base: the global application pointer, the profile functions over the settings
// store, the document template, command-line processing, the message and file-dialog sinks, and the
// framework's own application commands.
#pragma once

#include "platform/framework/CCmdTarget.h"
#include "platform/framework/ClipboardSink.h"
#include "platform/framework/FileDialogSink.h"
#include "platform/framework/MessageSink.h"
#include "platform/framework/QtFileDialogSink.h"
#include "platform/framework/SystemMessageSink.h"
#include "platform/settings/ProfileStore.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace fw {

class CCommandLineInfo;
class CDocument;
class CFrameWnd;
class CSingleDocTemplate;
class ResourceModule;

class CWinApp : public CCmdTarget {
public:
    // The program's own resources become the current resource source. Without an application name
    // the name is the program's string IDS_APP_TITLE.
    explicit CWinApp(const ResourceModule& exeResources, const QString& strAppName = {});
    ~CWinApp() override;

    virtual bool InitInstance() { return true; }
    // Closes the document (frame and views first). Returns the exit code.
    virtual int ExitInstance();
    // The system colours from the palette, InitInstance, the event loop, ExitInstance; 1 when
    // InitInstance fails, else the loop's code.
    int Run();

    const QString& GetAppName() const { return m_strAppName; }

    // Settings store: the file <profile root>/<key with "\" as "/">/<application name>.ini.
    void SetRegistryKey(const QString& strKey);
    // The folder the store lives under; DefaultProfileRoot() unless set (tests set a temporary one).
    void SetProfileRoot(const QString& strRoot) { m_strProfileRoot = strRoot; }
    // Empty until SetRegistryKey.
    QString GetProfilePath() const;
    int GetProfileInt(const QString& section, const QString& entry, int nDefault) const;
    QString GetProfileString(const QString& section, const QString& entry, const QString& strDefault = {}) const;
    bool WriteProfileInt(const QString& section, const QString& entry, int nValue);
    bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
    // Writes between Begin and End reach the file together.
    void BeginProfileBatch();
    bool EndProfileBatch();
    // Why the last write of the settings store failed.
    QString GetProfileError() const;

    // Documents
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate);
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }
    virtual CDocument* OpenDocumentFile(const QString& strFileName);
    // Reads the program's arguments (SetArguments' when given, else the process's as Qt reads them,
    // which loses the bytes of a name that is not UTF-8: main() hands over its own, ArgumentsOf).
    void ParseCommandLine(CCommandLineInfo& info) const;
    void SetArguments(const QStringList& arguments) { m_Arguments = arguments; }
    // A new document, or the named file opened; false when that fails.
    bool ProcessShellCommand(const CCommandLineInfo& info);

    // Messages, file dialogs and the clipboard.
    MessageSink& GetMessageSink() const { return *m_pMessageSink; }
    void SetMessageSink(MessageSink* pSink);
    FileDialogSink& GetFileDialogSink() const { return *m_pFileDialogSink; }
    void SetFileDialogSink(FileDialogSink* pSink);
    ClipboardSink& GetClipboardSink() const { return *m_pClipboardSink; }
    void SetClipboardSink(ClipboardSink* pSink);
    // The system's message box with the application name as caption; style: MB_OK | MB_ICONSTOP.
    int AfxMessageBox(const QString& text, MsgStyle style);

    CFrameWnd* m_pMainWnd = nullptr;

protected:
    // ID_APP_EXIT: closes the main window, which ends the event loop.
    void OnAppExit();

private:
    QString m_strAppName;
    QString m_strProfileRoot;
    std::unique_ptr<ProfileStore> m_pProfile;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    std::optional<QStringList> m_Arguments;
    SystemMessageSink m_SystemMessageSink;
    QtFileDialogSink m_QtFileDialogSink;
    SystemClipboardSink m_SystemClipboardSink;
    MessageSink* m_pMessageSink = &m_SystemMessageSink;
    FileDialogSink* m_pFileDialogSink = &m_QtFileDialogSink;
    ClipboardSink* m_pClipboardSink = &m_SystemClipboardSink;
};

// The one application object, or null when there is none.
CWinApp* AfxGetApp();

} // namespace fw
