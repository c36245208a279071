// The base of the display objects that show the thermal image: the attached image model, the
// document, the palette number and the pane geometry that follows from the bounds.
#pragma once

#include "display/cVisibleObject.h"

#include "platform/gdi/Geometry.h"

#include <cstdint>

class CKetrasPCDoc;
class cIRKetra;

class cIRDisplayObject : public cVisibleObject {
public:
    // The background is the dialog face colour.
    cIRDisplayObject();
    ~cIRDisplayObject() override = default;

    // Stores the bounds, then derives the width, height, pane and plot rectangles.
    void SetBounds(const fw::CRect& rc) override;
    // Also puts the palette back to 1.
    void SetDocument(CKetrasPCDoc* pDoc);
    // No range check: the model looks an unknown palette up as palette 1.
    void SetColourMap(int nPalette);
    // A null image is ignored and the earlier one stays; otherwise rebuild and repaint.
    void AttachImage(cIRKetra* pImage);
    // Only when an image is attached: let go of it and rebuild (no repaint).
    void DetachImage();
    // A rectangle of the pane (viewer client coordinates, y downwards) in back-buffer coordinates,
    // in place: left and right less the pane's left, top and bottom as H + pane top - y. The top
    // edge lands one row above the buffer row of its pixel and the right edge one column right of
    // its pixel; callers that fill the result adjust it.
    fw::CRect* ToBitmapCoords(fw::CRect* pRect) const;

    cIRKetra* GetImage() const { return m_pImage; }
    CKetrasPCDoc* GetDocument() const { return m_pDoc; }
    int GetColourMap() const { return m_nColourMap; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    const fw::CRect& GetPane() const { return m_rcPane; }
    const fw::CRect& GetPlot() const { return m_rcPlot; }

protected:
    // Every viewer of these objects has the 4-pixel border.
    static constexpr int kPaneBorder = 4;

    cIRKetra* m_pImage = nullptr; // not owned
    int32_t m_nColourMap = 1;
    fw::CRect m_rcPlot; // {0, H - 1, W - 1, 0}: the whole back buffer, inclusive, row 0 at the bottom
    fw::CRect m_rcPane; // {4, 4, W + 4, H + 4}: the area in the viewer's client coordinates
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nCacheWidth = 0; // size of a cached rendering, for the objects that keep one
    int32_t m_nCacheHeight = 0;
    CKetrasPCDoc* m_pDoc = nullptr; // not owned
};
