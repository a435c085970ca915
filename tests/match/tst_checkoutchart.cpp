// The checkout solver, the route codes, the chart table and the
// recommendations read from it.

#include "match/checkoutchart.h"
#include "store/database.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <tuple>

// These have to stand outside any namespace and before the types are first used in a test table.
Q_DECLARE_METATYPE(tavlo::DartScore)
Q_DECLARE_METATYPE(std::optional<int>)

using namespace tavlo;
using namespace tavlo::test;

namespace tavlo {
// QCOMPARE finds this through the namespace of its argument, so it has to be in tavlo, next to
// DartScore. The string is allocated by QTest::toString(), and the test library frees it.
char* toString(const DartScore& dart)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(dart.multiplier).arg(dart.number));
}
} // namespace tavlo

namespace {

// The doubles players are taught to finish on, best first.
constexpr std::array<int, 20> taughtDoubles{20, 16, 8, 10, 12, 18, 4, 14, 6, 2, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1};

// 0 for double 20, 1 for double 16, up to 19 for double 1, so a smaller place is a better double.
// A number not in the list, such as 25, gives 20.
int taughtPlace(int number)
{
    return int(std::find(taughtDoubles.begin(), taughtDoubles.end(), number) - taughtDoubles.begin());
}

// How good a double-out finish off the bull is, smaller first: its darts,
// the place of its double among the taught ones, its trebles.
using FinishRank = std::tuple<int, int, int>;

// What an exhaustive search over every sequence of one to three darts finds
// for each score and out rule: the fewest darts of any finish and the fewest
// darts of a finish whose last dart is not on the bull (0 for none); and for
// double out the best rank of a finish off the bull that throws only singles
// and trebles before its double.
struct Finishes {
    // Indexed first by int(OutRule), then by the score itself. 181 entries let the scores 0 to 180
    // be used as they are, without taking off one.
    std::array<std::array<int, 181>, 2> fewest{};
    std::array<std::array<int, 181>, 2> fewestOffTheBull{};
    std::array<std::optional<FinishRank>, 181> bestDoubleOut{};
};

// Tries every order of one, two and three darts by brute force and shares no code with the
// solver's search, so the two can be held against each other. The 62 different darts make 62 +
// 3844 + 238328 sequences.
Finishes searchEveryFinish()
{
    QList<DartScore> darts;
    for (int number = 1; number <= 20; ++number) {
        darts << DartScore{1, number} << DartScore{2, number} << DartScore{3, number};
    }
    // The bull stands apart because it has no treble.
    darts << DartScore{1, 25} << DartScore{2, 25};

    Finishes found;
    // Enters one sequence in the tables. Three trebles of 20 make the largest sum, 180, so the sum
    // is always a valid index.
    auto record = [&](const QList<DartScore>& route) {
        int sum = 0;
        int trebles = 0;
        bool doublesBeforeTheLast = false;
        for (qsizetype i = 0; i < route.size(); ++i) {
            sum += route[i].points();
            trebles += route[i].multiplier == 3 ? 1 : 0;
            // The last dart is left out of this check, as it is the finish and may be a double.
            doublesBeforeTheLast |= i + 1 < route.size() && route[i].multiplier == 2;
        }
        const DartScore last = route.last();
        // Single out accepts any last dart, so a route ending on a double is entered under both
        // rules, and any other only under single out.
        for (OutRule rule : {OutRule::Single, OutRule::Double}) {
            if (rule == OutRule::Double && last.multiplier != 2)
                continue;
            // 0 means that nothing has been found yet, so it has to be tested apart: as a number
            // it would be smaller than every route.
            int& fewest = found.fewest[int(rule)][sum];
            if (fewest == 0 || route.size() < fewest)
                fewest = int(route.size());
            int& offBull = found.fewestOffTheBull[int(rule)][sum];
            // Leaves out the single and the double bull alike. For 50 under double out, fewest
            // becomes 1 through D25, while this becomes 2 through S10,D20.
            if (last.number != 25 && (offBull == 0 || route.size() < offBull))
                offBull = int(route.size());
        }
        if (last.multiplier == 2 && last.number != 25 && !doublesBeforeTheLast) {
            // Tuples compare from the left: fewer darts decide first, then the better double, then
            // fewer trebles. For 81, T19,D12 ranks (2, 4, 1) and T15,D18 ranks (2, 5, 1), so the
            // finish on double 12 wins.
            const FinishRank rank{int(route.size()), taughtPlace(last.number), trebles};
            auto& best = found.bestDoubleOut[sum];
            if (!best || rank < *best)
                best = rank;
        }
    };
    for (DartScore a : darts) {
        // Recorded at every depth, so the shorter routes are entered along with those of three
        // darts.
        record({a});
        for (DartScore b : darts) {
            record({a, b});
            for (DartScore c : darts)
                record({a, b, c});
        }
    }
    return found;
}

// Turns down a treble bull, and also anything with multiplier 0, which is what a route code with
// an unknown letter is read as.
bool isBoardDart(DartScore dart)
{
    if (dart.number == 25)
        return dart.multiplier == 1 || dart.multiplier == 2;
    return dart.number >= 1 && dart.number <= 20 && dart.multiplier >= 1 && dart.multiplier <= 3;
}

// "double out 81: T19,D12", for a failure message.
QByteArray describe(OutRule outRule, int points, const Route& route)
{
    const QString rule = outRule == OutRule::Double ? QStringLiteral("double out") : QStringLiteral("single out");
    return QStringLiteral("%1 %2: %3").arg(rule).arg(points).arg(routeCode(route)).toUtf8();
}

// The route the program's chart holds: the standard table's for double out,
// the solver's for single out.
Route chartRoute(OutRule outRule, int points)
{
    // The two sources can differ for double out: the table takes 50 with the bull, the solver with
    // two darts.
    return outRule == OutRule::Double ? standardCheckout(points) : solveCheckout(points, outRule);
}

// The answer expected whenever the score is still too high or the chart has no route for it.
const Route treble20{{3, 20}};
// One dart of nothing, not an empty route. The comparisons tell the two apart.
const Route noRecommendation{{0, 0}};

} // namespace

class TestCheckoutChart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyRouteFinishesTheScoreInTheFewestDartsTheBullAllows();
    void aDoubleOutRouteEndsOnTheBullOnlyWhenNoOtherDoubleFinishesInThreeDarts();
    void noDoubleOutRouteOfAsManyDartsFinishesOnABetterDoubleOrNeedsFewerTrebles();
    void aSingleOutRouteThrowsTheHigherScoringDartFirst();
    void afterTheFirstDartTheRestIsTheRouteForWhatIsLeft();
    void theStandardRoutesFinishEveryScoreOnADoubleInTheFewestDarts();
    void aStandardRouteEndsOnTheBullOnlyWhereTheBullAloneOrNothingElseFinishes();
    void afterTheFirstDartTheStandardRouteGoesOnWithTheRouteForWhatIsLeft();
    void wellKnownScoresGetTheRoutesPlayersAreTaught_data();
    void wellKnownScoresGetTheRoutesPlayersAreTaught();

    void routeCodesReadBackAsTheDartsTheyName_data();
    void routeCodesReadBackAsTheDartsTheyName();

    void anEmptyChartIsFilledWithTheProgramsChart();
    void aChartOfThisVersionIsLeftAlone();
    void aChartOfAnOlderVersionIsReplaced_data();
    void aChartOfAnOlderVersionIsReplaced();

    void theLoadedChartHoldsEveryStoredRouteWithItsText();
    void rowsOutsideTheChartAreIgnoredAndMissingScoresHaveNoRoute();
    void recommendationsComeFromTheChartWithinItsLimits_data();
    void recommendationsComeFromTheChartWithinItsLimits();

private:
    void insertRow(int points, const QString& singleout, const QString& doubleout);
    QStringList storedRows();
    QStringList programsChart();
    int storedChartVersion();
    void setChartVersion(int version);
    CheckoutChart loadedChart();

    // Worked out once in initTestCase() and only read by the tests, as the search does not depend
    // on the database.
    Finishes m_finishes;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
};

void TestCheckoutChart::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    m_finishes = searchEveryFinish();
}

void TestCheckoutChart::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
}

void TestCheckoutChart::cleanup()
{
    // A test in this class also fails if the program put any message before the user while it ran.
    if (m_prompter)
        QCOMPARE(m_prompter->texts(), QStringList());
    // The database was opened with the prompter, so it is closed before the prompter goes.
    m_db.reset();
    m_prompter.reset();
}

// Puts in any row as it is given, also one with a score or a route that the program would not
// write. The tests rely on this to tell stored routes from computed ones.
void TestCheckoutChart::insertRow(int points, const QString& singleout, const QString& doubleout)
{
    QVERIFY(m_db->run(QStringLiteral("insert into outchart (points, singleout, doubleout) values (?, ?, ?)"),
                      {points, singleout, doubleout}));
}

// Gives each row as "points|singleout|doubleout" in order of points, the same form as
// programsChart(), so the two lists can be compared directly. A query that fails gives an empty
// list.
QStringList TestCheckoutChart::storedRows()
{
    QStringList rows;
    auto query = m_db->run(QStringLiteral("select points, singleout, doubleout from outchart order by points"));
    while (query && query->next())
        rows << QStringLiteral("%1|%2|%3").arg(query->value(0).toInt()).arg(query->value(1).toString(),
                                                                            query->value(2).toString());
    return rows;
}

// What the table should hold after filling, worked out anew: the solver's routes for single out
// and the standard table's for double out, with a row for every score from 1 to 180 even where no
// route exists.
QStringList TestCheckoutChart::programsChart()
{
    QStringList rows;
    for (int points = 1; points <= 180; ++points) {
        rows << QStringLiteral("%1|%2|%3").arg(points).arg(routeCode(solveCheckout(points, OutRule::Single)),
                                                           standardCheckoutCode(points));
    }
    return rows;
}

// 0 stands for a database that names no version, as well as for a query that failed.
int TestCheckoutChart::storedChartVersion()
{
    auto query = m_db->run(QStringLiteral("select version from chartversion"));
    return query && query->next() ? query->value(0).toInt() : 0;
}

// Adds the row and does not update one, so it is for a database that has no version yet.
void TestCheckoutChart::setChartVersion(int version)
{
    QVERIFY(m_db->run(QStringLiteral("insert into chartversion (id, version) values (1, ?)"), {version}));
}

CheckoutChart TestCheckoutChart::loadedChart()
{
    CheckoutChart chart;
    // Only warns, because QVERIFY returns without a value and cannot be used in a function that
    // has a result. The test then fails when it compares what the chart gives.
    if (!chart.load(*m_db))
        qWarning("the chart could not be loaded");
    return chart;
}

void TestCheckoutChart::everyRouteFinishesTheScoreInTheFewestDartsTheBullAllows()
{
    for (OutRule rule : {OutRule::Single, OutRule::Double}) {
        for (int points = 1; points <= 180; ++points) {
            const Route route = solveCheckout(points, rule);
            const QByteArray where = describe(rule, points, route);
            const int offTheBull = m_finishes.fewestOffTheBull[int(rule)][points];
            // Under double out a finish off the bull is preferred even when it is longer: 50 has
            // to take two darts although D25 is one. The bull's count applies only where nothing
            // else finishes, as for 170. Single out simply takes the fewest.
            const int fewest = rule == OutRule::Double && offTheBull > 0 ? offTheBull : m_finishes.fewest[int(rule)][points];
            // Where no finish exists both counts are 0, so this also demands an empty route for
            // scores such as 169.
            QVERIFY2(route.size() == fewest, where.constData());
            if (route.isEmpty())
                continue;
            int sum = 0;
            for (DartScore dart : route) {
                QVERIFY2(isBoardDart(dart), where.constData());
                sum += dart.points();
            }
            QVERIFY2(sum == points, where.constData());
            if (rule == OutRule::Double)
                QVERIFY2(route.last().multiplier == 2, where.constData());
        }
    }
}

void TestCheckoutChart::aDoubleOutRouteEndsOnTheBullOnlyWhenNoOtherDoubleFinishesInThreeDarts()
{
    for (int points = 1; points <= 180; ++points) {
        const Route route = solveCheckout(points, OutRule::Double);
        if (route.isEmpty())
            continue;
        const bool onlyTheBullFinishes = m_finishes.fewestOffTheBull[int(OutRule::Double)][points] == 0;
        const QByteArray where = describe(OutRule::Double, points, route);
        // Checked in both directions: no bull where another double would do, and the bull wherever
        // it is the only way, since an empty route has already been passed over.
        QVERIFY2((route.last().number == 25) == onlyTheBullFinishes, where.constData());
    }
}

void TestCheckoutChart::noDoubleOutRouteOfAsManyDartsFinishesOnABetterDoubleOrNeedsFewerTrebles()
{
    for (int points = 1; points <= 180; ++points) {
        const Route route = solveCheckout(points, OutRule::Double);
        if (route.isEmpty() || route.last().number == 25)
            continue;
        const QByteArray where = describe(OutRule::Double, points, route);
        int trebles = 0;
        for (qsizetype i = 0; i + 1 < route.size(); ++i) {
            // The search ranks only routes without an earlier double, so a route that has one
            // could not be compared fairly with it.
            QVERIFY2(route[i].multiplier != 2, where.constData());
            trebles += route[i].multiplier == 3 ? 1 : 0;
        }
        const FinishRank rank{int(route.size()), taughtPlace(route.last().number), trebles};
        // Compares the rank and not the darts, as several routes can share the best rank. The
        // right side is an optional, and an empty one equals no rank, so a score the search found
        // no such finish for fails here.
        QVERIFY2(rank == m_finishes.bestDoubleOut[points], where.constData());
    }
}

void TestCheckoutChart::aSingleOutRouteThrowsTheHigherScoringDartFirst()
{
    for (int points = 1; points <= 180; ++points) {
        const Route route = solveCheckout(points, OutRule::Single);
        const QByteArray where = describe(OutRule::Single, points, route);
        // Equal darts may follow each other, as in T20,T20. A route of one dart or none has no
        // pair to compare and passes.
        for (qsizetype i = 1; i < route.size(); ++i)
            QVERIFY2(route[i - 1].points() >= route[i].points(), where.constData());
    }
}

void TestCheckoutChart::afterTheFirstDartTheRestIsTheRouteForWhatIsLeft()
{
    for (OutRule rule : {OutRule::Single, OutRule::Double}) {
        for (int points = 1; points <= 180; ++points) {
            // Under double out 170 shows why bull finishes are passed over below: T20 leaves 110,
            // which has a finish off the bull in three darts, while the route for 170 goes on with
            // T20,D25.
            const Route route = solveCheckout(points, rule);
            // What is left of a bull finish may itself have a longer finish off the bull.
            if (route.size() < 2 || (rule == OutRule::Double && route.last().number == 25))
                continue;
            const QByteArray where = describe(rule, points, route);
            // This is what lets a player look up the chart again after each dart and find the same
            // plan. Under single out, 170 is T20,T20,D25, and the 110 left after the first dart is
            // T20,D25.
            QVERIFY2(solveCheckout(points - route.first().points(), rule) == route.mid(1), where.constData());
        }
    }
}

void TestCheckoutChart::theStandardRoutesFinishEveryScoreOnADoubleInTheFewestDarts()
{
    const int rule = int(OutRule::Double);
    for (int points = 1; points <= 180; ++points) {
        const Route route = standardCheckout(points);
        const QByteArray where = describe(OutRule::Double, points, route);
        // The code and the route come from two functions, and the database is filled from the
        // code, so they have to agree for every score.
        QCOMPARE(standardCheckoutCode(points), routeCode(route));
        // One dart where one finishes (the bull for 50), else the fewest
        // darts that finish off the bull when three darts can, else the bull.
        const int fewest = m_finishes.fewest[rule][points];
        const int offTheBull = m_finishes.fewestOffTheBull[rule][points];
        // For 50 this gives 1, the bull. For 60 it gives 2, as no single dart finishes it. For 170
        // nothing finishes off the bull, so the 3 of the bull finish stands.
        const int expected = fewest == 1 ? 1 : (offTheBull > 0 ? offTheBull : fewest);
        QVERIFY2(route.size() == expected, where.constData());
        // The solver finds a route for the same scores, of as many darts
        // but where the bull alone finishes.
        const Route solved = solveCheckout(points, OutRule::Double);
        // Both have to agree on which scores can be finished at all, even where they choose
        // different darts.
        QVERIFY2(route.isEmpty() == solved.isEmpty(), where.constData());
        if (points != 50)
            QVERIFY2(route.size() == solved.size(), where.constData());
        if (route.isEmpty())
            continue;
        int sum = 0;
        for (qsizetype i = 0; i < route.size(); ++i) {
            QVERIFY2(isBoardDart(route[i]), where.constData());
            // The doubles are kept for the finish.
            QVERIFY2(i + 1 == route.size() || route[i].multiplier != 2, where.constData());
            sum += route[i].points();
        }
        QVERIFY2(sum == points, where.constData());
        QVERIFY2(route.last().multiplier == 2, where.constData());
    }
    // The scores below 170 that no three darts finish on a double, written out so that they do not
    // rest on the search alone.
    for (int points : {159, 162, 163, 165, 166, 168, 169})
        QVERIFY2(standardCheckout(points).isEmpty(), QByteArray::number(points).constData());
    // Scores outside the range, negative ones included, have to be answered with an empty route
    // like those that cannot be finished.
    for (int points : {-1, 0, 1, 171, 180, 181})
        QCOMPARE(standardCheckout(points), Route());
}

void TestCheckoutChart::aStandardRouteEndsOnTheBullOnlyWhereTheBullAloneOrNothingElseFinishes()
{
    for (int points = 1; points <= 180; ++points) {
        const Route route = standardCheckout(points);
        if (route.isEmpty())
            continue;
        const bool onlyTheBullFinishes = m_finishes.fewestOffTheBull[int(OutRule::Double)][points] == 0;
        const QByteArray where = describe(OutRule::Double, points, route);
        // Differs from the solver's rule only in 50, where the table takes the bull although
        // S10,D20 would finish too.
        QVERIFY2((route.last().number == 25) == (onlyTheBullFinishes || points == 50), where.constData());
    }
}

void TestCheckoutChart::afterTheFirstDartTheStandardRouteGoesOnWithTheRouteForWhatIsLeft()
{
    // 170 is the highest score that can be finished on a double, so there is nothing to follow
    // beyond it.
    for (int points = 1; points <= 170; ++points) {
        const Route route = standardCheckout(points);
        // What is left of a bull finish may itself have a longer finish off the bull.
        if (route.size() < 2 || route.last().number == 25)
            continue;
        const QByteArray where = describe(OutRule::Double, points, route);
        const int left = points - route.first().points();
        // 50 left with two darts is S10 D20, the bull being kept for where nothing else finishes.
        const Route rest = left == 50 ? Route{{1, 10}, {2, 20}} : standardCheckout(left);
        // 141 is T20,T19,D12, and the 81 left after T20 is T19,D12 in the table as well. 110 is
        // T20,S10,D20 and leaves 50, where the table's own answer, D25, would not match.
        QVERIFY2(rest == route.mid(1), where.constData());
    }
}

void TestCheckoutChart::wellKnownScoresGetTheRoutesPlayersAreTaught_data()
{
    QTest::addColumn<OutRule>("outRule");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("route");

    // Written out by hand as a check that depends neither on the search nor on the ranking of the
    // doubles. An empty text means that there is no finish.
    const QList<std::pair<int, const char*>> doubleOutRoutes{
        // The bull is the only finish.
        {170, "T20,T20,D25"}, {167, "T20,T19,D25"}, {164, "T20,T18,D25"}, {161, "T20,T17,D25"},
        {160, "T20,T20,D20"}, {158, "T20,T20,D19"}, {157, "T20,T19,D20"}, {141, "T20,T19,D12"},
        {129, "T19,T16,D12"}, {128, "T18,T14,D16"}, {121, "T17,T10,D20"}, {120, "T20,S20,D20"},
        {110, "T20,S10,D20"}, {101, "T20,S9,D16"},  {100, "T20,D20"},     {99, "T19,S10,D16"},
        {98, "T20,D19"},      {97, "T19,D20"},      {92, "T20,D16"},      {81, "T19,D12"},
        {80, "T20,D10"},      {72, "T16,D12"},      {70, "T10,D20"},      {64, "T16,D8"},
        {62, "T10,D16"},      {61, "T15,D8"},       {60, "S20,D20"},      {50, "D25"},
        {41, "S9,D16"},       {40, "D20"},          {39, "S7,D16"},       {36, "D18"},
        {33, "S1,D16"},       {32, "D16"},          {31, "S15,D8"},       {17, "S1,D8"},
        {3, "S1,D1"},         {2, "D1"},
        // No finish in three darts or fewer.
        {169, ""},            {168, ""},            {166, ""},            {165, ""},
        {163, ""},            {162, ""},            {159, ""},            {1, ""},
    };
    // Without the need for a double many scores take fewer darts: 120 is two trebles here but
    // three darts above, and 57 is a single treble.
    const QList<std::pair<int, const char*>> singleOutRoutes{
        {180, "T20,T20,T20"}, {177, "T20,T20,T19"}, {171, "T20,T20,T17"}, {170, "T20,T20,D25"},
        {120, "T20,T20"},     {110, "T20,D25"},     {82, "T19,S25"},      {61, "T20,S1"},
        {60, "T20"},          {57, "T19"},          {50, "D25"},          {40, "D20"},
        {36, "T12"},          {25, "S25"},          {18, "S18"},          {1, "S1"},
        // No finish in three darts.
        {179, ""},            {178, ""},            {176, ""},            {175, ""},
        {173, ""},            {172, ""},            {169, ""},            {166, ""},
        {163, ""},
    };
    // Each row is named after its rule and score, so a failure tells at once which entry of the
    // list it comes from.
    for (const auto& [points, route] : doubleOutRoutes)
        QTest::addRow("double out %d", points) << OutRule::Double << points << QString::fromLatin1(route);
    for (const auto& [points, route] : singleOutRoutes)
        QTest::addRow("single out %d", points) << OutRule::Single << points << QString::fromLatin1(route);
    // Just outside the chart at either end, 0 and 181 have to give an empty code.
    QTest::addRow("0 is no score") << OutRule::Double << 0 << QString();
    QTest::addRow("181 is beyond the chart") << OutRule::Single << 181 << QString();
}

void TestCheckoutChart::wellKnownScoresGetTheRoutesPlayersAreTaught()
{
    QFETCH(OutRule, outRule);
    QFETCH(int, points);
    QFETCH(QString, route);
    QCOMPARE(routeCode(chartRoute(outRule, points)), route);
}

void TestCheckoutChart::routeCodesReadBackAsTheDartsTheyName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Route>("darts");
    QTest::addColumn<bool>("writtenBackTheSame");

    QTest::newRow("three darts") << "T20,T19,D12" << Route{{3, 20}, {3, 19}, {2, 12}} << true;
    QTest::newRow("singles and the bulls") << "S1,S25,D25" << Route{{1, 1}, {1, 25}, {2, 25}} << true;
    QTest::newRow("no route") << "" << Route{} << true;
    // An unknown letter is read as multiplier 0, and multiplier 0 is written as X, so this code
    // survives the way there and back.
    QTest::newRow("another first letter") << "X5,D20" << Route{{0, 5}, {2, 20}} << true;
    // The letters are read with regard to case, so this is no treble but multiplier 0, and writing
    // it back does not give "t20" again.
    QTest::newRow("a small letter is another letter") << "t20" << Route{{0, 20}} << false;
}

void TestCheckoutChart::routeCodesReadBackAsTheDartsTheyName()
{
    QFETCH(QString, code);
    QFETCH(Route, darts);
    QFETCH(bool, writtenBackTheSame);
    QCOMPARE(parseRouteCode(code), darts);
    // Compares the outcome with what the row expects, so a code that should change on the way is
    // tested as well.
    QCOMPARE(routeCode(darts) == code, writtenBackTheSame);
}

void TestCheckoutChart::anEmptyChartIsFilledWithTheProgramsChart()
{
    QVERIFY(ensureCheckoutChart(*m_db));
    const QStringList rows = storedRows();
    QCOMPARE(rows, programsChart());
    // The chart has a row for every score from 1 on, so the row of a score is found at that score
    // less one.
    QCOMPARE(rows.at(170 - 1), QStringLiteral("170|T20,T20,D25|T20,T20,D25"));
    // Sections count from 0: the points, the single out route, then the double out route.
    QCOMPARE(rows.at(99 - 1).section(QLatin1Char('|'), 2), QStringLiteral("T19,S10,D16"));
    // A score that cannot be finished still has its row, with both routes empty.
    QCOMPARE(rows.at(169 - 1), QStringLiteral("169||"));
    QCOMPARE(storedChartVersion(), checkoutChartVersion);
}

void TestCheckoutChart::aChartOfThisVersionIsLeftAlone()
{
    // Routes the program would not choose for 40, and no other row at all. Only a chart left
    // untouched can still look like this afterwards, so the version alone decides and not how full
    // the table is.
    insertRow(40, QStringLiteral("S20,S20"), QStringLiteral("D10,D10"));
    setChartVersion(checkoutChartVersion);
    QVERIFY(ensureCheckoutChart(*m_db));
    QCOMPARE(storedRows(), QStringList{QStringLiteral("40|S20,S20|D10,D10")});
    QCOMPARE(storedChartVersion(), checkoutChartVersion);
}

void TestCheckoutChart::aChartOfAnOlderVersionIsReplaced_data()
{
    // An empty optional means that the test writes no version row.
    QTest::addColumn<std::optional<int>>("version");
    QTest::newRow("a file that names no chart") << std::optional<int>();
    QTest::newRow("a file whose chart is older") << std::optional<int>(checkoutChartVersion - 1);
}

void TestCheckoutChart::aChartOfAnOlderVersionIsReplaced()
{
    QFETCH(std::optional<int>, version);
    // As the solver's chart of earlier versions had them.
    insertRow(41, QStringLiteral("T7,D10"), QStringLiteral("S1,D20"));
    insertRow(64, QStringLiteral("T20,S4"), QStringLiteral("T8,D20"));
    if (version)
        setChartVersion(*version);
    QVERIFY(ensureCheckoutChart(*m_db));
    const QStringList rows = storedRows();
    // Only two scores were stored before, yet all 180 are expected now: the old rows are not just
    // corrected, the whole chart is written anew.
    QCOMPARE(rows, programsChart());
    QCOMPARE(rows.at(41 - 1).section(QLatin1Char('|'), 2), QStringLiteral("S9,D16"));
    QCOMPARE(rows.at(64 - 1).section(QLatin1Char('|'), 2), QStringLiteral("T16,D8"));
    QCOMPARE(storedChartVersion(), checkoutChartVersion);

    // Replacing it again, as an upgrade does, writes the same chart.
    QVERIFY(replaceCheckoutChart(*m_db));
    // Rows added to the old ones instead of replacing them would show up here as a longer list.
    QCOMPARE(storedRows(), rows);
    QCOMPARE(storedChartVersion(), checkoutChartVersion);
}

void TestCheckoutChart::theLoadedChartHoldsEveryStoredRouteWithItsText()
{
    QVERIFY(ensureCheckoutChart(*m_db));
    CheckoutChart chart;
    QVERIFY(chart.load(*m_db));
    for (OutRule rule : {OutRule::Single, OutRule::Double}) {
        for (int points = 1; points <= 180; ++points) {
            const Route route = chartRoute(rule, points);
            QCOMPARE(chart.route(rule, points), route);
            // The text is the stored code with a space after each comma, and it stays empty where
            // there is no route.
            QCOMPARE(chart.text(rule, points), routeCode(route).replace(QLatin1Char(','), QStringLiteral(", ")));
        }
    }
    QCOMPARE(chart.text(OutRule::Double, 170), QStringLiteral("T20, T20, D25"));
    QCOMPARE(chart.text(OutRule::Double, 40), QStringLiteral("D20"));
    QCOMPARE(chart.text(OutRule::Double, 169), QString());
}

void TestCheckoutChart::rowsOutsideTheChartAreIgnoredAndMissingScoresHaveNoRoute()
{
    // This row and the two after it have codes that could be read, so only their scores can be the
    // reason for leaving them out.
    insertRow(0, QStringLiteral("S1"), QStringLiteral("D1"));
    insertRow(181, QStringLiteral("T20"), QStringLiteral("T20"));
    insertRow(-5, QStringLiteral("S5"), QStringLiteral("D5"));
    insertRow(41, QStringLiteral("X5,S1,T12"), QStringLiteral("S9,D16"));
    const CheckoutChart chart = loadedChart();

    // The route is taken as it is stored, unknown letter and all. The chart does not replace it
    // with one of its own.
    QCOMPARE(chart.route(OutRule::Single, 41), (Route{{0, 5}, {1, 1}, {3, 12}}));
    QCOMPARE(chart.text(OutRule::Single, 41), QStringLiteral("X5, S1, T12"));
    QCOMPARE(chart.text(OutRule::Double, 41), QStringLiteral("S9, D16"));
    // Two cases in one list: -5, 0 and 181 have rows that must be ignored, while 1, 40 and 180 lie
    // within the chart but have no row.
    for (int points : {-5, 0, 1, 40, 180, 181}) {
        for (OutRule rule : {OutRule::Single, OutRule::Double}) {
            QCOMPARE(chart.route(rule, points), Route());
            QCOMPARE(chart.text(rule, points), QString());
        }
    }
}

void TestCheckoutChart::recommendationsComeFromTheChartWithinItsLimits_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<OutRule>("outRule");
    QTest::addColumn<Route>("recommended");

    QTest::newRow("181 single out") << 181 << OutRule::Single << treble20;
    QTest::newRow("181 double out") << 181 << OutRule::Double << treble20;
    // The row for 171 does hold a double out route, S5, but above 170 it must not be used.
    QTest::newRow("171 double out, whatever the chart says") << 171 << OutRule::Double << treble20;
    // Single out reads the chart up to 180, so the same row counts here.
    QTest::newRow("171 single out, from the chart") << 171 << OutRule::Single << Route{{3, 19}, {3, 19}, {3, 19}};
    QTest::newRow("180 single out, from the chart") << 180 << OutRule::Single << Route{{1, 20}};
    QTest::newRow("170 double out, from the chart") << 170 << OutRule::Double << Route{{2, 25}};
    // An empty route in the chart and a score without any row, as 39 below, lead to the same
    // advice: the treble 20.
    QTest::newRow("an empty double out route") << 40 << OutRule::Double << treble20;
    QTest::newRow("the single out route beside it") << 40 << OutRule::Single << Route{{1, 20}, {1, 20}};
    QTest::newRow("a score without a row") << 39 << OutRule::Double << treble20;
    QTest::newRow("2 double out") << 2 << OutRule::Double << Route{{2, 1}};
    // The row for 1 holds S1 and D1, yet nothing is recommended under either rule: the chart is
    // read from 2 upwards.
    QTest::newRow("1 single out") << 1 << OutRule::Single << noRecommendation;
    QTest::newRow("1 double out") << 1 << OutRule::Double << noRecommendation;
    QTest::newRow("0") << 0 << OutRule::Double << noRecommendation;
    QTest::newRow("below 0") << -10 << OutRule::Single << noRecommendation;
}

void TestCheckoutChart::recommendationsComeFromTheChartWithinItsLimits()
{
    QFETCH(int, left);
    QFETCH(OutRule, outRule);
    QFETCH(Route, recommended);

    // Routes no solver would give, so that every answer shows where it came from.
    insertRow(1, QStringLiteral("S1"), QStringLiteral("D1"));
    insertRow(2, QStringLiteral("S2"), QStringLiteral("D1"));
    insertRow(40, QStringLiteral("S20,S20"), QStringLiteral(""));
    insertRow(170, QStringLiteral("S20,D25,T20"), QStringLiteral("D25"));
    insertRow(171, QStringLiteral("T19,T19,T19"), QStringLiteral("S5"));
    insertRow(180, QStringLiteral("S20"), QStringLiteral("S20"));
    // The chart is loaded only now, after all the rows are in, so it holds exactly these six
    // scores.
    QCOMPARE(loadedChart().checkoutRoute(left, outRule), recommended);
}

QTEST_GUILESS_MAIN(TestCheckoutChart)
#include "tst_checkoutchart.moc"
