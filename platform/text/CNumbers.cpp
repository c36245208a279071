/*
 * Formats and parses numbers with "." as the decimal point whatever locale is set. FormatC
 * switches the calling thread to the C locale, ParseDouble hands the same locale object to
 * strtod_l, and ParseInt32 rests on std::from_chars, which knows no locale.
 */
#include "platform/text/CNumbers.h"

#include "platform/text/CLocale.h"

#include <cctype>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fw {

locale_t CLocaleObject()
{
    // Made on the first call and shared from then on; callers must not free it.
    static const locale_t s_c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return s_c;
}

std::string FormatC(const char* pszFormat, ...)
{
    ScopedCLocale cLocale;
    va_list args;
    va_start(args, pszFormat);
    va_list copy;
    // The first pass only measures, but it uses up its argument list, so the second pass needs its
    // own.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    std::string result;
    if (n > 0) {
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), pszFormat, args);
        result.assign(buffer.data(), static_cast<size_t>(n));
    }
    va_end(args);
    return result;
}

double ParseDouble(std::string_view text)
{
    size_t nUsed = 0;
    return ParseDouble(text, nUsed);
}

double ParseDouble(std::string_view text, size_t& nUsed)
{
    const std::string copy(text); // strtod needs a terminated string
    char* pEnd = nullptr;
    const double value = strtod_l(copy.c_str(), &pEnd, CLocaleObject());
    nUsed = static_cast<size_t>(pEnd - copy.c_str());
    return value;
}

double ParseDouble(const QString& text)
{
    return ParseDouble(text.toStdString());
}

std::optional<int32_t> ParseInt32(std::string_view text)
{
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    // from_chars accepts a "-" but neither a "+" nor leading blanks, so these go first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12abc" fails because end stops before the "a", 2147483648 because ec reports the overflow.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace fw
