/*
 * Keeps an INI text as a plain list of lines and parses them anew for every lookup, so no index
 * has to be kept in step with edits. A scan from the top carries the current section along; values
 * before the first header belong to the section with the empty name. Names are compared after
 * unescaping, and case counts. The setters build a whole line, with the name escaped, and SetLine
 * finds its place; Value goes the other way, from FindLine through Parse to DecodeValue.
 */
#include "platform/settings/IniText.h"

namespace fw {

namespace {

// Other covers blank lines, comments and text without a usable name; such lines are carried along
// but never matched.
enum class LineKind { Other, Section, Value };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QString name; // the section, or the value's name, with %-escapes undone
    QString raw;  // a value's text after "="
};

// Gives -1 for anything but 0-9, a-f and A-F; callers use the sign as their test for a hex digit.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Section and value names: "%XX" and "%UXXXX" stand for one character each.
QString UnescapeName(const QString& s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // The character after the "%" picks the form: "%20" has two digits from i + 1, "%U0416"
        // has four from i + 2.
        const qsizetype nDigits = i + 1 < s.size() && s[i + 1] == QLatin1Char('U') ? 4 : 2;
        const qsizetype first = nDigits == 4 ? i + 2 : i + 1;
        if (s[i] == QLatin1Char('%') && first + nDigits <= s.size()) {
            int code = 0;
            bool bHex = true;
            for (qsizetype k = first; k < first + nDigits && bHex; ++k) {
                const int d = HexDigit(s[k]);
                // A bad digit spoils code, but bHex is then false and the "%" is kept as an
                // ordinary character, as it is when the name ends too early.
                bHex = d >= 0;
                code = code * 16 + d;
            }
            if (bHex) {
                out += QChar(static_cast<char16_t>(code));
                // Leaves i on the escape's last digit, since the loop's own step moves past it: in
                // "a%20b" i goes from 1 to 3, then to 4, the "b".
                i = first + nDigits - 1;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The reverse of UnescapeName. "=", "]", "%" and blanks are all escaped, so Parse can neither
// split a written name early nor trim its ends: "a=b" becomes "a%3Db".
QString EscapeName(const QString& s)
{
    QString out;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        const bool bPlain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                            u == '-' || u == '.';
        if (bPlain)
            out += c;
        else if (u < 0x100)
            out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%U%1").arg(u, 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

ParsedLine Parse(const QString& line)
{
    ParsedLine parsed;
    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#')))
        return parsed;
    if (text.startsWith(QLatin1Char('['))) {
        // As QSettings reads it, a header without its "]" names the section all the same.
        const qsizetype end = text.indexOf(QLatin1Char(']'));
        parsed.kind = LineKind::Section;
        parsed.name = UnescapeName((end > 0 ? text.mid(1, end - 1) : text.mid(1)).trimmed());
        return parsed;
    }
    // The first "=" splits the line and later ones belong to the value: "a=b=c" gives the name "a"
    // and the raw text "b=c". With nothing before the "=" the line is no value.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return parsed;
    parsed.kind = LineKind::Value;
    parsed.name = UnescapeName(text.left(equals).trimmed());
    parsed.raw = text.mid(equals + 1);
    return parsed;
}

} // namespace

IniText::IniText(const QString& text)
{
    m_Lines = text.split(QLatin1Char('\n'));
    // A final line feed makes split return one more, empty item; if it stayed, Text would add a
    // blank line. An empty text ends up with no lines at all.
    if (!m_Lines.isEmpty() && m_Lines.back().isEmpty())
        m_Lines.removeLast();
    // The carriage return is dropped for good: Text ends lines with a line feed alone, so CRLF
    // input comes out as LF.
    for (QString& line : m_Lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
}

// Goes on to the end instead of stopping at the first match, which lets the last line win even
// when the section's header occurs more than once.
int IniText::FindLine(const QString& section, const QString& name) const
{
    QString current;
    int found = -1;
    for (int i = 0; i < m_Lines.size(); ++i) {
        const ParsedLine parsed = Parse(m_Lines[i]);
        if (parsed.kind == LineKind::Section)
            current = parsed.name;
        else if (parsed.kind == LineKind::Value && current == section && parsed.name == name)
            found = i;
    }
    return found;
}

std::optional<QString> IniText::Value(const QString& section, const QString& name) const
{
    const int i = FindLine(section, name);
    if (i < 0)
        return std::nullopt;
    return DecodeValue(Parse(m_Lines[i]).raw);
}

QStringList IniText::Names(const QString& section) const
{
    QString current;
    QStringList names;
    for (const QString& line : m_Lines) {
        const ParsedLine parsed = Parse(line);
        if (parsed.kind == LineKind::Section)
            current = parsed.name;
        else if (parsed.kind == LineKind::Value && current == section && !names.contains(parsed.name))
            names.append(parsed.name);
    }
    return names;
}

void IniText::SetInt(const QString& section, const QString& name, int nValue)
{
    SetLine(section, name, EscapeName(name) + QLatin1Char('=') + QString::number(nValue));
}

void IniText::SetString(const QString& section, const QString& name, const QString& value)
{
    SetLine(section, name, EscapeName(name) + QLatin1Char('=') + EncodeString(value));
}

void IniText::SetLine(const QString& section, const QString& name, const QString& line)
{
    // Replaces the very line that Value reads; earlier lines of the same name stay, but do not
    // count.
    if (const int i = FindLine(section, name); i >= 0) {
        m_Lines[i] = line;
        return;
    }
    // After the last value of the section.
    QString current;
    int last = -1;
    for (int i = 0; i < m_Lines.size(); ++i) {
        const ParsedLine parsed = Parse(m_Lines[i]);
        if (parsed.kind == LineKind::Section)
            current = parsed.name;
        // The header counts too, so a section without values gets its first one right below it.
        // Blank lines and comments do not: with "[A]", "x=1", "", "[B]" last is 1 and the new line
        // goes in at 2, above the blank one.
        if (current == section && parsed.kind != LineKind::Other)
            last = i;
    }
    if (last >= 0) {
        m_Lines.insert(last + 1, line);
        return;
    }
    // A blank line sets the new section apart, unless the text is empty or ends with one already.
    if (!m_Lines.isEmpty() && !m_Lines.back().trimmed().isEmpty())
        m_Lines.append(QString());
    m_Lines.append(QLatin1Char('[') + EscapeName(section) + QLatin1Char(']'));
    m_Lines.append(line);
}

QString IniText::Text() const
{
    QString text;
    for (const QString& line : m_Lines)
        text += line + QLatin1Char('\n');
    return text;
}

// The quotes make DecodeValue keep commas, semicolons and outer blanks as text, and the escaped
// line breaks keep the value on its one line in m_Lines.
QString IniText::EncodeString(const QString& value)
{
    QString out = QStringLiteral("\"");
    if (value.startsWith(QLatin1Char('@')))
        out += QLatin1Char('@'); // a leading "@" marks a typed value; "@@" is a plain "@"
    // A hex digit right after an "\x" escape is escaped too: a reader takes every hex digit that
    // follows "\x" as part of it.
    bool bAfterHexEscape = false;
    for (const QChar c : value) {
        // The flag stays set here, so a run of hex digits is escaped to its end: U+0001 followed
        // by "ab" gives \x0001\x0061\x0062.
        if (bAfterHexEscape && HexDigit(c) >= 0) {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            continue;
        }
        bAfterHexEscape = false;
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20) {
                out += QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                bAfterHexEscape = true;
            } else {
                out += c;
            }
            break;
        }
    }
    return out + QLatin1Char('"');
}

// Splits at commas outside quotes, trims the unquoted blanks around each item and joins the items
// with a bare comma: "a b" , c gives a b,c. A quote only switches bQuoted, so it may stand
// anywhere in an item.
QString IniText::DecodeValue(const QString& raw)
{
    QStringList items;
    QString item;
    qsizetype nKeep = 0; // the item's length up to its last character that is quoted or not blank
    bool bQuoted = false;
    // Blanks inside an item are added on approval: nKeep moves only with a significant character,
    // and truncating to it later drops the blanks at the end.
    auto append = [&](QChar c, bool bSignificant) {
        if (!bSignificant && nKeep == 0 && item.isEmpty())
            return; // blanks before the item
        item += c;
        if (bSignificant)
            nKeep = item.size();
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == QLatin1Char('"')) {
            bQuoted = !bQuoted;
            continue;
        }
        // Escapes work inside and outside quotes, and what they yield is never trimmed. A
        // backslash that ends the text is kept as itself.
        if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            const QChar e = raw[++i];
            switch (e.unicode()) {
            case 'a': append(QChar(u'\a'), true); break;
            case 'b': append(QChar(u'\b'), true); break;
            case 'f': append(QChar(u'\f'), true); break;
            case 'n': append(QChar(u'\n'), true); break;
            case 'r': append(QChar(u'\r'), true); break;
            case 't': append(QChar(u'\t'), true); break;
            case 'v': append(QChar(u'\v'), true); break;
            case 'x': {
                int code = 0;
                int nDigits = 0;
                // Stops after four digits, the width EncodeString writes; a fifth one is ordinary
                // text.
                while (nDigits < 4 && i + 1 < raw.size() && HexDigit(raw[i + 1]) >= 0) {
                    code = code * 16 + HexDigit(raw[++i]);
                    ++nDigits;
                }
                append(QChar(static_cast<char16_t>(code)), true);
                break;
            }
            default:
                if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
                    int code = e.unicode() - '0';
                    // Up to three octal digits: "\101" gives 1, then 8, then 65, the letter "A".
                    for (int n = 1; n < 3 && i + 1 < raw.size() && raw[i + 1] >= QLatin1Char('0') &&
                                    raw[i + 1] <= QLatin1Char('7');
                         ++n)
                        code = code * 8 + (raw[++i].unicode() - '0');
                    append(QChar(static_cast<char16_t>(code)), true);
                } else {
                    append(e, true); // \" \\ \' \? and the rest stand for themselves
                }
                break;
            }
            continue;
        }
        if (c == QLatin1Char(';') && !bQuoted)
            break; // a comment to the end of the line
        if (c == QLatin1Char(',') && !bQuoted) {
            item.truncate(nKeep);
            items.append(item);
            item.clear();
            nKeep = 0;
            continue;
        }
        append(c, bQuoted || !c.isSpace());
    }
    // No comma follows the last item, so it is closed here; this also drops the blanks before a
    // comment.
    item.truncate(nKeep);
    items.append(item);
    QString text = items.join(QLatin1Char(','));
    // Takes back the doubling of EncodeString: "@@x" becomes "@x", while a single "@" is left
    // alone.
    if (text.startsWith(QStringLiteral("@@")))
        text.remove(0, 1);
    return text;
}

} // namespace fw
