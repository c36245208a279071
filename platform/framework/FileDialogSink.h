// Where file dialogs go: the program shows its own file dialog, tests answer with a path.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace fw {

// One entry of a dialog's list of file types, e.g. "Ketra Series (*.bmp)" and "*.bmp"; several patterns
// are separated by ";".
struct FileFilter {
    QString text;
    QString pattern;

    bool operator==(const FileFilter&) const = default;
};

// The pairs of a filter string in the framework's form "text|pattern|text|pattern||".
std::vector<FileFilter> ParseFilterString(const QString& strFilter);

struct FileDialogRequest {
    bool bOpen = true;        // an open dialog, else a save dialog
    int32_t nViewCommand = 0; // the file list's view mode (VIEW_DETAILS, VIEW_THUMBNAILS), 0 for the default
    QString title;
    QString defaultExtension; // added to a name typed without one, e.g. "bmp"
    QString initialName;
    QString initialFolder; // where the dialog opens; empty: where the last one was left
    std::vector<FileFilter> filters;
    uint32_t nFlags = 0; // OFN_ flags; OFN_OVERWRITEPROMPT asks before a save replaces a file
};

// A filter as one name filter of the system's dialog, "text (patterns)": the text as it stands when it
// already ends with its patterns in parentheses; empty without a pattern.
QString NameFilterOf(const FileFilter& filter);

class FileDialogSink {
public:
    virtual ~FileDialogSink() = default;
    // The chosen full path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> RunFileDialog(const FileDialogRequest& request) = 0;
};

} // namespace fw
