#include "app/IRFileDialogSink.h"

#include "dialogs/cIRFileDialog.h"

#include <QApplication>
#include <QFileInfo>

namespace app {

std::optional<QString> IRFileDialogSink::RunFileDialog(const fw::FileDialogRequest& request)
{
    cIRFileDialog dlg(request.bOpen, request.nViewCommand, request.defaultExtension, {}, request.nFlags,
                      request.filters, QApplication::activeWindow());
    dlg.setWindowTitle(request.title);
    if (const QString& strFolder = request.initialFolder.isEmpty() ? m_strLastFolder : request.initialFolder;
        !strFolder.isEmpty())
        dlg.setDirectory(strFolder);
    if (!request.initialName.isEmpty())
        dlg.selectFile(request.initialName);
    if (dlg.DoModal() != fw::IDOK)
        return std::nullopt;
    const QString strPath = dlg.GetPathName();
    m_strLastFolder = QFileInfo(strPath).absolutePath();
    return strPath;
}

} // namespace app
