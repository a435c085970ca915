// The darts of one player held in memory: after a full read and after each
// top-up they are exactly what Review mode's and the profile's own
// statements read from the file.

#include "store/database.h"
#include "store/playerrecord.h"
#include "store/playerstore.h"
#include "store/profilestore.h"
#include "store/reviewstore.h"
#include "store/storedvalues.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// These ids are not read back from the inserts. init() adds Ann first and Bob second to a fresh
// database, and the tests count on them being numbered 1 and 2, so the order of those two inserts
// must stay as it is.
constexpr int ann = 1;
constexpr int bob = 2;

// Every area Review mode can plot, and a few it reaches only through the
// counts table (the bull's other rings).
QList<ReviewArea> everyArea()
{
    // Three rings with twenty numbers and the bull each give 63 areas. Most hold no dart in these
    // tests, so the comparison also covers areas where both sides must come back empty.
    QList<ReviewArea> areas;
    for (const TargetRing ring : {TargetRing::Single, TargetRing::Double, TargetRing::Triple}) {
        for (int number = 1; number <= 20; ++number)
            areas.append({ring, number});
        areas.append({ring, bullNumber});
    }
    return areas;
}

// Order counts: the same darts in another sequence are unequal, which lets the tests check the
// place a topped-up dart takes. Comparing the sizes first keeps b[i] in range, and two empty lists
// are equal.
bool sameDarts(const QList<RecordedDart>& a, const QList<RecordedDart>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(a[i].at == b[i].at) || !(a[i].score == b[i].score))
            return false;
    return true;
}

} // namespace

// The tests write rows straight into a fresh database, call refresh() on a PlayerRecord and
// compare what it holds with what the stores read for the same player. Plain SQL lets them set up
// states such as a dart whose target row does not exist. The comparison shows that both ways
// agree, and the fixed numbers in the tests pin down what they agree on.
class TestPlayerRecord : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aFullReadEqualsTheStoresStatements();
    void dartsAddedAfterARefreshAppearAfterTheNext();
    void aDartOfAnOlderTargetTakesItsPlaceInTheList();
    void afterAResetAndInvalidateNothingIsLeft();
    void anotherPlayersDartsNeverAppear();
    void practiceDartsOfAMissingTargetAreLeftOut();
    void anEmptyRecordForAPlayerWithoutDarts();
    void everyDartsMissIsItsLandingLessItsAimPoint();

private:
    int game(int playerId);
    int target(int playerId, int number, int ring);
    void gameDart(int gameId, int playerId, int number, int ring, double x, double y, double dist, int multiplier,
                  int scored);
    void practiceDart(int playerId, int targetId, double x, double y, double dist, int ring, int score);
    // A record of both players' darts in several areas, with bulls, wires and
    // misses.
    void recordSome();
    // The record compared with what ReviewStore and ProfileStore read.
    void compareWithStores(const PlayerRecord& record, int playerId);

    // The environment is made once and shared by all tests, while the prompter and the database
    // are replaced for each one.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    double m_next = 0.0;
};

void TestPlayerRecord::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestPlayerRecord::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    runFixture(*m_db, "insert into players (creationdate, name) values ('2024-01-01 10:00:00', 'Ann')");
    runFixture(*m_db, "insert into players (creationdate, name) values ('2024-01-01 10:00:00', 'Bob')");
    m_next = 0.0;
}

void TestPlayerRecord::cleanup()
{
    // Any message shown during a test fails it here, even if its own checks passed. The pointer is
    // tested first because init() may not have got as far as making a prompter.
    if (m_prompter)
        QVERIFY(m_prompter->texts().isEmpty());
    // The database was made with the prompter, so it goes first.
    m_db.reset();
    m_prompter.reset();
}

// Returns the id of the new row, which gameDart() needs to tie darts to this game.
int TestPlayerRecord::game(int playerId)
{
    QSqlQuery q = runFixture(*m_db,
                             "insert into games (creationdate, players_id, gametype, skill, opponent)"
                             " values ('2024-01-02 10:00:00', ?, 1, 1, 'Computer')",
                             {playerId});
    return q.lastInsertId().toInt();
}

int TestPlayerRecord::target(int playerId, int number, int ring)
{
    QSqlQuery q = runFixture(*m_db,
                             "insert into statstargets (creationdate, players_id, targetValue, targetRing)"
                             " values ('2024-01-02 10:00:00', ?, ?, ?)",
                             {playerId, number, ring});
    return q.lastInsertId().toInt();
}

void TestPlayerRecord::gameDart(int gameId, int playerId, int number, int ring, double x, double y, double dist,
                                int multiplier, int scored)
{
    // The values follow the column list, not the parameter order: scored goes to score and
    // multiplier to ring, both about the landing, while number and ring go to targetscore and
    // targetring, the area aimed at. setseq and dartseq are 0 for every dart, so they say nothing
    // about the order of darts.
    runFixture(*m_db,
               "insert into gamesdarts (creationDate, games_id, players_id, setseq, dartseq, x, y, dist, score,"
               " ring, targetscore, targetring) values ('2024-01-02 10:00:00', ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?)",
               {gameId, playerId, x, y, dist, scored, multiplier, number, ring});
}

void TestPlayerRecord::practiceDart(int playerId, int targetId, double x, double y, double dist, int ring, int score)
{
    // The area aimed at is not stored with the dart but in the statstargets row that targetId
    // names. Here ring and score describe the landing, and score is bound before ring, the reverse
    // of the parameters.
    runFixture(*m_db,
               "insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
               " values (?, ?, 0, ?, ?, ?, ?, ?)",
               {playerId, targetId, x, y, dist, score, ring});
}

void TestPlayerRecord::recordSome()
{
    // Ann ends up with eleven darts, seven in practice and four in a game, and Bob with one of
    // each. Ann's distances 3.5 and 1.25 each occur twice, so a reading that dropped equal
    // distances would show up in the comparison.
    const int annT20 = target(ann, 20, 3);
    practiceDart(ann, annT20, 1.0, 2.0, 3.5, 3, 20);
    practiceDart(ann, annT20, -1.0, 2.5, 1.25, 1, 5);
    practiceDart(ann, annT20, 9.0, 9.0, 40.0, stored::offBoardRing, 0);
    const int annBull = target(ann, bullNumber, 1);
    practiceDart(ann, annBull, 0.1, 0.1, 0.2, 1, stored::innerBullScore);
    practiceDart(ann, annBull, 0.5, 0.1, 0.7, 1, bullNumber);
    practiceDart(ann, annBull, 2.0, 0.1, 2.1, 0, 14);
    const int bobD7 = target(bob, 7, 2);
    practiceDart(bob, bobD7, 3.0, 3.0, 3.5, 2, 7);
    const int annGame = game(ann);
    gameDart(annGame, ann, 20, 3, 0.2, 0.3, 3.5, 3, 20);
    gameDart(annGame, ann, 20, 3, 0.4, 0.3, 0.9, 1, 1);
    gameDart(annGame, ann, 7, 2, 5.0, 5.0, 6.0, 0, 0);
    gameDart(annGame, ann, bullNumber, 1, 0.0, 0.0, 0.0, 2, bullNumber);
    const int bobGame = game(bob);
    gameDart(bobGame, bob, 20, 3, 7.0, 7.0, 8.0, 1, 5);
    // A second target row for an area Ann has already practised, so the darts of one area have to
    // be gathered from more than one target.
    const int annT20Again = target(ann, 20, 3);
    practiceDart(ann, annT20Again, 0.0, 1.0, 1.25, 3, 20);
}

void TestPlayerRecord::compareWithStores(const PlayerRecord& record, int playerId)
{
    // A failed check in this helper returns from the helper alone: the test is marked as failed,
    // but the calling test function carries on with its next line.
    const auto counts = ReviewStore(*m_db).areaCounts(playerId);
    QVERIFY(counts);
    QVERIFY(*counts == record.areaCounts());
    const auto distances = ProfileStore(*m_db).distances(playerId);
    QVERIFY(distances);
    QCOMPARE(record.distances(), *distances);
    // The message names the area as ring/number, since one line checks all 63 of them.
    for (const ReviewArea area : everyArea()) {
        const auto read = ReviewStore(*m_db).areaRecord(playerId, area);
        QVERIFY(read);
        const AreaRecord held = record.areaRecord(area);
        QVERIFY2(sameDarts(held.practice, read->practice) && sameDarts(held.game, read->game),
                 qPrintable(QStringLiteral("area %1/%2").arg(int(area.ring)).arg(area.number)));
    }
}

void TestPlayerRecord::aFullReadEqualsTheStoresStatements()
{
    recordSome();
    PlayerRecord record;
    QVERIFY(record.refresh(*m_db, ann));
    compareWithStores(record, ann);
    // The first index is 1 for the 20 and 2 for the 19, and the second is 0 for single and 2 for
    // triple. The six include the darts that missed the triple, even the one off the board,
    // because darts are counted by the area aimed at.
    QCOMPARE(record.areaCounts()[1][2], 6); // Triple 20: four practice, two game darts
    // This dart was stored with ring 1 and the inner bull's score, and must be read back as a
    // double of the bull.
    QCOMPARE(record.areaRecord({TargetRing::Single, bullNumber}).practice.first().score, (DartScore{2, bullNumber}));
    // The same object is refreshed for another player, so none of Ann's darts may remain in it.
    QVERIFY(record.refresh(*m_db, bob));
    compareWithStores(record, bob);
}

void TestPlayerRecord::dartsAddedAfterARefreshAppearAfterTheNext()
{
    recordSome();
    PlayerRecord record;
    QVERIFY(record.refresh(*m_db, ann));
    const qsizetype triplesBefore = record.areaRecord({TargetRing::Triple, 20}).game.size();

    const int annGame = game(ann);
    // Distances are kept sorted, so new ones have to be merged in and not just appended: 0.05
    // belongs between the 0.0 and 0.2 already there, while 99.0 goes to the end behind 40.0.
    gameDart(annGame, ann, 20, 3, 1.5, 1.5, 0.05, 3, 20);
    gameDart(annGame, ann, 19, 1, 2.5, 2.5, 99.0, 1, 19);
    const int annT19 = target(ann, 19, 1);
    practiceDart(ann, annT19, 4.0, 4.0, 2.0, 1, 19);
    practiceDart(ann, annT19, 4.5, 4.0, 2.0, 1, 19);

    // Nothing shows before the refresh; everything after it.
    QCOMPARE(record.areaRecord({TargetRing::Triple, 20}).game.size(), triplesBefore);
    QVERIFY(record.refresh(*m_db, ann));
    compareWithStores(record, ann);
    const AreaRecord triples = record.areaRecord({TargetRing::Triple, 20});
    QCOMPARE(triples.game.size(), triplesBefore + 1);
    QCOMPARE(triples.game.last().at, (BoardPoint{1.5, 1.5}));
    QCOMPARE(record.areaCounts()[2][0], 3); // Single 19: one game dart and two practice darts
    QCOMPARE(record.distances().front(), 0.0);
    QCOMPARE(record.distances().back(), 99.0);
    QVERIFY(std::is_sorted(record.distances().begin(), record.distances().end()));

    // A refresh with nothing new changes nothing.
    QVERIFY(record.refresh(*m_db, ann));
    compareWithStores(record, ann);
}

void TestPlayerRecord::aDartOfAnOlderTargetTakesItsPlaceInTheList()
{
    const int first = target(ann, 20, 3);
    practiceDart(ann, first, 1.0, 1.0, 1.0, 3, 20);
    const int second = target(ann, 20, 3);
    practiceDart(ann, second, 2.0, 2.0, 2.0, 3, 20);
    PlayerRecord record;
    QVERIFY(record.refresh(*m_db, ann));

    // Listed by target, so it goes before the second target's dart.
    practiceDart(ann, first, 3.0, 3.0, 3.0, 1, 20);
    QVERIFY(record.refresh(*m_db, ann));
    compareWithStores(record, ann);
    // The darts were recorded at 1, 2 and 3 but must be listed as 1, 3, 2, which puts the newest
    // at index 1.
    const QList<RecordedDart> practice = record.areaRecord({TargetRing::Triple, 20}).practice;
    QCOMPARE(practice.size(), 3);
    QCOMPARE(practice[1].at, (BoardPoint{3.0, 3.0}));
}

void TestPlayerRecord::afterAResetAndInvalidateNothingIsLeft()
{
    recordSome();
    PlayerRecord record;
    QVERIFY(record.refresh(*m_db, ann));
    PlayerStore players(*m_db);
    const int before = players.deletions();
    // The reset hands back the id the player goes on under, and later reads must use that one
    // instead of ann.
    const std::optional<int> kept = players.resetStats(ann);
    QVERIFY(kept);
    // The player goes on under a new id.
    const int annNow = *kept;
    QCOMPARE(players.deletions(), before + 1);
    // The test drops the held darts itself after the deletion; isLoaded() then stays false until
    // the next refresh.
    record.invalidate();
    QVERIFY(!record.isLoaded());
    QVERIFY(record.refresh(*m_db, annNow));
    compareWithStores(record, annNow);
    QVERIFY(record.distances().empty());
    QVERIFY(record.areaCounts() == AreaCounts{});

    // Darts recorded after the reset are read as usual.
    const int annGame = game(annNow);
    gameDart(annGame, annNow, 20, 3, 1.0, 1.0, 1.0, 3, 20);
    QVERIFY(record.refresh(*m_db, annNow));
    compareWithStores(record, annNow);
    QCOMPARE(record.distances().size(), std::size_t(1));
}

void TestPlayerRecord::anotherPlayersDartsNeverAppear()
{
    recordSome();
    PlayerRecord record;
    QVERIFY(record.refresh(*m_db, ann));
    // These are copies, so they keep the state from before Bob's new darts when the record is
    // refreshed below.
    const AreaCounts annCounts = record.areaCounts();
    const std::vector<double> annDistances = record.distances();

    const int bobGame = game(bob);
    gameDart(bobGame, bob, 20, 3, 1.0, 1.0, 1.0, 3, 20);
    const int bobT20 = target(bob, 20, 3);
    practiceDart(bob, bobT20, 1.0, 1.0, 1.0, 3, 20);
    QVERIFY(record.refresh(*m_db, ann));
    QVERIFY(record.areaCounts() == annCounts);
    QCOMPARE(record.distances(), annDistances);
    compareWithStores(record, ann);

    // Another player's record is read afresh, without Ann's darts.
    QVERIFY(record.refresh(*m_db, bob));
    QCOMPARE(record.playerId(), bob);
    compareWithStores(record, bob);
    // One of the two game darts comes from recordSome(), aimed at the triple 20 though it landed
    // in the 5.
    QCOMPARE(record.areaCounts()[1][2], 3); // two game darts and one practice dart
}

void TestPlayerRecord::practiceDartsOfAMissingTargetAreLeftOut()
{
    const int annT20 = target(ann, 20, 3);
    practiceDart(ann, annT20, 1.0, 1.0, 1.0, 3, 20);
    // No target has this id, so nothing tells which area the dart was aimed at. It must be missing
    // from the distances as well as from the areas.
    practiceDart(ann, annT20 + 100, 2.0, 2.0, 2.0, 3, 20);
    PlayerRecord record;
    QVERIFY(record.refresh(*m_db, ann));
    compareWithStores(record, ann);
    QCOMPARE(record.distances(), std::vector<double>{1.0});
    QCOMPARE(record.areaRecord({TargetRing::Triple, 20}).practice.size(), 1);

    // The same case again, this time met by a top-up and not by the first full read.
    practiceDart(ann, annT20 + 200, 3.0, 3.0, 3.0, 3, 20);
    QVERIFY(record.refresh(*m_db, ann));
    compareWithStores(record, ann);
    QCOMPARE(record.distances(), std::vector<double>{1.0});
}

void TestPlayerRecord::anEmptyRecordForAPlayerWithoutDarts()
{
    PlayerRecord record;
    QVERIFY(record.refresh(*m_db, ann));
    // A record without darts still counts as loaded; being empty and not having been read are
    // different states.
    QVERIFY(record.isLoaded());
    QVERIFY(record.distances().empty());
    QVERIFY(record.areaCounts() == AreaCounts{});
    compareWithStores(record, ann);
}

void TestPlayerRecord::everyDartsMissIsItsLandingLessItsAimPoint()
{
    const BoardPoint t20 = aimPoint(TargetRing::Triple, 20);
    const BoardPoint d16 = aimPoint(TargetRing::Double, 16);
    const int annT20 = target(ann, 20, 3);
    // The offsets match the stored distances: 2 and -3 give about 3.6, and below, -1 and 4 give
    // about 4.1.
    practiceDart(ann, annT20, t20.x + 2.0, t20.y - 3.0, 3.6, 3, 20);
    const int annGame = game(ann);
    gameDart(annGame, ann, 16, 2, d16.x - 1.0, d16.y + 4.0, 4.1, 2, 16);
    // The bull's aim point is the origin, so this miss equals the landing itself, 5 and -6.
    gameDart(annGame, ann, bullNumber, 2, 5.0, -6.0, 7.8, 0, 0);
    const int bobT20 = target(bob, 20, 3);
    practiceDart(bob, bobT20, 0.0, 0.0, 118.0, 50, 1);

    PlayerRecord record;
    QVERIFY(record.refresh(*m_db, ann));
    // Adding an offset to an aim point and subtracting the point again can leave a rounding error,
    // so exact equality would be too strict.
    auto near = [](BoardPoint a, BoardPoint b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; };
    QCOMPARE(record.misses().size(), std::size_t(3));
    // Game darts are read first, then practice darts.
    QVERIFY(near(record.misses()[0], {-1.0, 4.0}));
    QVERIFY(near(record.misses()[1], {5.0, -6.0}));
    QVERIFY(near(record.misses()[2], {2.0, -3.0}));
    // The store reads the same misses in the same order.
    const auto read = ReviewStore(*m_db).misses(ann);
    QVERIFY(read);
    QCOMPARE(read->size(), record.misses().size());
    for (std::size_t i = 0; i < read->size(); ++i)
        QVERIFY(near((*read)[i], record.misses()[i]));

    // Topped up with what is recorded since, like the distances.
    practiceDart(ann, annT20, t20.x, t20.y + 1.0, 1.0, 3, 20);
    QVERIFY(record.refresh(*m_db, ann));
    // There is one miss for each distance, but the same index need not mean the same dart: the new
    // distance 1.0 sorts to the front, while its miss is the last.
    QCOMPARE(record.misses().size(), record.distances().size());
    QVERIFY(near(record.misses().back(), {0.0, 1.0}));
}

// Runs the tests with a QCoreApplication, without a GUI. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPlayerRecord)
#include "tst_playerrecord.moc"
