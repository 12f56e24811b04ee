// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Gender.h"
#include "base/NumberText.h"
#include "store/SettingsStore.h"

#include <QHash>
#include <QList>
#include <QString>
#include <variant>

namespace kudora {

// The most minutes between two timed compliments, in either program: the most the dialogs
// let the user type.
inline constexpr int kMaxTimerMinutes = 480;

// One key of a settings section: its name, the member it fills, and how it is kept. A key
// that is missing reads as its member's default (the struct's own initialiser); one that cannot
// be converted keeps that default.
template <typename Values> struct SettingKey {
    enum class Form {
        Text,             // the stored text, empty included
        TextIfSet,        // only a non-empty stored text replaces the value
        TextWrittenIfSet, // written only when there is something to keep
    };
    using Field = std::variant<QString Values::*, bool Values::*, qint16 Values::*,
                               double Values::*, Gender Values::*, std::optional<Gender> Values::*>;

    const char *name;
    Field field;
    Form form = Form::Text;
};

template <typename Values> QStringList SettingKeyNames(const QList<SettingKey<Values>> &keys) {
    QStringList names;
    for (const auto &key : keys)
        names << QString::fromLatin1(key.name);
    return names;
}

template <typename Values>
void ReadSettingKeys(const QList<SettingKey<Values>> &keys, const QHash<QString, QString> &section,
                     Values &values) {
    using Form = typename SettingKey<Values>::Form;
    const Values defaults;
    for (const auto &key : keys) {
        const QString name = QString::fromLatin1(key.name);
        if (const auto text = std::get_if<QString Values::*>(&key.field)) {
            if (key.form == Form::TextIfSet) {
                const QString stored = section.value(name);
                if (!stored.isEmpty())
                    values.**text = stored;
            } else {
                values.**text = section.value(name, defaults.**text);
            }
        } else if (const auto flag = std::get_if<bool Values::*>(&key.field)) {
            values.**flag =
                ReadFlag(section.value(name, FlagText(defaults.**flag)), defaults.**flag);
        } else if (const auto number = std::get_if<qint16 Values::*>(&key.field)) {
            const QString stored = section.value(name, QString::number(defaults.**number));
            values.**number = ParseInt16(stored).value_or(defaults.**number);
        } else if (const auto real = std::get_if<double Values::*>(&key.field)) {
            const QString stored = section.value(name);
            values.**real = StrictNumber(stored).value_or(defaults.**real);
        } else if (const auto gender = std::get_if<Gender Values::*>(&key.field)) {
            values.**gender = GenderFromCode(section.value(name)).value_or(defaults.**gender);
        } else if (const auto chosen = std::get_if<std::optional<Gender> Values::*>(&key.field)) {
            // Not chosen yet, or a code no program writes: the value stays as it is.
            if (const auto stored = GenderFromCode(section.value(name)))
                values.**chosen = stored;
        }
    }
}

// The section in the table's order; `replaced` gives some keys another value than the member's.
template <typename Values>
SettingsStore::Entries SettingKeyEntries(const QList<SettingKey<Values>> &keys,
                                         const Values &values,
                                         const QHash<QString, QString> &replaced = {}) {
    using Form = typename SettingKey<Values>::Form;
    SettingsStore::Entries entries;
    for (const auto &key : keys) {
        const QString name = QString::fromLatin1(key.name);
        QString text;
        if (replaced.contains(name))
            text = replaced.value(name);
        else if (const auto member = std::get_if<QString Values::*>(&key.field))
            text = values.**member;
        else if (const auto flag = std::get_if<bool Values::*>(&key.field))
            text = FlagText(values.**flag);
        else if (const auto number = std::get_if<qint16 Values::*>(&key.field))
            text = QString::number(values.**number);
        else if (const auto real = std::get_if<double Values::*>(&key.field))
            text = NumberText(values.**real);
        else if (const auto gender = std::get_if<Gender Values::*>(&key.field))
            text = GenderCode(values.**gender);
        else if (const auto chosen = std::get_if<std::optional<Gender> Values::*>(&key.field))
            text = values.**chosen ? GenderCode(*(values.**chosen)) : QString();
        if (key.form == Form::TextWrittenIfSet && text.isEmpty())
            continue;
        entries.append({name, text});
    }
    return entries;
}

} // namespace kudora
