#include "document/CKetrasPCDoc.h"

#include "app/CKetrasPCApp.h"
#include "platform/framework/CFrameWnd.h"

void CKetrasPCDoc::UpdateMainTitle(bool)
{
    CKetrasPCApp* pApp = GetKetrasApp();
    if (pApp == nullptr || pApp->m_pMainWnd == nullptr)
        return;
    QString strCaption;
    pApp->LoadAppCaption(strCaption);
    pApp->m_pMainWnd->setWindowTitle(strCaption);
}
