#include "store/playerstore.h"

#include "store/database.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace tavlo {

namespace {

// The darts of the player's games: those whose game belongs to the player.
// Asked as a list of the player's games, so that the file is searched by game
// rather than every game dart tested.
const QString deleteGameDartsOfPlayer = QStringLiteral(
    "delete from gamesdarts where games_id in (select id from games where players_id = ?)");

// Removing all of a player's rows: the kept sums of the player are dropped
// first and not counted down row by row, then built again from whatever of
// the player's darts is left (nothing, unless another player's rows point
// at them).
//
// When the player holds most of the darts, the indexes on distances are
// dropped meanwhile and built again from the darts that are left: taking
// most of a million entries out of an index one by one costs more.
struct Forgetting {
    bool ok = false;
    bool rebuildIndexes = false;
};

Forgetting forgetSums(Database& db, int id)
{
    Forgetting f;
    auto share = db.run(QStringLiteral("select coalesce(sum(case when players_id = ? then nsamp end), 0),"
                                       " coalesce(sum(nsamp), 0) from distcounts"),
                        {id});
    if (!share || !share->next())
        return f;
    f.rebuildIndexes = 2 * share->value(0).toLongLong() > share->value(1).toLongLong();
    share.reset();
    f.ok = db.run(QStringLiteral("insert into summarypause (players_id) values (?)"), {id})
        && db.run(QStringLiteral("delete from practicetotals where players_id = ?"), {id})
        && db.run(QStringLiteral("delete from gametotals where players_id = ?"), {id})
        && db.run(QStringLiteral("delete from distcounts where players_id = ?"), {id})
        && db.run(QStringLiteral("delete from areaspots where players_id = ?"), {id})
        && db.run(QStringLiteral("delete from areacells where players_id = ?"), {id})
        && db.run(QStringLiteral("delete from areatiles where players_id = ?"), {id})
        && db.run(QStringLiteral("delete from gameareatotals where players_id = ?"), {id})
        && (!f.rebuildIndexes
            || (db.run(QStringLiteral("drop index statsthrows_player_dist"))
                && db.run(QStringLiteral("drop index gamesdarts_player_dist"))));
    return f;
}

// The sums of one player built from the player's rows in the file.
bool buildSums(Database& db, int id)
{
    return db.run(QStringLiteral("insert into practicetotals (players_id, targetValue, targetRing, nthrows, nhits,"
                                 " distsum) select players_id, targetValue, targetRing, count(*), sum(hit), sum(dist)"
                                 " from practicedartfigures where players_id = ?"
                                 " group by players_id, targetValue, targetRing"),
                  {id})
        && db.run(QStringLiteral("insert into gametotals (players_id, targetscore, targetring, nthrows)"
                                 " select players_id, targetscore, targetring, count(*) from gamesdarts"
                                 " where players_id = ? group by players_id, targetscore, targetring"),
                  {id})
        && db.run(QStringLiteral("insert into distcounts (players_id, bucket, nsamp, distsum)"
                                 " select ?, cast(dist * 16 as integer), count(*), sum(dist) from"
                                 " (select dist from gamesdarts where players_id = ?"
                                 " union all select d.dist from statsthrows d"
                                 " join statstargets t on t.id = d.statstargets_id where d.players_id = ?)"
                                 " group by 2"),
                  {id, id, id})
        // The file's triggers mark the pixels of the squares.
        && db.run(QStringLiteral("insert into areaspots (players_id, targetValue, targetRing, game, spot, n)"
                                 " select t.players_id, t.targetValue, t.targetRing, 0,"
                                 " min(max(cast(d.x * 4.0 + 4096.0 as integer), 0), 8191) * 8192"
                                 " + min(max(cast(d.y * 4.0 + 4096.0 as integer), 0), 8191), count(*)"
                                 " from statstargets t join statsthrows d on d.statstargets_id = t.id"
                                 " and d.players_id = t.players_id where t.players_id = ? group by 1, 2, 3, 5"),
                  {id})
        && db.run(QStringLiteral("insert into areaspots (players_id, targetValue, targetRing, game, spot, n)"
                                 " select players_id, targetscore, targetring, 1,"
                                 " min(max(cast(x * 4.0 + 4096.0 as integer), 0), 8191) * 8192"
                                 " + min(max(cast(y * 4.0 + 4096.0 as integer), 0), 8191), count(*)"
                                 " from gamesdarts where players_id = ? group by 1, 2, 3, 5"),
                  {id})
        && db.run(QStringLiteral("insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits,"
                                 " distsum) select players_id, targetscore, targetring, count(*), sum(hit), sum(dist)"
                                 " from gamedartfigures where players_id = ? group by 1, 2, 3"),
                  {id})
        && db.run(QStringLiteral("delete from practiceweeks where players_id = ?"), {id})
        && db.run(practiceWeeksOfPlayerStatement(), {id})
        && db.run(QStringLiteral("delete from summarypause where players_id = ?"), {id});
}

bool rebuildSums(Database& db, int id, const Forgetting& f)
{
    if (f.rebuildIndexes
        && !(db.run(QStringLiteral("create index statsthrows_player_dist on statsthrows (players_id, dist)"))
             && db.run(QStringLiteral("create index gamesdarts_player_dist on gamesdarts (players_id, dist)"))))
        return false;
    return buildSums(db, id);
}

bool dropSums(Database& db, int id)
{
    for (const char* table :
         {"practicetotals", "gametotals", "distcounts", "areaspots", "areacells", "areatiles", "gameareatotals"}) {
        if (!db.run(QStringLiteral("delete from %1 where players_id = ?").arg(QLatin1String(table)), {id}))
            return false;
    }
    return true;
}

// Whether the player holds most of the darts in the file, when removing
// all of them goes faster the other way round: the rows of everyone else
// are set aside, the tables emptied at once and the set-aside rows put
// back, with the triggers that keep the sums dropped meanwhile.
std::optional<bool> holdsMostDarts(Database& db, int id)
{
    auto share = db.run(QStringLiteral("select coalesce(sum(case when players_id = ? then nsamp end), 0),"
                                       " coalesce(sum(nsamp), 0) from distcounts"),
                        {id});
    if (!share || !share->next())
        return std::nullopt;
    return 2 * share->value(0).toLongLong() > share->value(1).toLongLong();
}

// Everyone else whose sums count rows that go with the player's: darts at
// the player's practice targets or in the player's games. Anyone with such
// darts has kept distances.
std::optional<QList<int>> othersTouched(Database& db, int id)
{
    auto candidates = db.run(QStringLiteral("select distinct players_id from distcounts where players_id <> ?"), {id});
    if (!candidates)
        return std::nullopt;
    QList<int> others;
    while (candidates->next())
        others << candidates->value(0).toInt();
    candidates.reset();
    QList<int> touched;
    for (const int other : others) {
        auto query = db.run(QStringLiteral("select exists (select 1 from statsthrows d join statstargets t"
                                           " on t.id = d.statstargets_id where d.players_id = ? and t.players_id = ?)"
                                           " or exists (select 1 from gamesdarts g join games on games.id = g.games_id"
                                           " where g.players_id = ? and games.players_id = ?)"),
                            {other, id, other, id});
        if (!query || !query->next())
            return std::nullopt;
        if (query->value(0).toBool())
            touched << other;
    }
    return touched;
}

// Removes the rows of the table that `kept` does not select by setting the
// others aside: a table emptied with no condition and no triggers is freed
// page by page instead of row by row and index entry by index entry.
bool keepOnly(Database& db, const QString& table, const QString& kept, int id)
{
    return db.run(QStringLiteral("create temp table keptrows as select * from %1 where 0").arg(table))
        && db.run(QStringLiteral("insert into keptrows select * from %1 where %2").arg(table, kept), {id})
        && db.run(QStringLiteral("delete from %1").arg(table))
        && db.run(QStringLiteral("insert into %1 select * from keptrows").arg(table))
        && db.run(QStringLiteral("drop table temp.keptrows"));
}

bool clearMostOfTheFile(Database& db, int id, bool alsoThePlayer)
{
    const std::optional<QList<int>> touched = othersTouched(db, id);
    if (!touched)
        return false;
    const QStringList triggers = keptSumTriggers();
    for (const QString& trigger : triggers) {
        if (!db.run(QStringLiteral("drop trigger ") + trigger.section(QLatin1Char(' '), 2, 2)))
            return false;
    }
    const bool cleared
        = keepOnly(db, QStringLiteral("statstargets"), QStringLiteral("players_id <> ?"), id)
        && keepOnly(db, QStringLiteral("statsthrows"), QStringLiteral("players_id <> ?"), id)
        && keepOnly(db, QStringLiteral("gamesdarts"),
                    QStringLiteral("games_id not in (select id from games where players_id = ?)"), id)
        && keepOnly(db, QStringLiteral("games"), QStringLiteral("players_id <> ?"), id)
        && (!alsoThePlayer || db.run(QStringLiteral("delete from players where id = ?"), {id}));
    if (!cleared)
        return false;
    for (const QString& trigger : triggers) {
        if (!db.run(trigger))
            return false;
    }
    // The player's pixel sums are most of theirs too. (Putting back the
    // squares of the others marks again pixels they already mark.)
    if (!keepOnly(db, QStringLiteral("areatiles"), QStringLiteral("players_id <> ?"), id)
        || !keepOnly(db, QStringLiteral("areacells"), QStringLiteral("players_id <> ?"), id)
        || !keepOnly(db, QStringLiteral("areaspots"), QStringLiteral("players_id <> ?"), id))
        return false;
    QList<int> rebuilt = *touched;
    rebuilt.prepend(id);
    for (const int player : std::as_const(rebuilt)) {
        if (!dropSums(db, player) || !buildSums(db, player))
            return false;
    }
    return true;
}

// Everything recorded for the player, and with alsoThePlayer the player too,
// removed in one transaction; the kept sums follow.
bool clearPlayer(Database& db, int id, bool alsoThePlayer)
{
    return db.inTransaction([&] {
        const std::optional<bool> most = holdsMostDarts(db, id);
        if (!most)
            return false;
        if (*most)
            return clearMostOfTheFile(db, id, alsoThePlayer);
        const Forgetting f = forgetSums(db, id);
        return f.ok && db.run(QStringLiteral("delete from statsthrows where players_id = ?"), {id})
            && db.run(QStringLiteral("delete from statstargets where players_id = ?"), {id})
            && db.run(deleteGameDartsOfPlayer, {id})
            && db.run(QStringLiteral("delete from games where players_id = ?"), {id})
            && (!alsoThePlayer || db.run(QStringLiteral("delete from players where id = ?"), {id}))
            && rebuildSums(db, id, f);
    });
}

} // namespace

QString localTimestamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

std::optional<int> PlayerStore::countPlayers()
{
    auto query = m_db.run(QStringLiteral("select count(*) as nplayers from players"));
    if (!query || !query->next())
        return std::nullopt;
    return column(*query, QStringLiteral("nplayers")).toInt();
}

std::optional<QList<Player>> PlayerStore::allPlayers()
{
    auto query = m_db.run(QStringLiteral("select * from players"));
    if (!query)
        return std::nullopt;
    QList<Player> players;
    while (query->next())
        players.append({column(*query, QStringLiteral("id")).toInt(), column(*query, QStringLiteral("name")).toString()});
    return players;
}

std::optional<Player> PlayerStore::firstPlayer()
{
    auto query = m_db.run(QStringLiteral("select id, name from players"));
    if (!query || !query->next())
        return std::nullopt;
    return Player{column(*query, QStringLiteral("id")).toInt(), column(*query, QStringLiteral("name")).toString()};
}

NameCheck checkNameText(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return NameCheck::Blank;
    if (typed.size() > maxNameLength)
        return NameCheck::TooLong;
    for (const QChar c : typed) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return NameCheck::ControlCharacters;
    }
    return NameCheck::Accepted;
}

QString nameCheckMessage(NameCheck check)
{
    switch (check) {
    case NameCheck::Blank:
        return blankNameMessage();
    case NameCheck::TooLong:
        return nameTooLongMessage();
    case NameCheck::ControlCharacters:
        return nameControlCharactersMessage();
    case NameCheck::InUse:
        return nameInUseMessage();
    case NameCheck::Accepted:
    case NameCheck::Failed:
        break;
    }
    return {};
}

QString displayName(const QString& name)
{
    if (name.size() <= maxNameLength)
        return name;
    qsizetype kept = maxNameLength;
    if (name.at(kept - 1).isHighSurrogate() && name.at(kept).isLowSurrogate())
        --kept;
    return name.left(kept) + QChar(0x2026);
}

NameCheck PlayerStore::checkName(const QString& typed)
{
    if (const NameCheck text = checkNameText(typed); text != NameCheck::Accepted)
        return text;
    const QString trimmed = typed.trimmed();
    // Compared here rather than in SQL so that letter case is ignored for every
    // alphabet, not only for ASCII letters.
    const auto players = allPlayers();
    if (!players)
        return NameCheck::Failed;
    for (const Player& p : *players) {
        if (p.name.trimmed().compare(trimmed, Qt::CaseInsensitive) == 0)
            return NameCheck::InUse;
    }
    return NameCheck::Accepted;
}

std::optional<int> PlayerStore::addPlayer(const QString& typed)
{
    auto query = m_db.run(QStringLiteral("insert into players (creationdate, name) values (?, ?)"),
                          {localTimestamp(), typed});
    if (!query)
        return std::nullopt;
    return query->lastInsertId().toInt();
}

RenameResult PlayerStore::renamePlayer(int id, const QString& typed)
{
    const auto query = m_db.run(QStringLiteral("update players set name = ? where id = ?"), {typed, id});
    if (!query)
        return RenameResult::Failed;
    return query->numRowsAffected() > 0 ? RenameResult::Renamed : RenameResult::PlayerGone;
}

bool PlayerStore::run(const std::function<bool(Database&)>& work)
{
    ++m_deletions;
    return m_runner ? m_runner(work) : work(m_db);
}

bool PlayerStore::deletePlayer(int id)
{
    return run([id](Database& db) { return clearPlayer(db, id, true); });
}

bool PlayerStore::resetStats(int id)
{
    return run([id](Database& db) { return clearPlayer(db, id, false); });
}

} // namespace tavlo
