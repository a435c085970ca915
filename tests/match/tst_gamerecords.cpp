// The games and game darts rows, and the win/loss summary read from them.

#include "board/geometry.h"
#include "match/gamerecords.h"
#include "store/database.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

Q_DECLARE_METATYPE(tavlo::GameStats)

namespace {

constexpr int ann = 1;
constexpr int bob = 2;
constexpr int cricket = 1;
constexpr int game301 = 2;
constexpr int game501 = 3;

} // namespace

class TestGameRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aGameRowStartsEmptyAndIsCompletedAtTheEnd();
    void aGameDartWritesEveryColumn();
    void dartsAreRecordedAgainstTheirTargetOrTheBull_data();
    void dartsAreRecordedAgainstTheirTargetOrTheBull();
    void overallFiguresCountOnlyThePlayersGamesOfThatTypeAndSkill_data();
    void overallFiguresCountOnlyThePlayersGamesOfThatTypeAndSkill();
    void summaryTextsNameTheOpponentAndTheFigures_data();
    void summaryTextsNameTheOpponentAndTheFigures();
    void skillWordsNameTheLevelOrThePlayer_data();
    void skillWordsNameTheLevelOrThePlayer();

private:
    // The game's row as column name -> value.
    QVariantMap gameRow(int id);
    void addGame(int player, int gameType, int skill, const QString& result, int throws, int outset);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<GameRecords> m_records;
};

void TestGameRecords::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestGameRecords::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    m_records = std::make_unique<GameRecords>(*m_db);
}

void TestGameRecords::cleanup()
{
    // No statement may have failed.
    QCOMPARE(m_prompter->texts(), QStringList());
    m_records.reset();
    m_db.reset();
    m_prompter.reset();
}

QVariantMap TestGameRecords::gameRow(int id)
{
    QVariantMap row;
    auto query = m_db->run(QStringLiteral("select * from games where id = ?"), {id});
    if (!query || !query->next())
        return row;
    const QSqlRecord record = query->record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), record.value(i));
    return row;
}

void TestGameRecords::addGame(int player, int gameType, int skill, const QString& result, int throws, int outset)
{
    const auto id = m_records->insertGame(player, gameType, skill, QStringLiteral("Computer"));
    QVERIFY(id);
    if (!result.isEmpty())
        QVERIFY(m_records->finishGame(*id, result, throws, 0, 0, outset));
}

void TestGameRecords::aGameRowStartsEmptyAndIsCompletedAtTheEnd()
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const auto won = m_records->insertGame(ann, game501, 2, QStringLiteral("Mary O'Hara"));
    const auto abandoned = m_records->insertGame(ann, cricket, 4, QStringLiteral("Computer"));
    QVERIFY(won && abandoned);
    QVERIFY(*abandoned > *won);

    QVariantMap row = gameRow(*won);
    const QDateTime created = QDateTime::fromString(row.value("creationdate").toString(), "yyyy-MM-dd hh:mm:ss");
    QVERIFY(created >= before && created <= QDateTime::currentDateTime());
    QCOMPARE(row.value("players_id").toInt(), ann);
    QCOMPARE(row.value("gametype").toInt(), game501);
    QCOMPARE(row.value("skill").toInt(), 2);
    QCOMPARE(row.value("opponent").toString(), QStringLiteral("Mary O'Hara"));
    const QStringList figures{"throws", "points", "bestset", "outset"};
    QCOMPARE(row.value("result").toString(), QString(""));
    for (const QString& f : figures)
        QCOMPARE(row.value(f).toInt(), 0);

    QVERIFY(m_records->finishGame(*won, QStringLiteral("W"), 27, 501, 140, 81));
    row = gameRow(*won);
    QCOMPARE(row.value("result").toString(), QStringLiteral("W"));
    QCOMPARE(row.value("throws").toInt(), 27);
    QCOMPARE(row.value("points").toInt(), 501);
    QCOMPARE(row.value("bestset").toInt(), 140);
    QCOMPARE(row.value("outset").toInt(), 81);

    row = gameRow(*abandoned);
    QCOMPARE(row.value("result").toString(), QString(""));
    QVERIFY(!row.value("result").isNull());
    for (const QString& f : figures)
        QCOMPARE(row.value(f).toInt(), 0);
}

void TestGameRecords::aGameDartWritesEveryColumn()
{
    QVERIFY(m_records->insertGameDart(7, ann, 3, 2, BoardPoint{-4.5, 112.25}, 7.125, DartScore{1, 20},
                                      DartScore{3, 20}));
    auto query = m_db->run(QStringLiteral("select * from gamesdarts"));
    QVERIFY(query && query->next());
    const QDateTime created =
        QDateTime::fromString(column(*query, "creationdate").toString(), "yyyy-MM-dd hh:mm:ss");
    QVERIFY(qAbs(created.secsTo(QDateTime::currentDateTime())) <= 2);
    QCOMPARE(column(*query, "games_id").toInt(), 7);
    QCOMPARE(column(*query, "players_id").toInt(), ann);
    QCOMPARE(column(*query, "setseq").toInt(), 3);
    QCOMPARE(column(*query, "dartseq").toInt(), 2);
    QCOMPARE(column(*query, "x").toDouble(), -4.5);
    QCOMPARE(column(*query, "y").toDouble(), 112.25);
    QCOMPARE(column(*query, "dist").toDouble(), 7.125);
    QCOMPARE(column(*query, "score").toInt(), 20);
    QCOMPARE(column(*query, "ring").toInt(), 1);
    QCOMPARE(column(*query, "targetscore").toInt(), 20);
    QCOMPARE(column(*query, "targetring").toInt(), 3);
    QVERIFY(!query->next());
}

void TestGameRecords::dartsAreRecordedAgainstTheirTargetOrTheBull_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("recordedMultiplier");
    QTest::addColumn<int>("recordedNumber");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("triple 20") << 3 << 20 << 3 << 20 << 0.0 << 118.0;
    QTest::newRow("double 6") << 2 << 6 << 2 << 6 << 196.0 << 0.0;
    QTest::newRow("single 3") << 1 << 3 << 1 << 3 << 0.0 << -150.0;
    QTest::newRow("wire wedge") << 3 << 0 << 1 << 25 << 0.0 << 0.0;
    QTest::newRow("wire ring") << 0 << 20 << 1 << 25 << 0.0 << 0.0;
    QTest::newRow("off the board") << 0 << 0 << 1 << 25 << 0.0 << 0.0;
    QTest::newRow("outer bull") << 1 << 25 << 1 << 25 << 0.0 << 0.0;
    QTest::newRow("inner bull") << 2 << 25 << 1 << 25 << 0.0 << 0.0;
}

void TestGameRecords::dartsAreRecordedAgainstTheirTargetOrTheBull()
{
    QFETCH(int, multiplier);
    QFETCH(int, number);
    QFETCH(int, recordedMultiplier);
    QFETCH(int, recordedNumber);
    QFETCH(double, x);
    QFETCH(double, y);
    const RecordedTarget r = recordedTarget(DartScore{multiplier, number});
    QCOMPARE(r.target, (DartScore{recordedMultiplier, recordedNumber}));
    QVERIFY2(qAbs(r.point.x - x) < 1e-9 && qAbs(r.point.y - y) < 1e-9,
             qPrintable(QStringLiteral("(%1, %2)").arg(r.point.x).arg(r.point.y)));
}

void TestGameRecords::overallFiguresCountOnlyThePlayersGamesOfThatTypeAndSkill_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("gameType");
    QTest::addColumn<int>("skill");
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("losses");
    QTest::addColumn<int>("bestLeg");
    QTest::addColumn<int>("bestOut");
    QTest::newRow("501 at A-Player") << ann << game501 << 2 << 2 << 1 << 24 << 60;
    QTest::newRow("501 at Master, lost only") << ann << game501 << 3 << 0 << 1 << 99 << 0;
    QTest::newRow("301 at A-Player") << ann << game301 << 2 << 1 << 0 << 15 << 120;
    QTest::newRow("nothing at B-Player") << ann << game501 << 1 << 0 << 0 << 99 << 0;
    QTest::newRow("cricket has no best leg or out") << ann << cricket << 2 << 1 << 0 << 99 << 0;
    QTest::newRow("the other player") << bob << game501 << 2 << 1 << 0 << 9 << 170;
}

void TestGameRecords::overallFiguresCountOnlyThePlayersGamesOfThatTypeAndSkill()
{
    QFETCH(int, player);
    QFETCH(int, gameType);
    QFETCH(int, skill);
    QFETCH(int, wins);
    QFETCH(int, losses);
    QFETCH(int, bestLeg);
    QFETCH(int, bestOut);

    addGame(ann, game501, 2, "W", 30, 60);
    addGame(ann, game501, 2, "W", 24, 40);
    addGame(ann, game501, 2, "L", 18, 0);
    addGame(ann, game501, 2, "", 0, 0); // abandoned
    addGame(ann, game501, 3, "L", 33, 0);
    addGame(ann, game301, 2, "W", 15, 120);
    addGame(ann, cricket, 2, "W", 20, 30);
    addGame(bob, game501, 2, "W", 9, 170);

    GameStats stats;
    stats.localWins = 5;
    stats.localLosses = 6;
    stats.localBestLeg = 21;
    stats.localBestOut = 100;
    stats.overallWins = stats.overallLosses = 40;
    stats.overallBestLeg = 3;
    stats.overallBestOut = 180;
    QVERIFY(m_records->readOverall(stats, player, gameType, skill));
    QCOMPARE(stats.overallWins, wins);
    QCOMPARE(stats.overallLosses, losses);
    QCOMPARE(stats.overallBestLeg, bestLeg);
    QCOMPARE(stats.overallBestOut, bestOut);
    // The local figures are not the database's.
    QCOMPARE(stats.localWins, 5);
    QCOMPARE(stats.localLosses, 6);
    QCOMPARE(stats.localBestLeg, 21);
    QCOMPARE(stats.localBestOut, 100);
}

void TestGameRecords::summaryTextsNameTheOpponentAndTheFigures_data()
{
    QTest::addColumn<GameStats>("stats");
    QTest::addColumn<int>("gameType");
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<QString>("round");
    QTest::addColumn<QString>("overall");

    const GameStats first;
    QTest::newRow("first 501 against the computer")
        << first << game501 << "Virtual Player" << "vs Virtual Player\nWon: 0  Lost: 0\nBest Leg: 99\nBest out: 0"
        << "vs Virtual Player\nWon: 0  Lost: 0\nBest Leg: 99\nBest out: 0";
    QTest::newRow("first cricket game") << first << cricket << "Virtual Player" << "vs Virtual Player\nWon: 0  Lost: 0"
                                        << "vs Virtual Player\nWon: 0  Lost: 0";

    GameStats wonOnce;
    wonOnce.localWins = 1;
    wonOnce.localBestLeg = 27;
    wonOnce.localBestOut = 81;
    wonOnce.overallWins = 12;
    wonOnce.overallLosses = 30;
    wonOnce.overallBestLeg = 19;
    wonOnce.overallBestOut = 121;
    QTest::newRow("a won 501 over the network")
        << wonOnce << game501 << "e-Bob" << "vs e-Bob\nWon: 1  Lost: 0\nBest Leg: 27\nBest out: 81"
        << "vs e-Bob\nWon: 12  Lost: 30\nBest Leg: 19\nBest out: 121";
    QTest::newRow("301 at the same board") << wonOnce << game301 << "Bob"
                                           << "vs Bob\nWon: 1  Lost: 0\nBest Leg: 27\nBest out: 81"
                                           << "vs Bob\nWon: 12  Lost: 30\nBest Leg: 19\nBest out: 121";
    QTest::newRow("cricket at the same board")
        << wonOnce << cricket << "Bob" << "vs Bob\nWon: 1  Lost: 0" << "vs Bob\nWon: 12  Lost: 30";
}

void TestGameRecords::summaryTextsNameTheOpponentAndTheFigures()
{
    QFETCH(GameStats, stats);
    QFETCH(int, gameType);
    QFETCH(QString, opponent);
    QFETCH(QString, round);
    QFETCH(QString, overall);
    const auto texts = summaryTexts(stats, gameType, opponent);
    QCOMPARE(texts.first, round);
    QCOMPARE(texts.second, overall);
}

void TestGameRecords::skillWordsNameTheLevelOrThePlayer_data()
{
    QTest::addColumn<int>("skill");
    QTest::addColumn<QString>("word");
    QTest::newRow("B-Player") << 1 << "Beginner";
    QTest::newRow("A-Player") << 2 << "Player";
    QTest::newRow("Master") << 3 << "Pro";
    QTest::newRow("You") << 4 << " Ann ";
}

void TestGameRecords::skillWordsNameTheLevelOrThePlayer()
{
    QFETCH(int, skill);
    QFETCH(QString, word);
    QCOMPARE(skillWord(skill, QStringLiteral(" Ann ")), word);
}

QTEST_GUILESS_MAIN(TestGameRecords)
#include "tst_gamerecords.moc"
