// The application object: the program's settings, its start-up, the language library and the
// resource source, and the message helpers. The members that the folders below app/ use are those of
// res::AppServices, from which it derives; they reach them through res::GetAppServices().
#pragma once

#include "app/IRFileDialogSink.h"
#include "app/MessageBoxSink.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CWinApp.h"
#include "res/AppServices.h"

#include <QString>

class CKetrasPCApp : public fw::CWinApp, public res::AppServices {
public:
    CKetrasPCApp();
    // Closes the document if it is still open, saves the settings (when they were loaded), then
    // frees a loaded language library.
    ~CKetrasPCApp() override;

    bool InitInstance() override;
    // File Open: asks for an image's picture file and opens its set into the one document.
    void OnFileOpen();

    // Settings
    void LoadSettings();
    void SaveSettings();

    // Language library
    // Start-up's loader: always language 0, the program's own resources.
    virtual bool LoadLanguageLibrary();
    // The loader for one language number: 1 to 10 load that library from the program's folder.
    bool LoadLanguageLibraryFor(int nLanguage);

    // Help > About: the About box with its caption and product line from the string table.
    void OnAppAbout();

    // Where the language libraries are looked for; the program's own folder unless set.
    void SetProgramFolder(const QString& strFolder) { m_strProgramFolder = strFolder; }
    QString GetProgramFolder() const;
    // The classes start-up's document template makes; the program's own unless set.
    void SetTemplateClasses(fw::DocTemplateClasses classes) { m_TemplateClasses = std::move(classes); }

private:
    bool m_bSettingsLoaded = false; // the exit save writes only settings that were loaded
    QString m_strProgramFolder;
    fw::DocTemplateClasses m_TemplateClasses;
    app::MessageBoxSink m_MessageBoxSink;
    app::IRFileDialogSink m_FileDialogSink;
};

// The application object, or null when there is none.
inline CKetrasPCApp* GetKetrasApp()
{
    return dynamic_cast<CKetrasPCApp*>(fw::AfxGetApp());
}
