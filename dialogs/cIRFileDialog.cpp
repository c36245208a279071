#include "dialogs/cIRFileDialog.h"

#include <QFileInfo>
#include <QStringList>

cIRFileDialog::cIRFileDialog(bool bOpenFileDialog, int32_t nViewCommand, const QString& strDefExt,
                             const QString& strFileName, uint32_t nFlags, const std::vector<fw::FileFilter>& filters,
                             QWidget* pParent)
    : QFileDialog(pParent), m_nViewCommand(nViewCommand)
{
    // Qt's own dialog behaves the same on every desktop: its view modes, its type filters that ignore
    // the case of a name, and the default extension added before the question about replacing a file.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    SetDefaultExtension(strDefExt);
    SetFlags(nFlags);
    SetFilters(filters);
    if (!strFileName.isEmpty())
        selectFile(strFileName);
}

void cIRFileDialog::SetFilters(const std::vector<fw::FileFilter>& filters)
{
    QStringList nameFilters;
    for (const fw::FileFilter& filter : filters)
        if (const QString nameFilter = fw::NameFilterOf(filter); !nameFilter.isEmpty())
            nameFilters << nameFilter;
    if (!nameFilters.isEmpty())
        setNameFilters(nameFilters);
}

void cIRFileDialog::SetDefaultExtension(const QString& strDefExt)
{
    setDefaultSuffix(strDefExt);
}

void cIRFileDialog::SetFlags(uint32_t nFlags)
{
    m_nFlags = nFlags;
    setOption(QFileDialog::DontConfirmOverwrite, (nFlags & fw::OFN_OVERWRITEPROMPT) == 0);
}

int cIRFileDialog::DoModal()
{
    OnApplyViewMode();
    return exec() == QDialog::Accepted && !selectedFiles().isEmpty() ? fw::IDOK : fw::IDCANCEL;
}

QString cIRFileDialog::GetPathName() const
{
    const QStringList files = selectedFiles();
    return result() == QDialog::Accepted && !files.isEmpty() ? files.first() : QString();
}

QString cIRFileDialog::GetFileName() const
{
    return QFileInfo(GetPathName()).fileName();
}

void cIRFileDialog::OnApplyViewMode()
{
    // Qt's dialog has no thumbnails: the thumbnails view shows the plain list of names.
    switch (m_nViewCommand) {
    case fw::VIEW_DETAILS: setViewMode(QFileDialog::Detail); break;
    case fw::VIEW_THUMBNAILS: setViewMode(QFileDialog::List); break;
    default: break;
    }
}
