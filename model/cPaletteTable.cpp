/*
 * Fills one flat array with eight runs of 256 packed colours: two opposite grey ramps, five
 * palettes interpolated between key colours, and one made of flat bands. Build runs from the
 * constructor, so lookups meet a filled table. The key and band tables must span entries 0 to 255,
 * because an entry they skipped would keep the array's initial 0.
 */
#include "model/cPaletteTable.h"

#include <span>

namespace {

struct Rgb {
    int r, g, b;
};

struct Key {
    int index;
    Rgb colour;
};

constexpr uint32_t Pack(Rgb c)
{
    // Nothing is masked, so each channel must already be 0 to 255 or it would spill into its
    // neighbour; {255, 128, 0} packs to 0x000080FF.
    return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16;
}

constexpr Key kIronbow[] = {
    {0, {0, 0, 0}},       {42, {0, 0, 255}},    {84, {128, 0, 255}},    {128, {255, 0, 0}},
    {170, {255, 128, 0}}, {212, {255, 255, 0}}, {255, {255, 255, 255}},
};
constexpr Key kRainbow[] = {
    {0, {0, 0, 0}},     {42, {0, 0, 255}},    {84, {0, 255, 0}},      {128, {255, 255, 0}},
    {170, {255, 0, 0}}, {212, {255, 0, 255}}, {255, {255, 255, 255}},
};
constexpr Key kIsothermStyle[] = {
    {0, {0, 0, 255}},       {42, {0, 0, 0}},        {84, {84, 84, 84}}, {128, {128, 128, 128}},
    {170, {170, 170, 170}}, {212, {255, 255, 255}}, {255, {255, 0, 0}},
};
constexpr Key kHotMetal[] = {
    {0, {0, 0, 0}},       {42, {91, 23, 0}},    {84, {137, 55, 0}},     {128, {255, 0, 0}},
    {170, {255, 128, 0}}, {212, {255, 255, 0}}, {255, {255, 255, 255}},
};
constexpr Key kHighContrast[] = {
    {0, {0, 0, 0}},       {28, {137, 0, 64}},   {56, {113, 0, 159}}, {84, {0, 0, 255}},  {112, {18, 197, 255}},
    {140, {155, 160, 0}}, {168, {255, 255, 0}}, {196, {0, 255, 0}},  {224, {255, 0, 0}}, {255, {255, 255, 255}},
};

struct Band {
    int first;
    Rgb colour;
};

// First entry of each flat band of the 16-step rainbow; a band runs to the next one's start.
constexpr Band kSixteenStep[] = {
    {0, {0, 0, 0}},       {14, {91, 0, 81}},    {29, {129, 0, 200}},   {44, {20, 0, 220}},
    {59, {0, 186, 255}},  {74, {0, 239, 139}},  {89, {18, 255, 0}},    {104, {199, 255, 0}},
    {119, {255, 238, 0}}, {134, {255, 168, 0}}, {149, {255, 123, 0}},  {164, {239, 69, 0}},
    {179, {255, 0, 0}},   {194, {255, 0, 120}}, {209, {255, 89, 207}}, {224, {255, 255, 255}},
};

// Integer division truncates toward zero, so a falling channel rounds toward the higher value.
constexpr int Blend(int c0, int c1, int i, int k0, int k1)
{
    // The product comes before the division; dividing first would give 0 for every entry short of
    // k1. Falling from 255 at 84 to 0 at 128, entry 85 is 255 + (-255 * 1) / 44 = 255 - 5 = 250.
    return c0 + (c1 - c0) * (i - k0) / (k1 - k0);
}

void BuildFromKeys(std::span<uint32_t> palette, std::span<const Key> keys)
{
    // Keys must rise strictly, since two equal indexes would divide by zero in Blend. An inner key
    // is written by both segments it joins, with the same colour each time.
    for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
        const Key& lo = keys[k];
        const Key& hi = keys[k + 1];
        for (int i = lo.index; i <= hi.index; ++i) {
            const Rgb c{Blend(lo.colour.r, hi.colour.r, i, lo.index, hi.index),
                        Blend(lo.colour.g, hi.colour.g, i, lo.index, hi.index),
                        Blend(lo.colour.b, hi.colour.b, i, lo.index, hi.index)};
            palette[static_cast<std::size_t>(i)] = Pack(c);
        }
    }
}

} // namespace

void cPaletteTable::Build()
{
    auto palette = [this](int p) {
        // Palette p starts at entry p * 256, the layout GetColour reads.
        return std::span<uint32_t>(m_aColours).subspan(static_cast<std::size_t>(p) * kEntryCount, kEntryCount);
    };

    for (int i = 0; i < kEntryCount; ++i) {
        palette(0)[static_cast<std::size_t>(i)] = Pack({i, i, i});
        palette(7)[static_cast<std::size_t>(i)] = Pack({255 - i, 255 - i, 255 - i});
    }
    BuildFromKeys(palette(1), kIronbow);
    BuildFromKeys(palette(2), kRainbow);
    BuildFromKeys(palette(3), kIsothermStyle);
    BuildFromKeys(palette(4), kHotMetal);
    BuildFromKeys(palette(5), kHighContrast);

    const std::span<const Band> bands(kSixteenStep);
    for (std::size_t b = 0; b < bands.size(); ++b) {
        // The last band has no successor and runs to 255: the first covers 0 to 13, the last 224
        // to 255.
        const int last = b + 1 < bands.size() ? bands[b + 1].first - 1 : kEntryCount - 1;
        for (int i = bands[b].first; i <= last; ++i)
            palette(6)[static_cast<std::size_t>(i)] = Pack(bands[b].colour);
    }
}

// The ids stand in the palette order that Build uses, so the two must change together.
int cPaletteTable::GetNameId(int nPalette)
{
    // "White Hot Mono", "Ironbow", "Rainbow", "Isotherm Style", "Hot Metal", "High Contrast",
    // "16 Step Rainbow", "Black Hot Mono".
    static constexpr int kNameIds[kPaletteCount] = {23, 1131, 1130, 25, 24, 1133, 1162, 26};
    if (nPalette < 0 || nPalette >= kPaletteCount)
        nPalette = kDefaultPalette;
    return kNameIds[nPalette];
}
