// The cursor panel: the temperatures that matter for screening in large type - the Max Temp cursor,
// the Reference cursor and their difference, as the alarm mode chooses them. Text only; it reacts
// to no mouse input.
#pragma once

#include "display/cAutoFont.h"
#include "display/cIRDisplayObject.h"

#include "platform/gdi/Colour.h"

#include <QString>
#include <vector>

namespace display {

// One line of the cursor panel, from the top.
struct PanelLine {
    QString text;
    bool bValueFont = false; // the large value font, else the label font
    int nTop = 0;            // in the pane
    int nLineHeight = 0;
    bool bRightAlign = false;
    fw::COLORREF crText = 0;
    friend bool operator==(const PanelLine&, const PanelLine&) = default;
};

} // namespace display

class cHotSpotDisplay : public cIRDisplayObject {
public:
    // Bold Arial labels of 25 and values of 60 pixels, on the dialog face colour.
    cHotSpotDisplay();
    ~cHotSpotDisplay() override = default;

    // False without an image or a document: nothing is drawn.
    bool Draw(fw::CDC* pDC) override;
    // One line at the rectangle's top, left-aligned, or right-aligned to end 2 pixels before its
    // right edge; a right-aligned text wider than that place is drawn whole in the largest height of
    // the selected font that fits. Then the rectangle's top moves down by the line height.
    void DrawTextLine(fw::CDC* pDC, const QString& text, fw::CRect* pRect, int nLineHeight, bool bRightAlign);

    // The lines Draw writes; none without an image or a document.
    std::vector<display::PanelLine> GetLines() const;

private:
    cAutoFont m_LabelFont;
    cAutoFont m_ValueFont;
};
