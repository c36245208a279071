/*
 * Checks a set of resource tables, then indexes the strings by id and leaves the menus to be
 * searched in place. Nothing is copied from the tables: the module keeps a reference and raw text
 * pointers, so they must outlive it.
 */
#include "platform/resources/ResourceModule.h"

namespace fw {

std::unique_ptr<ResourceModule> ResourceModule::FromTables(const KetraResourceTables* pTables)
{
    // The version is compared before any other field is read, since another layout could place
    // those fields elsewhere.
    if (pTables == nullptr || pTables->version != KETRA_RESOURCE_TABLES_VERSION)
        return nullptr;
    // A null array is accepted when its count is 0.
    if ((pTables->stringCount != 0 && pTables->strings == nullptr) ||
        (pTables->menuCount != 0 && pTables->menus == nullptr))
        return nullptr;
    for (size_t i = 0; i < pTables->menuCount; ++i) {
        const KetraMenu& menu = pTables->menus[i];
        if (menu.count != 0 && menu.entries == nullptr)
            return nullptr;
    }
    return std::unique_ptr<ResourceModule>(new ResourceModule(*pTables));
}

ResourceModule::ResourceModule(const KetraResourceTables& tables) : m_Tables(tables)
{
    m_Strings.reserve(tables.stringCount);
    for (size_t i = 0; i < tables.stringCount; ++i) {
        const KetraStringEntry& entry = tables.strings[i];
        // An entry without text is skipped, so HasString is false for its id unless another entry
        // supplies text.
        if (entry.text != nullptr)
            m_Strings.emplace(entry.id, entry.text); // the first entry of an id counts
    }
}

bool ResourceModule::HasString(uint32_t id) const
{
    return m_Strings.contains(id);
}

QString ResourceModule::LoadString(uint32_t id) const
{
    const auto it = m_Strings.find(id);
    return it == m_Strings.end() ? QString() : QString::fromUtf8(it->second);
}

std::span<const KetraMenuEntry> ResourceModule::FindMenu(uint32_t id) const
{
    for (size_t i = 0; i < m_Tables.menuCount; ++i) {
        const KetraMenu& menu = m_Tables.menus[i];
        if (menu.id == id)
            return {menu.entries, menu.count};
    }
    // A menu with no entries gives an empty span as well, so callers cannot tell it from a missing
    // one.
    return {};
}

} // namespace fw
