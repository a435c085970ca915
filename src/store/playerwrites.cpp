/*
 * Runs a write for a player and reports it stored only if that player is still in the file
 * afterwards. The write and the check share one transaction, the caller's if one is open. The
 * insert variant passes through the same check before it hands back a row id.
 */
#include "store/playerwrites.h"

#include "store/database.h"

#include <QCoreApplication>
#include <QVariant>

#include <sqlite3.h>

namespace tavlo {

QString playerGoneMessage()
{
    return QCoreApplication::translate(
        "PlayerWrites",
        "Nothing was stored: this player is no longer in the statistics database. Another copy of Tavlo! "
        "that uses the same file has cleared the player's statistics (Reset Stats) or deleted the player.\n\n"
        "Choose a player with Options > Change Player, then try again.");
}

WriteResult writeForPlayer(Database& db, const QString& playerSql, const QVariantList& values,
                           const std::function<bool()>& write)
{
    bool gone = false;
    const auto body = [&] {
        // Writing first takes SQLite's write lock, so no other connection can remove the player
        // between the check and the commit.
        if (!write())
            return false;
        // playerSql appears twice, so its values are bound twice: "?" with {7} binds {7, 7}.
        auto present = db.run(QStringLiteral("select exists (select 1 from players p where p.id = (%1))"
                                             " and not exists (select 1 from retiredplayers r where r.players_id = (%1))")
                                  .arg(playerSql),
                              values + values);
        if (!present || !present->next())
            return false;
        gone = !present->value(0).toBool();
        return !gone;
    };
    sqlite3* handle = engineHandle(db.connection());
    // Autocommit is off inside an open transaction, and SQLite cannot begin another there; after a
    // result other than Stored, the caller must roll back.
    const bool nested = handle && sqlite3_get_autocommit(handle) == 0;
    const bool done = nested ? body() : db.inTransaction(body);
    if (done)
        return WriteResult::Stored;
    if (!gone)
        return WriteResult::Failed;
    db.reportFailureText(playerGoneMessage());
    return WriteResult::PlayerGone;
}

WriteResult writeForPlayer(Database& db, int playerId, const std::function<bool()>& write)
{
    return writeForPlayer(db, QStringLiteral("?"), {playerId}, write);
}

std::optional<int> insertForPlayer(Database& db, int playerId, const QString& sql, const QVariantList& values)
{
    int id = 0;
    const WriteResult written = writeForPlayer(db, playerId, [&] {
        auto inserted = db.run(sql, values);
        if (!inserted)
            return false;
        id = inserted->lastInsertId().toInt();
        return true;
    });
    if (written != WriteResult::Stored)
        return std::nullopt;
    return id;
}

} // namespace tavlo
