// The "Running Totals" figures: hit percentages and average distances over a
// player's whole practice record.

#include "board/geometry.h"
#include "practice/runningtotals.h"
#include "store/database.h"
#include "store/practicestore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Checks the hit percentages and average distances worked out from recorded practice darts. A data
// row describes a history as offsets from aim points; record() turns it into rows of statstargets
// and statsthrows and mixes in darts of the other player, and computeRunningTotals() must then
// give all seven figures for one player and one target. Each row runs on its own database, made in
// init(), so no history leaks into the next. The percentage format is tested separately and needs
// no stored darts.
constexpr int me = 1;
constexpr int someoneElse = 2;

// The numbers the database holds. statstargets.targetRing: 1 Any, 2 Double,
// 3 Triple. statsthrows.ring: 1 single (and either bull, with the score 25 or
// 50), 2 double, 3 triple, 0 a ring wire, -999 off the board.
constexpr int anyTarget = 1;
constexpr int doubleTarget = 2;
constexpr int tripleTarget = 3;
constexpr int singleRing = 1;
constexpr int doubleRing = 2;
constexpr int tripleRing = 3;
constexpr int wireRing = 0;
constexpr int offBoard = -999;

// Any stored value other than 2 or 3 becomes Single, which is how an Any target (1) reaches the
// code under test.
TargetRing targetRingOf(int stored)
{
    return stored == doubleTarget ? TargetRing::Double
        : stored == tripleTarget  ? TargetRing::Triple
                                  : TargetRing::Single;
}

// A recorded dart: where it landed relative to its target's aim point, and the
// score and ring stored with it.
struct Dart {
    // Offsets in board units, mostly chosen to give whole distances: (6, 8) is 10 away, (30, -40)
    // is 50 and (-60, 80) is 100.
    double dx;
    double dy;
    int score;
    int ring;
};

// ringType holds the stored number, not a TargetRing. An empty list of darts is allowed and stands
// for a target chosen but not thrown at.
struct Target {
    int value;
    int ringType;
    QList<Dart> darts;
};

using History = QList<Target>;

const QString na = QStringLiteral("N/A");

} // namespace

// Lets a whole history travel through a data column and QFETCH. The macro has to stand outside any
// namespace and after the type it names.
Q_DECLARE_METATYPE(History)
Q_DECLARE_METATYPE(tavlo::RunningTotals)

namespace tavlo {
// QCOMPARE finds this overload because it stands in the namespace of RunningTotals, and prints all
// seven figures when they differ. QTest::toString() allocates the text, and QCOMPARE frees it.
char* toString(const RunningTotals& t)
{
    return QTest::toString(QStringList{t.allHit, t.anysHit, t.doublesHit, t.triplesHit, t.thisHit, t.averageToAny,
                                       t.averageToThis}
                               .join(QStringLiteral(" | ")));
}
} // namespace tavlo

class TestRunningTotals : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hitPercentagesAreCutToTwoDecimalsInShortestForm_data();
    void hitPercentagesAreCutToTwoDecimalsInShortestForm();
    void theFiguresComeFromThePlayersOwnRecordedDarts_data();
    void theFiguresComeFromThePlayersOwnRecordedDarts();
    void aFailedQueryGivesNoFiguresAndIsReported();

private:
    int insert(const QString& sql, const QVariantList& values);
    void record(int playerId, const History& history);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    // Works on m_db, so it is made after the database and released before it.
    std::unique_ptr<PracticeStore> m_store;
};

void TestRunningTotals::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestRunningTotals::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    m_store = std::make_unique<PracticeStore>(*m_db);
}

void TestRunningTotals::cleanup()
{
    m_store.reset();
    m_db.reset();
    m_prompter.reset();
}

int TestRunningTotals::insert(const QString& sql, const QVariantList& values)
{
    const QSqlQuery query = runFixture(*m_db, sql, values);
    // Returns the id of the new row, or 0 if the statement failed, so callers check for more than
    // 0.
    return query.isActive() ? query.lastInsertId().toInt() : 0;
}

// Writes the targets and darts as a practice set does. The stored dist is
// deliberately wrong, so that only distances recomputed from x and y come out
// right. Each target also gets one hit recorded under another player's id,
// which must count for neither of them.
void TestRunningTotals::record(int playerId, const History& history)
{
    // A failed QVERIFY in here leaves only this function, so callers have to ask
    // currentTestFailed() before going on.
    for (const Target& t : history) {
        const int targetId = insert(QStringLiteral("insert into statstargets (creationdate, players_id, targetValue, "
                                                   "targetRing) values (?, ?, ?, ?)"),
                                    {QStringLiteral("2024-05-01 20:15:00"), playerId, t.value, t.ringType});
        QVERIFY(targetId > 0);
        // Taking the aim point from the board geometry makes dx and dy the whole distance to the
        // target, wherever that lies.
        const BoardPoint aim = aimPoint(targetRingOf(t.ringType), t.value);
        for (int i = 0; i < t.darts.size(); ++i) {
            const Dart& d = t.darts[i];
            QVERIFY(insert(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, "
                                          "score, ring) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                           {playerId, targetId, i, aim.x + d.dx, aim.y + d.dy, 1000.0 + i, d.score, d.ring})
                    > 0);
        }
        // Works in both directions: when the other player's history is written, the extra darts
        // carry the id of "me", so this player also has darts at targets that are not their own.
        const int stranger = playerId == me ? someoneElse : me;
        // The ring type can be stored as the ring because the numbers agree: 1, 2 and 3 are
        // single, double and triple. The dart is thus a hit 150 units off, and counting it would
        // shift both percentage and average.
        QVERIFY(insert(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, "
                                      "ring) values (?, ?, 0, ?, ?, 0, ?, ?)"),
                       {stranger, targetId, aim.x + 150.0, aim.y, t.value, t.ringType})
                > 0);
    }
}

void TestRunningTotals::hitPercentagesAreCutToTwoDecimalsInShortestForm_data()
{
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("throws");
    QTest::addColumn<bool>("withPercentSign");
    QTest::addColumn<QString>("expected");

    // With no throws there is nothing to divide by, so the text is N/A, with or without the sign.
    QTest::newRow("no throws read N/A") << 0 << 0 << true << na;
    QTest::newRow("no throws read N/A without the sign too") << 0 << 0 << false << na;
    QTest::newRow("2 of 3 are 66.66%") << 2 << 3 << true << "66.66%";
    QTest::newRow("2 of 3 are 66.66 without the sign") << 2 << 3 << false << "66.66";
    // 5 / 7 is 71.428...%, which rounding would turn into 71.43.
    QTest::newRow("5 of 7 are cut, not rounded") << 5 << 7 << true << "71.42%";
    QTest::newRow("1 of 1 is 100%") << 1 << 1 << true << "100%";
    QTest::newRow("0 of 5 is 0%") << 0 << 5 << true << "0%";
    QTest::newRow("1 of 8 drops the trailing zero") << 1 << 8 << true << "12.5%";
    // 2999 / 3000 is 99.966...%. Cutting it to 99.96 keeps 100% for players who never missed.
    QTest::newRow("2999 of 3000 stay below 100") << 2999 << 3000 << true << "99.96%";
}

void TestRunningTotals::hitPercentagesAreCutToTwoDecimalsInShortestForm()
{
    QFETCH(int, hits);
    QFETCH(int, throws);
    QFETCH(bool, withPercentSign);
    QFETCH(QString, expected);
    QCOMPARE(hitPercentText(hits, throws, withPercentSign), expected);
}

void TestRunningTotals::theFiguresComeFromThePlayersOwnRecordedDarts_data()
{
    // Distances are cut to three decimals like the percentages: 30 units read 0.965 inches
    // elsewhere, so 10 units are about 0.3217 and show as 0.321. The first average covers every
    // target of the player, the second only the target asked for.
    QTest::addColumn<History>("history");
    QTest::addColumn<int>("targetValue");
    QTest::addColumn<int>("targetRing");
    QTest::addColumn<bool>("useCentimeters");
    QTest::addColumn<RunningTotals>("expected");

    constexpr int any = anyTarget;
    constexpr int dbl = doubleTarget;
    constexpr int tpl = tripleTarget;
    constexpr int single = singleRing;

    // The player still has darts in the table here, the extra ones at the other player's targets,
    // and they must not turn N/A into a figure.
    QTest::newRow("a player without targets sees N/A everywhere")
        << History{} << 20 << any << false << RunningTotals{na, na, na, na, na, na, na};

    QTest::newRow("a first target without darts shows N/A everywhere")
        << History{{20, any, {}}} << 20 << any << false << RunningTotals{na, na, na, na, na, na, na};

    // Distances 0, 50 and 100 at two Any 20 targets, 10 at Any 19.
    QTest::newRow("with only Any targets the doubles and triples are N/A and all equals Anys")
        << History{{20, any, {{0, 0, 20, single}, {30, -40, 20, tripleRing}}},
                   {19, any, {{6, 8, 19, single}}},
                   {20, any, {{-60, 80, 5, single}}}}
        << 20 << any << false << RunningTotals{"75%", "75%", na, na, "66.66", "1.287\"", "1.608\""};

    // A single 20 at 50 and a double 20 at 0 aimed at Double 20; a single 20 at
    // 0 aimed at Any 20; a double 20 at 10 aimed at Triple 20.
    const History ringsMatter{{20, dbl, {{0, -50, 20, single}, {0, 0, 20, doubleRing}}},
                              {20, any, {{0, 0, 20, single}}},
                              {20, tpl, {{6, 8, 20, doubleRing}}}};
    // Two hits in four throws give 50% overall: one of two at the double, one of one at Any, none
    // of one at the triple. The distances 50, 0, 0 and 10 average 15 units, or 1.225 cm; the two
    // at Double 20 average 25, or 2.043 cm.
    QTest::newRow("a single 20 is a throw but no hit at Double 20 and a hit at Any 20, in centimetres")
        << ringsMatter << 20 << dbl << true << RunningTotals{"50%", "100%", "50%", "0%", "50", "1.225 cm", "2.043 cm"};
    QTest::newRow("a single 20 is a throw but no hit at Double 20 and a hit at Any 20, in inches")
        << ringsMatter << 20 << dbl << false << RunningTotals{"50%", "100%", "50%", "0%", "50", "0.482\"", "0.804\""};

    // Inner bull at 5, outer bull at 10, the wire between them at 7.5 pixels
    // from the centre.
    QTest::newRow("at the bull both bulls are hits and the wire between them is not")
        << History{{25, any, {{3, 4, 50, single}, {6, 8, 25, single}, {0, 7.5, 0, single}}}} << 25 << any
        << false << RunningTotals{"66.66%", "66.66%", na, na, "66.66", "0.241\"", "0.241\""};

    // The distances 0 and 100 average 50 units, or 1.608 inches. Leaving the off-board dart out
    // would give 0 inches and 100%.
    QTest::newRow("an off-board dart is a throw, no hit, and its distance counts")
        << History{{20, any, {{0, 0, 20, single}, {0, 100, 0, offBoard}}}} << 20 << any << false
        << RunningTotals{"50%", "50%", na, na, "50", "1.608\"", "1.608\""};

    QTest::newRow("one hit in one throw is 100%")
        << History{{19, tpl, {{6, 8, 19, tripleRing}}}} << 19 << tpl << false
        << RunningTotals{"100%", na, na, "100%", "100", "0.321\"", "0.321\""};

    // Each dart misses for another reason: right number in the single ring, right number in the
    // triple, a double of the wrong number, a wire, off the board. All five lie 10 units away, so
    // the averages stay at 0.321 inches.
    QTest::newRow("no hit in five throws is 0%")
        << History{{16, dbl, {{6, 8, 16, single}, {-6, 8, 16, tripleRing}, {8, 6, 8, doubleRing},
                              {-8, -6, 0, wireRing}, {0, 10, 0, offBoard}}}}
        << 16 << dbl << false << RunningTotals{"0%", na, "0%", na, "0", "0.321\"", "0.321\""};

    // The overall figures come from the Any 20 target alone. Double 5 has a target row but no
    // darts, so the doubles and its own figures are N/A and not 0%.
    QTest::newRow("a target not practised before has no figures of its own")
        << History{{20, any, {{6, 8, 20, single}}}, {5, dbl, {}}} << 5 << dbl << false
        << RunningTotals{"100%", "100%", na, na, na, "0.321\"", na};
}

void TestRunningTotals::theFiguresComeFromThePlayersOwnRecordedDarts()
{
    QFETCH(History, history);
    QFETCH(int, targetValue);
    QFETCH(int, targetRing);
    QFETCH(bool, useCentimeters);
    QFETCH(RunningTotals, expected);

    record(me, history);
    // Without this check a history stored only in part would go on to be compared and hide the
    // real failure.
    if (QTest::currentTestFailed())
        return;
    // Someone else's hits, near and far, at the same and at other targets.
    record(someoneElse, {{20, anyTarget, {{0, 0, 20, singleRing}, {0, 40, 20, doubleRing}}},
                         {20, doubleTarget, {{0, 0, 20, doubleRing}}},
                         {19, tripleTarget, {{0, 0, 19, tripleRing}}},
                         {25, anyTarget, {{0, 0, 50, singleRing}, {70, 0, 25, singleRing}}},
                         {16, doubleTarget, {{0, 0, 16, doubleRing}}},
                         {5, doubleTarget, {{0, 0, 5, doubleRing}}}});
    if (QTest::currentTestFailed())
        return;

    // An empty optional means that a query failed. A player without darts still gets a value,
    // filled with N/A.
    const std::optional<RunningTotals> totals =
        computeRunningTotals(*m_store, me, targetValue, targetRingOf(targetRing), useCentimeters);
    QVERIFY(totals.has_value());
    QCOMPARE(*totals, expected);
    // Normal histories, empty ones included, must not bring up a message.
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestRunningTotals::aFailedQueryGivesNoFiguresAndIsReported()
{
    // A valid dart is stored first, so the missing figures can't be put down to an empty record.
    record(me, {{20, anyTarget, {{0, 0, 20, singleRing}}}});
    QVERIFY(QSqlQuery(m_db->connection()).exec(QStringLiteral("drop table practicetotals")));

    // With the table practicetotals gone there must be no result at all, and not a set of N/A
    // texts that would look like a player without practice.
    QVERIFY(!computeRunningTotals(*m_store, me, 20, TargetRing::Single, false).has_value());
    // One failure is told once, however many figures it costs.
    QCOMPARE(m_prompter->shown.size(), 1);
    QCOMPARE(m_prompter->last().kind, Shown::Error);
}

// Needs no display. The .moc file below belongs to the Q_OBJECT class declared in this source
// file.
QTEST_GUILESS_MAIN(TestRunningTotals)

#include "tst_runningtotals.moc"
