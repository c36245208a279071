// The eight 256-colour palettes of the thermal picture, built on construction and looked up by
// index and palette number. Colours are 0x00BBGGRR (red in the lowest byte).
#pragma once

#include <array>
#include <cstdint>

class cPaletteTable {
public:
    static constexpr int kPaletteCount = 8;
    static constexpr int kEntryCount = 256;
    // Palette taken for any number outside 0-7.
    static constexpr uint8_t kDefaultPalette = 1;

    cPaletteTable() { Build(); }

    // A palette number outside 0-7 looks up palette 1.
    uint32_t GetColour(uint8_t nIndex, uint8_t nPalette) const
    {
        if (nPalette >= kPaletteCount)
            nPalette = kDefaultPalette;
        return m_aColours[static_cast<std::size_t>(nPalette) * kEntryCount + nIndex];
    }
    uint8_t GetRed(uint8_t nIndex, uint8_t nPalette) const
    {
        return static_cast<uint8_t>(GetColour(nIndex, nPalette) & 0xFFu);
    }
    uint8_t GetGreen(uint8_t nIndex, uint8_t nPalette) const
    {
        return static_cast<uint8_t>((GetColour(nIndex, nPalette) >> 8) & 0xFFu);
    }
    uint8_t GetBlue(uint8_t nIndex, uint8_t nPalette) const
    {
        return static_cast<uint8_t>((GetColour(nIndex, nPalette) >> 16) & 0xFFu);
    }

    // String-table id of a palette's name; any number outside 0-7 gives the id of palette 1.
    static int GetNameId(int nPalette);

private:
    void Build();

    std::array<uint32_t, kPaletteCount * kEntryCount> m_aColours{};
};
