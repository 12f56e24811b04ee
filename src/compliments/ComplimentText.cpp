// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/ComplimentText.h"

#include "base/TextEscape.h"

#include <QCoreApplication>
#include <QHash>

namespace kudora::ComplimentText {

namespace {

// Converts between the editable text and ComplimentSource in both directions. Parse walks the
// lines once, with the current heading as its state, and looks up type names in a table filled by
// the [Types] lines already passed, so a type must be listed before a compliment names it. Format
// writes the types first to suit that order, and falls back to a number where a name would be
// ambiguous. Escaping applies to a compliment's text alone, not to names or codes.
constexpr int kMaxGenders = 3;
// Both limits count the entries as written, repeats included: "M,M,F,B" is four codes and is
// refused.
constexpr int kMaxTypes = 10;

// The parse errors, each one whole sentence with its line number in it.
struct Messages {
    // Supplies a static tr() without a QObject. The context name is part of each message's lookup
    // key, so changing it detaches the existing translations.
    Q_DECLARE_TR_FUNCTIONS(ComplimentText)
};

// Blanks around the number are allowed; empty text is not a number.
std::optional<qint16> parseDesignator(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Tested while the value is still an int: 40000 is refused here, where the cast alone would
    // make it -25536.
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

// Blank entries vanish: "M,,F," gives M and F, and an empty field gives an empty list, which Parse
// accepts for genders as well as types.
QStringList splitList(const QString &field) {
    QStringList items;
    for (const QString &part : field.split(u',')) {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            items << item;
    }
    return items;
}

} // namespace

QString Escape(const QString &text) {
    return EscapeToOneLine(text);
}

// One pass from left to right that steps over each escaped character, so it is not looked at
// again: two backslashes followed by n become one backslash and an n, not a backslash and a line
// break.
QString Unescape(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash that ends the text has nothing to escape and stays as it is.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        // An escaped backslash takes the last branch below, as does an unknown letter, which
        // simply loses its backslash.
        const QChar next = text[++i];
        if (next == u't')
            out += u'\t';
        else if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else
            out += next;
    }
    return out;
}

// `error` may be null, and is left untouched on success. Empty text gives an empty source, not a
// failure. A heading may come again later; it only switches the block.
std::optional<ComplimentSource> Parse(const QString &text, QString *error) {
    enum class Block { None, Types, Comps } block = Block::None;
    ComplimentSource source;
    // Names are unique here, designators need not be: two names may share one number.
    QHash<QString, qint16> designatorByName;
    const QStringList lines = text.split(u'\n');
    auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return std::nullopt;
    };

    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines[i];
        // Lines that end in CR LF would otherwise carry the CR into the compliment's text.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The # counts only in the first column; with a blank before it the line is read as data.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.trimmed() == QLatin1String("[Types]")) {
            block = Block::Types;
            continue;
        }
        if (line.trimmed() == QLatin1String("[Comps]")) {
            block = Block::Comps;
            continue;
        }
        // The untrimmed line is split, because a leading tab stands for an empty first field;
        // trimming would shift the others.
        const QStringList fields = line.split(u'\t');
        if (block == Block::Types) {
            if (fields.size() != 2)
                //: A line of the [Types] block: "designator<TAB>name".
                return fail(Messages::tr("line %1: a type needs a designator and a name, "
                                         "separated by a tab")
                                .arg(lineNo));
            const auto designator = parseDesignator(fields[0]);
            if (!designator)
                //: %2 is the text found where a type's number was expected.
                return fail(Messages::tr("line %1: \"%2\" is not a designator from -32768 to "
                                         "32767")
                                .arg(QString::number(lineNo), fields[0]));
            const QString name = fields[1].trimmed();
            if (name.isEmpty())
                return fail(Messages::tr("line %1: the type has no name").arg(lineNo));
            if (designatorByName.contains(name))
                return fail(Messages::tr("line %1: the type \"%2\" is listed twice")
                                .arg(QString::number(lineNo), name));
            designatorByName.insert(name, *designator);
            source.types.append({name, *designator});
        } else if (block == Block::Comps) {
            // More than three fields are fine: tabs typed into the compliment itself are put back
            // below.
            if (fields.size() < 3)
                //: A line of the [Comps] block: "genders<TAB>types<TAB>compliment".
                return fail(Messages::tr("line %1: a compliment needs genders, types and its "
                                         "text, separated by tabs")
                                .arg(lineNo));
            ComplimentSource::Compliment compliment;
            compliment.genders = splitList(fields[0]);
            if (compliment.genders.size() > kMaxGenders)
                //: A compliment lists too many of the codes M, F and B.
                return fail(Messages::tr("line %1: at most three gender codes").arg(lineNo));
            for (const QString &name : splitList(fields[1])) {
                // The name is tried before the number: after a type line "3<TAB>7", a "7" here
                // means designator 3.
                if (designatorByName.contains(name)) {
                    compliment.types.append(designatorByName.value(name));
                } else if (const auto number = parseDesignator(name)) {
                    // A number is taken even when no [Types] line lists it.
                    compliment.types.append(*number);
                } else {
                    return fail(Messages::tr("line %1: unknown type \"%2\"")
                                    .arg(QString::number(lineNo), name));
                }
            }
            if (compliment.types.size() > kMaxTypes)
                return fail(Messages::tr("line %1: at most ten types").arg(lineNo));
            // Unescaped only after the split, so that an escaped tab is never taken for a
            // separator.
            compliment.text = Unescape(fields.mid(2).join(u'\t'));
            source.compliments.append(std::move(compliment));
        } else {
            //: [Types] and [Comps] are the headings of the file, typed as they are.
            return fail(
                Messages::tr("line %1: text before a [Types] or [Comps] heading").arg(lineNo));
        }
    }
    return source;
}

QString Format(const ComplimentSource &source) {
    QHash<qint16, QString> nameByDesignator;
    QHash<qint16, int> namesPerDesignator;
    for (const auto &type : source.types) {
        // The first name listed for a designator is kept; the count then tells typeToken whether
        // others share it.
        if (!nameByDesignator.contains(type.designator))
            nameByDesignator.insert(type.designator, type.name);
        ++namesPerDesignator[type.designator];
    }
    // With 5 listed once as "Funny" the token is "Funny"; it is "5" if the name were "12", held a
    // comma that splitList would cut at, or were shared, and also if 5 is not listed at all.
    auto typeToken = [&](qint16 designator) {
        const QString name = nameByDesignator.value(designator);
        // A number stands where a name would not read back as the same designator.
        if (name.isEmpty() || name.contains(u',') || namesPerDesignator.value(designator) > 1)
            return QString::number(designator);
        bool numeric = false;
        name.toInt(&numeric);
        return numeric ? QString::number(designator) : name;
    };

    QString out;
    out += QStringLiteral("# Kudora compliments. Lines starting with # are comments.\n");
    out += QStringLiteral("# [Types]: designator<TAB>name. Designator 0 means no restriction.\n");
    out += QStringLiteral("# [Comps]: genders<TAB>types<TAB>compliment, numbered in order.\n");
    out += QStringLiteral("#   genders: M (for a man), F (for a woman), B (for either), comma "
                          "separated;\n");
    out += QStringLiteral("#   a compliment that suits anyone carries all three: M,F,B.\n\n");
    out += QStringLiteral("[Types]\n");
    for (const auto &type : source.types)
        out += QStringLiteral("%1\t%2\n").arg(type.designator).arg(type.name);
    out += QStringLiteral("\n[Comps]\n");
    for (const auto &compliment : source.compliments) {
        QStringList types;
        for (qint16 designator : compliment.types)
            types << typeToken(designator);
        // The blank after each comma is only for the reader, since splitList trims it away.
        out += compliment.genders.join(u',') + u'\t' + types.join(QStringLiteral(", ")) + u'\t' +
               Escape(compliment.text) + u'\n';
    }
    return out;
}

} // namespace kudora::ComplimentText
