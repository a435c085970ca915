#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tavlo {

class Database;

// Runs work on a connection of its own to db's file, in a thread of its own,
// while the window keeps painting; when it takes longer than a moment a
// progress box over parent shows label. Input to the window waits until the
// work is done, so nothing else writes meanwhile. Returns what work returned;
// a failure is reported through db.
bool runInBackground(Database& db, QWidget* parent, const QString& label,
                     const std::function<bool(Database&)>& work);

} // namespace tavlo
