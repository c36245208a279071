// The span pane: a histogram of the image's temperatures, each column in the colour the image gives
// that temperature under the current span, a raised bar between the span's handles, the limits as
// temperatures, darkening outside the span, and the blue and red isotherm bands as tints. The mouse
// drags the span's and the bands' ends, or a whole range, and reports them to the document.
//
// A position is a fraction of the pane's width; the data range [m_nDataMin, m_nDataMax] lies at
// positions 0.1 to 0.9, and positions below 0 or above 1 are legal (a limit beyond the pane).
#pragma once

#include "display/Bitmap.h"
#include "display/cAutoFont.h"
#include "display/cIRDisplayObject.h"

#include "platform/gdi/PointerShape.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

namespace display {

// Where a span label goes: the rectangle it is drawn in and the DrawText format (DT_LEFT or DT_RIGHT).
struct LabelPlace {
    fw::CRect rc;
    uint32_t nFormat = 0;
    friend bool operator==(const LabelPlace&, const LabelPlace&) = default;
};

} // namespace display

class cSpanSelector : public cIRDisplayObject {
public:
    cSpanSelector();
    ~cSpanSelector() override;

    // Bit 0 the blue band shown, bit 1 the red one.
    void SetIsothermFlags(int nFlags) { m_nIsothermFlags = nFlags; }
    int GetIsothermFlags() const { return m_nIsothermFlags; }
    // Read the data range again at the next image.
    void RereadRange() { m_bRereadRange = 1; }

    // Takes the image: the data range (under continuous automatic span, after a reread request, or
    // when none was read yet), the histogram, the handles of the span and the bands. A span of 0, 0
    // is replaced through the document. A null image changes nothing.
    void AttachImage(cIRKetra* pImage);
    // The span handles follow the model's span; the next paint rebuilds the histogram's colours.
    void SyncSpanFromImage();
    // Counts the image's smoothed values into the bins; no bins without an image.
    void BuildHistogram();

    // The raw value nearest to a position, and the position of a raw value (0 for an empty range).
    int PositionToValue(double p) const;
    double ValueToPosition(int v) const;

    Bitmap* GetBitmap(fw::CDC* pDC, int cx, int cy) override;
    // Bar, labels, darkening or arrows and the band tints on the copied histogram; false without an
    // image.
    bool Draw(fw::CDC* pDC) override;
    // The raised bar between two columns, at least 6 columns wide (5 at the right edge).
    void DrawSpanBar(int a, int b);
    // The histogram columns and their outline into rc (inclusive, rows from the bottom, top the
    // higher row).
    void DrawHistogram(const fw::CRect& rc, Bitmap* pBitmap);
    // The two temperatures of one range, nOffset rows below the pane's top.
    void DrawRangeLabels(fw::CDC* pDC, double low, double high, int nOffset);
    // Where a range's labels go, for text nTextWidth wide, on the line rcLine.
    display::LabelPlace PlaceLowLabel(const fw::CRect& rcLine, double low, int nTextWidth) const;
    display::LabelPlace PlaceHighLabel(const fw::CRect& rcLine, double high, int nTextWidth) const;
    // A range's label text for a position.
    QString LabelText(double p) const;

    // Which part of the range [low, high] lies under column x: 0 none, 1 low end, 2 high end, 3 inside.
    int HitTest(int x, double low, double high) const;

    int OnLButtonDown(uint32_t nFlags, int x, int y) override;
    int OnLButtonUp(uint32_t nFlags, int x, int y) override;
    int OnLButtonDblClk(uint32_t nFlags, int x, int y) override;
    int OnRButtonDown(uint32_t nFlags, int x, int y) override;
    int OnRButtonUp(uint32_t nFlags, int x, int y) override;
    int OnMouseMove(uint32_t nFlags, int x, int y) override;
    int OnMouseLeave() override;

    // State, for the views and tests.
    const int32_t* GetBins() const { return m_pBins.get(); }
    int GetBinCount() const { return m_nBinCount; }
    int GetPeak() const { return m_nPeak; }
    int GetDataMin() const { return m_nDataMin; }
    int GetDataMax() const { return m_nDataMax; }
    int GetFirstColumn() const { return m_nFirstColumn; }
    int GetEndColumn() const { return m_nEndColumn; }
    double GetSpanLow() const { return m_dSpanLow; }
    double GetSpanHigh() const { return m_dSpanHigh; }
    double GetBlueLow() const { return m_dBlueLow; }
    double GetBlueHigh() const { return m_dBlueHigh; }
    double GetRedLow() const { return m_dRedLow; }
    double GetRedHigh() const { return m_dRedHigh; }
    int GetDragTarget() const { return m_nDragTarget; }
    int GetHit() const { return m_nHit; }
    int GetChange() const { return m_lChange.load(); }
    bool IsRereadPending() const { return m_bRereadRange != 0; }

private:
    // The pointer in the pane.
    bool InPane(int x, int y) const;
    // HitTest with a tolerance as a fraction of the width.
    int HitTestWithin(int x, double low, double high, double tolerance) const;
    // Moves one range as the drag's movement (m_nHit) says to position p. An end keeps its place when
    // it would come within the gap of the other end; a whole range stops where an end reaches the raw
    // values nMin or nMax.
    void DragRange(double p, double& low, double& high, double gap, int32_t nMin, int32_t nMax) const;
    // The raw value of a position, kept within [nMin, nMax].
    int32_t ValueWithin(double p, int32_t nMin, int32_t nMax) const;
    // The handles to the document as raw values, within the ranges the model keeps.
    void ReportSpan();
    void ReportBands();
    void SetPointer(fw::PointerShape shape);
    // A band is being dragged while bands are shown.
    bool IsBandDrag() const;

    std::unique_ptr<int32_t[]> m_pBins;
    int32_t m_nDataMin = 0;
    int32_t m_nDataMax = 0;
    int32_t m_nFirstColumn = 0;
    int32_t m_nEndColumn = 0;
    int32_t m_nPeak = 0;
    int32_t m_nBinCount = 100;
    double m_dDragLow = 0.0;
    double m_dDragHigh = 0.0;
    double m_dSpanLow = 0.0;
    double m_dSpanHigh = 0.0;
    double m_dDragStart = 0.0;
    int32_t m_nHit = 0;
    double m_dBlueLow = 0.0;
    double m_dBlueHigh = 0.0;
    double m_dRedLow = 0.0;
    double m_dRedHigh = 0.0;
    int32_t m_nBarHeight = 10;
    int32_t m_nDragTarget = 0;
    Bitmap m_HistogramBitmap;
    std::atomic<int32_t> m_lChange{0};
    fw::PointerShape m_hHandCursor = fw::PointerShape::Hand;
    fw::PointerShape m_hSizeCursor = fw::PointerShape::SizeWE;
    fw::PointerShape m_hArrowCursor = fw::PointerShape::Arrow;
    cAutoFont m_LabelFont;
    int32_t m_nLabelHeight = 15;
    int32_t m_nIsothermFlags = 0;
    uint8_t m_bRereadRange = 0;
};
