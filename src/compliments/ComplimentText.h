// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace kudora {

// The human-editable form of a compliment database: a [Types] block of "designator<TAB>name"
// lines and a [Comps] block of "genders<TAB>types<TAB>compliment" lines, numbered in order.
struct ComplimentSource {
    struct Type {
        QString name;
        qint16 designator = 0;
    };
    struct Compliment {
        QString text;
        QStringList genders;   // up to three codes
        QVector<qint16> types; // up to ten designators
    };
    QVector<Type> types;
    QVector<Compliment> compliments;
};

namespace ComplimentText {

// Errors name the line ("line 12: ..."); parsing stops at the first one.
std::optional<ComplimentSource> Parse(const QString &text, QString *error);
QString Format(const ComplimentSource &source);

// Backslash escapes keep tabs, line breaks and backslashes of a compliment on one line.
QString Escape(const QString &text);
QString Unescape(const QString &text);

} // namespace ComplimentText
} // namespace kudora
