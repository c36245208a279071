// Where file dialogs go: the program shows the system's file dialog, tests answer with a path.
#pragma once

#include <QString>
#include <optional>

namespace fw {

struct FileDialogRequest {
    bool bOpen = true;           // an open dialog, else a save dialog
    QString title;
    QString defaultExtension;    // added to a name typed without one, e.g. "bmp"
    QString initialName;
    QString filterText;          // e.g. "Ketra Series (*.bmp)"
    QString filterPattern;       // e.g. "*.bmp"; several are separated by ";"
    bool bOverwritePrompt = true;
    bool bDetailsView = false;   // the file list in its details view, else as icons
};

// The request's filter as one name filter of the system's dialog, "text (patterns)": the text as it
// stands when it already ends with its patterns in parentheses; empty without a pattern.
QString NameFilterOf(const FileDialogRequest& request);

class FileDialogSink {
public:
    virtual ~FileDialogSink() = default;
    // The chosen full path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> RunFileDialog(const FileDialogRequest& request) = 0;
};

} // namespace fw
