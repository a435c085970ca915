// Where the darts aimed at a double went: hits, misses inside, outside and
// to either neighbour, and the mean offset from the double's aim point.

#include "board/geometry.h"
#include "practice/doublesanalysis.h"

#include <QList>
#include <QTest>

using namespace tavlo;

// Checks how a dart aimed at a double is classed and how a list of such darts is summed up per
// double. In a table of points, pointScore first names the bed hit, then doubleLanding judges the
// same point relative to the double aimed at. A hand-worked list then goes through analyseDoubles,
// and its counts, shares and mean offsets are compared with sums written beside the checks. The
// last test turns an offset in board units into inches or centimetres. The tests share no state,
// so their order does not matter.
Q_DECLARE_METATYPE(BoardPoint)
Q_DECLARE_METATYPE(DartScore)
Q_DECLARE_METATYPE(DoubleLanding)

namespace {

// Builds a dart aimed at the double of value, which for bullNumber is the bull. The point is where
// the dart landed in board units, not its offset: at(20, 3, 194) ends up (3, -2) from the aim
// point.
TrainingDart at(int value, double x, double y)
{
    return {{value, TargetRing::Double}, {x, y}};
}

} // namespace

class TestDoublesAnalysis : public QObject {
    Q_OBJECT

private slots:
    void aDartAtADoubleLandsWhereTheBoardPutsIt_data();
    void aDartAtADoubleLandsWhereTheBoardPutsIt();
    void theAnalysisCountsEachDoublesMissesAndMeanOffset();
    void anOffsetIsShownInTheActiveUnit();
};

void TestDoublesAnalysis::aDartAtADoubleLandsWhereTheBoardPutsIt_data()
{
    QTest::addColumn<int>("value");
    // addColumn and QFETCH carry values through Qt's metatype system, hence the Q_DECLARE_METATYPE
    // lines at the top. Type and column name here must match those in QFETCH.
    QTest::addColumn<BoardPoint>("point");
    // In these rows the first figure is 1, 2 or 3 for a single, double or treble bed and 0 where
    // no ring counts; the second is 0 where no number counts.
    QTest::addColumn<DartScore>("scores");
    QTest::addColumn<DoubleLanding>("landing");

    const BoardPoint d20 = aimPoint(TargetRing::Double, 20);
    QTest::newRow("the double's own bed is a hit") << 20 << d20 << DartScore{2, 20} << DoubleLanding::Hit;
    QTest::newRow("the single bed below the double is inside")
        << 20 << BoardPoint{0, 176} << DartScore{1, 20} << DoubleLanding::Inside;
    QTest::newRow("the number's treble is inside too")
        << 20 << aimPoint(TargetRing::Triple, 20) << DartScore{3, 20} << DoubleLanding::Inside;
    QTest::newRow("the double ring's outer wire is outside")
        << 20 << BoardPoint{0, 201.5} << DartScore{0, 20} << DoubleLanding::Outside;
    // The point is 223.6 from the centre and 26.6 degrees anticlockwise of the 20, so it lies
    // towards the 5. Outside still wins over Anticlockwise here.
    QTest::newRow("off the board by another number is outside")
        << 20 << BoardPoint{-100, 200} << DartScore{0, 0} << DoubleLanding::Outside;
    QTest::newRow("the 1 is the 20's neighbour clockwise")
        << 20 << BoardPoint{36, 190} << DartScore{2, 1} << DoubleLanding::Clockwise;
    QTest::newRow("the 5 is the 20's neighbour anticlockwise")
        << 20 << BoardPoint{-36, 190} << DartScore{2, 5} << DoubleLanding::Anticlockwise;
    // Numbers are 18 degrees apart, so the 20 gives way to the 5 at 9 degrees. At 8.8 the dart is
    // still nearer the 20, but the wedge scores number 0 and is no hit, which leaves Other.
    QTest::newRow("a wire wedge counts to the nearer number")
        << 20 << BoardPoint{-196 * std::sin(8.8 * radiansPerDegree), 196 * std::cos(8.8 * radiansPerDegree)}
        << DartScore{2, 0} << DoubleLanding::Other;
    // At 9.2 degrees the 5 is nearer, so the same score {2, 0} now gives Anticlockwise. The
    // landing therefore cannot be worked out from the DartScore alone.
    QTest::newRow("the wedge just past the middle goes to the neighbour")
        << 20 << BoardPoint{-196 * std::sin(9.2 * radiansPerDegree), 196 * std::cos(9.2 * radiansPerDegree)}
        << DartScore{2, 0} << DoubleLanding::Anticlockwise;
    QTest::newRow("a number two along is other")
        << 20 << aimPoint(TargetRing::Double, 18) << DartScore{2, 18} << DoubleLanding::Other;
    QTest::newRow("the bull is other for a number's double") << 20 << BoardPoint{0, 0} << DartScore{2, bullNumber}
                                                               << DoubleLanding::Other;
    // The 6 lies on the positive x axis, with the 10 below it and the 13 above, so its two
    // neighbours have angles on either side of the wrap from 0 to 360.
    QTest::newRow("across the 0 angle the 6's clockwise neighbour is the 10")
        << 6 << aimPoint(TargetRing::Double, 10) << DartScore{2, 10} << DoubleLanding::Clockwise;
    QTest::newRow("and its anticlockwise neighbour the 13")
        << 6 << aimPoint(TargetRing::Single, 13) << DartScore{1, 13} << DoubleLanding::Anticlockwise;
    QTest::newRow("the inner bull is the bull's hit") << bullNumber << BoardPoint{3, 4} << DartScore{2, bullNumber}
                                                      << DoubleLanding::Hit;
    QTest::newRow("the outer bull is inside the bull") << bullNumber << BoardPoint{0, 12} << DartScore{1, bullNumber}
                                                       << DoubleLanding::Inside;
    QTest::newRow("beyond the outer bull is outside the bull")
        << bullNumber << BoardPoint{0, 30} << DartScore{1, 20} << DoubleLanding::Outside;
}

void TestDoublesAnalysis::aDartAtADoubleLandsWhereTheBoardPutsIt()
{
    QFETCH(int, value);
    QFETCH(BoardPoint, point);
    QFETCH(DartScore, scores);
    QFETCH(DoubleLanding, landing);

    // This guards the table itself: a point that falls in another bed than its row says fails
    // here, before its landing is judged.
    QCOMPARE(pointScore(point.x, point.y), scores);
    QCOMPARE(doubleLanding(value, point), landing);
}

void TestDoublesAnalysis::theAnalysisCountsEachDoublesMissesAndMeanOffset()
{
    // D20's aim point is (0, 196), the bull's (0, 0).
    const QList<TrainingDart> darts{
        at(20, 0, 196),             // hit, offset (0, 0)
        at(bullNumber, 0, 0),       // hit, (0, 0)
        at(20, 3, 194),             // hit, (3, -2)
        at(20, 0, 176),             // single 20: inside, (0, -20)
        {{20, TargetRing::Triple}, {0, 118}},  // aimed at a treble: left out
        at(20, 0, 210),             // off the board: outside, (0, 14)
        at(20, 36, 190),            // double 1: clockwise, (36, -6)
        at(bullNumber, 3, 4),       // hit, (3, 4)
        at(20, -36, 190),           // double 5: anticlockwise, (-36, -6)
        at(20, 0, 0),               // inner bull: other, (0, -196)
        at(bullNumber, 0, 12),      // outer bull: inside, (0, 12)
        at(bullNumber, -9, 0),      // outer bull: inside, (-9, 0)
        at(20, -2, 150),            // single 20: inside, (-2, -46)
        at(bullNumber, 0, 30),      // single 20: outside, (0, 30)
        at(bullNumber, 6, -250),    // off the board: outside, (6, -250)
    };
    // Fifteen darts go in and 8 + 6 = 14 are counted. The 20 is expected first; in this list it is
    // both the first target thrown at and the one with more darts.
    const QList<DoubleAnalysis> analysis = analyseDoubles(darts);
    QCOMPARE(analysis.size(), 2);

    // D20: 8 darts, 2 hits; of the 6 misses 2 inside, 1 outside, 1 each
    // way round, 1 other. Offsets: x 0 + 3 + 0 + 0 + 36 - 36 + 0 - 2 = 1,
    // y 0 - 2 - 20 + 14 - 6 - 6 - 196 - 46 = -262, over 8 darts.
    const DoubleAnalysis& d20 = analysis[0];
    QCOMPARE(d20.value, 20);
    QCOMPARE(d20.darts, 8);
    QCOMPARE(d20.hits, 2);
    QCOMPARE(d20.misses(), 6);
    QCOMPARE(d20.inside, 2);
    QCOMPARE(d20.outside, 1);
    QCOMPARE(d20.clockwise, 1);
    QCOMPARE(d20.anticlockwise, 1);
    QCOMPARE(d20.other, 1);
    // Shares are parts of the misses, not of the darts: 2 inside out of 6, not out of 8. Both
    // neighbours go into one share, so the four add up as 2 + 1 + 2 + 1 = 6 sixths.
    QCOMPARE(d20.insideShare(), 2.0 / 6.0);
    QCOMPARE(d20.outsideShare(), 1.0 / 6.0);
    QCOMPARE(d20.neighbourShare(), 2.0 / 6.0);
    QCOMPARE(d20.otherShare(), 1.0 / 6.0);
    QCOMPARE(d20.meanOffset.x, 0.125);
    QCOMPARE(d20.meanOffset.y, -32.75);

    // The bull: 6 darts, 2 hits; of the 4 misses 2 inside (the outer bull),
    // 2 outside. Offsets: x 0 + 3 + 0 - 9 + 0 + 6 = 0, y 0 + 4 + 12 + 0 +
    // 30 - 250 = -204, over 6 darts.
    const DoubleAnalysis& bull = analysis[1];
    QCOMPARE(bull.value, bullNumber);
    QCOMPARE(bull.darts, 6);
    QCOMPARE(bull.hits, 2);
    QCOMPARE(bull.inside, 2);
    QCOMPARE(bull.outside, 2);
    QCOMPARE(bull.neighbours(), 0);
    QCOMPARE(bull.other, 0);
    QCOMPARE(bull.insideShare(), 0.5);
    QCOMPARE(bull.outsideShare(), 0.5);
    // QCOMPARE on doubles allows a relative error, which leaves no slack at zero. It holds because
    // the whole-number offsets cancel exactly.
    QCOMPARE(bull.meanOffset.x, 0.0);
    QCOMPARE(bull.meanOffset.y, -34.0);

    // A double never missed has no shares to give.
    const QList<DoubleAnalysis> allHits = analyseDoubles({at(16, aimPoint(TargetRing::Double, 16).x,
                                                             aimPoint(TargetRing::Double, 16).y)});
    QCOMPARE(allHits.size(), 1);
    // Dividing by the misses would be 0 / 0 here, so the share has to come out as 0 and not as
    // NaN.
    QCOMPARE(allHits[0].insideShare(), 0.0);
    QCOMPARE(allHits[0].meanOffset.x, 0.0);
    QCOMPARE(allHits[0].meanOffset.y, 0.0);
}

void TestDoublesAnalysis::anOffsetIsShownInTheActiveUnit()
{
    // 202 board units are 6.5 inches or 16.51 cm.
    const BoardPoint inches = offsetInUnit({202, -101}, false);
    QCOMPARE(inches.x, 6.5);
    QCOMPARE(inches.y, -3.25);
    const BoardPoint cm = offsetInUnit({202, -101}, true);
    QCOMPARE(cm.x, 16.51);
    QCOMPARE(cm.y, -8.255);
}

// A QCoreApplication is enough, as no widget is made here. The moc file is included after it
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDoublesAnalysis)
#include "tst_doublesanalysis.moc"
