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

    // The objects the view's panes show; none without a display layer.
    virtual cArrayDisplay* GetArrayDisplay() { return nullptr; }
    virtual cColourBar* GetColourBar() { return nullptr; }
    virtual cSpanSelector* GetSpanSelector() { return nullptr; }
    virtual cHotSpotDisplay* GetHotSpotDisplay() { return nullptr; }
};

} // namespace document
