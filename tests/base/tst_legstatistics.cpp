/*
 * Holds the leg and round statistics to figures worked out by hand. The tests build legs as lists
 * of turns, pass them to x01Statistics or cricketStatistics and compare the returned fields and
 * averages. They share no state, so they can run alone or in any order. Qt Test runs a slot that
 * has a _data partner once for each row the partner adds. One test also adds up partial results
 * with +=, so a new figure must come out right both counted at once and merged.
 */
#include "base/legstatistics.h"

#include <QtTest>

using namespace tavlo;

namespace {

X01Turn turn(int leftBefore, std::vector<int> darts, bool bust = false)
{
    return {leftBefore, std::move(darts), bust};
}

// One side's two legs of a 501 match with Double Out, worked out by hand:
// a 13-dart leg won on D10, then a leg lost after a bust on 2.
std::vector<X01Leg> handWorkedMatch()
{
    // 501 = 180 + 140 + 141 + 20 + 20, in 3 + 3 + 3 + 3 + 1 = 13 darts. Nothing in turn() checks
    // the sums, so each leftBefore must be kept equal to the previous one less the points thrown.
    X01Leg won;
    won.doubleOut = true;
    won.won = true;
    won.turns = {turn(501, {60, 60, 60}), turn(321, {60, 60, 20}), turn(181, {60, 57, 24}),
                 turn(40, {0, 20, 0}), turn(20, {20})};
    // 26 + 180 + 135 + 158 = 499 brings this leg to 2. The last dart would leave 1, which no
    // double can finish, so that turn is marked as a bust.
    X01Leg lost;
    lost.doubleOut = true;
    lost.turns = {turn(501, {20, 1, 5}), turn(475, {60, 60, 60}), turn(295, {25, 50, 60}),
                  turn(160, {60, 60, 38}), turn(2, {1}, true)};
    return {won, lost};
}

} // namespace

class TestLegStatistics : public QObject {
    Q_OBJECT
private slots:
    void aHandWorkedMatchGivesEveryFigure();
    void aLegWonWithoutDoubleOutHasNoDartAtADouble();
    void dartsBeforeDoublingInScoreNothingButCount();
    void aTurnFallsInOneBand_data();
    void aTurnFallsInOneBand();
    void aOneDartFinishIsAnEvenScoreUpToFortyOrTheBull_data();
    void aOneDartFinishIsAnEvenScoreUpToFortyOrTheBull();
    void cricketCountsMarksPerRoundAndRoundsOfFiveOrMore();
    void theFiguresOfLegsKeptOneByOneAddUpToThoseOfTheMatch();
};

void TestLegStatistics::aHandWorkedMatchGivesEveryFigure()
{
    const X01Statistics s = x01Statistics(handWorkedMatch());
    QCOMPARE(s.darts, 26);
    QCOMPARE(s.points, 1000); // 501 + 499: the bust scores nothing
    QCOMPARE(s.threeDartAverage(), 3000.0 / 26);
    // The first three turns of each leg, nine darts each: 180 + 140 + 141 = 461 and 26 + 180 + 135
    // = 341.
    QCOMPARE(s.firstNineDarts, 18);
    QCOMPARE(s.firstNinePoints, 461 + 341);
    QCOMPARE(s.firstNineAverage(), 3.0 * 802 / 18);
    // At a double: the three darts on 40, 40 and 20, the one on 20, the
    // third of the 158 (on 40) and the bust's one on 2.
    QCOMPARE(s.dartsAtDouble, 6);
    QCOMPARE(s.checkouts, 1);
    QCOMPARE(s.checkoutText(), QStringLiteral("1 / 6 (16.7%)"));
    QCOMPARE(s.oneEighties, 2);
    QCOMPARE(s.tonFortyPlus, 3); // 140, 141, 158
    QCOMPARE(s.tonPlus, 1);      // 135
    QCOMPARE(s.sixtyPlus, 0);
    QCOMPARE(s.highestTurn, 180);
    QCOMPARE(s.highestCheckout, 20);
    QCOMPARE(s.bestLeg, std::optional<int>(13));
    QCOMPARE(s.legsWon, 1);
    QCOMPARE(s.dartsPerLegWon(), std::optional<double>(13.0));
}

void TestLegStatistics::aLegWonWithoutDoubleOutHasNoDartAtADouble()
{
    X01Leg leg;
    leg.won = true;
    leg.turns = {turn(301, {60, 60, 60}), turn(121, {60, 60, 1})};
    const X01Statistics s = x01Statistics({leg});
    QCOMPARE(s.dartsAtDouble, 0);
    // Without doubleOut the win is no checkout, yet highestCheckout still takes the 60 + 60 + 1 of
    // the winning turn.
    QCOMPARE(s.checkouts, 0);
    QCOMPARE(s.checkoutPercentage(), std::nullopt);
    QCOMPARE(s.checkoutText(), QStringLiteral("0 / 0"));
    QCOMPARE(s.highestCheckout, 121);
    QCOMPARE(s.bestLeg, std::optional<int>(6));
    QCOMPARE(x01Statistics({}).threeDartAverage(), 0.0);
    QCOMPARE(x01Statistics({}).bestLeg, std::nullopt);
}

void TestLegStatistics::dartsBeforeDoublingInScoreNothingButCount()
{
    X01Leg leg;
    // A dart thrown before doubling in is entered as 0. The average is 3 * 100 / 6 = 50; dropping
    // the two dead darts would give 75.
    leg.turns = {turn(301, {0, 0, 40}), turn(261, {20, 20, 20})};
    const X01Statistics s = x01Statistics({leg});
    QCOMPARE(s.darts, 6);
    QCOMPARE(s.points, 100);
    QCOMPARE(s.threeDartAverage(), 50.0);
}

void TestLegStatistics::aTurnFallsInOneBand_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QList<int>>("bands"); // 60+, 100+, 140+, 180
    // The rows stand on both sides of each limit (59 and 60, 99 and 100, 139 and 140), and no row
    // counts in two bands.
    QTest::newRow("59 is in none") << 59 << QList<int>{0, 0, 0, 0};
    QTest::newRow("60 is a sixty plus") << 60 << QList<int>{1, 0, 0, 0};
    QTest::newRow("99 is a sixty plus") << 99 << QList<int>{1, 0, 0, 0};
    QTest::newRow("100 is a ton plus") << 100 << QList<int>{0, 1, 0, 0};
    QTest::newRow("139 is a ton plus") << 139 << QList<int>{0, 1, 0, 0};
    QTest::newRow("140 is a ton forty plus") << 140 << QList<int>{0, 0, 1, 0};
    QTest::newRow("177 is a ton forty plus") << 177 << QList<int>{0, 0, 1, 0};
    QTest::newRow("180 is a maximum only") << 180 << QList<int>{0, 0, 0, 1};
}

void TestLegStatistics::aTurnFallsInOneBand()
{
    QFETCH(int, points);
    QFETCH(QList<int>, bands);
    X01Leg leg;
    leg.turns = {turn(501, {points})};
    const X01Statistics s = x01Statistics({leg});
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE((QList<int>{s.sixtyPlus, s.tonPlus, s.tonFortyPlus, s.oneEighties}), bands);
}

void TestLegStatistics::aOneDartFinishIsAnEvenScoreUpToFortyOrTheBull_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("finish");
    QTest::newRow("1 cannot be finished") << 1 << false;
    QTest::newRow("2 is double one") << 2 << true;
    QTest::newRow("3 is odd") << 3 << false;
    QTest::newRow("40 is double top") << 40 << true;
    QTest::newRow("42 needs two darts") << 42 << false;
    QTest::newRow("50 is the bull") << 50 << true;
    QTest::newRow("0 is no score left") << 0 << false;
}

void TestLegStatistics::aOneDartFinishIsAnEvenScoreUpToFortyOrTheBull()
{
    QFETCH(int, left);
    QFETCH(bool, finish);
    QCOMPARE(oneDartFinish(left), finish);
}

void TestLegStatistics::cricketCountsMarksPerRoundAndRoundsOfFiveOrMore()
{
    const CricketStatistics s = cricketStatistics({3, 5, 0, 6, 2});
    QCOMPARE(s.rounds, 5);
    QCOMPARE(s.marks, 16);
    QCOMPARE(s.marksPerRound(), 3.2);
    QCOMPARE(s.roundsOfFivePlus, 2);
    QCOMPARE(cricketStatistics({}).marksPerRound(), 0.0);
}

void TestLegStatistics::theFiguresOfLegsKeptOneByOneAddUpToThoseOfTheMatch()
{
    const std::vector<X01Leg> legs = handWorkedMatch();
    // Totals add up, but highestTurn must not: both legs have a 180, and the merged figure must
    // still say 180, not 360.
    X01Statistics added;
    for (const X01Leg& leg : legs)
        added += x01Statistics({leg});
    QCOMPARE(added, x01Statistics(legs));

    CricketStatistics rounds = cricketStatistics({3, 5});
    rounds += cricketStatistics({0, 6, 2});
    QCOMPARE(rounds, cricketStatistics({3, 5, 0, 6, 2}));
}

QTEST_GUILESS_MAIN(TestLegStatistics)
#include "tst_legstatistics.moc"
