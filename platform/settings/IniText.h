// The text of an INI file as QSettings (IniFormat) writes and reads it, line by line: values are looked
// up by section and name, and set by rewriting their own line only, so comments, other values and
// lines that are no INI at all stay as they stand.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace fw {

class IniText {
public:
    explicit IniText(const QString& text = {});

    // The value's text with quotes and escapes undone (the items of a list joined by ","); nothing when
    // the section has no such value. The last of several lines of one name counts.
    std::optional<QString> Value(const QString& section, const QString& name) const;
    // The names of the section's values, each once, in the order of their first lines.
    QStringList Names(const QString& section) const;

    // Writes the value's line: in place of the one there, else at the end of its section, else in a
    // new section at the end of the text.
    void SetInt(const QString& section, const QString& name, int nValue);
    void SetString(const QString& section, const QString& name, const QString& value);

    // The whole text, every line ended by a line feed.
    QString Text() const;

    // A string as an INI value: quoted, with backslash escapes, and a leading "@" doubled.
    static QString EncodeString(const QString& value);
    // The value part of a line (after "=") as its text.
    static QString DecodeValue(const QString& raw);

private:
    void SetLine(const QString& section, const QString& name, const QString& line);
    // The index of the value's line, or -1.
    int FindLine(const QString& section, const QString& name) const;

    QStringList m_Lines;
};

} // namespace fw
