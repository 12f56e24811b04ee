// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/IniDocument.h"

#include "store/IniSyntax.h"

#include <QStringDecoder>

namespace kudora {

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// Bytes no editor puts in a settings line: a NUL, other control characters, broken UTF-8.
bool isBinary(const QByteArray &text) {
    for (const char ch : text) {
        if (uchar(ch) < 0x20 && ch != '\t')
            return true;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8(text);
    return utf8.hasError();
}

} // namespace

IniDocument::IniDocument(const QByteArray &text) {
    QByteArrayView rest = text;
    if (rest.startsWith(kByteOrderMark)) {
        m_byteOrderMark = kByteOrderMark;
        rest = rest.sliced(kByteOrderMark.size());
    }
    QString section;
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        qsizetype endingSize = end < rest.size() ? 1 : 0;
        if (end + 1 < rest.size() && rest[end] == '\r' && rest[end + 1] == '\n')
            endingSize = 2;
        m_lines.append(parse(rest.first(end).toByteArray(),
                             rest.sliced(end, endingSize).toByteArray(), section));
        section = m_lines.back().section;
        rest = rest.sliced(end + endingSize);
    }
}

IniDocument::Line IniDocument::parse(QByteArray text, QByteArray ending, const QString &section) {
    Line line;
    line.text = std::move(text);
    line.ending = std::move(ending);
    line.section = section;
    const QByteArray &in = line.text;
    if (isBinary(in)) {
        line.unreadable = true;
        return line;
    }
    qsizetype start = 0;
    while (start < in.size() && isBlank(in[start]))
        ++start;
    if (start == in.size() || in[start] == ';')
        return line; // blank or comment
    if (in[start] == '[') {
        const qsizetype close = in.indexOf(']', start);
        line.kind = Kind::Header;
        line.unreadable = close < 0;
        const qsizetype nameEnd = close < 0 ? in.size() : close;
        line.section = ini::SectionName(QByteArrayView(in).sliced(start + 1, nameEnd - start - 1));
        return line;
    }
    // The key ends at the first '=' outside quotes, the value at the line's end or at a ';'
    // outside quotes, where a comment starts.
    qsizetype equals = -1;
    qsizetype end = in.size();
    bool inQuotes = false;
    bool cutEscape = false;
    for (qsizetype i = start; i < in.size(); ++i) {
        const char ch = in[i];
        if (ch == '\\') {
            cutEscape = i + 1 == in.size();
            ++i;
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == '=' && !inQuotes && equals < 0) {
            equals = i;
        } else if (ch == ';' && !inQuotes) {
            end = i;
            break;
        }
    }
    const QByteArrayView key =
        equals < 0 ? QByteArrayView() : QByteArrayView(in).sliced(start, equals - start).trimmed();
    if (key.isEmpty()) {
        line.unreadable = true;
        return line;
    }
    line.kind = Kind::Entry;
    line.key = ini::UnescapeName(key);
    // Blanks after '=' stay with the key's spelling when the value is rewritten.
    line.valueStart = equals + 1;
    while (line.valueStart < end && isBlank(in[line.valueStart]))
        ++line.valueStart;
    line.value = ini::ReadValue(QByteArrayView(in).sliced(equals + 1, end - equals - 1));
    // Still read, as far as the line goes; but the writer meant more than the line says.
    line.unreadable = inQuotes || cutEscape;
    return line;
}

QHash<QString, QString> IniDocument::Section(const QString &section) const {
    QHash<QString, QString> values;
    for (const Line &line : m_lines) {
        if (line.kind != Kind::Entry || line.section != section || line.key.contains(u'/'))
            continue;
        if (line.value)
            values.insert(line.key, *line.value);
        else
            values.remove(line.key);
    }
    return values;
}

bool IniDocument::Set(const QString &section, const QString &key, const QString &value) {
    if (key.isEmpty())
        return false; // "=value" would be no key at all
    qsizetype entry = -1;
    qsizetype sectionEnd = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.section != section || line.kind == Kind::Other)
            continue;
        sectionEnd = i;
        if (line.kind == Kind::Entry && line.key == key)
            entry = i;
    }
    if (entry >= 0) {
        Line &line = m_lines[entry];
        if (!line.unreadable && line.value == value)
            return false;
        line =
            parse(line.text.first(line.valueStart) + ini::EscapeValue(value), line.ending, section);
        return true;
    }

    const QByteArray entryText = ini::EscapeName(key) + '=' + ini::EscapeValue(value);
    if (sectionEnd >= 0) {
        const QByteArray ending = endingAfter(sectionEnd);
        m_lines[sectionEnd].ending = ending;
        m_lines.insert(sectionEnd + 1, parse(entryText, ending, section));
        return true;
    }
    const QByteArray ending = endingAfter(m_lines.size() - 1);
    if (!m_lines.isEmpty()) {
        Line &last = m_lines.back();
        last.ending = ending;
        if (!last.text.trimmed().isEmpty())
            m_lines.append(parse(QByteArray(), ending, last.section));
    }
    m_lines.append(parse(ini::SectionHeader(section), ending, section));
    m_lines.append(parse(entryText, ending, section));
    return true;
}

QByteArray IniDocument::Text() const {
    QByteArray text = m_byteOrderMark;
    for (const Line &line : m_lines)
        text += line.text + line.ending;
    return text;
}

QList<int> IniDocument::UnreadableLines() const {
    QList<int> numbers;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].unreadable)
            numbers << int(i + 1);
    }
    return numbers;
}

QByteArray IniDocument::UnreadableText() const {
    QByteArray text;
    for (const Line &line : m_lines) {
        if (line.unreadable)
            text += line.text + '\n';
    }
    return text;
}

// A new line after line `index` ends as that line does, so that it never joins with the line
// after it ("\r" then "\n" would read back as one "\r\n"). The last line of a file may have
// no ending: it and the new line then end as the nearest line before that has one.
QByteArray IniDocument::endingAfter(qsizetype index) const {
    for (qsizetype i = index; i >= 0; --i) {
        if (!m_lines[i].ending.isEmpty())
            return m_lines[i].ending;
    }
    return QByteArrayLiteral("\n");
}

} // namespace kudora
