#include "app/IRFileDialogSink.h"

#include "dialogs/cIRFileDialog.h"
#include "platform/os/FileNames.h"

#include <QApplication>
#include <QFileInfo>

namespace app {

std::optional<QString> IRFileDialogSink::RunFileDialog(const fw::FileDialogRequest& request)
{
    cIRFileDialog dlg(request.bOpen, request.nViewCommand, request.defaultExtension, {}, request.nFlags,
                      request.filters, QApplication::activeWindow());
    dlg.setWindowTitle(request.title);
    // The dialog cannot reach a folder whose name is not UTF-8: it opens where the last one was left
    // instead, and such a file name is offered as it reads.
    const bool bFolderReached = !request.initialFolder.isEmpty() && !fw::HoldsKeptBytes(request.initialFolder);
    if (const QString& strFolder = bFolderReached ? request.initialFolder : m_strLastFolder; !strFolder.isEmpty())
        dlg.setDirectory(strFolder);
    if (const QString strName = fw::ReadableFileName(request.initialName); !strName.isEmpty())
        dlg.selectFile(strName);
    if (dlg.DoModal() != fw::IDOK)
        return std::nullopt;
    const QString strPath = dlg.GetPathName();
    m_strLastFolder = QFileInfo(strPath).absolutePath();
    return strPath;
}

} // namespace app
