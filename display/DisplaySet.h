// The document's display objects, held by value: the calls the document makes into them and the
// objects the view's panes show. The alarm sound it is given lives as long as they do.
#pragma once

#include "display/cArrayDisplay.h"
#include "display/cColourBar.h"
#include "display/cHotSpotDisplay.h"
#include "display/cSpanSelector.h"

#include "document/DisplayObjects.h"
#include "platform/sound/AlarmSound.h"

#include <memory>

namespace display {

class DisplaySet : public document::DisplayObjects {
public:
    // pSound: what plays the fever alarm's sound; none plays nothing.
    explicit DisplaySet(std::unique_ptr<fw::AlarmSound> pSound = {});
    ~DisplaySet() override;

    void SetDocument(CKetrasPCDoc* pDoc) override;
    void SetColourMap(int nColourMap) override;
    void SetIsothermFlags(int nIsothermMode) override;
    void SetSpan(int32_t nLow, int32_t nHigh) override;
    void SyncSpan() override;
    void AttachImage(cIRKetra* pImage, int nIsothermMode) override;
    void DetachImage() override;
    void SetArrayIsothermFlags(int nIsothermMode) override;
    void SetSpanSelectorIsothermFlags(int nIsothermMode) override;
    void SetInterpolation(int32_t nFactor) override;
    void RereadSpanRange() override;
    void AttachArrayAndSpanImage(cIRKetra* pImage) override;
    void MarkArrayDirty() override;
    void RedrawArrayDisplay() override;
    void RedrawColourBar() override;
    void RedrawSpanSelector() override;
    void RedrawHotSpotDisplay() override;

    cArrayDisplay* GetArrayDisplay() override { return &m_ArrayDisplay; }
    cColourBar* GetColourBar() override { return &m_ColourBar; }
    cSpanSelector* GetSpanSelector() override { return &m_SpanSelector; }
    cHotSpotDisplay* GetHotSpotDisplay() override { return &m_HotSpotDisplay; }

private:
    std::unique_ptr<fw::AlarmSound> m_pSound; // outlives the objects that play it
    cArrayDisplay m_ArrayDisplay;
    cColourBar m_ColourBar;
    cSpanSelector m_SpanSelector;
    cHotSpotDisplay m_HotSpotDisplay;
};

} // namespace display
