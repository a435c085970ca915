/*
 * Reads what a player threw at each target area, with practice and game darts kept apart or added
 * together as the result asks. areaCounts, areaRecord and misses go through the stored darts
 * themselves, while the kept variants read tables that already hold sums, tiles or cells and so
 * touch far fewer rows. A result is handed out only when its statements could be run: if the
 * second of two fails, what the first gave is dropped. The two helpers below find columns by name,
 * so the statements passed to them must use exactly those aliases.
 */
#include "store/reviewstore.h"

#include "store/database.h"
#include "store/storedvalues.h"

#include <QSqlDriver>
#include <QSqlRecord>
#include <QVariant>

#include <sqlite3.h>

namespace tavlo {

namespace {

// Adds the count of each (target number, target ring) row to the table.
bool addCounts(QSqlQuery& query, AreaCounts& counts)
{
    // The positions are looked up once, before the loop, instead of by name for every row. A
    // missing alias gives -1 and fails the whole call, so a misspelt one cannot pass as a table of
    // zeros.
    const QSqlRecord columns = query.record();
    const int numberColumn = columns.indexOf(QStringLiteral("targetNumber"));
    const int ringColumn = columns.indexOf(QStringLiteral("targetKind"));
    const int countColumn = columns.indexOf(QStringLiteral("nthrows"));
    if (numberColumn < 0 || ringColumn < 0 || countColumn < 0)
        return false;
    while (query.next()) {
        const int numberIndex = areaNumberIndex(query.value(numberColumn).toInt());
        // Stored rings 1 to 3 become the table's indexes 0 to 2. The test below drops a row with
        // any other ring, or with a number that has no index, before it could write outside the
        // table.
        const int ringIndex = query.value(ringColumn).toInt() - 1;
        if (numberIndex < 0 || ringIndex < 0 || ringIndex > 2)
            continue;
        // Added, not assigned, because the callers pass the same table for practice and then for
        // games: 12 practice darts and 30 game darts at one area give 42.
        counts[numberIndex][ringIndex] += query.value(countColumn).toInt();
    }
    return true;
}

// The stored score and ring mean different things for practice and game darts, so the caller
// supplies the conversion. It is called with the ring first and the score second.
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
    // The braces set every count to 0, which addCounts relies on, as it only adds and an area
    // without darts has no row.
    AreaCounts counts{};
    // The inner join leaves out targets without darts, and the player is taken from the target,
    // not from the dart.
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
    AreaCounts counts{};
    // Each row already carries its sum in nthrows, so nothing is grouped here. The aliases match
    // those in areaCounts, which lets addCounts serve both.
    auto practice = m_db.run(QStringLiteral("select targetValue as targetNumber, targetRing as targetKind,"
                                            " nthrows from practicetotals where players_id = ? and nthrows > 0"),
                             {playerId});
    if (!practice || !addCounts(*practice, counts))
        return std::nullopt;
    auto game = m_db.run(QStringLiteral("select targetscore as targetNumber, targetring as targetKind,"
                                        " nthrows from gametotals where players_id = ? and nthrows > 0"),
                         {playerId});
    if (!game || !addCounts(*game, counts))
        return std::nullopt;
    return counts;
}

std::optional<KeptAreaPlot> ReviewStore::keptAreaPlot(int playerId, ReviewArea area)
{
    const int ring = stored::targetRingNumber(area.ring);
    // One statement, so that the file is locked and read once. Its first
    // column tells what a row holds: 0 the figures of the practice column,
    // 1 those of the game column, 2 a practice tile, 3 a game tile.
    const QString sql = QStringLiteral(
        "select 0, nthrows, nhits, distsum, 0, 0 from practicetotals"
        " where players_id = ? and targetValue = ? and targetRing = ? and nthrows > 0"
        " union all select 1, nthrows, nhits, distsum, 0, 0 from gameareatotals"
        " where players_id = ? and targetscore = ? and targetring = ? and nthrows > 0"
        " union all select 2 + game, tile, mask0, mask1, mask2, mask3 from areatiles"
        " where players_id = ? and targetValue = ? and targetRing = ?");
    // Three selects with three question marks each take the same player, number and ring again.
    // The engine path below binds all of them as integers, so a value of another type would need
    // its own binding there.
    const QVariantList values{playerId, area.number, ring, playerId, area.number, ring, playerId, area.number, ring};
    KeptAreaPlot plot;
    // The columns after the first: darts, hits and the distance sum, or a
    // tile and its masks.
    const auto add = [&plot](int holds, const std::array<qint64, 5>& numbers, double sum) {
        // The masks come as signed 64-bit integers and are converted to unsigned, which keeps
        // every bit: a stored -1 becomes a mask with all 64 bits set.
        if (holds >= 2) {
            // Tiles off the picture, of darts far off it, are skipped.
            const qint64 first = numbers[0];
            // A tile number counts from that of tile (0, 0), with 1024 columns to a row. A
            // difference of 3077 is column 5 of row 3, and it is stored under the picture's own
            // index, 3 * plotTilesAcross + 5.
            const int column = int(first - keptTileNumber(0, 0)) % 1024;
            const int row = int(first - keptTileNumber(0, 0)) / 1024;
            // The first test is needed beside the upper limits: a difference of -1 gives column -1
            // and row 0, which would pass both limits and yield a negative index.
            if (first < keptTileNumber(0, 0) || column >= plotTilesAcross || row >= plotTilesAcross)
                return;
            (holds == 2 ? plot.practice : plot.game)
                .tiles.push_back({row * plotTilesAcross + column,
                                  {quint64(numbers[1]), quint64(numbers[2]), quint64(numbers[3]), quint64(numbers[4])}});
            return;
        }
        // An area with no row for practice or for games leaves that column as it was constructed.
        // The figures are assigned, not added, so this counts on one row per area in each totals
        // table.
        KeptAreaColumn& column = holds == 0 ? plot.practice : plot.game;
        column.darts = int(numbers[0]);
        column.hits = int(numbers[1]);
        column.distanceSum = sum;
    };
    // A busy area has a few thousand tiles: they are stepped through by the
    // engine's own interface where the driver hands it out, which spares a
    // value object per column and row.
    if (sqlite3* handle = engineHandle(m_db.connection())) {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        // When preparing fails, SQLite leaves the statement null, so there is nothing to finalize
        // on that path.
        if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, nullptr) == SQLITE_OK) {
            // SQLite numbers its parameters from 1, the list from 0.
            for (int i = 0; i < values.size(); ++i)
                sqlite3_bind_int64(statement, i + 1, values[i].toLongLong());
            int step = SQLITE_ROW;
            while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
                // The fourth result column holds a distance sum in rows 0 and 1 but a mask in tile
                // rows, so the kind of row decides how it is read. A mask read as a double could
                // lose bits, since a double holds whole numbers exactly only up to 53 bits.
                const int holds = sqlite3_column_int(statement, 0);
                add(holds,
                    {sqlite3_column_int64(statement, 1), sqlite3_column_int64(statement, 2),
                     holds >= 2 ? sqlite3_column_int64(statement, 3) : 0, sqlite3_column_int64(statement, 4),
                     sqlite3_column_int64(statement, 5)},
                    holds < 2 ? sqlite3_column_double(statement, 3) : 0.0);
            }
            // Finalized on success and failure alike, before anything returns: an unfinished
            // statement would keep its read lock on the file. The step result is kept in its own
            // variable because it is still needed afterwards.
            sqlite3_finalize(statement);
            // Stepping also stops on an error or a busy file, so only SQLITE_DONE shows that every
            // row was read.
            if (step == SQLITE_DONE)
                return plot;
        }
        // Rows added before a failure are thrown away; otherwise the second read would append the
        // same tiles again.
        plot = KeptAreaPlot{};
    }
    // Otherwise, or after a failure, through the driver, which tells what
    // went wrong.
    auto query = m_db.run(sql, values);
    if (!query)
        return std::nullopt;
    // The rows go through the same lambda and the same split by kind as above, so both paths build
    // the same plot. A change to the column order has to be made in both.
    while (query->next()) {
        const int holds = query->value(0).toInt();
        add(holds,
            {query->value(1).toLongLong(), query->value(2).toLongLong(),
             holds >= 2 ? query->value(3).toLongLong() : 0, query->value(4).toLongLong(), query->value(5).toLongLong()},
            holds < 2 ? query->value(3).toDouble() : 0.0);
    }
    return plot;
}

std::optional<KeptAreaCells> ReviewStore::keptAreaCells(int playerId, ReviewArea area)
{
    const int ring = stored::targetRingNumber(area.ring);
    KeptAreaCells cells;
    // The same statement runs twice, with game 0 for practice and 1 for games. If the second run
    // fails, the practice cells already read are dropped with it.
    for (const int game : {0, 1}) {
        std::vector<KeptCell>& into = game == 0 ? cells.practice : cells.game;
        auto query = m_db.run(QStringLiteral("select cell, mask from areacells where players_id = ?"
                                             " and targetValue = ? and targetRing = ? and game = ? and mask <> 0"),
                              {playerId, area.number, ring, game});
        if (!query)
            return std::nullopt;
        while (query->next()) {
            // A cell number packs two coordinates, x * 2048 + y, each shifted by keptCellOffset so
            // that it is not negative in storage. 1434250 splits into 700 and 650, and the offset
            // is then taken off both.
            const qint64 cell = query->value(0).toLongLong();
            into.push_back({QPoint(int(cell / 2048) - keptCellOffset, int(cell % 2048) - keptCellOffset),
                            quint16(query->value(1).toInt())});
        }
    }
    return cells;
}

std::optional<AreaRecord> ReviewStore::areaRecord(int playerId, ReviewArea area)
{
    const int ring = stored::targetRingNumber(area.ring);
    // Sorting by target id and then dart id keeps the darts of one set together, in the order of
    // their ids.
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

// Gives each dart as its offset from the point it was aimed at, so darts at different targets can
// be compared: a dart at x 310 with the aim at 300 gives 10. Game darts come first, then practice
// darts, each by id.
std::optional<std::vector<BoardPoint>> ReviewStore::misses(int playerId)
{
    std::vector<BoardPoint> misses;
    auto game = m_db.run(QStringLiteral("select x, y, targetscore, targetring from gamesdarts"
                                        " where players_id = ? order by id"),
                         {playerId});
    if (!game)
        return std::nullopt;
    game->setForwardOnly(true);
    while (game->next()) {
        // DartScore takes the multiplier first, so targetring, column 3, goes before targetscore,
        // column 2.
        const BoardPoint aim = aimPoint(DartScore{game->value(3).toInt(), game->value(2).toInt()});
        misses.push_back({game->value(0).toDouble() - aim.x, game->value(1).toDouble() - aim.y});
    }
    // Releases the finished game query and the rows it holds before the practice statement runs.
    game.reset();
    // The aim is known only from the target's row, so a practice dart whose target is gone drops
    // out through the join.
    auto practice = m_db.run(QStringLiteral("select d.x, d.y, t.targetValue, t.targetRing from statsthrows d"
                                            " join statstargets t on t.id = d.statstargets_id"
                                            " where d.players_id = ? order by d.id"),
                             {playerId});
    if (!practice)
        return std::nullopt;
    practice->setForwardOnly(true);
    while (practice->next()) {
        const auto ring = stored::targetRingOfNumber(practice->value(3).toInt());
        const BoardPoint aim = ring ? aimPoint(*ring, practice->value(2).toInt()) : BoardPoint{};
        misses.push_back({practice->value(0).toDouble() - aim.x, practice->value(1).toDouble() - aim.y});
    }
    return misses;
}

} // namespace tavlo
