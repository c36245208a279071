#include "platform/framework/FileDialogSink.h"

#include <QApplication>
#include <QFileDialog>

namespace fw {

std::optional<QString> QtFileDialogSink::RunFileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(request.bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setViewMode(request.bDetailsView ? QFileDialog::Detail : QFileDialog::List);
    if (!request.bOverwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.filterText.isEmpty())
        dialog.setNameFilter(request.filterText + QStringLiteral(";;") + request.filterPattern);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace fw
