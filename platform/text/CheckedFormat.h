// The one formatter for format strings taken from a string table: the text is used only when its
// conversions fit the arguments, otherwise the program's own text for that id is used.
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace fw {

class FormatArg {
public:
    enum class Kind { Integer, Real, Text };

    FormatArg(int n) : m_kind(Kind::Integer), m_nValue(n) {}
    FormatArg(long n) : m_kind(Kind::Integer), m_nValue(n) {}
    FormatArg(long long n) : m_kind(Kind::Integer), m_nValue(n) {}
    FormatArg(unsigned n) : m_kind(Kind::Integer), m_nValue(n) {}
    FormatArg(double d) : m_kind(Kind::Real), m_dValue(d) {}
    FormatArg(float f) : m_kind(Kind::Real), m_dValue(f) {}
    FormatArg(const QString& s) : m_kind(Kind::Text), m_strText(s.toStdString()) {}
    FormatArg(const char* psz) : m_kind(Kind::Text), m_strText(psz != nullptr ? psz : "") {}
    FormatArg(std::string s) : m_kind(Kind::Text), m_strText(std::move(s)) {}

    Kind kind() const { return m_kind; }
    long long integer() const { return m_nValue; }
    double real() const { return m_dValue; }
    const std::string& text() const { return m_strText; }

private:
    Kind m_kind;
    long long m_nValue = 0;
    double m_dValue = 0.0;
    std::string m_strText;
};

// True when every conversion of the text is one this formatter does and they take exactly these
// arguments in this order: d i u x X o c take an integer, f F e E g G a real, s a text.
// Widths and precisions of more than two digits, '*', '%n' and unknown conversions never fit.
bool FormatFits(const QString& text, std::initializer_list<FormatArg> args);

// The kinds of argument the text's conversions take, in order, one letter each: 'i' integer, 'r' real,
// 't' text ("%0.01f %s" gives "rt"). Nothing when the text has a conversion this formatter does not do.
std::optional<std::string> FormatSignature(const QString& text);

// Formats the text, or the fall-back when the text does not fit; empty when neither fits.
// Numbers are written in the C locale; a real that is not finite is written "--".
QString FormatChecked(const QString& text, const QString& fallback, std::initializer_list<FormatArg> args);

} // namespace fw
