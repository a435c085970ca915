/*
 * Picks the language of the program's texts and loads its translations. At start the stored
 * setting becomes a choice, the choice a locale, and install() loads the program's file from the
 * folder found and Qt's file from Qt's own folder. Both translators are kept here between calls,
 * so a second install() can drop the first pair. The note for a changed choice reads a translation
 * without installing it, which leaves the running texts alone.
 */
#include "app/language.h"

#include "app/settings.h"
#include "base/datafolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace tavlo::language {

namespace {

const QString programFile = QStringLiteral("tavlo");

// The translators install() put in place, so a second call replaces them.
QPointer<QTranslator> programTranslator;
// Each translator is a child of the application, which may delete it first; the pointer then turns
// null and drop() does nothing.
QPointer<QTranslator> qtTranslator;

void drop(QPointer<QTranslator>& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// A translator of the locale's language from the folder, or null. English
// is the language the texts are written in and needs none.
QTranslator* loaded(QCoreApplication& app, const QLocale& locale, const QString& file, const QString& folder)
{
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return nullptr;
    auto* translator = new QTranslator(&app);
    // The name is built from the locale, from the narrower to the wider: for German (Germany)
    // tavlo_de_DE.qm is tried before tavlo_de.qm. A file without texts counts as none.
    if (translator->load(locale, file, QStringLiteral("_"), folder) && !translator->isEmpty())
        return translator;
    delete translator;
    return nullptr;
}

QString noteText()
{
    // The context and the text are the key of the lookup, so both must stay letter for letter the
    // same as in nextStartNote().
    return QCoreApplication::translate("Language", "Tavlo! shows its texts in the language you chose the next time it starts.");
}

} // namespace

Choice choiceOfSetting(const QString& stored)
{
    if (stored == QLatin1String("en"))
        return Choice::English;
    if (stored == QLatin1String("de"))
        return Choice::German;
    return Choice::System;
}

QString settingOfChoice(Choice choice)
{
    switch (choice) {
    case Choice::English:
        return QStringLiteral("en");
    case Choice::German:
        return QStringLiteral("de");
    case Choice::System:
        break;
    }
    return QStringLiteral("system");
}

Choice storedChoice()
{
    return choiceOfSetting(settings::readSetting(settingName));
}

void storeChoice(Choice choice)
{
    settings::writeSetting(settingName, settingOfChoice(choice));
}

QLocale localeOf(Choice choice, const QLocale& system)
{
    switch (choice) {
    case Choice::English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case Choice::German:
        return QLocale(QLocale::German, QLocale::Germany);
    case Choice::System:
        break;
    }
    return system;
}

QStringList translationFolders(const QString& programFolder)
{
    QStringList folders;
    for (const QString& folder : dataFolders(programFolder))
        folders << folder + QStringLiteral("/translations");
    return folders;
}

QString findTranslationFolder(const QString& programFolder)
{
    const QStringList folders = translationFolders(programFolder);
    for (const QString& folder : folders) {
        // A file of any language settles the search: a folder with only tavlo_de.qm is taken for a
        // French locale too, and later folders are not looked at.
        const QStringList found = QDir(folder).entryList({programFile + QStringLiteral("_*.qm")}, QDir::Files);
        if (!found.isEmpty())
            return folder;
    }
    return folders.first();
}

Installed install(QCoreApplication& app, const QLocale& locale, const QString& folder)
{
    // This leaves QLocale::system() as it is, so the system choice still finds the system's
    // language afterwards.
    QLocale::setDefault(locale);
    // Both go before anything is loaded, so a change to English, which loads nothing, leaves no
    // old translation in place.
    drop(programTranslator);
    drop(qtTranslator);
    Installed installed;
    programTranslator = loaded(app, locale, programFile, folder);
    if (programTranslator) {
        QCoreApplication::installTranslator(programTranslator);
        installed.program = programTranslator->filePath();
    }
    // Qt's own texts come with Qt (Debian's qt6-translations-l10n); without
    // them the standard buttons stay in English.
    qtTranslator = loaded(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtTranslator) {
        QCoreApplication::installTranslator(qtTranslator);
        installed.qt = qtTranslator->filePath();
    }
    return installed;
}

Installed installChosen(QCoreApplication& app)
{
    return install(app, localeOf(storedChoice()),
                   findTranslationFolder(QCoreApplication::applicationDirPath()));
}

QString nextStartNote(Choice chosen, const QString& folder)
{
    const QString now = noteText();
    // Local and never installed: it only answers the one lookup below.
    QTranslator translator;
    const QLocale locale = localeOf(chosen);
    QString then = QStringLiteral("Tavlo! shows its texts in the language you chose the next time it starts.");
    if (locale.language() != QLocale::English && translator.load(locale, programFile, QStringLiteral("_"), folder)) {
        const QString translated = translator.translate("Language", then.toUtf8().constData());
        if (!translated.isEmpty())
            then = translated;
    }
    // Running in German with English chosen gives the German note, a blank line and the English
    // one; equal texts are shown once.
    return then == now ? now : now + QStringLiteral("\n\n") + then;
}

} // namespace tavlo::language
