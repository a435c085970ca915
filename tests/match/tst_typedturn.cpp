// The rules of an '01 turn typed as its total: which totals darts can
// score and finish, checked against every combination of dart scores; what
// the entry asks; which entries make a turn and what it comes to; and the
// turn as the leg's statistics count it.

#include "base/legstatistics.h"
#include "match/typedturn.h"

#include <QTest>

#include <set>
#include <vector>

using namespace tavlo;

// Makes the type known to Qt's meta-type system, so that a data table can hold it in a column and
// QFETCH can read it back.
Q_DECLARE_METATYPE(TypedOutcome)

namespace {

// Every score one dart can make: a miss, singles, doubles, triples, 25 and
// the bull.
std::vector<int> everyDartScore()
{
    // The miss, the outer bull and the bull have no triple, so they stand outside the loop. The
    // list holds repeats, such as 6 from single 6, double 3 and triple 2; the sets built from it
    // absorb them.
    std::vector<int> scores{0, 25, 50};
    for (int number = 1; number <= 20; ++number) {
        for (int multiplier = 1; multiplier <= 3; ++multiplier)
            scores.push_back(multiplier * number);
    }
    return scores;
}

// The bull counts as a double here and the outer 25 does not, which gives 21 values: 2 to 40 even,
// and 50.
std::vector<int> everyDouble()
{
    std::vector<int> doubles{50};
    for (int number = 1; number <= 20; ++number)
        doubles.push_back(2 * number);
    return doubles;
}

// The totals of `darts` darts, each any dart score.
std::set<int> totalsOf(int darts)
{
    // Starting from 0 rather than from an empty set gives the first dart something to add to. It
    // also makes totalsOf(0) return {0}, which finishesOf relies on for one-dart checkouts.
    std::set<int> totals{0};
    for (int d = 0; d < darts; ++d) {
        // The new sums go into a set of their own. Inserted into the one being walked, they could
        // be reached by the same loop and get a second dart added in the same round. Because a
        // miss scores 0, the totals of fewer darts stay in the result.
        std::set<int> more;
        for (int sum : totals) {
            for (int score : everyDartScore())
                more.insert(sum + score);
        }
        totals = more;
    }
    return totals;
}

// The checkouts of exactly `darts` darts: any darts, then a last one that
// scores, and under Double Out is a double.
std::set<int> finishesOf(int darts, bool doubleOut)
{
    std::set<int> finishes;
    // With one dart there are no opening darts, so the only sum is 0 and the finishes are the last
    // dart's own scores.
    for (int sum : totalsOf(darts - 1)) {
        for (int last : doubleOut ? everyDouble() : everyDartScore()) {
            // A leg cannot end on a miss. Without this check the single-out list, which contains
            // 0, would make every opening sum a checkout, 0 among them.
            if (last > 0)
                finishes.insert(sum + last);
        }
    }
    return finishes;
}

// The parameters come in a different order from the struct's fields: doubleOut is the second
// argument here but the third field there. Both are bool, so a swap would still compile.
// start(301, true, false) is therefore a Double Out game with the side not yet in.
TypedTurnStart start(int left, bool doubleOut = true, bool doubledIn = true)
{
    return TypedTurnStart{left, doubledIn, doubleOut};
}

// An answer left out stays an empty optional, which means not answered and is not the same as
// false: typed(32) leads to a question about the last dart, while typed(32, false) is a bust.
// typed({}) has no total either.
TypedEntry typed(std::optional<int> total, std::optional<bool> lastDouble = {}, std::optional<int> darts = {},
                 std::optional<bool> doubledIn = {})
{
    TypedEntry e;
    e.total = total;
    e.lastDouble = lastDouble;
    e.darts = darts;
    e.doubledIn = doubledIn;
    return e;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself;
// it fills the table for the slot of the same name, which then runs once per row.
class TestTypedTurn : public QObject {
    Q_OBJECT

private slots:
    void theTotalsDartsCanScoreAreEveryCombinationOfDartScores();
    void theCheckoutsDartsCanMakeAreEveryCombinationEndingAsTheRuleSays();
    void aTurnThatDoublesInCountsADoubleAndTheDartsAfterIt();
    void threeDartsCannotScoreTheseTotals();
    void anEntryMakesATurnOrSaysWhyNot_data();
    void anEntryMakesATurnOrSaysWhyNot();
    void theEntryAsksOnlyWhatTheTotalLeavesOpen_data();
    void theEntryAsksOnlyWhatTheTotalLeavesOpen();
    void theStatisticsPutATurnsPointsOnItsLastDart_data();
    void theStatisticsPutATurnsPointsOnItsLastDart();
    void aCheckoutCountsAtLeastItsLastDartAsADartAtADouble();
};

void TestTypedTurn::theTotalsDartsCanScoreAreEveryCombinationOfDartScores()
{
    for (int darts = 1; darts <= 3; ++darts) {
        const std::set<int> totals = totalsOf(darts);
        // The range runs past both ends of what three darts can score, 0 to 180, so totals below 0
        // and above 180 must be refused too.
        for (int total = -5; total <= 200; ++total)
            QVERIFY2(dartsCanScore(total, darts) == (totals.count(total) == 1),
                     qPrintable(QStringLiteral("%1 with %2 darts").arg(total).arg(darts)));
    }
    // A count of darts outside 1 to 3 is refused even for a total of 0, although no darts at all
    // do add up to 0.
    QVERIFY(!dartsCanScore(0, 0));
    QVERIFY(!dartsCanScore(0, 4));
}

void TestTypedTurn::theCheckoutsDartsCanMakeAreEveryCombinationEndingAsTheRuleSays()
{
    for (bool doubleOut : {false, true}) {
        for (int darts = 1; darts <= 3; ++darts) {
            // The rule changes the set: 25 with one dart is a checkout without Double Out and none
            // with it.
            const std::set<int> finishes = finishesOf(darts, doubleOut);
            for (int total = -5; total <= 200; ++total)
                QVERIFY2(dartsCanFinish(total, darts, doubleOut) == (finishes.count(total) == 1),
                         qPrintable(QStringLiteral("%1 with %2 darts, double out %3")
                                        .arg(total)
                                        .arg(darts)
                                        .arg(doubleOut)));
        }
    }
}

void TestTypedTurn::aTurnThatDoublesInCountsADoubleAndTheDartsAfterIt()
{
    // The double is the first, second or third dart; the ones after it
    // count, perhaps missing.
    std::set<int> counted;
    // Two free darts after the double cover all three positions. Doubling in with the second dart
    // leaves one dart to count, which equals two darts of which one missed. The totals so run from
    // 2, a double 1 and two misses, to 170, the bull and two triple 20s.
    for (int sum : totalsOf(2)) {
        for (int first : everyDouble())
            counted.insert(first + sum);
    }
    for (int total = -5; total <= 200; ++total)
        QVERIFY2(doublingInCanScore(total) == (counted.count(total) == 1), qPrintable(QString::number(total)));
}

void TestTypedTurn::threeDartsCannotScoreTheseTotals()
{
    // The list is filled in ascending order and compared in that order. With a dart that is no
    // triple the most is 60 + 60 + 50 = 170, so above that only sums of three triples are left:
    // 171, 174, 177 and 180.
    QList<int> impossible;
    for (int total = 0; total <= 180; ++total) {
        if (!dartsCanScore(total, 3))
            impossible << total;
    }
    QCOMPARE(impossible, (QList<int>{163, 166, 169, 172, 173, 175, 176, 178, 179}));
    // One-dart checkouts under Double Out: 2 to 40 even, and the bull.
    QList<int> oneDart;
    for (int total = 0; total <= 180; ++total) {
        if (dartsCanFinish(total, 1, true))
            oneDart << total;
    }
    // Twenty doubles and the bull make 21. The outer 25 would raise the count, and a missing bull
    // would lower both the count and the last value.
    QCOMPARE(oneDart.size(), 21);
    QCOMPARE(oneDart.first(), 2);
    QCOMPARE(oneDart.last(), 50);
}

void TestTypedTurn::anEntryMakesATurnOrSaysWhyNot_data()
{
    // Each row streams its values in the order of these columns, and the test fetches them by
    // these names, so a change here has to be made in both helpers and in the QFETCH lines.
    QTest::addColumn<TypedTurnStart>("start");
    QTest::addColumn<TypedEntry>("entry");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("darts");
    QTest::addColumn<TypedOutcome>("outcome");
    // A refused entry has no turn, so 0 darts and Scores only fill the row; the test returns
    // before it would compare them.
    const auto refused = [](const char* name, TypedTurnStart s, TypedEntry e, const char* why) {
        QTest::newRow(name) << s << e << QString::fromUtf8(why) << 0 << TypedOutcome::Scores;
    };
    // An empty refusal is what marks a row that must yield a turn.
    const auto made = [](const char* name, TypedTurnStart s, TypedEntry e, int darts, TypedOutcome outcome) {
        QTest::newRow(name) << s << e << QString() << darts << outcome;
    };
    refused("nothing typed is no turn", start(501), typed({}), "Type the points the turn scored.");
    refused("more than 180 is refused", start(501), typed(181), "A turn scores 0 to 180 points.");
    refused("a total below 0 is refused", start(501), typed(-3), "A turn scores 0 to 180 points.");
    refused("179 is refused", start(501), typed(179), "Three darts cannot score 179.");
    // 163 is more than the 32 left, so arithmetic alone would call it a bust. The total must first
    // be one that three darts can score.
    refused("163 is refused even as a bust", start(32), typed(163), "Three darts cannot score 163.");
    made("180 scores", start(501), typed(180), 3, TypedOutcome::Scores);
    made("0 scores", start(501), typed(0), 3, TypedOutcome::Scores);
    made("more than is left busts", start(32), typed(40), 3, TypedOutcome::Bust);
    made("leaving 1 busts", start(32), typed(31), 3, TypedOutcome::Bust);
    // 32 - 31 leaves 1, which busts here even though a single 1 could finish it with Double Out
    // off.
    made("leaving 1 busts without double out", start(32, false), typed(31), 3, TypedOutcome::Bust);
    refused("a checkout under double out asks for the double", start(32), typed(32),
            "Say whether the last dart was a double.");
    made("a checkout without a double busts", start(32), typed(32, false), 3, TypedOutcome::Bust);
    refused("a checkout on a double asks for the darts", start(32), typed(32, true),
            "Say how many darts the checkout took.");
    made("a checkout on a double with two darts", start(32), typed(32, true, 2), 2, TypedOutcome::Checkout);
    // The largest one-dart finish under Double Out is the bull at 50, so 100 needs at least two
    // darts, and the stated count is checked against that.
    refused("a checkout cannot take fewer darts than it needs", start(100), typed(100, true, 1),
            "1 dart(s) cannot check out 100.");
    // 170 is 60 + 60 + 50 and cannot be done with fewer darts, so the count is filled in as 3
    // although the entry leaves it empty.
    made("170 takes three darts without asking", start(170), typed(170, true), 3, TypedOutcome::Checkout);
    // Three darts can score 159, for example 60 + 60 + 39, but no combination ending on a double
    // does. The answer about the last dart could only be no, so it is not needed.
    made("159 no double finishes: a bust without asking", start(159), typed(159), 3, TypedOutcome::Bust);
    made("a checkout without double out asks no double", start(60, false), typed(60, {}, 1), 1,
         TypedOutcome::Checkout);
    made("a single-out checkout of 180 takes three darts", start(180, false), typed(180), 3, TypedOutcome::Checkout);
    refused("a side not in is asked whether it doubled in", start(301, true, false), typed(0),
            "Say whether the turn doubled in.");
    made("a turn that did not double in scores 0", start(301, true, false), typed(0, {}, {}, false), 3,
         TypedOutcome::Scores);
    refused("a turn that did not double in counts nothing", start(301, true, false), typed(45, {}, {}, false),
            "A turn that did not double in counts nothing: type 0.");
    refused("a turn that doubled in counts a double at least", start(301, true, false), typed(1, {}, {}, true),
            "Darts counted from a double cannot score 1.");
    // 159 lies below the highest total of 170 for a turn that doubles in, but no double leaves a
    // remainder that two darts can score: after the bull, for instance, 109 would be needed.
    refused("a double and two darts cannot count 159", start(301, true, false), typed(159, {}, {}, true),
            "Darts counted from a double cannot score 159.");
    made("a turn that doubled in scores what counted", start(301, true, false), typed(26, {}, {}, true), 3,
         TypedOutcome::Scores);
}

void TestTypedTurn::anEntryMakesATurnOrSaysWhyNot()
{
    // The fetched variable hides the helper function of the same name, so start(...) cannot be
    // called in this body.
    QFETCH(TypedTurnStart, start);
    QFETCH(TypedEntry, entry);
    QFETCH(QString, refusal);
    QFETCH(int, darts);
    QFETCH(TypedOutcome, outcome);
    const TypedVerdict verdict = judgeTypedEntry(start, entry);
    QCOMPARE(verdict.refusal, refusal);
    // The verdict carries either a turn or a reason, never both and never neither. A row with a
    // refusal ends below, since there is no turn to dereference.
    QCOMPARE(verdict.turn.has_value(), refusal.isEmpty());
    if (!verdict.turn)
        return;
    QCOMPARE(verdict.turn->total, *entry.total);
    QCOMPARE(verdict.turn->darts, darts);
    // A side that was already in is not asked about doubling in, and the missing answer must
    // arrive in the turn as false.
    QCOMPARE(verdict.turn->doublesIn, entry.doubledIn.value_or(false));
    // The outcome is not read from the verdict but worked out again from the start and the turn,
    // so the turn must carry enough to tell a bust from a checkout.
    QCOMPARE(typedOutcome(start, *verdict.turn), outcome);
}

void TestTypedTurn::theEntryAsksOnlyWhatTheTotalLeavesOpen_data()
{
    QTest::addColumn<TypedTurnStart>("start");
    QTest::addColumn<TypedEntry>("entry");
    QTest::addColumn<bool>("doubledIn");
    QTest::addColumn<bool>("lastDouble");
    // The expected list holds the dart counts a checkout could have taken. It is empty where the
    // total is no checkout or the double is still open.
    QTest::addColumn<QList<int>>("dartCounts");
    QTest::newRow("a score that leaves some asks nothing") << start(100) << typed(60) << false << false << QList<int>{};
    QTest::newRow("nothing typed asks nothing") << start(40) << typed({}) << false << false << QList<int>{};
    // This question depends only on the start of the turn, so it is there before a total is typed.
    QTest::newRow("a side not in is asked whether it doubled in")
        << start(301, true, false) << typed({}) << true << false << QList<int>{};
    QTest::newRow("a checkout on 40 asks for the double")
        << start(40) << typed(40) << false << true << QList<int>{};
    // The question about the double stays on after it has been answered; the answer only adds the
    // dart counts. 40 can be double 20, single 20 and double 10, or either with a miss before it.
    QTest::newRow("then for the darts, 1 to 3")
        << start(40) << typed(40, true) << false << true << QList<int>{1, 2, 3};
    QTest::newRow("41 cannot be done with one dart")
        << start(41) << typed(41, true) << false << true << QList<int>{2, 3};
    // Two darts ending on a double reach at most 60 + 50 = 110, so 111 leaves a single possible
    // count.
    QTest::newRow("111 takes three darts") << start(111) << typed(111, true) << false << true << QList<int>{3};
    QTest::newRow("a checkout on no double asks no darts")
        << start(40) << typed(40, false) << false << true << QList<int>{};
    QTest::newRow("159 asks nothing: no double finishes it")
        << start(159) << typed(159) << false << false << QList<int>{};
    // No single dart scores 23, but 20 and 3 do it in two. Without Double Out the counts appear at
    // once, with no question about a double first.
    QTest::newRow("single out: 23 takes two darts or three")
        << start(23, false) << typed(23) << false << false << QList<int>{2, 3};
    QTest::newRow("single out: 60 one to three") << start(60, false) << typed(60) << false << false
                                                 << QList<int>{1, 2, 3};
}

void TestTypedTurn::theEntryAsksOnlyWhatTheTotalLeavesOpen()
{
    QFETCH(TypedTurnStart, start);
    QFETCH(TypedEntry, entry);
    QFETCH(bool, doubledIn);
    QFETCH(bool, lastDouble);
    QFETCH(QList<int>, dartCounts);
    const TypedQuestions questions = typedQuestions(start, entry);
    QCOMPARE(questions.doubledIn, doubledIn);
    QCOMPARE(questions.lastDouble, lastDouble);
    QCOMPARE(questions.dartCounts, dartCounts);
    // One possible count is no question, because it can be filled in; the darts are asked for only
    // when there is a choice of two or more.
    QCOMPARE(questions.dartsAsked(), dartCounts.size() > 1);
}

void TestTypedTurn::theStatisticsPutATurnsPointsOnItsLastDart_data()
{
    // The list of points has one entry per dart thrown, so its length carries the number of darts
    // into the statistics.
    QTest::addColumn<TypedTurnStart>("start");
    QTest::addColumn<TypedTurn>("turn");
    QTest::addColumn<std::vector<int>>("dartPoints");
    QTest::addColumn<bool>("bust");
    QTest::newRow("a score") << start(501) << TypedTurn{60, 3, false, false} << std::vector<int>{0, 0, 60} << false;
    // The typed 40 still appears on the last dart. The bust flag is what marks these points as not
    // scored.
    QTest::newRow("a bust counts its darts and no points")
        << start(32) << TypedTurn{40, 3, false, false} << std::vector<int>{0, 0, 40} << true;
    QTest::newRow("a checkout without a double busts")
        << start(32) << TypedTurn{32, 3, false, false} << std::vector<int>{0, 0, 32} << true;
    // 32 can be finished by one double, so the first dart gets 0 and the last dart the whole
    // total.
    QTest::newRow("a checkout begun on a double finish") << start(32) << TypedTurn{32, 2, true, false}
                                                         << std::vector<int>{0, 32} << false;
    // No single double finishes 100. The last dart is therefore put down as the bull, and the
    // other 100 - 50 = 50 go to the dart before it.
    QTest::newRow("a checkout of 100: the last dart at the bull")
        << start(100) << TypedTurn{100, 2, true, false} << std::vector<int>{50, 50} << false;
    // The dart before the last takes the whole rest, 170 - 50 = 120. That is more than any dart
    // can score: the split serves the count of darts at a double and does not describe the real
    // throws.
    QTest::newRow("a checkout of 170") << start(170) << TypedTurn{170, 3, true, false}
                                       << std::vector<int>{0, 120, 50} << false;
    QTest::newRow("a checkout of 99: the last dart at the bull")
        << start(99) << TypedTurn{99, 3, true, false} << std::vector<int>{0, 49, 50} << false;
    // Without Double Out no last double has to be kept apart, so the last dart takes even a total
    // that no single dart could score.
    QTest::newRow("single out: all on the last dart")
        << start(100, false) << TypedTurn{100, 2, false, false} << std::vector<int>{0, 100} << false;
    QTest::newRow("a turn that did not double in counts nothing")
        << start(301, true, false) << TypedTurn{0, 3, false, false} << std::vector<int>{0, 0, 0} << false;
    QTest::newRow("a turn that doubled in") << start(301, true, false) << TypedTurn{26, 3, false, true}
                                            << std::vector<int>{0, 0, 26} << false;
}

void TestTypedTurn::theStatisticsPutATurnsPointsOnItsLastDart()
{
    QFETCH(TypedTurnStart, start);
    QFETCH(TypedTurn, turn);
    QFETCH(std::vector<int>, dartPoints);
    QFETCH(bool, bust);
    const X01Turn x01 = typedX01Turn(start, turn);
    QCOMPARE(x01.leftBefore, start.left);
    QCOMPARE(x01.dartPoints, dartPoints);
    QCOMPARE(x01.bust, bust);
}

void TestTypedTurn::aCheckoutCountsAtLeastItsLastDartAsADartAtADouble()
{
    // 100 left: a turn of 60 (three darts, none at a double), then a
    // two-dart checkout of 40 begun on a double finish; then a leg won by
    // 100 in two darts from a score no dart finishes.
    const TypedTurnStart first = start(100);
    const TypedTurnStart second = start(40);
    // The second turn becomes {0, 40}, so both of its darts are thrown with 40 left and both count
    // as darts at a double. The turn of 60 is thrown from 100, which no dart finishes, and adds
    // none.
    X01Leg leg{{typedX01Turn(first, {60, 3, false, false}), typedX01Turn(second, {40, 2, true, false})}, true, true};
    // This turn becomes {50, 50}: the first dart is thrown at 100, the second at 50, so only the
    // second is at a double.
    X01Leg direct{{typedX01Turn(first, {100, 2, true, false})}, true, true};
    const X01Statistics s = x01Statistics({leg, direct});
    // Three, two and two darts over both legs; the points are 60 + 40 + 100.
    QCOMPARE(s.darts, 7);
    QCOMPARE(s.points, 200);
    QCOMPARE(s.checkouts, 2);
    QCOMPARE(s.dartsAtDouble, 2 + 1);
    QCOMPARE(s.highestCheckout, 100);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same translation
// unit.
QTEST_GUILESS_MAIN(TestTypedTurn)
#include "tst_typedturn.moc"
