/*
 * Fills the box's texts from two strings that the caller must set between construction and
 * DoModal, because OnInitDialog copies them into the window once.
 */
#include "app/CAboutDlg.h"

#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceSource.h"
#include "res/AppServices.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

CAboutDlg::CAboutDlg() : fw::CDialog(res::kAboutBoxTemplate, nullptr)
{
    const res::AppServices* pApp = res::GetAppServices();
    if (pApp->m_bUseLanguageDll && pApp->m_hExeResources != nullptr)
        fw::SetResourceHandle(pApp->m_hExeResources);
}

CAboutDlg::~CAboutDlg()
{
    const res::AppServices* pApp = res::GetAppServices();
    // With no language library in use the constructor switched nothing, so there is nothing to put
    // back here.
    if (pApp->m_bUseLanguageDll && pApp->m_hLanguageDll)
        fw::SetResourceHandle(&pApp->m_hLanguageDll->Resources());
}

bool CAboutDlg::OnInitDialog()
{
    fw::CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    SetDlgItemText(fw::IDOK, res::GetAppServices()->LoadResString(res::IDS_BUTTON_OK));
    SetDlgItemText(res::IDC_ABOUT_PRODUCT, m_strProduct);
    return true;
}
