// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/IniSyntax.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <iterator>

namespace kudora::ini {

namespace {

// Converts names, section headers and values between plain text and the spelling QSettings uses in
// an INI file. A value being read goes through unescape, which resolves quotes, escapes and
// commas; a single text then passes through decodeTagged, while a list is joined into one text.
// EscapeValue is the counterpart for writing, as EscapeName is to UnescapeName and SectionHeader
// to SectionName, so a change to one side needs a matching change to the other. Nothing is kept
// between calls.
int hexDigit(char16_t ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

int octalDigit(char ch) {
    return ch >= '0' && ch <= '7' ? ch - '0' : -1;
}

// Only the low four bits count, so callers can pass a shifted character without masking it.
char hexUpper(uint value) {
    return "0123456789ABCDEF"[value & 0xF];
}

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// Blanks left of an unquoted item are not part of it; those right of it are, up to `keep`
// characters, which came from escapes.
void chopTrailingBlanks(QString &text, qsizetype keep) {
    while (text.size() > keep && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

// The unescaped text of a value, or its items when an unquoted comma made it a list.
struct Unescaped {
    QString text;
    QStringList items;
    bool isList = false;
};

// Walks the bytes once, building the current item in `text` and moving it to `items` at each
// unquoted comma. For example, a , "b " gives the items "a" and "b ": the blank before the comma
// is chopped, the quoted one stays.
Unescaped unescape(QByteArrayView in) {
    Unescaped out;
    QString &text = out.text;
    bool inQuotes = false;
    bool itemQuoted = false;
    qsizetype keep = 0;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < in.size() && isBlank(in[i]))
            ++i;
        // Everything gathered so far is now protected from chopTrailingBlanks.
        keep = text.size();
    };
    // An escape cut short by the end of the line ends the value as it stands, blanks and all.
    const auto finish = [&](bool chop) {
        if (chop && !itemQuoted)
            chopTrailingBlanks(text, keep);
        // No comma follows the last item, so it is added here; "a," therefore ends with an empty
        // second item.
        if (out.isList)
            out.items << text;
        return out;
    };
    skipBlanks();
    while (i < in.size()) {
        const char ch = in[i];
        if (ch == '\\') {
            if (++i == in.size())
                return finish(false);
            const char code = in[i++];
            static constexpr char kNamed[][2] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            const auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                            [code](const char *pair) { return pair[0] == code; });
            if (named != std::end(kNamed)) {
                text += QLatin1Char((*named)[1]);
            } else if (code == 'x' && i == in.size()) {
                // Tested before the next branch, which reads in[i] and would run past the end.
                return finish(false);
            } else if ((code == 'x' && hexDigit(uchar(in[i])) >= 0) || octalDigit(code) >= 0) {
                // Digits run on as long as they last, wrapping at 16 bits as QSettings does.
                const bool hex = code == 'x';
                const auto digitAt = [&](qsizetype at) {
                    return hex ? hexDigit(uchar(in[at])) : octalDigit(in[at]);
                };
                // An octal escape's first digit is `code` itself, while hex digits start after the
                // 'x'. "\101" goes 1, 8, 65 and gives 'A', as does "\x41".
                char16_t value = hex ? 0 : char16_t(octalDigit(code));
                for (; i < in.size() && digitAt(i) >= 0; ++i)
                    value = char16_t(value * (hex ? 16 : 8) + digitAt(i));
                text += QChar(value);
                // `keep` does not cover this character yet, so chopping would lose a blank written
                // as "\x20" at the end.
                if (i == in.size())
                    return finish(false);
            }
            // "\x" without digits and any other escaped character are dropped.
            keep = text.size();
            continue;
        }
        if (ch == '"') {
            ++i;
            itemQuoted = true;
            inQuotes = !inQuotes;
            // Blanks after a closing quote are dropped, so "a" b reads as ab.
            if (!inQuotes)
                skipBlanks();
            continue;
        }
        if (ch == ',' && !inQuotes) {
            if (!itemQuoted)
                chopTrailingBlanks(text, keep);
            out.isList = true;
            out.items << text;
            text.clear();
            itemQuoted = false;
            ++i;
            skipBlanks();
            continue;
        }
        // The first character is taken unchecked: it may be a comma inside quotes, at which the
        // scan below would stop without advancing.
        qsizetype end = i + 1;
        while (end < in.size() && in[end] != '\\' && in[end] != '"' && in[end] != ',')
            ++end;
        // The run ends only at ASCII characters, so a multi-byte UTF-8 character is never split
        // between two conversions.
        text += QString::fromUtf8(in.sliced(i, end - i));
        i = end;
    }
    return finish(true);
}

// How many blank-separated arguments "@Rect(1 2 3 4)" and its kind hold.
qsizetype argumentCount(const QString &text, qsizetype open) {
    // `open` is the index of the '(' and the text must end with ')'. For "@Rect(1 2 3 4)" and 5,
    // the inner text has three blanks, which makes four arguments.
    const QStringView inner = QStringView(text).sliced(open + 1).chopped(1);
    return inner.count(u' ') + inner.count(u')') + 1;
}

// The settings hold text only: a value that QSettings stores as another type reads as the text
// of that type, the way the programs always read it.
std::optional<QString> asText(const QVariant &value) {
    // No value differs from an empty text: IniDocument::Section removes the key for the first and
    // keeps it for the second.
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

std::optional<QString> decodeTagged(const QString &text) {
    if (!text.startsWith(u'@'))
        return text;
    // The typed forms need their closing parenthesis; without it the text is kept as it stands.
    if (text.endsWith(u')')) {
        // Each character stands for one byte here, so Latin-1 restores the bytes before they are
        // read as UTF-8. The number sliced off is the length of the tag with its '('.
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(text.sliced(11).chopped(1).toLatin1());
        if (text.startsWith(QLatin1String("@String(")))
            return text.sliced(8).chopped(1);
        const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
        if (dateTime || text.startsWith(QLatin1String("@Variant("))) {
            QByteArray data = text.sliced(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&data, QIODevice::ReadOnly);
            // The version decides how the stream interprets the bytes, so it has to be set before
            // the value is read.
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            return asText(value);
        }
        // Geometry has no text.
        if ((text.startsWith(QLatin1String("@Rect(")) && argumentCount(text, 5) == 4) ||
            (text.startsWith(QLatin1String("@Size(")) && argumentCount(text, 5) == 2) ||
            (text.startsWith(QLatin1String("@Point(")) && argumentCount(text, 6) == 2))
            return QString();
        if (text == QLatin1String("@Invalid()"))
            return std::nullopt;
    }
    // Undoes the '@' that EscapeValue doubles, so "@@home" reads as "@home".
    if (text.startsWith(QLatin1String("@@")))
        return text.sliced(1);
    return text;
}

} // namespace

// Works on UTF-16 units: a blank becomes "%20", U+0100 becomes "%U0100", and a character beyond
// U+FFFF becomes two "%U" groups. A backslash is written as "%5C", since a bare one stands for
// '/'.
QByteArray EscapeName(const QString &name) {
    QByteArray out;
    out.reserve(name.size());
    for (const QChar qch : name) {
        const char16_t ch = qch.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                   (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += hexUpper(ch >> 4);
            out += hexUpper(ch);
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hexUpper(ch >> shift);
        }
    }
    return out;
}

QString UnescapeName(QByteArrayView spelt) {
    const QString in = QString::fromUtf8(spelt);
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size();) {
        const QChar ch = in[i];
        if (ch == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        if (ch == u'%' && i + 1 < in.size()) {
            // 'U' is no hex digit, so "%U" cannot be confused with a two-digit escape.
            const bool wide = in[i + 1] == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const int digits = wide ? 4 : 2;
            char16_t code = 0;
            // Checked before any digit is read, so an escape cut short by the end of the name is
            // not followed past it.
            bool ok = first + digits <= in.size();
            for (int d = 0; ok && d < digits; ++d) {
                const int value = hexDigit(in[first + d].unicode());
                ok = value >= 0;
                code = char16_t(code * 16 + value);
            }
            if (ok) {
                out += QChar(code);
                i = first + digits;
                continue;
            }
        }
        // The '%' of a malformed escape lands here as a plain character: "%G1" and "100%" stay as
        // they are.
        out += ch;
        ++i;
    }
    return out;
}

QByteArray SectionHeader(const QString &section) {
    if (section.isEmpty())
        return QByteArrayLiteral("[General]");
    const QByteArray spelt = EscapeName(section);
    // "[General]" is taken by the unnamed section, so a section really called that, in any case,
    // gets a '%' in front.
    if (section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return "[%" + spelt + ']';
    return '[' + spelt + ']';
}

QString SectionName(QByteArrayView spelt) {
    spelt = spelt.trimmed();
    if (spelt.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    // UnescapeName would leave this '%' in place, as "ge" is not hex. Slicing the spelling keeps
    // its case, so "[%General]" gives "General".
    if (spelt.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(spelt.sliced(1));
    return UnescapeName(spelt);
}

QByteArray EscapeValue(const QString &value) {
    QByteArray out;
    out.reserve(value.size() + 2);
    bool needsQuotes = false;
    // After a numeric escape a following hex digit would be read as part of it.
    bool escapeHexDigit = false;
    QString plain; // written as UTF-8 in one go, so surrogate pairs stay whole
    const auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    const auto escape = [&](const QByteArray &spelt, bool numeric) {
        // Plain text gathered before the escape has to be written first to keep the order.
        flush();
        out += spelt;
        escapeHexDigit = numeric;
    };
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    for (const QChar qch : text) {
        const char16_t ch = qch.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // U+0001 followed by "2" is written "\x1\x32", because "\x12" would read back as one
        // character. The digit's own escape is numeric too, so a hex digit after it is treated the
        // same way.
        if (escapeHexDigit && hexDigit(ch) >= 0) {
            escape("\\x" + QByteArray::number(ch, 16), true);
            continue;
        }
        escapeHexDigit = false;
        switch (ch) {
        case '\0':
            escape("\\0", true);
            break;
        case '\a':
            escape("\\a", false);
            break;
        case '\b':
            escape("\\b", false);
            break;
        case '\f':
            escape("\\f", false);
            break;
        case '\n':
            escape("\\n", false);
            break;
        case '\r':
            escape("\\r", false);
            break;
        case '\t':
            escape("\\t", false);
            break;
        case '\v':
            escape("\\v", false);
            break;
        case '"':
            escape("\\\"", false);
            break;
        case '\\':
            escape("\\\\", false);
            break;
        default:
            // Left raw, such a character would make IniDocument mark the line unreadable.
            if (ch <= 0x1F)
                escape("\\x" + QByteArray::number(ch, 16), true);
            else
                plain += qch;
        }
    }
    flush();
    // Unquoted, a ';' would start a comment, a ',' would make a list, and blanks at either end
    // would be lost. Tabs need no test, being escaped already.
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}

// Gives no value only for a single text whose tag holds none, such as "@Invalid()". A list comes
// back as one text, so a,b reads as "a, b".
std::optional<QString> ReadValue(QByteArrayView spelt) {
    const Unescaped value = unescape(spelt);
    if (!value.isList)
        return decodeTagged(value.text);
    // QSettings makes a list with an item tagged by a single '@' a list of variants, which has
    // no text.
    QStringList items;
    for (const QString &item : value.items) {
        // One such item empties the whole list, whatever the others hold.
        if (item.startsWith(u'@') && !item.startsWith(QLatin1String("@@")))
            return QString();
        items << (item.startsWith(u'@') ? item.sliced(1) : item);
    }
    return items.join(QStringLiteral(", "));
}

} // namespace kudora::ini
