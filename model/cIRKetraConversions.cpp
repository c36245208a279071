// Raw values to displayed temperatures and back: emissivity, reflected temperature, temperature
// correction and unit. Results are rounded to float at fixed points, so they are exact.
#include "model/SaturatingCast.h"
#include "model/TempConversions.h"
#include "model/cIRKetra.h"

namespace {

// A unit number outside 0..2 converts as kelvin.
enum class Unit { Celsius, Fahrenheit, Kelvin };

Unit UnitOf(uint8_t nUnits)
{
    switch (nUnits) {
    case 0: return Unit::Celsius;
    case 1: return Unit::Fahrenheit;
    default: return Unit::Kelvin;
    }
}

constexpr double kFahrenheitToCelsius = 0.5555555555555556;

} // namespace

// Turns a raw value into kelvin, takes out the reflected part of the signal, adds the correction
// and converts to the display unit last. The order matters: the emissivity formula and the
// correction both work on kelvin, whatever unit is shown.
float cIRKetra::RawToDisplayTemp(uint16_t nRaw, float e, bool bApplyCorrection) const
{
    // m_nEmissivity is in percent, so 95 becomes 0.95, and 100 gives exactly 1 and takes the
    // uncorrected branch below.
    if (e > 1.0f)
        e = static_cast<float>(m_nEmissivity / 100.0);
    // The 0 returned here is not converted to the unit, so it reads as 0 in °C, °F and K alike.
    // The test also keeps the division by e away from zero.
    if (e <= 0.0f || nRaw == 0)
        return 0.0f;

    const double rawPerKelvin = m_fRawPerKelvin;
    float t;
    if (e == 1.0f) {
        t = static_cast<float>(nRaw / rawPerKelvin);
    } else {
        const double ed = e;
        const double sObject = TempToSignal(static_cast<float>(nRaw / rawPerKelvin));
        const double sReflected = TempToSignal(static_cast<float>(m_nReflectedTemp / rawPerKelvin));
        // Solves the mix in ObjectToApparentRaw for the object's signal. With e = 0.8 it is 1.25
        // times the measured signal minus 0.25 times the reflected one.
        t = SignalToTemp(static_cast<float>(sObject * (1.0 / ed) - sReflected * ((1.0 - ed) / ed)));
    }
    // A correction of 0 means none. Other values are tenths of a kelvin with the Celsius offset
    // added, so 2742 shifts the result by 1 K more than 2732 does.
    if (m_nTempCorrection != 0 && bApplyCorrection) {
        const float offset = static_cast<float>(m_nTempCorrection / 10.0 - kCelsiusOffset);
        t = static_cast<float>(static_cast<double>(t) + offset);
    }
    const double td = t;
    switch (UnitOf(m_nUnits)) {
    case Unit::Celsius: return static_cast<float>(td - kCelsiusOffset);
    case Unit::Fahrenheit: return static_cast<float>((td - kCelsiusOffset) * 1.8 + 32.0);
    case Unit::Kelvin: break;
    }
    return t;
}

int32_t cIRKetra::ObjectToApparentRaw(int32_t nRaw, float e) const
{
    if (e > 1.0f)
        e = static_cast<float>(m_nEmissivity / 100.0);
    if (e <= 0.0f || nRaw < 1)
        return 0;
    if (e == 1.0f)
        return nRaw;

    const double rawPerKelvin = m_fRawPerKelvin;
    const double ed = e;
    const double sReflected = TempToSignal(static_cast<float>(m_nReflectedTemp / rawPerKelvin));
    const double sObject = TempToSignal(static_cast<float>(nRaw / rawPerKelvin));
    // The sensor sees the object's own signal plus reflected surroundings: with e = 0.8, 0.8 of
    // the first and 0.2 of the second. Signals are mixed, not temperatures.
    const float x = static_cast<float>(ed * sObject + (1.0 - ed) * sReflected);
    const float apparent = static_cast<float>(static_cast<double>(SignalToTemp(x)) * 10.0);
    return SaturatingCast<int32_t>(apparent);
}

// Undoes only the unit; emissivity and m_nTempCorrection are not taken out. Typing 50 in °F gives
// (50 - 32) * 5/9 = 10, the same as typing 10 in °C.
int32_t cIRKetra::DisplayToRaw(float v) const
{
    const double vd = v;
    double raw = 0.0;
    switch (UnitOf(m_nUnits)) {
    case Unit::Celsius: raw = (vd + kCelsiusOffset) * 10.0; break;
    case Unit::Fahrenheit: raw = ((vd - 32.0) * kFahrenheitToCelsius + kCelsiusOffset) * 10.0; break;
    case Unit::Kelvin: raw = vd * 10.0; break;
    }
    return SaturatingCast<int32_t>(raw + kTypedRoundingAddend);
}

float cIRKetra::DisplayToCelsius(float v) const
{
    const double vd = v;
    switch (UnitOf(m_nUnits)) {
    case Unit::Celsius: return v;
    case Unit::Fahrenheit: return static_cast<float>((vd - 32.0) * kFahrenheitToCelsius);
    case Unit::Kelvin: break;
    }
    return static_cast<float>(vd - kCelsiusOffset);
}

float cIRKetra::DiffThresholdToDisplay(uint16_t nRaw) const
{
    // The subtraction is signed, so a threshold below 2732 gives a negative difference instead of
    // wrapping. Raw 2752 gives 2 K, or 3.6 in °F; being a difference, it gets no 32 added.
    const double kelvin = (static_cast<int32_t>(nRaw) - 2732) / 10.0;
    return static_cast<float>(UnitOf(m_nUnits) == Unit::Fahrenheit ? kelvin * 1.8 : kelvin);
}

int32_t cIRKetra::DisplayToDiffThresholdRaw(float d) const
{
    // In °C and K a difference reads as a Celsius temperature does, so the °C entry is unchanged.
    const double vd = d;
    const double celsius = UnitOf(m_nUnits) == Unit::Fahrenheit ? vd * kFahrenheitToCelsius : vd;
    return SaturatingCast<int32_t>((celsius + kCelsiusOffset) * 10.0 + kTypedRoundingAddend);
}

float cIRKetra::TempAt(int32_t x, int32_t y, float e) const
{
    if (!IsImagePixel(x, y))
        return 0.0f;
    std::lock_guard lock(m_mutex);
    // Tested under the lock, because a reset frees these arrays.
    if (!m_pRaw || !m_pSmoothed)
        return 0.0f;
    return RawToDisplayTemp(static_cast<uint16_t>(m_pSmoothed[y * kImageWidth + x]), e, true);
}
