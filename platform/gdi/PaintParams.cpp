/*
 * Puts the font, colours, background mode and alignment on the target and keeps what they replace
 * for the destructor, so scopes nested on one context must end innermost first.
 */
#include "platform/gdi/PaintParams.h"

namespace fw {

PaintScope::PaintScope(const PaintParams& params) : m_Params(params)
{
    CDC& dc = *m_Params.pDC;
    // Stays null when no font was given, and the destructor then selects none.
    m_pOldFont = m_Params.pFont != nullptr ? dc.SelectObject(m_Params.pFont) : nullptr;
    m_crOldText = dc.SetTextColor(m_Params.crText);
    m_crOldBack = dc.SetBkColor(m_Params.crBack);
    m_nOldBkMode = dc.SetBkMode(m_Params.nBkMode);
    m_nOldTextAlign = dc.SetTextAlign(m_Params.nTextAlign);
}

PaintScope::~PaintScope()
{
    CDC& dc = *m_Params.pDC;
    dc.SetTextAlign(m_nOldTextAlign);
    dc.SetBkMode(m_nOldBkMode);
    dc.SetBkColor(m_crOldBack);
    dc.SetTextColor(m_crOldText);
    if (m_pOldFont != nullptr)
        dc.SelectObject(m_pOldFont);
}

} // namespace fw
