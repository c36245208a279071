// The panes' one way of writing a temperature: one decimal, a blank and the unit text, in the C
// locale; a value that is not finite shows as "--" before the unit, as the checked formatter writes it.
#pragma once

#include <QString>
#include <string>

namespace display {

QString TemperatureText(double value, const std::string& strUnit);

} // namespace display
