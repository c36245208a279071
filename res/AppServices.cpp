/*
 * Looks up strings in the current language and shows them in message boxes under the program's
 * caption. Lookups go through the framework's one current resource source, which LoadResString
 * swaps and puts back, while the two Use functions change it until it is set again. The Show
 * functions end in ShowMessageText, which hands one request to the application's message sink.
 */
#include "res/AppServices.h"

#include "platform/framework/CWinApp.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/framework/MessageSink.h"
#include "platform/os/FileNames.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceSource.h"
#include "res/SettingsKeys.h"
#include "res/StringIds.h"

#include <cstdio>
#include <cstdlib>

namespace res {

AppServices::AppServices(fw::CWinApp& app) : m_App(app)
{
    UseDefaultSettings();
}

// Defined here, where ResourceLibrary is a complete type, because the unique_ptr in the class must
// be able to delete it.
AppServices::~AppServices() = default;

AppServices* GetAppServices()
{
    // The application object is the one CWinApp, and it derives from these services.
    auto* pServices = dynamic_cast<AppServices*>(fw::AfxGetApp());
    // Null also when an application object exists but does not derive from AppServices.
    if (pServices == nullptr) {
        std::fputs("GetAppServices: there is no application object\n", stderr);
        std::abort();
    }
    return pServices;
}

void AppServices::UseLanguageResources()
{
    if (m_hLanguageDll)
        fw::SetResourceHandle(&m_hLanguageDll->Resources());
}

void AppServices::UseExeResources()
{
    if (m_hExeResources != nullptr)
        fw::SetResourceHandle(m_hExeResources);
}

QString AppServices::LoadResString(uint32_t nID) const
{
    const fw::ResourceModule* pPrevious = fw::GetResourceHandle();
    if (m_bUseLanguageDll && m_hLanguageDll)
        fw::SetResourceHandle(&m_hLanguageDll->Resources());
    QString text = fw::LoadResourceString(nID);
    // Put back only after the text is loaded; with no library loaded this sets the same pointer
    // again.
    if (m_bUseLanguageDll)
        fw::SetResourceHandle(pPrevious);
    return text;
}

QString AppServices::FormatResString(uint32_t nID, std::initializer_list<fw::FormatArg> args) const
{
    // For one int argument a translated "%s" has signature "t" instead of "i", so the program's
    // own text is formatted. While m_hExeResources is null, that text comes from the current
    // source.
    const fw::ResourceModule* pOwn = m_hExeResources != nullptr ? m_hExeResources : fw::GetResourceHandle();
    return fw::FormatChecked(LoadResString(nID), pOwn != nullptr ? pOwn->LoadString(nID) : QString(), args);
}

void AppServices::LoadAppCaption(QString& strCaption) const
{
    strCaption = LoadResString(IDS_APP_CAPTION);
}

int AppServices::ShowMessage(uint32_t nID, fw::MsgIcon nIcon, fw::MsgButtons nButtons)
{
    return ShowMessageText(LoadResString(nID), nIcon, nButtons);
}

int AppServices::ShowMessageText(const QString& strText, fw::MsgIcon nIcon, fw::MsgButtons nButtons)
{
    fw::MessageBoxRequest request;
    request.kind = fw::MessageBoxRequest::Kind::Program;
    request.text = strText;
    LoadAppCaption(request.caption);
    request.nButtons = nButtons;
    request.nIcon = nIcon;
    return m_App.GetMessageSink().ShowMessageBox(request);
}

void AppServices::ShowWriteFailure(const QString& strPath, const QString& strReason)
{
    ShowFileFailure(IDS_ERROR_WRITING_FILE, strPath, strReason);
}

void AppServices::ShowReadFailure(const QString& strPath, const QString& strReason)
{
    ShowFileFailure(IDS_ERROR_READING_FILE, strPath, strReason);
}

void AppServices::ShowFileFailure(uint32_t nID, const QString& strPath, const QString& strReason)
{
    // Gives the message, a blank line and the path, then the reason on its own line; an empty
    // reason adds no line break.
    QString strText = LoadResString(nID) + QStringLiteral("\n\n") + fw::ReadableFileName(strPath);
    if (!strReason.isEmpty())
        strText += QLatin1Char('\n') + strReason;
    ShowMessageText(strText, fw::MB_ICONSTOP, fw::MB_OK);
}

int AppServices::GetLanguageSetting() const
{
    // Read from the store at each call; m_nLanguage is not used here, and SetLanguageSetting does
    // not change it.
    return m_App.GetProfileInt(settings::kSection, settings::kLanguage, -1);
}

bool AppServices::SetLanguageSetting(int nLanguage)
{
    if (m_App.WriteProfileInt(settings::kSection, settings::kLanguage, nLanguage))
        return true;
    ShowMessage(IDS_ERROR_WRITING_SETTING, fw::MB_ICONSTOP, fw::MB_OK);
    return false;
}

} // namespace res
