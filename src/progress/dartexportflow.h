#pragma once

#include "progress/dartcsv.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace tavlo {

class BackgroundJob;
class Prompter;

// "tavlo-<player>-<yyyy-MM-dd>.csv", with the characters no file name may
// hold in the player's name written as "-".
QString defaultExportFileName(const QString& playerName, QDate today);

// Starts writing the player's darts to fileName in a thread of its own and
// returns at once, while a progress box, modal to parent, counts them and
// offers to cancel; input to parent's window waits until the export has
// ended. Then, on parent's thread, the box closes and the player is told how
// it went: how many darts were written, that a cancelled export wrote
// nothing, or why the file could not be written; ended, when given, runs
// after that with the outcome. Quitting cancels the export, which then
// writes no file and tells nothing.
std::shared_ptr<BackgroundJob> startDartExport(QWidget* parent, Prompter& prompter, const QString& databaseFile,
                                               int playerId, const QString& playerName, bool useCentimeters,
                                               const QString& fileName,
                                               std::function<void(const DartExportOutcome&)> ended = {});

// Asks where the player's darts are to go, proposing the default name in
// the documents folder, and exports them there.
void exportDarts(QWidget* parent, Prompter& prompter, const QString& databaseFile, int playerId,
                 const QString& playerName, bool useCentimeters);

} // namespace tavlo
