// File names as the program holds them: a name's bytes in a QString without loss. Valid UTF-8 reads
// as Qt reads it; any other byte (a Latin-1 "\xe9") is kept as the lone surrogate U+DC00 + byte and
// becomes that byte again on the way out. Qt's file classes cannot take such a name: the file
// functions of platform/os take it instead.
#pragma once

#include <QByteArray>
#include <QString>

namespace fw {

// A name's bytes as the program's text. A byte order mark is kept as a character.
QString DecodeFileName(const QByteArray& bytes);
// The bytes the system takes: UTF-8, with each kept byte put back as it was.
QByteArray EncodeFileName(const QString& strName);
// Whether the name holds a kept byte, so that Qt's classes (a file dialog too) cannot reach it.
bool HoldsKeptBytes(const QString& strName);
// The name as a person reads it: each kept byte as its Latin-1 character (a control code as U+FFFD).
// A name without kept bytes is returned as it is.
QString ReadableFileName(const QString& strName);

} // namespace fw
