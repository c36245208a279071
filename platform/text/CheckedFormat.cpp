/*
 * Formats texts whose conversions are known only at run time, and checks them before printf sees
 * them. Parse splits a text into literals and a limited set of conversions, Fits compares these
 * with the arguments in number, order and kind, and only then does Format walk both together. Spec
 * rebuilds each numeric conversion with a length modifier that suits the argument, so the text's
 * own is never used.
 */
#include "platform/text/CheckedFormat.h"

#include "platform/text/CNumbers.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

namespace fw {

namespace {

// A width or precision of -1 means that the text gave none; 0 is a value of its own, as in "%.0f".
struct Conversion {
    std::string flags;
    int nWidth = -1;
    int nPrecision = -1;
    char chType = 0;
    FormatArg::Kind kind = FormatArg::Kind::Integer;
};

// A piece of a format text: literal text, or one conversion.
struct Piece {
    std::string literal;
    std::optional<Conversion> conversion;
};

// Two digits at most, which limits width and precision to 99 and keeps out from overflowing; a
// third digit makes Parse refuse the whole text. No digits at all give 0 and succeed.
bool ReadNumber(const std::string& s, size_t& i, int& out)
{
    size_t digits = 0;
    out = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        if (++digits > 2)
            return false;
        out = out * 10 + (s[i] - '0');
        ++i;
    }
    return true;
}

// Splits a format text into pieces; nothing when a conversion is not one of ours.
std::optional<std::vector<Piece>> Parse(const std::string& s)
{
    // The last piece is the open one: a conversion closes it and starts the next, so "a%db" gives
    // "a" with %d, then "b" alone.
    std::vector<Piece> pieces(1);
    for (size_t i = 0; i < s.size();) {
        if (s[i] != '%') {
            pieces.back().literal += s[i++];
            continue;
        }
        ++i;
        if (i < s.size() && s[i] == '%') {
            pieces.back().literal += '%';
            ++i;
            continue;
        }
        Conversion c;
        while (i < s.size() && std::string_view("-+ #0").find(s[i]) != std::string_view::npos)
            c.flags += s[i++];
        // A "*" is not read as a width, since it would take an argument of its own; it reaches the
        // switch below as the type and is refused.
        if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && !ReadNumber(s, i, c.nWidth))
            return std::nullopt;
        // A "." without digits means precision 0, as in printf.
        if (i < s.size() && s[i] == '.') {
            ++i;
            if (!ReadNumber(s, i, c.nPrecision))
                return std::nullopt;
            if (c.nPrecision < 0)
                c.nPrecision = 0;
        }
        while (i < s.size() && (s[i] == 'l' || s[i] == 'h')) // length modifiers carry no meaning here
            ++i;
        if (i >= s.size())
            return std::nullopt;
        // "%n", "%p" and the "$" of numbered arguments all end in the default case, which refuses
        // the text.
        c.chType = s[i++];
        switch (c.chType) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
        case 'c': c.kind = FormatArg::Kind::Integer; break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G': c.kind = FormatArg::Kind::Real; break;
        case 's': c.kind = FormatArg::Kind::Text; break;
        default: return std::nullopt;
        }
        pieces.back().conversion = c;
        pieces.emplace_back();
    }
    return pieces;
}

// Arguments left over fail just as missing ones do: "%d %s" fits an integer and a text, in that
// order only.
bool Fits(const std::vector<Piece>& pieces, std::initializer_list<FormatArg> args)
{
    auto arg = args.begin();
    for (const Piece& piece : pieces) {
        if (!piece.conversion)
            continue;
        if (arg == args.end() || arg->kind() != piece.conversion->kind)
            return false;
        ++arg;
    }
    return arg == args.end();
}

// Puts the parts back in printf's order: flag "0", width 8, length "ll" and type x give "%08llx".
std::string Spec(const Conversion& c, const char* pszLength)
{
    std::string spec = "%" + c.flags;
    if (c.nWidth >= 0)
        spec += std::to_string(c.nWidth);
    if (c.nPrecision >= 0)
        spec += "." + std::to_string(c.nPrecision);
    return spec + pszLength + c.chType;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// The compiler cannot check a format built here; Fits must have matched the argument's kind to the
// conversion.
std::string FormatOne(const Conversion& c, const FormatArg& arg)
{
    switch (c.kind) {
    case FormatArg::Kind::Integer:
        if (c.chType == 'c')
            return FormatC(Spec(c, "").c_str(), static_cast<int>(static_cast<unsigned char>(arg.integer())));
        if (c.chType == 'd' || c.chType == 'i')
            return FormatC(Spec(c, "ll").c_str(), arg.integer());
        // The unsigned types show a negative integer as its 64-bit pattern: -1 with "%x" gives
        // sixteen "f".
        return FormatC(Spec(c, "ll").c_str(), static_cast<unsigned long long>(arg.integer()));
    case FormatArg::Kind::Real:
        // Replaces nan and the infinities, without padding to the width.
        if (!std::isfinite(arg.real()))
            return "--";
        return FormatC(Spec(c, "").c_str(), arg.real());
    case FormatArg::Kind::Text: {
        // Width and precision count characters, not bytes.
        QString text = QString::fromStdString(arg.text());
        if (c.nPrecision >= 0 && text.size() > c.nPrecision)
            text.truncate(c.nPrecision);
        // Padding comes after the cut: "%5.2s" makes "abcd" into "ab" and puts three blanks before
        // it. The pad is blanks even with the "0" flag.
        if (c.nWidth > text.size()) {
            const QString pad(c.nWidth - text.size(), QLatin1Char(' '));
            text = c.flags.find('-') != std::string::npos ? text + pad : pad + text;
        }
        return text.toStdString();
    }
    }
    return {};
}
#pragma GCC diagnostic pop

// Call only with pieces that Fits accepted: arg is not tested against the end of the list.
std::string Format(const std::vector<Piece>& pieces, std::initializer_list<FormatArg> args)
{
    std::string result;
    auto arg = args.begin();
    for (const Piece& piece : pieces) {
        result += piece.literal;
        if (piece.conversion)
            result += FormatOne(*piece.conversion, *arg++);
    }
    return result;
}

} // namespace

bool FormatFits(const QString& text, std::initializer_list<FormatArg> args)
{
    const auto pieces = Parse(text.toStdString());
    return pieces && Fits(*pieces, args);
}

std::optional<std::string> FormatSignature(const QString& text)
{
    const auto pieces = Parse(text.toStdString());
    if (!pieces)
        return std::nullopt;
    // One letter for each conversion, in order: "%d of %s" gives "it". A text without conversions
    // has an empty signature, which differs from the nothing returned for an unreadable one.
    std::string signature;
    for (const Piece& piece : *pieces) {
        if (!piece.conversion)
            continue;
        switch (piece.conversion->kind) {
        case FormatArg::Kind::Integer: signature += 'i'; break;
        case FormatArg::Kind::Real: signature += 'r'; break;
        case FormatArg::Kind::Text: signature += 't'; break;
        }
    }
    return signature;
}

QString FormatChecked(const QString& text, const QString& fallback, std::initializer_list<FormatArg> args)
{
    // The fallback must pass the same test as the text; when neither does, the result is an empty
    // string.
    for (const QString* pCandidate : {&text, &fallback}) {
        const auto pieces = Parse(pCandidate->toStdString());
        if (pieces && Fits(*pieces, args))
            return QString::fromStdString(Format(*pieces, args));
    }
    return {};
}

} // namespace fw
