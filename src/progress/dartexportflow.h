#pragma once

#include "progress/dartcsv.h"

#include <QDate>
#include <QString>

class QWidget;

namespace tavlo {

class Prompter;

// "tavlo-<player>-<yyyy-MM-dd>.csv", with the characters no file name may
// hold in the player's name written as "-".
QString defaultExportFileName(const QString& playerName, QDate today);

// Writes the player's darts to fileName in a thread of its own while a
// progress window, modal to parent, counts them and offers to cancel. Tells
// the player how it went: how many darts were written, that a cancelled
// export wrote nothing, or why the file could not be written.
DartExportOutcome runDartExport(QWidget* parent, Prompter& prompter, const QString& databaseFile, int playerId,
                                const QString& playerName, bool useCentimeters, const QString& fileName);

// Asks where the player's darts are to go, proposing the default name in
// the documents folder, and exports them there.
void exportDarts(QWidget* parent, Prompter& prompter, const QString& databaseFile, int playerId,
                 const QString& playerName, bool useCentimeters);

} // namespace tavlo
