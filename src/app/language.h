#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tavlo::language {

// The language the program shows its texts in: the system's (the default),
// or one the user chose in Options > Language. Kept in the settings under
// "Language" as "system", "en" or "de"; any other text reads as "system".
enum class Choice { System, English, German };

inline const QString settingName = QStringLiteral("Language");

Choice choiceOfSetting(const QString& stored);
QString settingOfChoice(Choice choice);
Choice storedChoice();
void storeChoice(Choice choice);

// The locale the program runs in for a choice: the system's locale, or
// English (United States, whose spelling the texts use) or German (Germany).
QLocale localeOf(Choice choice, const QLocale& system = QLocale::system());

// The folders that may hold the program's translations, tavlo_<language>.qm,
// in the order they are searched: "translations" in each data folder (the
// installation's share/tavlo first, then the folder the program lies in,
// where the build puts them).
QStringList translationFolders(const QString& programFolder);
// The first of those folders that holds a translation; the first folder
// when none does.
QString findTranslationFolder(const QString& programFolder);

// What install() loaded: the program's translation and Qt's own texts
// (standard buttons, the file dialog), each empty when the locale's
// language has none (English, or a language Tavlo! is not translated into).
struct Installed {
    QString program;
    QString qt;
};

// Makes the locale the default (numbers, dates and the help page follow it)
// and installs the translators of its language: the program's from the
// folder and Qt's own from Qt's translations folder. Replaces what an
// earlier call installed. Runs before any window is built, since the texts
// are taken when a widget is made.
Installed install(QCoreApplication& app, const QLocale& locale, const QString& folder);

// The process's language at start: the stored choice, the translations
// beside the program.
Installed installChosen(QCoreApplication& app);

// The note shown when the user chooses another language while the program
// runs: the texts change at the next start. In the language shown now and,
// when that differs, also in the chosen one.
QString nextStartNote(Choice chosen, const QString& folder);

} // namespace tavlo::language
