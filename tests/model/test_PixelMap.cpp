#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/PixelMap.h"

namespace {

constexpr uint8_t kGuard = 0xAB;
constexpr std::size_t kGuardBytes = 40;

} // namespace

// Every row length up to past five registers of pixels, and a picture's row, read forwards, backwards,
// down a column and from one value: each pixel its value's three colour bytes, blue first, and not a
// byte written past the last pixel.
TEST(PixelMap, EveryLengthAndStepGivesEachValuesColourAndWritesNothingPastTheRow)
{
    std::mt19937 random(7);
    // Values -60..60 with colours of all 24 bits.
    std::vector<uint32_t> table(121);
    for (uint32_t& colour : table)
        colour = static_cast<uint32_t>(random()) & 0xFFFFFFu;
    const uint32_t* colourOfValue = table.data() + 60;
    std::uniform_int_distribution<int32_t> values(-60, 60);

    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 41; ++n)
        lengths.push_back(n);
    lengths.push_back(376);
    for (const std::ptrdiff_t step : {1, -1, 376, -3, 0}) {
        for (const std::size_t n : lengths) {
            SCOPED_TRACE(testing::Message() << n << " pixels, step " << step);
            const std::size_t span = n == 0 ? 1 : (n - 1) * static_cast<std::size_t>(std::abs(step)) + 1;
            std::vector<int32_t> memory(span);
            for (int32_t& v : memory)
                v = values(random);
            const int32_t* first = step < 0 ? memory.data() + span - 1 : memory.data();
            std::vector<uint8_t> out(n * 3 + kGuardBytes, kGuard);
            model::MapToPixels(first, step, n, colourOfValue, out.data());
            for (std::size_t i = 0; i < n; ++i) {
                const uint32_t colour = colourOfValue[first[static_cast<std::ptrdiff_t>(i) * step]];
                ASSERT_EQ(out[3 * i], colour & 0xFF) << "pixel " << i;
                ASSERT_EQ(out[3 * i + 1], (colour >> 8) & 0xFF) << "pixel " << i;
                ASSERT_EQ(out[3 * i + 2], (colour >> 16) & 0xFF) << "pixel " << i;
            }
            EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(n * 3), out.end(),
                                    [](uint8_t b) { return b == kGuard; }));
        }
    }
}
