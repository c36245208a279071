// One resource module: looks up the strings and menus of a set of resource tables by id.
#pragma once

#include "platform/resources/ResourceTables.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

namespace fw {

class ResourceModule {
public:
    // Null when the tables are missing, of another layout version, or inconsistent.
    static std::unique_ptr<ResourceModule> FromTables(const KetraResourceTables* pTables);

    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    bool HasString(uint32_t id) const;
    // The string with this id; empty when the module has none (there is no fall-back).
    QString LoadString(uint32_t id) const;
    // The menu's entries; empty when the module has no menu with this id.
    std::span<const KetraMenuEntry> FindMenu(uint32_t id) const;

private:
    explicit ResourceModule(const KetraResourceTables& tables);

    const KetraResourceTables& m_Tables;
    std::unordered_map<uint32_t, const char*> m_Strings;
};

} // namespace fw
