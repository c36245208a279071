// The fever alarm's decision and the banner's placement, as pure arithmetic. Every rounding point is
// fixed: single-precision stores where the difference is formed, single-precision constants widened
// to double where they are compared or multiplied.
#pragma once

class cIRKetra;
struct S_CursorInfo;

namespace display {

// The magnitude of Max Temp minus Reference to the nearest 0.1, halves up, in the display unit;
// 0 when the Reference is not shown.
float AlarmDifference(double dMaxTemp, double dReferenceTemp, bool bReferenceShown);

// Mode 0: the Max Temp reached the maximum threshold. Mode 1: the difference reached the difference
// threshold less 0.05. Any other mode: never. Thresholds are in the display unit.
bool AlarmHolds(int nMode, double dMaxTemp, float fDifference, double dMaxThreshold, double dDiffThreshold);

// The alarm as the image's thresholds and mode and the two cursors give it: the maximum threshold
// converted as a temperature, the difference threshold as a temperature difference, both in the
// image's display unit.
bool FeverAlarmHolds(const cIRKetra& image, const S_CursorInfo& maxTemp, const S_CursorInfo& reference);

// Offsets of the banner's black shadow and of its red text from the top-left of a banner whose
// font is nHeight pixels high: the integer parts of 0.04 and 0.03 times the height.
struct BannerOffsets {
    int nShadow = 0;
    int nText = 0;
    friend bool operator==(const BannerOffsets&, const BannerOffsets&) = default;
};
BannerOffsets BannerOffsetsFor(int nHeight);

} // namespace display
