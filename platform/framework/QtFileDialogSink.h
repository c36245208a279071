// The system's file dialog (QFileDialog) behind the file-dialog sink, and how a QFileDialog is set up
// for a request; the program's own dialog is set up the same way.
#pragma once

#include "platform/framework/FileDialogSink.h"

#include <QFileDialog>
#include <optional>

namespace fw {

class QtFileDialogSink : public FileDialogSink {
public:
    std::optional<QString> RunFileDialog(const FileDialogRequest& request) override;
};

// Qt's own dialog, the same on every desktop (its view modes, type filters that ignore the case of a
// name, the default extension added before the question about replacing a file), for opening or
// saving. An open dialog takes a typed name even when no such file exists: what it means is the
// caller's. OFN_OVERWRITEPROMPT asks before a save replaces a file. The types as "text (patterns)".
void SetUpFileDialog(QFileDialog& dialog, bool bOpen, const QString& strDefExt, uint32_t nFlags,
                     const std::vector<FileFilter>& filters);

// The file list's mode for a view command: details, or the plain list for thumbnails (Qt's dialog has
// none); nothing for another command.
std::optional<QFileDialog::ViewMode> FileDialogViewMode(int32_t nViewCommand);

} // namespace fw
