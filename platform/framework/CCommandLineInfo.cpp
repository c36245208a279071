/*
 * Turns argv into decoded strings, then walks them once: the first that is no option becomes the
 * file to open, and later ones land in m_Ignored. An info already set to FileOpen takes no file.
 */
#include "platform/framework/CCommandLineInfo.h"

#include "platform/os/FileAccess.h"
#include "platform/os/FileNames.h"

#include <QDir>

namespace fw {

void ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info)
{
    bool bOptions = true;
    for (const QString& argument : arguments) {
        if (bOptions && argument == QLatin1String("--")) {
            bOptions = false;
            continue;
        }
        if (argument.isEmpty())
            continue;
        // A lone "-" is one character long, so it counts as a file name; so does "-a" after "--".
        const bool bOption = bOptions && argument.startsWith(QLatin1Char('-')) && argument.size() > 1;
        if (bOption || info.m_nShellCommand == CCommandLineInfo::FileOpen) {
            info.m_Ignored << argument;
            continue;
        }
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        // Made absolute by text alone: the current folder's name may not be UTF-8 either.
        const QString strFolder = argument.startsWith(QLatin1Char('/')) ? QString() : CurrentFolder();
        // With the folder /home/u, "../b.txt" becomes /home/b.txt; if CurrentFolder gives an empty
        // string, the name stays relative.
        info.m_strFileName = QDir::cleanPath(strFolder.isEmpty() ? argument : strFolder + QLatin1Char('/') + argument);
    }
}

QStringList ArgumentsOf(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << DecodeFileName(QByteArray(argv[i]));
    return arguments;
}

} // namespace fw
