// The application object as the folders below app/ see it: the settings it holds between start-up and
// exit, its strings in the current language, and its message box with the program's caption.
// CKetrasPCApp derives from it, so these members keep their names there; GetAppServices() finds it.
#pragma once

#include "platform/framework/FrameworkIds.h"
#include "platform/text/CheckedFormat.h"
#include "res/Setting.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

namespace fw {
class CWinApp;
class ResourceLibrary;
class ResourceModule;
} // namespace fw

namespace res {

class AppServices {
public:
    // app: the application base whose settings store and message sink these services use.
    explicit AppServices(fw::CWinApp& app);
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Language library and resource source
    // Makes the loaded language library the current resource source; nothing without one.
    void UseLanguageResources();
    // Makes the program's own resources current again; nothing before start-up has kept them.
    void UseExeResources();
    // A string of the language library while one is in use, else of the current source; empty when
    // that source lacks the id. The current source is left as it was.
    QString LoadResString(uint32_t nID) const;
    // A format string of the current source, checked against the arguments; the program's own text
    // for the id when it does not fit.
    QString FormatResString(uint32_t nID, std::initializer_list<fw::FormatArg> args) const;

    // Messages: the program's message box with the caption string; the pressed button's id.
    void LoadAppCaption(QString& strCaption) const;
    int ShowMessage(uint32_t nID, fw::MsgIcon nIcon, fw::MsgButtons nButtons);
    int ShowMessageText(const QString& strText, fw::MsgIcon nIcon, fw::MsgButtons nButtons);
    // A file could not be written: "Error writing file", the path and the reason, with the stop icon.
    void ShowWriteFailure(const QString& strPath, const QString& strReason);
    // A file could not be opened or read: "Error reading file", the path and the reason, the same way.
    void ShowReadFailure(const QString& strPath, const QString& strReason);

    // The stored language choice, -1 when there is none.
    int GetLanguageSetting() const;
    // Stores the language choice at once; a failed write shows message 1145 and gives false.
    bool SetLanguageSetting(int nLanguage);

    QString GetWavPath() const { return m_strWavPath; }
    void SetWavPath(const QString& strWavPath) { m_strWavPath = strWavPath; }

    std::unique_ptr<fw::ResourceLibrary> m_hLanguageDll;
    const fw::ResourceModule* m_hExeResources = nullptr;
    bool m_bUseLanguageDll = true;
    int32_t m_nLanguage = -1;

    // The settings, one member per stored value, at their defaults until they are loaded. Each has its
    // row in StoredSettings().
    int32_t m_nColourMap{};
    int32_t m_nUnits{};
    int32_t m_nMinSpan{};
    int32_t m_nMaxSpan{};
    bool m_bContAutoSpan{};
    int32_t m_nBackground{};
    int32_t m_nTempCorrection{};
    int32_t m_nMaxAlarm{};
    int32_t m_nDiffAlarm{};
    int32_t m_nAlarmMode{};
    bool m_bSettings{};
    bool m_bCursorList{};
    bool m_bSpanControl{};
    int32_t m_nIsothermMode{};
    bool m_bAudibleAlarm{};
    int32_t m_nRefXPos{};
    int32_t m_nRefYPos{};

    // The stored settings in load and save order, one row each; the language choice is not among them.
    static std::span<const Setting> StoredSettings();

protected:
    ~AppServices();

    QString m_strWavPath; // read and written through GetWavPath and SetWavPath

private:
    // Sets every stored setting to its default.
    void UseDefaultSettings();
    // The message nID, then the file's path (readably) and the reason, with the stop icon.
    void ShowFileFailure(uint32_t nID, const QString& strPath, const QString& strReason);

    fw::CWinApp& m_App;
};

// The application object's services. The application object is made before anything that calls this,
// in the program and in every test, so callers do not check; without one the program stops here.
AppServices* GetAppServices();

} // namespace res
