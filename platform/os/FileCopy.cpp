#include "platform/os/FileCopy.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/FileAccess.h"

#include <QFile>

namespace fw {

CopyResult CopyFileSafely(const QString& strSource, const QString& strDestination, bool bFailIfExists,
                          QString* pstrError)
{
    // Hard links and symbolic links count as the same file.
    if (IsSameFile(strSource, strDestination))
        return CopyResult::SameFile;

    // Only a regular file is read: a pipe or a device would block or never end.
    if (!IsRegularFile(strSource))
        return CopyResult::NoSource;
    if (bFailIfExists && FileExists(strDestination))
        return CopyResult::Exists;

    QFile source;
    if (!OpenForReading(source, strSource, pstrError))
        return CopyResult::Failed;
    // Streamed in blocks: a picture or a voice note of any size is never held in memory whole.
    return WriteFileAtomically(strDestination, source, pstrError) ? CopyResult::Copied : CopyResult::Failed;
}

} // namespace fw
