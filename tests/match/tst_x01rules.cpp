// The '01 rules: doubling in, bust or win, the best set, the score column,
// the live turn text, the start-of-turn hints and the computer's summary.

#include "match/checkoutchart.h"
#include "match/x01rules.h"
#include "store/database.h"
#include "support/testenv.h"

#include <QTest>

#include <cmath>

using namespace tavlo;
using namespace tavlo::test;

// Without these declarations the two types could not stand in the data columns below.
Q_DECLARE_METATYPE(tavlo::MarkedDarts)
Q_DECLARE_METATYPE(tavlo::X01Outcome)

namespace {

// Angles run from the positive x axis, and the 20 is centred on 90 degrees: polar(196, 90) is x 0,
// y 196, up to rounding.
BoardPoint polar(double r, double degrees)
{
    const double t = degrees * radiansPerDegree;
    return {r * std::cos(t), r * std::sin(t)};
}

const BoardPoint innerBull{0, 0};
// Just far enough from the centre to miss the inner bull, so it must not count as a double.
const BoardPoint outerBull{0, 13};
// Between 20 (centred on 90 degrees) and 5 lies a 1-degree wire wedge.
const BoardPoint wireWedgeInTheDouble = polar(196, 99);
// On the centre line of the 20, so it is the wire along the ring that is hit. The point above lies
// within the ring, at 90 + 9 degrees, where two 18-degree sectors meet.
const BoardPoint doubleRingWire = polar(189.5, 90);

// This helper and the two after it take their points from aimPoint, so the tests also rely on the
// board scoring such a point as the ring and number asked for.
BoardPoint single(int n)
{
    return aimPoint(TargetRing::Single, n);
}
BoardPoint dbl(int n)
{
    return aimPoint(TargetRing::Double, n);
}
BoardPoint treble(int n)
{
    return aimPoint(TargetRing::Triple, n);
}

MarkedDart shown(BoardPoint p)
{
    return {true, false, p};
}
// A marker that is not shown may still lie on a scoring spot. The tests pass such points to make
// sure that the position alone does not count.
MarkedDart hidden(BoardPoint p = {})
{
    return {false, false, p};
}
// A marker moved to picture position (-1, -1), off the picture.
MarkedDart parked()
{
    // Like hidden() this marker is not shown, but its second flag is set and its position is off
    // the picture. The live text tells the two apart: with a parked third marker it writes "and"
    // before the second dart.
    return {false, true, pictureToBoard(QPointF(29, 29))};
}

// There are always three markers. Darts left out become hidden ones, so a short call such as
// darts(shown(p)) means one dart shown and two not.
MarkedDarts darts(MarkedDart a, MarkedDart b = hidden(), MarkedDart c = hidden())
{
    return {a, b, c};
}

} // namespace

class TestX01Rules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test and its data. All tests share the chart it
    // loads and do not change it.
    void initTestCase();

    void theFirstShownDoubleDoublesIn_data();
    void theFirstShownDoubleDoublesIn();
    void aTurnBustsWinsOrGoesOn_data();
    void aTurnBustsWinsOrGoesOn();
    void aTurnCountsForTheBestSetUnlessItEndsOnOneWithDoubleOutOrBelowZero_data();
    void aTurnCountsForTheBestSetUnlessItEndsOnOneWithDoubleOutOrBelowZero();
    void theScoreColumnGetsAStarOrTheNewScore_data();
    void theScoreColumnGetsAStarOrTheNewScore();
    void theLiveTextNamesTheDartsAndRecommendsTheNextOne_data();
    void theLiveTextNamesTheDartsAndRecommendsTheNextOne();
    void aTurnStartsWithTheBestOutOrTheFallbackHints_data();
    void aTurnStartsWithTheBestOutOrTheFallbackHints();
    void eachExclamationHasItsFiveTitles_data();
    void eachExclamationHasItsFiveTitles();
    void theComputersSummaryListsItsDartsAndPoints_data();
    void theComputersSummaryListsItsDartsAndPoints();

private:
    // Members are destroyed in reverse order, so the database goes before the environment that
    // gave it its file path.
    TestEnvironment m_env;
    Database m_db;
    CheckoutChart m_chart;
};

void TestX01Rules::initTestCase()
{
    QString reason;
    QVERIFY2(m_db.open(m_env.databaseFile(), &reason), qPrintable(reason));
    const QString insert = QStringLiteral("insert into outchart (points, singleout, doubleout) values (?, ?, ?)");
    // The two routes for 40 begin differently, T10 and S8, so a mix-up of the single-out and
    // double-out columns shows in the recommended dart.
    QVERIFY(m_db.run(insert, {40, QStringLiteral("T10,S10"), QStringLiteral("S8,D16")}));
    // A row whose double-out route is empty. It must be treated like a score without any row under
    // Double Out.
    QVERIFY(m_db.run(insert, {99, QStringLiteral("T20,S19,D10"), QStringLiteral("")}));
    // Loading comes after the inserts, since the chart has to find both rows in the table. If any
    // check here fails, Qt Test does not run the tests.
    QVERIFY(m_chart.load(m_db));
}

void TestX01Rules::theFirstShownDoubleDoublesIn_data()
{
    QTest::addColumn<MarkedDarts>("darts");
    // The position of the marker, 0 to 2, or -1 when no shown dart is a double.
    QTest::addColumn<int>("index");

    QTest::newRow("Single 20, Double 3, Single 20: the second")
        << darts(shown(single(20)), shown(dbl(3)), shown(single(20))) << 1;
    QTest::newRow("Double 20 first") << darts(shown(dbl(20)), shown(dbl(5)), shown(single(1))) << 0;
    QTest::newRow("Single 20, outer bull, Single 5: none")
        << darts(shown(single(20)), shown(outerBull), shown(single(5))) << -1;
    QTest::newRow("the inner bull third") << darts(shown(single(20)), shown(treble(20)), shown(innerBull)) << 2;
    // The radius lies in the double ring, but the angle is on the wire between two numbers. This
    // function does not count that as a double, while the live text further down does.
    QTest::newRow("a wire wedge in the double ring: none")
        << darts(shown(wireWedgeInTheDouble), shown(single(5)), shown(single(20))) << -1;
    QTest::newRow("the wire inside the double ring: none") << darts(shown(doubleRingWire)) << -1;
    // The result is the marker's own place among the three. Counting only the shown darts would
    // give 1 instead of 2.
    QTest::newRow("a hidden marker on a double is skipped")
        << darts(hidden(dbl(20)), shown(single(5)), shown(dbl(1))) << 2;
    QTest::newRow("no dart shown") << darts(hidden(dbl(20)), hidden(innerBull), parked()) << -1;
}

void TestX01Rules::theFirstShownDoubleDoublesIn()
{
    // The local variable hides the helper darts(), which the data function above still uses to
    // build the rows.
    QFETCH(MarkedDarts, darts);
    QFETCH(int, index);
    QCOMPARE(firstDoubleDart(darts), index);
}

void TestX01Rules::aTurnBustsWinsOrGoesOn_data()
{
    // The score after the turn, not before it: "32 left, Double 16" therefore passes 0, and 10
    // left with a single 20 passes -10.
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("doubleOut");
    QTest::addColumn<int>("lastMultiplier");
    QTest::addColumn<X01Outcome>("outcome");

    // Taken from the scoring code instead of written as a number, so the row for 50 left also
    // checks that the inner bull's multiplier is one that finishes under Double Out.
    const int bull = pointScore(innerBull.x, innerBull.y).multiplier;
    QTest::newRow("32 left, Double 16 with double out") << 0 << true << 2 << X01Outcome::Win;
    QTest::newRow("32 left, Single 16 Single 16 with double out") << 0 << true << 1 << X01Outcome::Bust;
    // Reaching 0 is not enough under Double Out: the last multiplier has to be 2, and a higher one
    // does not do.
    QTest::newRow("finishing on a treble with double out") << 0 << true << 3 << X01Outcome::Bust;
    QTest::newRow("40 left, Single 20 Single 20 without double out") << 0 << false << 1 << X01Outcome::Win;
    // 40 - 39 leaves 1, which busts even though Double Out is off.
    QTest::newRow("40 left, Single 20 Single 19 without double out") << 1 << false << 1 << X01Outcome::Bust;
    QTest::newRow("1 left with double out") << 1 << true << 2 << X01Outcome::Bust;
    QTest::newRow("10 left, Single 20") << -10 << false << 1 << X01Outcome::Bust;
    // Going below 0 decides before the double is looked at; a double does not rescue the turn.
    QTest::newRow("below 0 on a double") << -2 << true << 2 << X01Outcome::Bust;
    QTest::newRow("50 left, inner bull with double out") << 0 << true << bull << X01Outcome::Win;
    QTest::newRow("2 left") << 2 << true << 1 << X01Outcome::Continue;
    // A last multiplier of 0, from a turn without a scoring dart, must not be taken for a bust
    // while enough is left.
    QTest::newRow("301 left after a turn of nothing") << 301 << true << 0 << X01Outcome::Continue;
}

void TestX01Rules::aTurnBustsWinsOrGoesOn()
{
    QFETCH(int, remaining);
    QFETCH(bool, doubleOut);
    QFETCH(int, lastMultiplier);
    QFETCH(X01Outcome, outcome);
    QCOMPARE(checkBustOrWin01(remaining, doubleOut, lastMultiplier), outcome);
}

void TestX01Rules::aTurnCountsForTheBestSetUnlessItEndsOnOneWithDoubleOutOrBelowZero_data()
{
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("doubleOut");
    QTest::addColumn<bool>("counts");

    QTest::newRow("170 left") << 170 << true << true;
    QTest::newRow("2 left") << 2 << true << true;
    // The function is not told the last multiplier, so 0 left counts whether or not the turn ended
    // on a double.
    QTest::newRow("0 left with double out") << 0 << true << true;
    QTest::newRow("0 left without double out") << 0 << false << true;
    // Here this rule parts from the bust rule: 1 left without Double Out is a bust in
    // checkBustOrWin01 but still counts for the best set.
    QTest::newRow("1 left without double out") << 1 << false << true;
    QTest::newRow("1 left with double out") << 1 << true << false;
    QTest::newRow("below 0") << -4 << false << false;
}

void TestX01Rules::aTurnCountsForTheBestSetUnlessItEndsOnOneWithDoubleOutOrBelowZero()
{
    QFETCH(int, remaining);
    QFETCH(bool, doubleOut);
    QFETCH(bool, counts);
    QCOMPARE(countsForBestSet(remaining, doubleOut), counts);
}

void TestX01Rules::theScoreColumnGetsAStarOrTheNewScore_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("extended");

    // An unchanged score adds a star to the last line instead of repeating the number on a new
    // one.
    QTest::newRow("no dart counted") << "301" << 301 << 301 << "301*";
    // Stars add up, one for each such turn, so the old text is extended as it stands and not
    // parsed or rewritten.
    QTest::newRow("two such turns in a row") << "301*" << 301 << 301 << "301**";
    QTest::newRow("a scoring turn") << "501" << 501 << 441 << "501\n441";
    // The new score starts a new line after the star; the star stays with the score it belongs to.
    QTest::newRow("a scoring turn after a star") << "501\n441*" << 441 << 400 << "501\n441*\n400";
}

void TestX01Rules::theScoreColumnGetsAStarOrTheNewScore()
{
    QFETCH(QString, column);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, extended);
    QCOMPARE(extendScoreColumn(column, before, after), extended);
}

void TestX01Rules::theLiveTextNamesTheDartsAndRecommendsTheNextOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<MarkedDarts>("darts");
    QTest::addColumn<int>("dartsPlaced");
    QTest::addColumn<bool>("doubledIn");
    // The score at the start of the turn. The darts shown are taken off it before a route is
    // looked up.
    QTest::addColumn<int>("left");
    QTest::addColumn<OutRule>("outRule");
    QTest::addColumn<QString>("text");

    // The ending expected once all three darts are marked. It takes the place of a recommendation,
    // as there is no dart left to throw.
    const QString adjust = QStringLiteral("Adjust darts if necessary and click \"Ok\" to continue.");

    // 41 - 1 = 40, whose double-out route is S8,D16. Only its first dart is recommended; the next
    // row gets T10 from the other column.
    QTest::newRow("41 left, Single 1: the first dart of the double-out route for 40")
        << "You" << darts(shown(single(1))) << 1 << true << 41 << OutRule::Double
        << "\nYou threw: Single 1 for 1 points.\n\nRecommend S8 next.";
    QTest::newRow("41 left, Single 1: the first dart of the single-out route for 40")
        << "You" << darts(shown(single(1))) << 1 << true << 41 << OutRule::Single
        << "\nYou threw: Single 1 for 1 points.\n\nRecommend T10 next.";
    // 121 - 20 = 101 has no row in the chart, so the text falls back to T20.
    QTest::newRow("a score without a route: treble 20")
        << "You" << darts(shown(single(20))) << 1 << true << 121 << OutRule::Double
        << "\nYou threw: Single 20 for 20 points.\n\nRecommend T20 next.";
    QTest::newRow("a dart that reaches 0") << "You" << darts(shown(dbl(20))) << 1 << true << 40 << OutRule::Double
                                           << "\nYou threw: Double 20 for 40 points.\n\nGame over?";
    QTest::newRow("the inner bull that reaches 0") << "You" << darts(shown(innerBull)) << 1 << true << 50 << OutRule::Double
                                                   << "\nYou threw: Bull for 50 points.\n\nGame over?";
    // 41 - 40 leaves 1, which no double can finish, so not even the T20 fallback is offered.
    QTest::newRow("a dart that leaves 1") << "You" << darts(shown(dbl(20))) << 1 << true << 41 << OutRule::Double
                                          << "\nYou threw: Double 20 for 40 points.\n\nNo recommendations.";
    QTest::newRow("a dart that goes below 0") << "You" << darts(shown(single(20))) << 1 << true << 10 << OutRule::Single
                                              << "\nYou threw: Single 20 for 20 points.\n\nNo recommendations.";
    // Neither dart is a double, so they score 0 and the side still has to double in. D20 is
    // therefore advised without a look at the chart.
    QTest::newRow("not doubled in: D20 whatever the score")
        << "You" << darts(shown(single(20)), shown(single(20))) << 2 << false << 41 << OutRule::Double
        << "\nYou threw: Single 20, Single 20 for 0 points.\n\nRecommend D20 next.";
    // The single 20 came before the double and does not count. 46 - 6 = 40 then leads to the
    // chart's S8; had the 20 counted too, 20 would be left, which has no row.
    QTest::newRow("doubling in with the second dart counts from that dart")
        << "You" << darts(shown(single(20)), shown(dbl(3))) << 2 << false << 46 << OutRule::Double
        << "\nYou threw: Single 20, Double 3 for 6 points.\n\nRecommend S8 next.";
    // The dart scores nothing and is named a bounce-out, yet the advice is T20 and not D20, so the
    // side is treated as in. firstDoubleDart gives -1 for the same point, so the two must not be
    // swapped for each other.
    QTest::newRow("a wire wedge in the double ring doubles in while marking")
        << "You" << darts(shown(wireWedgeInTheDouble)) << 1 << false << 301 << OutRule::Double
        << "\nYou threw: Bounce-out for 0 points.\n\nRecommend T20 next.";
    QTest::newRow("three darts marked") << "You" << darts(shown(treble(20)), shown(single(5)), shown(single(20)))
                                        << 3 << true << 501 << OutRule::Double
                                        << "\nYou threw: Triple 20, Single 5, and Single 20 for 85 points.\n\n"
                                               + adjust;
    // The darts take 85 from 85, but with three darts marked the text asks for confirmation and
    // does not say "Game over?".
    QTest::newRow("three darts marked, the last one leaving 0")
        << "You" << darts(shown(treble(20)), shown(single(5)), shown(dbl(10))) << 3 << true << 85 << OutRule::Double
        << "\nYou threw: Triple 20, Single 5, and Double 10 for 85 points.\n\n" + adjust;
    // The parked marker makes the second dart the last of the list, hence the "and". Only two
    // darts are placed, so a next dart is still recommended: 501 - 65 = 436 has no row and gives
    // T20.
    QTest::newRow("two darts with the third marker parked")
        << "I" << darts(shown(treble(20)), shown(single(5)), parked()) << 2 << true << 501 << OutRule::Double
        << "\nI threw: Triple 20, and Single 5 for 65 points.\n\nRecommend T20 next.";
    // The same two darts as above with the third marker merely hidden: a third dart may still
    // come, so the list has no "and".
    QTest::newRow("two darts with the third marker on the picture")
        << "You" << darts(shown(treble(20)), shown(single(5)), hidden()) << 2 << true << 501 << OutRule::Double
        << "\nYou threw: Triple 20, Single 5 for 65 points.\n\nRecommend T20 next.";
}

void TestX01Rules::theLiveTextNamesTheDartsAndRecommendsTheNextOne()
{
    QFETCH(QString, name);
    QFETCH(MarkedDarts, darts);
    QFETCH(int, dartsPlaced);
    QFETCH(bool, doubledIn);
    QFETCH(int, left);
    QFETCH(OutRule, outRule);
    QFETCH(QString, text);
    // The chart comes from initTestCase, so the routes expected in the table hold only for the two
    // rows inserted there.
    QCOMPARE(liveTurnText(name, darts, dartsPlaced, doubledIn, left, outRule, m_chart), text);
}

void TestX01Rules::aTurnStartsWithTheBestOutOrTheFallbackHints_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("doubledIn");
    QTest::addColumn<OutRule>("outRule");
    QTest::addColumn<QString>("hints");

    const QString notIn = QStringLiteral("\n\nYou have not yet doubled in.");
    // Before doubling in, a score without a route gets the reminder alone; the T20 fallback is
    // left out.
    QTest::newRow("301 with Double In at the start") << 301 << false << OutRule::Double << notIn;
    QTest::newRow("301 doubled in") << 301 << true << OutRule::Double << "\n\nRecommend T20 next.";
    // The chart stores "S8,D16" without a space; the hint shows the whole route with a space after
    // the comma.
    QTest::newRow("a double-out route") << 40 << true << OutRule::Double << "\n\nBest Out: S8, D16";
    QTest::newRow("a single-out route") << 40 << true << OutRule::Single << "\n\nBest Out: T10, S10";
    // 99 has a row, but its double-out route is empty, and its single-out route is not offered in
    // its place.
    QTest::newRow("an empty double-out route") << 99 << true << OutRule::Double << "\n\nRecommend T20 next.";
    QTest::newRow("a score without a row") << 41 << true << OutRule::Single << "\n\nRecommend T20 next.";
    // A route that exists is shown even when the side is not in, with the reminder after it.
    QTest::newRow("a route before doubling in") << 40 << false << OutRule::Double << "\n\nBest Out: S8, D16" + notIn;
}

void TestX01Rules::aTurnStartsWithTheBestOutOrTheFallbackHints()
{
    QFETCH(int, left);
    QFETCH(bool, doubledIn);
    QFETCH(OutRule, outRule);
    QFETCH(QString, hints);
    QCOMPARE(turnStartHints(left, doubledIn, outRule, m_chart), hints);
}

void TestX01Rules::eachExclamationHasItsFiveTitles_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("expected");

    // The lists are compared as a whole, so their order and spelling are fixed as well as their
    // length. "Oh well..." stands in two of them and is no slip in the table.
    QTest::newRow("did not double in") << didNotDoubleInTitles()
                                       << QStringList{"Too bad...", "Nuts!", "Doh!", "Oh well...", "Ha-ha!"};
    QTest::newRow("doubled in") << doubledInTitles()
                                << QStringList{"Hooray!", "Great!", "Faaan-tastic!", "Game on!", "Yes!"};
    QTest::newRow("busted") << bustTitles() << QStringList{"Too bad", "Rats!", "NOOO!!!", "Oh well...", "Ugh."};
}

void TestX01Rules::eachExclamationHasItsFiveTitles()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, expected);
    QCOMPARE(titles, expected);
}

void TestX01Rules::theComputersSummaryListsItsDartsAndPoints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    // The points are handed over ready and printed as given; the summary does not add up the
    // texts.
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("summary");

    QTest::newRow("three darts") << "I" << QStringList{"Triple 20", "Single 5", "Single 20"} << 85
                                 << "I threw: Triple 20, Single 5, and Single 20 for 85 points.";
    // Fewer than three texts means that the turn ended early, and the note about withheld darts is
    // added. With two or more darts "and" stands before the last, after a comma.
    QTest::newRow("a checkout with the second dart")
        << "I" << QStringList{"Single 10", "Double 20"} << 50
        << "I threw: Single 10, and Double 20 for 50 points. (dart(s) withheld)";
    // A single dart gets neither comma nor "and", but still the note.
    QTest::newRow("a checkout with the first dart") << "I" << QStringList{"Double 20"} << 40
                                                    << "I threw: Double 20 for 40 points. (dart(s) withheld)";
    // A bounce-out and a missed board are darts thrown, so the list has three entries and no note
    // follows, although only the bull scored.
    QTest::newRow("a network opponent") << "Sam" << QStringList{"Bull", "Bounce-out", "Missed board"} << 50
                                        << "Sam threw: Bull, Bounce-out, and Missed board for 50 points.";
}

void TestX01Rules::theComputersSummaryListsItsDartsAndPoints()
{
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    QFETCH(int, points);
    QFETCH(QString, summary);
    QCOMPARE(throwSummary(name, texts, points), summary);
}

// As the tests need no window, a QCoreApplication is enough. The include below brings in the moc
// code that the Q_OBJECT class in this source file needs.
QTEST_GUILESS_MAIN(TestX01Rules)
#include "tst_x01rules.moc"
