// What a piece of draw code paints with, handed over as one object: the target, the area inside
// it, the font and the colours. PaintScope applies them for one scope and puts back what the
// context had before, so every pane's text is set up and restored the same way.
#pragma once

#include "platform/gdi/CDC.h"

namespace fw {

struct PaintParams {
    CDC* pDC = nullptr;           // the target
    CRect rcArea;                 // the bounds to draw in, in the target's coordinates
    const CFont* pFont = nullptr; // null keeps the target's font
    COLORREF crText = RGB(0, 0, 0);
    COLORREF crBack = RGB(255, 255, 255); // behind the text in OPAQUE mode
    int nBkMode = TRANSPARENT;
    uint32_t nTextAlign = TA_LEFT | TA_TOP;
};

class PaintScope {
public:
    explicit PaintScope(const PaintParams& params);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    CDC& DC() const { return *m_Params.pDC; }
    const CRect& Area() const { return m_Params.rcArea; }

private:
    PaintParams m_Params;
    const CFont* m_pOldFont = nullptr;
    COLORREF m_crOldText = 0;
    COLORREF m_crOldBack = 0;
    int m_nOldBkMode = 0;
    uint32_t m_nOldTextAlign = 0;
};

} // namespace fw
