// The language loader of the application object.
#include "app/CKetrasPCApp.h"

#include "app/LanguageTable.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceLibrary.h"
#include "res/StringIds.h"

#include <QDir>

bool CKetrasPCApp::LoadLanguageLibrary()
{
    // The stored choice. A library that is missing or refused has been reported by now; the program
    // then starts in its own English rather than not at all, so the choice can still be changed.
    const int nStored = GetLanguageSetting();
    if (LoadLanguageLibraryFor(app::LanguageLibraryOf(nStored) ? nStored : 0))
        return true;
    m_hLanguageDll.reset();
    return LoadLanguageLibraryFor(0);
}

bool CKetrasPCApp::LoadLanguageLibraryFor(int nLanguage)
{
    m_nLanguage = nLanguage;
    m_bUseLanguageDll = true;
    const std::optional<app::S_LanguageInfo> info = app::LanguageLibraryOf(m_nLanguage);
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
