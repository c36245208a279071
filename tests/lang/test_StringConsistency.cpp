// The language libraries against the program's own string table: every string the program can load
// from a library is there in both, and every format string takes the arguments the program passes.
#include "platform/resources/ResourceTables.h"
#include "platform/text/CheckedFormat.h"
#include "res/ProgramResources.h"
#include "res/StringIds.h"
#include "tests/support/BuildFolder.h"

#include <QString>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <span>

namespace {

// The library's string table, read as the program reads it: through its one exported function.
class LibraryStrings {
public:
    explicit LibraryStrings(const char* fileName)
    {
        const std::string path = (test::BuildFolder() / fileName).string();
        m_hModule = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (m_hModule == nullptr)
            return;
        auto fn = reinterpret_cast<KetraResourceTablesFunction>(dlsym(m_hModule, KETRA_RESOURCE_TABLES_SYMBOL));
        const KetraResourceTables* pTables = fn != nullptr ? fn() : nullptr;
        if (pTables != nullptr && pTables->version == KETRA_RESOURCE_TABLES_VERSION)
            for (const KetraStringEntry& entry : std::span(pTables->strings, pTables->stringCount))
                m_Strings.emplace(entry.id, QString::fromUtf8(entry.text));
    }
    ~LibraryStrings()
    {
        if (m_hModule != nullptr)
            dlclose(m_hModule);
    }
    LibraryStrings(const LibraryStrings&) = delete;
    LibraryStrings& operator=(const LibraryStrings&) = delete;

    const std::map<uint32_t, QString>& Strings() const { return m_Strings; }

private:
    void* m_hModule = nullptr;
    std::map<uint32_t, QString> m_Strings;
};

struct Library {
    const char* fileName;
    std::set<uint32_t> extraIDs; // prompts of the library's own menu items, which the program lacks
};

const Library kLibraries[] = {
    {"HVX US.so", {32812}},
    {"HVX German.so", {32807}},
};

std::span<const KetraStringEntry> ProgramStrings()
{
    return {res::kStringTable, res::kStringTableSize};
}

} // namespace

TEST(StringConsistency, EveryProgramStringIsInBothLibrariesWithTheSameConversions)
{
    ASSERT_GT(ProgramStrings().size(), 100u);
    for (const Library& library : kLibraries) {
        SCOPED_TRACE(library.fileName);
        const LibraryStrings strings(library.fileName);
        ASSERT_FALSE(strings.Strings().empty());
        for (const KetraStringEntry& entry : ProgramStrings()) {
            // The document string is read from the program's table before a library is current.
            if (entry.id == res::IDS_DOC_STRING)
                continue;
            const QString own = QString::fromUtf8(entry.text);
            const auto it = strings.Strings().find(entry.id);
            if (it == strings.Strings().end()) {
                ADD_FAILURE() << "no entry " << entry.id << " \"" << entry.text << "\"";
                continue;
            }
            EXPECT_FALSE(it->second.isEmpty()) << entry.id;
            EXPECT_EQ(fw::FormatSignature(it->second), fw::FormatSignature(own))
                << entry.id << ": \"" << it->second.toStdString() << "\" for \"" << entry.text << "\"";
        }
    }
}

TEST(StringConsistency, LibrariesHoldNoIdTheProgramDoesNotLoad)
{
    std::set<uint32_t> programIDs;
    for (const KetraStringEntry& entry : ProgramStrings())
        programIDs.insert(entry.id);
    for (const Library& library : kLibraries) {
        SCOPED_TRACE(library.fileName);
        const LibraryStrings strings(library.fileName);
        for (const auto& [nID, text] : strings.Strings()) {
            EXPECT_TRUE(nID != res::IDS_DOC_STRING && (programIDs.contains(nID) || library.extraIDs.contains(nID)))
                << "entry " << nID << " \"" << text.toStdString() << "\"";
        }
        for (const uint32_t nID : library.extraIDs)
            EXPECT_TRUE(strings.Strings().contains(nID)) << nID;
    }
}
