// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kudora {

namespace {

// "de_AT.UTF-8@euro" -> "de_AT", "de"; "C.UTF-8" -> "en".
QStringList languagesOf(QString locale) {
    // The encoding is cut before the modifier, and a name with only one of them works as well:
    // "de@euro" gives "de".
    locale = locale.section(u'.', 0, 0).section(u'@', 0, 0).trimmed();
    if (locale.isEmpty())
        return {};
    // The locales without a language count as English, which ends the search in
    // TranslatedLanguage.
    if (locale == u"C" || locale == u"POSIX")
        return {QStringLiteral("en")};
    // The full name goes first, so a file for "pt_BR" is preferred to one for "pt".
    QStringList names{locale};
    const QString language = locale.section(u'_', 0, 0);
    if (language != locale)
        names << language;
    return names;
}

QString translationFile(const QString &language, const QStringList &folders) {
    // The order of the folders decides when several hold the file.
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(QStringLiteral("kudora_%1.qm").arg(language));
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

} // namespace

QStringList TranslationFolders(const QString &programDir, const QString &dataDir) {
    // The program's own folder comes first, so its translation wins over one in the data folder.
    return {QDir(programDir).filePath(QStringLiteral("translations")),
            QDir(dataDir).filePath(QStringLiteral("translations"))};
}

QStringList UserLanguages() {
    QStringList languages;
    // LANGUAGE is a list in order of preference and goes ahead of the locale variables.
    for (const QString &entry : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        languages << languagesOf(entry);
    // Only the first of these that is not empty counts. With LANGUAGE "de:fr" and LANG
    // "de_AT.UTF-8" the result is "de", "fr", "de_AT": the second "de" goes as a duplicate.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            languages << languagesOf(value);
            break;
        }
    }
    languages.removeDuplicates();
    return languages;
}

QString TranslatedLanguage(const QStringList &languages, const QStringList &folders) {
    for (const QString &language : languages) {
        // English needs no file and stops the search: for "en", "de" the answer is empty even when
        // a German file exists.
        if (language == u"en" || language.startsWith(u"en_"))
            return {};
        if (!translationFile(language, folders).isEmpty())
            return language;
    }
    return {};
}

QString LoadUserTranslation(const QString &programDir, const QString &dataDir) {
    const QStringList folders = TranslationFolders(programDir, dataDir);
    // Empty when English comes before any language with a file, or when no file is found;
    // InstallTranslations then does nothing.
    const QString language = TranslatedLanguage(UserLanguages(), folders);
    InstallTranslations(language, folders);
    return language;
}

// The application object must exist by now, as it owns the translators and installs them.
bool InstallTranslations(const QString &language, const QStringList &folders) {
    if (language.isEmpty())
        return false;
    // Owned by the application until the process ends.
    auto *kudora = new QTranslator(QCoreApplication::instance());
    // Without a file the path is empty and loading fails, so this returns before the default
    // locale is touched.
    if (!kudora->load(translationFile(language, folders))) {
        delete kudora;
        return false;
    }
    QCoreApplication::installTranslator(kudora);
    // Times, numbers and the voices (the speech engine starts in the default locale) follow
    // the language the windows speak; a locale of that language keeps its territory.
    if (QLocale::system().language() != QLocale(language).language())
        QLocale::setDefault(QLocale(language));
    auto *qt = new QTranslator(QCoreApplication::instance());
    // Qt's own texts come from a separate file. Going without it is no failure: the program's
    // translation is already in place, and the result is still true.
    if (qt->load(QStringLiteral("qt_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

} // namespace kudora
