// The drawing objects a drawing context selects: pens, solid brushes and fonts.
#pragma once

#include "platform/gdi/Colour.h"
#include "platform/gdi/LogFont.h"

#include <optional>

namespace fw {

enum PenStyle : int {
    PS_SOLID = 0,
    PS_DOT = 2, // every other pixel along the line, starting with the first
};

class CPen {
public:
    CPen() = default;
    CPen(int nStyle, int nWidth, COLORREF cr) { CreatePen(nStyle, nWidth, cr); }

    // Solid or dotted; a width below 1 draws one pixel wide.
    bool CreatePen(int nStyle, int nWidth, COLORREF cr)
    {
        m_nStyle = nStyle == PS_DOT ? PS_DOT : PS_SOLID;
        m_nWidth = nWidth < 1 ? 1 : nWidth;
        m_crColour = cr;
        return true;
    }

    int GetStyle() const { return m_nStyle; }
    int GetWidth() const { return m_nWidth; }
    COLORREF GetColour() const { return m_crColour; }

private:
    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_crColour = 0;
};

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF cr) : m_crColour(cr) {}

    COLORREF GetColour() const { return m_crColour; }

private:
    COLORREF m_crColour = 0;
};

// A font object: the description it was created from, or none.
class CFont {
public:
    CFont() = default;
    virtual ~CFont() = default;

    bool CreateFontIndirect(const LOGFONT* plf)
    {
        if (plf == nullptr)
            return false;
        m_Font = *plf;
        return true;
    }
    void DeleteObject() { m_Font.reset(); }
    bool HasFont() const { return m_Font.has_value(); }
    // Copies the description into *plf; false when there is no font.
    bool GetLogFont(LOGFONT* plf) const
    {
        if (!m_Font || plf == nullptr)
            return false;
        *plf = *m_Font;
        return true;
    }
    const LOGFONT* Description() const { return m_Font ? &*m_Font : nullptr; }

private:
    std::optional<LOGFONT> m_Font;
};

} // namespace fw
