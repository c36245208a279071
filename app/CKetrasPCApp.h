// The application object: the program's settings, its start-up, the language library and the
// resource source, and the message helpers. Other classes reach it through GetKetrasApp().
// The members those classes call are inline here, so their libraries need only the platform.
#pragma once

#include "app/MessageBoxSink.h"
#include "app/SettingsKeys.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceSource.h"
#include "platform/text/CheckedFormat.h"
#include "res/StringIds.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>

class CKetrasPCApp : public fw::CWinApp {
public:
    CKetrasPCApp();
    // Closes the document if it is still open, saves the settings (when they were loaded), then
    // frees a loaded language library.
    ~CKetrasPCApp() override;

    bool InitInstance() override;
    fw::CDocument* OpenDocumentFile(const QString& strFileName) override;

    // Settings
    void LoadSettings();
    void SaveSettings();
    // The stored language choice, -1 when there is none.
    int GetLanguageSetting() const;
    // Stores the language choice at once; a failed write shows message 1145 and gives false.
    bool SetLanguageSetting(int nLanguage);
    QString GetWavPath() const { return m_strWavPath; }
    void SetWavPath(const QString& strWavPath) { m_strWavPath = strWavPath; }

    // Language library and resource source
    // Start-up's loader: always language 0, the program's own resources.
    virtual bool LoadLanguageLibrary();
    // The loader for one language number: 1 to 10 load that library from the program's folder.
    bool LoadLanguageLibraryFor(int nLanguage);
    void UseLanguageResources();
    void UseExeResources();
    QString LoadResString(uint32_t nID) const;
    // A format string of the current source, checked against the arguments; the program's own text
    // for the id when it does not fit.
    QString FormatResString(uint32_t nID, std::initializer_list<fw::FormatArg> args) const;

    // Messages
    void LoadAppCaption(QString& strCaption) const;
    int ShowMessage(uint32_t nID, int nIcon, int nButtons);
    int ShowMessageText(const QString& strText, int nIcon, int nButtons);

    // Where the language libraries are looked for; the program's own folder unless set.
    void SetProgramFolder(const QString& strFolder) { m_strProgramFolder = strFolder; }
    QString GetProgramFolder() const;
    // The classes start-up's document template makes; the program's own unless set.
    void SetTemplateClasses(fw::DocTemplateClasses classes) { m_TemplateClasses = std::move(classes); }

    QString m_strSpare; // kept empty; nothing reads or writes it
    std::unique_ptr<fw::ResourceLibrary> m_hLanguageDll;
    const fw::ResourceModule* m_hExeResources = nullptr;
    bool m_bUseLanguageDll = true;
    int32_t m_nLanguage = -1;
    int32_t m_nColourMap = 1;
    int32_t m_nUnits = 0;
    int32_t m_nMinSpan = 0;
    int32_t m_nMaxSpan = 0;
    bool m_bContAutoSpan = true;
    int32_t m_nBackground = 2932;
    int32_t m_nTempCorrection = 2732;
    int32_t m_nMaxAlarm = 3102;
    int32_t m_nDiffAlarm = 2832;
    int32_t m_nAlarmMode = 0;
    bool m_bSettings = false;
    bool m_bCursorList = true;
    bool m_bSpanControl = false;
    int32_t m_nIsothermMode = 0;
    bool m_bAudibleAlarm = false;

private:
    QString m_strWavPath;

public:
    int32_t m_nRefXPos = 23;
    int32_t m_nRefYPos = 23;

private:
    bool m_bSettingsLoaded = false; // the exit save writes only settings that were loaded
    QString m_strProgramFolder;
    fw::DocTemplateClasses m_TemplateClasses;
    MessageBoxSink m_MessageBoxSink;
};

// The application object, or null when there is none.
inline CKetrasPCApp* GetKetrasApp()
{
    return static_cast<CKetrasPCApp*>(fw::AfxGetApp());
}

inline void CKetrasPCApp::UseLanguageResources()
{
    if (m_hLanguageDll)
        fw::SetResourceHandle(&m_hLanguageDll->Resources());
}

inline void CKetrasPCApp::UseExeResources()
{
    if (m_hExeResources != nullptr)
        fw::SetResourceHandle(m_hExeResources);
}

inline QString CKetrasPCApp::LoadResString(uint32_t nID) const
{
    const fw::ResourceModule* pPrevious = fw::GetResourceHandle();
    if (m_bUseLanguageDll && m_hLanguageDll)
        fw::SetResourceHandle(&m_hLanguageDll->Resources());
    QString text = fw::LoadResourceString(nID);
    if (m_bUseLanguageDll)
        fw::SetResourceHandle(pPrevious);
    return text;
}

inline QString CKetrasPCApp::FormatResString(uint32_t nID, std::initializer_list<fw::FormatArg> args) const
{
    const fw::ResourceModule* pOwn = m_hExeResources != nullptr ? m_hExeResources : fw::GetResourceHandle();
    return fw::FormatChecked(LoadResString(nID), pOwn != nullptr ? pOwn->LoadString(nID) : QString(), args);
}

inline void CKetrasPCApp::LoadAppCaption(QString& strCaption) const
{
    strCaption = LoadResString(res::IDS_APP_CAPTION);
}

inline int CKetrasPCApp::GetLanguageSetting() const
{
    return GetProfileInt(settings::kSection, settings::kLanguage, -1);
}

inline bool CKetrasPCApp::SetLanguageSetting(int nLanguage)
{
    if (WriteProfileInt(settings::kSection, settings::kLanguage, nLanguage))
        return true;
    ShowMessage(res::IDS_ERROR_WRITING_SETTING, fw::MB_ICONSTOP, fw::MB_OK);
    return false;
}

inline int CKetrasPCApp::ShowMessage(uint32_t nID, int nIcon, int nButtons)
{
    return ShowMessageText(LoadResString(nID), nIcon, nButtons);
}

inline int CKetrasPCApp::ShowMessageText(const QString& strText, int nIcon, int nButtons)
{
    fw::MessageBoxRequest request;
    request.kind = fw::MessageBoxRequest::Kind::Program;
    request.text = strText;
    LoadAppCaption(request.caption);
    request.nButtons = nButtons;
    request.nIcon = nIcon;
    return GetMessageSink().ShowMessageBox(request);
}
