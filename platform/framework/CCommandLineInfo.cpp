/*
 * Scans the arguments in order and stops at the first that names a file; when none does, info
 * stays as the caller passed it.
 */
#include "platform/framework/CCommandLineInfo.h"

#include <QDir>
#include <QFileInfo>

namespace fw {

void ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info)
{
    bool bOptions = true;
    for (const QString& argument : arguments) {
        if (bOptions && argument == QLatin1String("--")) {
            bOptions = false;
            continue;
        }
        // A lone "-" is not an option and is taken as a file name.
        if (bOptions && argument.startsWith(QLatin1Char('-')) && argument.size() > 1)
            continue;
        if (argument.isEmpty())
            continue;
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        info.m_strFileName = QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
        return;
    }
}

} // namespace fw
