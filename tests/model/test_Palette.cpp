#include <gtest/gtest.h>

#include "model/cPaletteTable.h"

namespace {

struct Entry {
    uint8_t palette, index, r, g, b;
};

// The casts widen each byte before it is shifted. Colour(128, 0, 255) gives 0xFF0080, and the top
// byte stays 0.
uint32_t Colour(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}

} // namespace

TEST(Palette, KeyAndInterpolatedEntries)
{
    const Entry entries[] = {
        {0, 0, 0, 0, 0},         {0, 200, 200, 200, 200}, {0, 255, 255, 255, 255}, {1, 21, 0, 0, 127},
        {1, 100, 174, 0, 163},   {1, 128, 255, 0, 0},     {1, 84, 128, 0, 255},    {2, 84, 0, 255, 0},
        {2, 212, 255, 0, 255},   {3, 0, 0, 0, 255},       {3, 21, 0, 0, 128},      {3, 41, 0, 0, 7},
        {3, 254, 255, 6, 6},     {3, 255, 255, 0, 0},     {4, 42, 91, 23, 0},      {4, 255, 255, 255, 255},
        {5, 128, 96, 176, 110},  {5, 28, 137, 0, 64},     {5, 255, 255, 255, 255}, {6, 13, 0, 0, 0},
        {6, 14, 91, 0, 81},      {6, 28, 91, 0, 81},      {6, 29, 129, 0, 200},    {6, 223, 255, 89, 207},
        {6, 224, 255, 255, 255}, {6, 255, 255, 255, 255}, {7, 0, 255, 255, 255},   {7, 255, 0, 0, 0},
        {7, 55, 200, 200, 200},
    };
    const cPaletteTable table;
    for (const Entry& e : entries) {
        SCOPED_TRACE(testing::Message() << "palette " << int(e.palette) << " entry " << int(e.index));
        EXPECT_EQ(table.GetColour(e.index, e.palette), Colour(e.r, e.g, e.b));
    }
}

TEST(Palette, EveryEntryHasAZeroTopByteAndMatchingChannels)
{
    const cPaletteTable table;
    for (int p = 0; p < 8; ++p) {
        for (int i = 0; i < 256; ++i) {
            // The loop counters are int because a uint8_t counter would wrap from 255 to 0 and
            // never end the loop.
            const auto index = static_cast<uint8_t>(i);
            const auto palette = static_cast<uint8_t>(p);
            const uint32_t c = table.GetColour(index, palette);
            ASSERT_EQ(c >> 24, 0u);
            ASSERT_EQ(table.GetRed(index, palette), c & 0xFF);
            ASSERT_EQ(table.GetGreen(index, palette), (c >> 8) & 0xFF);
            ASSERT_EQ(table.GetBlue(index, palette), (c >> 16) & 0xFF);
        }
    }
    // Index first: entry 0 of palette 3 is blue, unlike entry 3 of palette 0.
    EXPECT_EQ(table.GetColour(0, 3), Colour(0, 0, 255));
    EXPECT_EQ(table.GetColour(3, 0), Colour(3, 3, 3));
}

TEST(Palette, SixteenStepBandsAreFlat)
{
    const cPaletteTable table;
    int changes = 0;
    for (int i = 1; i < 256; ++i)
        if (table.GetColour(static_cast<uint8_t>(i), 6) != table.GetColour(static_cast<uint8_t>(i - 1), 6))
            ++changes;
    EXPECT_EQ(changes, 15);
}

TEST(Palette, NumbersOutsideTheTableLookUpIronbow)
{
    const cPaletteTable table;
    // The braces give the list one element type, uint8_t, so 255 reaches the lookup as a palette
    // number without narrowing.
    for (uint8_t palette : {uint8_t{8}, uint8_t{9}, uint8_t{255}})
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(table.GetColour(static_cast<uint8_t>(i), palette), table.GetColour(static_cast<uint8_t>(i), 1));
}

TEST(Palette, NameIds)
{
    const int expected[] = {23, 1131, 1130, 25, 24, 1133, 1162, 26};
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(cPaletteTable::GetNameId(p), expected[p]);
    for (int p : {8, -1, 255})
        EXPECT_EQ(cPaletteTable::GetNameId(p), 1131); // "Ironbow"
}
