// The document's four display objects (the image display, the colour bar, the span selector and the
// cursor panel) as the document reaches them: the calls it makes into them, and the accessors through
// which the view gets them. The display layer implements it (display/ is above the document); a
// document made without one has this base, which shows nothing.
#pragma once

#include <cstdint>

class CKetrasPCDoc;
class cArrayDisplay;
class cColourBar;
class cHotSpotDisplay;
class cIRKetra;
class cSpanSelector;

namespace document {

class DisplayObjects {
public:
    DisplayObjects() = default;
    virtual ~DisplayObjects() = default;
    DisplayObjects(const DisplayObjects&) = delete;
    DisplayObjects& operator=(const DisplayObjects&) = delete;

    // Each object is given the document (its construction).
    virtual void SetDocument(CKetrasPCDoc* /*pDoc*/) {}
    // The image display, the colour bar and the span selector take the palette and rebuild.
    virtual void SetColourMap(int /*nColourMap*/) {}
    // The image display and the span selector take the isotherm bands shown; the image display is
    // marked for a rebuild.
    virtual void SetIsothermFlags(int /*nIsothermMode*/) {}
    // The image display takes the span.
    virtual void SetSpan(int32_t /*nLow*/, int32_t /*nHigh*/) {}
    // The span selector follows the model's span and the unit.
    virtual void SyncSpan() {}
    // All four take the image; the image display also the isotherm bands shown.
    virtual void AttachImage(cIRKetra* /*pImage*/, int /*nIsothermMode*/) {}
    // The image display and the span selector let go of the image and rebuild.
    virtual void DetachImage() {}
    // The image display alone takes the isotherm bands shown (cArrayDisplay::SetIsothermFlags).
    virtual void SetArrayIsothermFlags(int /*nIsothermMode*/) {}
    // The span selector alone takes them (cSpanSelector::SetIsothermFlags).
    virtual void SetSpanSelectorIsothermFlags(int /*nIsothermMode*/) {}
    // The image display takes the upsampling factor (cArrayDisplay::SetInterpolation).
    virtual void SetInterpolation(int32_t /*nFactor*/) {}
    // The span selector reads the data range again at its next image (its m_bRereadRange).
    virtual void RereadSpanRange() {}
    // The image display, then the span selector, take the image again (their AttachImage).
    virtual void AttachArrayAndSpanImage(cIRKetra* /*pImage*/) {}
    // The image display is rebuilt and redrawn (cArrayDisplay::MarkDirty).
    virtual void MarkArrayDirty() {}
    // A repaint of one object's pane (cVisibleObject::Redraw).
    virtual void RedrawArrayDisplay() {}
    virtual void RedrawColourBar() {}
    virtual void RedrawSpanSelector() {}
    virtual void RedrawHotSpotDisplay() {}

    // The objects the view's panes show; none without a display layer.
    virtual cArrayDisplay* GetArrayDisplay() { return nullptr; }
    virtual cColourBar* GetColourBar() { return nullptr; }
    virtual cSpanSelector* GetSpanSelector() { return nullptr; }
    virtual cHotSpotDisplay* GetHotSpotDisplay() { return nullptr; }
};

} // namespace document
