/*
 * Checks a byte of eight flags, bit by bit, through its public value, including bit numbers the
 * byte does not have.
 */
#include <gtest/gtest.h>

#include "model/cByteFlags.h"

TEST(ByteFlags, StartsClearAndClearZeroesEveryBit)
{
    cByteFlags flags;
    EXPECT_EQ(flags.m_nValue, 0);
    flags.m_nValue = 0xA5;
    flags.Clear();
    EXPECT_EQ(flags.m_nValue, 0);
}

TEST(ByteFlags, EachBitTogglesTestsAndResetsAlone)
{
    for (uint8_t n = 0; n <= 7; ++n) {
        SCOPED_TRACE(static_cast<int>(n));
        cByteFlags flags;
        // 0x5A is 0101 1010, so bits 1, 3, 4 and 6 start set and the others clear: both directions
        // of a toggle are tried.
        flags.m_nValue = 0x5A;
        const uint8_t bit = static_cast<uint8_t>(1u << n);
        const bool wasSet = (0x5A & bit) != 0;
        EXPECT_EQ(flags.TestBit(n), wasSet);
        flags.ToggleBit(n);
        EXPECT_EQ(flags.m_nValue, 0x5A ^ bit);
        EXPECT_EQ(flags.TestBit(n), !wasSet);
        flags.ToggleBit(n);
        EXPECT_EQ(flags.m_nValue, 0x5A);
        flags.ResetBit(n);
        EXPECT_EQ(flags.m_nValue, 0x5A & ~bit);
        EXPECT_FALSE(flags.TestBit(n));
    }
}

TEST(ByteFlags, BitNumbersAboveSevenChangeNothingAndTestFalse)
{
    // 8 is the first number past the byte; with every bit set, a bit number that wrapped round
    // would show in the value.
    for (uint8_t n : {uint8_t{8}, uint8_t{31}, uint8_t{255}}) {
        cByteFlags flags;
        flags.m_nValue = 0xFF;
        flags.ToggleBit(n);
        flags.ResetBit(n);
        EXPECT_EQ(flags.m_nValue, 0xFF);
        EXPECT_FALSE(flags.TestBit(n));
    }
}
