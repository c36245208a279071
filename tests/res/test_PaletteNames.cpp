// The model names its palettes by string id (it cannot see the program's string ids): each id is the
// one of the palette's name in the program's string table.
#include "model/cPaletteTable.h"
#include "res/ProgramResources.h"
#include "res/StringIds.h"

#include <gtest/gtest.h>

TEST(PaletteNames, EachPaletteNamesItsOwnStringTableEntry)
{
    const struct {
        int nPalette;
        uint32_t nID;
        const char* name;
    } rows[] = {
        {0, res::IDS_PALETTE_WHITE_HOT, "White Hot Mono"},
        {1, res::IDS_PALETTE_IRONBOW, "Ironbow"},
        {2, res::IDS_PALETTE_RAINBOW, "Rainbow"},
        {3, res::IDS_PALETTE_ISOTHERM_STYLE, "Isotherm Style"},
        {4, res::IDS_PALETTE_HOT_METAL, "Hot Metal"},
        {5, res::IDS_PALETTE_HIGH_CONTRAST, "High Contrast"},
        {6, res::IDS_PALETTE_16_STEP_RAINBOW, "16 Step Rainbow"},
        {7, res::IDS_PALETTE_BLACK_HOT, "Black Hot Mono"},
    };
    for (const auto& row : rows) {
        const int nID = cPaletteTable::GetNameId(row.nPalette);
        EXPECT_EQ(static_cast<uint32_t>(nID), row.nID) << "palette " << row.nPalette;
        EXPECT_EQ(res::ProgramResources().LoadString(static_cast<uint32_t>(nID)).toStdString(), row.name);
    }
}
