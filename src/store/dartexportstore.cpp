#include "store/dartexportstore.h"

#include "store/database.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace tavlo {

namespace {

QAtomicInt exportConnections;

// The engine's steps between two looks of a running statement at whether the
// export is still wanted.
constexpr int stepsBetweenLooks = 1000;

int stopWhenAsked(void* stopped)
{
    return (*static_cast<const std::function<bool()>*>(stopped))() ? 1 : 0;
}

// Both in the order the darts were recorded: targets by id and their darts
// by id, game darts by id. "cross join" and the "+" before a player column
// keep the engine walking the first table in the order of its ids, so that
// nothing has to be sorted: the rows come already in order. A practice
// dart's training game, where it has one, is found by its target's id.
const char* const practiceDarts =
    "select t.creationdate, t.id, d.seq, t.targetValue, t.targetRing, d.x, d.y, d.dist, d.score, d.ring, "
    "coalesce(g.id, 0), coalesce(g.kind, 0) "
    "from statstargets t cross join statsthrows d on d.statstargets_id = t.id "
    "left join trainingtargets l on l.statstargets_id = t.id left join trainings g on g.id = l.trainings_id "
    "where +t.players_id = ? and d.players_id = ? order by t.id, d.id";
const char* const gameDarts =
    "select d.creationDate, d.games_id, d.setseq, d.dartseq, d.targetscore, d.targetring, d.x, d.y, d.dist, "
    "d.score, d.ring, g.opponent from gamesdarts d cross join games g on g.id = d.games_id "
    "where +d.players_id = ? and g.players_id = ? order by d.rowid";

} // namespace

struct DartExportReader::Streams {
    explicit Streams(const QSqlDatabase& db) : practice(db), games(db) {}
    QSqlQuery practice;
    QSqlQuery games;
    std::optional<StoredDart> nextPractice;
    std::optional<StoredDart> nextGame;
};

DartExportReader::DartExportReader()
    : m_connectionName(QStringLiteral("tavlo-export-%1").arg(exportConnections.fetchAndAddRelaxed(1)))
{
}

DartExportReader::~DartExportReader()
{
    m_streams.reset();
    if (QSqlDatabase::contains(m_connectionName)) {
        if (sqlite3* handle = engineHandle(QSqlDatabase::database(m_connectionName, false)))
            sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool DartExportReader::open(const QString& fileName, int playerId, QString* reason, std::function<bool()> stopped)
{
    m_stopped = std::move(stopped);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(fileName);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1500"));
    auto failed = [&](const QSqlError& error) {
        *reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        return false;
    };
    if (!db.open())
        return failed(db.lastError());
    if (sqlite3* handle = engineHandle(db); handle && m_stopped)
        sqlite3_progress_handler(handle, stepsBetweenLooks, &stopWhenAsked, &m_stopped);

    QSqlQuery count(db);
    // For the progress shown only: the weekly sums count the practice darts.
    if (!count.prepare(QStringLiteral("select (select coalesce(sum(darts), 0) from practiceweeks where players_id = ?) "
                                      "+ (select count(*) from gamesdarts d join games g on g.id = d.games_id "
                                      "where d.players_id = ? and g.players_id = ?)")))
        return failed(count.lastError());
    for (int i = 0; i < 3; ++i)
        count.addBindValue(playerId);
    if (!count.exec() || !count.next())
        return failed(count.lastError());
    m_total = count.value(0).toLongLong();

    m_streams = std::make_unique<Streams>(db);
    for (auto [query, sql] : {std::pair{&m_streams->practice, practiceDarts}, std::pair{&m_streams->games, gameDarts}}) {
        query->setForwardOnly(true);
        if (!query->prepare(QString::fromLatin1(sql)))
            return failed(query->lastError());
        query->addBindValue(playerId);
        query->addBindValue(playerId);
        if (!query->exec())
            return failed(query->lastError());
    }
    return true;
}

bool DartExportReader::next(StoredDart* dart)
{
    if (!m_streams)
        return false;
    Streams& s = *m_streams;
    // Columns by position: the statements above name them in this order.
    if (!s.nextPractice && s.practice.isActive() && s.practice.next()) {
        const QSqlQuery& q = s.practice;
        s.nextPractice = StoredDart{q.value(0).toString(), true, q.value(1).toLongLong(), 0, q.value(2).toInt(),
                                    q.value(3).toInt(), q.value(4).toInt(), q.value(5).toDouble(),
                                    q.value(6).toDouble(), q.value(7).toDouble(), q.value(8).toInt(),
                                    q.value(9).toInt(), QString(), q.value(10).toLongLong(), q.value(11).toInt()};
    }
    if (!s.nextGame && s.games.isActive() && s.games.next()) {
        const QSqlQuery& q = s.games;
        s.nextGame = StoredDart{q.value(0).toString(), false, q.value(1).toLongLong(), q.value(2).toInt(),
                                q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt(), q.value(6).toDouble(),
                                q.value(7).toDouble(), q.value(8).toDouble(), q.value(9).toInt(),
                                q.value(10).toInt(), q.value(11).toString(), 0, 0};
    }
    for (const QSqlQuery* q : {&s.practice, &s.games}) {
        if (q->lastError().isValid()) {
            m_error = q->lastError().databaseText().isEmpty() ? q->lastError().text() : q->lastError().databaseText();
            return false;
        }
    }
    if (!s.nextPractice && !s.nextGame)
        return false;
    // The earlier date first; a practice dart before a game dart of the
    // same second.
    const bool takePractice = s.nextPractice && (!s.nextGame || s.nextPractice->date <= s.nextGame->date);
    std::optional<StoredDart>& taken = takePractice ? s.nextPractice : s.nextGame;
    *dart = std::move(*taken);
    taken.reset();
    return true;
}

} // namespace tavlo
