/*
 * Checks the arithmetic of the board: radius to ring, angle to number, both together to a score
 * and its text, a target back to its aim point, picture pixels to board coordinates, and lengths
 * and angles to printed text. Board coordinates start at the centre with y up, while the picture
 * has its centre at (260, 260) with y down. A slot ending in _data fills the table over which the
 * slot of the same name then runs row by row. The tests share no members, and the one that changes
 * the default locale puts it back.
 */
#include "board/geometry.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>
#include <utility>

using namespace tavlo;

// Lets a BoardPoint travel through the test tables, which store their cells by meta type. The
// macro specialises a global template, so it stands outside the namespace.
Q_DECLARE_METATYPE(tavlo::BoardPoint)

namespace tavlo {
// Readable values in failure messages.
const char* ringWord(Ring ring)
{
    switch (ring) {
    case Ring::InnerBull:
        return "InnerBull";
    case Ring::OuterBull:
        return "OuterBull";
    case Ring::Single:
        return "Single";
    case Ring::Double:
        return "Double";
    case Ring::Triple:
        return "Triple";
    case Ring::Wire:
        return "Wire";
    case Ring::OffBoard:
        return "OffBoard";
    }
    // Reached only by a value that is none of the enumerators. With no default label in the
    // switch, a compiler can warn when a new ring is left out.
    return "?";
}
// QCOMPARE finds these overloads through the namespace of their argument, so they must stay in
// tavlo beside the types. The returned text is allocated by QTest::toString, and QCOMPARE frees
// it.
char* toString(Ring ring)
{
    return QTest::toString(ringWord(ring));
}
char* toString(const BoardPoint& p)
{
    // Seventeen significant digits tell any two different doubles apart, so a failure in the last
    // bit does not print two equal-looking points.
    return QTest::toString(QStringLiteral("(%1, %2)").arg(p.x, 0, 'g', 17).arg(p.y, 0, 'g', 17));
}
char* toString(const DartScore& s)
{
    return QTest::toString(QStringLiteral("DartScore(%1, %2)").arg(s.multiplier).arg(s.number));
}
char* toString(const RingAndNumber& r)
{
    return QTest::toString(QStringLiteral("RingAndNumber(%1, %2)").arg(QLatin1String(ringWord(r.ring))).arg(r.number));
}
} // namespace tavlo

namespace {

// Index k is the number centred on 18k degrees, counter-clockwise from three o'clock: index 0 is 6
// on the right, 5 is 20 at the top (90 degrees), 10 is 11 on the left and 15 is 3 at the bottom.
constexpr int boardNumbers[20] = {6, 13, 4, 18, 1, 20, 5, 12, 9, 14, 11, 8, 16, 7, 19, 3, 17, 2, 15, 10};

// The nearest double under v. Testing v and its direct neighbour shows on which side of an edge
// the edge itself falls, with no value left untested between them.
double below(double v)
{
    return std::nextafter(v, -std::numeric_limits<double>::infinity());
}

double above(double v)
{
    return std::nextafter(v, std::numeric_limits<double>::infinity());
}

// Used for row names and messages. With fewer digits below(8) would print as 8, and two different
// rows would carry the same name.
QByteArray exact(double v)
{
    return QByteArray::number(v, 'g', 17);
}

// The result carries the rounding of sine and cosine, so it suits points well inside a band, not
// points meant to lie on an edge.
BoardPoint polar(double r, double degrees)
{
    const double t = degrees * radiansPerDegree;
    return {r * std::cos(t), r * std::sin(t)};
}

} // namespace

class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void ringBandEdgesGiveTheirRingCodes_data();
    void ringBandEdgesGiveTheirRingCodes();
    void segmentBandEdgesGiveTheirNumbers_data();
    void segmentBandEdgesGiveTheirNumbers();
    void bandTablesTileTheBoardWithoutGapsOrOverlaps();
    void pointAngleIsMeasuredCounterClockwiseFromThreeOClock_data();
    void pointAngleIsMeasuredCounterClockwiseFromThreeOClock();
    void pointsScoreAndReadAsTheBoardShows_data();
    void pointsScoreAndReadAsTheBoardShows();
    void aimPointIsTheMiddleOfTheTarget_data();
    void aimPointIsTheMiddleOfTheTarget();
    void aimPointsOnTheAxesAreExact_data();
    void aimPointsOnTheAxesAreExact();
    void everyAimPointLiesInItsOwnTarget();
    void picturePointsMapToBoardCoordinatesWithYUp();
    void markersPlacedOnAPointHaveTheirHotSpotThere_data();
    void markersPlacedOnAPointHaveTheirHotSpotThere();
    void distancesAreCutToThreeDecimalsInTheActiveUnit_data();
    void distancesAreCutToThreeDecimalsInTheActiveUnit();
    void anglesAreCutToOneDecimal_data();
    void anglesAreCutToOneDecimal();
    void decimalTextsUseAPointInEveryLocale();
};

void TestGeometry::ringBandEdgesGiveTheirRingCodes_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<Ring>("ring");

    // Both limits belong to the ring; the wire starts just above upper and ends just below the
    // next ring's lower.
    struct Scoring {
        double lower;
        double upper;
        Ring ring;
    };
    // Scoring rings from the centre out; a 1-pixel wire follows each one.
    const Scoring rings[] = {{0, 7, Ring::InnerBull}, {8, 19, Ring::OuterBull}, {20, 113, Ring::Single},
                             {114, 125, Ring::Triple}, {126, 189, Ring::Single}, {190, 201, Ring::Double}};
    // For the ring from 8 to 19 this adds the value just below 8 as wire, 8 and 19 as OuterBull,
    // and the value just above 19 and 19.5 as wire.
    for (const Scoring& s : rings) {
        // The innermost ring starts at radius 0 and has no wire inside it; a value below 0 is no
        // radius.
        if (s.lower > 0)
            QTest::addRow("r=%s", exact(below(s.lower)).constData()) << below(s.lower) << Ring::Wire;
        QTest::addRow("r=%s", exact(s.lower).constData()) << s.lower << s.ring;
        QTest::addRow("r=%s", exact(s.upper).constData()) << s.upper << s.ring;
        QTest::addRow("r=%s", exact(above(s.upper)).constData()) << above(s.upper) << Ring::Wire;
        QTest::addRow("r=%s", exact(s.upper + 0.5).constData()) << s.upper + 0.5 << Ring::Wire;
    }
    // The outermost wire ends before 202, and 202 itself is already off the board.
    QTest::addRow("r=%s", exact(below(202)).constData()) << below(202) << Ring::Wire;
    QTest::newRow("r=202") << 202.0 << Ring::OffBoard;
    QTest::newRow("r=1000") << 1000.0 << Ring::OffBoard;
}

void TestGeometry::ringBandEdgesGiveTheirRingCodes()
{
    QFETCH(double, radius);
    QFETCH(Ring, ring);
    QCOMPARE(ringOfRadius(radius), ring);
}

void TestGeometry::segmentBandEdgesGiveTheirNumbers_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("number");

    // Number k covers 17 degrees centred on 18k, then a 1-degree wire wedge.
    for (int k = 0; k < 20; ++k) {
        // The first number straddles the zero direction, so its start is given as 351.5 instead of
        // -8.5. It runs from there through 360 and on to 8.5.
        const double start = k == 0 ? 351.5 : 18.0 * k - 8.5;
        const double wire = 18.0 * k + 8.5;
        const int n = boardNumbers[k];
        // A number owns its start but not its end, and 0 stands for the wire wedge. For k = 5 this
        // gives 20 from 81.5 up to just below 98.5, and 0 at 98.5.
        QTest::addRow("%s", exact(below(start)).constData()) << below(start) << 0;
        QTest::addRow("%s", exact(start).constData()) << start << n;
        QTest::addRow("%s", exact(below(wire)).constData()) << below(wire) << n;
        QTest::addRow("%s", exact(wire).constData()) << wire << 0;
    }
    QTest::newRow("0") << 0.0 << 6;
    QTest::addRow("%s", exact(below(360)).constData()) << below(360) << 6;
    // A full turn must read the same as 0, because pointAngle can return exactly 360 for a point a
    // hair below three o'clock.
    QTest::newRow("360") << 360.0 << 6;
}

void TestGeometry::segmentBandEdgesGiveTheirNumbers()
{
    QFETCH(double, angle);
    QFETCH(int, number);
    QCOMPARE(segmentOfAngle(angle), number);
}

void TestGeometry::bandTablesTileTheBoardWithoutGapsOrOverlaps()
{
    const auto& rings = ringBands();
    QCOMPARE(rings.front().lower, 0.0);
    QVERIFY(rings.front().includesLower);
    QCOMPARE(rings.back().ring, Ring::OffBoard);
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        QCOMPARE(rings[i].upper, rings[i + 1].lower);
        // Exactly one of two neighbours may own their shared edge. If both did, a radius there
        // would match two bands; if neither did, it would match none.
        QVERIFY2(rings[i].includesUpper != rings[i + 1].includesLower, qPrintable(QString::number(rings[i].upper)));
    }
    const auto& segments = segmentBands();
    QCOMPARE(segments.front().lower, 0.0);
    QCOMPARE(segments.back().upper, 360.0);
    // The bands run from 0 to 360 without wrapping, so the number 6 needs one at each end. Only
    // the limits are compared here; which side owns an edge is tested by
    // segmentBandEdgesGiveTheirNumbers.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i)
        QCOMPARE(segments[i].upper, segments[i + 1].lower);

    // Goes through each whole pixel of the picture and counts matching bands without stopping at
    // the first: 0 hits reveal a gap and 2 an overlap.
    for (int py = 0; py < boardPictureSize; ++py) {
        for (int px = 0; px < boardPictureSize; ++px) {
            const BoardPoint p = pictureToBoard(QPointF(px, py));
            const double r = pointRadius(p.x, p.y);
            const double a = pointAngle(p.x, p.y);
            int ringHits = 0;
            Ring ringFound = Ring::Single;
            for (const RingBand& band : rings) {
                if (band.contains(r)) {
                    ++ringHits;
                    ringFound = band.ring;
                }
            }
            int segmentHits = 0;
            // No band has this number, while 0 would be mistaken for a wire wedge.
            int segmentFound = -1;
            for (const SegmentBand& band : segments) {
                if (band.contains(a)) {
                    ++segmentHits;
                    segmentFound = band.number;
                }
            }
            // The lookup functions must also agree with the tables, so a lookup that treats an
            // edge differently from its band fails here.
            if (ringHits != 1 || segmentHits != 1 || ringOfRadius(r) != ringFound
                || segmentOfAngle(a) != segmentFound) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 ring bands, %4 segment bands")
                                     .arg(px)
                                     .arg(py)
                                     .arg(ringHits)
                                     .arg(segmentHits)));
            }
        }
    }
}

void TestGeometry::pointAngleIsMeasuredCounterClockwiseFromThreeOClock_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("tolerance");

    // The point (root 3, 1) lies at 30 degrees, as the tangent of 30 degrees is 1 / root 3; the
    // second and fourth quadrant rows use the same triangle turned.
    const double root3 = std::sqrt(3.0);
    QTest::newRow("centre") << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("up") << 0.0 << 5.0 << 90.0 << 0.0;
    QTest::newRow("down") << 0.0 << -5.0 << 270.0 << 0.0;
    QTest::newRow("right") << 5.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("left") << -5.0 << 0.0 << 180.0 << 0.0;
    QTest::newRow("first quadrant") << root3 << 1.0 << 30.0 << 1e-9;
    QTest::newRow("second quadrant") << -1.0 << root3 << 120.0 << 1e-9;
    QTest::newRow("third quadrant") << -1.0 << -1.0 << 225.0 << 1e-9;
    QTest::newRow("fourth quadrant") << 1.0 << -root3 << 300.0 << 1e-9;
    // The true angle falls short of 360 by far less than a double can show at that size, so 360 is
    // the expected result and not 0. Callers must therefore accept the range from 0 to 360 with
    // both ends included.
    QTest::newRow("just below 3 o'clock") << 100.0 << -1e-20 << 360.0 << 0.0;
}

void TestGeometry::pointAngleIsMeasuredCounterClockwiseFromThreeOClock()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, angle);
    QFETCH(double, tolerance);
    const double actual = pointAngle(x, y);
    // A tolerance of 0 demands the exact value, as the rows on the axes do.
    QVERIFY2(std::abs(actual - angle) <= tolerance, exact(actual).constData());
}

// The first number is the one pointScore gives and the recorded pair is what ringAndNumber gives.
// They part on wires and off the board, so one cannot stand in for the other.
void TestGeometry::pointsScoreAndReadAsTheBoardShows_data()
{
    QTest::addColumn<BoardPoint>("point");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ring>("recordedRing");
    QTest::addColumn<int>("recordedNumber");

    QTest::newRow("centre") << BoardPoint{0, 0} << 2 << 25 << "Bull" << Ring::InnerBull << 25;
    QTest::newRow("inner bull edge") << BoardPoint{7, 0} << 2 << 25 << "Bull" << Ring::InnerBull << 25;
    QTest::newRow("inner bull on a wire wedge") << polar(5, 9) << 2 << 25 << "Bull" << Ring::InnerBull << 25;
    // The score keeps the number of the segment at that angle, 6, with multiplier 0, while the
    // recorded number is 25 because the wire lies inside the outer bull. From the next wire
    // outwards, at 19.5, the recorded number is the segment's own.
    QTest::newRow("wire between the bulls") << BoardPoint{7.5, 0} << 0 << 6 << "Bounce-out" << Ring::Wire << 25;
    QTest::newRow("outer bull edge") << BoardPoint{0, 19} << 1 << 25 << "25" << Ring::OuterBull << 25;
    QTest::newRow("outer bull on a wire wedge") << polar(18.5, 9) << 1 << 25 << "25" << Ring::OuterBull << 25;
    QTest::newRow("wire around the outer bull")
        << BoardPoint{0, 19.5} << 0 << 20 << "Bounce-out" << Ring::Wire << 20;
    QTest::newRow("single 20") << BoardPoint{0, 150} << 1 << 20 << "Single 20" << Ring::Single << 20;
    QTest::newRow("single 5") << polar(150, 108) << 1 << 5 << "Single 5" << Ring::Single << 5;
    QTest::newRow("single 6") << BoardPoint{150, 0} << 1 << 6 << "Single 6" << Ring::Single << 6;
    QTest::newRow("triple 20") << BoardPoint{0, 118} << 3 << 20 << "Triple 20" << Ring::Triple << 20;
    QTest::newRow("triple 3") << BoardPoint{0, -118} << 3 << 3 << "Triple 3" << Ring::Triple << 3;
    // The multiplier follows the ring alone and stays 3 here; the number 0 is what makes the dart
    // worth nothing. A check for multiplier 0 would miss this bounce-out.
    QTest::newRow("triple ring on a wire wedge") << polar(118, 9) << 3 << 0 << "Bounce-out" << Ring::Triple << 0;
    QTest::newRow("double 11") << BoardPoint{-196, 0} << 2 << 11 << "Double 11" << Ring::Double << 11;
    QTest::newRow("double 16") << polar(196, 216) << 2 << 16 << "Double 16" << Ring::Double << 16;
    QTest::newRow("double ring edge") << BoardPoint{0, 201} << 2 << 20 << "Double 20" << Ring::Double << 20;
    QTest::newRow("outer wire") << BoardPoint{0, 201.5} << 0 << 20 << "Bounce-out" << Ring::Wire << 20;
    // Off the board the recorded number drops to 0, though the score still names the segment in
    // that direction.
    QTest::newRow("board edge") << BoardPoint{0, 202} << 0 << 20 << "Missed board" << Ring::OffBoard << 0;
    QTest::newRow("far off the board") << BoardPoint{0, -250} << 0 << 3 << "Missed board" << Ring::OffBoard << 0;
}

void TestGeometry::pointsScoreAndReadAsTheBoardShows()
{
    QFETCH(BoardPoint, point);
    QFETCH(int, multiplier);
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(Ring, recordedRing);
    QFETCH(int, recordedNumber);

    QCOMPARE(pointScore(point.x, point.y), (DartScore{multiplier, number}));
    QCOMPARE(pointText(point.x, point.y), text);
    const double r = pointRadius(point.x, point.y);
    const double a = pointAngle(point.x, point.y);
    // The text must come out the same from radius and angle as from x and y.
    QCOMPARE(dartText(r, a), text);
    QCOMPARE(ringAndNumber(r, a), (RingAndNumber{recordedRing, recordedNumber}));
    // A dart that missed the board also scores nothing but does not count as bouncing out.
    QCOMPARE(bouncesOut(point), text == QLatin1String("Bounce-out"));
}

void TestGeometry::aimPointIsTheMiddleOfTheTarget_data()
{
    QTest::addColumn<TargetRing>("ringType");
    QTest::addColumn<int>("number");
    QTest::addColumn<BoardPoint>("point");

    // The aim radii are 118 for triples, 196 for doubles and 150 for singles, which puts a
    // single's aim in the wider outer part between 126 and 189.
    QTest::newRow("triple 20") << TargetRing::Triple << 20 << BoardPoint{0, 118};
    QTest::newRow("double 6") << TargetRing::Double << 6 << BoardPoint{196, 0};
    QTest::newRow("single 11") << TargetRing::Single << 11 << BoardPoint{-150, 0};
    QTest::newRow("double 3") << TargetRing::Double << 3 << BoardPoint{0, -196};
    // Both bulls are aimed at the centre, so aiming at a single 25 lands on a point that scores as
    // the double.
    QTest::newRow("single 25") << TargetRing::Single << 25 << BoardPoint{0, 0};
    QTest::newRow("double 25") << TargetRing::Double << 25 << BoardPoint{0, 0};
    // The number 0 names no segment and falls back to the centre.
    QTest::newRow("wire wedge") << TargetRing::Triple << 0 << BoardPoint{0, 0};
}

void TestGeometry::aimPointIsTheMiddleOfTheTarget()
{
    QFETCH(TargetRing, ringType);
    QFETCH(int, number);
    QFETCH(BoardPoint, point);
    const BoardPoint aim = aimPoint(ringType, number);
    QVERIFY2(std::abs(aim.x - point.x) < 1e-9 && std::abs(aim.y - point.y) < 1e-9,
             (exact(aim.x) + ", " + exact(aim.y)).constData());
}

// In floating point the cosine of 90 degrees comes out near 6e-17, which would leave x around
// 7e-15 for triple 20. The test above would let that pass with its 1e-9; here no tolerance is
// given.
void TestGeometry::aimPointsOnTheAxesAreExact_data()
{
    QTest::addColumn<TargetRing>("ringType");
    QTest::addColumn<int>("number");
    QTest::addColumn<BoardPoint>("point");

    QTest::newRow("triple 20 lies straight up") << TargetRing::Triple << 20 << BoardPoint{0, 118};
    QTest::newRow("double 6 lies straight right") << TargetRing::Double << 6 << BoardPoint{196, 0};
    QTest::newRow("single 3 lies straight down") << TargetRing::Single << 3 << BoardPoint{0, -150};
    QTest::newRow("double 11 lies straight left") << TargetRing::Double << 11 << BoardPoint{-196, 0};
}

void TestGeometry::aimPointsOnTheAxesAreExact()
{
    QFETCH(TargetRing, ringType);
    QFETCH(int, number);
    QFETCH(BoardPoint, point);
    QCOMPARE(aimPoint(ringType, number), point);
}

void TestGeometry::everyAimPointLiesInItsOwnTarget()
{
    const std::pair<TargetRing, int> rings[] = {
        {TargetRing::Single, 1}, {TargetRing::Double, 2}, {TargetRing::Triple, 3}};
    for (const auto& [ring, multiplier] : rings) {
        // The bull is left out of this round trip because the aim for a single 25 scores as 2
        // times 25.
        for (int number = 1; number <= 20; ++number) {
            const BoardPoint aim = aimPoint(ring, number);
            QCOMPARE(pointScore(aim.x, aim.y), (DartScore{multiplier, number}));
            // The overload taking a score must pick the same ring from the multiplier: 1, 2 and 3
            // for single, double and triple.
            QCOMPARE(aimPoint(DartScore{multiplier, number}), aim);
        }
    }
    QCOMPARE(aimPoint(DartScore{2, 25}), (BoardPoint{0, 0}));
    // With multiplier 0 there is no ring to aim at, so the centre is returned even though 20 is a
    // real number.
    QCOMPARE(aimPoint(DartScore{0, 20}), (BoardPoint{0, 0}));
    QCOMPARE(aimPoint(DartScore{0, 0}), (BoardPoint{0, 0}));
}

void TestGeometry::picturePointsMapToBoardCoordinatesWithYUp()
{
    QCOMPARE(pictureToBoard(QPointF(260, 260)), (BoardPoint{0, 0}));
    QCOMPARE(pictureToBoard(QPointF(0, 0)), (BoardPoint{-260, 260}));
    // x is 400.5 - 260 = 140.5 and y is 260 - 10 = 250. Half pixels survive in both directions.
    QCOMPARE(pictureToBoard(QPointF(400.5, 10)), (BoardPoint{140.5, 250}));
    QCOMPARE(boardToPicture(BoardPoint{140.5, 250}), QPointF(400.5, 10));
    QCOMPARE(boardToPicture(BoardPoint{0, -118}), QPointF(260, 378));
}

void TestGeometry::markersPlacedOnAPointHaveTheirHotSpotThere_data()
{
    QTest::addColumn<BoardPoint>("point");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPointF>("topLeft");

    QTest::newRow("dart at the centre") << BoardPoint{0, 0} << 60 << QPointF(230, 230);
    QTest::newRow("target at the centre") << BoardPoint{0, 0} << 16 << QPointF(252, 252);
    QTest::newRow("dart on triple 20") << BoardPoint{0, 118} << 60 << QPointF(230, 112);
    QTest::newRow("target low left") << BoardPoint{-150, -37} << 16 << QPointF(102, 289);
    // The corner may lie outside the picture: it is not pulled back to 0, since that would move
    // the hot spot off the point.
    QTest::newRow("dart at a picture corner") << BoardPoint{-260, 260} << 60 << QPointF(-30, -30);
    // The point lies at (270.4, 263.6) in the picture, and half of 60 taken off each gives (240.4,
    // 233.6).
    QTest::newRow("dart between pixels") << BoardPoint{10.4, -3.6} << 60 << QPointF(240.4, 233.6);
    QTest::newRow("target between pixels") << BoardPoint{-0.7, 20.2} << 16 << QPointF(251.3, 231.8);
    // Rounded to the pixel, this dart would leave the wire for the treble.
    QTest::newRow("dart on the treble's inner wire") << BoardPoint{0, 113.6} << 60 << QPointF(230, 116.4);
}

void TestGeometry::markersPlacedOnAPointHaveTheirHotSpotThere()
{
    QFETCH(BoardPoint, point);
    QFETCH(int, size);
    QFETCH(QPointF, topLeft);

    QCOMPARE(markerTopLeft(point, size, size), topLeft);
    const QRectF marker = markerRect(point, size, size);
    QCOMPARE(marker.topLeft(), topLeft);
    QCOMPARE(marker.size(), QSizeF(size, size));
    // Going to the rectangle and back adds rounding errors, so the coordinates are compared with a
    // small tolerance.
    QVERIFY(std::abs(markerX(marker) - point.x) < 1e-9);
    QVERIFY(std::abs(markerY(marker) - point.y) < 1e-9);
    QCOMPARE(markerPoint(marker), pictureToBoard(marker.center()));
    // The rectangle alone must be enough to recover the score of the dart it stands for.
    QCOMPARE(markerScore(marker), pointScore(point.x, point.y));
}

void TestGeometry::distancesAreCutToThreeDecimalsInTheActiveUnit_data()
{
    QTest::addColumn<double>("pixels");
    QTest::addColumn<bool>("centimeters");
    QTest::addColumn<QString>("text");

    // The scale follows from this row: 202 pixels are 6.5 inches, and 2.54 times that is 16.51 cm.
    QTest::newRow("board edge in inches") << 202.0 << false << "6.5\"";
    QTest::newRow("board edge in cm") << 202.0 << true << "16.51 cm";
    QTest::newRow("inner bull in inches") << 7.0 << false << "0.225\"";
    QTest::newRow("inner bull in cm") << 7.0 << true << "0.572 cm";
    // 100 * 6.5 / 202 is 3.2178, which is cut to 3.217; rounding would give 3.218.
    QTest::newRow("100 in inches") << 100.0 << false << "3.217\"";
    QTest::newRow("100 in cm") << 100.0 << true << "8.173 cm";
    QTest::newRow("just under 11 in inches") << 11 - 0.0001 << false << "0.353\"";
    QTest::newRow("trailing zero dropped") << 101.0 << false << "3.25\"";
    QTest::newRow("whole number") << 404.0 << false << "13\"";
    QTest::newRow("zero") << 0.0 << true << "0 cm";
}

void TestGeometry::distancesAreCutToThreeDecimalsInTheActiveUnit()
{
    QFETCH(double, pixels);
    QFETCH(bool, centimeters);
    QFETCH(QString, text);
    QCOMPARE(formatDistance(pixels, centimeters), text);
}

void TestGeometry::anglesAreCutToOneDecimal_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("text");

    QTest::newRow("0.04") << 0.04 << "0 deg.";
    // Rounding would print 360 here, so the digits after the first decimal are dropped.
    QTest::newRow("359.99") << 359.99 << "359.9 deg.";
    QTest::newRow("45") << 45.0 << "45 deg.";
    QTest::newRow("123.45") << 123.45 << "123.4 deg.";
    QTest::newRow("0.5") << 0.5 << "0.5 deg.";
}

void TestGeometry::anglesAreCutToOneDecimal()
{
    QFETCH(double, angle);
    QFETCH(QString, text);
    QCOMPARE(formatAngle(angle), text);
}

void TestGeometry::decimalTextsUseAPointInEveryLocale()
{
    // A default-constructed QLocale copies the current default, which is kept here to be restored.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString distance = formatDistance(100, true);
    const QString angle = formatAngle(123.45);
    const QString plain = shortestDecimal(1234.5, 3);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the German locale to later tests.
    QLocale::setDefault(saved);

    QCOMPARE(distance, QStringLiteral("8.173 cm"));
    QCOMPARE(angle, QStringLiteral("123.4 deg."));
    // German writing would have a decimal comma and could group the thousands; neither may appear.
    QCOMPARE(plain, QStringLiteral("1234.5"));
}

// Nothing here draws or opens a window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
