// Training games: each set's darts are practice darts, a target row for each
// run of darts at one target, linked to the game and counted in every kept
// practice sum; a game quit keeps its darts and no score; the best score and
// the finished games are read by kind and variant; a write for a player who
// is gone stores nothing; and a cleared player's games go with the player.

#include "store/database.h"
#include "store/playerstore.h"
#include "store/practicestore.h"
#include "store/progressstore.h"
#include "store/trainingstore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Pairs of kind and variant. The two clock constants share kind 1 and differ in the second number
// alone, so a read that ignored the variant would mix their games.
constexpr StoredTrainingKind clockAny{1, 0};
constexpr StoredTrainingKind clockDoubles{1, 1};
constexpr StoredTrainingKind bobs27{2, 0};
constexpr StoredTrainingKind doubles{4, 0};

StoredTrainingDart dartAt(int value, TargetRing ring, BoardPoint at)
{
    return {value, ring, at};
}

// What personalBest reads: a best score, or none yet.
std::optional<std::optional<int>> bestOf(int score)
{
    // The outer optional is the read itself and the inner one the score, so a read that failed
    // (outer empty) never compares equal to a player without a best.
    return std::optional<std::optional<int>>(std::in_place, score);
}

// With in_place and no argument the outer optional is engaged and the inner one empty. A plain
// empty value would leave the outer one empty too, which stands for a failed read.
std::optional<std::optional<int>> noBestYet()
{
    return std::optional<std::optional<int>>(std::in_place);
}

// The first column of the first row, or -1 without a row. A count is never negative, so a query
// that yields nothing cannot pass for an expected count. An SQL null reads as 0.
int scalar(Database& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = runFixture(db, sql, values);
    return query.next() ? query.value(0).toInt() : -1;
}

// Each target row of the player's: its value, its ring, the ring the game
// aimed at and its darts, as "20/1/1:3".
QStringList targetRows(Database& db, int playerId)
{
    // The left join keeps a target row that has no link to a game; its aimed ring is then null and
    // reads as 0, so the missing link shows up as a wrong row instead of a row left out. Ordering
    // by id lets the list be compared with the order in which the targets were thrown at.
    QSqlQuery query = runFixture(db,
                                 QStringLiteral("select t.targetValue, t.targetRing, l.targetring, l.trainings_id,"
                                                " (select count(*) from statsthrows d where d.statstargets_id = t.id)"
                                                " from statstargets t left join trainingtargets l"
                                                " on l.statstargets_id = t.id where t.players_id = ? order by t.id"),
                                 {playerId});
    QStringList rows;
    while (query.next()) {
        rows << QStringLiteral("%1/%2/%3:%4")
                    .arg(query.value(0).toInt())
                    .arg(query.value(1).toInt())
                    .arg(query.value(2).toInt())
                    .arg(query.value(4).toInt());
    }
    return rows;
}

} // namespace

// Qt Test runs initTestCase once, and init and cleanup around each test and each data row, so a
// test starts with a database of its own and no messages left over. The stores are built on that
// database inside the tests and hold nothing from one test to the next.
class TestTrainingStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, and the test then runs once for each row. Renaming one means renaming the other.
    void aSetIsStoredAsPracticeDartsWithATargetRowForEachTarget_data();
    void aSetIsStoredAsPracticeDartsWithATargetRowForEachTarget();
    void aSetWhoseLastTargetCannotBeStoredLeavesNothing();
    void aGameQuitKeepsItsDartsButHasNoScoreAndIsNoBest();
    void theBestIsTheHighestOrTheLowestFinishedScoreOfTheKindAndVariant_data();
    void theBestIsTheHighestOrTheLowestFinishedScoreOfTheKindAndVariant();
    void theFinishedGamesComeOldestFirst();
    void aWriteForAPlayerWhoIsGoneStoresNothing();
    void aClearedPlayersTrainingGamesGoWithTheirTargets_data();
    void aClearedPlayersTrainingGamesGoWithTheirTargets();

private:
    // An add that returns no id gives 0.
    int addPlayer(const QString& name) { return PlayerStore(*m_db).addPlayer(name).value_or(0); }
    // A game of the kind finished with the score.
    int finishedGame(int playerId, StoredTrainingKind kind, int score);

    // Members are destroyed in reverse order, so the database goes before the prompter and the
    // environment it was made with.
    std::unique_ptr<TestEnvironment> m_env;
    FakePrompter m_prompter;
    std::unique_ptr<Database> m_db;
};

void TestTrainingStore::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestTrainingStore::init()
{
    // Cleared before the database is made, so that a message shown while it opens still counts
    // against the test in cleanup.
    m_prompter.clear();
    m_db = freshDatabase(*m_env, m_prompter);
    QVERIFY(m_db);
}

void TestTrainingStore::cleanup()
{
    // A message nobody expected fails the test and is printed with it. A test that provokes
    // messages therefore has to check them and clear the prompter before it ends.
    QVERIFY2(m_prompter.shown.isEmpty(), qPrintable(m_prompter.texts().join(QLatin1Char('\n'))));
    m_db.reset();
}

// Starts and finishes a game without storing a set; the 3 is just the dart count handed to
// finishTraining. Gives 0 if either step fails, so callers can wrap the call in QVERIFY.
int TestTrainingStore::finishedGame(int playerId, StoredTrainingKind kind, int score)
{
    TrainingStore store(*m_db);
    const std::optional<int> id = store.startTraining(playerId, kind);
    if (!id || store.finishTraining(*id, playerId, score, 3) != WriteResult::Stored)
        return 0;
    return *id;
}

void TestTrainingStore::aSetIsStoredAsPracticeDartsWithATargetRowForEachTarget_data()
{
    QTest::addColumn<QList<StoredTrainingDart>>("darts");
    // Each target row as its value, its ring, the ring the game aimed at
    // and how many darts it has.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("hits");
    const BoardPoint single1 = aimPoint(TargetRing::Single, 1);
    const BoardPoint single2 = aimPoint(TargetRing::Single, 2);
    // The dart at the centre misses, the other two hit: a dart in double 20 counts as a hit when
    // the target is single 20.
    QTest::newRow("three darts at one target make one row")
        << QList<StoredTrainingDart>{dartAt(20, TargetRing::Single, {0, 0}),
                                     dartAt(20, TargetRing::Single, {4, 150}),
                                     dartAt(20, TargetRing::Single, aimPoint(TargetRing::Double, 20))}
        << QStringList{"20/1/1:3"} << 2;
    QTest::newRow("a target hit mid-set moves the next darts to a row of their own")
        << QList<StoredTrainingDart>{dartAt(1, TargetRing::Single, {single1.x + 3, single1.y - 2}),
                                     dartAt(2, TargetRing::Single, {0, 0}),
                                     dartAt(2, TargetRing::Single, single2)}
        << QStringList{"1/1/1:1", "2/1/1:2"} << 2;
    // Rows follow runs of darts, not distinct targets: 16, 8, 16 gives three rows, although two of
    // them share a target.
    QTest::newRow("a target taken up again after another is a row again")
        << QList<StoredTrainingDart>{dartAt(16, TargetRing::Double, {0, 0}), dartAt(8, TargetRing::Double, {0, 0}),
                                     dartAt(16, TargetRing::Double, aimPoint(TargetRing::Double, 16))}
        << QStringList{"16/2/2:1", "8/2/2:1", "16/2/2:1"} << 1;
    // The target row holds ring 1 while the link holds ring 2, the one aimed at. The link is thus
    // what tells the double bull apart when the darts are read back. The dart at {2, 3} hits, the
    // one at {0, 40} is outside.
    QTest::newRow("the bull's double is kept as practice keeps the bull")
        << QList<StoredTrainingDart>{dartAt(bullNumber, TargetRing::Double, {2, 3}),
                                     dartAt(bullNumber, TargetRing::Double, {0, 40})}
        << QStringList{"25/1/2:2"} << 1;
}

void TestTrainingStore::aSetIsStoredAsPracticeDartsWithATargetRowForEachTarget()
{
    QFETCH(QList<StoredTrainingDart>, darts);
    QFETCH(QStringList, rows);
    QFETCH(int, hits);
    const int ann = addPlayer(QStringLiteral("Ann"));
    TrainingStore store(*m_db);
    const std::optional<int> game = store.startTraining(ann, doubles);
    QVERIFY(game);
    QCOMPARE(store.addSet(*game, ann, darts), WriteResult::Stored);

    QCOMPARE(targetRows(*m_db, ann), rows);
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from trainingtargets where trainings_id = ?"), {*game}),
             int(rows.size()));
    // Read back exactly as given: value, ring aimed at, point and throw order.
    QCOMPARE(store.trainingDarts(*game), std::optional(darts));
    // The game's dart count grows with the set, before the game is finished.
    QCOMPARE(scalar(*m_db, QStringLiteral("select darts from trainings where id = ?"), {*game}), int(darts.size()));
    // Each dart's distance from its target's aim point, the centre for the
    // bull, in throw order.
    QSqlQuery dist = runFixture(*m_db, QStringLiteral("select d.dist from statsthrows d join statstargets t"
                                                      " on t.id = d.statstargets_id order by t.id, d.seq"));
    for (const StoredTrainingDart& d : darts) {
        QVERIFY(dist.next());
        // The distance is taken from the target, not from the field that was hit: the dart in
        // double 20 thrown at single 20 is measured from the aim point of single 20. For the bull,
        // {2, 3} gives the square root of 13, about 3.61, and {0, 40} gives 40.
        const BoardPoint aim = d.targetValue == bullNumber ? BoardPoint{} : aimPoint(d.targetRing, d.targetValue);
        QCOMPARE(dist.value(0).toDouble(), std::hypot(d.at.x - aim.x, d.at.y - aim.y));
    }
    // No dart beyond those of the set was stored.
    QVERIFY(!dist.next());

    // The kept practice sums count the darts: the weekly figures of
    // Progress and the totals of the running totals and of Review.
    const std::optional<PracticeWeeks> weeks = ProgressStore(*m_db).practiceWeeks(ann, std::nullopt);
    QVERIFY(weeks);
    QCOMPARE(weeks->weeks.size(), 1);
    QCOMPARE(weeks->weeks[0].darts, int(darts.size()));
    QCOMPARE(weeks->weeks[0].hits, hits);
    const std::optional<PracticeTotals> totals = PracticeStore(*m_db).totals(ann);
    QVERIFY(totals);
    // The totals come per target, so they are added up before comparing. In the second data row
    // target 1 has 1 throw and 1 hit, target 2 has 2 throws and 1 hit: 3 darts and 2 hits.
    qint64 counted = 0;
    qint64 hit = 0;
    for (const PracticeTargetTotals& t : totals->targets) {
        counted += t.throws;
        hit += t.hits;
    }
    QCOMPARE(counted, qint64(darts.size()));
    QCOMPARE(hit, qint64(hits));
}

void TestTrainingStore::aSetWhoseLastTargetCannotBeStoredLeavesNothing()
{
    const int ann = addPlayer(QStringLiteral("Ann"));
    TrainingStore store(*m_db);
    const std::optional<int> game = store.startTraining(ann, clockAny);
    QVERIFY(game);
    // The trigger lets the first link in and refuses the next, so the set fails after part of it
    // has been written. The checks below then show that the earlier rows are undone too; a trigger
    // refusing the first link would not prove that for a whole target.
    QVERIFY(runFixture(*m_db, QStringLiteral("create trigger no_second_link before insert on trainingtargets "
                                             "when exists (select 1 from trainingtargets) "
                                             "begin select raise(abort, 'no second target'); end"))
                .isActive());
    QCOMPARE(store.addSet(*game, ann,
                          {dartAt(1, TargetRing::Single, aimPoint(TargetRing::Single, 1)),
                           dartAt(2, TargetRing::Single, aimPoint(TargetRing::Single, 2))}),
             WriteResult::Failed);
    // The failure is told once, not once per dart or target. The prompter is cleared afterwards
    // because cleanup accepts no messages.
    QCOMPARE(m_prompter.shown.size(), 1);
    QVERIFY(m_prompter.last().text.contains(QStringLiteral("Nothing of this request was stored.")));
    m_prompter.clear();
    // The weekly sums are in the list as well: a sum that kept darts whose rows were undone would
    // stay wrong.
    for (const char* table : {"statstargets", "statsthrows", "trainingtargets", "practiceweeks"})
        QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from %1").arg(QLatin1String(table))), 0);
    QCOMPARE(scalar(*m_db, QStringLiteral("select darts from trainings where id = ?"), {*game}), 0);
}

void TestTrainingStore::aGameQuitKeepsItsDartsButHasNoScoreAndIsNoBest()
{
    const int ann = addPlayer(QStringLiteral("Ann"));
    TrainingStore store(*m_db);
    // Quitting takes no call of its own: a game that is never passed to finishTraining counts as
    // quit, and its score stays null.
    const std::optional<int> quit = store.startTraining(ann, bobs27);
    QVERIFY(quit);
    const QList<StoredTrainingDart> set{dartAt(1, TargetRing::Double, aimPoint(TargetRing::Double, 1)),
                                        dartAt(1, TargetRing::Double, {0, 0}),
                                        dartAt(1, TargetRing::Double, {0, 0})};
    QCOMPARE(store.addSet(*quit, ann, set), WriteResult::Stored);

    QCOMPARE(store.personalBest(ann, bobs27, false), noBestYet());
    // An engaged optional holding an empty list: the read worked and found no finished game.
    QCOMPARE(store.finishedGames(ann, bobs27), std::optional(QList<TrainingRecord>{}));
    QCOMPARE(store.playedTrainings(ann), std::optional(QList<PlayedTraining>{}));
    QCOMPARE(store.trainingDarts(*quit), std::optional(set));
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from trainings where score is null")), 1);
    QCOMPARE(PracticeStore(*m_db).totals(ann)->targets.value(0).throws, 3LL);

    // A game finished later is the best, however low its score.
    const int finished = finishedGame(ann, bobs27, -27);
    QCOMPARE(store.personalBest(ann, bobs27, false), bestOf(-27));
    // One game is counted and the last id is that of the finished one, although the quit game is
    // still in the table.
    QCOMPARE(store.playedTrainings(ann), std::optional(QList<PlayedTraining>{{bobs27, 1, finished}}));
}

void TestTrainingStore::theBestIsTheHighestOrTheLowestFinishedScoreOfTheKindAndVariant_data()
{
    QTest::addColumn<bool>("lowerIsBetter");
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<int>("best");
    // The best score stands neither first nor last in both rows, so a read that took the oldest or
    // the newest game would fail.
    QTest::newRow("Bob's 27 counts points: the highest") << false << QList<int>{27, 150, -27, 90} << 150;
    QTest::newRow("Around the Clock counts darts: the fewest") << true << QList<int>{60, 41, 75} << 41;
}

void TestTrainingStore::theBestIsTheHighestOrTheLowestFinishedScoreOfTheKindAndVariant()
{
    QFETCH(bool, lowerIsBetter);
    QFETCH(QList<int>, scores);
    QFETCH(int, best);
    const int ann = addPlayer(QStringLiteral("Ann"));
    const int bo = addPlayer(QStringLiteral("Bo"));
    const StoredTrainingKind kind = lowerIsBetter ? clockDoubles : bobs27;
    for (const int score : scores)
        QVERIFY(finishedGame(ann, kind, score));
    // Better scores of another variant and of another player count for
    // neither.
    const int better = lowerIsBetter ? best - 10 : best + 10;
    QVERIFY(finishedGame(ann, lowerIsBetter ? clockAny : doubles, better));
    QVERIFY(finishedGame(bo, kind, better));
    // A game left without a score must not win, least of all where the lowest score is the best.
    QVERIFY(TrainingStore(*m_db).startTraining(ann, kind));

    QCOMPARE(TrainingStore(*m_db).personalBest(ann, kind, lowerIsBetter), bestOf(best));
}

void TestTrainingStore::theFinishedGamesComeOldestFirst()
{
    const int ann = addPlayer(QStringLiteral("Ann"));
    TrainingStore store(*m_db);
    QList<int> ids;
    for (int i = 0; i < 4; ++i)
        ids << store.startTraining(ann, clockAny).value_or(0);
    // A finished game of another kind, which the list read below must leave out.
    QVERIFY(finishedGame(ann, bobs27, 100));
    // Finished in another order than begun, the third one quit.
    QCOMPARE(store.finishTraining(ids[3], ann, 70, 70), WriteResult::Stored);
    QCOMPARE(store.finishTraining(ids[0], ann, 90, 90), WriteResult::Stored);
    QCOMPARE(store.finishTraining(ids[1], ann, 80, 80), WriteResult::Stored);
    // A game ends once: its score stands.
    QCOMPARE(store.finishTraining(ids[1], ann, 20, 20), WriteResult::Failed);

    const std::optional<QList<TrainingRecord>> games = store.finishedGames(ann, clockAny);
    QVERIFY(games);
    QList<int> order;
    QList<int> scores;
    for (const TrainingRecord& game : *games) {
        order << game.id;
        scores << game.score;
        // The games were finished with equal darts and score, so a value taken from another game's
        // row would show.
        QCOMPARE(game.darts, game.score);
        // A day of tolerance is wider than any time zone offset, so the check asks for a time near
        // now and does not depend on the zone of the machine.
        QVERIFY(std::abs(game.played.secsTo(QDateTime::currentDateTime().toUTC())) < 24 * 3600);
    }
    // Oldest means begun first: the games were finished in the order 3, 0, 1 but come as 0, 1, 3,
    // without the quit game 2.
    QCOMPARE(order, (QList<int>{ids[0], ids[1], ids[3]}));
    QCOMPARE(scores, (QList<int>{90, 80, 70}));
}

void TestTrainingStore::aWriteForAPlayerWhoIsGoneStoresNothing()
{
    const int kim = addPlayer(QStringLiteral("Kim"));
    TrainingStore store(*m_db);
    // Started before the player is retired, since a start is refused afterwards.
    const std::optional<int> game = store.startTraining(kim, clockAny);
    QVERIFY(game);
    // Cleared by another copy of Tavlo!, whose purge has not reached the
    // player's rows yet.
    QVERIFY(runFixture(*m_db, QStringLiteral("insert into retiredplayers (players_id) values (?)"), {kim}).isActive());
    QCOMPARE(store.addSet(*game, kim, {dartAt(1, TargetRing::Single, {0, 0})}), WriteResult::PlayerGone);
    QCOMPARE(store.finishTraining(*game, kim, 30, 30), WriteResult::PlayerGone);
    QVERIFY(!store.startTraining(kim, clockAny));
    for (const char* table : {"statstargets", "statsthrows", "trainingtargets"})
        QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from %1").arg(QLatin1String(table))), 0);
    // The one row is the game begun earlier, so the refused start added none. The next check shows
    // that the refused set and finish left it with no darts and no score.
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from trainings")), 1);
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from trainings where score is null and darts = 0")), 1);
    // One message for each of the three refused writes.
    QCOMPARE(m_prompter.shown.size(), 3);
    QVERIFY(m_prompter.texts().first().contains(playerGoneMessage()));
    m_prompter.clear();
}

void TestTrainingStore::aClearedPlayersTrainingGamesGoWithTheirTargets_data()
{
    QTest::addColumn<bool>("deletes");
    QTest::newRow("Reset Stats") << false;
    QTest::newRow("Delete Player") << true;
}

void TestTrainingStore::aClearedPlayersTrainingGamesGoWithTheirTargets()
{
    QFETCH(bool, deletes);
    const int kim = addPlayer(QStringLiteral("Kim"));
    const int bo = addPlayer(QStringLiteral("Bo"));
    TrainingStore store(*m_db);
    const BoardPoint d1 = aimPoint(TargetRing::Double, 1);
    for (const int player : {kim, bo}) {
        // 40 games for each player with two sets, so two target rows and 4 darts a game. Those
        // with i divisible by 4 (0, 4, up to 36) are left unfinished: 10 quit and 30 finished.
        // Both sorts have to go with the player.
        for (int i = 0; i < 40; ++i) {
            const std::optional<int> game = store.startTraining(player, bobs27);
            QVERIFY(game);
            QCOMPARE(store.addSet(*game, player,
                                  {dartAt(1, TargetRing::Double, d1), dartAt(1, TargetRing::Double, {0, 0}),
                                   dartAt(1, TargetRing::Double, d1)}),
                     WriteResult::Stored);
            QCOMPARE(store.addSet(*game, player, {dartAt(2, TargetRing::Double, {0, 0})}), WriteResult::Stored);
            if (i % 4 != 0)
                QCOMPARE(store.finishTraining(*game, player, 27 + i, 4), WriteResult::Stored);
        }
    }
    // Read before the player is cleared, as the id is needed afterwards. The last game begun has i
    // = 39 and is finished, so it is also the last one listed.
    const std::optional<int> lastOfKim = store.playedTrainings(kim)->value(0).lastId;
    QCOMPARE(store.trainingDarts(*lastOfKim)->size(), 4);

    PlayerStore players(*m_db);
    if (deletes) {
        QVERIFY(players.deletePlayer(kim));
    } else {
        // Resetting gives the player a new id and retires the old one, so the checks on kim below
        // hold for both data rows.
        const std::optional<int> kept = players.resetStats(kim);
        QVERIFY(kept);
        // The new id starts without a game.
        QCOMPARE(store.personalBest(*kept, bobs27, false), noBestYet());
        QCOMPARE(store.finishedGames(*kept, bobs27), std::optional(QList<TrainingRecord>{}));
    }
    // The cleared games' darts are read no more, before the purge as after.
    QCOMPARE(store.trainingDarts(*lastOfKim), std::optional(QList<StoredTrainingDart>{}));

    QCOMPARE(purgeRetiredPlayers(*m_db, 7), PurgeOutcome::Finished);
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from trainings where players_id = ?"), {kim}), 0);
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from statstargets where players_id = ?"), {kim}), 0);
    // A link has two ends, and one whose game or target is gone would be an orphan; both ends are
    // checked.
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from trainingtargets where trainings_id not in"
                                          " (select id from trainings) or statstargets_id not in"
                                          " (select id from statstargets)")),
             0);
    // Bo's games are as they were.
    QCOMPARE(store.finishedGames(bo, bobs27)->size(), 30);
    // Counted over the whole table: the 80 links of Bo's games, quit ones included, and none of
    // Kim's.
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from trainingtargets")), 40 * 2);
    // Bo's 80 target rows add up to two targets, double 1 and double 2.
    QCOMPARE(PracticeStore(*m_db).totals(bo)->targets.size(), 2);
}

// Runs without a GUI application, as messages go to the fake prompter. The moc file has to be
// included below because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(TestTrainingStore)
#include "tst_trainingstore.moc"
