// The program's open and save dialog: Qt's own file dialog with its file list in the view mode that a
// view command chooses (details or thumbnails), the file types shown as "text (patterns)", a default
// extension added to a name typed without one and, when saving, a question before a file is replaced.
#pragma once

#include "platform/framework/FrameworkIds.h"
#include "platform/framework/QtFileDialogSink.h"

#include <QFileDialog>
#include <cstdint>
#include <vector>

class cIRFileDialog : public QFileDialog {
public:
    // bOpenFileDialog: an open dialog, else a save dialog. nViewCommand: VIEW_DETAILS or
    // VIEW_THUMBNAILS (any other value keeps the default view). nFlags: OFN_ flags; on a save dialog
    // OFN_OVERWRITEPROMPT asks before an existing file is chosen.
    cIRFileDialog(bool bOpenFileDialog, int32_t nViewCommand, const QString& strDefExt = {},
                  const QString& strFileName = {}, uint32_t nFlags = fw::OFN_HIDEREADONLY | fw::OFN_OVERWRITEPROMPT,
                  const std::vector<fw::FileFilter>& filters = {}, QWidget* pParent = nullptr);

    // Shows the dialog; IDOK when a file was chosen, else IDCANCEL.
    int DoModal();
    // The chosen file's full path, and its name and extension alone; empty before a file is chosen.
    QString GetPathName() const;
    QString GetFileName() const;

protected:
    // The file list in the mode of the view command.
    void OnApplyViewMode();

private:
    int32_t m_nViewCommand;
};
