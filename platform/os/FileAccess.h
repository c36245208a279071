// The file-system calls on a path as the program holds it (FileNames.h), made on the name's exact
// bytes, where Qt's file classes would lose a byte that is not UTF-8 and miss the file.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace fw {

// Whether something is there, following symbolic links: a link to nothing is not a file.
bool FileExists(const QString& strPath);
// Whether a regular file or a folder is there, following symbolic links.
bool IsRegularFile(const QString& strPath);
bool IsFolder(const QString& strPath);
// Whether both paths name one existing file; hard and symbolic links count as the same file.
bool IsSameFile(const QString& strA, const QString& strB);
// Opens a regular file for reading, unbuffered; false when it cannot be, *pstrError saying why. A
// folder, a FIFO or a device is refused at once, never read or waited on.
bool OpenForReading(QFile& file, const QString& strPath, QString* pstrError = nullptr);
// The names in a folder, "." and ".." left out, in name order; empty when it cannot be read.
QStringList FolderEntryNames(const QString& strFolder);
// The process's current folder; empty when it cannot be known (it was removed).
QString CurrentFolder();

} // namespace fw
