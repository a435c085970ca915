// The sums the file keeps beside the darts always give the figures that
// working them out afresh from every dart gives, and the plots Review draws
// from the darts in memory are those every dart painted gives: after
// any sequence of practice sets, game darts, Reset Stats, Delete Player,
// transactions that fail and darts taken out by another writer; after an
// older file, one of version 8 with its kept plots among them, is brought up
// to date; and after the program is killed while it writes.

#include "board/geometry.h"
#include "opponent/skillprofile.h"
#include "practice/runningtotals.h"
#include "review/reviewfigures.h"
#include "store/database.h"
#include "store/plotdarts.h"
#include "store/schemasteps.h"
#include "store/gamestore.h"
#include "store/playerstore.h"
#include "store/practicestore.h"
#include "store/profilestore.h"
#include "store/retiredpurge.h"
#include "store/reviewstore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Feeds the stores seeded random darts and compares what they read from kept sums with the same
// figures computed from the dart rows. Thrower draws the darts; practiceSet, gameDarts, takeOut
// and failedTransaction turn them into writes, and compareFigures reads both ways for one player
// and fails at the first difference. The tests vary what happens between comparisons: resets,
// purges, a database set back to an older state, a killed writer. That writer is this same
// executable, started again with an environment variable that sends main into writeForever instead
// of the tests.
constexpr TargetRing targetRings[] = {TargetRing::Single, TargetRing::Double, TargetRing::Triple};

// Random practice and game darts, now and then at the same distance as an
// earlier one or exactly on the edge of a 1/16 pixel, where the kept
// distance counts change bucket.
class Thrower {
public:
    // The seed fixes the whole run of draws, so a failing seed can be run again. The standard
    // fixes the numbers of mt19937 but not those of the distributions, so another standard library
    // may draw other darts from the same seed.
    explicit Thrower(unsigned seed) : m_random(seed) {}

    // Both ends can come up: uniform(0, 2) gives 0, 1 or 2. The low value must not exceed the high
    // one.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    std::pair<int, TargetRing> target()
    {
        // The bull often, for darts in both bulls and on the wire between.
        const int n = uniform(1, 26);
        // 21 to 26 all become the bull, 6 draws in 26 or about 23 in a hundred. A ring is drawn
        // for the other numbers alone, so the bull uses one random number less.
        return n > 20 ? std::pair{bullNumber, TargetRing::Single} : std::pair{n, targetRings[uniform(0, 2)]};
    }

    BoardPoint near(BoardPoint aim)
    {
        // Some darts miss the board altogether.
        const double u = std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
        // One dart in ten scatters with a deviation of 120, three in ten with 6 and the rest with
        // 25. Tight groups put several darts in one pixel, while the wide ones reach far out.
        std::normal_distribution<double> scatter(0.0, u < 0.1 ? 120.0 : u < 0.4 ? 6.0 : 25.0);
        return {aim.x + scatter(m_random), aim.y + scatter(m_random)};
    }

    double distance(BoardPoint a, BoardPoint b)
    {
        // The result may differ from the true distance between the points. That does no harm,
        // because both ways of working out a figure start from the stored value.
        const double d = std::hypot(a.x - b.x, a.y - b.y);
        // Rounds down to a sixteenth: 10.3 * 16 is 164.8, so 164 / 16 gives 10.25.
        if (chance(0.2))
            return std::floor(d * 16.0) / 16.0;
        // Reached by the darts not rounded above, so about 8 in 100 repeat an earlier distance.
        // The list must not be empty, or the upper end of the draw would be -1.
        if (chance(0.1) && !m_earlier.empty())
            return m_earlier[std::size_t(uniform(0, int(m_earlier.size()) - 1))];
        m_earlier.push_back(d);
        return d;
    }

private:
    std::mt19937 m_random;
    // The unrounded distances handed out so far, from which repeats are drawn.
    std::vector<double> m_earlier;
};

// One practice set as the drill stores it.
bool practiceSet(Database& db, Thrower& t, int playerId)
{
    // The result is true for a set left without darts as well; false means that the store refused
    // the target or the darts.
    PracticeStore store(db);
    const auto [value, ring] = t.target();
    const std::optional<int> targetId = store.insertTarget(playerId, value, ring);
    if (!targetId)
        return false;
    // A set left before "Confirm Darts" keeps its target without darts.
    if (t.chance(0.1))
        return true;
    // The bull has no ring and number to look up a point for, so a default BoardPoint serves as
    // the aim.
    const BoardPoint aim = value == bullNumber ? BoardPoint{} : aimPoint(ring, value);
    QList<PracticeDart> darts;
    for (int i = 0; i < 3; ++i) {
        const BoardPoint at = t.near(aim);
        // Ring and number come from where the dart landed, even when the distance beside them was
        // rounded or repeated.
        darts.append({at, t.distance(at, aim), ringAndNumber(pointRadius(at.x, at.y), pointAngle(at.x, at.y))});
    }
    return store.insertDarts(playerId, *targetId, darts);
}

// A few turns of a game with "Keep Target Stats", the cork dart first.
bool gameDarts(Database& db, Thrower& t, int playerId)
{
    GameStore store(db);
    const std::optional<int> gameId = store.insertGame(playerId, GameType::Game501, SkillLevel::Master,
                                                       QStringLiteral("Computer"));
    if (!gameId)
        return false;
    const int darts = t.uniform(3, 18);
    for (int i = 0; i < darts; ++i) {
        const DartScore target = i == 0 ? DartScore{1, bullNumber} : DartScore{t.uniform(1, 3), t.uniform(1, 20)};
        const BoardPoint aim = i == 0 ? BoardPoint{} : aimPoint(target);
        const BoardPoint at = t.near(aim);
        if (store.insertGameDart(*gameId, playerId, (i + 2) / 3, i % 3, at, t.distance(at, aim),
                                 pointScore(at.x, at.y), target)
            != WriteResult::Stored)
            return false;
    }
    return true;
}

// Rows written in a transaction that is then given up: none of them, and
// nothing of their sums, stays.
void failedTransaction(Database& db, Thrower& t, int playerId)
{
    static_cast<void>(db.inTransaction([&] {
        gameDarts(db, t, playerId);
        const std::optional<int> target = PracticeStore(db).insertTarget(playerId, 20, TargetRing::Triple);
        if (target)
            db.run(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
                                  " values (?, ?, 0, 0, 115, 3, 20, 3)"),
                   {playerId, *target});
        return false;
    }));
}

// Some darts or targets of the player taken out by another writer, one
// statement each, as with the sqlite3 shell.
void takeOut(Database& db, Thrower& t, int playerId)
{
    static const char* const tables[] = {"statsthrows", "statstargets", "gamesdarts"};
    // Up to four rows go, from a table drawn anew each time. A table without rows of the player is
    // passed over, so a call can also remove nothing.
    for (int i = t.uniform(1, 4); i > 0; --i) {
        const QString table = QLatin1String(tables[t.uniform(0, 2)]);
        // A table name cannot be bound to a placeholder, so it is put into the text; the id is
        // bound.
        QSqlQuery ids = runFixture(db, QStringLiteral("select id from %1 where players_id = ?").arg(table),
                                   {playerId});
        QList<int> found;
        while (ids.next())
            found << ids.value(0).toInt();
        // Ends the reading statement before the same table is written to.
        ids.finish();
        if (found.isEmpty())
            continue;
        runFixture(db, QStringLiteral("delete from %1 where id = ?").arg(table),
                   {found[t.uniform(0, int(found.size()) - 1)]});
    }
}

// Every row the statement gives, its columns joined by blanks.
QStringList rowsOf(Database& db, const char* sql)
{
    // The rows come in the order of the statement, so lists that are to be compared need an order
    // by. NULL and an empty text look the same here.
    QStringList rows;
    QSqlQuery q = runFixture(db, QString::fromLatin1(sql));
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i)
            fields << q.value(i).toString();
        rows << fields.join(QLatin1Char(' '));
    }
    return rows;
}

// An area's plot as Review draws it, from the darts in memory, and as
// painting every dart's disc one by one draws it: practice darts black,
// then game darts red.
QImage blankPicture()
{
    QImage picture(boardPictureSize, boardPictureSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without the fill, two pictures with the same dots could
    // still differ.
    picture.fill(Qt::transparent);
    return picture;
}

QImage plotPicture(const AreaSpots& spots)
{
    QImage picture = blankPicture();
    paintAreaDots(picture, spots.practice, Qt::black);
    paintAreaDots(picture, spots.game, QColor(240, 0, 0));
    return picture;
}

QImage everyDotPicture(const AreaRecord& record)
{
    QImage picture = blankPicture();
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    for (const auto& [darts, colour] : {std::pair{&record.practice, QColor(Qt::black)},
                                        std::pair{&record.game, QColor(240, 0, 0)}}) {
        painter.setBrush(colour);
        for (const RecordedDart& d : *darts)
            painter.drawEllipse(boardToPicture(d.at), 2.0, 2.0);
    }
    painter.end();
    return picture;
}

} // namespace

class TestKeptSums : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyFigureEqualsOneWorkedOutAfresh_data();
    void everyFigureEqualsOneWorkedOutAfresh();
    void clearingThePlayerWithMostDartsLeavesEveryoneElsesSumsRight_data();
    void clearingThePlayerWithMostDartsLeavesEveryoneElsesSumsRight();
    void anOlderFileGetsSumsOfTheDartsItHolds();
    void aFileOfVersionEightGetsFiguresAndPlotsOfTheDartsItHolds();
    void aMigrationThatFailsLeavesTheFileAsItWas();
    void killingTheProgramWhileItWritesLeavesTheSumsRight();
    void dartsRecordedWhileAPurgeRunsAreAllKept();

private:
    // Compares every figure kept for the player with the one worked out
    // from all the darts.
    void compareFigures(int playerId, const char* step);
    void makeOlder();

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    // Counts the comparisons in which the player had enough darts for a model, so that a test can
    // prove it did not compare empty profiles all along.
    int m_profilesCompared = 0;
};

void TestKeptSums::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    m_prompter = std::make_unique<FakePrompter>();
}

void TestKeptSums::init()
{
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    // The prompter is shared by all tests, and compareFigures takes any message in it for a failed
    // statement.
    m_prompter->clear();
}

void TestKeptSums::cleanup()
{
    m_db.reset();
}

void TestKeptSums::compareFigures(int playerId, const char* step)
{
    const QByteArray where = QByteArray(step) + " for player " + QByteArray::number(playerId);
    PracticeStore practice(*m_db);
    for (const bool cm : {false, true}) {
        for (const auto& [value, ring] : {std::pair{20, TargetRing::Triple}, std::pair{20, TargetRing::Single},
                                          std::pair{bullNumber, TargetRing::Single}, std::pair{16, TargetRing::Double},
                                          std::pair{3, TargetRing::Triple}}) {
            const auto kept = computeRunningTotals(practice, playerId, value, ring, cm);
            const auto afresh = recomputeRunningTotals(practice, playerId, value, ring, cm);
            QVERIFY2(kept && afresh, where);
            QVERIFY2(*kept == *afresh, where + ": running totals " + kept->allHit.toUtf8() + " "
                                           + kept->averageToAny.toUtf8() + " / " + afresh->allHit.toUtf8() + " "
                                           + afresh->averageToAny.toUtf8());
        }
    }
    const std::optional<PlotDarts> plotDarts = PlotDarts::read(*m_db, playerId);
    QVERIFY2(plotDarts && plotDarts->playerId() == playerId, where);
    for (const ReviewArea area : {ReviewArea{TargetRing::Triple, 20}, ReviewArea{TargetRing::Single, 20},
                                  ReviewArea{TargetRing::Single, bullNumber}, ReviewArea{TargetRing::Double, 16},
                                  ReviewArea{TargetRing::Triple, 3}, ReviewArea{TargetRing::Single, 11}}) {
        const auto kept = ReviewStore(*m_db).keptAreaFigures(playerId, area);
        const auto record = ReviewStore(*m_db).areaRecord(playerId, area);
        QVERIFY2(kept && record, where);
        for (const bool cm : {false, true}) {
            QVERIFY2(areaFigureTexts(areaFigures(kept->practice), cm)
                         == areaFigureTexts(areaFigures(area, record->practice), cm),
                     where + ": practice figures of " + reviewAreaName(area).toUtf8());
            QVERIFY2(areaFigureTexts(areaFigures(kept->game), cm) == areaFigureTexts(areaFigures(area, record->game), cm),
                     where + ": game figures of " + reviewAreaName(area).toUtf8());
        }
        // The darts in memory are the area's, and the plot drawn from them
        // is the one every dart painted gives.
        QVERIFY2(plotDarts->holds(area, *kept), where + ": darts in memory of " + reviewAreaName(area).toUtf8());
        QVERIFY2(plotPicture(plotDarts->area(area)) == everyDotPicture(*record),
                 where + ": plot of " + reviewAreaName(area).toUtf8());
    }

    const auto keptCounts = ReviewStore(*m_db).keptAreaCounts(playerId);
    const auto counts = ReviewStore(*m_db).areaCounts(playerId);
    QVERIFY2(keptCounts && counts && *keptCounts == *counts, where + ": area counts");

    const auto kept = readSkillProfile(*m_db, playerId);
    const auto distances = ProfileStore(*m_db).distances(playerId);
    QVERIFY2(kept && distances, where);
    const SkillProfile afresh = profileFromDistances(*distances);
    QCOMPARE(kept->samples, afresh.samples);
    QCOMPARE(kept->model.has_value(), afresh.model.has_value());
    if (kept->model) {
        ++m_profilesCompared;
        for (int k = 0; k < 4; ++k) {
            QVERIFY2(kept->model->bands[k].inner == afresh.model->bands[k].inner, where + ": inner edge");
            // The farthest band may end at three times the mean, whose last
            // digits depend on the order in which the distances are added.
            QVERIFY2(std::abs(kept->model->bands[k].outer - afresh.model->bands[k].outer) < 1e-9,
                     where + ": outer edge");
        }
        QVERIFY2(kept->model->wildness == afresh.model->wildness, where + ": wildness");
    }
    QVERIFY2(m_prompter->shown.isEmpty(), where + ": a statement failed");
}

void TestKeptSums::everyFigureEqualsOneWorkedOutAfresh_data()
{
    QTest::addColumn<unsigned>("seed");
    // The u matters: the type of the value has to be that of the column, which is unsigned.
    QTest::newRow("an evening of practice, games and resets, drawn from seed 1") << 1u;
    QTest::newRow("another such evening, drawn from seed 2") << 2u;
    QTest::newRow("a third, drawn from seed 3") << 3u;
}

void TestKeptSums::everyFigureEqualsOneWorkedOutAfresh()
{
    QFETCH(unsigned, seed);
    Thrower t(seed);
    // Each write waits for the disk otherwise; the order and content of
    // the rows stay the same.
    runFixture(*m_db, "pragma synchronous = off");
    PlayerStore players(*m_db);
    // The rows of a cleared player are removed a few at a time, as other
    // steps come between.
    players.setPurgeStarter([] {});
    QList<int> ids{*players.addPlayer(QStringLiteral("Ann")), *players.addPlayer(QStringLiteral("Bo"))};
    m_profilesCompared = 0;
    int purgeSteps = 0;
    for (int step = 0; step < 200; ++step) {
        const int who = t.uniform(0, 1);
        const int roll = t.uniform(0, 109);
        const char* what = "";
        if (roll >= 100) {
            what = "darts taken out";
            takeOut(*m_db, t, ids[who]);
        } else if (roll < 55) {
            what = "a practice set";
            QVERIFY(practiceSet(*m_db, t, ids[who]));
        } else if (roll < 85) {
            what = "game darts";
            QVERIFY(gameDarts(*m_db, t, ids[who]));
        } else if (roll < 88) {
            what = "part of a purge";
            int transactions = t.uniform(1, 12);
            QVERIFY(purgeRetiredPlayers(*m_db, 5, [&] { return transactions-- > 0; }) != PurgeOutcome::Failed);
            ++purgeSteps;
        } else if (roll < 90) {
            what = "a failed transaction";
            failedTransaction(*m_db, t, ids[who]);
            m_prompter->clear();
        } else if (roll < 96 || step < 100) {
            // Resets come late enough that profiles have been built first.
            if (step < 100)
                continue;
            what = "Reset Stats";
            const std::optional<int> kept = players.resetStats(ids[who]);
            QVERIFY(kept);
            ids[who] = *kept;
        } else {
            what = "Delete Player";
            QVERIFY(players.deletePlayer(ids[who]));
            ids[who] = *players.addPlayer(QStringLiteral("New %1").arg(step));
        }
        for (const int id : ids) {
            compareFigures(id, what);
            if (QTest::currentTestFailed())
                return;
        }
    }
    QVERIFY(m_profilesCompared > 0);
    QVERIFY(purgeSteps > 0);
    QCOMPARE(purgeRetiredPlayers(*m_db), PurgeOutcome::Finished);
    const auto scalarOf = [this](const QString& sql) {
        QSqlQuery q = runFixture(*m_db, sql);
        return q.next() ? q.value(0).toInt() : -1;
    };
    for (const int id : ids)
        compareFigures(id, "the end of the purge");
    // Nothing is left under an id that is no longer a player's.
    for (const char* table : {"statstargets", "statsthrows", "games", "gamesdarts", "practicetotals",
                              "distcounts", "gameareatotals", "practiceweeks"})
        QCOMPARE(scalarOf(QStringLiteral("select count(*) from %1 where players_id not in (select id from players)")
                              .arg(QLatin1String(table))),
                 0);
    QCOMPARE(scalarOf(QStringLiteral("select count(*) from retiredplayers")), 0);
    QCOMPARE(scalarOf(QStringLiteral("select count(*) from summarypause")), 0);
}

void TestKeptSums::clearingThePlayerWithMostDartsLeavesEveryoneElsesSumsRight_data()
{
    QTest::addColumn<bool>("deletes");
    QTest::newRow("Reset Stats of the player with most darts") << false;
    QTest::newRow("deleting the player with most darts") << true;
}

void TestKeptSums::clearingThePlayerWithMostDartsLeavesEveryoneElsesSumsRight()
{
    QFETCH(bool, deletes);
    Thrower t(11);
    runFixture(*m_db, "pragma synchronous = off");
    PlayerStore players(*m_db);
    const int ann = *players.addPlayer(QStringLiteral("Ann"));
    const int bo = *players.addPlayer(QStringLiteral("Bo"));
    for (int i = 0; i < 60; ++i)
        QVERIFY(i % 4 == 0 ? gameDarts(*m_db, t, ann) : practiceSet(*m_db, t, ann));
    for (int i = 0; i < 6; ++i)
        QVERIFY(i % 2 == 0 ? gameDarts(*m_db, t, bo) : practiceSet(*m_db, t, bo));
    // Rows the program does not write but another writer might: Bo's darts
    // at one of Ann's targets and in one of Ann's games.
    QVERIFY(runFixture(*m_db, QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist,"
                                             " score, ring) select ?, max(id), 0, 1, 2, 3.5, 20, 1 from statstargets"
                                             " where players_id = ?"),
                       {bo, ann})
                .isActive());
    QVERIFY(runFixture(*m_db, QStringLiteral("insert into gamesdarts (creationDate, games_id, players_id, setseq,"
                                             " dartseq, x, y, dist, score, ring, targetscore, targetring)"
                                             " select '2026-01-01 10:00:00', max(id), ?, 1, 0, 3, 110, 7.25, 20, 3,"
                                             " 20, 3 from games where players_id = ?"),
                       {bo, ann})
                .isActive());
    // And Ann's in one of Bo's games.
    QVERIFY(runFixture(*m_db, QStringLiteral("insert into gamesdarts (creationDate, games_id, players_id, setseq,"
                                             " dartseq, x, y, dist, score, ring, targetscore, targetring)"
                                             " select '2026-01-01 10:00:00', max(id), ?, 1, 0, -2, 100, 6.5, 20, 3,"
                                             " 20, 3 from games where players_id = ?"),
                       {ann, bo})
                .isActive());
    compareFigures(bo, "before");
    players.setPurgeStarter([] {});
    std::optional<int> annAfter;
    if (deletes) {
        QVERIFY(players.deletePlayer(ann));
    } else {
        annAfter = players.resetStats(ann);
        QVERIFY(annAfter && *annAfter != ann);
    }
    // The weekly sums of the players there are, as kept and as built afresh
    // from the darts left.
    const auto weeks = [&](bool afresh) {
        if (afresh) {
            runFixture(*m_db, "savepoint afresh");
            runFixture(*m_db, "delete from practiceweeks");
            for (const int id : {annAfter.value_or(ann), bo})
                runFixture(*m_db, practiceWeeksOfPlayerStatement(), {id});
        }
        const QStringList rows = rowsOf(*m_db, "select players_id, targetValue, targetRing, weekstart, darts, hits,"
                                               " round(distsum, 6) from practiceweeks"
                                               " where players_id in (select id from players) order by 1, 2, 3, 4");
        if (afresh)
            runFixture(*m_db, "rollback to afresh"), runFixture(*m_db, "release afresh");
        return rows;
    };
    for (const QString when : {"before the purge", "after the purge"}) {
        const QByteArray where = (deletes ? "Delete Player, " : "Reset Stats, ") + when.toUtf8();
        compareFigures(bo, where.constData());
        if (annAfter)
            compareFigures(*annAfter, where.constData());
        const QStringList kept = weeks(false);
        QVERIFY(!kept.isEmpty());
        QCOMPARE(kept, weeks(true));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(purgeRetiredPlayers(*m_db, 7), PurgeOutcome::Finished);
    }
    // The triggers are back: new darts are counted.
    QVERIFY(practiceSet(*m_db, t, bo) && gameDarts(*m_db, t, bo));
    compareFigures(bo, "new darts");
    QSqlQuery triggers = runFixture(*m_db, "select count(*) from sqlite_master where type = 'trigger'");
    QVERIFY(triggers.next());
    // They are all the file's triggers.
    QCOMPARE(triggers.value(0).toInt(), int(keptSumTriggers().size()));
}

// What the version before the kept sums left: the same tables and darts,
// none of the sums, the triggers or the distance indexes.
void TestKeptSums::makeOlder()
{
    for (const char* sql : {"drop view gamedartfigures", "drop table gameareatotals",
                            "drop trigger statsthrows_added", "drop trigger statsthrows_removed",
                            "drop trigger statstargets_added", "drop trigger statstargets_removed",
                            "drop trigger statstargets_removed_darts", "drop trigger gamesdarts_added",
                            "drop trigger gamesdarts_removed", "drop view practicedartfigures",
                            "drop index statsthrows_player_dist", "drop index gamesdarts_player_dist",
                            "drop table distcounts", "drop table practicetotals",
                            "drop table aimpoints", "drop table summarypause", "pragma user_version = 2"})
        QVERIFY(runFixture(*m_db, QString::fromLatin1(sql)).isActive());
}

void TestKeptSums::anOlderFileGetsSumsOfTheDartsItHolds()
{
    Thrower t(7);
    PlayerStore players(*m_db);
    const QList<int> ids{*players.addPlayer(QStringLiteral("Ann")), *players.addPlayer(QStringLiteral("Bo"))};
    for (int i = 0; i < 150; ++i) {
        QVERIFY(i % 3 == 0 ? gameDarts(*m_db, t, ids[i % 2]) : practiceSet(*m_db, t, ids[i % 2]));
    }
    makeOlder();
    m_db->close();

    QString reason;
    QVERIFY2(m_db->open(m_env->databaseFile(), &reason), qPrintable(reason));
    QVERIFY(m_db->upgradedFromOlderVersion());
    QSqlQuery version = runFixture(*m_db, "pragma user_version");
    QVERIFY(version.next());
    QCOMPARE(version.value(0).toInt(), Database::schemaVersion);
    version.finish();
    for (const int id : ids)
        compareFigures(id, "the first open by this version");
    QVERIFY(readSkillProfile(*m_db, ids[0])->model.has_value());
}

void TestKeptSums::aFileOfVersionEightGetsFiguresAndPlotsOfTheDartsItHolds()
{
    Thrower t(9);
    runFixture(*m_db, "pragma synchronous = off");
    PlayerStore players(*m_db);
    const QList<int> ids{*players.addPlayer(QStringLiteral("Ann")), *players.addPlayer(QStringLiteral("Bo"))};
    for (int i = 0; i < 120; ++i)
        QVERIFY(i % 3 == 0 ? gameDarts(*m_db, t, ids[i % 2]) : practiceSet(*m_db, t, ids[i % 2]));
    takeOut(*m_db, t, ids[0]);
    m_db->close();

    // The same rows in a file of version 8, whose triggers keep its plots
    // as they go in.
    const QString older = QDir(m_env->root()).filePath(QStringLiteral("version8.db"));
    QFile::remove(older);
    {
        OtherConnection db(older);
        QSqlQuery query(db.connection());
        int reached = 0;
        writeSchemaStepByStep(query, [&](int version) {
            reached = version;
            return version < 8;
        });
        QCOMPARE(reached, 8);
        QVERIFY(db.exec(QStringLiteral("pragma application_id = %1").arg(Database::applicationId)));
        QVERIFY(db.exec(QStringLiteral("pragma user_version = 8")));
        QVERIFY(query.prepare(QStringLiteral("attach database ? as current")));
        query.addBindValue(m_env->databaseFile());
        QVERIFY(query.exec());
        for (const char* table : {"players", "games", "statstargets", "statsthrows", "gamesdarts"})
            QVERIFY(db.exec(QStringLiteral("insert into main.%1 select * from current.%1").arg(QLatin1String(table))));
        QVERIFY(db.exec(QStringLiteral("detach database current")));
        QSqlQuery cells(db.connection());
        QVERIFY(cells.exec(QStringLiteral("select count(*) from areatiles")) && cells.next());
        QVERIFY(cells.value(0).toInt() > 50);
    }
    QVERIFY(QFile::remove(m_env->databaseFile()));
    QVERIFY(QFile::rename(older, m_env->databaseFile()));

    QString reason;
    QVERIFY2(m_db->open(m_env->databaseFile(), &reason), qPrintable(reason));
    QVERIFY(m_db->upgradedFromOlderVersion());
    for (const int id : ids)
        compareFigures(id, "the step from version 8");
    // No picture is left in the file.
    QSqlQuery left = runFixture(*m_db, "select count(*) from sqlite_master where name in ('areaspots', 'areacells',"
                                       " 'areatiles', 'tilestamps', 'tileplaces', 'gametotals')");
    QVERIFY(left.next());
    QCOMPARE(left.value(0).toInt(), 0);
    left.finish();
    // And the triggers keep the sums from here on.
    for (int i = 0; i < 30; ++i)
        QVERIFY(i % 3 == 0 ? gameDarts(*m_db, t, ids[i % 2]) : practiceSet(*m_db, t, ids[i % 2]));
    for (const int id : ids)
        compareFigures(id, "darts after the step from version 8");
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestKeptSums::aMigrationThatFailsLeavesTheFileAsItWas()
{
    Thrower t(8);
    const int ann = *PlayerStore(*m_db).addPlayer(QStringLiteral("Ann"));
    QVERIFY(practiceSet(*m_db, t, ann));
    // The table created next takes the name of a view that makeOlder drops, so creating that view
    // again must fail.
    makeOlder();
    // A name the new version needs for itself, taken by a table.
    QVERIFY(runFixture(*m_db, "create table practicedartfigures (x integer)").isActive());
    m_db->close();
    // Read after the close, when the database has written what it had to write. The inner block
    // closes the file again before the database opens it.
    QByteArray before;
    {
        QFile f(m_env->databaseFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        before = f.readAll();
    }

    QString reason;
    QVERIFY(!m_db->open(m_env->databaseFile(), &reason));
    QVERIFY2(reason.startsWith("The file could not be brought up to date for this version of Tavlo!: "),
             qPrintable(reason));
    QVERIFY(Database::openFailureText(m_env->databaseFile(), reason).contains("The file has not been changed."));
    QFile f(m_env->databaseFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Every byte must match, the version number included, so a later attempt finds the same older
    // file.
    QCOMPARE(f.readAll(), before);
}

void TestKeptSums::killingTheProgramWhileItWritesLeavesTheSumsRight()
{
    const QString file = m_env->databaseFile();
    const int ann = *PlayerStore(*m_db).addPlayer(QStringLiteral("Ann"));
    // The child process opens the same file, so this one lets go of it first.
    m_db->close();
    // The rounds share one file: each writer goes on from what the last kill and the purge after
    // it left.
    for (int round = 0; round < 3; ++round) {
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // This variable makes main run the writer instead of the tests; without it the child would
        // start the whole test program again.
        env.insert(QStringLiteral("TAVLO_KEPT_SUMS_WRITER"), file);
        env.insert(QStringLiteral("TAVLO_KEPT_SUMS_PLAYER"), QString::number(ann));
        env.insert(QStringLiteral("TAVLO_KEPT_SUMS_SEED"), QString::number(round));
        writer.setProcessEnvironment(env);
        writer.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(writer.waitForStarted());
        // The writer prints a line after its first pass through the loop, so the kill falls among
        // the writes and not into the start of the program.
        QVERIFY(writer.waitForReadyRead(10000));
        // Waits 150, 270 and 390 milliseconds, so the kills come at different depths of the work.
        QTest::qWait(150 + 120 * round);
        // kill gives the process no chance to finish or roll back. What it had open is left to
        // SQLite's recovery at the next open.
        writer.kill();
        QVERIFY(writer.waitForFinished());

        QString reason;
        QVERIFY2(m_db->open(file, &reason), qPrintable(reason));
        // Ann as Reset Stats last left her, and the rows of her earlier ids
        // as far as their purge had gone.
        QSqlQuery current = runFixture(*m_db, "select id from players where name = 'Ann'");
        QVERIFY(current.next());
        const int now = current.value(0).toInt();
        current.finish();
        compareFigures(now, "a kill");
        // The writer purges a little at a time, so rows of earlier ids may remain. Their removal
        // must not disturb the current sums either.
        QCOMPARE(purgeRetiredPlayers(*m_db), PurgeOutcome::Finished);
        compareFigures(now, "the purge after a kill");
        m_db->close();
        if (QTest::currentTestFailed())
            return;
    }
}

void TestKeptSums::dartsRecordedWhileAPurgeRunsAreAllKept()
{
    Thrower t(21);
    PlayerStore players(*m_db);
    const int ann = *players.addPlayer(QStringLiteral("Ann"));
    const int bo = *players.addPlayer(QStringLiteral("Bo"));
    // Enough of Ann's darts that their purge takes many transactions.
    runFixture(*m_db, "pragma synchronous = off");
    QVERIFY(runFixture(*m_db, "with recursive n(i) as (select 1 union all select i + 1 from n where i < 8000)"
                              " insert into statstargets (creationdate, players_id, targetValue, targetRing)"
                              " select '2026-03-01 10:00:00', ?, 20, 3 from n",
                       {ann})
                .isActive());
    QVERIFY(runFixture(*m_db, "insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
                              " select t.players_id, t.id, k.seq, k.seq * 2.5, 104.0 - t.id % 30, 3.5 + k.seq, 20, 3"
                              " from statstargets t cross join (select 1 as seq union all select 2 union all select 3) k"
                              " where t.players_id = ?",
                       {ann})
                .isActive());
    m_prompter->clear();
    players.setPurgeStarter([] {});
    QVERIFY(players.deletePlayer(ann));

    RetiredRowsPurge purge(*m_db);
    QSignalSpy finished(&purge, &RetiredRowsPurge::finished);
    purge.start();
    int sets = 0;
    int setsDuringThePurge = 0;
    while (finished.isEmpty() && sets < 2000) {
        QVERIFY(practiceSet(*m_db, t, bo));
        ++sets;
        QCoreApplication::processEvents();
        if (finished.isEmpty())
            ++setsDuringThePurge;
    }
    QVERIFY(!finished.isEmpty() || finished.wait(30000));
    // The window's statements waited their turn; none failed.
    QVERIFY2(setsDuringThePurge >= 3, qPrintable(QString::number(setsDuringThePurge)));
    QVERIFY(m_prompter->shown.isEmpty());
    QSqlQuery targets = runFixture(*m_db, "select count(*) from statstargets where players_id = ?", {bo});
    QVERIFY(targets.next());
    QCOMPARE(targets.value(0).toInt(), sets);
    targets.finish();
    compareFigures(bo, "the purge");
    for (const char* table : {"statstargets", "statsthrows", "practicetotals", "distcounts", "practiceweeks"}) {
        QSqlQuery left = runFixture(*m_db, QStringLiteral("select count(*) from %1 where players_id = ?")
                                               .arg(QLatin1String(table)),
                                    {ann});
        QVERIFY(left.next());
        QCOMPARE(left.value(0).toInt(), 0);
    }
}

// The writer the crash test kills: practice sets, game darts, now and then
// a Reset Stats and the purge of the rows it leaves, for ever.
static int writeForever()
{
    Database db;
    QString reason;
    if (!db.open(qEnvironmentVariable("TAVLO_KEPT_SUMS_WRITER"), &reason))
        return 2;
    int player = qEnvironmentVariableIntValue("TAVLO_KEPT_SUMS_PLAYER");
    Thrower t(unsigned(qEnvironmentVariableIntValue("TAVLO_KEPT_SUMS_SEED")));
    PlayerStore players(db);
    players.setPurgeStarter([] {});
    bool told = false;
    for (int i = 0;; ++i) {
        if (i % 3 == 0)
            gameDarts(db, t, player);
        else
            practiceSet(db, t, player);
        if (i % 97 == 96)
            player = players.resetStats(player).value_or(player);
        // The rows of the earlier ids are removed meanwhile, a few at a time;
        // what one round leaves, the next goes on with.
        int transactions = 3;
        static_cast<void>(purgeRetiredPlayers(db, 20, [&] { return transactions-- > 0; }));
        if (!told) {
            std::fputs("writing\n", stdout);
            std::fflush(stdout);
            told = true;
        }
    }
}

// Written out instead of using Qt Test's macro because the program has two roles. The application
// object comes first, since the event loop and the path of the executable depend on it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TAVLO_KEPT_SUMS_WRITER"))
        return writeForever();
    TestKeptSums test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keptsums.moc"
