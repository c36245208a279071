/*
 * Builds resource modules over static tables of strings and menus and checks what a lookup by id
 * returns, which tables are refused, and how the process-wide lookup follows the current source.
 * The tables at the top are constant and shared by the tests; a test that needs a faulty table
 * changes one field of a copy. The last test sets the current source, which outlives any one test,
 * so it starts from null and puts null back at the end.
 */
#include "platform/resources/ResourceModule.h"
#include "platform/resources/ResourceSource.h"

#include <gtest/gtest.h>

namespace {

// Id 1156 stands twice to show which entry wins, and id 7 has a null text, which HasString must
// report as no string.
const KetraStringEntry kStrings[] = {{1, "X %d Y %d"}, {1156, "ENGLISH"}, {7, nullptr}, {1156, "SECOND"}};
const KetraMenuEntry kMenu[] = {{KETRA_MENU_POPUP, 0, 0, "&File"}, {KETRA_MENU_COMMAND, 1, 57665, "E&xit"}};
const KetraMenu kMenus[] = {{182, kMenu, std::size(kMenu)}};
const KetraResourceTables kTables = {KETRA_RESOURCE_TABLES_VERSION, kStrings, std::size(kStrings), kMenus,
                                     std::size(kMenus)};

} // namespace

TEST(ResourceModule, StringsAndMenusById)
{
    const auto pModule = fw::ResourceModule::FromTables(&kTables);
    ASSERT_NE(pModule, nullptr);
    EXPECT_EQ(pModule->LoadString(1156), "ENGLISH"); // the first entry of an id counts
    EXPECT_EQ(pModule->LoadString(1), "X %d Y %d");
    EXPECT_TRUE(pModule->LoadString(2).isEmpty());
    EXPECT_FALSE(pModule->HasString(7));
    EXPECT_EQ(pModule->FindMenu(182).size(), 2u);
    EXPECT_TRUE(pModule->FindMenu(183).empty());
}

TEST(ResourceModule, RefusesTablesOfAnotherLayout)
{
    KetraResourceTables tables = kTables;
    EXPECT_EQ(fw::ResourceModule::FromTables(nullptr), nullptr);
    tables.version = KETRA_RESOURCE_TABLES_VERSION + 1;
    EXPECT_EQ(fw::ResourceModule::FromTables(&tables), nullptr);
    // Start again from the good tables, so that the null pointer is the only thing wrong and the
    // changed version can't cause the refusal.
    tables = kTables;
    tables.strings = nullptr;
    EXPECT_EQ(fw::ResourceModule::FromTables(&tables), nullptr);
    // The outer table is well formed here; only the menu's own entries are null while its count
    // says 3, so the check has to go into each menu.
    const KetraMenu brokenMenus[] = {{182, nullptr, 3}};
    tables = kTables;
    tables.menus = brokenMenus;
    EXPECT_EQ(fw::ResourceModule::FromTables(&tables), nullptr);
}

TEST(ResourceSource, AStringMissingInTheCurrentSourceIsEmpty)
{
    const KetraStringEntry otherStrings[] = {{1156, "FRENCH"}};
    // Null menus with a count of 0 are accepted, unlike the null strings with a count above 0 in
    // the test before.
    const KetraResourceTables otherTables = {KETRA_RESOURCE_TABLES_VERSION, otherStrings, 1, nullptr, 0};
    const auto pOwn = fw::ResourceModule::FromTables(&kTables);
    const auto pOther = fw::ResourceModule::FromTables(&otherTables);

    fw::SetResourceHandle(nullptr);
    EXPECT_TRUE(fw::LoadResourceString(1156).isEmpty());
    fw::SetResourceHandle(pOther.get());
    EXPECT_EQ(fw::LoadResourceString(1156), "FRENCH");
    EXPECT_TRUE(fw::LoadResourceString(1).isEmpty()); // no fall-back to the other module
    fw::SetResourceHandle(pOwn.get());
    EXPECT_EQ(fw::LoadResourceString(1), "X %d Y %d");
    // The source is a plain pointer to a module that goes at the end of this test, so it is
    // cleared while both modules still live.
    fw::SetResourceHandle(nullptr);
}
