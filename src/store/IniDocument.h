// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace kudora {

// The settings file as its lines. Changing a key rewrites that key's line only; every other line
// (comments, blank lines, sections and keys of others, lines that cannot be read) stays byte for
// byte, so a hand-edited file loses nothing when the programs save.
//
// Each line is read on its own: a quote left open or a stray backslash ends with its line
// instead of running into the next ones.
class IniDocument {
public:
    explicit IniDocument(const QByteArray &text = QByteArray());

    // The keys of a section with their texts; a key given twice has its last text. Keys holding
    // a '/' (QSettings' sub-keys) are not the section's own and are left out.
    QHash<QString, QString> Section(const QString &section) const;

    // Gives `key` this text: its last line is rewritten, or a line is added at the end of the
    // section, or the section at the end of the file. False when the text was already so.
    bool Set(const QString &section, const QString &key, const QString &value);

    QByteArray Text() const;

    // The numbers (from 1) of lines that cannot be read as they stand, and the lines themselves.
    QList<int> UnreadableLines() const;
    QByteArray UnreadableText() const;

private:
    enum class Kind { Other, Header, Entry };
    struct Line {
        QByteArray text;   // without its line ending
        QByteArray ending; // "\n", "\r\n", "\r", or nothing at the end of the file
        Kind kind = Kind::Other;
        QString section;          // the section the line is in, or the one a header opens
        QString key;              // of an entry
        qsizetype valueStart = 0; // of an entry: where its value starts, after '='
        std::optional<QString> value;
        bool unreadable = false;
    };

    static Line parse(QByteArray text, QByteArray ending, const QString &section);
    QByteArray endingAfter(qsizetype index) const;

    QByteArray m_byteOrderMark;
    QList<Line> m_lines;
};

} // namespace kudora
