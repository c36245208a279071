// The one way the program writes a file: the bytes go to a temporary file beside the target, which
// replaces the target only once everything is written and flushed, so a failed write leaves the old
// file as it was.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace fw {

// False when the file could not be written (the target is then unchanged); *pstrError says why. An
// existing target must be a regular file the program may write, or a symbolic link to one. Any name
// the folder takes can be written: the temporary name is cut short to fit.
bool WriteFileAtomically(const QString& strPath, const QByteArray& bytes, QString* pstrError = nullptr);
// The same with what source gives from where it stands to its end, taken in blocks, so a file of any
// size is written without being held in memory. A failed read fails the write; *pstrError says why.
bool WriteFileAtomically(const QString& strPath, QIODevice& source, QString* pstrError = nullptr);

} // namespace fw
