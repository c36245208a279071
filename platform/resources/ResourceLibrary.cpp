/*
 * Loads a language library, fetches its tables through the one exported function and wraps them in
 * a ResourceModule. The object owns both the library handle and the module, and the module must go
 * first. Strings and menus taken from it are not to be used as raw pointers after it is destroyed.
 */
#include "platform/resources/ResourceLibrary.h"

#include "platform/os/LibraryFile.h"

#include <dlfcn.h>

namespace fw {

std::unique_ptr<ResourceLibrary> ResourceLibrary::Load(const QString& strPath, QString* pError)
{
    auto fail = [pError](const QString& reason) {
        if (pError != nullptr)
            *pError = reason;
        return nullptr;
    };
    void* hModule = OpenLibraryByFullPath(strPath, false, pError);
    if (hModule == nullptr)
        return nullptr;
    auto fn = reinterpret_cast<KetraResourceTablesFunction>(dlsym(hModule, KETRA_RESOURCE_TABLES_SYMBOL));
    // A missing symbol and tables that FromTables refuses end in the same failure, which unloads
    // the library again.
    std::unique_ptr<ResourceModule> pResources = fn != nullptr ? ResourceModule::FromTables(fn()) : nullptr;
    if (pResources == nullptr) {
        dlclose(hModule);
        return fail(QStringLiteral("no resource tables of this program's layout"));
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<ResourceLibrary>(new ResourceLibrary(hModule, std::move(pResources), strPath));
}

ResourceLibrary::ResourceLibrary(void* hModule, std::unique_ptr<ResourceModule> pResources, QString strPath)
    : m_hModule(hModule), m_pResources(std::move(pResources)), m_strPath(std::move(strPath))
{}

ResourceLibrary::~ResourceLibrary()
{
    m_pResources.reset(); // it points into the library's memory
    dlclose(m_hModule);
}

} // namespace fw
