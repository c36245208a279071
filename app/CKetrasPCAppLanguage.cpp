// The language loader of the application object.
#include "app/CKetrasPCApp.h"

#include "app/LanguageTable.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceLibrary.h"
#include "res/StringIds.h"

#include <QDir>

bool CKetrasPCApp::LoadLanguageLibrary()
{
    // Start-up always keeps the program's own resources; the stored choice is not applied.
    return LoadLanguageLibraryFor(0);
}

bool CKetrasPCApp::LoadLanguageLibraryFor(int nLanguage)
{
    m_nLanguage = nLanguage;
    m_bUseLanguageDll = true;
    const std::optional<app::LanguageInfo> info = app::LanguageLibraryOf(m_nLanguage);
    if (!info) {
        m_bUseLanguageDll = false;
        return true;
    }
    const QString strFileName = app::LanguageLibraryFileName(*info);
    // Only by full path in the program's own folder; with no known folder (no QCoreApplication)
    // there is none, and the library counts as missing.
    const QString strFolder = GetProgramFolder();
    m_hLanguageDll = QDir::isAbsolutePath(strFolder)
                         ? fw::ResourceLibrary::Load(strFolder + QLatin1Char('/') + strFileName)
                         : nullptr;
    if (!m_hLanguageDll) {
        AfxMessageBox(QStringLiteral("Error loading:\n") + strFileName, fw::MB_OKCANCEL | fw::MB_ICONSTOP);
        return false;
    }
    if (LoadResString(res::IDS_LANGUAGE_TAG) == QString::fromUtf8(info->tag))
        return true;
    AfxMessageBox(QStringLiteral("Error loading DLL"), fw::MB_OK | fw::MB_ICONSTOP);
    return false;
}
