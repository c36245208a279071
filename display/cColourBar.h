// The colour bar beside the image: the current palette as a vertical scale, lowest colour at the
// bottom, with the span's upper and lower temperatures above and below it. The gradient is cached
// and drawn again only after a size change, a new image or a palette change.
#pragma once

#include "display/Bitmap.h"
#include "display/cAutoFont.h"
#include "display/cIRDisplayObject.h"

#include <QString>

class cColourBar : public cIRDisplayObject {
public:
    cColourBar() = default;
    ~cColourBar() override = default;

    // The back buffer holding the background and the gradient; null for a null context or a size
    // of 0.
    Bitmap* GetBitmap(fw::CDC* pDC, int cx, int cy) override;
    // The two span labels; nothing without an image.
    bool Draw(fw::CDC* pDC) override;

    // The palette's rows into the gradient rectangle (rows counted from the bottom, top the lower
    // row, bottom one past the highest).
    void DrawGradient(const fw::CRect* pGradient, Bitmap* pBitmap);
    // The span's temperatures, the high one at the area's top and the low one at its bottom, centred.
    void DrawSpanLabels(fw::CDC* pDC, const fw::CRect* pArea);

    // The gradient's rectangle in a picture of cx x cy: margins of a quarter of the width at the
    // sides and a third of the width above and below.
    static fw::CRect GradientRect(int cx, int cy);
    // The palette index of row k of a gradient of n rows.
    static int GradientIndex(int k, int n);
    // A span label: the span's high or low end in the display unit.
    QString SpanLabelText(bool bHigh) const;

private:
    Bitmap m_GradientBitmap;
    cAutoFont m_LabelFont;
};
