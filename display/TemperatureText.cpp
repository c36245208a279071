/*
 * Turns a reading into text, such as 36.64 with unit "C" into "36.6 C".
 */
#include "display/TemperatureText.h"

#include "platform/text/CheckedFormat.h"

namespace display {

QString TemperatureText(double value, const std::string& strUnit)
{
    return fw::FormatChecked(QStringLiteral("%.1f %s"), {}, {value, strUnit});
}

} // namespace display
