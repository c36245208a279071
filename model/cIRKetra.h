// The radiometric image of the 47 x 47 sensor with everything needed to measure and show it:
// raw pixels and derived arrays, conversions to temperatures, spans and isotherm bands, the
// upsampled and rendered picture, and the 4896-byte thermal record.
//
// Threads: the imager link's worker calls SetFrame, the GUI thread everything else. One mutex
// guards the image: SetFrame only tries it and refuses the frame when it is held, every other
// use of the image takes it. Fields that only the GUI thread touches are public.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/ImageGeometry.h"
#include "model/S_RecordTime.h"
#include "model/Upsampler.h"
#include "model/cByteFlags.h"

class cByteArchive;

namespace model {

// Position and smoothed value of the coldest and the hottest pixel of the last search.
struct HotCold {
    int32_t nColdValue = 64000;
    int32_t nHotValue = -64000;
    int32_t nColdX = 0;
    int32_t nColdY = 0;
    int32_t nHotX = 0;
    int32_t nHotY = 0;
};

// The blue and red isotherm bands, inclusive raw bounds; 0 or less means not set.
struct IsothermBands {
    int16_t nBlueLow = 0;
    int16_t nBlueHigh = 0;
    int16_t nRedLow = 0;
    int16_t nRedHigh = 0;

    bool operator==(const IsothermBands&) const = default;
};

} // namespace model

class cIRKetra {
public:
    static constexpr std::size_t kRecordSize = 4896;
    static constexpr std::size_t kRecordHeaderSize = 478;
    static constexpr int kMarkerSlots = 10;
    // Maximum text lengths, in characters (16-bit units), equal to their record fields.
    static constexpr std::size_t kTextALength = 32;
    static constexpr std::size_t kCommentLength = 256;
    static constexpr std::size_t kVoiceNoteLength = 32;
    static constexpr std::size_t kTextBLength = 20;
    static constexpr std::size_t kTextCLength = 11;

    // Reads the local time; false when the clock cannot be read.
    using LocalTimeSource = std::function<bool(std::tm&)>;

    cIRKetra();
    ~cIRKetra();
    cIRKetra(const cIRKetra&) = delete;
    cIRKetra& operator=(const cIRKetra&) = delete;

    // Every field back to its default and every array freed; keeps m_Flags and m_strFileName.
    void Reset();

    // Worker thread: takes 2209 raw values in the model's row order. 1 taken, 0 refused (the image is
    // in use, or a render or an interpolation runs); never waits.
    int SetFrame(const uint16_t* values);
    // Rebuilds the widened and smoothed arrays from the pixels; false without pixels.
    bool BuildArrays(int32_t nWidth, int32_t nHeight);

    // Holds the image for a caller that needs several reads of one frame (other calls may be made
    // while it is held on the same thread).
    [[nodiscard]] std::unique_lock<std::recursive_mutex> LockImage() const;

    bool IsValid() const { return m_bValid.load() != 0; }
    bool IsRenderBusy() const { return m_bRenderBusy.load() != 0; }
    // A copy of the smoothed image (index y * 47 + x), or none without an image.
    std::optional<std::array<int32_t, kPixelCount>> GetSmoothed() const;
    // A copy of the upsampled image, empty when there is none.
    std::vector<int32_t> GetInterpolated() const;
    model::HotCold GetHotCold() const;
    model::IsothermBands GetIsotherms() const;
    void SetIsotherms(const model::IsothermBands& bands);
    void SetSpan(uint16_t nLow, uint16_t nHigh);
    void SetPalette(uint8_t nPalette) { m_nPalette = nPalette; }
    // The operator's settings, taken as given (their callers check the ranges).
    void SetReflectedTemp(uint16_t nRaw) { m_nReflectedTemp = nRaw; }
    void SetTempCorrection(uint16_t nRaw) { m_nTempCorrection = nRaw; }
    void SetMaxAlarm(uint16_t nRaw) { m_nMaxAlarm = nRaw; }
    void SetDiffAlarm(uint16_t nRaw) { m_nDiffAlarm = nRaw; }
    void SetAlarmMode(int32_t nMode) { m_nAlarmMode = nMode; }
    int32_t GetSecondSpanLow() const { return m_nSecondSpanLow; }
    int32_t GetSecondSpanHigh() const { return m_nSecondSpanHigh; }
    int32_t GetIndexCount() const;

    // Temperatures. e > 1 means the stored emissivity, e = 1 no emissivity correction.
    float RawToDisplayTemp(uint16_t nRaw, float e, bool bApplyCorrection) const;
    int32_t ObjectToApparentRaw(int32_t nRaw, float e) const;
    // A typed value in the display unit as raw; the full, saturated result (not cut to 16 bits).
    int32_t DisplayToRaw(float v) const;
    float DisplayToCelsius(float v) const;
    // The difference-alarm threshold is a temperature difference: raw 2732 is no difference, one raw
    // step 0.1 K. Shown in the display unit (0.18 per step in °F); typed values give the full,
    // saturated raw result, rounded as typed values are.
    float DiffThresholdToDisplay(uint16_t nRaw) const;
    int32_t DisplayToDiffThresholdRaw(float d) const;
    // Temperature of the smoothed image at a pixel; 0 outside the image or without one.
    float TempAt(int32_t x, int32_t y, float e) const;
    float TempAtStored(int32_t x, int32_t y) const { return TempAt(x, y, 2.0f); }
    float RawToTemp(int32_t nRaw) const { return RawToDisplayTemp(static_cast<uint16_t>(nRaw), 2.0f, true); }

    // Spans from the histogram of the raw image, widened to at least 50; untouched without an image.
    void GetRange(int32_t& nLow, int32_t& nHigh) const;
    void GetRobustRange(int32_t& nLow, int32_t& nHigh) const;
    // The automatic span: the robust range, or the plain one where no value occurs often enough.
    void GetAutoSpan(int32_t& nLow, int32_t& nHigh) const;
    void SetAutoIsotherms(bool bForce);

    // Upsamples the raw image by a factor of 1 to 8; false when refused.
    bool Interpolate(int32_t nWidth, int32_t nHeight, int32_t nFactor);
    // The upsampled image as (47 f)^2 pixels of blue, green, red bytes, row 0 at the bottom; empty when
    // refused. nFlags bit 0 tints the blue band, bit 1 the red band.
    std::vector<uint8_t> Render(int32_t nWidth, int32_t nHeight, int32_t nFactor, int32_t nLow, int32_t nHigh,
                                int32_t nFlags);
    // The same picture into pixels, whose storage is reused from frame to frame; false, and pixels
    // empty, when refused.
    bool Render(int32_t nWidth, int32_t nHeight, int32_t nFactor, int32_t nLow, int32_t nHigh, int32_t nFlags,
                std::vector<uint8_t>& pixels);
    // A rendered picture enlarged to 376 x 376; empty for an empty picture, a factor other than 1, 2, 4
    // or 8, or a picture of the wrong size. At factor 8 the pixels come back as they are.
    static std::vector<uint8_t> ScaleToDisplay(int32_t nFactor, std::vector<uint8_t> pixels);
    // The same picture into picture, whose storage is reused from frame to frame; false, and picture
    // empty, when there is none.
    static bool ScaleToDisplay(int32_t nFactor, std::span<const uint8_t> pixels, std::vector<uint8_t>& picture);

    // The thermal record. Storing writes it when there is an image; loading checks a record before
    // the model is reset, so a refused record leaves the model as it was. Stream failures raise
    // cArchiveException.
    bool SerializeImage(cByteArchive& archive);
    bool StoreRecord(cByteArchive& archive);
    bool ReadRecord(cByteArchive& archive);
    // Takes the first 4896 bytes; false for fewer, a wrong magic or version bytes 0 and 0.
    bool ParseHeader(std::span<const uint8_t> buffer);
    // Whether the bytes begin with a record the model takes (the checks of ParseHeader).
    static bool CheckRecord(std::span<const uint8_t> buffer);
    // A record of the current image; refreshes m_SaveTime.
    std::vector<uint8_t> BuildRecord();
    // The clock that BuildRecord reads (the local time by default).
    void SetLocalTimeSource(LocalTimeSource source);

    // Fields, in record and declaration order.
    uint8_t m_nVersionMajor;
    uint8_t m_nVersionMinor;
    S_RecordTime m_CaptureTime;
    S_RecordTime m_SaveTime;
    std::string m_szTextA; // texts are UTF-8; their lengths count 16-bit characters
    uint8_t m_nHeader53;
    uint8_t m_nHeader54;
    uint16_t m_nReflectedTemp;
    uint8_t m_nPalette;
    uint16_t m_nSpanLow;
    uint16_t m_nSpanHigh;
    uint16_t m_nSecondSpanLow;
    uint16_t m_nSecondSpanHigh;
    uint8_t m_nUnits;
    uint8_t m_nEmissivity;
    uint16_t m_nHeader68;
    uint8_t m_nHeader70;
    uint8_t m_nOrientation;
    std::string m_szComment;
    uint8_t m_nMarkerCount;
    std::array<uint8_t, kMarkerSlots> m_aMarkerX;
    std::array<uint8_t, kMarkerSlots> m_aMarkerY; // each 46 minus the row
    uint8_t m_nOverlayBlend;
    bool m_bHeader358;
    uint8_t m_nHeader359;
    std::string m_szVoiceNote;
    std::string m_szTextB;
    std::array<std::string, 5> m_aszTextC;
    uint16_t m_nHeader467;
    cByteFlags m_Flags;
    uint16_t m_nHeader470;
    uint16_t m_nHeader472;
    int16_t m_nOverlayX;
    int16_t m_nOverlayY;

private:
    std::unique_ptr<uint16_t[]> m_pPixels;

public:
    uint16_t m_nMaxAlarm;
    uint16_t m_nDiffAlarm;
    int32_t m_nAlarmMode;

private:
    int16_t m_nBlueLow;
    int16_t m_nBlueHigh;
    int16_t m_nRedLow;
    int16_t m_nRedHigh;

public:
    float m_fRawPerKelvin;

private:
    std::unique_ptr<int32_t[]> m_pRaw;

public:
    std::string m_strFileName; // full path, UTF-8
    std::string m_strUnitText;

private:
    int32_t m_nColdValue;
    int32_t m_nHotValue;
    int32_t m_nColdX;
    int32_t m_nColdY;
    int32_t m_nHotX;
    int32_t m_nHotY;
    std::atomic<uint8_t> m_bRenderBusy;
    std::atomic<uint8_t> m_bInterpolateBusy;
    std::atomic<uint8_t> m_bValid;
    std::unique_ptr<int32_t[]> m_pSmoothed;
    // The upsampled image has room for the largest factor; it is made once and kept until Reset, so
    // streaming frames allocates nothing.
    std::unique_ptr<int32_t[]> m_pInterpolated;
    // Colours of the values of the last picture, from its smallest value on, packed as in a pixel.
    std::vector<uint32_t> m_aValueColours;
    int32_t m_nIndexCount; // pixels of the last picture

public:
    uint16_t m_nTempCorrection;

private:
    void ResetLocked();
    void Smooth();
    void GetRangeLocked(int32_t& nLow, int32_t& nHigh) const;
    void ApplyAutoIsotherms();
    void ParseRecordLocked(std::span<const uint8_t> buffer);
    bool ReadRecordBytes(cByteArchive& archive, std::vector<uint8_t>& buffer);

    int32_t m_nInterpolationFactor = 0;    // factor m_pInterpolated was made with; 0: it holds no image
    model::ValueRange m_InterpolatedRange; // smallest and largest value the upsampler wrote to m_pInterpolated
    bool m_bInterpolatedBorder = false;    // m_pInterpolated also holds 0 where the upsampler wrote nothing
    LocalTimeSource m_fnLocalTime;
    mutable std::recursive_mutex m_mutex; // under the receive buffer's lock only tried (CKetrasPCDoc.h)
};
