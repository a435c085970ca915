// The cricket rules: targets, marks and points of a dart, the win, and where
// a side aims next.

#include "match/cricketrules.h"

#include <QList>
#include <QTest>

#include <cmath>

using namespace tavlo;

using TurnDarts = QList<DartScore>;

// QTest can hold a type in a data column only if it is known to the meta-type system. The macros
// have to stand outside any namespace and ahead of the functions that use the types.
Q_DECLARE_METATYPE(tavlo::SideMarks)
Q_DECLARE_METATYPE(tavlo::DartScore)
Q_DECLARE_METATYPE(tavlo::BoardPoint)
Q_DECLARE_METATYPE(TurnDarts)

namespace {

// Marks are written bull, 20, 19, 18, 17, 16, 15.
const SideMarks none{0, 0, 0, 0, 0, 0, 0};
// Three marks close a target. Whatever is held beyond three is what points are worked out from.
const SideMarks allClosed{3, 3, 3, 3, 3, 3, 3};

// Builds the marks of both sides from two lists. The first list belongs to Side::Opponent and the
// second to Side::Player, an order the tests depend on throughout.
CricketMarks table(const SideMarks& side1, const SideMarks& side2)
{
    CricketMarks marks;
    for (int t = 0; t < cricketTargets; ++t)
        marks.marks[t] = {side1[t], side2[t]};
    return marks;
}

// Sets the count at one index rather than adding to it. The marks come in by value, so the shared
// constants stay as they are and calls can be nested to change several targets.
SideMarks with(SideMarks marks, int index, int count)
{
    marks[index] = count;
    return marks;
}

// The multiplier comes first and the number second, so a single 20 is {1, 20} and a treble 20 is
// {3, 20}.
DartScore single(int n)
{
    return {1, n};
}
DartScore treble(int n)
{
    return {3, n};
}
// Both bulls carry the number 25 and therefore share one target; the multiplier makes the inner
// one worth two marks.
const DartScore outerBull{1, 25};
const DartScore innerBull{2, 25};

// Fills the places from the front and leaves the rest empty, as on a board where the turn is not
// finished. The list must not hold more than three darts, because the index is not checked against
// the array.
std::array<std::optional<DartScore>, 3> onTheBoard(const TurnDarts& darts)
{
    std::array<std::optional<DartScore>, 3> shown;
    for (int i = 0; i < darts.size(); ++i)
        shown[i] = darts[i];
    return shown;
}

// Angles run counterclockwise from the right, so the 20 sits at 90 degrees. Wedges are 18 degrees
// wide: the 18 is two wedges clockwise from the 20, at 90 - 36 = 54, and the 19 is nine wedges the
// other way, at 90 + 162 = 252.
BoardPoint polar(double r, double degrees)
{
    const double t = degrees * 3.14159265358979 / 180.0;
    return {r * std::cos(t), r * std::sin(t)};
}

const BoardPoint centre{0, 0};
// Trebles are aimed at a radius of 118 and singles at 150. The choice between the two is what many
// rows on the next target are about.
const BoardPoint treble20{0, 118};
const BoardPoint single20{0, 150};
const BoardPoint single19 = polar(150, 252);
const BoardPoint treble18 = polar(118, 54);
const BoardPoint single18 = polar(150, 54);

// Gives failure messages the point that was found, or says that there was none.
QByteArray describe(const std::optional<BoardPoint>& p)
{
    return p ? QByteArray("(") + QByteArray::number(p->x) + ", " + QByteArray::number(p->y) + ")"
             : QByteArray("nothing");
}

} // namespace

// A function whose name ends in _data fills a table, and QTest then runs the function of the same
// name without the ending once for each row. The others have no table and run once.
class TestCricketRules : public QObject {
    Q_OBJECT

private slots:
    void numbersMapToTargetsAndTargetsToValues_data();
    void numbersMapToTargetsAndTargetsToValues();

    void pointsCountTheValueOfEveryMarkBeyondThree_data();
    void pointsCountTheValueOfEveryMarkBeyondThree();
    void aSideHasThePointsOfItsOwnMarks();

    void standardDartsAddMarksAndScoreOnlyWhileTheOtherSideIsOpen_data();
    void standardDartsAddMarksAndScoreOnlyWhileTheOtherSideIsOpen();
    void pointsHeldStayWhenTheOtherSideClosesLater();
    void aDartOnNoTargetChangesNothing_data();
    void aDartOnNoTargetChangesNothing();
    void simpleKeepsCountingBeyondThreeButNeverScores();

    void aSideWinsWithAllClosedAndInStandardNotBehind_data();
    void aSideWinsWithAllClosedAndInStandardNotBehind();

    void theNextTargetFollowsPointsThenClosingThenTheBull_data();
    void theNextTargetFollowsPointsThenClosingThenTheBull();
    void eachSideAimsFromItsOwnMarks();
};

void TestCricketRules::numbersMapToTargetsAndTargetsToValues_data()
{
    // For the numbers 15 to 20 the index is 21 minus the number, so 16 gives 5. The bull stands
    // apart at 0, and -1 means that the number is no target.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("index");

    QTest::newRow("bull") << 25 << 0;
    QTest::newRow("20") << 20 << 1;
    QTest::newRow("19") << 19 << 2;
    QTest::newRow("16") << 16 << 5;
    QTest::newRow("15") << 15 << 6;
    QTest::newRow("14 has no target") << 14 << -1;
    QTest::newRow("1 has no target") << 1 << -1;
    QTest::newRow("a wire has no target") << 0 << -1;
}

void TestCricketRules::numbersMapToTargetsAndTargetsToValues()
{
    QFETCH(int, number);
    QFETCH(int, index);

    QCOMPARE(cricketIndex(number), index);
    // The way back from index to number is checked just for real targets, as -1 has no value to
    // ask for.
    if (index >= 0)
        QCOMPARE(cricketValue(index), number);
}

void TestCricketRules::pointsCountTheValueOfEveryMarkBeyondThree_data()
{
    QTest::addColumn<SideMarks>("marks");
    QTest::addColumn<int>("points");

    QTest::newRow("no marks") << none << 0;
    // No count here goes above three, so closed targets earn no more than open ones: nothing.
    QTest::newRow("open and closed targets") << SideMarks{2, 3, 1, 3, 0, 2, 3} << 0;
    // Five marks are two beyond three, and 2 x 25 = 50.
    QTest::newRow("two bull marks beyond three") << with(allClosed, 0, 5) << 50;
    // On the 20 three of the six marks count, on the 15 one of the four: 3 x 20 + 1 x 15 = 75.
    QTest::newRow("three beyond on 20 and one on 15")
        << with(with(none, 1, 6), 6, 4) << 60 + 15;
    QTest::newRow("one beyond everywhere") << SideMarks{4, 4, 4, 4, 4, 4, 4}
                                           << 25 + 20 + 19 + 18 + 17 + 16 + 15;
}

void TestCricketRules::pointsCountTheValueOfEveryMarkBeyondThree()
{
    QFETCH(SideMarks, marks);
    QFETCH(int, points);

    QCOMPARE(marksPoints(marks), points);
}

void TestCricketRules::aSideHasThePointsOfItsOwnMarks()
{
    // Side 1 has five marks on the 19, worth 2 x 19 = 38. Side 2 has everything closed and a
    // fourth bull mark, worth 25. Unequal figures show up any mixing of the two sides.
    const CricketMarks marks = table(with(none, 2, 5), with(allClosed, 0, 4));

    QCOMPARE(marks.side(Side::Opponent), with(none, 2, 5));
    QCOMPARE(marks.side(Side::Player), with(allClosed, 0, 4));
    QCOMPARE(cricketPoints(marks, Side::Opponent), 38);
    QCOMPARE(cricketPoints(marks, Side::Player), 25);
}

// Side 2 throws the darts at one target; side 1's marks on it are "other".
void TestCricketRules::standardDartsAddMarksAndScoreOnlyWhileTheOtherSideIsOpen_data()
{
    // The columns before and after are the marks held on the target, while added is the sum of
    // what the darts were worth in marks. These differ when marks are dropped because the other
    // side has closed.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("other");
    QTest::addColumn<TurnDarts>("darts");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("lastDartScored");

    // From three marks to six, all beyond three: 3 x 20 = 60. One mark on the other side leaves
    // the target open there, so the points count.
    QTest::newRow("treble 20 on three against one scores 60")
        << 3 << 1 << TurnDarts{treble(20)} << 6 << 3 << 60 << true;
    // The dart is still reported as one mark added, though the count stays at six. Marks already
    // held beyond three are not cut back either.
    QTest::newRow("a single 20 on six against closed keeps six and 60")
        << 6 << 3 << TurnDarts{single(20)} << 6 << 1 << 60 << false;
    // Two and three would make five, but against a closed target the count stops at three. The
    // added figure remains 3.
    QTest::newRow("treble 19 on two against closed just closes")
        << 2 << 3 << TurnDarts{treble(19)} << 3 << 3 << 0 << false;
    // The marks go 1, 3, 5. The last dart lies wholly beyond three and brings 2 x 25 = 50.
    QTest::newRow("outer bull and two inner bulls make five worth 50")
        << 0 << 0 << TurnDarts{outerBull, innerBull, innerBull} << 5 << 5 << 50 << true;
    QTest::newRow("the same bulls against a closed bull stop at three")
        << 0 << 3 << TurnDarts{outerBull, innerBull, innerBull} << 3 << 5 << 0 << false;
    QTest::newRow("three trebles 20 against closed add nine but hold three")
        << 0 << 3 << TurnDarts{treble(20), treble(20), treble(20)} << 3 << 9 << 0 << false;
    QTest::newRow("three trebles 20 against open score 120")
        << 0 << 2 << TurnDarts{treble(20), treble(20), treble(20)} << 9 << 9 << 120 << true;
    // The single and the double bring the count to exactly three, which closes the target without
    // a point.
    QTest::newRow("marks up to three never score")
        << 0 << 0 << TurnDarts{single(17), {2, 17}} << 3 << 3 << 0 << false;
}

void TestCricketRules::standardDartsAddMarksAndScoreOnlyWhileTheOtherSideIsOpen()
{
    QFETCH(int, before);
    QFETCH(int, other);
    QFETCH(TurnDarts, darts);
    QFETCH(int, after);
    QFETCH(int, added);
    QFETCH(int, points);
    QFETCH(bool, lastDartScored);

    // The target is taken from the first dart, so the darts of a row must all be on the same
    // number.
    const int t = cricketIndex(darts.first().number);
    CricketMarks marks = table(with(none, t, other), with(none, t, before));

    int turnMarks = 0;
    MarkResult result;
    for (const DartScore& dart : darts) {
        // Marks are changed in place, so each dart builds on the one before. The false selects
        // "Standard".
        result = markCricketScore(marks, false, Side::Player, dart.multiplier, dart.number);
        QCOMPARE(result.index, t);
        // The count in the result is what the side holds after the dart, not what the dart
        // brought.
        QCOMPARE(result.marks, marks.at(t, Side::Player));
        turnMarks += result.added;
    }

    QCOMPARE(marks.at(t, Side::Player), after);
    QCOMPARE(turnMarks, added);
    QCOMPARE(cricketPoints(marks, Side::Player), points);
    // After the loop the result is that of the last dart, which is why the column speaks of the
    // last dart alone.
    QCOMPARE(result.pointsChanged, lastDartScored);
    // Throwing at a target must leave the other side's marks on it untouched.
    QCOMPARE(marks.side(Side::Opponent), with(none, t, other));
}

void TestCricketRules::pointsHeldStayWhenTheOtherSideClosesLater()
{
    CricketMarks marks = table(with(none, 1, 1), with(none, 1, 3));

    markCricketScore(marks, false, Side::Player, 3, 20);
    QCOMPARE(marks.at(1, Side::Player), 6);
    QCOMPARE(cricketPoints(marks, Side::Player), 60);

    // The double takes side 1 from one mark to three, so the 20 is now closed on both sides.
    markCricketScore(marks, false, Side::Opponent, 2, 20);
    QCOMPARE(marks.at(1, Side::Opponent), 3);
    QCOMPARE(cricketPoints(marks, Side::Opponent), 0);

    // Side 2 keeps its six marks and 60 points, but a further single no longer raises them.
    const MarkResult result = markCricketScore(marks, false, Side::Player, 1, 20);
    QCOMPARE(result.added, 1);
    QCOMPARE(result.pointsChanged, false);
    QCOMPARE(marks.at(1, Side::Player), 6);
    QCOMPARE(cricketPoints(marks, Side::Player), 60);
}

void TestCricketRules::aDartOnNoTargetChangesNothing_data()
{
    QTest::addColumn<DartScore>("dart");

    QTest::newRow("treble 14") << treble(14);
    QTest::newRow("single 1") << single(1);
    // The number 0 is no target, whatever the multiplier.
    QTest::newRow("a wire wedge") << DartScore{1, 0};
    // Here the number would be a target, but a multiplier of 0 makes the dart a miss.
    QTest::newRow("a miss beside 20") << DartScore{0, 20};
    QTest::newRow("a miss off the board") << DartScore{0, 0};
}

void TestCricketRules::aDartOnNoTargetChangesNothing()
{
    QFETCH(DartScore, dart);

    for (const bool simple : {false, true}) {
        // Open, closed and overfull targets on both sides, so that a change to any of them, up or
        // down, would show.
        const CricketMarks start = table(SideMarks{1, 3, 0, 2, 3, 0, 1}, SideMarks{3, 5, 2, 0, 1, 3, 4});
        CricketMarks marks = start;

        const MarkResult result = markCricketScore(marks, simple, Side::Player, dart.multiplier, dart.number);

        QCOMPARE(result.index, -1);
        QCOMPARE(result.added, 0);
        QCOMPARE(result.pointsChanged, false);
        QCOMPARE(marks.marks, start.marks);
    }
}

void TestCricketRules::simpleKeepsCountingBeyondThreeButNeverScores()
{
    // An open and a closed target on the other side must give the same counts here. In "Standard"
    // the closed one would have stopped them at three.
    for (const int other : {0, 3}) {
        CricketMarks marks = table(with(none, 1, other), none);
        for (const int after : {3, 6, 9}) {
            const MarkResult result = markCricketScore(marks, true, Side::Player, 3, 20);
            QCOMPARE(result.added, 3);
            QCOMPARE(result.marks, after);
            QCOMPARE(result.pointsChanged, false);
            QCOMPARE(marks.at(1, Side::Player), after);
        }
    }
}

void TestCricketRules::aSideWinsWithAllClosedAndInStandardNotBehind_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<SideMarks>("own");
    QTest::addColumn<SideMarks>("other");
    QTest::addColumn<bool>("won");

    // The fourth mark on the 20 gives the other side 20 points against 0, and closing everything
    // is not enough.
    QTest::newRow("Standard, all closed but behind") << false << allClosed << with(none, 1, 4) << false;
    QTest::newRow("Standard, all closed, no points either side") << false << allClosed << none << true;
    QTest::newRow("Standard, all closed, equal points")
        << false << with(allClosed, 1, 4) << with(none, 1, 4) << true;
    QTest::newRow("Standard, all closed and ahead") << false << with(allClosed, 0, 4) << with(none, 1, 4) << true;
    // Six bull marks are worth 75 points, but the two marks on the 15 leave it open. A lead does
    // not replace closing.
    QTest::newRow("Standard, 15 open although ahead") << false << with(with(allClosed, 6, 2), 0, 6) << none << false;
    // Nine marks on the 20 would be 120 points in "Standard"; in "Simple" they do not hold up the
    // win.
    QTest::newRow("Simple, all closed although behind") << true << allClosed << with(allClosed, 1, 9) << true;
    QTest::newRow("Simple, the bull open") << true << with(SideMarks{9, 9, 9, 9, 9, 9, 9}, 0, 2) << none << false;
    QTest::newRow("Simple, nothing closed") << true << none << none << false;
}

void TestCricketRules::aSideWinsWithAllClosedAndInStandardNotBehind()
{
    QFETCH(bool, simple);
    QFETCH(SideMarks, own);
    QFETCH(SideMarks, other);
    QFETCH(bool, won);

    // The same position is checked twice with the sides exchanged, so the rule cannot favour
    // either of them.
    QCOMPARE(cricketWon(table(other, own), simple, Side::Player), won);
    QCOMPARE(cricketWon(table(own, other), simple, Side::Opponent), won);
}

// The side to throw is side 1; darts are the ones of this turn on the board.
void TestCricketRules::theNextTargetFollowsPointsThenClosingThenTheBull_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<SideMarks>("own");
    QTest::addColumn<SideMarks>("opponent");
    QTest::addColumn<TurnDarts>("darts");
    QTest::addColumn<bool>("aims");
    QTest::addColumn<BoardPoint>("target");

    // Short names for common positions: the bull alone closed, the bull with the 20 and 19, and
    // the 20 alone.
    const SideMarks bullClosed = with(none, 0, 3);
    const SideMarks twentyAndNineteenClosed{3, 3, 3, 0, 0, 0, 0};
    const SideMarks twentyClosed = with(none, 1, 3);

    QTest::newRow("no marks: the bull") << false << none << none << TurnDarts{} << true << centre;
    // An inner bull is two marks, one short of closing, so the aim does not move yet.
    QTest::newRow("two bull marks this turn: still the bull")
        << false << none << none << TurnDarts{innerBull} << true << centre;
    QTest::newRow("one held and one this turn: still the bull")
        << true << with(none, 0, 1) << none << TurnDarts{outerBull} << true << centre;
    // One mark held and two from the dart on the board make three. Darts of the running turn count
    // here before they are entered in the marks.
    QTest::newRow("three bull marks counting this turn: treble 20")
        << false << with(none, 0, 1) << none << TurnDarts{innerBull} << true << treble20;
    QTest::newRow("bull closed, 20 empty: treble 20") << false << bullClosed << none << TurnDarts{} << true << treble20;
    // A target with no marks is aimed at by its treble; once it has one, the single is enough.
    QTest::newRow("a single 20 this turn: single 20")
        << false << bullClosed << none << TurnDarts{single(20)} << true << single20;
    QTest::newRow("a miss, a wire and a 14 this turn add nothing")
        << false << bullClosed << none << TurnDarts{{0, 20}, {1, 0}, treble(14)} << true << treble20;
    // The opponent has closed the 20, so nothing can be scored there. The 19 is the highest number
    // that is closed here and open on the other side.
    QTest::newRow("Standard, 20 and 19 closed, opponent only 20, level: single 19")
        << false << twentyAndNineteenClosed << twentyClosed << TurnDarts{} << true << single19;
    // Five marks on the 18 give the opponent 2 x 18 = 36 points. Being behind leads to the same
    // choice as being level.
    QTest::newRow("Standard, the same but behind: single 19")
        << false << twentyAndNineteenClosed << with(twentyClosed, 3, 5) << TurnDarts{} << true << single19;
    QTest::newRow("Standard, 19 closed by this turn's single: single 19")
        << false << with(twentyAndNineteenClosed, 2, 2) << twentyClosed << TurnDarts{single(19)} << true
        << single19;
    // Neither side has points, and the 20 can score at once, so it is preferred even to a bull
    // without marks.
    QTest::newRow("Standard, points on 20 come before the open bull")
        << false << twentyClosed << none << TurnDarts{} << true << single20;
    // The fourth mark on the 20 is a lead of 20 points. With a lead, closing comes before scoring,
    // and the 18 is the first target still open.
    QTest::newRow("Standard, ahead on points: closing, treble 18")
        << false << with(twentyAndNineteenClosed, 1, 4) << twentyClosed << TurnDarts{} << true << treble18;
    // The same marks led to the single 19 in "Standard". Without points to win, "Simple" goes
    // straight on to closing.
    QTest::newRow("Simple, 20 and 19 closed, opponent only 20: closing, treble 18")
        << true << twentyAndNineteenClosed << twentyClosed << TurnDarts{} << true << treble18;
    QTest::newRow("Simple, one mark on 18: single 18")
        << true << with(twentyAndNineteenClosed, 3, 1) << none << TurnDarts{} << true << single18;
    QTest::newRow("Standard, all closed, equal points: the bull")
        << false << allClosed << allClosed << TurnDarts{} << true << centre;
    // The opponent's fourth bull mark is worth 25 points, so this side still has something to make
    // up.
    QTest::newRow("Standard, all closed and behind: the bull")
        << false << allClosed << with(allClosed, 0, 4) << TurnDarts{} << true << centre;
    QTest::newRow("Simple, all closed, equal points: the bull")
        << true << allClosed << none << TurnDarts{} << true << centre;
    // One mark beyond three on the 15 is a lead of 15 points, and no target is left to recommend.
    // The point in such rows is a filler that is not compared.
    QTest::newRow("Standard, all closed and ahead: nothing")
        << false << with(allClosed, 6, 4) << allClosed << TurnDarts{} << false << BoardPoint{};
    QTest::newRow("Standard, ahead by this turn's single 20: nothing")
        << false << allClosed << allClosed << TurnDarts{single(20)} << false << BoardPoint{};
    // The surplus marks are weighed in "Simple" too, although they score nothing there: 2 x 20 =
    // 40 against 1 x 19 = 19.
    QTest::newRow("Simple, all closed and ahead: nothing")
        << true << with(allClosed, 1, 5) << with(none, 2, 4) << TurnDarts{} << false << BoardPoint{};
}

void TestCricketRules::theNextTargetFollowsPointsThenClosingThenTheBull()
{
    QFETCH(bool, simple);
    QFETCH(SideMarks, own);
    QFETCH(SideMarks, opponent);
    QFETCH(TurnDarts, darts);
    QFETCH(bool, aims);
    QFETCH(BoardPoint, target);

    // The side to throw is passed first, which makes it Side::Opponent in the table and in the
    // call below.
    const CricketMarks marks = table(own, opponent);
    const std::optional<BoardPoint> next = nextCricketTarget(marks, simple, Side::Opponent, onTheBoard(darts));

    QVERIFY2(next.has_value() == aims, describe(next));
    // The point is read just where one is expected; the check above has then ended the test if
    // there was none. The tolerance allows for targets worked out by sine and cosine.
    if (aims) {
        QVERIFY2(std::abs(next->x - target.x) < 1e-3 && std::abs(next->y - target.y) < 1e-3,
                 describe(next) + " instead of " + describe(target));
    }
}

void TestCricketRules::eachSideAimsFromItsOwnMarks()
{
    // Side 1 has all closed and leads by a fourth bull mark; side 2 has closed the bull alone.
    const CricketMarks marks = table(with(allClosed, 0, 4), with(none, 0, 3));

    // Side 1 has nothing left to aim at, while side 2 is sent to the treble 20 from the same
    // table. Reading the wrong side's marks would swap the answers.
    QVERIFY(!nextCricketTarget(marks, true, Side::Opponent, onTheBoard({})).has_value());
    const std::optional<BoardPoint> next = nextCricketTarget(marks, true, Side::Player, onTheBoard({}));
    QVERIFY(next.has_value());
    QVERIFY2(std::abs(next->x) < 1e-3 && std::abs(next->y - 118) < 1e-3, describe(next));
}

// The rules need no window, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestCricketRules)
#include "tst_cricketrules.moc"
