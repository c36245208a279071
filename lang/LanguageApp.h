// The application object of a language library: it holds the library's resource tables, which the
// library's one exported function hands to the program. It does nothing else; the program never
// calls code of a language library but that function.
#pragma once

#include "platform/resources/ResourceTables.h"

#include <cstddef>

class cLanguageApp {
public:
    cLanguageApp(const KetraStringEntry* pStrings, size_t nStrings, const KetraMenuEntry* pMenu182, size_t nMenu182);
    cLanguageApp(const cLanguageApp&) = delete;
    cLanguageApp& operator=(const cLanguageApp&) = delete;

    const KetraResourceTables& Tables() const { return m_Tables; }

private:
    KetraMenu m_Menus[1];
    KetraResourceTables m_Tables;
};

// The library's one application object (each library defines it).
const cLanguageApp& TheLanguageApp();

// The tables of each library, in its own folder.
extern const KetraStringEntry kLanguageStrings[];
extern const size_t kLanguageStringCount;
extern const KetraMenuEntry kLanguageMenu182[];
extern const size_t kLanguageMenu182Count;
