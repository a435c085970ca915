#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

namespace tavlo {

class Database;

// What came of a write of darts, targets or games for a player.
enum class WriteResult {
    Stored,
    // Nothing was stored: the player is no longer in the file, or is being
    // cleared, as another copy of Tavlo! on the same file may have done.
    PlayerGone,
    // Nothing was stored: a statement failed (the database has said why).
    Failed,
};

// The text that tells the user that a write stored nothing because its
// player is gone.
QString playerGoneMessage();

// Runs write() and then checks, in the same transaction, that the player
// the rows are recorded for (given by playerSql, which selects the player's
// id from values) is in the file and not being cleared. The write goes
// first so that the transaction holds the file from its first statement:
// no other copy can clear the player between the check and the commit.
// When the player is gone everything is rolled back and the user is told,
// once, in playerGoneMessage(); a failed statement is told by the database.
// Inside a transaction the caller holds, the rows become part of it and
// the caller's rollback undoes them.
[[nodiscard]] WriteResult writeForPlayer(Database& db, const QString& playerSql, const QVariantList& values,
                                         const std::function<bool()>& write);
// The same for a write whose player's id is known.
[[nodiscard]] WriteResult writeForPlayer(Database& db, int playerId, const std::function<bool()>& write);

} // namespace tavlo
