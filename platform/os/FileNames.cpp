/*
 * Converts file names between raw bytes and QString so that decoding and then encoding gives the
 * same bytes back. DecodeFileName takes one well-formed UTF-8 sequence at a time and turns a byte
 * that starts none into a lone low surrogate. EncodeFileName reverses this, with KeptByte deciding
 * which surrogates stand for bytes. The scheme holds because strict UTF-8 never yields a lone
 * surrogate, so DecodeSequence must go on refusing encoded ones.
 */
#include "platform/os/FileNames.h"

#include <optional>

namespace fw {

namespace {

constexpr char32_t kKeptByteBase = 0xDC00;

// The code point of the well-formed UTF-8 sequence at p (n bytes left) and its length, or nothing:
// no overlong form, no surrogate, nothing above U+10FFFF.
std::optional<std::pair<char32_t, int>> DecodeSequence(const unsigned char* p, qsizetype n)
{
    const auto inRange = [](unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; };
    const unsigned char c = p[0];
    if (c < 0x80)
        return std::pair<char32_t, int>{c, 1};
    int nLength = 0;
    char32_t code = 0;
    // The second byte's range is narrowed after four lead bytes: E0 and F0 would otherwise admit
    // overlong forms, ED surrogates, and F4 values above U+10FFFF. ED A0 80 is therefore refused
    // and ends up as three kept bytes.
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (inRange(c, 0xC2, 0xDF)) {
        nLength = 2;
        code = c & 0x1F;
    } else if (inRange(c, 0xE0, 0xEF)) {
        nLength = 3;
        code = c & 0x0F;
        if (c == 0xE0)
            secondLow = 0xA0;
        else if (c == 0xED)
            secondHigh = 0x9F;
    } else if (inRange(c, 0xF0, 0xF4)) {
        nLength = 4;
        code = c & 0x07;
        if (c == 0xF0)
            secondLow = 0x90;
        else if (c == 0xF4)
            secondHigh = 0x8F;
    } else {
        // A stray continuation byte, C0 or C1 (overlong only), or F5 and above.
        return std::nullopt;
    }
    // The length test comes first, so a sequence cut off by the end of the name is refused without
    // reading past it.
    if (n < nLength || !inRange(p[1], secondLow, secondHigh))
        return std::nullopt;
    for (int i = 1; i < nLength; ++i) {
        if (!inRange(p[i], 0x80, 0xBF))
            return std::nullopt;
        // Each continuation byte adds six bits: C3 A9 starts as 3, then 3 << 6 | 0x29 gives
        // U+00E9.
        code = code << 6 | (p[i] & 0x3F);
    }
    return std::pair<char32_t, int>{code, nLength};
}

void AppendUtf8(QByteArray& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The byte a unit keeps, or nothing: only a lone low surrogate U+DC80..U+DCFF keeps one, never the
// second half of a pair.
std::optional<unsigned char> KeptByte(const QString& str, qsizetype i)
{
    const char16_t unit = str.at(i).unicode();
    if (unit < kKeptByteBase + 0x80 || unit > kKeptByteBase + 0xFF)
        return std::nullopt;
    // After a high surrogate this unit is half of a real character, such as U+1F480, whose low
    // half is U+DC80.
    if (i > 0 && str.at(i - 1).isHighSurrogate())
        return std::nullopt;
    return static_cast<unsigned char>(unit - kKeptByteBase);
}

} // namespace

QString DecodeFileName(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        if (const auto sequence = DecodeSequence(p + i, bytes.size() - i)) {
            const auto [code, nLength] = *sequence;
            if (QChar::requiresSurrogates(code)) {
                out += QChar(QChar::highSurrogate(code));
                out += QChar(QChar::lowSurrogate(code));
            } else {
                out += QChar(static_cast<char16_t>(code));
            }
            i += nLength;
        } else {
            // Just one byte is consumed, so decoding resumes at the next: "\xe9t" becomes U+DCE9
            // and "t".
            out += QChar(static_cast<char16_t>(kKeptByteBase + p[i]));
            ++i;
        }
    }
    return out;
}

QByteArray EncodeFileName(const QString& strName)
{
    QByteArray out;
    out.reserve(strName.size());
    for (qsizetype i = 0; i < strName.size(); ++i) {
        const QChar unit = strName.at(i);
        // This test must precede the isSurrogate() branch, which would turn a kept byte into
        // U+FFFD and lose it.
        if (const std::optional<unsigned char> byte = KeptByte(strName, i)) {
            out += static_cast<char>(*byte);
        } else if (unit.isHighSurrogate() && i + 1 < strName.size() && strName.at(i + 1).isLowSurrogate()) {
            AppendUtf8(out, QChar::surrogateToUcs4(unit, strName.at(i + 1)));
            ++i;
        } else if (unit.isSurrogate()) {
            AppendUtf8(out, QChar::ReplacementCharacter); // as Qt writes a lone surrogate
        } else {
            AppendUtf8(out, unit.unicode());
        }
    }
    return out;
}

bool HoldsKeptBytes(const QString& strName)
{
    for (qsizetype i = 0; i < strName.size(); ++i)
        if (KeptByte(strName, i))
            return true;
    return false;
}

QString ReadableFileName(const QString& strName)
{
    QString out = strName;
    // Looks at strName, not at the copy being changed. Bytes 0x80 to 0x9F are Latin-1 control
    // codes, hence the limit at 0xA0.
    for (qsizetype i = 0; i < out.size(); ++i)
        if (const std::optional<unsigned char> byte = KeptByte(strName, i))
            out[i] = *byte >= 0xA0 ? QChar(static_cast<char16_t>(*byte)) : QChar(QChar::ReplacementCharacter);
    return out;
}

} // namespace fw
