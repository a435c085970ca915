#pragma once

// A statistics database of a player who has thrown for years: one million
// recorded darts, four fifths of them in practice sets and one fifth in
// games, plus a second player with a few thousand darts that no figure of the
// first player may ever include. Built once into a temporary folder and
// shared by every benchmark of a run. The darts span ten years, in sessions
// about thirteen hours apart, so that figures over time have weeks to show.
// Ten thousand training games take their darts from the practice sets.
//
// The rows hold exactly the integers the program writes: practice darts as
// the practice store records them (ring 1/2/3, 0 on a ring wire, a bull as
// ring 1 with score 50 or 25, off the board ring -999 with score 0), game
// darts as the game recorder does (the DartScore of the landing point and of
// the point aimed at, the bull aimed at as (1, 25) at the centre).

#include "board/geometry.h"
#include "match/gamerecords.h"
#include "store/database.h"
#include "store/storedvalues.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <array>
#include <chrono>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <utility>

namespace tavlo::bench {

inline constexpr int lifetimePlayer = 1;
inline constexpr int otherPlayer = 2;
inline constexpr int lifetimeDarts = 1'000'000;
inline constexpr int otherPlayerDarts = 4'500;

// Which share of the darts is thrown in games.
inline constexpr double gameShare = 0.2;

using stored::practiceRingAndScore;
using stored::targetRingNumber;

struct PracticeTarget {
    int value;
    TargetRing ring;
};

// A darts player's own choice of practice targets: the treble 20 and the 20
// bed most, then the 19s, the bull, the favourite doubles, and now and then
// anything at all.
class TargetPicker {
public:
    PracticeTarget next(std::mt19937& random)
    {
        const double u = m_unit(random);
        if (u < 0.25)
            return {20, TargetRing::Triple};
        if (u < 0.40)
            return {20, TargetRing::Single};
        if (u < 0.48)
            return {19, TargetRing::Triple};
        if (u < 0.53)
            return {19, TargetRing::Single};
        if (u < 0.61)
            return {bullNumber, TargetRing::Single};
        if (u < 0.73) {
            static constexpr int favourites[] = {20, 16, 8, 10, 12, 18, 4};
            std::uniform_int_distribution<int> pick(0, 6);
            return {favourites[pick(random)], TargetRing::Double};
        }
        std::uniform_int_distribution<int> number(1, 20);
        std::uniform_int_distribution<int> ring(0, 2);
        constexpr TargetRing rings[] = {TargetRing::Single, TargetRing::Double, TargetRing::Triple};
        return {number(random), rings[ring(random)]};
    }

private:
    std::uniform_real_distribution<double> m_unit{0.0, 1.0};
};

// Where a dart aimed at aim lands: mostly a round scatter of a club player,
// now and then a wild dart far off.
class Scatter {
public:
    explicit Scatter(double sigma) : m_normal(0.0, sigma) {}
    BoardPoint land(BoardPoint aim, std::mt19937& random)
    {
        if (m_unit(random) < 0.03) {
            const double r = 60.0 + 120.0 * m_unit(random);
            const double a = 2.0 * std::numbers::pi * m_unit(random);
            return {aim.x + r * std::cos(a), aim.y + r * std::sin(a)};
        }
        return {aim.x + m_normal(random), aim.y + m_normal(random)};
    }

private:
    std::normal_distribution<double> m_normal;
    std::uniform_real_distribution<double> m_unit{0.0, 1.0};
};

// Prepared inserts, bound and run again for every row.
class LifetimeWriter {
public:
    explicit LifetimeWriter(QSqlDatabase connection)
        : m_db(connection), m_player(connection), m_target(connection), m_throw(connection), m_game(connection),
          m_gameDart(connection), m_finish(connection)
    {
        m_ok = m_player.prepare(QStringLiteral("insert into players (id, creationdate, name) values (?, ?, ?)"))
            && m_target.prepare(QStringLiteral("insert into statstargets (creationdate, players_id, targetValue, "
                                               "targetRing) values (?, ?, ?, ?)"))
            && m_throw.prepare(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, "
                                              "dist, score, ring) values (?, ?, ?, ?, ?, ?, ?, ?)"))
            && m_game.prepare(QStringLiteral("insert into games (creationdate, players_id, gametype, skill, "
                                             "opponent, result, throws, points, bestset, outset) "
                                             "values (?, ?, ?, ?, ?, '', 0, 0, 0, 0)"))
            && m_gameDart.prepare(QStringLiteral("insert into gamesdarts (creationDate, games_id, players_id, "
                                                 "setseq, dartseq, x, y, dist, score, ring, targetscore, "
                                                 "targetring) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            && m_finish.prepare(QStringLiteral("update games set result = ?, throws = ?, points = ?, bestset = ?, "
                                               "outset = ?, marks = ? where id = ?"));
        if (!m_ok)
            fail(m_player);
    }

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

    bool player(int id, const QString& when, const QString& name)
    {
        return exec(m_player, {id, when, name});
    }

    // Three darts at one practice target.
    bool practiceSet(int playerId, const QString& when, PracticeTarget target, Scatter& scatter,
                     std::mt19937& random)
    {
        if (!exec(m_target, {when, playerId, target.value, targetRingNumber(target.ring)}))
            return false;
        const qlonglong targetId = m_target.lastInsertId().toLongLong();
        const BoardPoint aim = target.value == bullNumber ? BoardPoint{} : aimPoint(target.ring, target.value);
        for (int seq = 0; seq < 3; ++seq) {
            const BoardPoint at = scatter.land(aim, random);
            const stored::RingAndScore stored =
                practiceRingAndScore(ringAndNumber(pointRadius(at.x, at.y), pointAngle(at.x, at.y)));
            if (!exec(m_throw, {playerId, targetId, seq, at.x, at.y, std::hypot(at.x - aim.x, at.y - aim.y),
                                stored.score, stored.ring}))
                return false;
        }
        return true;
    }

    std::optional<qlonglong> game(int playerId, const QString& when, int gameType)
    {
        if (!exec(m_game, {when, playerId, gameType, 3, QStringLiteral("Computer")}))
            return std::nullopt;
        return m_game.lastInsertId().toLongLong();
    }

    // One game dart aimed at the target marker's score.
    bool gameDart(qlonglong gameId, int playerId, const QString& when, int turn, int index, DartScore targetMarker,
                  Scatter& scatter, std::mt19937& random)
    {
        const RecordedTarget target = recordedTarget(targetMarker);
        const BoardPoint at = scatter.land(target.point, random);
        const DartScore landed = pointScore(at.x, at.y);
        m_lastLanded = landed;
        return exec(m_gameDart, {when, gameId, playerId, turn, index, at.x, at.y,
                                 std::hypot(at.x - target.point.x, at.y - target.point.y), landed.number,
                                 landed.multiplier, target.target.number, target.target.multiplier});
    }

    // Where the last game dart landed.
    DartScore lastLanded() const { return m_lastLanded; }

    // points: the '01 points scored; marks: a cricket game's marks, or
    // nothing for an '01 game.
    bool finishGame(qlonglong gameId, bool won, int throws, int points = 0, QVariant marks = QVariant())
    {
        return exec(m_finish, {won ? QStringLiteral("W") : QStringLiteral("L"), throws, points, 0, 0, marks, gameId});
    }

    bool begin() { return m_db.transaction() || fail(m_db.lastError().text()); }
    bool commit() { return m_db.commit() || fail(m_db.lastError().text()); }

private:
    bool exec(QSqlQuery& query, const QVariantList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        return query.exec() || fail(query);
    }
    bool fail(const QSqlQuery& query) { return fail(query.lastError().text()); }
    bool fail(const QString& why)
    {
        m_error = why;
        m_ok = false;
        return false;
    }

    QSqlDatabase m_db;
    QSqlQuery m_player, m_target, m_throw, m_game, m_gameDart, m_finish;
    bool m_ok = true;
    QString m_error;
    DartScore m_lastLanded;
};

// The targets of one turn in a game: '01 games go for the treble 20 (the 19
// when the 20 is blocked), and finish on a double; cricket goes down from
// the 20 to the bull.
inline DartScore gameTarget(int gameType, int turn, int turns, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    if (gameType == 1) {
        static constexpr int cricket[] = {20, 19, 18, 17, 16, 15, bullNumber};
        const int step = std::min(6, (turn - 1) * 7 / std::max(1, turns));
        const int number = cricket[step];
        return number == bullNumber ? DartScore{1, bullNumber} : DartScore{unit(random) < 0.8 ? 3 : 1, number};
    }
    if (turn >= turns - 1) {
        static constexpr int doubles[] = {20, 16, 8, 10, 12, 18, 4, 2, 1, 7, 14};
        std::uniform_int_distribution<int> pick(0, 10);
        return unit(random) < 0.7 ? DartScore{2, doubles[pick(random)]} : DartScore{1, 1 + pick(random)};
    }
    const double u = unit(random);
    if (u < 0.75)
        return {3, 20};
    if (u < 0.9)
        return {3, 19};
    return {1, 20};
}

// Records darts for the player until about `darts` are stored: four fifths
// (or 1 - gameShare) in practice sets, the rest in games with a cork dart.
inline bool recordLifetime(LifetimeWriter& w, int playerId, int darts, double sigma, std::mt19937& random,
                           QDateTime& clock)
{
    Scatter scatter(sigma);
    TargetPicker picker;
    const int practiceSets = int(darts * (1.0 - gameShare)) / 3;
    const int gameDarts = darts - 3 * practiceSets;
    std::uniform_int_distribution<int> gameTurns(6, 14);
    std::uniform_int_distribution<int> gameTypes(1, 3);
    std::bernoulli_distribution won(0.45);

    int setsDone = 0;
    int gameDartsDone = 0;
    const int batch = 50'000;
    int inBatch = 0;
    if (!w.begin())
        return false;
    // Practice and games alternate as in a player's evenings: a session of
    // practice sets, then a game.
    while (setsDone < practiceSets || gameDartsDone < gameDarts) {
        const int sessionSets = std::min(practiceSets - setsDone, 40);
        const QString when = clock.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        for (int s = 0; s < sessionSets; ++s) {
            if (!w.practiceSet(playerId, when, picker.next(random), scatter, random))
                return false;
        }
        setsDone += sessionSets;
        inBatch += sessionSets * 3;
        if (gameDartsDone < gameDarts) {
            const int type = gameTypes(random);
            const std::optional<qlonglong> game = w.game(playerId, when, type);
            if (!game)
                return false;
            const int turns = gameTurns(random);
            int thrown = 0;
            int points = 0;
            int marks = 0;
            if (!w.gameDart(*game, playerId, when, 0, 1, DartScore{1, bullNumber}, scatter, random))
                return false;
            ++gameDartsDone;
            for (int turn = 1; turn <= turns && gameDartsDone < gameDarts; ++turn) {
                const DartScore target = gameTarget(type, turn, turns, random);
                for (int index = 0; index < 3 && gameDartsDone < gameDarts; ++index) {
                    if (!w.gameDart(*game, playerId, when, turn, index, target, scatter, random))
                        return false;
                    const DartScore landed = w.lastLanded();
                    points += landed.points();
                    if (landed.number == bullNumber || landed.number >= 15)
                        marks += landed.multiplier;
                    ++gameDartsDone;
                    ++thrown;
                }
            }
            const int start = type == 2 ? 301 : 501;
            if (!w.finishGame(*game, won(random), thrown, type == 1 ? 0 : std::min(points, start),
                              type == 1 ? QVariant(marks) : QVariant()))
                return false;
            inBatch += thrown + 1;
        }
        // About thirteen hours from one session to the next: the million
        // darts span ten years.
        clock = clock.addSecs(47'340);
        if (inBatch >= batch) {
            if (!w.commit() || !w.begin())
                return false;
            inBatch = 0;
        }
    }
    return w.commit();
}

// How many matches and single games the lifetime player has: a row for
// every game, as a file kept before matches gains them, and matches of legs
// between them up to this many.
inline constexpr int lifetimeMatches = 20'000;

// The player's games given their matches rows: each finished game a single
// game whose figures beyond the average are not known, as the schema step
// that brought in matches writes them, and after each game matches of two
// or three legs (first to 2) on the same evening, with both sides' figures of
// each leg, until the player has `total` of them (none for total 0).
inline bool recordMatches(QSqlDatabase db, int playerId, int total, std::mt19937& random)
{
    QSqlQuery games(db);
    games.setForwardOnly(true);
    if (!games.exec(QStringLiteral("select id, creationdate, gametype, result, throws, points, marks from games "
                                   "where players_id = %1 and result in ('W', 'L') order by id")
                        .arg(playerId)))
        return false;
    struct Game {
        qlonglong id;
        QString when;
        int type;
        bool won;
        int throws, points;
        QVariant marks;
    };
    QList<Game> list;
    while (games.next())
        list.append({games.value(0).toLongLong(), games.value(1).toString(), games.value(2).toInt(),
                     games.value(3).toString() == QLatin1String("W"), games.value(4).toInt(), games.value(5).toInt(),
                     games.value(6)});
    games.finish();
    QSqlQuery match(db);
    QSqlQuery leg(db);
    QSqlQuery sums(db);
    if (!match.prepare(QStringLiteral("insert into matches (creationdate, players_id, gametype, skill, opponent, legs, "
                                      "sets, result, legswon, legslost, darts, points, firstninedarts, "
                                      "firstninepoints, checkouts, dartsatdouble, rounds, marks) values "
                                      "(?, ?, ?, 3, 'Computer', ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !leg.prepare(QStringLiteral("insert into matchlegs (matches_id, games_id, setnum, legnum, side, starter, "
                                       "won, darts, points, firstninedarts, firstninepoints, checkouts, "
                                       "dartsatdouble, sixtyplus, tonplus, tonfortyplus, oneeighties, highestturn, "
                                       "highestcheckout, rounds, marks, fiveplusrounds) values "
                                       "(?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !sums.prepare(QStringLiteral("update matches set legswon = ?, legslost = ?, result = ?, darts = ?, "
                                        "points = ?, firstninedarts = ?, firstninepoints = ?, checkouts = ?, "
                                        "dartsatdouble = ?, rounds = ?, marks = ? where id = ?")))
        return false;
    const auto exec = [](QSqlQuery& q, const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        return q.exec();
    };
    const QVariant unknown(QMetaType::fromType<int>());
    const int extras = std::max(0, total - int(list.size()));
    std::uniform_int_distribution<int> between(0, 1'000'000);
    const auto any = [&](int low, int high) { return low + between(random) % (high - low + 1); };
    if (!db.transaction())
        return false;
    for (qsizetype k = 0; k < list.size(); ++k) {
        const Game& g = list[k];
        const bool cricket = g.type == 1;
        const bool marksKept = cricket && !g.marks.isNull();
        if (!exec(match, {g.when, playerId, g.type, 1, g.won ? QStringLiteral("W") : QStringLiteral("L"),
                          int(g.won), int(!g.won), cricket ? 0 : g.throws, cricket ? 0 : g.points, unknown, unknown,
                          unknown, unknown, marksKept ? (g.throws + 2) / 3 : 0, marksKept ? g.marks.toInt() : 0}))
            return false;
        const qsizetype more = (k + 1) * extras / list.size() - k * extras / list.size();
        for (qsizetype m = 0; m < more; ++m) {
            if (!exec(match, {g.when, playerId, g.type, 2, QStringLiteral(""), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
                return false;
            const qlonglong matchId = match.lastInsertId().toLongLong();
            int won = 0;
            int lost = 0;
            std::array<int, 7> player{}; // darts, points, first nine darts and points, checkouts, at double, rounds
            int playerMarks = 0;
            for (int number = 1; won < 2 && lost < 2; ++number) {
                const bool playerWins = between(random) % 2 == 0;
                (playerWins ? won : lost)++;
                for (int side = 0; side < 2; ++side) {
                    const bool wins = (side == 1) == playerWins;
                    const int darts = cricket ? 0 : any(15, 33);
                    const int points = cricket ? 0 : wins ? (g.type == 2 ? 301 : 501) : any(200, 460);
                    const int nine = cricket ? 0 : 9;
                    const int ninePoints = cricket ? 0 : any(90, 230);
                    const int atDouble = cricket ? 0 : wins ? any(1, 6) : any(0, 3);
                    const int rounds = cricket ? any(8, 20) : 0;
                    const int marks = cricket ? rounds * any(10, 30) / 10 : 0;
                    if (!exec(leg, {matchId, g.id, number, side, int((number + side) % 2 == 0), int(wins), darts,
                                    points, nine, ninePoints, int(wins && !cricket), atDouble, cricket ? 0 : any(1, 5),
                                    cricket ? 0 : any(0, 3), cricket ? 0 : any(0, 1), cricket ? 0 : any(0, 1),
                                    cricket ? 0 : any(60, 180), wins && !cricket ? any(2, 120) : 0, rounds, marks,
                                    cricket ? any(0, 3) : 0}))
                        return false;
                    if (side == 1) {
                        player[0] += darts;
                        player[1] += points;
                        player[2] += nine;
                        player[3] += ninePoints;
                        player[4] += int(wins && !cricket);
                        player[5] += atDouble;
                        player[6] += rounds;
                        playerMarks += marks;
                    }
                }
            }
            if (!exec(sums, {won, lost, won == 2 ? QStringLiteral("W") : QStringLiteral("L"), player[0], player[1],
                             player[2], player[3], player[4], player[5], player[6], playerMarks, matchId}))
                return false;
        }
    }
    return db.commit();
}

// How many training games the lifetime player has: each one a run of eight
// of the player's practice targets in a row, so that their darts are among
// the million, linked to the game as the training store links them.
inline constexpr int lifetimeTrainings = 10'000;
inline constexpr int targetsPerTraining = 8;

// The player's training games, spread evenly over the practice targets,
// of every kind and variant; one in twenty quit (no score), the others with
// a score such as the game gives.
inline bool recordTrainings(QSqlDatabase db, int playerId, int total, std::mt19937& random)
{
    QSqlQuery targets(db);
    targets.setForwardOnly(true);
    if (!targets.exec(QStringLiteral("select id, creationdate, targetRing from statstargets where players_id = %1 "
                                     "order by id")
                          .arg(playerId)))
        return false;
    struct Target {
        qlonglong id;
        QString when;
        int ring;
    };
    QList<Target> list;
    while (targets.next())
        list.append({targets.value(0).toLongLong(), targets.value(1).toString(), targets.value(2).toInt()});
    targets.finish();
    if (list.size() < qsizetype(total) * targetsPerTraining)
        return false;
    QSqlQuery game(db);
    QSqlQuery link(db);
    if (!game.prepare(QStringLiteral("insert into trainings (creationdate, players_id, kind, variant, score, darts) "
                                     "values (?, ?, ?, ?, ?, ?)"))
        || !link.prepare(QStringLiteral("insert into trainingtargets (trainings_id, statstargets_id, targetring) "
                                        "values (?, ?, ?)")))
        return false;
    const auto exec = [](QSqlQuery& q, const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        return q.exec();
    };
    static constexpr std::pair<int, int> kinds[] = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 1},
                                                    {3, 2}, {3, 3}, {4, 0}, {4, 1}};
    std::uniform_int_distribution<int> between(0, 1'000'000);
    const auto any = [&](int low, int high) { return low + between(random) % (high - low + 1); };
    if (!db.transaction())
        return false;
    for (int g = 0; g < total; ++g) {
        const qsizetype first = qsizetype(g) * list.size() / total;
        const auto [kind, variant] = kinds[any(0, int(std::size(kinds)) - 1)];
        const int score = kind == 1 ? any(35, 110) : kind == 2 ? any(-27, 420) : kind == 3 ? any(0, 10) : any(0, 27);
        const QVariant stored = any(0, 19) == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(score);
        if (!exec(game, {list[first].when, playerId, kind, variant, stored, 3 * targetsPerTraining}))
            return false;
        const qlonglong id = game.lastInsertId().toLongLong();
        for (qsizetype t = first; t < first + targetsPerTraining; ++t) {
            if (!exec(link, {id, list[t].id, list[t].ring}))
                return false;
        }
    }
    return db.commit();
}

// The database file of one run. Built by the benchmark's main() before the
// benchmarks run (and closed before the application object goes).
class LifetimeDatabase {
public:
    static LifetimeDatabase*& shared()
    {
        static LifetimeDatabase* db = nullptr;
        return db;
    }

    LifetimeDatabase()
    {
        build();
    }

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString fileName() const { return m_fileName; }
    Database& db() { return m_db; }

private:
    void build()
    {
        if (!m_folder.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        m_fileName = QDir(m_folder.path()).filePath(QStringLiteral("tavlo.db"));
        // TAVLO_BENCH_DB=file starts from a copy of a file kept earlier with
        // TAVLO_BENCH_KEEP_DB, instead of building one.
        const QString reuse = qEnvironmentVariable("TAVLO_BENCH_DB");
        if (!reuse.isEmpty()) {
            if (!QFile::copy(reuse, m_fileName)) {
                m_error = QStringLiteral("cannot copy ") + reuse;
                return;
            }
            m_ok = m_db.open(m_fileName, &m_error);
            // An older file is brought up to date by the open; keeping it
            // spares later runs the upgrade.
            const QString keep = qEnvironmentVariable("TAVLO_BENCH_KEEP_DB");
            if (m_ok && !keep.isEmpty()) {
                m_db.close();
                QFile::remove(keep);
                QFile::copy(m_fileName, keep);
                m_ok = m_db.open(m_fileName, &m_error);
            }
            return;
        }
        const auto started = std::chrono::steady_clock::now();
        {
            Database builder;
            if (!builder.open(m_fileName, &m_error))
                return;
            LifetimeWriter w(builder.connection());
            std::mt19937 random(19790401);
            QDateTime clock(QDate(2016, 3, 1), QTime(19, 0));
            const QString when = clock.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            if (!w.ok() || !w.player(lifetimePlayer, when, QStringLiteral("Regular"))
                || !w.player(otherPlayer, when, QStringLiteral("Visitor"))
                || !recordLifetime(w, lifetimePlayer, lifetimeDarts, 24.0, random, clock)
                || !recordLifetime(w, otherPlayer, otherPlayerDarts, 40.0, random, clock)) {
                m_error = w.error();
                return;
            }
            if (!recordMatches(builder.connection(), lifetimePlayer, lifetimeMatches, random)
                || !recordMatches(builder.connection(), otherPlayer, 0, random)) {
                m_error = QStringLiteral("the matches could not be recorded");
                return;
            }
            if (!recordTrainings(builder.connection(), lifetimePlayer, lifetimeTrainings, random)) {
                m_error = QStringLiteral("the training games could not be recorded");
                return;
            }
            // No ANALYZE: the program never runs it, so the planner sees
            // the file as a player's file would be.
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr, "lifetime database: %d + %d darts, %.1f MB, built in %.1f s (%s)\n", lifetimeDarts,
                     otherPlayerDarts, double(QFileInfo(m_fileName).size()) / (1024.0 * 1024.0), seconds,
                     qPrintable(m_fileName));
        // TAVLO_BENCH_KEEP_DB=file keeps a copy for looking at the query
        // plans afterwards (sqlite3 file "explain query plan ...").
        const QString keep = qEnvironmentVariable("TAVLO_BENCH_KEEP_DB");
        if (!keep.isEmpty()) {
            QFile::remove(keep);
            if (!QFile::copy(m_fileName, keep))
                std::fprintf(stderr, "cannot copy the database to %s\n", qPrintable(keep));
        }
        m_ok = m_db.open(m_fileName, &m_error);
    }

    QTemporaryDir m_folder;
    QString m_fileName;
    Database m_db;
    bool m_ok = false;
    QString m_error;
};

} // namespace tavlo::bench
