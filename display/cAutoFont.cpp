/*
 * Keeps a font description in m_lf and builds the GDI font from it; each setter changes one field
 * and rebuilds, so the font follows the description.
 */
#include "display/cAutoFont.h"

#include <utility>

cAutoFont::cAutoFont()
{
    // Negative, so GDI matches the 12 to the character height and not to the cell height.
    m_lf.lfHeight = -12;
    m_lf.lfWeight = fw::FW_NORMAL;
    m_lf.lfCharSet = fw::ANSI_CHARSET;
    m_lf.lfOutPrecision = fw::OUT_DEFAULT_PRECIS;
    m_lf.lfClipPrecision = fw::CLIP_DEFAULT_PRECIS;
    m_lf.lfQuality = fw::PROOF_QUALITY;
    m_lf.lfPitchAndFamily = fw::VARIABLE_PITCH | fw::FF_ROMAN;
    fw::CopyFaceName(m_lf, L"Times New Roman");
    CreateFontIndirect(&m_lf);
}

void cAutoFont::Recreate()
{
    DeleteObject();
    CreateFontIndirect(&m_lf);
}

int cAutoFont::SetHeight(int nHeight)
{
    const int nPrevious = std::exchange(m_lf.lfHeight, nHeight);
    Recreate();
    return nPrevious;
}

int cAutoFont::SetWeight(int nWeight)
{
    const int nPrevious = std::exchange(m_lf.lfWeight, nWeight);
    Recreate();
    return nPrevious;
}

bool cAutoFont::SetBold(bool bBold)
{
    // SetWeight hands back the weight it replaced: 400 gives false, 700 gives true.
    return SetWeight(bBold ? fw::FW_BOLD : fw::FW_NORMAL) >= fw::FW_MEDIUM;
}

const wchar_t* cAutoFont::SetFaceName(const wchar_t* pszName)
{
    fw::CopyFaceName(m_lf, pszName);
    Recreate();
    return m_lf.lfFaceName;
}
