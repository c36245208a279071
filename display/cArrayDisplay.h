// The image pane's display object: the thermal image upsampled, coloured and stretched over the
// whole pane, the fever alarm's banner and sound, and the measurement cursors, which the mouse
// places and drags. The picture is rebuilt only when a setter or a new image has made it dirty or
// the image's orientation changed; otherwise a paint only stretches it again.
#pragma once

#include "display/cAutoFont.h"
#include "display/cDibImage.h"
#include "display/cIRDisplayObject.h"

#include "platform/gdi/PointerShape.h"
#include "platform/gdi/TextMask.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace fw {
class AlarmSound;
class CDC;
} // namespace fw

class cArrayDisplay : public cIRDisplayObject {
public:
    enum HoverState : int32_t { HOVER_NONE, HOVER_IMAGE, HOVER_REFERENCE };

    cArrayDisplay();
    ~cArrayDisplay() override;

    // What plays the alarm sound (not owned); none plays nothing.
    void SetAlarmSound(fw::AlarmSound* pSound) { m_pAlarmSound = pSound; }

    // Takes the image and its span and starts from a black picture; the next paint renders it.
    // A null image changes nothing.
    void AttachImage(cIRKetra* pImage);
    // The span, the palette and the isotherm bands reach the picture at the next paint; none of
    // them asks for one.
    void SetSpan(int32_t nLow, int32_t nHigh);
    void SetColourMap(int nPalette);
    void SetIsothermFlags(int32_t nFlags);
    // Only the factors 1, 2, 4 and 8 are taken; the image is upsampled again and the pane repainted.
    void SetInterpolation(int32_t nFactor);
    // Rebuild at the next paint, and ask for one.
    void MarkDirty();

    // The picture, the alarm and the cursors; false only when called while it runs.
    bool Draw(fw::CDC* pDC) override;
    // The back buffer sized cx x cy; filled with the background only when a Draw refused as re-entered
    // would leave it as it is, since every other Draw covers the whole pane.
    Bitmap* GetBitmap(fw::CDC* pDC, int cx, int cy) override;

    // Sensor position (pixel i covers i to i + 1) and pane pixel, for the image's orientation.
    // Nothing is written without an image or for an orientation outside 0..3.
    void SensorToPane(double x, double y, int* px, int* py) const;
    void PaneToSensor(int px, int py, double* x, double* y) const;
    void PaneToSensor(int px, int py, int* x, int* y) const;
    // The Reference and the Max Temp cursors with their labels (the Cold cursor is never drawn).
    void DrawCursors(fw::CDC* pDC);
    // The hover state and pointer shape for the sensor pixel under the pointer: the hand on the
    // shown Reference, the cross elsewhere; changed only when the state changes.
    void UpdateHoverCursor(int sx, int sy);

    // Mouse, in pane coordinates: 1 when handled.
    int OnLButtonDown(uint32_t nFlags, int x, int y) override;
    int OnLButtonUp(uint32_t nFlags, int x, int y) override;
    int OnLButtonDblClk(uint32_t nFlags, int x, int y) override;
    int OnMouseMove(uint32_t nFlags, int x, int y) override;
    int OnMouseLeave() override;

    int32_t GetSpanLow() const { return m_nSpanLow; }
    int32_t GetSpanHigh() const { return m_nSpanHigh; }
    int32_t GetInterpolation() const { return m_nInterpolation; }
    int32_t GetIsothermFlags() const { return m_nIsothermFlags; }
    bool IsDirty() const { return m_lDirty.load() != 0; }
    bool IsDragging() const { return m_bDragging != 0; }
    HoverState GetHoverState() const { return m_nHoverState; }
    const cDibImage& GetPicture() const { return m_Picture; }

private:
    // The fever alarm: the banner and, when the operator enabled it, the sound.
    void DrawAlarm(fw::CDC* pDC);
    // Ends the alarm sound when a paint asked for it.
    void StopAlarmSound();
    // Whether (x, y) lies in the pane.
    bool InPane(int x, int y) const;
    // Moves the Reference cursor to the sensor pixel and keeps it for the next start.
    void PlaceReference(int sx, int sy);

    uint8_t m_bBusy = 0;
    cDibImage m_Picture;
    int32_t m_nSpanLow = 0;
    int32_t m_nSpanHigh = 0;
    std::atomic<int32_t> m_lDirty{0};
    cAutoFont m_LabelFont;
    int32_t m_nLabelHeight = 30;
    fw::PointerShape m_hCrossCursor = fw::PointerShape::Cross;
    fw::PointerShape m_hHandCursor = fw::PointerShape::Hand;
    fw::PointerShape m_hArrowCursor = fw::PointerShape::Arrow;
    int32_t m_bDragging = 0;
    HoverState m_nHoverState = HOVER_NONE;
    int32_t m_nInterpolation = 8;
    int32_t m_nIsothermFlags = 0;
    int32_t m_nLastOrientation = -1;

    fw::AlarmSound* m_pAlarmSound = nullptr; // not owned
    bool m_bAlarmSounding = false;           // the last paint that ran the alarm asked for the sound
    // The renderer's buffers, kept from frame to frame.
    std::vector<uint8_t> m_Rendered;
    std::vector<uint8_t> m_Scaled;
    fw::TextMask m_BannerMask; // the alarm banner's text at the pane's size
    int m_nBannerWidth = 0;    // its width in that font
};
