#include "platform/framework/FileDialogSink.h"

#include <QStringList>

namespace fw {

std::vector<FileFilter> ParseFilterString(const QString& strFilter)
{
    std::vector<FileFilter> filters;
    const QStringList parts = strFilter.split(QLatin1Char('|'));
    // Pairs until the first empty text ends the list.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2)
        filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

} // namespace fw
