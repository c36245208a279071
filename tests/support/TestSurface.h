// Pixel memory for drawing tests: a surface of a given size in one colour, read back by colour.
#pragma once

#include "platform/gdi/Colour.h"
#include "platform/gdi/PixelSurface.h"

#include <set>
#include <utility>
#include <vector>

namespace test {

class TestSurface {
public:
    TestSurface(int nWidth, int nHeight, fw::COLORREF crFill = fw::RGB(0, 0, 0))
        : m_Bytes(static_cast<size_t>(nWidth) * nHeight * 3), m_crFill(crFill)
    {
        m_Surface = {m_Bytes.data(), nWidth, nHeight, static_cast<size_t>(nWidth) * 3};
        for (int y = 0; y < nHeight; ++y)
            for (int x = 0; x < nWidth; ++x)
                Set(x, y, crFill);
    }
    TestSurface(const TestSurface&) = delete;
    TestSurface& operator=(const TestSurface&) = delete;

    const fw::PixelSurface& Surface() const { return m_Surface; }
    int Width() const { return m_Surface.nWidth; }
    int Height() const { return m_Surface.nHeight; }

    // (x, y) counted from the top.
    fw::COLORREF At(int x, int y) const
    {
        const uint8_t* p = m_Surface.At(x, y);
        return fw::RGB(p[2], p[1], p[0]);
    }
    void Set(int x, int y, fw::COLORREF cr)
    {
        uint8_t* p = m_Surface.At(x, y);
        p[0] = fw::GetBValue(cr);
        p[1] = fw::GetGValue(cr);
        p[2] = fw::GetRValue(cr);
    }
    // The pixels that no longer hold the fill colour.
    std::set<std::pair<int, int>> Changed() const
    {
        std::set<std::pair<int, int>> changed;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (At(x, y) != m_crFill)
                    changed.insert({x, y});
        return changed;
    }
    // The pixels of that colour.
    std::set<std::pair<int, int>> Coloured(fw::COLORREF cr) const
    {
        std::set<std::pair<int, int>> found;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (At(x, y) == cr)
                    found.insert({x, y});
        return found;
    }

private:
    std::vector<uint8_t> m_Bytes;
    fw::PixelSurface m_Surface;
    fw::COLORREF m_crFill;
};

// Every pixel of the rectangle {l, t, r, b} (right and bottom exclusive).
inline std::set<std::pair<int, int>> PixelsOf(int l, int t, int r, int b)
{
    std::set<std::pair<int, int>> pixels;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x)
            pixels.insert({x, y});
    return pixels;
}

} // namespace test
