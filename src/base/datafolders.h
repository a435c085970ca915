#pragma once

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
// "help/tavlo.html" in the first data folder that holds it; the page built
// into the program, ":/help/tavlo.html", otherwise.
QString findHelpFile(const QString& programFolder);

} // namespace tavlo
