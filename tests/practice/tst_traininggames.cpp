// The rules of the scored training games: Around the Clock, Bob's 27, the
// checkout practice and Doubles, played set by set on board points.

#include "base/randomsource.h"
#include "board/geometry.h"
#include "match/checkoutchart.h"
#include "practice/aroundtheclock.h"
#include "practice/bobs27.h"
#include "practice/checkoutpractice.h"
#include "practice/checkoutroutes.h"
#include "practice/doublestraining.h"
#include "practice/traininggame.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QTest>

using namespace tavlo;

namespace {

// A landing: the middle of a bed, and what it scores there.
struct Landing {
    BoardPoint at;
    // Multiplier first, then the number. landsAsSaid() holds it against what pointScore() makes of
    // the point, so a wrong point shows up as bad test data and not as a broken game rule.
    DartScore scores;
};

Landing single(int n)
{
    return {aimPoint(TargetRing::Single, n), {1, n}};
}
Landing dbl(int n)
{
    return {aimPoint(TargetRing::Double, n), {2, n}};
}
Landing treble(int n)
{
    return {aimPoint(TargetRing::Triple, n), {3, n}};
}
Landing outerBull()
{
    // 12 from the centre, outside the inner bull but still in the outer one, which has the
    // multiplier of a single.
    return {{0.0, 12.0}, {1, bullNumber}};
}
Landing innerBull()
{
    // About 3.6 from the centre. The multiplier is 2, so the inner bull counts as a double: it can
    // finish a checkout and is a hit in the bull's round of Bob's 27.
    return {{2.0, -3.0}, {2, bullNumber}};
}
Landing offBoard()
{
    // Below the 3, where no ring of it reaches.
    return {{0.0, -240.0}, {0, 3}};
}

using Set = QList<Landing>;

QList<BoardPoint> pointsOf(const Set& set)
{
    QList<BoardPoint> points;
    for (const Landing& landing : set)
        points.append(landing.at);
    return points;
}

// Every landing scores what the test says it does.
bool landsAsSaid(const QList<Set>& sets)
{
    for (const Set& set : sets) {
        for (const Landing& landing : set) {
            if (pointScore(landing.at.x, landing.at.y) != landing.scores)
                return false;
        }
    }
    return true;
}

// The chart's double-out routes, as the program's checkout chart holds them
// when the solver wrote them.
class SolvedRoutes final : public CheckoutRoutes {
public:
    // Solved anew at each call and empty when the number left has no double-out finish, so a
    // caller must be sure of a route before taking its first dart.
    QList<DartScore> route(int left) const override { return solveCheckout(left, OutRule::Double); }
    QString text(int left) const override
    {
        // routeCode() joins the darts with bare commas; the panel's form has a space after each,
        // as in "T20, D20".
        return routeCode(route(left)).replace(QLatin1Char(','), QStringLiteral(", "));
    }
};

// Only the first finish matters to the caller. The others are all 40, so a game that has moved on
// to its second finish shows 40 left.
std::array<int, CheckoutPractice::finishes> finishesStartingWith(int first)
{
    std::array<int, CheckoutPractice::finishes> drawn{};
    drawn.fill(40);
    drawn[0] = first;
    return drawn;
}

} // namespace

// QTest keeps the column values in QVariants, which need these types declared. The macro has to
// stand outside the unnamed namespace and before the first addColumn() or QFETCH that uses the
// type.
Q_DECLARE_METATYPE(Landing)
Q_DECLARE_METATYPE(QList<Set>)
Q_DECLARE_METATYPE(TrainingTarget)
Q_DECLARE_METATYPE(TrainingScore)
Q_DECLARE_METATYPE(QList<TrainingTarget>)

class TestTrainingGames : public QObject {
    Q_OBJECT

private slots:
    void aroundTheClockGoesRoundInOrder_data();
    void aroundTheClockGoesRoundInOrder();
    void aroundTheClockAimsTheNextDartWhereTheLastOneLeftIt_data();
    void aroundTheClockAimsTheNextDartWhereTheLastOneLeftIt();
    void aroundTheClockIsOverOnTheBullAndCountsNoDartAfterIt_data();
    void aroundTheClockIsOverOnTheBullAndCountsNoDartAfterIt();

    void bobs27AddsHitsAndTakesOffBlankRounds_data();
    void bobs27AddsHitsAndTakesOffBlankRounds();

    void checkoutPracticePlaysTurnsUnderDoubleOut_data();
    void checkoutPracticePlaysTurnsUnderDoubleOut();
    void checkoutPracticeAimsByTheChartRoute();
    void checkoutPracticeNeverDrawsAFinishWithoutARoute_data();
    void checkoutPracticeNeverDrawsAFinishWithoutARoute();
    void checkoutPracticeCountsTenFinishes();

    void doublesThrowsNineDartsAtEachDoubleInItsOrder_data();
    void doublesThrowsNineDartsAtEachDoubleInItsOrder();

    void everyGameHasItsNameAndVariants();
};

void TestTrainingGames::aroundTheClockGoesRoundInOrder_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<Set>>("sets");
    // How many numbers have been hit, so the next target is one more: place 2 means the 3 is up.
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("darts");

    // Double 1 moves on to the 2 and double 2 to the 3, where treble 2 misses: place 2 after 3
    // darts. Were a double to move two numbers, double 1 would lead to the 3 and double 2 would
    // miss.
    QTest::newRow("in Any a double moves on one number only, not two")
        << int(ClockVariant::Any) << QList<Set>{{dbl(1), dbl(2), treble(2)}} << 2 << 3;
    // The first set hits 1, 2 and 3 in three different rings. In the second, the single 5 comes
    // while the 4 is up and does not count ahead of its turn; the single 4 then makes place 4.
    QTest::newRow("in Any every ring of the number counts")
        << int(ClockVariant::Any) << QList<Set>{{single(1), dbl(2), treble(3)}, {offBoard(), single(5), single(4)}}
        << 4 << 6;
    // Only the third dart of the first set hits. Double 2 and double 3 follow with a single 3
    // between them that moves nothing, so six darts make place 3.
    QTest::newRow("in Doubles Only the single and treble of the number do not count")
        << int(ClockVariant::Doubles) << QList<Set>{{single(1), treble(1), dbl(1)}, {dbl(2), single(3), dbl(3)}}
        << 3 << 6;
    // Double 1 misses, then trebles 1 and 2 hit. The single 3 is the wrong ring and treble 4 the
    // wrong number, so the 3 is reached only by the last dart.
    QTest::newRow("in Trebles Only the single and double of the number do not count")
        << int(ClockVariant::Trebles) << QList<Set>{{dbl(1), treble(1), treble(2)}, {single(3), treble(4), treble(3)}}
        << 3 << 6;
}

void TestTrainingGames::aroundTheClockGoesRoundInOrder()
{
    QFETCH(int, variant);
    QFETCH(QList<Set>, sets);
    QFETCH(int, place);
    QFETCH(int, darts);
    QVERIFY(landsAsSaid(sets));

    AroundTheClock game{ClockVariant(variant)};
    // Misses are returned as well: no set here reaches the bull, so nothing cuts a set short.
    for (const Set& set : sets)
        QCOMPARE(game.confirmSet(pointsOf(set)).size(), set.size());
    QCOMPARE(game.place(), place);
    // The score of this game is its number of darts, so both fields hold the same figure.
    QCOMPARE(game.score(), (TrainingScore{darts, darts, false}));
    QVERIFY(!game.over());
    // The expected text is built from the game's own target, so this line checks the wording and
    // the dart count; place() above checks the progress.
    QCOMPARE(game.statusText(), QStringLiteral("Shoot for %1.\nDarts so far: %2.")
                                    .arg(trainingTargetText(game.target({})))
                                    .arg(darts));
}

void TestTrainingGames::aroundTheClockAimsTheNextDartWhereTheLastOneLeftIt_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<Set>("set");
    // Four targets for three darts: entry m is the target once m darts are marked. With the set
    // full there is no next dart, and the last entry repeats the third dart's target even when
    // that dart hit.
    QTest::addColumn<QList<TrainingTarget>>("targets");

    // The third dart hits the 2, yet the fourth entry is still the 2: the move to the 3 shows only
    // after the set is confirmed.
    QTest::newRow("in Any a hit on 1 with the first dart sends the second at 2")
        << int(ClockVariant::Any) << Set{single(1), offBoard(), single(2)}
        << QList<TrainingTarget>{
               {1, TargetRing::Single}, {2, TargetRing::Single}, {2, TargetRing::Single}, {2, TargetRing::Single}};
    QTest::newRow("in Any a treble 1 and a double 2 send the third dart at 3")
        << int(ClockVariant::Any) << Set{treble(1), dbl(2), single(5)}
        << QList<TrainingTarget>{
               {1, TargetRing::Single}, {2, TargetRing::Single}, {3, TargetRing::Single}, {3, TargetRing::Single}};
    // The single 1 leaves double 1 up, the second dart takes it, and the third hits double 2,
    // which stays the target while the set is full.
    QTest::newRow("in Doubles Only a single 1 leaves the next dart at double 1")
        << int(ClockVariant::Doubles) << Set{single(1), dbl(1), dbl(2)}
        << QList<TrainingTarget>{
               {1, TargetRing::Double}, {1, TargetRing::Double}, {2, TargetRing::Double}, {2, TargetRing::Double}};
    QTest::newRow("in Trebles Only the targets are the trebles")
        << int(ClockVariant::Trebles) << Set{treble(1), treble(2), offBoard()}
        << QList<TrainingTarget>{
               {1, TargetRing::Triple}, {2, TargetRing::Triple}, {3, TargetRing::Triple}, {3, TargetRing::Triple}};
}

void TestTrainingGames::aroundTheClockAimsTheNextDartWhereTheLastOneLeftIt()
{
    QFETCH(int, variant);
    QFETCH(Set, set);
    QFETCH(QList<TrainingTarget>, targets);
    QVERIFY(landsAsSaid(QList<Set>{set}));

    AroundTheClock game{ClockVariant(variant)};
    const QList<BoardPoint> points = pointsOf(set);
    // Nothing is confirmed between these calls, so the game has to work out each target from the
    // marked darts alone.
    for (int marked = 0; marked <= 3; ++marked)
        QCOMPARE(game.target(points.first(marked)), targets[marked]);
    const QList<TrainingDart> counted = game.confirmSet(points);
    QCOMPARE(counted.size(), 3);
    // confirmSet() must file each dart under the target shown when it was thrown, not under the
    // one the set began with.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(counted[i], (TrainingDart{targets[i], points[i]}));
}

void TestTrainingGames::aroundTheClockIsOverOnTheBullAndCountsNoDartAfterIt_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<TrainingTarget>("bull");
    // A landing near enough to tempt but not a hit. In Any the outer bull counts, so the miss has
    // to be off the board; in the other two variants the outer bull itself is the miss.
    QTest::addColumn<Landing>("bullMiss");

    QTest::newRow("in Any the outer bull is the bull") << int(ClockVariant::Any)
                                                       << TrainingTarget{bullNumber, TargetRing::Single} << offBoard();
    QTest::newRow("in Doubles Only only the inner bull is the bull")
        << int(ClockVariant::Doubles) << TrainingTarget{bullNumber, TargetRing::Double} << outerBull();
    // The bull has no treble, so Trebles Only ends on the inner bull, a double, just as Doubles
    // Only does.
    QTest::newRow("in Trebles Only only the inner bull is the bull")
        << int(ClockVariant::Trebles) << TrainingTarget{bullNumber, TargetRing::Double} << outerBull();
}

void TestTrainingGames::aroundTheClockIsOverOnTheBullAndCountsNoDartAfterIt()
{
    QFETCH(int, variant);
    QFETCH(TrainingTarget, bull);
    QFETCH(Landing, bullMiss);

    // Ten sets of hit, miss, hit take the game through 1 to 20 in 30 darts.
    const auto hit = [variant](int n) {
        if (n == bullNumber)
            return variant == int(ClockVariant::Any) ? outerBull() : innerBull();
        return variant == int(ClockVariant::Any)       ? single(n)
            : variant == int(ClockVariant::Doubles) ? dbl(n)
                                                    : treble(n);
    };
    AroundTheClock game{ClockVariant(variant)};
    for (int n = 1; n <= 20; n += 2) {
        const Set set{hit(n), offBoard(), hit(n + 1)};
        QVERIFY(landsAsSaid(QList<Set>{set}));
        QCOMPARE(game.confirmSet(pointsOf(set)).size(), 3);
    }
    QCOMPARE(game.target({}), bull);
    QVERIFY(!game.over());

    // The miss and the first hit count; the second hit comes after the game is won and must be
    // ignored. 30 + 2 darts give the score of 32.
    const Set last{bullMiss, hit(bullNumber), hit(bullNumber)};
    QVERIFY(landsAsSaid(QList<Set>{last}));
    const QList<BoardPoint> points = pointsOf(last);
    QCOMPARE(game.countedDarts(points), 2);
    // All three darts are marked and the game is decided, yet the target stays at the bull, with
    // nothing after it to move to.
    QCOMPARE(game.target(points), bull);
    QCOMPARE(game.confirmSet(points), (QList<TrainingDart>{{bull, points[0]}, {bull, points[1]}}));
    QVERIFY(game.over());
    QCOMPARE(game.score(), (TrainingScore{32, 32, false}));
    QCOMPARE(game.statusText(), QStringLiteral("Around the clock in 32 darts."));
}

void TestTrainingGames::bobs27AddsHitsAndTakesOffBlankRounds_data()
{
    QTest::addColumn<QList<Set>>("rounds");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("droppedOut");
    // The round being played, counted from 1. It stays at 21 when the game is played out and at
    // the round that ended it when the score drops below 1.
    QTest::addColumn<int>("roundReached");

    // Entry n - 1 is the round of double n, and entry 20, added last, is the bull. The rows below
    // copy this list and change single rounds by index.
    QList<Set> oneHitEach;
    for (int n = 1; n <= 20; ++n)
        oneHitEach.append({dbl(n), single(n), offBoard()});
    oneHitEach.append({innerBull(), outerBull(), offBoard()});
    // 27 + 2 x (1 + ... + 20) + 50.
    QTest::newRow("one hit in every round adds every double once") << oneHitEach << 497 << true << false << 21;

    QList<Set> blankFirst = oneHitEach;
    blankFirst[0] = {single(1), treble(1), offBoard()};
    blankFirst[19] = {dbl(20), dbl(20), dbl(20)};
    // 497 - 2 - 2 (D1 taken off, not added) + 80 (D20 three times, not once).
    QTest::newRow("a blank round takes its double off and each hit adds it again")
        << blankFirst << 573 << true << false << 21;

    // The bull's round loses 50 in place of adding 50, so 497 becomes 397. Three outer bulls count
    // for nothing, since only a double is a hit.
    QList<Set> outerBullsOnly = oneHitEach;
    outerBullsOnly[20] = {outerBull(), outerBull(), outerBull()};
    QTest::newRow("the outer bull is no hit in the bull's round") << outerBullsOnly << 397 << true << false << 21;

    // A single and a treble of the right number are no hits, so each of these rounds is blank and
    // takes off twice its number.
    QList<Set> allBlank;
    for (int n = 1; n <= 5; ++n)
        allBlank.append({single(n), treble(n), offBoard()});
    // 27 - 2 - 4 - 6 - 8 = 7, then - 10.
    QTest::newRow("five blank rounds drop the score below 1 in round 5") << allBlank << -3 << true << true << 5;
    // The row above already holds its own copy with five rounds, so the list can be shortened for
    // the next row. 27 - 2 - 4 - 6 - 8 leaves 7, still at least 1, and the game goes on.
    allBlank.removeLast();
    QTest::newRow("four blank rounds leave 7 with round 5 to play") << allBlank << 7 << false << false << 5;
}

void TestTrainingGames::bobs27AddsHitsAndTakesOffBlankRounds()
{
    QFETCH(QList<Set>, rounds);
    QFETCH(int, score);
    QFETCH(bool, over);
    QFETCH(bool, droppedOut);
    QFETCH(int, roundReached);
    QVERIFY(landsAsSaid(rounds));

    Bobs27 game;
    for (int i = 0; i < rounds.size(); ++i) {
        // Rounds 1 to 20 have the double of their own number, and index 20 is the bull.
        const TrainingTarget expected{i == 20 ? bullNumber : i + 1, TargetRing::Double};
        QCOMPARE(game.target({}), expected);
        QCOMPARE(game.countedDarts(pointsOf(rounds[i])), 3);
        const QList<TrainingDart> counted = game.confirmSet(pointsOf(rounds[i]));
        QCOMPARE(counted.size(), 3);
        // The last dart has the same target as the first: unlike Around the Clock, a hit does not
        // move the target within a set.
        QCOMPARE(counted.last().target, expected);
    }
    QCOMPARE(game.over(), over);
    QCOMPARE(game.droppedOut(), droppedOut);
    QCOMPARE(game.roundReached(), roundReached);
    // Each round costs three darts whether it hits or not: 63 for a full game, 15 for one that
    // drops out in round 5.
    QCOMPARE(game.score(), (TrainingScore{score, 3 * int(rounds.size()), true}));
    QVERIFY(game.statusText().contains(QString::number(score)));
    // The round is looked for only when the game dropped out; in the other rows the second half of
    // the condition lets the check pass.
    QVERIFY(game.statusText().contains(QStringLiteral("%1 of 21").arg(roundReached)) || !droppedOut);
}

void TestTrainingGames::checkoutPracticePlaysTurnsUnderDoubleOut_data()
{
    QTest::addColumn<int>("finish");
    QTest::addColumn<QList<Set>>("turns");
    // Darts that count in each turn. A turn stops at the dart that busts or finishes, and that
    // dart is included.
    QTest::addColumn<QList<int>>("counted");
    // finishIndex and turn both count from 0; the status text shows them from 1.
    QTest::addColumn<int>("finishIndex");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("left");
    // Finishes made, then the darts spent on the finishes made. Darts at a finish that is still
    // open or was missed are not in the second figure.
    QTest::addColumn<TrainingScore>("score");

    // 90 - 60 - 60 is below 0, so the turn ends after two darts and 90 is restored. Then 90 - 20 -
    // 20 - 50 is 0 on a double. The two darts of the bust count towards the finish: 2 + 3 = 5.
    QTest::newRow("going below 0 busts, and the bull finishes the next turn")
        << 90 << QList<Set>{{treble(20), treble(20), single(1)}, {single(20), single(20), innerBull()}}
        << QList<int>{2, 3} << 1 << 0 << 40 << TrainingScore{1, 5, true};
    // 41 - 20 - 20 leaves 1, which no double can finish, so the second dart busts. The 41 comes
    // back with one turn gone.
    QTest::newRow("leaving 1 busts and the turn is used")
        << 41 << QList<Set>{{single(20), single(20), dbl(1)}} << QList<int>{2} << 0 << 1 << 41
        << TrainingScore{0, 0, true};
    // 60 - 60 is 0, but on a treble, so the very first dart busts and the other two are not
    // counted.
    QTest::newRow("reaching 0 without a double busts")
        << 60 << QList<Set>{{treble(20), offBoard(), offBoard()}} << QList<int>{1} << 0 << 1 << 60
        << TrainingScore{0, 0, true};
    // 100 - 60 - 10 leaves 30 for the next turn. The dart off the board takes nothing off but is
    // counted.
    QTest::newRow("a turn's points stay when it neither busts nor finishes")
        << 100 << QList<Set>{{treble(20), single(10), offBoard()}} << QList<int>{3} << 0 << 1 << 30
        << TrainingScore{0, 0, true};
    // Two turns of three ones take 100 to 97 and 94. The third goes 34, then below 0, and busts.
    // With all three turns used the second finish is up: index 1, turn 0, 40 left.
    QTest::newRow("three turns without the finish move on to the next finish")
        << 100
        << QList<Set>{{single(1), single(1), single(1)},
                      {single(1), single(1), single(1)},
                      {treble(20), treble(20), single(1)}}
        << QList<int>{3, 3, 2} << 1 << 0 << 40 << TrainingScore{0, 0, true};
    // The finish is made with one dart, so the two singles after it count neither as darts nor
    // against the next finish.
    QTest::newRow("a one-dart finish ends the turn after its dart")
        << 40 << QList<Set>{{dbl(20), single(5), single(5)}} << QList<int>{1} << 1 << 0 << 40
        << TrainingScore{1, 1, true};
}

void TestTrainingGames::checkoutPracticePlaysTurnsUnderDoubleOut()
{
    QFETCH(int, finish);
    QFETCH(QList<Set>, turns);
    QFETCH(QList<int>, counted);
    QFETCH(int, finishIndex);
    QFETCH(int, turn);
    QFETCH(int, left);
    QFETCH(TrainingScore, score);
    QVERIFY(landsAsSaid(turns));

    // No chart is given: busts, finishes and turns are settled by the scores alone, without a
    // route.
    CheckoutPractice game{CheckoutRange::All, finishesStartingWith(finish), nullptr};
    for (int i = 0; i < turns.size(); ++i) {
        // Asked before confirmSet(), while the number left is still the one the turn began with.
        QCOMPARE(game.countedDarts(pointsOf(turns[i])), counted[i]);
        QCOMPARE(game.confirmSet(pointsOf(turns[i])).size(), counted[i]);
    }
    QCOMPARE(game.finishIndex(), finishIndex);
    QCOMPARE(game.turn(), turn);
    QCOMPARE(game.left(), left);
    QCOMPARE(game.score(), score);
    QVERIFY(game.statusText().contains(QStringLiteral("Finish %1 of 10: %2 left.").arg(finishIndex + 1).arg(left)));
    QVERIFY(game.statusText().contains(QStringLiteral("Turn %1 of 3.").arg(turn + 1)));
}

void TestTrainingGames::checkoutPracticeAimsByTheChartRoute()
{
    const SolvedRoutes routes;
    std::array<int, CheckoutPractice::finishes> drawn{};
    drawn.fill(40);
    // The first finish tries the route and a bust, the second a number left without a route; the
    // 40s only fill up the ten.
    drawn[0] = 100;
    drawn[1] = 170;
    CheckoutPractice game{CheckoutRange::All, drawn, &routes};

    // 100: T20, D20. The second dart's target follows the first's landing.
    QCOMPARE(game.routeText({}), QStringLiteral("T20, D20"));
    QCOMPARE(game.target({}), (TrainingTarget{20, TargetRing::Triple}));
    const QList<BoardPoint> t20{treble(20).at};
    QCOMPARE(game.target(t20), (TrainingTarget{20, TargetRing::Double}));
    QCOMPARE(game.routeText(t20), QStringLiteral("D20"));
    // A single 20 leaves 80. What to expect is taken from the solver, so this holds for whichever
    // finish of 80 it prefers.
    const QList<BoardPoint> s20{single(20).at};
    QCOMPARE(game.target(s20), trainingTargetOf(routes.route(80).constFirst()));
    QCOMPARE(game.routeText(s20), routes.text(80));
    // After a bust the turn has ended: no route, and the dart that busted
    // keeps its target.
    const QList<BoardPoint> bust{treble(20).at, treble(20).at};
    QCOMPARE(game.routeText(bust), QString());
    QCOMPARE(game.target(bust), (TrainingTarget{20, TargetRing::Double}));
    // Three turns of three ones take 9 off the 100 without finishing it. That uses up the finish,
    // and the game moves on to 170.
    QCOMPARE(game.confirmSet({single(1).at, single(1).at, single(1).at}).size(), 3);
    QCOMPARE(game.confirmSet({single(1).at, single(1).at, single(1).at}).size(), 3);
    QCOMPARE(game.confirmSet({single(1).at, single(1).at, single(1).at}).size(), 3);

    // 170 less a single 1 leaves 169, which has no route: treble 20.
    QCOMPARE(game.left(), 170);
    const QList<BoardPoint> one{single(1).at};
    QCOMPARE(game.routeText(one), QString());
    QCOMPARE(game.target(one), (TrainingTarget{20, TargetRing::Triple}));
    // 170 less treble 20 and treble 20 leaves 50, which the chart takes
    // with a single 10 and double 20; the inner bull finishes it too.
    const QList<TrainingDart> darts = game.confirmSet({treble(20).at, treble(20).at, innerBull().at});
    QCOMPARE(darts.size(), 3);
    QCOMPARE(darts[1].target, (TrainingTarget{20, TargetRing::Triple}));
    QCOMPARE(darts[2].target, trainingTargetOf(routes.route(50).constFirst()));
    QCOMPARE(game.made(), 1);
    // Twelve darts have been thrown, but the nine at the missed 100 are left out: one finish made,
    // in 3 darts.
    QCOMPARE(game.score(), (TrainingScore{1, 3, true}));
}

void TestTrainingGames::checkoutPracticeNeverDrawsAFinishWithoutARoute_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // The size of the pool: 20 and 40 for the two ranges without gaps, 70 - 7 = 63 from 101 to
    // 170, and 169 - 7 = 162 from 2 to 170. Double 1 makes 2 the lowest finish.
    QTest::addColumn<int>("finishes");

    QTest::newRow("41 to 60 draws only from 41 to 60") << int(CheckoutRange::From41To60) << 41 << 60 << 20;
    QTest::newRow("61 to 100 draws only from 61 to 100") << int(CheckoutRange::From61To100) << 61 << 100 << 40;
    QTest::newRow("101 to 170 leaves out the seven without a finish")
        << int(CheckoutRange::From101To170) << 101 << 170 << 63;
    QTest::newRow("all finishes run from 2 to 170 without those seven") << int(CheckoutRange::All) << 2 << 170 << 162;
}

void TestTrainingGames::checkoutPracticeNeverDrawsAFinishWithoutARoute()
{
    QFETCH(int, range);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, finishes);

    const QList<int> noFinish{159, 162, 163, 165, 166, 168, 169};
    const QList<int> pool = CheckoutPractice::finishesOf(CheckoutRange(range));
    QCOMPARE(pool.size(), finishes);
    for (int p : noFinish)
        QVERIFY(!pool.contains(p));
    // Asks the solver about each finish in the pool, so a mistake in the list of seven above
    // cannot hide a finish without a route.
    for (int p : pool)
        QVERIFY(!solveCheckout(p, OutRule::Double).isEmpty());

    // One source serves all 200 games, so each game goes on drawing where the last one stopped.
    // Ten finishes a game make 2000 draws, about twelve for each finish of the widest pool.
    RandomSource random(2027);
    QSet<int> seen;
    for (int game = 0; game < 200; ++game) {
        const std::unique_ptr<TrainingGame> made = makeTrainingGame({TrainingKind::Checkout, range}, random);
        // drawn() belongs to the checkout game and not to the common interface. The cast gives
        // null for another kind of game, which the next line reports.
        const auto* checkout = dynamic_cast<const CheckoutPractice*>(made.get());
        QVERIFY(checkout);
        for (int finish : checkout->drawn()) {
            QVERIFY2(finish >= low && finish <= high && !noFinish.contains(finish),
                     qPrintable(QString::number(finish)));
            seen.insert(finish);
        }
    }
    // Two thousand draws reach every finish of the range.
    QCOMPARE(seen.size(), finishes);
}

void TestTrainingGames::checkoutPracticeCountsTenFinishes()
{
    RandomSource random(7);
    const SolvedRoutes routes;
    // In the range 41 to 60 the number above 40 is 1 to 20, which one single takes off. A finish
    // of 57 is thus made with single 17 and double 20, in one turn.
    const std::unique_ptr<TrainingGame> game
        = makeTrainingGame({TrainingKind::Checkout, int(CheckoutRange::From41To60)}, random, &routes);
    QVERIFY(game);
    // Each finish: its single to leave 40, then double 20.
    for (int i = 0; i < CheckoutPractice::finishes; ++i) {
        QVERIFY(!game->over());
        const int left = dynamic_cast<const CheckoutPractice&>(*game).left();
        QVERIFY(game->statusText().startsWith(QStringLiteral("Finish %1 of 10: %2 left.").arg(i + 1).arg(left)));
        const QList<BoardPoint> set = left == 40 ? QList<BoardPoint>{dbl(20).at}
                                                 : QList<BoardPoint>{single(left - 40).at, dbl(20).at};
        QCOMPARE(game->confirmSet(set).size(), set.size());
    }
    QVERIFY(game->over());
    QCOMPARE(game->score().score, 10);
    QCOMPARE(game->statusText(), QStringLiteral("10 of 10 finishes made."));
}

void TestTrainingGames::doublesThrowsNineDartsAtEachDoubleInItsOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("doubles");

    QTest::newRow("descending runs from D20 to D1 and then the bull")
        << int(DoublesOrder::Descending)
        << QList<int>{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, bullNumber};
    QTest::newRow("the favourites halve from double 16 down, then the other doubles finishes end on")
        << int(DoublesOrder::Favourites) << QList<int>{16, 8, 4, 2, 1, 20, 10, 12, 18};
}

void TestTrainingGames::doublesThrowsNineDartsAtEachDoubleInItsOrder()
{
    QFETCH(int, order);
    QFETCH(QList<int>, doubles);

    DoublesTraining game{DoublesOrder(order)};
    QCOMPARE(DoublesTraining::doublesOf(DoublesOrder(order)), doubles);
    // At the k-th double (from 0): k hits in the nine darts, at most 3 a set.
    int hits = 0;
    // The number of hits differs from double to double, so a tally filed under the wrong double
    // would show. The total is 36 for the nine favourites, and 36 + 12 x 9 = 144 for all 21.
    for (int k = 0; k < doubles.size(); ++k) {
        const int value = doubles[k];
        const TrainingTarget target{value, TargetRing::Double};
        const Landing hit = value == bullNumber ? innerBull() : dbl(value);
        // The near miss has the right number in the wrong ring: the outer bull for the bull, the
        // single for the others.
        const Landing miss = value == bullNumber ? outerBull() : single(value);
        QVERIFY(landsAsSaid(QList<Set>{Set{hit, miss}}));
        for (int set = 0; set < 3; ++set) {
            // The target must hold through all three sets at a double and change only after the
            // ninth dart.
            QCOMPARE(game.target({}), target);
            Set darts;
            // Hits come first: with k = 4 the first set is three hits, the second one hit and two
            // misses, the third three misses.
            for (int i = 0; i < 3; ++i)
                darts.append(3 * set + i < std::min(k, 9) ? hit : miss);
            const QList<TrainingDart> counted = game.confirmSet(pointsOf(darts));
            QCOMPARE(counted.size(), 3);
            QCOMPARE(counted[0].target, target);
        }
        hits += std::min(k, 9);
        // The double, the nine darts thrown at it and how many of them hit, read as soon as its
        // third set is confirmed.
        QCOMPARE(game.tallies()[k], (DoublesTraining::Tally{value, 9, std::min(k, 9)}));
    }
    QVERIFY(game.over());
    QCOMPARE(game.score(), (TrainingScore{hits, 9 * int(doubles.size()), true}));
    // The game keeps each dart of all its sets: 189 in the descending order, 81 for the
    // favourites.
    QCOMPARE(game.thrown().size(), 9 * doubles.size());
}

void TestTrainingGames::everyGameHasItsNameAndVariants()
{
    QCOMPARE(trainingName(TrainingKind::AroundTheClock), QStringLiteral("Around the Clock"));
    QCOMPARE(trainingName(TrainingKind::Bobs27), QStringLiteral("Bob's 27"));
    QCOMPARE(trainingName(TrainingKind::Checkout), QStringLiteral("Checkout Practice"));
    QCOMPARE(trainingName(TrainingKind::Doubles), QStringLiteral("Doubles"));
    QCOMPARE(trainingVariantNames(TrainingKind::AroundTheClock),
             (QStringList{"Any", "Doubles Only", "Trebles Only"}));
    QCOMPARE(trainingVariantNames(TrainingKind::Bobs27), QStringList());
    QCOMPARE(trainingVariantNames(TrainingKind::Checkout),
             (QStringList{"41-60", "61-100", "101-170", "All Finishes"}));
    QCOMPARE(trainingVariantNames(TrainingKind::Doubles), (QStringList{"D20 to D1 and Bull", "Favourite Doubles"}));

    RandomSource random(1);
    const QList<TrainingKind> kinds{TrainingKind::AroundTheClock, TrainingKind::Bobs27, TrainingKind::Checkout,
                                    TrainingKind::Doubles};
    for (TrainingKind kind : kinds) {
        // Bob's 27 has no variant names but still has variant 0, so at least one game of each kind
        // is made.
        const int variants = std::max<int>(1, trainingVariantNames(kind).size());
        for (int v = 0; v < variants; ++v) {
            const std::unique_ptr<TrainingGame> game = makeTrainingGame({kind, v}, random);
            QVERIFY(game);
            QCOMPARE(game->choice(), (TrainingChoice{kind, v}));
            QVERIFY(!game->over());
            QVERIFY(!game->statusText().isEmpty());
        }
        // The first number past the last variant gives no game: 3 for Around the Clock, 1 for
        // Bob's 27, 4 for the checkout practice and 2 for Doubles.
        QVERIFY(!makeTrainingGame({kind, variants}, random));
    }
}

// The rules run on points and numbers alone, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestTrainingGames)
#include "tst_traininggames.moc"
