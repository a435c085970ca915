#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tavlo {

// The folders that may hold the program's help page and sounds, in the order
// they are searched: the data folder of an installation (reached from the
// folder the program lies in, "bin", as "../share/tavlo"), then the program's
// own folder.
QStringList dataFolders(const QString& programFolder);

// "resources" in the first data folder that holds every one of the sound
// files named; the sounds built into the program, ":/resources", when none
// does.
QString findSoundFolder(const QString& programFolder, const QStringList& names);
// The file name of the help page in the locale's language: "tavlo_de.html"
// in German, "tavlo.html" (English) in every other language.
QString helpPageName(const QLocale& locale = QLocale());
// "help/" and the page of the locale's language (see helpPageName) in the
// first data folder that holds it; the page built into the program,
// ":/help/<page>", otherwise. The default locale is the language the program
// shows its texts in, so the help speaks the same language as the window.
QString findHelpFile(const QString& programFolder, const QLocale& locale = QLocale());

} // namespace tavlo
