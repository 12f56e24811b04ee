// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

namespace kudora {

namespace {

// Every call opens the file afresh: the other program may have written it since.
QSettings openStore(const QString &application) {
    // The one name serves as organisation and application, so on Linux "Kudorix" is kept in
    // Kudorix/Kudorix.conf under the user's configuration folder. QSettings cannot be copied;
    // returning the temporary directly builds it in the caller's variable.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, application, application);
}

QString keyPath(const QString &section, const QString &key) {
    // "Startup" and "Sex" give "Startup/Sex"; QSettings takes the slash as a group separator, so
    // this names the same key that ReadSection finds through beginGroup.
    return section + u'/' + key;
}

QString asText(const QVariant &value) {
    // A hand-edited value with an unquoted comma reads back as a list; keep it as the text it was.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

} // namespace

QString SettingsStore::ReadSetting(const QString &application, const QString &section,
                                   const QString &key, const QString &defaultValue) const {
    QSettings settings = openStore(application);
    const QVariant value = settings.value(keyPath(section, key));
    // Only a missing key is invalid; a stored empty text is valid and comes back empty, not as the
    // default.
    if (!value.isValid())
        return defaultValue;
    return asText(value);
}

QHash<QString, QString> SettingsStore::ReadSection(const QString &application,
                                                   const QString &section) const {
    QSettings settings = openStore(application);
    settings.beginGroup(section);
    QHash<QString, QString> values;
    for (const QString &key : settings.childKeys())
        values.insert(key, asText(settings.value(key)));
    return values;
}

bool SettingsStore::WriteSettings(const QString &application, const QString &section,
                                  const Entries &entries) {
    QSettings settings = openStore(application);
    for (const auto &[key, value] : entries)
        settings.setValue(keyPath(section, key), value);
    // setValue by itself does not wait for the file; sync writes it now, so status has to be asked
    // afterwards to tell whether the write succeeded.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool SettingsStore::WriteSetting(const QString &application, const QString &section,
                                 const QString &key, const QString &value) {
    QSettings settings = openStore(application);
    settings.setValue(keyPath(section, key), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool SettingsStore::DeleteAppSettings(const QString &application) {
    QString file;
    {
        // The inner scope closes this object before the store is opened again for the check; the
        // file name is copied out because it is needed after that.
        QSettings settings = openStore(application);
        file = settings.fileName();
        settings.clear();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QSettings check = openStore(application);
    // Keys found here, such as ones another process wrote after the clear, keep the file in place,
    // and the call still returns true.
    if (check.allKeys().isEmpty() && QFile::exists(file))
        return QFile::remove(file);
    return true;
}

QString SettingsStore::Location(const QString &application) {
    return openStore(application).fileName();
}

} // namespace kudora
