#include "platform/os/FileCopy.h"

#include "platform/os/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace fw {

CopyResult CopyFileSafely(const QString& strSource, const QString& strDestination, bool bFailIfExists,
                          QString* pstrError)
{
    // Hard links and symbolic links count as the same file. equivalent() fails when either path is
    // missing, which means they are not one file.
    std::error_code ec;
    if (std::filesystem::equivalent(QFile::encodeName(strSource).toStdString(),
                                    QFile::encodeName(strDestination).toStdString(), ec))
        return CopyResult::SameFile;

    // Only a regular file is read: a pipe or a device would block or never end.
    if (!QFileInfo(strSource).isFile())
        return CopyResult::NoSource;
    if (bFailIfExists && QFileInfo::exists(strDestination))
        return CopyResult::Exists;

    QFile source(strSource);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (pstrError != nullptr)
            *pstrError = source.errorString();
        return CopyResult::Failed;
    }
    // Streamed in blocks: a picture or a voice note of any size is never held in memory whole.
    return WriteFileAtomically(strDestination, source, pstrError) ? CopyResult::Copied : CopyResult::Failed;
}

} // namespace fw
