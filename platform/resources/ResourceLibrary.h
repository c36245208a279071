// A language library loaded by full path: a shared library used only as a source of resource tables.
#pragma once

#include "platform/resources/ResourceModule.h"

#include <QString>
#include <memory>

namespace fw {

class ResourceLibrary {
public:
    // Loads the library and takes its tables. Null on failure, with the reason in *pError when given.
    static std::unique_ptr<ResourceLibrary> Load(const QString& strPath, QString* pError = nullptr);

    ~ResourceLibrary();
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    const ResourceModule& Resources() const { return *m_pResources; }
    const QString& Path() const { return m_strPath; }

private:
    ResourceLibrary(void* hModule, std::unique_ptr<ResourceModule> pResources, QString strPath);

    void* m_hModule;
    std::unique_ptr<ResourceModule> m_pResources;
    QString m_strPath;
};

} // namespace fw
