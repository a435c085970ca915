/*
 * Reads a player's darts as counts per target, as one area's kept sums or single darts, and as
 * misses. A practice dart hangs on a target row, so statsthrows is joined to statstargets, while a
 * game dart carries its target in gamesdarts. The counting methods give both tables' columns the
 * same names, so that one helper adds practice and game into a single table. A statement that
 * cannot be run leaves the method without a value, so the caller gets no half-filled result.
 */
#include "store/reviewstore.h"

#include "store/database.h"
#include "store/enginerows.h"
#include "store/storedvalues.h"

#include <QSqlRecord>
#include <QVariant>

namespace tavlo {

namespace {

// Adds the count of each (target number, target ring) row to the table.
bool addCounts(QSqlQuery& query, AreaCounts& counts)
{
    // Columns are found by the names the callers' statements give them, so their order does not
    // matter; if one of the three names is absent, the caller returns no counts at all.
    const QSqlRecord columns = query.record();
    const int numberColumn = columns.indexOf(QStringLiteral("targetNumber"));
    const int ringColumn = columns.indexOf(QStringLiteral("targetKind"));
    const int countColumn = columns.indexOf(QStringLiteral("nthrows"));
    if (numberColumn < 0 || ringColumn < 0 || countColumn < 0)
        return false;
    while (query.next()) {
        const int numberIndex = areaNumberIndex(query.value(numberColumn).toInt());
        // Stored rings run from 1 to 3 and the table's from 0 to 2: a stored 3 lands in index 2,
        // and a null, read as 0, becomes -1 and is skipped below.
        const int ringIndex = query.value(ringColumn).toInt() - 1;
        // A row outside the table is passed over without failing the rest, so the counts can add
        // up to fewer darts than are stored.
        if (numberIndex < 0 || ringIndex < 0 || ringIndex > 2)
            continue;
        // Added, not assigned, because the practice and game rows of an area meet in the same
        // cell.
        counts[numberIndex][ringIndex] += query.value(countColumn).toInt();
    }
    return true;
}

// Turns rows into darts in the order the query gives them. Practice and game darts store their
// score differently, so the caller passes scoreOf, which takes the ring column first and the score
// column second.
template<typename ScoreOf>
QList<RecordedDart> readDarts(QSqlQuery& query, ScoreOf scoreOf)
{
    const QSqlRecord columns = query.record();
    const int xColumn = columns.indexOf(QStringLiteral("x"));
    const int yColumn = columns.indexOf(QStringLiteral("y"));
    const int scoreColumn = columns.indexOf(QStringLiteral("score"));
    const int ringColumn = columns.indexOf(QStringLiteral("ring"));
    QList<RecordedDart> darts;
    while (query.next()) {
        darts.append({BoardPoint{query.value(xColumn).toDouble(), query.value(yColumn).toDouble()},
                      scoreOf(query.value(ringColumn).toInt(), query.value(scoreColumn).toInt())});
    }
    return darts;
}

} // namespace

std::optional<AreaCounts> ReviewStore::areaCounts(int playerId)
{
    // Must start at zero, since addCounts only adds to what is there.
    AreaCounts counts{};
    auto practice = m_db.run(QStringLiteral("select t.targetValue as targetNumber, t.targetRing as targetKind,"
                                            " count(*) as nthrows"
                                            " from statstargets t"
                                            " join statsthrows d on d.statstargets_id = t.id"
                                            " where t.players_id = ?"
                                            " group by t.targetValue, t.targetRing"),
                             {playerId});
    if (!practice || !addCounts(*practice, counts))
        return std::nullopt;
    auto game = m_db.run(QStringLiteral("select targetscore as targetNumber, targetring as targetKind,"
                                        " count(*) as nthrows"
                                        " from gamesdarts"
                                        " where players_id = ?"
                                        " group by targetscore, targetring"),
                         {playerId});
    if (!game || !addCounts(*game, counts))
        return std::nullopt;
    return counts;
}

std::optional<AreaCounts> ReviewStore::keptAreaCounts(int playerId)
{
    // The sums are already made, so nothing is grouped here; addCounts can read them because
    // nthrows is also the name areaCounts gives its count.
    AreaCounts counts{};
    auto practice = m_db.run(QStringLiteral("select targetValue as targetNumber, targetRing as targetKind,"
                                            " nthrows from practicetotals where players_id = ? and nthrows > 0"),
                             {playerId});
    if (!practice || !addCounts(*practice, counts))
        return std::nullopt;
    auto game = m_db.run(QStringLiteral("select targetscore as targetNumber, targetring as targetKind,"
                                        " nthrows from gameareatotals where players_id = ? and nthrows > 0"),
                         {playerId});
    if (!game || !addCounts(*game, counts))
        return std::nullopt;
    return counts;
}

std::optional<KeptAreaFigures> ReviewStore::keptAreaFigures(int playerId, ReviewArea area)
{
    const int ring = stored::targetRingNumber(area.ring);
    // One statement, so that the file is read once. Its first column tells
    // the practice column (0) from the game column (1).
    auto query = m_db.run(QStringLiteral("select 0, nthrows, nhits, distsum from practicetotals"
                                         " where players_id = ? and targetValue = ? and targetRing = ? and nthrows > 0"
                                         " union all select 1, nthrows, nhits, distsum from gameareatotals"
                                         " where players_id = ? and targetscore = ? and targetring = ? and nthrows > 0"),
                          {playerId, area.number, ring, playerId, area.number, ring});
    if (!query)
        return std::nullopt;
    // Both columns begin at zero, so an area with no kept row comes back as zero darts and not as
    // a failure.
    KeptAreaFigures figures;
    while (query->next()) {
        // The figures are assigned, not added, which relies on each table holding at most one row
        // for a player and area; a second would replace the first.
        KeptAreaColumn& column = query->value(0).toInt() == 0 ? figures.practice : figures.game;
        column.darts = query->value(1).toInt();
        column.hits = query->value(2).toInt();
        column.distanceSum = query->value(3).toDouble();
    }
    return figures;
}

std::optional<AreaRecord> ReviewStore::areaRecord(int playerId, ReviewArea area)
{
    const int ring = stored::targetRingNumber(area.ring);
    auto practice = m_db.run(QStringLiteral("select d.x as x, d.y as y, d.score as score, d.ring as ring"
                                            " from statstargets t"
                                            " join statsthrows d on d.statstargets_id = t.id"
                                            " where t.players_id = ? and t.targetValue = ? and t.targetRing = ?"
                                            " order by t.id, d.id"),
                             {playerId, area.number, ring});
    if (!practice)
        return std::nullopt;
    AreaRecord record;
    record.practice = readDarts(*practice, stored::practiceDartScore);
    auto game = m_db.run(QStringLiteral("select x, y, score, ring from gamesdarts"
                                        " where players_id = ? and targetscore = ? and targetring = ?"
                                        " order by id"),
                         {playerId, area.number, ring});
    if (!game)
        return std::nullopt;
    // Game darts are stored as their DartScore: ring the multiplier, score
    // the number.
    record.game = readDarts(*game, [](int multiplier, int number) { return DartScore{multiplier, number}; });
    return record;
}

// Tries the engine's rows first and goes through the driver only if that does not complete. Both
// ways feed the same two lambdas, so the offsets are worked out alike.
std::optional<std::vector<BoardPoint>> ReviewStore::misses(int playerId)
{
    // Both statements give the target's number and ring, then where the
    // dart landed.
    const QString game = QStringLiteral("select targetscore, targetring, x, y from gamesdarts"
                                        " where players_id = ? order by id");
    const QString practice = QStringLiteral("select t.targetValue, t.targetRing, d.x, d.y from statsthrows d"
                                            " join statstargets t on t.id = d.statstargets_id"
                                            " where d.players_id = ? order by d.id");
    std::vector<BoardPoint> misses;
    // A game dart's ring is its multiplier, hence DartScore{ring, score}. A dart at (110, 95)
    // aimed at (100, 100) is kept as (10, -5).
    const auto gameMiss = [&misses](int score, int ring, BoardPoint at) {
        const BoardPoint aim = aimPoint(DartScore{ring, score});
        misses.push_back({at.x - aim.x, at.y - aim.y});
    };
    // A stored ring that names no TargetRing still adds an entry, measured from a default
    // BoardPoint, so the list keeps one entry per dart read.
    const auto practiceMiss = [&misses](int value, int storedRing, BoardPoint at) {
        const auto ring = stored::targetRingOfNumber(storedRing);
        const BoardPoint aim = ring ? aimPoint(*ring, value) : BoardPoint{};
        misses.push_back({at.x - aim.x, at.y - aim.y});
    };
    // The practice statement runs only after the game one has gone through, which also puts the
    // game darts first in the list.
    if (eachEngineRow(m_db, game, playerId, {}, gameMiss) && eachEngineRow(m_db, practice, playerId, {}, practiceMiss))
        return misses;
    // Otherwise, or after a failure, afresh through the driver, which tells
    // the user what went wrong.
    misses.clear();
    // The list had to be emptied first, or rows from a broken-off attempt would appear twice. Game
    // comes before practice here too, to keep the order.
    for (const bool isGame : {true, false}) {
        auto query = m_db.run(isGame ? game : practice, {playerId});
        if (!query)
            return std::nullopt;
        query->setForwardOnly(true);
        while (query->next()) {
            const int number = query->value(0).toInt();
            const int ring = query->value(1).toInt();
            const BoardPoint at{query->value(2).toDouble(), query->value(3).toDouble()};
            if (isGame)
                gameMiss(number, ring, at);
            else
                practiceMiss(number, ring, at);
        }
    }
    return misses;
}

} // namespace tavlo
