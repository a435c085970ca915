// The games and game darts rows, and the win/loss figures read from them.

#include "board/geometry.h"
#include "base/gametypes.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "store/gamestore.h"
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

namespace {

// Checks that the game store writes each value to its own column and reads a player's wins, losses
// and best figures back from the right rows. The fixture builds a fresh database with two players
// before each test and each data row, so no figure depends on what ran earlier. Games go in
// through insertGame and finishGame, then are checked either column by column with plain SQL or
// through readOverall. The ids below hold only because init adds Ann first and Bob second, and
// checks it.
constexpr int ann = 1;
constexpr int bob = 2;
constexpr GameType cricket = GameType::Cricket;
constexpr GameType game301 = GameType::Game301;
constexpr GameType game501 = GameType::Game501;
constexpr SkillLevel bPlayer = SkillLevel::BPlayer;
constexpr SkillLevel aPlayer = SkillLevel::APlayer;
constexpr SkillLevel master = SkillLevel::Master;
constexpr SkillLevel you = SkillLevel::You;

} // namespace

// QFETCH and addColumn carry values through QVariant, which needs these declarations. The macro
// has to stand outside any namespace, hence the qualified names.
Q_DECLARE_METATYPE(tavlo::GameType)
Q_DECLARE_METATYPE(tavlo::SkillLevel)

class TestGameStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aGameRowStartsEmptyAndIsCompletedAtTheEnd();
    void aGameDartWritesEveryColumn();
    void overallFiguresCountOnlyThePlayersGamesOfThatTypeAndSkill_data();
    void overallFiguresCountOnlyThePlayersGamesOfThatTypeAndSkill();
    void typedValuesAreStoredAsTheirNumbers_data();
    void typedValuesAreStoredAsTheirNumbers();

private:
    // The game's row as column name -> value.
    QVariantMap gameRow(int id);
    void addGame(int player, GameType gameType, SkillLevel skill, std::optional<GameResult> result, int throws, int outset);

    // Members are destroyed in reverse order of declaration, so the store goes before the database
    // it was built on, and the database before its prompter and environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<GameStore> m_store;
};

void TestGameStore::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestGameStore::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    // A failed QVERIFY returns from init at once, so the lines below never dereference a null
    // database.
    QVERIFY(m_db);
    m_store = std::make_unique<GameStore>(*m_db);
    // Rows are recorded only for players in the file.
    QCOMPARE(PlayerStore(*m_db).addPlayer(QStringLiteral("Ann")), std::optional<int>(ann));
    QCOMPARE(PlayerStore(*m_db).addPlayer(QStringLiteral("Bob")), std::optional<int>(bob));
}

void TestGameStore::cleanup()
{
    // No statement may have failed.
    QCOMPARE(m_prompter->texts(), QStringList());
    // Torn down in the reverse order of init, as each object was built from the one before it.
    m_store.reset();
    m_db.reset();
    m_prompter.reset();
}

// Gives an empty map when the query fails or no row has the id. Looking up a column then yields an
// invalid QVariant, which reads as 0 or an empty string. Keys are case-sensitive and must be
// spelled as the record names them.
QVariantMap TestGameStore::gameRow(int id)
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

// Adds a game against the computer and finishes it unless result is nullopt, which leaves the row
// as insertGame wrote it. Points and best set are stored as 0, since readOverall is checked only
// for wins, losses, best leg and best out. A failed check returns from this helper alone; the
// calling test runs on, already marked as failed.
void TestGameStore::addGame(int player, GameType gameType, SkillLevel skill, std::optional<GameResult> result, int throws,
                            int outset)
{
    const auto id = m_store->insertGame(player, gameType, skill, QStringLiteral("Computer"));
    QVERIFY(id);
    if (result)
        QCOMPARE(m_store->finishGame(*id, *result, throws, 0, 0, outset), WriteResult::Stored);
}

void TestGameStore::aGameRowStartsEmptyAndIsCompletedAtTheEnd()
{
    // The stored time has whole seconds only: a row made at 10:00:05.7 reads back as 10:00:05.
    // Without the second taken off, it could seem older than the start of the test.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // The apostrophe shows that the opponent's name is stored intact, though a quote would end a
    // string literal in SQL.
    const auto won = m_store->insertGame(ann, game501, aPlayer, QStringLiteral("Mary O'Hara"));
    const auto abandoned = m_store->insertGame(ann, cricket, you, QStringLiteral("Computer"));
    QVERIFY(won && abandoned);
    QVERIFY(*abandoned > *won);

    QVariantMap row = gameRow(*won);
    const QDateTime created = QDateTime::fromString(row.value("creationdate").toString(), "yyyy-MM-dd hh:mm:ss");
    QVERIFY(created >= before && created <= QDateTime::currentDateTime());
    QCOMPARE(row.value("players_id").toInt(), ann);
    QCOMPARE(row.value("gametype").toInt(), 3);
    QCOMPARE(row.value("skill").toInt(), 2);
    QCOMPARE(row.value("opponent").toString(), QStringLiteral("Mary O'Hara"));
    const QStringList figures{"throws", "points", "bestset", "outset"};
    QCOMPARE(row.value("result").toString(), QString(""));
    for (const QString& f : figures)
        QCOMPARE(row.value(f).toInt(), 0);

    // Four different figures, so two swapped arguments or columns would show.
    QCOMPARE(m_store->finishGame(*won, GameResult::Won, 27, 501, 140, 81), WriteResult::Stored);
    row = gameRow(*won);
    QCOMPARE(row.value("result").toString(), QStringLiteral("W"));
    QCOMPARE(row.value("throws").toInt(), 27);
    QCOMPARE(row.value("points").toInt(), 501);
    QCOMPARE(row.value("bestset").toInt(), 140);
    QCOMPARE(row.value("outset").toInt(), 81);

    // Finishing the first game must leave the second one untouched.
    row = gameRow(*abandoned);
    QCOMPARE(row.value("result").toString(), QString(""));
    // A null also converts to an empty string, so the comparison above can't tell them apart. This
    // one requires a real empty string in the column.
    QVERIFY(!row.value("result").isNull());
    for (const QString& f : figures)
        QCOMPARE(row.value(f).toInt(), 0);
}

void TestGameStore::aGameDartWritesEveryColumn()
{
    // No game with id 7 exists here; the dart is stored all the same. Both scores have the number
    // 20, so only ring 1 against ring 3 tells the landed score from the target.
    QCOMPARE(m_store->insertGameDart(7, ann, 3, 2, BoardPoint{-4.5, 112.25}, 7.125, DartScore{1, 20},
                                     DartScore{3, 20}),
             WriteResult::Stored);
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
    // One call writes exactly one row.
    QVERIFY(!query->next());
}

void TestGameStore::overallFiguresCountOnlyThePlayersGamesOfThatTypeAndSkill_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<GameType>("gameType");
    QTest::addColumn<SkillLevel>("skill");
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("losses");
    QTest::addColumn<int>("bestLeg");
    QTest::addColumn<int>("bestOut");
    // Best leg is the fewest throws among won games, the lesser of 30 and 24; best out is the
    // highest outset, the greater of 60 and 40. The lost game's 18 throws don't count, and the
    // abandoned game is neither a win nor a loss.
    QTest::newRow("501 at A-Player") << ann << game501 << aPlayer << 2 << 1 << 24 << 60;
    // With no game won, best leg stays at 99 and best out at 0, whatever the 33 throws of the lost
    // game.
    QTest::newRow("501 at Master, lost only") << ann << game501 << master << 0 << 1 << 99 << 0;
    QTest::newRow("301 at A-Player") << ann << game301 << aPlayer << 1 << 0 << 15 << 120;
    QTest::newRow("nothing at B-Player") << ann << game501 << bPlayer << 0 << 0 << 99 << 0;
    // The cricket game is won with 20 throws and an outset of 30, yet neither figure is reported.
    QTest::newRow("cricket has no best leg or out") << ann << cricket << aPlayer << 1 << 0 << 99 << 0;
    QTest::newRow("the other player") << bob << game501 << aPlayer << 1 << 0 << 9 << 170;
}

void TestGameStore::overallFiguresCountOnlyThePlayersGamesOfThatTypeAndSkill()
{
    QFETCH(int, player);
    QFETCH(GameType, gameType);
    QFETCH(SkillLevel, skill);
    QFETCH(int, wins);
    QFETCH(int, losses);
    QFETCH(int, bestLeg);
    QFETCH(int, bestOut);

    // Every data row reads from these same eight games, so each also proves that the other games
    // are left out.
    addGame(ann, game501, aPlayer, GameResult::Won, 30, 60);
    addGame(ann, game501, aPlayer, GameResult::Won, 24, 40);
    addGame(ann, game501, aPlayer, GameResult::Lost, 18, 0);
    addGame(ann, game501, aPlayer, std::nullopt, 0, 0); // abandoned
    addGame(ann, game501, master, GameResult::Lost, 33, 0);
    addGame(ann, game301, aPlayer, GameResult::Won, 15, 120);
    addGame(ann, cricket, aPlayer, GameResult::Won, 20, 30);
    addGame(bob, game501, aPlayer, GameResult::Won, 9, 170);

    const auto overall = m_store->readOverall(player, gameType, skill);
    QVERIFY(overall);
    QCOMPARE(overall->wins, wins);
    QCOMPARE(overall->losses, losses);
    QCOMPARE(overall->bestLeg, bestLeg);
    QCOMPARE(overall->bestOut, bestOut);
}

// The numbers are written out instead of cast from the enums, so renumbering an enum fails here.
// Rows already in a file would keep the old numbers and be read as another game type or skill.
void TestGameStore::typedValuesAreStoredAsTheirNumbers_data()
{
    QTest::addColumn<GameType>("gameType");
    QTest::addColumn<SkillLevel>("skill");
    QTest::addColumn<int>("gameTypeNumber");
    QTest::addColumn<int>("skillNumber");
    QTest::newRow("cricket, B-Player") << cricket << bPlayer << 1 << 1;
    QTest::newRow("301, A-Player") << game301 << aPlayer << 2 << 2;
    QTest::newRow("501, Master") << game501 << master << 3 << 3;
    QTest::newRow("501, You") << game501 << you << 3 << 4;
}

void TestGameStore::typedValuesAreStoredAsTheirNumbers()
{
    QFETCH(GameType, gameType);
    QFETCH(SkillLevel, skill);
    QFETCH(int, gameTypeNumber);
    QFETCH(int, skillNumber);
    const auto id = m_store->insertGame(ann, gameType, skill, QStringLiteral("Computer"));
    QVERIFY(id);
    const QVariantMap row = gameRow(*id);
    QCOMPARE(row.value("gametype").toInt(), gameTypeNumber);
    QCOMPARE(row.value("skill").toInt(), skillNumber);

    // Read back by the same values.
    QCOMPARE(m_store->finishGame(*id, GameResult::Won, 12, 0, 0, 32), WriteResult::Stored);
    // This is the only game in the fresh database, so one win means the lookup matched the very
    // numbers that were stored.
    const auto overall = m_store->readOverall(ann, gameType, skill);
    QVERIFY(overall);
    QCOMPARE(overall->wins, 1);
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestGameStore)
#include "tst_gamestore.moc"
