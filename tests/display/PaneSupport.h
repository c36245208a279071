// The colour bar, the span selector and the cursor panel as the program has them: in the document's
// display set, each hosted by a fake owner and painted into plain memory of its pane's size.
#pragma once

#include "display/DisplaySet.h"
#include "display/cColourBar.h"
#include "display/cHotSpotDisplay.h"
#include "display/cSpanSelector.h"

#include "document/CKetrasPCDoc.h"
#include "model/ImageGeometry.h"
#include "platform/gdi/CDC.h"

#include "tests/display/SpyObject.h"
#include "tests/document/DocumentSupport.h"
#include "tests/support/TestSurface.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace test {

inline constexpr uint16_t kColdRaw = 2932; // 20.0 °C
inline constexpr uint16_t kWarmRaw = 3132; // 40.0 °C

// Rows 0 to 22 at nLow, rows 23 to 46 at nHigh. Smoothed: 1034 values nLow, the 47 of row 22
// halfway between, 1128 values nHigh.
inline std::vector<uint16_t> TwoLevelFrame(uint16_t nLow = kColdRaw, uint16_t nHigh = kWarmRaw)
{
    std::vector<uint16_t> values(kPixelCount, nHigh);
    for (int i = 0; i < 23 * kImageWidth; ++i)
        values[static_cast<size_t>(i)] = nLow;
    return values;
}

inline std::vector<uint16_t> UniformFrame(uint16_t nRaw)
{
    return std::vector<uint16_t>(kPixelCount, nRaw);
}

// A pane's memory with a drawing context on it; At counts rows from the top.
class PaneSurface {
public:
    static constexpr fw::COLORREF kUntouched = fw::RGB(1, 2, 3);

    PaneSurface(int w, int h) : m_Surface(w, h, kUntouched) { m_Dc.SelectBitmap(m_Surface.Surface()); }

    fw::CDC& DC() { return m_Dc; }
    const TestSurface& Surface() const { return m_Surface; }
    fw::COLORREF At(int x, int y) const { return m_Surface.At(x, y); }

private:
    TestSurface m_Surface;
    fw::CDC m_Dc;
};

class Panes {
public:
    // Every pane is hosted w x h; continuous automatic span is off unless a test turns it on.
    Panes(int w, int h) : m_Doc(std::make_unique<display::DisplaySet>(), {}), m_Surface(w, h)
    {
        m_Doc.AddView(&m_View);
        m_Doc.m_bContAutoSpan = false;
        m_Doc.m_Image.m_nEmissivity = 100; // temperatures as a black body shows them
        for (cVisibleObject* pObject : Objects()) {
            pObject->SetOwner(&m_Owner);
            pObject->SetBounds({0, 0, w, h});
        }
    }
    ~Panes()
    {
        for (cVisibleObject* pObject : Objects())
            pObject->SetOwner(nullptr);
    }

    CKetrasPCDoc& Doc() { return m_Doc; }
    cIRKetra& Image() { return m_Doc.m_Image; }
    cColourBar& ColourBar() { return *m_Doc.GetColourBar(); }
    cSpanSelector& Span() { return *m_Doc.GetSpanSelector(); }
    cHotSpotDisplay& Cursors() { return *m_Doc.GetHotSpotDisplay(); }
    FakeOwner& Owner() { return m_Owner; }
    PaneSurface& Surface() { return m_Surface; }

    // A frame as the imager link brings it: into the model, then the document's refresh.
    void Show(const std::vector<uint16_t>& frame)
    {
        m_Doc.m_Image.m_nEmissivity = 100;
        ASSERT_EQ(m_Doc.m_Image.SetFrame(frame.data()), 1);
        m_Doc.RefreshFromImage();
    }
    // One paint through the display-object pipeline, as the viewer makes it.
    void Paint(cVisibleObject& object) { object.Paint(&m_Surface.DC()); }
    fw::COLORREF At(int x, int y) const { return m_Surface.At(x, y); }

private:
    std::vector<cVisibleObject*> Objects()
    {
        return {m_Doc.GetColourBar(), m_Doc.GetSpanSelector(), m_Doc.GetHotSpotDisplay()};
    }

    TestApp m_App;
    CKetrasPCDoc m_Doc;
    HintRecordingView m_View;
    FakeOwner m_Owner;
    PaneSurface m_Surface;
};

} // namespace test
