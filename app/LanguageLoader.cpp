// The language loader of the application object.
#include "app/CKetrasPCApp.h"

#include "app/LanguageTable.h"

bool CKetrasPCApp::LoadLanguageLibrary()
{
    // Start-up always keeps the program's own resources; the stored choice is not applied.
    return LoadLanguageLibraryFor(0);
}

bool CKetrasPCApp::LoadLanguageLibraryFor(int nLanguage)
{
    m_nLanguage = nLanguage;
    m_bUseLanguageDll = true;
    const std::optional<S_LanguageInfo> info = LanguageLibraryOf(m_nLanguage);
    if (!info) {
        m_bUseLanguageDll = false;
        return true;
    }
    const QString strFileName = LanguageLibraryFileName(*info);
    // Only by full path in the program's own folder.
    m_hLanguageDll = fw::ResourceLibrary::Load(GetProgramFolder() + QLatin1Char('/') + strFileName);
    if (!m_hLanguageDll) {
        AfxMessageBox(QStringLiteral("Error loading:\n") + strFileName, fw::MB_OKCANCEL | fw::MB_ICONSTOP);
        return false;
    }
    if (LoadResString(res::IDS_LANGUAGE_TAG) == QString::fromUtf8(info->tag))
        return true;
    AfxMessageBox(QStringLiteral("Error loading DLL"), fw::MB_OK | fw::MB_ICONSTOP);
    return false;
}
