// The player's skill profile: the four bands and the wildness made from the
// distances of the recorded darts, and which darts are recorded for it.

#include "opponent/skillprofile.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "store/profilestore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// `count` darts at `dist`, appended.
void add(std::vector<double>& darts, int count, double dist)
{
    // Appends without sorting, so the caller adds the nearest darts first or passes the result
    // through ascending().
    darts.insert(darts.end(), static_cast<std::size_t>(count), dist);
}

// Works on its own copy and leaves the caller's list as it was.
std::vector<double> ascending(std::vector<double> darts)
{
    std::sort(darts.begin(), darts.end());
    return darts;
}

// On a mismatch QCOMPARE returns from this helper only: the test is marked as failed, yet its next
// lines still run.
void compareBand(const ScatterBand& band, double inner, double outer)
{
    QCOMPARE(band.inner, inner);
    QCOMPARE(band.outer, outer);
}

} // namespace

// Most tests hand a list of distances straight to profileFromDistances, in ascending order. Only
// the last one goes through the database, reading back with ProfileStore what record() wrote. Qt
// Test calls initTestCase once, and init and cleanup around each test and each data row, so no row
// sees the darts of another.
class TestSkillProfile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aModelNeedsTwoHundredDarts_data();
    void aModelNeedsTwoHundredDarts();
    void theBandsAreTheQuartersOfTheDistances_data();
    void theBandsAreTheQuartersOfTheDistances();
    void theFarthestBandStopsAtThreeTimesTheMean();
    void theFarthestBandMayStartBeyondItsOuterDistance();
    void theWildnessIsTheShareOfDartsBeyondThreeTimesTheMean();
    void onlyThePlayersOwnRecordedDartsCountEachOnce_data();
    void onlyThePlayersOwnRecordedDartsCountEachOnce();

private:
    void record(int playerId, int targetId, int gameDarts, int practiceDarts, double dist);

    // Lives through all tests. Members are destroyed in reverse order, so the database and the
    // prompter go before it.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
};

void TestSkillProfile::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

// The prompter has to exist before the database that is opened with it. If the check fails, Qt
// Test skips the test function, so none of them meets a null m_db.
void TestSkillProfile::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
}

void TestSkillProfile::cleanup()
{
    // Closed first, while the prompter it was opened with is still there.
    m_db.reset();
    m_prompter.reset();
}

void TestSkillProfile::aModelNeedsTwoHundredDarts_data()
{
    QTest::addColumn<int>("darts");
    QTest::addColumn<bool>("modelled");
    QTest::newRow("no darts make no model") << 0 << false;
    QTest::newRow("199 darts are one too few for a model") << 199 << false;
    QTest::newRow("200 darts make a model") << 200 << true;
}

void TestSkillProfile::aModelNeedsTwoHundredDarts()
{
    QFETCH(int, darts);
    QFETCH(bool, modelled);
    std::vector<double> dists;
    for (int i = 0; i < darts; ++i)
        dists.push_back(1.0 + i);
    const SkillProfile profile = profileFromDistances(dists);
    // The number of samples is reported even when there are too few for a model.
    QCOMPARE(profile.samples, darts);
    QCOMPARE(profile.model.has_value(), modelled);
}

void TestSkillProfile::theBandsAreTheQuartersOfTheDistances_data()
{
    QTest::addColumn<int>("darts");
    QTest::addColumn<QList<double>>("bands"); // inner and outer of bands 0 to 3
    QTest::newRow("200 darts at 1 to 200 split into four quarters of 50")
        << 200 << QList<double>{0, 50, 51, 100, 101, 150, 151, 200};
    // The quarter of 201 darts is 51 and the half 101: the middle dart
    // belongs to both halves.
    QTest::newRow("201 darts at 1 to 201 round their quarters and halves up")
        << 201 << QList<double>{0, 51, 52, 101, 101, 150, 151, 201};
}

// Band 0 runs from 0 to the end of the nearest quarter, band 1 on to the end of the first half,
// band 2 from the start of the second half to the last dart before the farthest quarter, and band
// 3 covers that quarter. With 201 darts the second half starts at dart 101 and the farthest 51
// darts start at 151.
void TestSkillProfile::theBandsAreTheQuartersOfTheDistances()
{
    QFETCH(int, darts);
    QFETCH(QList<double>, bands);
    std::vector<double> dists;
    for (int i = 1; i <= darts; ++i)
        dists.push_back(i);
    const SkillProfile profile = profileFromDistances(dists);
    QVERIFY(profile.model);
    for (int k = 0; k < 4; ++k)
        compareBand(profile.model->bands[std::size_t(k)], bands[2 * k], bands[2 * k + 1]);
    // Three times the mean is 301.5 for 200 darts and 303 for 201, beyond the farthest dart in
    // both rows, so none is wild and band 3 is not cut.
    QCOMPARE(profile.model->wildness, 0.0);
}

void TestSkillProfile::theFarthestBandStopsAtThreeTimesTheMean()
{
    // Mean 30; the farthest quarter is 49 darts at 40 and one at 120.
    std::vector<double> darts;
    // The sum is 1400 + 2520 + 1960 + 120 = 6000, which over 200 darts gives the mean of 30 and a
    // limit of 90.
    add(darts, 70, 20);
    add(darts, 80, 31.5);
    add(darts, 49, 40);
    add(darts, 1, 120);
    const SkillProfile profile = profileFromDistances(darts);
    QVERIFY(profile.model);
    compareBand(profile.model->bands[3], 40, 90);
    compareBand(profile.model->bands[0], 0, 20);
    // Darts 51 to 70 also lie at 20, the edge of the nearest quarter, yet band 1 starts at 31.5:
    // it begins at the first distance greater than that edge.
    compareBand(profile.model->bands[1], 31.5, 31.5);
    compareBand(profile.model->bands[2], 31.5, 31.5);
    // Only the dart at 120 lies beyond 90.
    QCOMPARE(profile.model->wildness, 1.0 / 200);
}

void TestSkillProfile::theFarthestBandMayStartBeyondItsOuterDistance()
{
    // Mean 25.75: the farthest quarter, all at 100, lies beyond 77.25.
    std::vector<double> darts;
    add(darts, 150, 1);
    add(darts, 50, 100);
    const SkillProfile profile = profileFromDistances(darts);
    QVERIFY(profile.model);
    // The inner edge is not lowered to the limit, so inner may exceed outer. Code that uses a band
    // must cope with this; inner + (outer - inner) * u does, giving 88.625 for u = 0.5.
    compareBand(profile.model->bands[3], 100, 77.25);
    // No dart of either half lies between its quarter and the middle: the
    // middle bands shrink onto their quarters' edges.
    compareBand(profile.model->bands[1], 1, 1);
    compareBand(profile.model->bands[2], 1, 1);
    QCOMPARE(profile.model->wildness, 0.25);
}

void TestSkillProfile::theWildnessIsTheShareOfDartsBeyondThreeTimesTheMean()
{
    std::vector<double> darts;
    // The far darts go in first, so the list needs ascending() below. The mean is (1200 + 3880) /
    // 400 = 12.7 and the limit 38.1, which leaves 12 of 400 darts beyond it.
    add(darts, 12, 100);
    add(darts, 388, 10);
    const SkillProfile profile = profileFromDistances(ascending(darts));
    QVERIFY(profile.model);
    QCOMPARE(profile.samples, 400);
    QCOMPARE(profile.model->wildness, 0.03);
}

// All of Ann's darts share one distance, so merging equal values would leave far fewer than 200.
// The second row stops one dart short, at 199.
void TestSkillProfile::onlyThePlayersOwnRecordedDartsCountEachOnce_data()
{
    QTest::addColumn<int>("practiceDarts");
    QTest::addColumn<bool>("modelled");
    QTest::newRow("100 game and 100 practice darts at one distance make a model") << 100 << true;
    QTest::newRow("100 game and 99 practice darts at one distance are too few") << 99 << false;
}

// Every dart of Ann lies 5 pixels from its aim. Bob's darts and Ann's darts
// of a deleted practice target lie far off and would show in the bands.
void TestSkillProfile::onlyThePlayersOwnRecordedDartsCountEachOnce()
{
    QFETCH(int, practiceDarts);
    QFETCH(bool, modelled);
    PlayerStore players(*m_db);
    const int ann = players.addPlayer(QStringLiteral("Ann")).value_or(0);
    const int bob = players.addPlayer(QStringLiteral("Bob")).value_or(0);
    const int annTarget = runFixture(*m_db, QStringLiteral("insert into statstargets (creationdate, players_id, "
                                                           "targetValue, targetRing) values (?, ?, 20, 1)"),
                                     {QStringLiteral("2026-12-18 10:00:00"), ann})
                              .lastInsertId()
                              .toInt();
    QVERIFY(m_db->inTransaction([&] {
        record(ann, annTarget, 100, practiceDarts, 5.0);
        // Bob's practice darts point at Ann's target, so they stay out only if the player of the
        // dart itself is checked, not just the target.
        record(bob, annTarget, 300, 300, 150.0);
        // No target with this id was inserted, which stands for one deleted after its darts were
        // thrown.
        record(ann, annTarget + 1, 0, 300, 150.0);
        return true;
    }));
    QVERIFY(m_prompter->shown.isEmpty());

    ProfileStore store(*m_db);
    const std::optional<std::vector<double>> dists = store.distances(ann);
    QVERIFY(dists);
    // The count is asked for separately and has to agree with the number of distances read.
    QCOMPARE(store.sampleCount(ann), std::optional<int>(100 + practiceDarts));
    const SkillProfile profile = profileFromDistances(*dists);
    QCOMPARE(profile.samples, 100 + practiceDarts);
    QCOMPARE(profile.model.has_value(), modelled);
    if (!modelled)
        return;
    // With every dart at 5 the mean is 5 and the limit 15: band 0 reaches from the aim to 5 and
    // the other bands shrink to that single distance. A dart at 150 slipping in would change the
    // sample count as well.
    compareBand(profile.model->bands[0], 0, 5);
    for (std::size_t k = 1; k < 4; ++k)
        compareBand(profile.model->bands[k], 5, 5);
    QCOMPARE(profile.model->wildness, 0.0);
}

// Writes the rows directly, one insert per dart. The dist column is set by hand and does not
// follow from the fixed x and y, so a test can choose any distance. Game darts carry no target id;
// targetId is used for the practice darts alone and need not exist.
void TestSkillProfile::record(int playerId, int targetId, int gameDarts, int practiceDarts, double dist)
{
    for (int i = 0; i < gameDarts; ++i)
        runFixture(*m_db,
                   QStringLiteral("insert into gamesdarts (creationDate, games_id, players_id, setseq, dartseq, "
                                  "x, y, dist, score, ring, targetscore, targetring) "
                                  "values ('2026-12-18 10:00:00', 1, ?, 1, 0, 0, 118, ?, 20, 3, 20, 3)"),
                   {playerId, dist});
    for (int i = 0; i < practiceDarts; ++i)
        runFixture(*m_db,
                   QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring) "
                                  "values (?, ?, 0, 0, 150, ?, 20, 1)"),
                   {playerId, targetId, dist});
}

QTEST_GUILESS_MAIN(TestSkillProfile)
#include "tst_skillprofile.moc"
