/*
 * Refuses a path that is not absolute before dlopen() sees it, since a name without a slash would
 * start a search.
 */
#include "platform/os/LibraryFile.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace fw {

void* OpenLibraryByFullPath(const QString& strPath, bool bNeverUnload, QString* pError)
{
    auto fail = [pError](const QString& reason) -> void* {
        if (pError != nullptr)
            *pError = reason;
        return nullptr;
    };
    if (!QFileInfo(strPath).isAbsolute())
        return fail(QStringLiteral("not a full path"));
    const QByteArray path = QFile::encodeName(strPath);
    // RTLD_NOW makes an unresolved function fail here, not at its first call.
    void* hModule = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL | (bNeverUnload ? RTLD_NODELETE : 0));
    if (hModule == nullptr)
        return fail(QString::fromLocal8Bit(dlerror()));
    return hModule;
}

} // namespace fw
