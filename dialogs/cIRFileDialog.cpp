/*
 * Wraps Qt's file dialog: the constructor sets it up, DoModal runs it, and the getters read the
 * path from Qt's own result and selection.
 */
#include "dialogs/cIRFileDialog.h"

#include <QFileInfo>
#include <QStringList>

cIRFileDialog::cIRFileDialog(bool bOpenFileDialog, int32_t nViewCommand, const QString& strDefExt,
                             const QString& strFileName, uint32_t nFlags, const std::vector<fw::FileFilter>& filters,
                             QWidget* pParent)
    : QFileDialog(pParent), m_nViewCommand(nViewCommand)
{
    fw::SetUpFileDialog(*this, bOpenFileDialog, strDefExt, nFlags, filters);
    if (!strFileName.isEmpty())
        selectFile(strFileName);
}

int cIRFileDialog::DoModal()
{
    // Set before exec(), which returns only after the dialog has closed.
    OnApplyViewMode();
    return exec() == QDialog::Accepted && !selectedFiles().isEmpty() ? fw::IDOK : fw::IDCANCEL;
}

QString cIRFileDialog::GetPathName() const
{
    // After a cancel the path is empty even if a file was selected; of several files the first is
    // returned.
    const QStringList files = selectedFiles();
    return result() == QDialog::Accepted && !files.isEmpty() ? files.first() : QString();
}

QString cIRFileDialog::GetFileName() const
{
    return QFileInfo(GetPathName()).fileName();
}

void cIRFileDialog::OnApplyViewMode()
{
    if (const std::optional<QFileDialog::ViewMode> mode = fw::FileDialogViewMode(m_nViewCommand))
        setViewMode(*mode);
}
