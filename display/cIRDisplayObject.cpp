/*
 * Holds what the panes share: the geometry derived from their bounds, the document, the image and
 * the palette number. Attaching an image sets the rebuild flag and asks for a repaint.
 */
#include "display/cIRDisplayObject.h"

#include "platform/gdi/SysColours.h"

cIRDisplayObject::cIRDisplayObject()
{
    m_crBackground = fw::GetSysColor(fw::COLOR_BTNFACE);
}

void cIRDisplayObject::SetBounds(const fw::CRect& rc)
{
    cVisibleObject::SetBounds(rc);
    m_nWidth = rc.Width();
    m_nHeight = rc.Height();
    m_rcPane = {kPaneBorder, kPaneBorder, m_nWidth + kPaneBorder, m_nHeight + kPaneBorder};
    m_rcPlot = {0, m_nHeight - 1, m_nWidth - 1, 0};
}

void cIRDisplayObject::SetDocument(CKetrasPCDoc* pDoc)
{
    m_pDoc = pDoc;
    // Setting a document puts the palette back to 1, so a palette chosen earlier has to be set
    // again.
    m_nColourMap = 1;
}

void cIRDisplayObject::SetColourMap(int nPalette)
{
    m_nColourMap = nPalette;
}

void cIRDisplayObject::AttachImage(cIRKetra* pImage)
{
    if (pImage == nullptr)
        return;
    m_pImage = pImage;
    m_bRebuild = true;
    Redraw();
}

void cIRDisplayObject::DetachImage()
{
    if (m_pImage == nullptr)
        return;
    m_pImage = nullptr;
    MarkForRebuild();
}

fw::CRect* cIRDisplayObject::ToBitmapCoords(fw::CRect* pRect) const
{
    pRect->left -= m_rcPane.left;
    pRect->right -= m_rcPane.left;
    // Flips the rows to count from the bottom: in a pane 100 high, a point 20 below the pane's top
    // becomes 80.
    pRect->top = m_nHeight + m_rcPane.top - pRect->top;
    pRect->bottom = m_nHeight + m_rcPane.top - pRect->bottom;
    return pRect;
}
