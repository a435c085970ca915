// Personal checkout advice: the exact solver checked against outcome lists
// worked out by hand, against a brute-force solution of the whole game and
// against simulated legs, and the outcome model against throwers whose
// advice is known.

#include "base/randomsource.h"
#include "match/checkoutchart.h"
#include "review/aimoutcomes.h"
#include "review/checkoutadvice.h"
#include "review/coach.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace tavlo;

namespace {

// Equal variances and no covariance make the spread the same in every direction: a sigma of 15
// gives xx = yy = 225. The sigma is in pixels of the board, and the bias is zero unless a test
// sets one.
Scatter roundScatter(double sigma, double wildShare = 0.0, BoardPoint bias = {})
{
    Scatter s;
    s.darts = 1000;
    s.bias = bias;
    s.xx = sigma * sigma;
    s.yy = sigma * sigma;
    s.xy = 0.0;
    s.wildShare = wildShare;
    return s;
}

// Fills in just the bed and the outcomes, which suits tests that give the solver the list
// directly. The aim point keeps its default, and the caller must see to it that the probabilities
// add up to 1.
AimOutcomes handMade(DartScore bed, std::vector<Outcome> outcomes)
{
    AimOutcomes a;
    a.target.bed = bed;
    a.outcomes = std::move(outcomes);
    return a;
}

// Expected turns from every score up to `top` by value iteration of the
// whole game at once: every state's value from the last sweep's values,
// until nothing moves.
std::vector<double> bruteForceTurns(const std::vector<AimOutcomes>& aims, int top)
{
    // Starting from zero, the values climb towards the answer. Entries 0 and 1 stay zero and are
    // not read as scores to play from, since a remainder below 2 is either a finish or a bust.
    std::vector<double> e(std::size_t(top) + 1, 0.0);
    for (int sweep = 0; sweep < 10000; ++sweep) {
        std::vector<double> next = e;
        double moved = 0.0;
        for (int t = 2; t <= top; ++t) {
            // w[d][s]: turns after this one from s with d darts left.
            std::vector<std::vector<double>> w(4, std::vector<double>(std::size_t(t) + 1, 0.0));
            // With no darts left the turn is over, and the turns still to come are those of the
            // score reached, taken from the last sweep.
            for (int s = 2; s <= t; ++s)
                w[0][std::size_t(s)] = e[std::size_t(s)];
            for (int d = 1; d <= 3; ++d) {
                for (int s = 2; s <= t; ++s) {
                    double best = 1e300;
                    for (const AimOutcomes& a : aims) {
                        double v = 0.0;
                        for (const Outcome& o : a.outcomes) {
                            const int left = s - o.score.points();
                            // A finish needs no further turn, so it adds nothing to the sum. It
                            // has to be tested before the bust, because 0 is below 2 as well.
                            if (left == 0 && o.score.multiplier == 2)
                                continue;
                            // A bust goes back to the score t at which the turn began and ends the
                            // turn, so it takes e[t] whatever darts are left. This is why w is
                            // built anew for each t. The test for a bust also keeps a negative
                            // remainder from being used as an index.
                            v += o.probability * (left < 2 ? e[std::size_t(t)] : w[d - 1][std::size_t(left)]);
                        }
                        best = std::min(best, v);
                    }
                    w[std::size_t(d)][std::size_t(s)] = best;
                }
            }
            // The 1 is the turn being played. If 4 is finished half the time and bust otherwise,
            // its value is 1 + 0.5 x e[4]: successive sweeps give 1, 1.5 and 1.75, closing in on
            // 2.
            next[std::size_t(t)] = 1.0 + w[3][std::size_t(t)];
            moved = std::max(moved, std::abs(next[std::size_t(t)] - e[std::size_t(t)]));
        }
        e = next;
        if (moved < 1e-14)
            break;
    }
    return e;
}

// The fewest darts that finish s under double out (0 for none in three):
// the checkout solver's route, unless a finish on the bull is shorter (the
// solver keeps the bull for when no other double finishes).
int fewestDarts(int s)
{
    // The 0 stands for a dart not needed, so one pair of loops covers finishes of one, two and
    // three darts. Values that occur twice, such as 2 as a single and as a double, do no harm.
    std::vector<int> any{0, 25, 50};
    for (int n = 1; n <= 20; ++n)
        any.insert(any.end(), {n, 2 * n, 3 * n});
    int fewest = solveCheckout(s, OutRule::Double).size();
    for (int first : any)
        for (int second : any) {
            const int darts = 1 + (first > 0) + (second > 0);
            // The last dart is the bull, worth 50. For 110 the pair 60 and 0 leaves 50, so darts
            // is 1 + 1 + 0 = 2. A fewest of 0 means that no route was found, so it must give way
            // to any finish instead of counting as the smaller number.
            if (s - first - second == 50 && (fewest == 0 || darts < fewest))
                fewest = darts;
        }
    return fewest;
}

} // namespace

// Checks the advice from several sides. Small outcome lists give figures that can be worked out on
// paper, a slower solver and played legs confirm the full solution, and very narrow, biased or
// wide scatters have known consequences. Most tests go from a Scatter to outcome lists and then to
// CheckoutAdvice; those that build the lists themselves call solveCheckoutAdvice() so that two
// solutions can share the same input.
class TestCheckoutAdvice : public QObject {
    Q_OBJECT

private slots:
    void aThrowerHittingDoubleOneHalfTheTimeNeedsTwoDartsOnAverage()
    {
        // Only double 1, hit half the time, the rest off the board.
        const std::vector<AimOutcomes> aims{handMade({2, 1}, {{{2, 1}, 0.5}, {{0, 0}, 0.5}})};
        const CheckoutAdvice advice = solveCheckoutAdvice(aims);
        const ScoreAdvice& two = advice.at(2);
        QCOMPARE(two.firstAim, (DartScore{2, 1}));
        // A turn fails only if all three darts miss: 1 - 0.5 x 0.5 x 0.5 = 0.875. A miss leaves
        // the 2 standing, so turns are independent tries, 1 / 0.875 of them on average, and darts
        // are too, 1 / 0.5 = 2.
        QVERIFY(std::abs(two.finishChance - 0.875) < 1e-12);
        QVERIFY(std::abs(two.expectedTurns - 1.0 / 0.875) < 1e-12);
        QVERIFY(std::abs(two.expectedDarts - 2.0) < 1e-12);
    }

    void aBustReturnsToTheTurnsStartAndEndsTheTurn()
    {
        // From 4: double 2 finishes; a single 3 leaves 1, a bust.
        const std::vector<AimOutcomes> aims{handMade({2, 2}, {{{2, 2}, 0.5}, {{1, 3}, 0.5}})};
        const CheckoutAdvice advice = solveCheckoutAdvice(aims);
        // Each turn ends at its first dart: finished or bust, half and half.
        QVERIFY(std::abs(advice.at(4).expectedTurns - 2.0) < 1e-12);
        // The chance stays at that of a single dart because the bust takes the other two away;
        // three free tries would give 0.875.
        QVERIFY(std::abs(advice.at(4).finishChance - 0.5) < 1e-12);
        // Every bust turn counts its three darts: 0.5 x 1 + 0.5 x (3 + D).
        QVERIFY(std::abs(advice.at(4).expectedDarts - 4.0) < 1e-12);
    }

    void theSolverAgreesWithValueIterationOfTheWholeGame_data()
    {
        QTest::addColumn<double>("sigma");
        QTest::addColumn<double>("wild");
        QTest::newRow("a typical player") << 15.0 << 0.02;
        QTest::newRow("a wide thrower") << 35.0 << 0.05;
    }

    void theSolverAgreesWithValueIterationOfTheWholeGame()
    {
        QFETCH(double, sigma);
        QFETCH(double, wild);
        // The doubles, trebles, outer singles and bulls keep the brute force short.
        std::vector<AimOutcomes> aims;
        // Both solvers get the same shortened list, so leaving aims out changes the game they
        // solve but not whether they must agree.
        for (const AimOutcomes& a : aimOutcomes(roundScatter(sigma, wild)))
            if (!a.target.innerSingle)
                aims.push_back(a);
        const CheckoutAdvice advice = solveCheckoutAdvice(aims);
        // Stopping at 70 loses nothing: a turn lowers the score or returns to its start, so no
        // value depends on a higher score.
        const std::vector<double> brute = bruteForceTurns(aims, 70);
        for (int s = 2; s <= 70; ++s) {
            if (std::abs(advice.at(s).expectedTurns - brute[std::size_t(s)]) > 1e-9)
                QFAIL(qPrintable(QStringLiteral("%1: %2 against %3")
                                     .arg(s)
                                     .arg(advice.at(s).expectedTurns, 0, 'g', 15)
                                     .arg(brute[std::size_t(s)], 0, 'g', 15)));
        }
    }

    void simulatedLegsFromFiveHundredAndOneTakeTheExpectedTurns()
    {
        const CheckoutAdvice advice = checkoutAdvice(roundScatter(15.0, 0.02));
        RandomSource random(26);
        constexpr int legs = 20000;
        double turnSum = 0.0;
        double dartSum = 0.0;
        for (int leg = 0; leg < legs; ++leg) {
            int score = 501;
            bool finished = false;
            while (!finished) {
                const int start = score;
                turnSum += 1.0;
                for (int d = 3; d >= 1; --d) {
                    // The best aim depends on the darts left and on the start of the turn as well
                    // as on the score, since a bust goes back to that start.
                    const AimOutcomes& aim = advice.aims()[std::size_t(advice.aimIndexAt(score, d, start))];
                    double u = random.uniform();
                    // The last outcome is the fallback for when rounding leaves the probabilities
                    // adding up to slightly less than u.
                    DartScore hit = aim.outcomes.back().score;
                    for (const Outcome& o : aim.outcomes) {
                        // Each outcome takes a stretch of 0 to 1 as long as its probability. With
                        // two outcomes of 0.5 and u = 0.7, the first is passed over, u becomes 0.2
                        // and the second is hit.
                        if (u < o.probability) {
                            hit = o.score;
                            break;
                        }
                        u -= o.probability;
                    }
                    dartSum += 1.0;
                    const int left = score - hit.points();
                    if (left == 0 && hit.multiplier == 2) {
                        finished = true;
                        break;
                    }
                    if (left < 2) {
                        // A bust turn counts as three darts, as in the solver's figures. At the
                        // first dart d is 3, so the dart just counted and d - 1 = 2 more make
                        // three; at the last dart nothing is added.
                        dartSum += d - 1;
                        score = start;
                        break;
                    }
                    score = left;
                }
            }
        }
        const ScoreAdvice& start = advice.at(501);
        const double turns = turnSum / legs;
        const double darts = dartSum / legs;
        QVERIFY2(std::abs(turns / start.expectedTurns - 1.0) < 0.01,
                 qPrintable(QStringLiteral("%1 against %2").arg(turns).arg(start.expectedTurns)));
        QVERIFY2(std::abs(darts / start.expectedDarts - 1.0) < 0.01,
                 qPrintable(QStringLiteral("%1 against %2").arg(darts).arg(start.expectedDarts)));
    }

    void aThrowerOfOnePixelFinishesInTheFewestDarts()
    {
        const CheckoutAdvice advice = checkoutAdvice(roundScatter(1.0));
        for (int s = 2; s <= 170; ++s) {
            const int shortest = fewestDarts(s);
            if (shortest == 0)
                continue;
            const ScoreAdvice& a = advice.at(s);
            // Finishing within the turn is not enough. From 40, one dart and two darts both cost a
            // single turn, but the expected darts must match the one-dart finish.
            if (std::abs(a.expectedDarts - shortest) > 1e-6 || a.finishChance < 1.0 - 1e-6)
                QFAIL(qPrintable(QStringLiteral("%1: %2 darts (%3 shortest), finish chance %4")
                                     .arg(s)
                                     .arg(a.expectedDarts)
                                     .arg(shortest)
                                     .arg(a.finishChance)));
        }
    }

    void aBiasMovesTheAimsAndLeavesTheAdvice()
    {
        const CheckoutAdvice plain = checkoutAdvice(roundScatter(15.0, 0.02));
        // The darts land 20 too low in y, so each aim must move up by 20 in y to bring them back
        // to the same place. The outcomes are then unchanged, and with them the advice.
        const CheckoutAdvice biased = checkoutAdvice(roundScatter(15.0, 0.02, {0.0, -20.0}));
        for (std::size_t i = 0; i < plain.aims().size(); ++i) {
            QCOMPARE(biased.aims()[i].aim.x, plain.aims()[i].aim.x);
            QVERIFY(std::abs(biased.aims()[i].aim.y - (plain.aims()[i].aim.y + 20.0)) < 1e-9);
        }
        for (int s = 2; s <= adviceHighestScore; ++s) {
            QCOMPARE(biased.at(s).firstAim, plain.at(s).firstAim);
            QVERIFY(std::abs(biased.at(s).expectedTurns - plain.at(s).expectedTurns) < 1e-9);
        }
    }

    void farFromAFinishTheAdviceScoresAsTheBestPointOfTheBoard()
    {
        const Scatter scatter = roundScatter(15.0, 0.02);
        const CheckoutAdvice advice = checkoutAdvice(scatter);
        const double best = expectedScoreMap(scatter).bestScore;
        for (int s : {400, 450, 501}) {
            const ScoreAdvice& a = advice.at(s);
            // The mean points of one dart at the advised aim. At 20 a dart, a hundred points take
            // 100 / 60 = 1.667 turns; 19.8 would take 1.684, within the 0.02 allowed, and 19.7
            // would take 1.692, outside it.
            double perDart = 0.0;
            for (const Outcome& o : advice.aims()[std::size_t(a.aimIndex)].outcomes)
                perDart += o.probability * o.score.points();
            // The same aim by the Coach's own reckoning, its own raster: a
            // hundred points take as many turns by either, to 0.02 turns.
            const double coach = expectedScoreAt(scatter, a.aimPoint);
            QVERIFY2(std::abs(100.0 / (3.0 * perDart) - 100.0 / (3.0 * coach)) < 0.02,
                     qPrintable(QStringLiteral("%1: %2 against %3").arg(s).arg(perDart).arg(coach)));
            // A hundred points at the advice's rate take as many turns as at
            // the board's best point, to 0.02 turns.
            const double turnsApart = 100.0 / (3.0 * perDart) - 100.0 / (3.0 * best);
            QVERIFY2(std::abs(turnsApart) < 0.02, qPrintable(QStringLiteral("%1: %2 against %3").arg(s).arg(perDart).arg(best)));
        }
        // Expected turns then grow with the score at the best point's rate.
        const double slope = advice.at(501).expectedTurns - advice.at(401).expectedTurns;
        QVERIFY2(std::abs(slope - 100.0 / (3.0 * best)) < 0.02,
                 qPrintable(QStringLiteral("%1 turns against %2").arg(slope).arg(100.0 / (3.0 * best))));
    }

    void theChartsFirstDartIsAdvisedWhereItCostsNextToNothing()
    {
        CheckoutAdviceOptions chart;
        // A score without a route must give nullopt, as route.first() needs a route that is not
        // empty.
        chart.preferredFirstDart = [](int score) -> std::optional<DartScore> {
            const Route route = solveCheckout(score, OutRule::Double);
            return route.isEmpty() ? std::nullopt : std::optional<DartScore>(route.first());
        };
        chart.chartRoute = [](int score) { return solveCheckout(score, OutRule::Double); };
        const std::vector<AimOutcomes> lists = aimOutcomes(roundScatter(15.0, 0.02));
        const CheckoutAdvice plain = solveCheckoutAdvice(lists);
        const CheckoutAdvice keeping = solveCheckoutAdvice(lists, chart);
        int kept = 0;
        for (int s = 2; s <= 170; ++s) {
            const ScoreAdvice& a = keeping.at(s);
            // The advised aim may cost more turns than the best one, but by no more than the
            // margin; expectedTurns remains the value of the best play.
            QVERIFY(a.aimTurns <= a.expectedTurns + chart.preferenceMargin + 1e-12);
            QVERIFY(a.chartFinishChance >= 0.0 && a.chartFinishChance <= 1.0 + 1e-12);
            // The turns after an aim, as the window asks for them, agree
            // with the solution.
            QVERIFY(std::abs(1.0 + keeping.turnsAfterAim(a.aimIndex, s, 3, s) - a.aimTurns) < 1e-9);
            QVERIFY(keeping.costsNextToNothing(a.firstAim, s, 3, s));
            const std::optional<DartScore> first = chart.preferredFirstDart(s);
            // Only scores where the preference changed the advice are counted. Where the plain
            // solution already begins with the chart's dart, agreement proves nothing.
            if (first && a.firstAim == *first && plain.at(s).firstAim != *first)
                ++kept;
        }
        QVERIFY(kept > 0);
        QCOMPARE(keeping.at(32).firstAim, (DartScore{2, 16}));
    }

    void aRoundSpreadOfSixPixelsFinishesAlmostAsWellByTheChart()
    {
        // The chart's first dart at the start of the turn, whatever it
        // costs; the best aims after it.
        CheckoutAdviceOptions chart;
        chart.preferredFirstDart = [](int score) -> std::optional<DartScore> {
            const Route route = standardCheckout(score);
            return route.isEmpty() ? std::nullopt : std::optional<DartScore>(route.first());
        };
        chart.preferenceMargin = std::numeric_limits<double>::infinity();
        const CheckoutAdvice advice = checkoutAdvice(roundScatter(6.0), chart);
        int close = 0;
        QStringList apart;
        for (int s = 2; s <= 170; ++s) {
            const ScoreAdvice& a = advice.at(s);
            // No forced first dart can beat the best play, so a lower figure would mean that the
            // two values were not reckoned alike.
            QVERIFY2(a.aimTurns >= a.expectedTurns - 1e-9, qPrintable(QString::number(s)));
            if (a.aimTurns - a.expectedTurns <= 0.01)
                ++close;
            else
                apart << QStringLiteral("%1: %2").arg(s).arg(a.aimTurns - a.expectedTurns, 0, 'f', 3);
        }
        // The scores 2 to 170 are 169 in number, and 0.95 x 169 = 160.55 is rounded up to 161, so
        // at most eight may be further apart. Scores for which the chart has no route are counted
        // as well.
        QVERIFY2(close >= int(std::ceil(0.95 * 169)),
                 qPrintable(QStringLiteral("%1 of 169 within 0.01 turns; apart: %2").arg(close).arg(apart.join(", "))));
    }

    void aChanceReadsAsWholePercents_data()
    {
        QTest::addColumn<double>("chance");
        QTest::addColumn<QString>("text");
        // Plain rounding would show 0.003 as 0% and 0.9999 as 100%. The rows keep those two apart
        // from a chance of practically nothing and from certainty.
        QTest::newRow("next to none") << 3e-10 << "0%";
        QTest::newRow("under one percent") << 0.003 << "<1%";
        QTest::newRow("a fair chance") << 0.14 << "14%";
        QTest::newRow("all but certain") << 0.9999 << ">99%";
        QTest::newRow("certain") << 1.0 << "100%";
    }

    void aChanceReadsAsWholePercents()
    {
        QFETCH(double, chance);
        QFETCH(QString, text);
        QCOMPARE(chanceText(chance), text);
    }

    void aWideThrowerIsToldHisChanceAtOneHundredAndSeventyReadably()
    {
        CheckoutAdviceOptions chart;
        chart.chartRoute = [](int score) { return standardCheckout(score); };
        const CheckoutAdvice advice = solveCheckoutAdvice(aimOutcomes(roundScatter(35.0, 0.05)), chart);
        const ScoreAdvice& a = advice.at(170);
        QVERIFY(a.finishChance >= 0.0 && a.finishChance < 0.001);
        QCOMPARE(chanceText(a.finishChance), QStringLiteral("0%"));
        QCOMPARE(chanceText(a.chartFinishChance), QStringLiteral("0%"));
        // The chances within a turn, dart by dart, are chances too.
        for (int d = 1; d <= 3; ++d)
            for (int s = 2; s <= 170; ++s) {
                // The start of the turn is passed here but not for the chart: the best aims take
                // into account where a bust leads, while the chart's route is given by the score
                // alone.
                const double p = advice.finishChanceAt(s, d, 170);
                const double c = advice.chartFinishChanceAt(s, d);
                QVERIFY(p >= 0.0 && p <= 1.0 + 1e-12);
                QVERIFY(c >= 0.0 && c <= 1.0 + 1e-12);
            }
    }

    void aRoundSpreadOfTwentyPixelsStartsOnTheTopTrebles()
    {
        const CheckoutAdvice advice = checkoutAdvice(roundScatter(20.0, 0.02));
        const DartScore first = advice.at(501).firstAim;
        // Either treble will do. The beds beside the 19 are 3 and 7, those beside the 20 are 1 and
        // 5, so with a spread this wide the neighbours can make up for the lower treble.
        QVERIFY2(first == (DartScore{3, 19}) || first == (DartScore{3, 20}), qPrintable(aimName(first)));
    }
};

// Nothing here shows a window, so the tests run with a QCoreApplication and need no display.
QTEST_GUILESS_MAIN(TestCheckoutAdvice)
#include "tst_checkoutadvice.moc"
