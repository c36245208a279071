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

    // Only a regular file is read: the open refuses a pipe or a device without waiting on it. A source
    // that is there but cannot be read is a failed copy; one that is missing or not a file is none.
    QFile source;
    QString strOpenError;
    const bool bOpen = OpenForReading(source, strSource, &strOpenError);
    if (!bOpen && !IsRegularFile(strSource))
        return CopyResult::NoSource;
    if (bFailIfExists && FileExists(strDestination))
        return CopyResult::Exists;
    if (!bOpen) {
        if (pstrError != nullptr)
            *pstrError = strOpenError;
        return CopyResult::Failed;
    }
    // Streamed in blocks: a picture or a voice note of any size is never held in memory whole.
    return WriteFileAtomically(strDestination, source, pstrError) ? CopyResult::Copied : CopyResult::Failed;
}

} // namespace fw
