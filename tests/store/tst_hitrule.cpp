// A dart is a hit or not by where it landed alone, the same in Play and in
// Practice, in the figures worked out from the darts and in the sums the
// file keeps of them: a dart that scores nothing (a miss or a bounce-out)
// is never a hit, whatever number it lies by.

#include "board/geometry.h"
#include "match/gamerecords.h"
#include "practice/runningtotals.h"
#include "review/reviewfigures.h"
#include "store/database.h"
#include "store/schemasteps.h"
#include "store/gamestore.h"
#include "store/playerstore.h"
#include "store/practicestore.h"
#include "store/reviewstore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(tavlo::BoardPoint)
Q_DECLARE_METATYPE(tavlo::ReviewArea)

using namespace tavlo;
using namespace tavlo::test;

namespace {

// The DartScore a game records as the target of a dart aimed at the area.
DartScore gameTarget(ReviewArea area)
{
    if (area.number == bullNumber)
        return {1, bullNumber};
    return {area.ring == TargetRing::Single ? 1 : area.ring == TargetRing::Double ? 2 : 3, area.number};
}

// A practice set and a game's darts aimed at the area, stored as the drill
// and the game store them.
void throwAt(Database& db, int player, ReviewArea area, const QList<BoardPoint>& landed)
{
    PracticeStore practice(db);
    const std::optional<int> target = practice.insertTarget(player, area.number, area.ring);
    QVERIFY(target);
    const BoardPoint aim = area.number == bullNumber ? BoardPoint{} : aimPoint(area.ring, area.number);
    QList<PracticeDart> darts;
    for (const BoardPoint p : landed)
        darts.append({p, std::hypot(p.x - aim.x, p.y - aim.y), ringAndNumber(pointRadius(p.x, p.y), pointAngle(p.x, p.y))});
    QVERIFY(practice.insertDarts(player, *target, darts));

    GameStore games(db);
    const std::optional<int> game = games.insertGame(player, GameType::Game501, SkillLevel::Master,
                                                     QStringLiteral("Computer"));
    QVERIFY(game);
    QList<StoredGameDart> turn;
    for (int i = 0; i < landed.size(); ++i) {
        const BoardPoint p = landed[i];
        const RecordedTarget recorded = recordedTarget(gameTarget(area));
        turn.append({i, p, std::hypot(p.x - recorded.point.x, p.y - recorded.point.y), pointScore(p.x, p.y),
                     recorded.target});
    }
    QCOMPARE(games.insertTurnDarts(*game, player, 1, turn), WriteResult::Stored);
}

int scalar(Database& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = runFixture(db, sql, values);
    return query.next() ? query.value(0).toInt() : -1;
}

// The weekly practice hits of the player, as kept and as built afresh.
int keptWeeklyHits(Database& db, int player)
{
    return scalar(db, QStringLiteral("select coalesce(sum(hits), 0) from practiceweeks where players_id = ?"), {player});
}

int weeklyHitsAfresh(Database& db, int player)
{
    runFixture(db, QStringLiteral("savepoint afresh"));
    runFixture(db, QStringLiteral("delete from practiceweeks where players_id = ?"), {player});
    runFixture(db, practiceWeeksOfPlayerStatement(), {player});
    const int hits = keptWeeklyHits(db, player);
    runFixture(db, QStringLiteral("rollback to afresh"));
    runFixture(db, QStringLiteral("release afresh"));
    return hits;
}

} // namespace

class TestHitRule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aLandingPointIsAHitAlikeInPlayAndPracticeAndInTheKeptSums_data();
    void aLandingPointIsAHitAlikeInPlayAndPracticeAndInTheKeptSums();
    void aFileOfTheVersionBeforeGetsItsHitsCountedAfresh();

private:
    // The figures of the area for both columns, kept and worked out from
    // the darts, all equal to `hits` of `darts`.
    void compareHits(int player, ReviewArea area, int darts, int hits);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
};

void TestHitRule::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    m_prompter = std::make_unique<FakePrompter>();
}

void TestHitRule::init()
{
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    m_prompter->clear();
}

void TestHitRule::cleanup()
{
    m_db.reset();
}

void TestHitRule::compareHits(int player, ReviewArea area, int darts, int hits)
{
    const std::optional<AreaRecord> record = ReviewStore(*m_db).areaRecord(player, area);
    const std::optional<KeptAreaFigures> kept = ReviewStore(*m_db).keptAreaFigures(player, area);
    QVERIFY(record && kept);
    const AreaFigures practice = areaFigures(area, record->practice);
    const AreaFigures game = areaFigures(area, record->game);
    QCOMPARE(practice.darts, darts);
    QCOMPARE(game.darts, darts);
    QCOMPARE(practice.hits, hits);
    QCOMPARE(game.hits, hits);
    QCOMPARE(kept->practice.hits, hits);
    QCOMPARE(kept->game.hits, hits);
    QCOMPARE(kept->practice.darts, darts);
    QCOMPARE(kept->game.darts, darts);

    // The hover counts every dart aimed at the area, hit or not.
    const std::optional<AreaCounts> counts = ReviewStore(*m_db).keptAreaCounts(player);
    QVERIFY(counts);
    const int ringIndex = area.ring == TargetRing::Single ? 0 : area.ring == TargetRing::Double ? 1 : 2;
    QCOMPARE((*counts)[std::size_t(areaNumberIndex(area.number))][std::size_t(ringIndex)], 2 * darts);

    // The practice panel's running totals, from the kept sums and afresh.
    PracticeStore store(*m_db);
    const auto keptTotals = computeRunningTotals(store, player, area.number, area.ring, false);
    const auto afresh = recomputeRunningTotals(store, player, area.number, area.ring, false);
    QVERIFY(keptTotals && afresh);
    QCOMPARE(keptTotals->thisHit, hitPercentText(hits, darts, false));
    QCOMPARE(afresh->thisHit, keptTotals->thisHit);
    QCOMPARE(afresh->allHit, keptTotals->allHit);

    // The figures over time.
    QCOMPARE(keptWeeklyHits(*m_db, player), hits);
    QCOMPARE(weeklyHitsAfresh(*m_db, player), hits);
}

void TestHitRule::aLandingPointIsAHitAlikeInPlayAndPracticeAndInTheKeptSums_data()
{
    QTest::addColumn<BoardPoint>("landed");
    QTest::addColumn<ReviewArea>("area");
    QTest::addColumn<bool>("hit");
    const ReviewArea any20{TargetRing::Single, 20};
    const ReviewArea double20{TargetRing::Double, 20};
    const ReviewArea triple20{TargetRing::Triple, 20};
    const ReviewArea bull{TargetRing::Single, bullNumber};
    const double wireAngle = 81.0 * radiansPerDegree; // between the 20 and the 1
    QTest::newRow("a dart that missed the board at (0, 230) is no hit on Any 20")
        << BoardPoint{0, 230} << any20 << false;
    QTest::newRow("a dart just off the double 20 is no hit on Double 20") << BoardPoint{0, 205} << double20 << false;
    QTest::newRow("a bounce-out on the treble wire of 20 is no hit on Any 20")
        << BoardPoint{0, 113.5} << any20 << false;
    QTest::newRow("a bounce-out on the treble wire of 20 is no hit on Triple 20")
        << BoardPoint{0, 125.5} << triple20 << false;
    QTest::newRow("a bounce-out on the double wire of 20 is no hit on Double 20")
        << BoardPoint{0, 201.5} << double20 << false;
    QTest::newRow("a bounce-out on the wire between 20 and 1 is no hit on Any 20")
        << BoardPoint{150 * std::cos(wireAngle), 150 * std::sin(wireAngle)} << any20 << false;
    QTest::newRow("a bounce-out on the wire between the bulls is no hit on the bull")
        << BoardPoint{0, 7.5} << bull << false;
    QTest::newRow("a real single 20 is a hit on Any 20") << BoardPoint{0, 150} << any20 << true;
    QTest::newRow("a treble 20 is a hit on Any 20") << BoardPoint{0, 120} << any20 << true;
    QTest::newRow("a treble 20 is a hit on Triple 20") << BoardPoint{0, 120} << triple20 << true;
    QTest::newRow("a single 20 is no hit on Triple 20") << BoardPoint{0, 150} << triple20 << false;
    QTest::newRow("a double 20 is a hit on Double 20") << BoardPoint{0, 195} << double20 << true;
    QTest::newRow("a single 1 is no hit on Any 20")
        << BoardPoint{150 * std::cos(72 * radiansPerDegree), 150 * std::sin(72 * radiansPerDegree)} << any20 << false;
    QTest::newRow("the outer bull is a hit on the bull") << BoardPoint{0, 12} << bull << true;
    QTest::newRow("the inner bull is a hit on the bull") << BoardPoint{0, 3} << bull << true;
}

void TestHitRule::aLandingPointIsAHitAlikeInPlayAndPracticeAndInTheKeptSums()
{
    QFETCH(BoardPoint, landed);
    QFETCH(ReviewArea, area);
    QFETCH(bool, hit);
    const int ann = *PlayerStore(*m_db).addPlayer(QStringLiteral("Ann"));
    throwAt(*m_db, ann, area, {landed, landed, landed});
    QCOMPARE(reviewHit(area, pointScore(landed.x, landed.y)), hit);
    compareHits(ann, area, 3, hit ? 3 : 0);
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestHitRule::aFileOfTheVersionBeforeGetsItsHitsCountedAfresh()
{
    // Written by the version before, which counted hits by the number alone:
    // Ann aimed three game darts and three practice darts at Any 20, a single
    // 20, one off the board at (0, 230) and one on the treble wire of 20. It
    // kept Play 3 of 3 and Practice 2 of 3.
    m_db->close();
    QFile::remove(m_env->databaseFile());
    QVERIFY(QFile::copy(QStringLiteral(TAVLO_TEST_DATA "/version7.db"), m_env->databaseFile()));
    QVERIFY(QFile::setPermissions(m_env->databaseFile(), QFile::ReadOwner | QFile::WriteOwner));
    {
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("before"));
        file.setDatabaseName(m_env->databaseFile());
        QVERIFY(file.open());
        QSqlQuery query(file);
        QVERIFY(query.exec(QStringLiteral("select (select nhits from gameareatotals), (select nhits from practicetotals),"
                                          " (select hits from practiceweeks), user_version from pragma_user_version")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 3);
        QCOMPARE(query.value(1).toInt(), 2);
        QCOMPARE(query.value(2).toInt(), 2);
        QCOMPARE(query.value(3).toInt(), 7);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("before"));

    // Its views and triggers are the ones that version wrote, so the file is
    // taken as ours and brought up to date.
    QString reason;
    QVERIFY2(m_db->open(m_env->databaseFile(), &reason), qPrintable(reason));
    QVERIFY(m_db->upgradedFromOlderVersion());
    QCOMPARE(scalar(*m_db, QStringLiteral("pragma user_version")), Database::schemaVersion);
    const ReviewArea any20{TargetRing::Single, 20};
    const int ann = 1;
    compareHits(ann, any20, 3, 1);
    // The file's views and triggers count new darts by the same rule.
    throwAt(*m_db, ann, any20, {BoardPoint{0, 113.5}, BoardPoint{0, 230}, BoardPoint{0, 120}});
    compareHits(ann, any20, 6, 2);
    QVERIFY(m_prompter->shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestHitRule)
#include "tst_hitrule.moc"
