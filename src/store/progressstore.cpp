/*
 * Reads a player's practice and finished games as series over time. Most of the adding up is done
 * in SQL, one row per week, and the loops then turn the stored text into dates and set aside rows
 * whose date is not valid. The two X01 reads share one condition and one list of bound values, so
 * they select the same games. Each read returns nothing when its statement fails and an empty
 * result when no row matches.
 */
#include "store/progressstore.h"

#include "store/database.h"
#include "store/storedtimes.h"
#include "store/storedvalues.h"

#include <QVariant>

namespace tavlo {

using stored::storedDate;
using stored::storedDateTime;

namespace {

// The Monday of a stored date's week, as practiceweeks keeps it.
const QString weekOfGame = QStringLiteral("date(creationdate, 'weekday 0', '-6 days')");
// A game counts once it is won or lost; bound with finishedX01Values.
const QString finishedX01 =
    QStringLiteral(" from games where players_id = ? and gametype in (?, ?) and result in ('W', 'L') and throws > 0");

// The order must match the question marks in finishedX01: the player, then the two game types.
// Callers add text around that condition without further placeholders, so this list is complete.
QVariantList finishedX01Values(int playerId)
{
    return {playerId, stored::gameTypeNumber(GameType::Game301), stored::gameTypeNumber(GameType::Game501)};
}

// The query must name its week column weekstart. The date can be invalid, so callers test it
// before use.
QDate weekDate(const QSqlQuery& query)
{
    return storedDate(column(query, QStringLiteral("weekstart")).toString());
}

} // namespace

// An area practised in several weeks comes once. Areas are grouped by the stored ring number, and
// within a ring the highest value comes first, so 20 stands before 19.
std::optional<QList<PracticeArea>> ProgressStore::practisedAreas(int playerId)
{
    auto query = m_db.run(QStringLiteral("select distinct targetRing, targetValue from practiceweeks "
                                         "where players_id = ? order by targetRing, targetValue desc"),
                          {playerId});
    if (!query)
        return std::nullopt;
    QList<PracticeArea> areas;
    while (query->next()) {
        const std::optional<TargetRing> ring =
            stored::targetRingOfNumber(column(*query, QStringLiteral("targetRing")).toInt());
        if (ring)
            areas.append({column(*query, QStringLiteral("targetValue")).toInt(), *ring});
    }
    return areas;
}

std::optional<PracticeWeeks> ProgressStore::practiceWeeks(int playerId, std::optional<PracticeArea> area)
{
    QString sql = QStringLiteral("select weekstart, sum(darts) as darts, sum(hits) as hits, sum(distsum) as distsum "
                                 "from practiceweeks where players_id = ?");
    QVariantList values{playerId};
    // Text and values grow together, in the same order. Without an area the sums run over
    // everything the player practised in the week.
    if (area) {
        sql += QStringLiteral(" and targetValue = ? and targetRing = ?");
        values << area->value << stored::targetRingNumber(area->ring);
    }
    sql += QStringLiteral(" group by weekstart order by weekstart");
    auto query = m_db.run(sql, values);
    if (!query)
        return std::nullopt;
    PracticeWeeks result;
    while (query->next()) {
        const int darts = column(*query, QStringLiteral("darts")).toInt();
        const QDate week = weekDate(*query);
        // Only the number of darts is kept for such a row. It is added up, since different
        // unusable week texts form separate groups.
        if (!week.isValid()) {
            result.undatedDarts += darts;
            continue;
        }
        result.weeks.append({week, darts, column(*query, QStringLiteral("hits")).toInt(),
                             column(*query, QStringLiteral("distsum")).toDouble()});
    }
    return result;
}

std::optional<QList<X01Game>> ProgressStore::x01Games(int playerId)
{
    auto query = m_db.run(QStringLiteral("select creationdate, points, throws, result") + finishedX01
                              + QStringLiteral(" order by creationdate"),
                          finishedX01Values(playerId));
    if (!query)
        return std::nullopt;
    QList<X01Game> games;
    while (query->next()) {
        const QDateTime started = storedDateTime(column(*query, QStringLiteral("creationdate")).toString());
        if (!started.isValid())
            continue;
        // Anything other than W is a loss here, because the condition lets only W and L through.
        games.append({started, column(*query, QStringLiteral("points")).toInt(),
                      column(*query, QStringLiteral("throws")).toInt(),
                      column(*query, QStringLiteral("result")).toString().compare(QStringLiteral("W"),
                                                                                   Qt::CaseInsensitive)
                          == 0});
    }
    return games;
}

std::optional<QList<WeekSums>> ProgressStore::x01WeeklyWins(int playerId)
{
    // SQLite's 'weekday 0' moves a date forward to Sunday, or leaves it if it is one, and six days
    // back from there is Monday. A Wednesday goes to the Sunday four days later and then to the
    // Monday two days before it; a Sunday belongs to the Monday before. "group by 1" means the
    // first selected column, this week.
    auto query = m_db.run(QStringLiteral("select ") + weekOfGame
                              + QStringLiteral(" as weekstart, count(*) as games, "
                                               "sum(case when result = 'W' then 1 else 0 end) as wins")
                              + finishedX01 + QStringLiteral(" group by 1 order by 1"),
                          finishedX01Values(playerId));
    if (!query)
        return std::nullopt;
    QList<WeekSums> weeks;
    while (query->next()) {
        const QDate week = weekDate(*query);
        if (week.isValid())
            weeks.append({week, column(*query, QStringLiteral("games")).toDouble(),
                          column(*query, QStringLiteral("wins")).toDouble()});
    }
    return weeks;
}

std::optional<CricketWeeks> ProgressStore::cricketWeeks(int playerId)
{
    // Marks are tested before the week is worked out, so that a game without them is not put under
    // its Monday. There its throws would add to the week's darts while sum() passes over its null
    // marks, and marks per dart would come out too low.
    auto query = m_db.run(QStringLiteral("select case when marks is null then '' else ") + weekOfGame
                              + QStringLiteral(" end as weekstart, count(*) as games, sum(throws) as darts, "
                                               "sum(marks) as marks from games where players_id = ? "
                                               "and gametype = ? and result in ('W', 'L') and throws > 0 "
                                               "group by 1 order by 1"),
                          {playerId, stored::gameTypeNumber(GameType::Cricket)});
    if (!query)
        return std::nullopt;
    CricketWeeks result;
    while (query->next()) {
        const QDate week = weekDate(*query);
        // Such a group adds only its number of games; its darts and marks stay out of the weeks.
        if (!week.isValid()) {
            result.gamesWithoutMarks += column(*query, QStringLiteral("games")).toInt();
            continue;
        }
        result.weeks.append({week, column(*query, QStringLiteral("darts")).toDouble(),
                             column(*query, QStringLiteral("marks")).toDouble()});
    }
    return result;
}

} // namespace tavlo
