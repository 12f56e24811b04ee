// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/NumberText.h"

#include <cmath>
#include <limits>

namespace kudora {

namespace {

// ASCII digits only; QChar::isDigit() would let in those of other scripts.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the number that starts at `pos`: sign, digits, optional fraction, optional
// exponent. Zero when no digit is found.
qsizetype numberLength(const QString &text, qsizetype pos) {
    qsizetype i = pos;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && isDigit(text[j])) {
            ++j;
            ++fraction;
        }
        // Digits on either side of the point are enough: ".5" and "5." are numbers, a lone "." is
        // not.
        if (digits + fraction > 0) {
            digits += fraction;
            i = j;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && isDigit(text[j]))
            ++j;
        // An exponent counts only with a digit of its own. "12e+" has length 2, which leaves "e+"
        // as text after the number.
        if (j > expStart)
            i = j;
    }
    // The sign is part of the length: "-2.5e3x" gives 6.
    return i - pos;
}

qsizetype skipBlanks(const QString &text, qsizetype pos) {
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    return pos;
}

double toDouble(const QString &text, qsizetype pos, qsizetype len) {
    bool ok = false;
    const double value = QStringView(text).mid(pos, len).toDouble(&ok);
    // A number too large for a double, such as "1e999", becomes 0 here, where StrictNumber gives
    // nothing.
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

double LeadingNumber(const QString &text) {
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype len = numberLength(text, start);
    return len == 0 ? 0.0 : toDouble(text, start, len);
}

std::optional<double> StrictNumber(const QString &text) {
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype len = numberLength(text, start);
    // Only blanks may follow the number: "12 " passes, "12abc" and "1 2" do not. Blanks are spaces
    // and tabs, so a line break fails as well.
    if (len == 0 || skipBlanks(text, start + len) != text.size())
        return std::nullopt;
    bool ok = false;
    const double value = QStringView(text).mid(start, len).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double RoundHalfEven(double value) {
    // floor() goes down for negative values too, which keeps the difference from 0 up to below 1.
    // For -2.5 the floor is -3 and the difference 0.5; -3 is odd, so the result is -2.
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::optional<bool> ParseFlag(const QString &text) {
    const QString word = text.trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Tried after the words: "0" is false, "-1" is true, and "yes" is neither.
    if (const auto number = StrictNumber(word))
        return *number != 0.0;
    return std::nullopt;
}

bool ReadFlag(const QString &text, bool fallback) {
    return ParseFlag(text).value_or(fallback);
}

QString NumberText(double value) {
    // Fifteen significant digits hide the binary rounding of a double: 0.1 + 0.2 is written "0.3".
    return QString::number(value, 'g', 15);
}

QString FlagText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<double> ParsePointSize(const QString &text) {
    const auto size = StrictNumber(text);
    // 0 is refused, while 1638 itself is still accepted.
    if (!size || *size <= 0 || *size > 1638)
        return std::nullopt;
    return size;
}

std::optional<qint16> ParseInt16(const QString &text) {
    const auto number = StrictNumber(text);
    if (!number)
        return std::nullopt;
    // Rounded before the range check: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and
    // does not. The check must come before the cast, because casting a double that is out of range
    // is undefined.
    const double rounded = RoundHalfEven(*number);
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

QString ClampNumberText(const QString &text, int maximum) {
    const double value = LeadingNumber(text);
    if (value > maximum)
        return QString::number(maximum);
    // Text without a number reads as 0 and so ends up here too. With a maximum of 60, "99" gives
    // "60", "0.5" gives "1", and "12abc" stays as it is.
    if (value < 1)
        return QStringLiteral("1");
    return text;
}

} // namespace kudora
