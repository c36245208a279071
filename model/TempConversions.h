// The detector-signal curve of the imager and its inverse, and the conversion of a typed
// Celsius value to a raw temperature (tenths of a kelvin).
#pragma once

#include <cstdint>

// Offset of the Celsius scale used throughout: 2732 raw is 0.0 °C.
inline constexpr double kCelsiusOffset = 273.2;
// Added before a typed value is truncated to raw units: the float 0.50001 widened to double.
inline constexpr double kTypedRoundingAddend = 0.5000100135803223;

// Detector signal of a black body at the given temperature in kelvin.
float TempToSignal(float fKelvin);
// Temperature in kelvin for a detector signal; NaN below the curve's minimum (about -78 °C).
float SignalToTemp(float fSignal);
// Raw value of a Celsius temperature, kept to its low 16 bits.
uint16_t CelsiusToRaw(float fCelsius);
