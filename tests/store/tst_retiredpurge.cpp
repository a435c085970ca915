// The rows of a cleared player are removed in the background while the
// window goes on writing: the removal lets the window's writes go first,
// takes nothing of a player who is still there, and what it had not
// removed when it was stopped goes at the next start.

#include "store/announcedwrites.h"
#include "store/backgroundwork.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "store/practicestore.h"
#include "store/retiredpurge.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

// Rows under a cleared player's id stay in the tables until RetiredRowsPurge has removed them in
// the background. Both tests clear Ann, hold a write open so that the purge has to wait, and then
// count the rows of her id and of the player who stays.
class TestRetiredPurge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void thePurgeWaitsUntilTheWindowHasStoredItsSet_data();
    void thePurgeWaitsUntilTheWindowHasStoredItsSet();
    void aPurgeStoppedWhileItWaitsIsFinishedAtTheNextStart();

private:
    // Ann with enough practice darts that their removal takes many
    // transactions, and Bo with one set.
    void recordPlayers();
    int rowsOf(const char* table, int playerId);
    bool storeSet(int playerId);

    // The environment and the prompter last for the whole run, the database for one test.
    // recordPlayers sets both ids anew for each database.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    int m_ann = 0;
    int m_bo = 0;
};

void TestRetiredPurge::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    m_prompter = std::make_unique<FakePrompter>();
}

void TestRetiredPurge::init()
{
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    recordPlayers();
    // What the setup may have shown is dropped, so a test that checks the prompter sees its own
    // messages.
    m_prompter->clear();
}

void TestRetiredPurge::cleanup()
{
    // Background work may still be using the file, so it is waited for before the database goes.
    waitForBackgroundWork();
    m_db.reset();
}

void TestRetiredPurge::recordPlayers()
{
    PlayerStore players(*m_db);
    m_ann = *players.addPlayer(QStringLiteral("Ann"));
    m_bo = *players.addPlayer(QStringLiteral("Bo"));
    // The bulk insert need not wait for the disk. The setting goes back to full before the test
    // itself starts.
    runFixture(*m_db, "pragma synchronous = off");
    // Ann gets 3000 sets, and the next statement gives each of them 3 darts, seq 0 to 2. These are
    // the 9000 rows the tests count.
    QVERIFY(runFixture(*m_db, "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000)"
                              " insert into statstargets (creationdate, players_id, targetValue, targetRing)"
                              " select '2026-03-01 10:00:00', ?, 20, 3 from n",
                       {m_ann})
                .isActive());
    QVERIFY(runFixture(*m_db, "insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
                              " select t.players_id, t.id, k.seq, k.seq * 2.5, 104.0 - t.id % 30, 3.5 + k.seq, 20, 3"
                              " from statstargets t cross join (select 0 as seq union all select 1 union all select 2) k"
                              " where t.players_id = ?",
                       {m_ann})
                .isActive());
    runFixture(*m_db, "pragma synchronous = full");
    QVERIFY(storeSet(m_bo));
}

int TestRetiredPurge::rowsOf(const char* table, int playerId)
{
    // A table name cannot be bound as a value, so it is put into the text and the id alone is
    // bound. Without a result row the answer is -1, which matches no expected count.
    QSqlQuery q = runFixture(*m_db, QStringLiteral("select count(*) from %1 where players_id = ?")
                                        .arg(QLatin1String(table)),
                             {playerId});
    return q.next() ? q.value(0).toInt() : -1;
}

bool TestRetiredPurge::storeSet(int playerId)
{
    PracticeStore store(*m_db);
    const std::optional<int> target = store.insertTarget(playerId, 20, TargetRing::Triple);
    // Without a target the && stops here and *target is never read. One target and 3 darts are
    // what the second test expects to find of Bo at its end.
    return target
        && store.insertDarts(playerId, *target,
                             {{{3.0, 103.0}, 1.0, {Ring::Triple, 20}},
                              {{-10.0, 140.0}, 24.0, {Ring::Single, 20}},
                              {{0.0, 0.0}, 103.0, {Ring::InnerBull, bullNumber}}});
}

void TestRetiredPurge::thePurgeWaitsUntilTheWindowHasStoredItsSet_data()
{
    QTest::addColumn<bool>("deletes");
    QTest::newRow("Bo confirms a set after Ann was deleted") << true;
    QTest::newRow("Ann confirms a set after her stats were reset") << false;
}

void TestRetiredPurge::thePurgeWaitsUntilTheWindowHasStoredItsSet()
{
    QFETCH(bool, deletes);
    PlayerStore players(*m_db);
    // This starter does nothing, so clearing Ann sets off no purge and the test chooses the moment
    // itself.
    players.setPurgeStarter([] {});
    int thrower = m_bo;
    if (deletes) {
        QVERIFY(players.deletePlayer(m_ann));
    } else {
        // resetStats returns the id under which Ann goes on, while her old darts stay under m_ann.
        // The set stored below belongs to the new id and has to outlive the purge.
        const std::optional<int> kept = players.resetStats(m_ann);
        QVERIFY(kept);
        thrower = *kept;
    }
    const int setsBefore = rowsOf("statstargets", thrower);
    QCOMPARE(rowsOf("statsthrows", m_ann), 9000);

    RetiredRowsPurge purge(*m_db);
    QSignalSpy finished(&purge, &RetiredRowsPurge::finished);
    // The window stores a set in one transaction, and the purge is started
    // once that has begun.
    PracticeStore store(*m_db);
    // The findings are kept and checked after the transaction, because QVERIFY leaves its function
    // by a return without a value, which does not fit a lambda that returns bool.
    bool gaveWay = false;
    int annsDartsMeanwhile = -1;
    const bool stored = m_db->inTransaction([&] {
        purge.start();
        // The purge waits for the set rather than for the file.
        gaveWay = QTest::qWaitFor([&] { return threadsGivingWay(m_db->fileName()) == 1; });
        annsDartsMeanwhile = rowsOf("statsthrows", m_ann);
        const std::optional<int> target = store.insertTarget(thrower, 19, TargetRing::Double);
        return target
            && m_db->run("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
                         " values (?, ?, 0, 2.0, 80.0, 3.0, 19, 2)",
                         {thrower, *target});
    });
    QVERIFY(gaveWay);
    QCOMPARE(annsDartsMeanwhile, 9000);
    QVERIFY(stored);
    QVERIFY(finished.wait(30000));
    QVERIFY(m_prompter->shown.isEmpty());
    // Every row of Ann's old id is gone, and none of the player who threw.
    QCOMPARE(rowsOf("statstargets", m_ann), 0);
    QCOMPARE(rowsOf("statsthrows", m_ann), 0);
    QCOMPARE(rowsOf("practicetotals", m_ann), 0);
    QCOMPARE(rowsOf("statstargets", thrower), setsBefore + 1);
    // For Bo, 1 set of 3 darts beforehand makes 2 sets and 4 darts now, since the set stored
    // meanwhile has a single dart.
    QCOMPARE(rowsOf("statsthrows", thrower), 3 * setsBefore + 1);
    QVERIFY(rowsOf("practicetotals", thrower) > 0);
}

void TestRetiredPurge::aPurgeStoppedWhileItWaitsIsFinishedAtTheNextStart()
{
    PlayerStore players(*m_db);
    players.setPurgeStarter([] {});
    QVERIFY(players.deletePlayer(m_ann));
    {
        auto purge = std::make_unique<RetiredRowsPurge>(*m_db);
        QSignalSpy finished(purge.get(), &RetiredRowsPurge::finished);
        {
            // The announcement lasts to the end of this block, so stop() reaches the purge while
            // it is still waiting.
            const AnnouncedWrite writing(m_db->fileName());
            purge->start();
            QTRY_COMPARE(threadsGivingWay(m_db->fileName()), 1);
            // The program quits meanwhile.
            purge->stop();
        }
        QTRY_VERIFY(!purge->running());
        QVERIFY(finished.isEmpty());
    }
    QCOMPARE(rowsOf("statsthrows", m_ann), 9000);
    // value_or supplies the answer that fails the check, false here and true after the second
    // purge, so a query that failed cannot pass for a result.
    QCOMPARE(hasRetiredPlayers(*m_db).value_or(false), true);

    // A second purge object plays the next start. It is told of no player and has to find Ann by
    // what the file still holds.
    RetiredRowsPurge next(*m_db);
    QSignalSpy finished(&next, &RetiredRowsPurge::finished);
    next.resume();
    QVERIFY(finished.wait(30000));
    QCOMPARE(rowsOf("statstargets", m_ann), 0);
    QCOMPARE(rowsOf("statsthrows", m_ann), 0);
    QCOMPARE(hasRetiredPlayers(*m_db).value_or(true), false);
    QCOMPARE(rowsOf("statstargets", m_bo), 1);
    QCOMPARE(rowsOf("statsthrows", m_bo), 3);
    QVERIFY(m_prompter->shown.isEmpty());
}

QTEST_MAIN(TestRetiredPurge)

#include "tst_retiredpurge.moc"
