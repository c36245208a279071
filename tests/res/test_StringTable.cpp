// The program's string table: one entry per id (a lookup takes the first, so a second would never show).
#include "res/ProgramResources.h"

#include <gtest/gtest.h>
#include <map>

TEST(StringTable, NoTwoEntriesShareAnId)
{
    std::map<uint32_t, const char*> seen;
    for (size_t i = 0; i < res::kStringTableSize; ++i) {
        const KetraStringEntry& entry = res::kStringTable[i];
        const auto [it, bNew] = seen.emplace(entry.id, entry.text);
        EXPECT_TRUE(bNew) << "id " << entry.id << ": \"" << it->second << "\" and \"" << entry.text << "\"";
    }
}
