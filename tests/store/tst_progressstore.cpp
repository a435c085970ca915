// The figures over time: weekly sums of practice, '01 and cricket games,
// their moving averages, and the upgrade of an older file that gains them.

#include "match/gamerecorder.h"
#include "progress/progressfigures.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "store/progressstore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// The ids under which init stores the two players. The rows of `other` are there to be left out of
// Kim's figures.
constexpr int kim = 1;
constexpr int other = 2;

// "date=value" for each point, values to two decimals, so a row of
// expected figures reads like the chart.
QString written(const QList<ProgressPoint>& points)
{
    // QString::number rounds to two decimals, so 5 hits in 9 darts, times 100, is written 55.56
    // and an expected row needs no tolerance.
    QStringList parts;
    for (const ProgressPoint& p : points)
        parts << p.at.date().toString(Qt::ISODate) + QLatin1Char('=') + QString::number(p.value, 'f', 2);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The tests mainly write dated rows straight into the tables, ask ProgressStore for sums by week
// or by game, turn them into lines with weeklyRatio or x01Averages, and compare the text that
// written() makes of them. The practice rows bypass the program's own writers, so the weekly sums
// have to follow from the inserts and deletes alone.
class TestProgressStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void practiceIsSummedByWeekWithAFourWeekMovingAverage_data();
    void practiceIsSummedByWeekWithAFourWeekMovingAverage();
    void dartsOfATargetWithoutAReadableDateAreCountedApart();
    void dartsThatGoLeaveTheWeeklySums_data();
    void dartsThatGoLeaveTheWeeklySums();
    void x01GamesGiveAveragesPerGameAndTheShareWonPerWeek();
    void cricketGivesMarksPerRoundAndCountsGamesWithoutMarks();
    void aCricketGameStoresThePlayersMarks();
    void aFileOfTheVersionBeforeIsUpgradedWithItsPracticeSummed();

private:
    void seedPractice();
    void target(int id, int player, const QString& when, int value, int ring);
    void dart(int target, int player, int score, int ring, double dist);
    void game(int player, const QString& when, int type, const QString& result, int throws, int points,
              const QVariant& marks);

    // Members are destroyed from the last to the first, so the database goes before the prompter
    // it was given and before the environment its file lives in.
    std::unique_ptr<TestEnvironment> m_env;
    FakePrompter m_prompter;
    std::unique_ptr<Database> m_db;
};

void TestProgressStore::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_prompter.clear();
    m_db = freshDatabase(*m_env, m_prompter);
    QVERIFY(m_db);
    // The ids are given outright because they have to match the constants kim and other.
    runFixture(*m_db, QStringLiteral("insert into players (id, creationdate, name) values (1, '2025-01-01 10:00:00', "
                                     "'Kim'), (2, '2025-01-01 10:00:00', 'Other')"));
}

void TestProgressStore::cleanup()
{
    // A message shown to the user during a test fails it, and the joined texts say which one it
    // was.
    QVERIFY2(m_prompter.shown.isEmpty(), qPrintable(m_prompter.texts().join(QLatin1Char('\n'))));
    // The database is closed before the environment that holds its file is taken away.
    m_db.reset();
    m_env.reset();
}

// The date is stored as the text given, so a test can also store one that cannot be read. value
// and ring name the area aimed at: 16 with 2 is Double 16, 20 with 1 is any 20.
void TestProgressStore::target(int id, int player, const QString& when, int value, int ring)
{
    runFixture(*m_db, QStringLiteral("insert into statstargets (id, creationdate, players_id, targetValue, targetRing) "
                                     "values (?, ?, ?, ?, ?)"),
               {id, when, player, value, ring});
}

// The row carries no date, so the week of a dart has to come from its target. The position stays
// at 0 because the figures tested here rest on score, ring and dist. Note that dist is the last
// parameter but is bound before score.
void TestProgressStore::dart(int target, int player, int score, int ring, double dist)
{
    runFixture(*m_db, QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, "
                                     "ring) values (?, ?, 0, 0, 0, ?, ?, ?)"),
               {player, target, dist, score, ring});
}

// marks is a QVariant so that {} stores null, a game whose marks are unknown, which is not the
// same as a game with 0 marks.
void TestProgressStore::game(int player, const QString& when, int type, const QString& result, int throws,
                             int points, const QVariant& marks)
{
    runFixture(*m_db, QStringLiteral("insert into games (creationdate, players_id, gametype, skill, opponent, result, "
                                     "throws, points, bestset, outset, marks) values (?, ?, ?, 2, 'Computer', ?, ?, "
                                     "?, 0, 0, ?)"),
               {when, player, type, result, throws, points, marks});
}

// Three weeks of Kim's practice, the third two weeks after the second, and a
// week of another player's.
void TestProgressStore::seedPractice()
{
    // Week of Monday 3 March 2025.
    target(1, kim, QStringLiteral("2025-03-04 20:00:00"), 16, 2);
    // Target 1 gives 1 hit in 3 darts and distances of 10 + 20 + 30 = 60, so Double 16 alone
    // stands at 33.33 and 20.00 this week.
    dart(1, kim, 16, 2, 10);   // hit
    dart(1, kim, 16, 1, 20);   // the single: no hit at a double
    dart(1, kim, 0, -999, 30); // off the board
    target(2, kim, QStringLiteral("2025-03-05 20:00:00"), 20, 1);
    // Target 2 adds 2 hits in 3 darts and a distance of 15. The whole week comes to 3 hits in 6
    // darts, 50.00, and a mean distance of 75 / 6 = 12.50.
    dart(2, kim, 20, 3, 5); // any ring of the number hits "Any"
    dart(2, kim, 20, 1, 5);
    dart(2, kim, 1, 1, 5);
    // Sunday 16 March closes the next week.
    target(3, kim, QStringLiteral("2025-03-16 23:00:00"), 25, 1);
    // 2 hits in 3 darts give 66.67, and the distances 18 / 3 = 6.00. Thrown late on a Sunday, they
    // still belong to the week named after Monday 10 March.
    dart(3, kim, 50, 1, 3); // either bull hits the bull
    dart(3, kim, 25, 1, 6);
    dart(3, kim, 0, 1, 9); // the wire between them does not
    // Three weeks later.
    target(4, kim, QStringLiteral("2025-04-01 19:00:00"), 16, 2);
    // Again 2 hits in 3 darts: the double 8 is in the right ring but at the wrong number. The
    // distances add up to 6, a mean of 2.00.
    dart(4, kim, 16, 2, 1);
    dart(4, kim, 16, 2, 2);
    dart(4, kim, 8, 2, 3);
    target(5, other, QStringLiteral("2025-03-04 20:00:00"), 16, 2);
    // If this dart slipped into Kim's week, her mean distance would be 175 / 7 = 25.00 instead of
    // 12.50.
    dart(5, other, 16, 2, 100);
}

void TestProgressStore::practiceIsSummedByWeekWithAFourWeekMovingAverage_data()
{
    // An average pools the darts of its weeks. On 10 March it is 3 + 2 hits in 6 + 3 darts, 55.56,
    // and not the mean of 50.00 and 66.67; on 31 March it is 2 + 2 in 3 + 3. The distances go the
    // same way: 93 / 9 = 10.33 and 24 / 6 = 4.00.
    QTest::addColumn<bool>("narrowed");
    QTest::addColumn<QString>("hits");
    QTest::addColumn<QString>("hitsAverage");
    QTest::addColumn<QString>("distances");
    QTest::addColumn<QString>("distancesAverage");
    // The average of 31 March still holds the week of 10 March, three weeks
    // back, and weighs each week by its darts.
    QTest::newRow("all areas together make one line per week")
        << false << "2025-03-03=50.00 2025-03-10=66.67 2025-03-31=66.67"
        << "2025-03-03=50.00 2025-03-10=55.56 2025-03-31=66.67"
        << "2025-03-03=12.50 2025-03-10=6.00 2025-03-31=2.00"
        << "2025-03-03=12.50 2025-03-10=10.33 2025-03-31=4.00";
    // The week of 3 March is four weeks before 31 March and drops out.
    QTest::newRow("Double 16 alone leaves out the other areas' weeks")
        << true << "2025-03-03=33.33 2025-03-31=66.67" << "2025-03-03=33.33 2025-03-31=66.67"
        << "2025-03-03=20.00 2025-03-31=2.00" << "2025-03-03=20.00 2025-03-31=2.00";
}

void TestProgressStore::practiceIsSummedByWeekWithAFourWeekMovingAverage()
{
    QFETCH(bool, narrowed);
    QFETCH(QString, hits);
    QFETCH(QString, hitsAverage);
    QFETCH(QString, distances);
    QFETCH(QString, distancesAverage);
    seedPractice();
    ProgressStore store(*m_db);
    // nullopt asks for all areas together, while an area narrows the sums to the darts thrown at
    // it. The result is optional as well and has to be verified before it is read.
    const std::optional<PracticeWeeks> weeks =
        store.practiceWeeks(kim, narrowed ? std::optional(PracticeArea{16, TargetRing::Double}) : std::nullopt);
    QVERIFY(weeks);
    QCOMPARE(weeks->undatedDarts, 0);
    // The second argument scales the ratio: 100 turns hits per dart into a percentage, 1 leaves
    // the distance per dart as it is.
    const ProgressLine hitLine = weeklyRatio(practiceHits(*weeks), 100.0);
    const ProgressLine distanceLine = weeklyRatio(practiceDistances(*weeks), 1.0);
    QCOMPARE(written(hitLine.values), hits);
    QCOMPARE(written(hitLine.movingAverage), hitsAverage);
    QCOMPARE(written(distanceLine.values), distances);
    QCOMPARE(written(distanceLine.movingAverage), distancesAverage);

    const std::optional<QList<PracticeArea>> areas = store.practisedAreas(kim);
    QVERIFY(areas);
    // The lists are compared in order, from 25 down to 16, although Double 16 was practised last.
    // It has two targets in different weeks and is still listed once.
    QCOMPARE(*areas, (QList<PracticeArea>{{25, TargetRing::Single}, {20, TargetRing::Single},
                                          {16, TargetRing::Double}}));
}

void TestProgressStore::dartsOfATargetWithoutAReadableDateAreCountedApart()
{
    seedPractice();
    target(6, kim, QStringLiteral("some day"), 16, 2);
    // Both darts are hits at Double 16. Added to one of the three weeks they would raise its
    // percentage, so the unchanged figures below show that they were left out.
    dart(6, kim, 16, 2, 1);
    dart(6, kim, 16, 2, 1);
    ProgressStore store(*m_db);
    const std::optional<PracticeWeeks> weeks = store.practiceWeeks(kim, std::nullopt);
    QVERIFY(weeks);
    QCOMPARE(weeks->undatedDarts, 2);
    QCOMPARE(written(weeklyRatio(practiceHits(*weeks), 100.0).values),
             QStringLiteral("2025-03-03=50.00 2025-03-10=66.67 2025-03-31=66.67"));
}

void TestProgressStore::dartsThatGoLeaveTheWeeklySums_data()
{
    QTest::addColumn<QStringList>("deletes");
    QTest::addColumn<QString>("hitsLeft");
    // A dart's week is known from its target's date. In this order the target is already gone when
    // its darts are deleted, so taking them out of the sums must not depend on finding it.
    QTest::newRow("Reset Stats deletes the targets before their darts")
        << QStringList{"delete from statstargets where players_id = 1", "delete from statsthrows where players_id = 1"}
        << "";
    // Here the targets are still there while the darts go. The sums have to come out the same
    // whichever is deleted first.
    QTest::newRow("deleting a player takes the darts before their targets")
        << QStringList{"delete from statsthrows where players_id = 1", "delete from statstargets where players_id = 1"}
        << "";
    // The dart that goes is the one off the board at Double 16. The week keeps its 3 hits, now in
    // 5 darts, which is 60.00.
    QTest::newRow("one dart taken out changes only its own week")
        << QStringList{"delete from statsthrows where statstargets_id = 1 and score = 0"}
        << "2025-03-03=60.00 2025-03-10=66.67 2025-03-31=66.67";
}

void TestProgressStore::dartsThatGoLeaveTheWeeklySums()
{
    QFETCH(QStringList, deletes);
    QFETCH(QString, hitsLeft);
    seedPractice();
    // The deletes run as plain statements before a ProgressStore exists, so no method of the store
    // takes part in keeping the sums right.
    for (const QString& sql : deletes)
        runFixture(*m_db, sql);
    ProgressStore store(*m_db);
    const std::optional<PracticeWeeks> weeks = store.practiceWeeks(kim, std::nullopt);
    QVERIFY(weeks);
    QCOMPARE(written(weeklyRatio(practiceHits(*weeks), 100.0).values), hitsLeft);
    // The other player's week is untouched.
    const std::optional<PracticeWeeks> others = store.practiceWeeks(other, std::nullopt);
    QVERIFY(others);
    QCOMPARE(others->weeks.size(), 1);
    QCOMPARE(others->weeks[0].darts, 1);
}

void TestProgressStore::x01GamesGiveAveragesPerGameAndTheShareWonPerWeek()
{
    // A game's average is 3 x points / darts: 1503 / 30 = 50.10, 600 / 15 = 40.00 and 1503 / 21 =
    // 71.57. Types 2 and 3 both count as '01.
    game(kim, QStringLiteral("2025-03-03 19:00:00"), 3, QStringLiteral("W"), 30, 501, {});
    game(kim, QStringLiteral("2025-03-05 19:00:00"), 2, QStringLiteral("L"), 15, 200, {});
    game(kim, QStringLiteral("2025-03-31 19:00:00"), 3, QStringLiteral("W"), 21, 501, {});
    // Neither a game left unfinished, a cricket game nor another player's.
    game(kim, QStringLiteral("2025-03-06 19:00:00"), 3, QString(""), 9, 0, {});
    game(kim, QStringLiteral("2025-03-06 19:00:00"), 1, QStringLiteral("W"), 30, 0, 12);
    game(other, QStringLiteral("2025-03-06 19:00:00"), 3, QStringLiteral("W"), 9, 501, {});
    ProgressStore store(*m_db);
    const std::optional<QList<X01Game>> games = store.x01Games(kim);
    QVERIFY(games);
    // The moving average pools points and darts too. On 5 March it is 3 x 701 / 45 = 46.73, where
    // the mean of the two averages would be 45.05.
    const ProgressLine averages = x01Averages(*games);
    QCOMPARE(written(averages.values), QStringLiteral("2025-03-03=50.10 2025-03-05=40.00 2025-03-31=71.57"));
    // On 31 March the game of 3 March is exactly four weeks old and out, the
    // one of 5 March still in: 3 x 701 points / 36 darts.
    QCOMPARE(written(averages.movingAverage),
             QStringLiteral("2025-03-03=50.10 2025-03-05=46.73 2025-03-31=58.42"));

    const std::optional<QList<WeekSums>> wins = store.x01WeeklyWins(kim);
    QVERIFY(wins);
    // One win in two games gives 50.00 for the week of 3 March. That week is four weeks before 31
    // March and has dropped out, so the last average rests on one game, won.
    const ProgressLine share = weeklyRatio(*wins, 100.0);
    QCOMPARE(written(share.values), QStringLiteral("2025-03-03=50.00 2025-03-31=100.00"));
    QCOMPARE(written(share.movingAverage), QStringLiteral("2025-03-03=50.00 2025-03-31=100.00"));
}

void TestProgressStore::cricketGivesMarksPerRoundAndCountsGamesWithoutMarks()
{
    game(kim, QStringLiteral("2025-03-03 19:00:00"), 1, QStringLiteral("W"), 30, 0, 20);
    game(kim, QStringLiteral("2025-03-06 19:00:00"), 1, QStringLiteral("L"), 30, 0, 10);
    game(kim, QStringLiteral("2025-03-12 19:00:00"), 1, QStringLiteral("W"), 15, 0, 15);
    // The marks of this game are null. Its 15 darts have to stay out of the sum as well: counted,
    // they would bring the week of 10 March down to 3 x 15 / 30 = 1.50.
    game(kim, QStringLiteral("2025-03-12 20:00:00"), 1, QStringLiteral("W"), 15, 0, {});
    ProgressStore store(*m_db);
    const std::optional<CricketWeeks> cricket = store.cricketWeeks(kim);
    QVERIFY(cricket);
    QCOMPARE(cricket->gamesWithoutMarks, 1);
    // Multiplied by 3, the darts in a round, marks per dart become marks per round: 3 x 30 / 60 =
    // 1.50 and 3 x 45 / 75 = 1.80.
    const ProgressLine marks = weeklyRatio(cricket->weeks, 3.0);
    // 30 marks in 60 darts, then 15 in 15; together 45 in 75.
    QCOMPARE(written(marks.values), QStringLiteral("2025-03-03=1.50 2025-03-10=3.00"));
    QCOMPARE(written(marks.movingAverage), QStringLiteral("2025-03-03=1.50 2025-03-10=1.80"));
}

void TestProgressStore::aCricketGameStoresThePlayersMarks()
{
    GameRecorder recorder(*m_db);
    GameOptions options;
    options.game = GameType::Cricket;
    QVERIFY(recorder.begin(kim, options, QStringLiteral("Computer")));
    // The two turns make 3 + 2 + 0 and then 2, the 7 marks expected below. The dart at 14 marks
    // nothing but still counts as thrown, hence 4 throws.
    QVERIFY(recorder.playerTurn(kim, 1,
                                {{0, aimPoint(TargetRing::Triple, 20), {}},    // 3 marks
                                 {1, aimPoint(TargetRing::Double, 15), {}},    // 2
                                 {2, aimPoint(TargetRing::Triple, 14), {}}})); // none on 14
    QVERIFY(recorder.playerTurn(kim, 2, {{0, BoardPoint{0, 0}, {}}}));         // the inner bull: 2
    QVERIFY(recorder.finish(Side::Player, 0, 0, 0));
    QSqlQuery row = runFixture(*m_db, QStringLiteral("select marks, throws from games where id = ?"),
                               {recorder.gameId()});
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toInt(), 7);
    QCOMPARE(row.value(1).toInt(), 4);

    // The same recorder begins a second game, and gameId() then names that one. Its marks have to
    // stay null, which keeps it apart from a cricket game in which nothing was marked.
    options.game = GameType::Game501;
    QVERIFY(recorder.begin(kim, options, QStringLiteral("Computer")));
    QVERIFY(recorder.playerTurn(kim, 1, {{0, aimPoint(TargetRing::Triple, 20), {}}}));
    QVERIFY(recorder.finish(Side::Opponent, 60, 60, 0));
    row = runFixture(*m_db, QStringLiteral("select marks from games where id = ?"), {recorder.gameId()});
    QVERIFY(row.next());
    QVERIFY(row.value(0).isNull());
}

void TestProgressStore::aFileOfTheVersionBeforeIsUpgradedWithItsPracticeSummed()
{
    // The file is replaced under the same path, so the connection to the old one is given up
    // first.
    m_db->close();
    // Written by the version before this one: Kim practised Double 16 and
    // Any 20 in the week of 3 March 2025 and played a cricket and a 501
    // game; another player practised too.
    QFile::remove(m_env->databaseFile());
    QVERIFY(QFile::copy(QStringLiteral(TAVLO_TEST_DATA "/progress-v2.db"), m_env->databaseFile()));
    // QFile::copy carries the permissions over, so read-only test data would give a copy that the
    // upgrade could not write to.
    QFile::setPermissions(m_env->databaseFile(), QFile::ReadOwner | QFile::WriteOwner);
    QString reason;
    QVERIFY2(m_db->open(m_env->databaseFile(), &reason), qPrintable(reason));
    QVERIFY(m_db->upgradedFromOlderVersion());
    QSqlQuery version = runFixture(*m_db, QStringLiteral("pragma user_version"));
    QVERIFY(version.next());
    QCOMPARE(version.value(0).toInt(), Database::schemaVersion);
    QSqlQuery kept = runFixture(*m_db, QStringLiteral("select (select count(*) from statsthrows), "
                                                      "(select count(*) from games), (select name from players "
                                                      "where id = 1)"));
    QVERIFY(kept.next());
    // The records have to survive the upgrade: the darts and games by their number, and the name
    // with its quotes and comma unchanged.
    QCOMPARE(kept.value(0).toInt(), 9);
    QCOMPARE(kept.value(1).toInt(), 2);
    QCOMPARE(kept.value(2).toString(), QStringLiteral("Kim \"Darts\", Jr."));

    ProgressStore store(*m_db);
    const std::optional<PracticeWeeks> weeks = store.practiceWeeks(kim, std::nullopt);
    QVERIFY(weeks);
    // The older file had no weekly sums, so these figures can only have been built from its darts
    // during the upgrade.
    QCOMPARE(written(weeklyRatio(practiceHits(*weeks), 100.0).values), QStringLiteral("2025-03-03=50.00"));
    QCOMPARE(written(weeklyRatio(practiceDistances(*weeks), 1.0).values), QStringLiteral("2025-03-03=12.50"));
    // The cricket game of the older file knew no marks.
    const std::optional<CricketWeeks> cricket = store.cricketWeeks(kim);
    QVERIFY(cricket);
    QCOMPARE(cricket->gamesWithoutMarks, 1);
    QVERIFY(cricket->weeks.isEmpty());

    // Darts stored after the upgrade are summed as they come.
    runFixture(*m_db, QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, "
                                     "ring) values (1, 2, 0, 0, 150, 5, 20, 1)"));
    // Any 20 had 2 hits in 3 darts before. The dart just inserted, a 20 in ring 1, makes it 3 in
    // 4, without the store having been told of it.
    const std::optional<PracticeWeeks> after = store.practiceWeeks(kim, PracticeArea{20, TargetRing::Single});
    QVERIFY(after);
    QCOMPARE(after->weeks.size(), 1);
    QCOMPARE(after->weeks[0].darts, 4);
    QCOMPARE(after->weeks[0].hits, 3);
}

QTEST_GUILESS_MAIN(TestProgressStore)
#include "tst_progressstore.moc"
