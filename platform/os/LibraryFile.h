// Opening a shared library of the program's own: only by its full path, never by a search.
#pragma once

#include <QString>

namespace fw {

// The library's handle for dlsym and dlclose, or null with the reason in *pError when given.
// bNeverUnload: it stays loaded even after dlclose (a library that starts threads of its own).
void* OpenLibraryByFullPath(const QString& strPath, bool bNeverUnload, QString* pError = nullptr);

} // namespace fw
