// The program's number formatting and parsing, always in the C locale whatever the user's locale is.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// printf-style formatting in the C locale (the format is checked by the compiler).
std::string FormatC(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// Reads a number as the C run-time's atof does: leading white space, then the longest number there
// is ("12abc" gives 12); 0.0 when there is none. "nan" and "inf" parse; callers test for finiteness.
double ParseDouble(std::string_view text);
double ParseDouble(const QString& text);
// The same, and nUsed := how many characters the number took with the white space before it (0 when
// there is none).
double ParseDouble(std::string_view text, size_t& nUsed);

// A whole text as a 32-bit signed decimal integer (surrounding white space allowed); nothing when the
// text is not one or is out of range.
std::optional<int32_t> ParseInt32(std::string_view text);

} // namespace fw
