#include "platform/framework/QtFileDialogSink.h"

#include "platform/framework/FrameworkIds.h"

#include <QApplication>
#include <QFileDialog>

namespace fw {

QString NameFilterOf(const FileFilter& filter)
{
    QStringList patterns = filter.pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns)
        pattern = pattern.trimmed();
    patterns.removeAll(QString());
    if (patterns.isEmpty())
        return {};
    const QString strPatterns = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    const QString text = filter.text.trimmed();
    if (text.isEmpty())
        return strPatterns;
    if (text.endsWith(strPatterns))
        return text;
    return text + QLatin1Char(' ') + strPatterns;
}

std::optional<QString> QtFileDialogSink::RunFileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(request.bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setViewMode(request.nViewCommand == VIEW_DETAILS ? QFileDialog::Detail : QFileDialog::List);
    if ((request.nFlags & OFN_OVERWRITEPROMPT) == 0)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList nameFilters;
    for (const FileFilter& filter : request.filters)
        if (const QString nameFilter = NameFilterOf(filter); !nameFilter.isEmpty())
            nameFilters << nameFilter;
    if (!nameFilters.isEmpty())
        dialog.setNameFilters(nameFilters);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace fw
