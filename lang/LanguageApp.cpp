/*
 * Bundles one language's strings and menu into tables handed out through a C function.
 */
#include "lang/LanguageApp.h"

#include "res/ResourceIds.h"

// m_Tables points at this object's own m_Menus, so a memberwise copy would still refer to the
// original.
cLanguageApp::cLanguageApp(const KetraStringEntry* pStrings, size_t nStrings, const KetraMenuEntry* pMenu182,
                           size_t nMenu182)
    : m_Menus{{res::IDR_MAINFRAME, pMenu182, nMenu182}}, m_Tables{KETRA_RESOURCE_TABLES_VERSION, pStrings, nStrings,
                                                                  m_Menus, 1}
{}

extern "C" KETRA_RESOURCE_EXPORT const KetraResourceTables* ketra_resource_tables(void)
{
    // Static storage: the pointer holds only while the library stays loaded.
    return &TheLanguageApp().Tables();
}
