#include "store/playerstore.h"

#include "store/announcedwrites.h"
#include "store/database.h"
#include "store/namerules.h"
#include "store/playerwrites.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace tavlo {

namespace {

// Clearing a player comes in two parts.
//
// At once, in one transaction (retirePlayer): the player's id is retired.
// Every figure is read by player, so every row recorded under that id drops
// out of them all at that moment, however many there are. Reset Stats gives
// the player a new id with the same name and creation date; Delete Player
// gives none. The rows of other players that go with the player's (their
// darts in the player's games or at the player's targets, the player's darts
// at their targets) go at once as well, with their sums. The player's darts
// in other players' games stay with those games: under the new id after
// Reset Stats, recorded for no one after Delete Player. All these are found
// from the other players' rows, which are few beside a lifetime of the
// player's own.
//
// Afterwards, in small transactions (purgeRetiredPlayers): the rows under
// retired ids are removed, sums first. The ids stand in retiredplayers (and
// in summarypause, so that no sum is counted down row by row) until their
// last row is gone; a purge that is stopped goes on where it was at the next
// start.

// Rows that move to the new id or leave with the retired one, in a table of
// their own meanwhile.
bool collect(Database& db, const QString& select, const QVariantList& values)
{
    return db.run(QStringLiteral("create temp table if not exists goingrows (id integer primary key)"))
        && db.run(QStringLiteral("delete from temp.goingrows"))
        && db.run(QStringLiteral("insert into temp.goingrows (id) ") + select, values);
}

// Another player's rows are reached from that player's darts: the cross
// joins keep that order, and a unary plus keeps the search from going
// through the player's own darts instead.
const QString othersDartsInGames = QStringLiteral(
    "select d.id from players o cross join gamesdarts d on d.players_id = o.id"
    " cross join games g on g.id = d.games_id where o.id <> ? and g.players_id = ?");
const QString othersThrowsAtTargets = QStringLiteral(
    "select d.id from players o cross join statsthrows d on d.players_id = o.id"
    " cross join statstargets t on t.id = d.statstargets_id where o.id <> ? and t.players_id = ?");
const QString throwsAtOthersTargets = QStringLiteral(
    "select d.id from players o cross join statstargets t on t.players_id = o.id"
    " cross join statsthrows d on d.statstargets_id = t.id where o.id <> ? and +d.players_id = ?");
const QString dartsInOthersGames = QStringLiteral(
    "select d.id from players o cross join games g on g.players_id = o.id"
    " cross join gamesdarts d on d.games_id = g.id where o.id <> ? and +d.players_id = ?");

const QString gameDartColumns = QStringLiteral(
    "creationDate, games_id, players_id, setseq, dartseq, x, y, dist, score, ring, targetscore, targetring");

// The collected game darts recorded under the new id, as the same rows.
bool moveDarts(Database& db, int newId)
{
    return db.run(QStringLiteral("create temp table movingdarts as select * from gamesdarts"
                                 " where id in (select id from temp.goingrows)"))
        && db.run(QStringLiteral("delete from gamesdarts where id in (select id from temp.goingrows)"))
        && db.run(QStringLiteral("update temp.movingdarts set players_id = ?"), {newId})
        && db.run(QStringLiteral("insert into gamesdarts (id, %1) select id, %1 from temp.movingdarts order by id")
                      .arg(gameDartColumns))
        && db.run(QStringLiteral("drop table temp.movingdarts"));
}

// The player's id retired; with keepPlayer the player goes on under a new
// id, which is returned (0 otherwise). A player to keep who is no longer in
// the file (another copy of Tavlo! has cleared or deleted them) is told as
// any write for a player who is gone.
std::optional<int> retirePlayer(Database& db, int id, bool keepPlayer)
{
    int newId = 0;
    bool gone = false;
    const bool done = db.inTransaction([&] {
        if (keepPlayer) {
            auto added = db.run(QStringLiteral("insert into players (creationdate, name)"
                                               " select creationdate, name from players where id = ?"),
                                {id});
            if (!added)
                return false;
            gone = added->numRowsAffected() != 1;
            if (gone)
                return false;
            newId = added->lastInsertId().toInt();
        }
        const QVariantList pair{id, id};
        return db.run(QStringLiteral("insert or ignore into retiredplayers (players_id) values (?)"), {id})
            && db.run(QStringLiteral("insert or ignore into summarypause (players_id) values (?)"), {id})
            && collect(db, othersDartsInGames, pair)
            && db.run(QStringLiteral("delete from gamesdarts where id in (select id from temp.goingrows)"))
            && collect(db, othersThrowsAtTargets + QStringLiteral(" union ") + throwsAtOthersTargets,
                       {id, id, id, id})
            && db.run(QStringLiteral("delete from statsthrows where id in (select id from temp.goingrows)"))
            && (!keepPlayer || (collect(db, dartsInOthersGames, pair) && moveDarts(db, newId)))
            && db.run(QStringLiteral("delete from temp.goingrows"))
            && db.run(QStringLiteral("delete from players where id = ?"), {id});
    });
    if (!done) {
        if (gone)
            db.reportFailureText(playerGoneMessage());
        return std::nullopt;
    }
    return newId;
}

// One purge step: with `batched`, its statements take a batch of rows of the
// retired id (the same rows, chosen in the same order) and it is repeated
// until the last statement finds fewer.
struct PurgeStep {
    QStringList sql;
    bool batched;
    // How many rows one of the step's rows stands for.
    int weight = 1;
};

const QList<PurgeStep>& purgeSteps()
{
    const auto limited = [](const char* table, const char* key) {
        return PurgeStep{
            {QStringLiteral("delete from %1 where (%2) in (select %2 from %1 where players_id = ? limit ?)")
                 .arg(QLatin1String(table), QLatin1String(key))},
            true};
    };
    const auto whole = [](const char* table) {
        return PurgeStep{{QStringLiteral("delete from %1 where players_id = ?").arg(QLatin1String(table))}, false};
    };
    static const QList<PurgeStep> steps{
        whole("practicetotals"),
        whole("gameareatotals"),
        limited("distcounts", "players_id, bucket"),
        limited("practiceweeks", "rowid"),
        // A training game goes with its links to its target rows, a few
        // dozen to a game, before the target rows they name. The games are
        // taken in the order of their index, which sorts nothing.
        {{QStringLiteral("delete from trainingtargets where trainings_id in"
                         " (select id from trainings where players_id = ? order by kind, variant, score, id"
                         " limit ?)"),
          QStringLiteral("delete from trainings where id in"
                         " (select id from trainings where players_id = ? order by kind, variant, score, id"
                         " limit ?)")},
         true, 30},
        // Targets before their darts: a dart whose target is gone has no
        // weekly sum to leave.
        limited("statstargets", "id"),
        limited("statsthrows", "id"),
        // A match goes with its legs, two rows (one a side) to a leg and a
        // handful of legs to a match, before the games they name.
        {{QStringLiteral("delete from matchlegs where matches_id in"
                         " (select id from matches where players_id = ? order by id limit ?)"),
          QStringLiteral("delete from matches where id in"
                         " (select id from matches where players_id = ? order by id limit ?)")},
         true, 10},
        // A game goes with every dart in it, a few dozen to a game. (The
        // player's darts in other players' games stay with those games.)
        {{QStringLiteral("delete from gamesdarts where games_id in"
                         " (select id from games where players_id = ? order by id limit ?)"),
          QStringLiteral("delete from games where id in"
                         " (select id from games where players_id = ? order by id limit ?)")},
         true, 40},
        whole("summarypause"),
        whole("retiredplayers"),
    };
    return steps;
}

// How long one purge transaction may keep the file from the window's
// statements; batches grow and shrink to fit, above a floor that keeps the
// purge moving where the machine is slow.
constexpr qint64 purgeTransactionMs = 4;
constexpr int minimumPurgeRows = 50;
// The window's writes of one practice set come a moment apart: the purge
// waits this long after the last of them before it takes the file.
constexpr int quietAfterWritesMs = 2;
// The purge's page cache, in KiB. Its statements touch each page of the
// rows they remove about once, so a larger cache mostly holds pages that
// are not read again.
constexpr int purgeCacheKiB = 4096;

} // namespace

void setUpPurgeConnection(Database& db)
{
    db.setGivesWay(true);
    db.run(QStringLiteral("pragma cache_size = -%1").arg(purgeCacheKiB));
    // With the write-ahead log a commit that does not wait for the disk
    // leaves the file whole after a power cut; at most the last purged rows
    // come back, and are removed again at the next start. The commit then
    // keeps the file from the window for the time its statements take
    // rather than for as long as the disk takes, which on a busy disk was
    // hundreds of milliseconds. The log goes to the disk when the purge
    // moves it into the file, after each transaction; so the commits need
    // not move it themselves (which they do, on the disk's time, once it has
    // grown long).
    db.run(QStringLiteral("pragma wal_autocheckpoint = 0"));
    auto mode = db.run(QStringLiteral("pragma journal_mode"));
    if (mode && mode->next() && mode->value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0) {
        mode->finish();
        db.run(QStringLiteral("pragma synchronous = normal"));
    }
}

PurgeOutcome purgeRetiredPlayers(Database& db, int batch, const std::function<bool()>& goOn, PurgeTimes* times)
{
    const int floor = std::min(batch, minimumPurgeRows);
    for (;;) {
        std::optional<int> retired;
        {
            auto next = db.run(QStringLiteral("select players_id from retiredplayers order by players_id limit 1"));
            if (!next)
                return PurgeOutcome::Failed;
            if (next->next())
                retired = next->value(0).toInt();
        }
        if (!retired)
            return PurgeOutcome::Finished;
        for (const PurgeStep& step : purgeSteps()) {
            // Rows of one table may cost many times those of the last, so
            // each table begins at the floor and grows from there.
            int rows = floor;
            for (;;) {
                if (db.givesWay())
                    giveWayToAnnouncedWrites(db.fileName(), quietAfterWritesMs);
                if (goOn && !goOn())
                    return PurgeOutcome::Stopped;
                const int limit = std::max(1, rows / step.weight);
                const QVariantList values = step.batched ? QVariantList{*retired, limit} : QVariantList{*retired};
                int removed = 0;
                QElapsedTimer clock;
                clock.start();
                const bool ok = db.inTransaction([&] {
                    for (const QString& sql : step.sql) {
                        auto gone = db.run(sql, values);
                        if (!gone)
                            return false;
                        removed = gone->numRowsAffected();
                    }
                    return true;
                });
                if (!ok)
                    return PurgeOutcome::Failed;
                const double tookMs = double(clock.nsecsElapsed()) / 1e6;
                if (times) {
                    ++times->transactions;
                    times->longestMs = std::max(times->longestMs, tookMs);
                }
                const double took = std::max(0.5, tookMs);
                // The transaction's pages go from the log into the file
                // here, where no one waits for them, rather than in a
                // statement of the window's that finds the log grown long.
                db.run(QStringLiteral("pragma wal_checkpoint(passive)"));
                if (!step.batched || removed < limit)
                    break;
                // The next batch sized to take about the time allowed: it
                // grows at most twofold at a time and shrinks at once.
                const double scale = std::min(double(purgeTransactionMs) / took, 2.0);
                rows = std::clamp(int(rows * scale), floor, batch);
            }
        }
    }
}

std::optional<bool> hasRetiredPlayers(Database& db)
{
    auto query = db.run(QStringLiteral("select exists (select 1 from retiredplayers)"));
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toBool();
}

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
    auto query = m_db.run(QStringLiteral("select * from players order by creationdate, id"));
    if (!query)
        return std::nullopt;
    QList<Player> players;
    while (query->next())
        players.append({column(*query, QStringLiteral("id")).toInt(), column(*query, QStringLiteral("name")).toString()});
    return players;
}

std::optional<Player> PlayerStore::firstPlayer()
{
    auto query = m_db.run(QStringLiteral("select id, name from players order by creationdate, id"));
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
    if (holdsLineOrControlCharacter(typed))
        return NameCheck::ControlCharacters;
    if (holdsHiddenFormatCharacter(typed))
        return NameCheck::HiddenCharacters;
    if (!hasVisibleCharacter(typed))
        return NameCheck::NothingVisible;
    return NameCheck::Accepted;
}

QString nameCheckMessage(NameCheck check)
{
    switch (check) {
    case NameCheck::Blank:
        return blankNameMessage();
    case NameCheck::NothingVisible:
        return nameNothingVisibleMessage();
    case NameCheck::TooLong:
        return nameTooLongMessage();
    case NameCheck::ControlCharacters:
        return nameControlCharactersMessage();
    case NameCheck::HiddenCharacters:
        return nameHiddenCharactersMessage();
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

WriteResult PlayerStore::renamePlayer(int id, const QString& typed)
{
    const auto query = m_db.run(QStringLiteral("update players set name = ? where id = ?"), {typed, id});
    if (!query)
        return WriteResult::Failed;
    if (query->numRowsAffected() > 0)
        return WriteResult::Stored;
    m_db.reportFailureText(renamedPlayerGoneMessage());
    return WriteResult::PlayerGone;
}

bool PlayerStore::run(const std::function<bool(Database&)>& work)
{
    ++m_deletions;
    return cleared(work(m_db));
}

void PlayerStore::runThen(std::function<bool(Database&)> work, std::function<void(bool done)> then)
{
    ++m_deletions;
    if (!m_runner) {
        then(cleared(work(m_db)));
        return;
    }
    m_runner(std::move(work), [this, then = std::move(then)](bool done) { then(cleared(done)); });
}

bool PlayerStore::cleared(bool done)
{
    if (!done)
        return false;
    // The player is cleared once the transaction is done. A purge that
    // fails has been told and leaves its rows outside every figure, for the
    // next purge to remove.
    if (m_purgeStarter)
        m_purgeStarter();
    else
        static_cast<void>(purgeRetiredPlayers(m_db));
    return true;
}

bool PlayerStore::deletePlayer(int id)
{
    return run([id](Database& db) { return retirePlayer(db, id, false).has_value(); });
}

std::optional<int> PlayerStore::resetStats(int id)
{
    int newId = 0;
    if (!run([id, &newId](Database& db) {
            const std::optional<int> kept = retirePlayer(db, id, true);
            newId = kept.value_or(0);
            return kept.has_value();
        }))
        return std::nullopt;
    return newId;
}

void PlayerStore::deletePlayer(int id, std::function<void(bool deleted)> then)
{
    runThen([id](Database& db) { return retirePlayer(db, id, false).has_value(); }, std::move(then));
}

void PlayerStore::resetStats(int id, std::function<void(std::optional<int> kept)> then)
{
    // Written on the job's thread, read on this one once the job has ended.
    auto newId = std::make_shared<int>(0);
    runThen(
        [id, newId](Database& db) {
            const std::optional<int> kept = retirePlayer(db, id, true);
            *newId = kept.value_or(0);
            return kept.has_value();
        },
        [newId, then = std::move(then)](bool done) {
            then(done ? std::optional<int>(*newId) : std::nullopt);
        });
}

} // namespace tavlo
