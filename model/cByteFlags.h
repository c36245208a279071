// An eight-bit flag set: the image's display options, and the top-bit test of the frame decoder.
#pragma once

#include <cstdint>

class cByteFlags {
public:
    cByteFlags() { Clear(); }

    void Clear() { m_nValue = 0; }
    void ResetBit(uint8_t n)
    {
        if (n <= 7)
            m_nValue = static_cast<uint8_t>(m_nValue & ~(1u << n));
    }
    void ToggleBit(uint8_t n)
    {
        if (n <= 7)
            m_nValue = static_cast<uint8_t>(m_nValue ^ (1u << n));
    }
    bool TestBit(uint8_t n) const { return n <= 7 && (m_nValue >> n) & 1u; }

    uint8_t m_nValue;
};
