// Copies one file over another through the atomic writer: never a file onto itself, and never over an
// existing file unless the caller says it may.
#pragma once

#include <QString>

namespace fw {

enum class CopyResult {
    Copied,
    SameFile, // source and destination are one file: nothing was done
    NoSource, // the source is missing or is not a regular file
    Exists,   // the destination exists and was not to be replaced
    Failed    // reading or writing failed; the destination is as it was
};

// bFailIfExists: an existing destination is left alone. *pstrError says why a copy failed.
CopyResult CopyFileSafely(const QString& strSource, const QString& strDestination, bool bFailIfExists,
                          QString* pstrError = nullptr);

} // namespace fw
