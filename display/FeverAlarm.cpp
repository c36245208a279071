/*
 * Decides whether the fever alarm sounds: FeverAlarmHolds forms the rounded cursor difference,
 * converts the image's raw thresholds to display units and passes both to AlarmHolds.
 */
#include "display/FeverAlarm.h"

#include "document/S_CursorInfo.h"
#include "model/SaturatingCast.h"
#include "model/cIRKetra.h"

#include <cstdint>

namespace display {

namespace {

constexpr double kHalfStep = static_cast<double>(0.05f);
constexpr double kShadowFactor = static_cast<double>(0.04f);
constexpr double kTextFactor = static_cast<double>(0.03f);

} // namespace

float AlarmDifference(double dMaxTemp, double dReferenceTemp, bool bReferenceShown)
{
    if (!bReferenceShown)
        return 0.0f;
    float d = static_cast<float>(dMaxTemp - dReferenceTemp);
    if (d < 0.0f)
        d = static_cast<float>(static_cast<double>(d) * -1.0);
    const float tenths = static_cast<float>(static_cast<double>(d) * 10.0);
    // Adding 0.5 before the cast drops the fraction rounds halves up: a difference of 1.26 gives
    // 12.6, then 13.1, 13 and finally 1.3.
    const auto n = static_cast<uint16_t>(SaturatingCast<int32_t>(static_cast<double>(tenths) + 0.5));
    return static_cast<float>(n / 10.0);
}

bool AlarmHolds(int nMode, double dMaxTemp, float fDifference, double dMaxThreshold, double dDiffThreshold)
{
    switch (nMode) {
    case 0: return dMaxThreshold <= dMaxTemp;
    // The half step absorbs float error: 1.3f lies just below 1.3, yet passes a 1.3 threshold
    // because it exceeds 1.25.
    case 1: return dDiffThreshold - kHalfStep < static_cast<double>(fDifference);
    default: return false;
    }
}

bool FeverAlarmHolds(const cIRKetra& image, const S_CursorInfo& maxTemp, const S_CursorInfo& reference)
{
    const float fDifference = AlarmDifference(maxTemp.temperature, reference.temperature, reference.shown);
    const double dMaxThreshold = image.RawToDisplayTemp(image.m_nMaxAlarm, 1.0f, false);
    const double dDiffThreshold = image.DiffThresholdToDisplay(image.m_nDiffAlarm);
    return AlarmHolds(image.m_nAlarmMode, maxTemp.temperature, fDifference, dMaxThreshold, dDiffThreshold);
}

BannerOffsets BannerOffsetsFor(int nHeight)
{
    const double h = nHeight;
    // Both widened constants lie just under their decimal values, so a height of 100 gives 3 and
    // 2, not 4 and 3.
    return {SaturatingCast<int>(h * kShadowFactor), SaturatingCast<int>(h * kTextFactor)};
}

} // namespace display
