// Two copies of Tavlo! on one statistics file: when one clears or deletes a
// player, the other's writes for that player store nothing, say so once,
// and can be tried again; nothing is stored under a player who is gone.

#include "match/gamerecorder.h"
#include "store/database.h"
#include "store/gamestore.h"
#include "store/playerstore.h"
#include "store/playerwrites.h"
#include "store/practicestore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// How the other copy clears the player.
enum class Clearing { ResetStats, DeletePlayer };
// How far the other copy's removal of the player's rows has come.
enum class Purge { Running, Done };

// A write of the copy under test for the player; true when it says it
// stored its rows.
using Write = std::function<bool(Database& db, int player, int target, int game)>;

const QList<PracticeDart> threeDarts{{BoardPoint{0, 150}, 36, {Ring::Single, 20}},
                                     {BoardPoint{0, 118}, 4, {Ring::Triple, 20}},
                                     {BoardPoint{0, 230}, 116, {Ring::OffBoard, 0}}};

int scalar(Database& db, const QString& sql)
{
    QSqlQuery query = runFixture(db, sql);
    return query.next() ? query.value(0).toInt() : -1;
}

// Rows of every table a write of darts, targets or games adds to.
int writtenRows(Database& db)
{
    return scalar(db, QStringLiteral("select (select count(*) from statstargets) + (select count(*) from statsthrows)"
                                     " + (select count(*) from games) + (select count(*) from gamesdarts)"));
}

} // namespace

Q_DECLARE_METATYPE(Clearing)
Q_DECLARE_METATYPE(Purge)
Q_DECLARE_METATYPE(Write)

class TestPlayerWrites : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aWriteForAPlayerClearedInAnotherCopyStoresNothing_data();
    void aWriteForAPlayerClearedInAnotherCopyStoresNothing();
    void aGameWhosePlayerIsClearedSaysSoOnceAndAsksNoRetry();
    void resetStatsOfAPlayerClearedInAnotherCopyClearsNothingAndSaysSoOnce_data();
    void resetStatsOfAPlayerClearedInAnotherCopyClearsNothingAndSaysSoOnce();
    void aWriteForAPlayerWhoIsThereIsStored();

private:
    // The other copy clears Ann; the purge of her rows runs to its end when
    // asked.
    void clearAnn(Clearing clearing, Purge purge);

    std::unique_ptr<TestEnvironment> m_env;
    // The copy under test, whose writes are refused.
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    // The other copy, which clears the player.
    std::unique_ptr<FakePrompter> m_otherPrompter;
    std::unique_ptr<Database> m_other;
    int m_ann = 0;
    int m_target = 0;
    int m_game = 0;
};

void TestPlayerWrites::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestPlayerWrites::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    m_otherPrompter = std::make_unique<FakePrompter>();
    m_other = std::make_unique<Database>();
    m_other->setFailureReport(m_otherPrompter.get());
    QVERIFY(m_other->open(m_env->databaseFile(), nullptr));
    // Ann's set and game are under way in the copy under test.
    m_ann = PlayerStore(*m_db).addPlayer(QStringLiteral("Ann")).value_or(0);
    QVERIFY(m_ann > 0);
    m_target = PracticeStore(*m_db).insertTarget(m_ann, 20, TargetRing::Single).value_or(0);
    m_game = GameStore(*m_db).insertGame(m_ann, GameType::Game501, SkillLevel::APlayer, QStringLiteral("Computer"))
                 .value_or(0);
    QVERIFY(m_target > 0 && m_game > 0);
}

void TestPlayerWrites::cleanup()
{
    QVERIFY(m_otherPrompter->shown.isEmpty());
    m_other.reset();
    m_db.reset();
}

void TestPlayerWrites::clearAnn(Clearing clearing, Purge purge)
{
    PlayerStore other(*m_other);
    // The rows are removed in the background, later.
    other.setPurgeStarter([] {});
    if (clearing == Clearing::ResetStats)
        QVERIFY(other.resetStats(m_ann));
    else
        QVERIFY(other.deletePlayer(m_ann));
    if (purge == Purge::Done)
        QCOMPARE(purgeRetiredPlayers(*m_other), PurgeOutcome::Finished);
}

void TestPlayerWrites::aWriteForAPlayerClearedInAnotherCopyStoresNothing_data()
{
    QTest::addColumn<Clearing>("clearing");
    QTest::addColumn<Purge>("purge");
    QTest::addColumn<Write>("write");
    const QList<std::pair<const char*, Write>> writes{
        {"a practice set's darts",
         [](Database& db, int player, int target, int) { return PracticeStore(db).insertDarts(player, target, threeDarts); }},
        {"the target of the next set",
         [](Database& db, int player, int, int) {
             return PracticeStore(db).insertTarget(player, 19, TargetRing::Triple).has_value();
         }},
        {"a new game",
         [](Database& db, int player, int, int) {
             return GameStore(db)
                 .insertGame(player, GameType::Cricket, SkillLevel::Master, QStringLiteral("Computer"))
                 .has_value();
         }},
        {"a turn's darts",
         [](Database& db, int player, int, int game) {
             return GameStore(db).insertTurnDarts(game, player, 1,
                                                  {{0, BoardPoint{0, 150}, 36, {1, 20}, {3, 20}},
                                                   {1, BoardPoint{0, 118}, 4, {3, 20}, {3, 20}}})
                 == WriteResult::Stored;
         }},
        {"a cork dart",
         [](Database& db, int player, int, int game) {
             return GameStore(db).insertGameDart(game, player, 0, 1, BoardPoint{3, 4}, 5, {2, 25}, {1, 25})
                 == WriteResult::Stored;
         }},
        {"the game's result",
         [](Database& db, int, int, int game) {
             return GameStore(db).finishGame(game, GameResult::Won, 18, 501, 140, 81) == WriteResult::Stored;
         }},
    };
    for (const auto& [what, write] : writes) {
        for (const Clearing clearing : {Clearing::ResetStats, Clearing::DeletePlayer}) {
            for (const Purge purge : {Purge::Running, Purge::Done}) {
                const QByteArray name = QByteArray(what) + " is refused after "
                    + (clearing == Clearing::ResetStats ? "Reset Stats" : "Delete Player") + " in another copy, "
                    + (purge == Purge::Running ? "while its rows are being removed" : "once its rows are gone");
                QTest::newRow(name.constData()) << clearing << purge << write;
            }
        }
    }
}

void TestPlayerWrites::aWriteForAPlayerClearedInAnotherCopyStoresNothing()
{
    QFETCH(Clearing, clearing);
    QFETCH(Purge, purge);
    QFETCH(Write, write);
    clearAnn(clearing, purge);
    const int before = writtenRows(*m_db);
    QVERIFY(!write(*m_db, m_ann, m_target, m_game));
    QCOMPARE(writtenRows(*m_db), before);
    QCOMPARE(m_prompter->texts(), QStringList{playerGoneMessage()});

    // Tried again, it is refused again and said again, once.
    m_prompter->clear();
    QVERIFY(!write(*m_db, m_ann, m_target, m_game));
    QCOMPARE(m_prompter->texts(), QStringList{playerGoneMessage()});

    // What was refused was never stored: the purge has nothing of it to
    // remove, and nothing is left under Ann's old id.
    QCOMPARE(purgeRetiredPlayers(*m_other), PurgeOutcome::Finished);
    for (const char* table : {"statstargets", "statsthrows", "games", "gamesdarts", "practicetotals",
                              "gameareatotals", "practiceweeks", "distcounts"})
        QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from %1 where players_id = %2")
                                   .arg(QLatin1String(table))
                                   .arg(m_ann)),
                 0);
    QCOMPARE(orphanDartRows(*m_db), 0);
}

void TestPlayerWrites::aGameWhosePlayerIsClearedSaysSoOnceAndAsksNoRetry()
{
    GameRecorder recorder(*m_db);
    GameOptions options;
    options.game = GameType::Game501;
    options.keepStats = true;
    QVERIFY(recorder.begin(m_ann, options, QStringLiteral("Computer")));
    QVERIFY(recorder.corkDart(m_ann, BoardPoint{0, 5}));
    clearAnn(Clearing::ResetStats, Purge::Running);
    const int before = writtenRows(*m_db);
    QVERIFY(!recorder.playerTurn(m_ann, 1, {{0, BoardPoint{0, 118}, {3, 20}}}));
    QVERIFY(recorder.playerGone());
    QVERIFY(!recorder.playerTurn(m_ann, 2, {{0, BoardPoint{0, 150}, {3, 20}}}));
    // The end of the game has nothing to store and nothing to try again.
    QVERIFY(recorder.finish(Side::Player, 501, 140, 81));
    QCOMPARE(writtenRows(*m_db), before);
    QCOMPARE(m_prompter->texts(), QStringList{playerGoneMessage()});

    // A game of the player under the new id is stored as ever.
    const auto kept = PlayerStore(*m_db).firstPlayer();
    QVERIFY(kept && kept->id != m_ann);
    QVERIFY(recorder.begin(kept->id, options, QStringLiteral("Computer")));
    QVERIFY(recorder.playerTurn(kept->id, 1, {{0, BoardPoint{0, 118}, {3, 20}}}));
    QVERIFY(recorder.finish(Side::Player, 501, 140, 81));
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from gamesdarts where players_id = %1").arg(kept->id)), 1);
    QCOMPARE(m_prompter->texts(), QStringList{playerGoneMessage()});
}

void TestPlayerWrites::resetStatsOfAPlayerClearedInAnotherCopyClearsNothingAndSaysSoOnce_data()
{
    QTest::addColumn<Clearing>("clearing");
    QTest::addColumn<bool>("onItsOwnConnection");
    for (const bool own : {false, true}) {
        const char* where = own ? " (cleared on a connection of its own)" : "";
        QTest::addRow("after Reset Stats in another copy%s", where) << Clearing::ResetStats << own;
        QTest::addRow("after Delete Player in another copy%s", where) << Clearing::DeletePlayer << own;
    }
}

void TestPlayerWrites::resetStatsOfAPlayerClearedInAnotherCopyClearsNothingAndSaysSoOnce()
{
    QFETCH(Clearing, clearing);
    QFETCH(bool, onItsOwnConnection);
    clearAnn(clearing, Purge::Running);
    PlayerStore players(*m_db);
    players.setPurgeStarter([] {});
    if (onItsOwnConnection) {
        // As the window clears a lifetime of darts: on a second connection,
        // whose failure is told where the user sees it.
        players.setRunner([this](std::function<bool(Database&)> work, std::function<void(bool)> ended) {
            Database second;
            if (!second.open(m_env->databaseFile(), nullptr)) {
                ended(false);
                return;
            }
            const bool done = work(second);
            if (!done && !second.lastFailureText().isEmpty())
                m_db->reportFailureText(second.lastFailureText());
            ended(done);
        });
    }
    // On its own connection, as the window asks for it: through the runner.
    const auto resetStats = [&] {
        if (!onItsOwnConnection)
            return players.resetStats(m_ann);
        std::optional<int> kept = -1;
        players.resetStats(m_ann, [&](std::optional<int> answer) { kept = answer; });
        return kept;
    };
    const int playersBefore = scalar(*m_db, QStringLiteral("select count(*) from players"));
    const int rowsBefore = writtenRows(*m_db);
    QVERIFY(!resetStats());
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from players")), playersBefore);
    QCOMPARE(writtenRows(*m_db), rowsBefore);
    QCOMPARE(m_prompter->texts(), QStringList{playerGoneMessage()});
    QCOMPARE(m_prompter->last().kind, Shown::Error);

    // Asked again, it is refused again and said again, once.
    m_prompter->clear();
    QVERIFY(!resetStats());
    QCOMPARE(m_prompter->texts(), QStringList{playerGoneMessage()});
}

void TestPlayerWrites::aWriteForAPlayerWhoIsThereIsStored()
{
    // Bo, whom the other copy leaves alone, writes as ever while Ann's rows
    // are removed.
    const int bo = PlayerStore(*m_db).addPlayer(QStringLiteral("Bo")).value_or(0);
    clearAnn(Clearing::DeletePlayer, Purge::Running);
    const std::optional<int> target = PracticeStore(*m_db).insertTarget(bo, 20, TargetRing::Single);
    QVERIFY(target);
    QVERIFY(PracticeStore(*m_db).insertDarts(bo, *target, threeDarts));
    const std::optional<int> game = GameStore(*m_db).insertGame(bo, GameType::Game301, SkillLevel::BPlayer,
                                                                QStringLiteral("Computer"));
    QVERIFY(game);
    QCOMPARE(GameStore(*m_db).insertGameDart(*game, bo, 1, 0, BoardPoint{0, 118}, 4, {3, 20}, {3, 20}),
             WriteResult::Stored);
    QCOMPARE(GameStore(*m_db).finishGame(*game, GameResult::Lost, 3, 60, 60, 0), WriteResult::Stored);
    QCOMPARE(purgeRetiredPlayers(*m_other), PurgeOutcome::Finished);
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from statsthrows where players_id = %1").arg(bo)), 3);
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from gamesdarts where players_id = %1").arg(bo)), 1);
    QVERIFY(m_prompter->shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestPlayerWrites)
#include "tst_playerwrites.moc"
