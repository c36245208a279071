// What a settings file holds, read from its text each time. QSettings is not used for this: it keeps a
// per-process cache that can answer with an earlier file's values when a new file has the same size and
// time stamp.
#pragma once

#include "platform/settings/IniText.h"

#include <QFile>
#include <QString>
#include <map>

namespace test {

// Every value of the section, by name; empty when the file cannot be read.
inline std::map<QString, QString> StoredSettings(const QString& path, const QString& section)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const fw::IniText text(QString::fromUtf8(file.readAll()));
    std::map<QString, QString> values;
    for (const QString& name : text.Names(section))
        values[name] = text.Value(section, name).value_or(QString());
    return values;
}

} // namespace test
