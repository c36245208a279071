/*
 * Turns a framework filter string into text and pattern pairs, and one such pair into a name
 * filter for a Qt dialog, where spaces instead of ";" part the patterns.
 */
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

QString NameFilterOf(const FileFilter& filter)
{
    QStringList patterns = filter.pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns)
        pattern = pattern.trimmed();
    // SkipEmptyParts keeps a part made of blanks; trimming empties it, so "*.bmp; ;*.dib" still
    // holds an empty pattern here.
    patterns.removeAll(QString());
    if (patterns.isEmpty())
        return {};
    const QString strPatterns = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    const QString text = filter.text.trimmed();
    if (text.isEmpty())
        return strPatterns;
    if (text.endsWith(strPatterns))
        return text;
    return text + QLatin1Char(' ') + strPatterns;
}

} // namespace fw
