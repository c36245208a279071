// An image display as the program has it: inside the document's display set, with a recording
// alarm sound, hosted by a fake owner and painted into plain memory of the pane's size.
#pragma once

#include "display/DisplaySet.h"
#include "display/cArrayDisplay.h"

#include "document/CKetrasPCDoc.h"
#include "model/cPaletteTable.h"
#include "platform/gdi/CDC.h"
#include "platform/sound/AlarmSound.h"

#include "tests/display/SpyObject.h"
#include "tests/document/DocumentSupport.h"
#include "tests/support/TestSurface.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Records each call as it comes: whether a sound still plays and plays on is the player's part.
class RecordingSound : public fw::AlarmSound {
public:
    void play(const QString& strPath) override
    {
        m_Calls.push_back(strPath.toStdString());
        if (m_OnPlay)
            m_OnPlay();
    }
    void stop() override { m_Calls.push_back("stop"); }

    std::vector<std::string> m_Calls;
    std::function<void()> m_OnPlay;
};

inline constexpr uint16_t kBackgroundRaw = 2932; // 20.0 °C
inline constexpr uint16_t kHotRaw = 3132;        // 40.0 °C

// A 20 °C frame with 40 °C pixels, in the model's order (row 0 at the bottom).
inline std::vector<uint16_t> FrameWith(std::initializer_list<std::pair<int, int>> hotPixels)
{
    std::vector<uint16_t> values(kPixelCount, kBackgroundRaw);
    for (const auto& [x, y] : hotPixels)
        values[static_cast<size_t>(y * kImageWidth + x)] = kHotRaw;
    return values;
}

inline std::vector<uint16_t> Uniform()
{
    return std::vector<uint16_t>(kPixelCount, kBackgroundRaw);
}

// A 3 x 3 patch of 40 °C centred at (x, y).
inline std::vector<uint16_t> FrameWithPatch(int x, int y)
{
    std::vector<uint16_t> values(kPixelCount, kBackgroundRaw);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            values[static_cast<size_t>((y + dy) * kImageWidth + x + dx)] = kHotRaw;
    return values;
}

// Palette 1 at index 50 (255 / 510 per raw step, 100 steps).
inline const fw::COLORREF kMidColour = cPaletteTable().GetColour(50, 1);

class ArrayPane {
public:
    static constexpr fw::COLORREF kUntouched = fw::RGB(1, 2, 3);

    explicit ArrayPane(int w = 376, int h = 376) : m_Doc(MakeDisplays(m_pSound), {}), m_Surface(w, h, kUntouched)
    {
        m_Doc.AddView(&m_View);
        m_Dc.SelectBitmap(m_Surface.Surface());
        // The span is set once: every value above 21 °C takes the palette's top colour.
        m_Doc.m_bContAutoSpan = false;
        m_Doc.SetSpan(kBackgroundRaw, kBackgroundRaw + 10);
        Display().SetOwner(&m_Owner);
        Display().SetBounds({0, 0, w, h});
    }
    ~ArrayPane() { Display().SetOwner(nullptr); }

    cArrayDisplay& Display() { return *m_Doc.GetArrayDisplay(); }
    CKetrasPCDoc& Doc() { return m_Doc; }
    RecordingSound& Sound() { return *m_pSound; }
    FakeOwner& Owner() { return m_Owner; }
    HintRecordingView& View() { return m_View; }
    const TestSurface& Surface() const { return m_Surface; }
    fw::CDC& DC() { return m_Dc; }

    // A frame as the imager link brings it: into the model, then the document's refresh.
    void Show(const std::vector<uint16_t>& frame)
    {
        m_Doc.m_Image.m_nEmissivity = 100; // temperatures as a black body shows them
        ASSERT_EQ(m_Doc.m_Image.SetFrame(frame.data()), 1);
        m_Doc.RefreshFromImage();
    }
    // A span that puts the 20 °C background at palette index 50 (kMidColour): neither black, white
    // nor red.
    void UseMidSpan() { m_Doc.SetSpan(kBackgroundRaw - 100, kBackgroundRaw + 410); }
    // One paint through the display-object pipeline, as the viewer makes it.
    void Paint() { Display().Paint(&m_Dc); }
    fw::COLORREF At(int x, int y) const { return m_Surface.At(x, y); }

private:
    static std::unique_ptr<document::DisplayObjects> MakeDisplays(RecordingSound*& pSound)
    {
        auto sound = std::make_unique<RecordingSound>();
        pSound = sound.get();
        return std::make_unique<display::DisplaySet>(std::move(sound));
    }

    TestApp m_App;
    RecordingSound* m_pSound = nullptr; // owned by the document's display set
    CKetrasPCDoc m_Doc;
    HintRecordingView m_View;
    FakeOwner m_Owner;
    TestSurface m_Surface;
    fw::CDC m_Dc;
};

} // namespace test
