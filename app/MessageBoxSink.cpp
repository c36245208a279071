/*
 * Routes a message by its kind: system requests go to the framework's sink, others to a modal
 * cMessageDlg whose m_nResult is returned.
 */
#include "app/MessageBoxSink.h"

#include "dialogs/cMessageDlg.h"

namespace app {

int MessageBoxSink::ShowMessageBox(const fw::MessageBoxRequest& request)
{
    if (request.kind == fw::MessageBoxRequest::Kind::System)
        return m_SystemSink.ShowMessageBox(request);
    cMessageDlg dlg(request.text, request.caption, request.nButtons, request.nIcon, nullptr);
    dlg.DoModal();
    return dlg.m_nResult;
}

} // namespace app
