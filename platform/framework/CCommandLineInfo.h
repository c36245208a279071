// The command line as the framework reads it: a new document, or the file named there.
#pragma once

#include <QString>
#include <QStringList>

namespace fw {

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen };

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName; // full path when m_nShellCommand is FileOpen
    QStringList m_Ignored; // the arguments not taken, in their order
};

// Reads the arguments after the program name. Options start with "-"; there are none, so each is
// ignored, and "--" ends them. The first other argument names the file, made absolute against the
// current folder; further arguments are ignored. Empty arguments are passed over.
void ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info);
// The arguments after the program name (argv[0]), each read as a file name, so that one that is not
// UTF-8 keeps its bytes (platform/os/FileNames.h).
QStringList ArgumentsOf(int argc, const char* const* argv);

} // namespace fw
