/*
 * Runs one modal file dialog per request: the common set-up first, then view mode, folder and
 * name, and at the end a path or nothing. An empty folder or name is skipped, which leaves the
 * dialog's own default.
 */
#include "platform/framework/QtFileDialogSink.h"

#include "platform/framework/FrameworkIds.h"

#include <QApplication>
#include <QStringList>

namespace fw {

void SetUpFileDialog(QFileDialog& dialog, bool bOpen, const QString& strDefExt, uint32_t nFlags,
                     const std::vector<FileFilter>& filters)
{
    // Set before the other properties, as Qt asks for this option, because it decides which kind
    // of dialog they apply to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(strDefExt);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (nFlags & OFN_OVERWRITEPROMPT) == 0);
    QStringList nameFilters;
    // A filter without a pattern gives an empty name and is dropped; when none is left, Qt's
    // default filter stays.
    for (const FileFilter& filter : filters)
        if (const QString nameFilter = NameFilterOf(filter); !nameFilter.isEmpty())
            nameFilters << nameFilter;
    if (!nameFilters.isEmpty())
        dialog.setNameFilters(nameFilters);
}

std::optional<QFileDialog::ViewMode> FileDialogViewMode(int32_t nViewCommand)
{
    switch (nViewCommand) {
    case VIEW_DETAILS: return QFileDialog::Detail;
    case VIEW_THUMBNAILS: return QFileDialog::List;
    default: return std::nullopt;
    }
}

std::optional<QString> QtFileDialogSink::RunFileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    SetUpFileDialog(dialog, request.bOpen, request.defaultExtension, request.nFlags, request.filters);
    if (const std::optional<QFileDialog::ViewMode> mode = FileDialogViewMode(request.nViewCommand))
        dialog.setViewMode(*mode);
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(request.initialFolder);
    // Comes after the folder, because a name with an absolute path moves the dialog to that path's
    // folder.
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace fw
