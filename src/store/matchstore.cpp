/*
 * Keeps matches and their legs, each leg as two rows in matchlegs, one per side. The match's row
 * carries sums and a score that are never counted up in place: addLeg and removeLastLeg change the
 * leg rows first and then have updateSums derive everything again from the player's side rows.
 * Both first read the match's format, which also proves that the match belongs to the player. The
 * lists read the match rows alone, while readMatch joins the leg rows back into whole legs and
 * x01Weeks adds up the stored sums by week.
 */
#include "store/matchstore.h"

#include "store/database.h"
#include "store/playerstore.h"
#include "store/storedtimes.h"
#include "store/storedvalues.h"

#include <QVariant>

namespace tavlo {

using stored::gameTypeNumber;
using stored::skillNumber;
using stored::gameTypeOfNumber;
using stored::skillOfNumber;
using stored::storedDateTime;

namespace {

// matches.result, written as games.result is: '' under way, "W" won, "L"
// lost, "A" abandoned.
QString resultCode(MatchResult result)
{
    switch (result) {
    case MatchResult::UnderWay:
        return QStringLiteral("");
    case MatchResult::Won:
        return QStringLiteral("W");
    case MatchResult::Lost:
        return QStringLiteral("L");
    case MatchResult::Abandoned:
        return QStringLiteral("A");
    }
    // Reached only by a value outside the enum, which is then stored as under way.
    return QStringLiteral("");
}

MatchResult resultOfCode(const QString& code)
{
    // Case does not matter, so "w" reads as a win. An empty, NULL or unknown code reads as under
    // way.
    if (code.compare(QLatin1String("W"), Qt::CaseInsensitive) == 0)
        return MatchResult::Won;
    if (code.compare(QLatin1String("L"), Qt::CaseInsensitive) == 0)
        return MatchResult::Lost;
    if (code.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0)
        return MatchResult::Abandoned;
    return MatchResult::UnderWay;
}

// matchlegs.side: 0 the opponent, 1 the player, as sideIndex counts them.
constexpr int playerSide = 1;

Side sideOfNumber(int number)
{
    // Every number other than 1 reads as the opponent.
    return number == playerSide ? Side::Player : Side::Opponent;
}

QString notNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

std::optional<int> optionalInt(const QVariant& value)
{
    // toInt() would turn NULL into 0, so the test comes first to keep "not recorded" apart from a
    // count of zero.
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

// entryOf reads these columns by position, 0 for id up to 17 for marks. A column added or moved
// here must be moved there too; matchPage and readMatch both depend on the pair.
const QString entryColumns = QStringLiteral(
    "id, creationdate, gametype, skill, opponent, legs, sets, result, legswon, legslost, setswon, setslost, "
    "darts, points, checkouts, dartsatdouble, rounds, marks");

// Reads the row the query stands on, so next() must have succeeded before. It copies the values
// out and leaves the query where it is.
MatchEntry entryOf(const QSqlQuery& q)
{
    MatchEntry e;
    e.matchId = q.value(0).toInt();
    e.started = storedDateTime(q.value(1).toString());
    e.game = gameTypeOfNumber(q.value(2).toInt());
    e.skill = skillOfNumber(q.value(3).toInt());
    e.opponent = q.value(4).toString();
    e.format = {q.value(5).toInt(), q.value(6).toInt()};
    e.result = resultOfCode(q.value(7).toString());
    e.legsWon = q.value(8).toInt();
    e.legsLost = q.value(9).toInt();
    e.setsWon = q.value(10).toInt();
    e.setsLost = q.value(11).toInt();
    e.darts = q.value(12).toInt();
    e.points = q.value(13).toInt();
    // Checkouts and darts at a double stay empty when NULL; the other figures read as 0.
    e.checkouts = optionalInt(q.value(14));
    e.dartsAtDouble = optionalInt(q.value(15));
    e.rounds = q.value(16).toInt();
    e.marks = q.value(17).toInt();
    return e;
}

// The score of a match from its legs as the player's side rows hold them:
// legs over the whole match, and with sets, the sets that a side took by
// reaching the format's legs within them.
struct Score {
    int legsWon = 0;
    int legsLost = 0;
    int setsWon = 0;
    int setsLost = 0;
};

// The format of a match of the player's; none when there is no such match.
struct Format {
    // The legs that take a set; scoreOf looks at this only when sets is true.
    int legs = 1;
    bool sets = false;
};

// An empty answer has two causes, told apart by failed: true when the statement failed, false when
// the player has no such match. Callers ask noMatch only in the second case.
std::optional<Format> formatOf(Database& db, int matchId, int playerId, bool* failed)
{
    auto format = db.run(QStringLiteral("select legs, sets from matches where id = ? and players_id = ?"),
                         {matchId, playerId});
    *failed = !format;
    if (!format || !format->next())
        return std::nullopt;
    // A stored 0 or NULL becomes 1. The counters in scoreOf are at least 1 when compared, so a
    // format of 0 legs would never give a set to anyone.
    return Format{std::max(1, format->value(0).toInt()), format->value(1).toInt() > 0};
}

// A write that finds no match of the player's: when the player has gone (the
// match going with them) it leaves the rollback and the telling to the
// policy of writes for a player, which finds them gone; otherwise it fails.
bool noMatch(Database& db, int playerId)
{
    // The query gives 1 for a player who exists and is not retired, so a 0 means gone. If the
    // query itself fails the answer is false, and the caller's write fails with it.
    auto present = db.run(QStringLiteral("select exists (select 1 from players where id = ?) and not exists "
                                         "(select 1 from retiredplayers where players_id = ?)"),
                          {playerId, playerId});
    return present && present->next() && !present->value(0).toBool();
}

// The score from the legs as the player's side rows hold them.
std::optional<Score> scoreOf(Database& db, int matchId, Format format)
{
    // One side's rows are enough, since the player's row tells who won the leg; reading both sides
    // would count each leg twice. The order by set keeps the legs of a set together, which the
    // counters below rely on.
    auto legs = db.run(QStringLiteral("select setnum, won from matchlegs where matches_id = ? and side = ? "
                                      "order by setnum, legnum"),
                       {matchId, playerSide});
    if (!legs)
        return std::nullopt;
    Score score;
    int set = 0;
    int wonInSet = 0;
    int lostInSet = 0;
    while (legs->next()) {
        // A new set number starts both counters again, while the legs of the whole match keep
        // adding up.
        if (legs->value(0).toInt() != set) {
            set = legs->value(0).toInt();
            wonInSet = lostInSet = 0;
        }
        const bool won = legs->value(1).toInt() != 0;
        (won ? score.legsWon : score.legsLost)++;
        (won ? wonInSet : lostInSet)++;
        // Equality counts a set once, at the leg that completes it. With 3 legs to a set and the
        // player's legs won, lost, won, won, wonInSet reaches 3 at the fourth leg and setsWon goes
        // up by one, while lostInSet stays at 1.
        if (format.sets && won && wonInSet == format.legs)
            ++score.setsWon;
        if (format.sets && !won && lostInSet == format.legs)
            ++score.setsLost;
    }
    return score;
}

// The match's sums and score made again from its legs, so that adding a leg
// and taking it back move them by exactly that leg.
bool updateSums(Database& db, int matchId, int playerId, Format format)
{
    const std::optional<Score> score = scoreOf(db, matchId, format);
    if (!score)
        return false;
    // A sum over no rows is NULL, so coalesce gives 0 once the only leg has been taken back. The
    // values are bound in the order of the text: the four scores, then match and side for the
    // inner select, then match and player for the outer condition.
    auto updated = db.run(
        QStringLiteral("update matches set legswon = ?, legslost = ?, setswon = ?, setslost = ?, "
                       "(darts, points, firstninedarts, firstninepoints, checkouts, dartsatdouble, rounds, marks) = "
                       "(select coalesce(sum(darts), 0), coalesce(sum(points), 0), coalesce(sum(firstninedarts), 0), "
                       "coalesce(sum(firstninepoints), 0), coalesce(sum(checkouts), 0), "
                       "coalesce(sum(dartsatdouble), 0), coalesce(sum(rounds), 0), coalesce(sum(marks), 0) "
                       "from matchlegs where matches_id = ? and side = ?) "
                       "where id = ? and players_id = ?"),
        {score->legsWon, score->legsLost, score->setsWon, score->setsLost, matchId, playerSide, matchId, playerId});
    // An update that matches no row is no error to the engine, so the count is checked. SQLite
    // counts a matched row even if its values stay the same.
    return updated && updated->numRowsAffected() == 1;
}

// Writes one side's row of a leg. The starter and won flags are seen from that side, so at most
// one row of the pair carries each. Both the '01 and the cricket figures are written whatever the
// game is.
bool insertSide(Database& db, int matchId, const StoredLeg& leg, Side side)
{
    // The index into the leg's figures is also the number stored in the side column, so it must
    // keep agreeing with playerSide.
    const int i = sideIndex(side);
    const X01Statistics& x = leg.x01[i];
    const CricketStatistics& c = leg.cricket[i];
    return db
        .run(QStringLiteral("insert into matchlegs (matches_id, games_id, setnum, legnum, side, starter, won, "
                            "darts, points, firstninedarts, firstninepoints, checkouts, dartsatdouble, sixtyplus, "
                            "tonplus, tonfortyplus, oneeighties, highestturn, highestcheckout, rounds, marks, "
                            "fiveplusrounds) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                            "?, ?)"),
             {matchId, leg.gameId, leg.set, leg.leg, i, int(leg.starter == side), int(leg.winner == side),
              x.darts, x.points, x.firstNineDarts, x.firstNinePoints, x.checkouts, x.dartsAtDouble, x.sixtyPlus,
              x.tonPlus, x.tonFortyPlus, x.oneEighties, x.highestTurn, x.highestCheckout, c.rounds, c.marks,
              c.roundsOfFivePlus})
        .has_value();
}

} // namespace

std::optional<int> MatchStore::insertMatch(int playerId, GameType game, SkillLevel skill, const QString& opponent,
                                           MatchFormat format)
{
    // The sums and the score are not listed and take their columns' defaults until the first leg
    // makes updateSums fill them in.
    return insertForPlayer(m_db, playerId,
                           QStringLiteral("insert into matches (creationdate, players_id, gametype, skill, "
                                          "opponent, legs, sets, result) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                           {localTimestamp(), playerId, gameTypeNumber(game), skillNumber(skill), notNull(opponent),
                            format.legs, format.sets, resultCode(MatchResult::UnderWay)});
}

WriteResult MatchStore::addLeg(int matchId, int playerId, const StoredLeg& leg)
{
    return writeForPlayer(m_db, playerId, [&] {
        bool failed = false;
        // Read before anything is inserted, so no leg is added to a match that is missing or
        // another player's.
        const std::optional<Format> format = formatOf(m_db, matchId, playerId, &failed);
        if (!format)
            return !failed && noMatch(m_db, playerId);
        // updateSums must come last because it reads the rows just inserted. The chain stops at
        // the first failure, and the false undoes what was written before it.
        return insertSide(m_db, matchId, leg, Side::Opponent) && insertSide(m_db, matchId, leg, Side::Player)
            && updateSums(m_db, matchId, playerId, *format);
    });
}

WriteResult MatchStore::removeLastLeg(int matchId, int playerId)
{
    return writeForPlayer(m_db, playerId, [&] {
        bool failed = false;
        const std::optional<Format> format = formatOf(m_db, matchId, playerId, &failed);
        if (!format)
            return !failed && noMatch(m_db, playerId);
        // The last leg is the one whose row has the highest id, and both of its side rows go
        // because they share set and leg number. With no legs left the inner select is empty,
        // nothing is deleted and the call still succeeds. The result goes back to under way, so
        // taking a leg back also reopens a finished match. The leg's row in games is not touched
        // here.
        return m_db.run(QStringLiteral("delete from matchlegs where matches_id = ? and (setnum, legnum) = "
                                       "(select setnum, legnum from matchlegs where matches_id = ? "
                                       "order by id desc limit 1)"),
                        {matchId, matchId})
            && m_db.run(QStringLiteral("update matches set result = ? where id = ? and players_id = ?"),
                        {resultCode(MatchResult::UnderWay), matchId, playerId})
            && updateSums(m_db, matchId, playerId, *format);
    });
}

WriteResult MatchStore::finishMatch(int matchId, int playerId, MatchResult result)
{
    return writeForPlayer(m_db, playerId, [&] {
        // Only the result changes; the score stays as the last updateSums left it.
        auto updated = m_db.run(QStringLiteral("update matches set result = ? where id = ? and players_id = ?"),
                                {resultCode(result), matchId, playerId});
        // When no row matched, the write passes only if the player is gone; a missing match of a
        // player who is still there is a failure.
        return updated && (updated->numRowsAffected() == 1 || noMatch(m_db, playerId));
    });
}

std::optional<int> MatchStore::matchCount(int playerId)
{
    // Counts matches of every result, those under way and abandoned included.
    auto query = m_db.run(QStringLiteral("select count(*) from matches where players_id = ?"), {playerId});
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toInt();
}

// Pages run from the newest id down, and after is the last id of the page before. With ids 9, 7, 4
// and 2 and a count of 2, the first page holds 9 and 7, and after = 7 gives 4 and 2. Going by id
// instead of an offset means that a match added in between does not shift the later pages.
std::optional<QList<MatchEntry>> MatchStore::matchPage(int playerId, std::optional<int> after, int count)
{
    QString sql = QStringLiteral("select ") + entryColumns + QStringLiteral(" from matches where players_id = ?");
    // Values are added in step with the text, since the placeholders are bound by position:
    // player, then the optional id, then the limit.
    QVariantList values{playerId};
    if (after) {
        sql += QStringLiteral(" and id < ?");
        values << *after;
    }
    sql += QStringLiteral(" order by id desc limit ?");
    values << count;
    auto query = m_db.run(sql, values);
    // Nothing means the statement failed; a list without entries means there are no older matches.
    if (!query)
        return std::nullopt;
    QList<MatchEntry> entries;
    entries.reserve(count);
    while (query->next())
        entries.append(entryOf(*query));
    return entries;
}

std::optional<StoredMatch> MatchStore::readMatch(int matchId)
{
    // Looks the match up by id alone, without asking whose it is. A failed statement and an
    // unknown id both give nothing.
    auto match = m_db.run(QStringLiteral("select ") + entryColumns + QStringLiteral(" from matches where id = ?"),
                          {matchId});
    if (!match || !match->next())
        return std::nullopt;
    StoredMatch stored;
    stored.entry = entryOf(*match);
    // The entry has been copied out, so the first statement can be released before the legs are
    // read.
    match->finish();
    // Ordering by set and leg puts the two side rows of a leg next to each other, which the loop
    // needs to join them.
    auto legs = m_db.run(QStringLiteral("select games_id, setnum, legnum, side, starter, won, darts, points, "
                                        "firstninedarts, firstninepoints, checkouts, dartsatdouble, sixtyplus, "
                                        "tonplus, tonfortyplus, oneeighties, highestturn, highestcheckout, rounds, "
                                        "marks, fiveplusrounds from matchlegs where matches_id = ? "
                                        "order by setnum, legnum, id"),
                         {matchId});
    if (!legs)
        return std::nullopt;
    const bool x01 = isX01(stored.entry.game);
    while (legs->next()) {
        const int set = legs->value(1).toInt();
        const int legNum = legs->value(2).toInt();
        // A leg begins when the set or leg number differs from the last one's. Rows for set 1 leg
        // 1, set 1 leg 1 and set 1 leg 2 therefore give two legs, the first filled from two rows.
        if (stored.legs.isEmpty() || stored.legs.last().set != set || stored.legs.last().leg != legNum) {
            StoredLeg leg;
            leg.gameId = legs->value(0).toInt();
            leg.set = set;
            leg.leg = legNum;
            stored.legs.append(leg);
        }
        StoredLeg& leg = stored.legs.last();
        const Side side = sideOfNumber(legs->value(3).toInt());
        const bool won = legs->value(5).toInt() != 0;
        // Only a row with the flag set names the starter or winner, so the other side's row cannot
        // overwrite it. If neither row has it, the leg keeps its initial value.
        if (legs->value(4).toInt() != 0)
            leg.starter = side;
        if (won)
            leg.winner = side;
        X01Statistics& s = leg.x01[sideIndex(side)];
        // For other games the '01 figures stay at their defaults, though the rows hold columns for
        // them.
        if (x01) {
            s.darts = legs->value(6).toInt();
            s.points = legs->value(7).toInt();
            s.firstNineDarts = legs->value(8).toInt();
            s.firstNinePoints = legs->value(9).toInt();
            s.checkouts = legs->value(10).toInt();
            s.dartsAtDouble = legs->value(11).toInt();
            s.sixtyPlus = legs->value(12).toInt();
            s.tonPlus = legs->value(13).toInt();
            s.tonFortyPlus = legs->value(14).toInt();
            s.oneEighties = legs->value(15).toInt();
            s.highestTurn = legs->value(16).toInt();
            s.highestCheckout = legs->value(17).toInt();
            // A leg won counts its darts as the figures of legs won do.
            if (won && s.darts > 0) {
                // These three have no columns and are derived here: a leg won in 15 darts gives a
                // best leg of 15, one leg won and 15 darts in legs won. A won leg with 0 darts is
                // passed over, so that it cannot become a best leg of 0.
                s.bestLeg = s.darts;
                s.legsWon = 1;
                s.dartsInLegsWon = s.darts;
            }
        }
        CricketStatistics& c = leg.cricket[sideIndex(side)];
        c.rounds = legs->value(18).toInt();
        c.marks = legs->value(19).toInt();
        c.roundsOfFivePlus = legs->value(20).toInt();
    }
    return stored;
}

// The weeks come oldest first, and a week without '01 matches has no entry. 'weekday 0' moves a
// date on to Sunday, or leaves it if it is one, and six days back is Monday: Wednesday the 12th
// goes to Sunday the 16th and then to Monday the 10th, as does Sunday the 16th itself.
std::optional<QList<X01Week>> MatchStore::x01Weeks(int playerId)
{
    // The week's Monday by the rule the practice weeks keep; matches kept
    // before their legs were (single games of older files) know none of
    // these figures and are left out.
    auto query = m_db.run(QStringLiteral("select date(creationdate, 'weekday 0', '-6 days') as weekstart, "
                                         "sum(firstninedarts), sum(firstninepoints), sum(checkouts), "
                                         "sum(dartsatdouble) from matches where players_id = ? "
                                         "and gametype in (?, ?) and firstninedarts is not null and darts > 0 "
                                         "group by 1 order by 1"),
                          {playerId, gameTypeNumber(GameType::Game301), gameTypeNumber(GameType::Game501)});
    if (!query)
        return std::nullopt;
    QList<X01Week> weeks;
    while (query->next()) {
        const QDateTime week = storedDateTime(query->value(0).toString());
        // SQLite's date() gives NULL for a creation date it cannot read; such a group has no week
        // to stand under and is left out.
        if (!week.isValid())
            continue;
        // Follows the order of the select list: first-nine darts, first-nine points, checkouts,
        // darts at a double.
        weeks.append({week.date(), query->value(1).toInt(), query->value(2).toInt(), query->value(3).toInt(),
                      query->value(4).toInt()});
    }
    return weeks;
}

} // namespace tavlo
