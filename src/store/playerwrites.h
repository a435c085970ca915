#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace tavlo {

class Database;

// Every write of the store keeps to one rule, whatever it returns:
// - it stores everything or nothing, in one transaction of its own (or as
//   part of the transaction its caller holds);
// - when nothing was stored the user has been told why, once, through the
//   database's FailureReport, after the rollback;
// - it says whether it stored, and the caller must look ([[nodiscard]]):
//   a WriteResult, a bool, or the id of the row it made; the caller leaves
//   the user's action as it was before, so that it can be done again.
//
// What came of a write of darts, targets or games for a player.
enum class [[nodiscard]] WriteResult {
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
// One row inserted for the player by `sql` with its bound `values`, under
// the same policy; its id, or nothing when nothing was stored.
[[nodiscard]] std::optional<int> insertForPlayer(Database& db, int playerId, const QString& sql,
                                                 const QVariantList& values);

} // namespace tavlo
