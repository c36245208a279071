/*
 * The list index serves directly as the language number, so the order of kLanguageNames must match
 * the numbering of the setting. The constructor makes the program's own resources current for the
 * template; OnInitDialog then goes back to the language library before it loads a string. OK
 * writes only the setting: the texts already on screen stay as they are.
 */
#include "dialogs/cLanguageDlg.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/framework/FrameworkIds.h"
#include "res/AppServices.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

namespace {

// The list's entries by language number.
constexpr uint32_t kLanguageNames[] = {
    res::IDS_LANGUAGE_ENGLISH,    res::IDS_LANGUAGE_GERMAN,     res::IDS_LANGUAGE_FRENCH,   res::IDS_LANGUAGE_SPANISH,
    res::IDS_LANGUAGE_ITALIAN,    res::IDS_LANGUAGE_CHINESE,    res::IDS_LANGUAGE_JAPANESE, res::IDS_LANGUAGE_KOREAN,
    res::IDS_LANGUAGE_US_ENGLISH, res::IDS_LANGUAGE_PORTUGUESE, res::IDS_LANGUAGE_RUSSIAN,
};

// 1 to 10 name a language library; anything else is the program's own English, 0.
int LanguageNumber(int n)
{
    // Index 8 stays 8, while 11 or a negative index gives 0, so neither a list position nor a
    // setting outside the table gets through.
    return n >= 1 && n <= 10 ? n : 0;
}

} // namespace

cLanguageDlg::cLanguageDlg(QWidget* pParent) : fw::CDialog(res::kLanguageTemplate, pParent)
{
    res::AppServices* pApp = res::GetAppServices();
    if (pApp->m_bUseLanguageDll)
        pApp->UseExeResources(); // the template is the program's own
}

void cLanguageDlg::DoDataExchange(fw::CDataExchange& dx)
{
    fw::DDX_Control(dx, res::IDC_LANGUAGE_LIST, m_LanguageList);
}

bool cLanguageDlg::OnInitDialog()
{
    fw::CDialog::OnInitDialog();
    res::AppServices* pApp = res::GetAppServices();
    if (pApp->m_bUseLanguageDll)
        pApp->UseLanguageResources();
    SetWindowText(pApp->LoadResString(res::IDS_LANGUAGE_TITLE));
    SetDlgItemText(fw::IDOK, pApp->LoadResString(res::IDS_BUTTON_OK));
    SetDlgItemText(fw::IDCANCEL, pApp->LoadResString(res::IDS_BUTTON_CANCEL));
    for (const uint32_t nName : kLanguageNames)
        m_LanguageList.AddString(pApp->LoadResString(nName));
    // The language in effect, not the stored choice.
    m_LanguageList.SetCurSel(LanguageNumber(pApp->m_nLanguage));
    return true;
}

void cLanguageDlg::OnOK()
{
    res::AppServices* pApp = res::GetAppServices();
    const int nLanguage = LanguageNumber(m_LanguageList.GetCurSel());
    // The order matters: an unchanged choice is not written again, and the notice appears only
    // when SetLanguageSetting returns true. With 2 stored and 2 chosen, the dialog just closes.
    if (nLanguage != pApp->GetLanguageSetting() && pApp->SetLanguageSetting(nLanguage))
        pApp->ShowMessage(res::IDS_RESTART_TO_APPLY, fw::MB_ICONINFORMATION, fw::MB_OK);
    fw::CDialog::OnOK();
}
