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
        if (argument.isEmpty())
            continue;
        const bool bOption = bOptions && argument.startsWith(QLatin1Char('-')) && argument.size() > 1;
        if (bOption || info.m_nShellCommand == CCommandLineInfo::FileOpen) {
            info.m_Ignored << argument;
            continue;
        }
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        info.m_strFileName = QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
    }
}

} // namespace fw
