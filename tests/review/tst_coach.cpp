// The coach's fit of a player's scatter and its expected-score map, on
// synthetic players whose misses are drawn from known normal spreads.

#include "board/geometry.h"
#include "review/coach.h"

#include <QTest>

#include <cmath>
#include <random>

// Checks the coach's two steps on made-up players. synthetic() draws misses from a normal spread
// with known sigmas, angle and bias, fitScatter() has to recover those figures, and
// expectedScoreMap() turns the fit into an expected score for each aim point and picks the best
// one. Because the inputs are known, the tests can say where the best aim must lie and how close
// the fit must come. Coordinates are pixels from the centre of the board, with y pointing up. The
// last test covers the text that describes the bias.
Q_DECLARE_METATYPE(tavlo::BoardPoint)

using namespace tavlo;

namespace {

// Misses of a normal spread: standard deviations along and across an axis
// at the given angle (degrees), about a bias.
std::vector<BoardPoint> synthetic(int darts, double along, double across, double angle = 0.0,
                                  BoardPoint bias = {}, unsigned seed = 7)
{
    // A fixed seed repeats the same draws, so players built with equal counts and seeds differ
    // only in their spread and bias. The standard does not prescribe how the normal distribution
    // draws its values, so the tests compare with tolerances.
    std::mt19937 gen(seed);
    std::normal_distribution<double> normal;
    const double c = std::cos(angle * radiansPerDegree);
    const double s = std::sin(angle * radiansPerDegree);
    std::vector<BoardPoint> misses;
    for (int i = 0; i < darts; ++i) {
        const double u = along * normal(gen);
        const double v = across * normal(gen);
        // Rotates (u, v) by the angle and then shifts it by the bias. At 90 degrees the along axis
        // points straight up.
        misses.push_back({bias.x + c * u - s * v, bias.y + s * u + c * v});
    }
    return misses;
}

// QVERIFY returns without a value and so cannot be used in a function that returns a Scatter. A
// missing fit ends the whole program instead.
Scatter fitted(const std::vector<BoardPoint>& misses)
{
    const std::optional<Scatter> s = fitScatter(misses);
    if (!s)
        qFatal("no fit");
    return *s;
}

bool allFinite(const ScoreMap& map)
{
    return std::all_of(map.perDart.begin(), map.perDart.end(), [](float v) { return std::isfinite(v); });
}

} // namespace

class TestCoach : public QObject {
    Q_OBJECT

private slots:
    void theBestPointFollowsTheSpread_data();
    void theBestPointFollowsTheSpread();
    void aNearlyPerfectThrowerScores180AtTheCentreOfTreble20();
    void theFitFindsTheBiasAndTheAxesOfAnElongatedSpread();
    void aFewAbsurdDartsNeitherMoveNorWidenTheFit();
    void theEllipsesHoldHalfAndNinetyFivePercentOfTheDarts();
    void aNarrowTallSpreadAimsWhereTheTrebleRingRunsUpAndDown();
    void aBiasMovesTheBestPointTheOtherWay();
    void theMapAgreesWithTheScoreOfEachLandingPoint();
    void degenerateRecordsGiveFiniteFigures_data();
    void degenerateRecordsGiveFiniteFigures();
    void theDriftReadsInTheActiveUnit_data();
    void theDriftReadsInTheActiveUnit();
};

void TestCoach::theBestPointFollowsTheSpread_data()
{
    QTest::addColumn<double>("sigma");
    QTest::addColumn<QString>("area");
    QTest::addColumn<double>("withinOfCentre");
    // The -1 is not read when an area is named; the last row leaves the area empty and gives a
    // distance from the centre instead.
    QTest::newRow("a spread of 4 pixels aims inside treble 20") << 4.0 << "Triple 20" << -1.0;
    QTest::newRow("a spread of 25 pixels aims inside treble 19") << 25.0 << "Triple 19" << -1.0;
    QTest::newRow("a spread of 100 pixels aims within 30 pixels of the centre") << 100.0 << QString() << 30.0;
}

void TestCoach::theBestPointFollowsTheSpread()
{
    QFETCH(double, sigma);
    QFETCH(QString, area);
    QFETCH(double, withinOfCentre);
    const ScoreMap map = expectedScoreMap(fitted(synthetic(4000, sigma, sigma)));
    if (!area.isEmpty())
        QCOMPARE(pointText(map.best.x, map.best.y), area);
    else
        QVERIFY2(std::hypot(map.best.x, map.best.y) < withinOfCentre,
                 qPrintable(QStringLiteral("best at %1, %2").arg(map.best.x).arg(map.best.y)));
    // No dart scores more than 60, so no average can either.
    QVERIFY(map.bestScore > 0.0 && map.bestScore <= 60.0);
}

void TestCoach::aNearlyPerfectThrowerScores180AtTheCentreOfTreble20()
{
    const Scatter s = fitted(synthetic(200, 0.01, 0.01));
    // The misses are far below a pixel. Three darts at 60 points must still read 180.0, even
    // though the fit does not let a sigma drop below one pixel.
    const double perThree = 3.0 * expectedScoreAt(s, aimPoint(TargetRing::Triple, 20));
    QCOMPARE(QString::number(perThree, 'f', 1), QStringLiteral("180.0"));
}

void TestCoach::theFitFindsTheBiasAndTheAxesOfAnElongatedSpread()
{
    const Scatter s = fitted(synthetic(5000, 20.0, 6.0, 30.0, {5.0, -3.0}));
    QVERIFY(std::abs(s.bias.x - 5.0) < 1.0);
    QVERIFY(std::abs(s.bias.y + 3.0) < 1.0);
    QVERIFY2(std::abs(s.majorSigma() - 20.0) < 1.0, qPrintable(QString::number(s.majorSigma())));
    QVERIFY2(std::abs(s.minorSigma() - 6.0) < 0.4, qPrintable(QString::number(s.minorSigma())));
    // The angle is compared as it stands, so the long axis must be given as 30 degrees and not as
    // 210, which is the same line.
    QVERIFY2(std::abs(s.majorAngle() - 30.0) < 2.0, qPrintable(QString::number(s.majorAngle())));
    QVERIFY(s.wildShare < 0.01);
    QCOMPARE(s.darts, 5000);
}

void TestCoach::aFewAbsurdDartsNeitherMoveNorWidenTheFit()
{
    std::vector<BoardPoint> misses = synthetic(500, 10.0, 10.0);
    // Fifteen darts some 3900 pixels away, alternately above and below the board. A plain mean
    // would be pulled about 87 pixels to the right by them.
    for (int i = 0; i < 15; ++i)
        misses.push_back({3000.0 + i, -2500.0 * (i % 2 ? 1 : -1)});
    const Scatter s = fitted(misses);
    QVERIFY2(std::hypot(s.bias.x, s.bias.y) < 1.5, qPrintable(QStringLiteral("%1 %2").arg(s.bias.x).arg(s.bias.y)));
    QVERIFY2(std::abs(s.majorSigma() - 10.0) < 1.0, qPrintable(QString::number(s.majorSigma())));
    QVERIFY2(std::abs(s.minorSigma() - 10.0) < 1.0, qPrintable(QString::number(s.minorSigma())));
    // The share of wild darts should be 15 of 515, or about 2.9%.
    QVERIFY2(std::abs(s.wildShare - 15.0 / 515.0) < 0.005, qPrintable(QString::number(s.wildShare)));
}

void TestCoach::theEllipsesHoldHalfAndNinetyFivePercentOfTheDarts()
{
    const std::vector<BoardPoint> misses = synthetic(4000, 18.0, 7.0, 120.0, {-4.0, 6.0});
    const Scatter s = fitted(misses);
    const double a = s.majorAngle() * radiansPerDegree;
    auto share = [&](double p) {
        const double k = ellipseScale(p);
        int inside = 0;
        for (const BoardPoint& m : misses) {
            const double dx = m.x - s.bias.x;
            const double dy = m.y - s.bias.y;
            // Turns each miss back into the axes of the fit and divides by the half-axes of the
            // ellipse. A dart is inside when the squares add up to at most 1.
            const double u = (dx * std::cos(a) + dy * std::sin(a)) / (k * s.majorSigma());
            const double v = (-dx * std::sin(a) + dy * std::cos(a)) / (k * s.minorSigma());
            inside += u * u + v * v <= 1.0;
        }
        return double(inside) / double(misses.size());
    };
    // With 4000 darts the share inside varies by about 0.008 around one half and 0.0035 around
    // 0.95, so both tolerances leave roughly four standard deviations.
    QVERIFY2(std::abs(share(0.5) - 0.5) < 0.03, qPrintable(QString::number(share(0.5))));
    QVERIFY2(std::abs(share(0.95) - 0.95) < 0.015, qPrintable(QString::number(share(0.95))));
}

void TestCoach::aNarrowTallSpreadAimsWhereTheTrebleRingRunsUpAndDown()
{
    // As long up and down as the round spread that aims at treble 19, but
    // narrow across: at the side of the board the treble ring runs along it
    // and holds nearly every dart.
    const ScoreMap map = expectedScoreMap(fitted(synthetic(4000, 25.0, 3.0, 90.0)));
    const QString area = pointText(map.best.x, map.best.y);
    // More than 100 pixels to the left or right means the side of the board, which rules out the
    // trebles at the top and bottom.
    QVERIFY2(area.startsWith(QLatin1String("Triple")) && std::abs(map.best.x) > 100.0, qPrintable(area));
}

void TestCoach::aBiasMovesTheBestPointTheOtherWay()
{
    const ScoreMap plain = expectedScoreMap(fitted(synthetic(3000, 4.0, 4.0)));
    const ScoreMap high = expectedScoreMap(fitted(synthetic(3000, 4.0, 4.0, 0.0, {0.0, 15.0})));
    const ScoreMap left = expectedScoreMap(fitted(synthetic(3000, 4.0, 4.0, 0.0, {-8.0, 0.0})));
    // Darts that land 15 pixels high call for an aim 15 pixels lower, and those 8 pixels to the
    // left for an aim 8 pixels to the right.
    QVERIFY2(std::abs(high.best.y - (plain.best.y - 15.0)) < 2.0, qPrintable(QString::number(high.best.y)));
    QVERIFY(std::abs(high.best.x - plain.best.x) < 2.0);
    QVERIFY2(std::abs(left.best.x - (plain.best.x + 8.0)) < 2.0, qPrintable(QString::number(left.best.x)));
    // Aimed against the bias, the darts land where the unbiased ones do.
    QVERIFY(std::abs(high.bestScore - plain.bestScore) < 0.5);
}

void TestCoach::theMapAgreesWithTheScoreOfEachLandingPoint()
{
    const Scatter s = fitted(synthetic(3000, 22.0, 9.0, 45.0, {3.0, -6.0}));
    const ScoreMap map = expectedScoreMap(s);
    const QPoint pixels[] = {{260, 142}, {260, 260}, {330, 400}, {100, 250}, {470, 260}, {10, 10}};
    for (const QPoint p : pixels) {
        // Takes the centre of the map pixel, moves the origin to the centre of the board and turns
        // y upwards. Pixel (260, 142) becomes the aim (0.5, 117.5).
        const BoardPoint aim{p.x() + 0.5 - 260.0, 260.0 - (p.y() + 0.5)};
        // The map and the single-point score are two ways to the same figure and may differ by
        // less than 0.2 points.
        QVERIFY2(std::abs(map.at(p.x(), p.y()) - expectedScoreAt(s, aim)) < 0.2,
                 qPrintable(QStringLiteral("%1,%2: %3 vs %4")
                                .arg(p.x()).arg(p.y()).arg(map.at(p.x(), p.y())).arg(expectedScoreAt(s, aim))));
    }
}

void TestCoach::degenerateRecordsGiveFiniteFigures_data()
{
    QTest::addColumn<QList<BoardPoint>>("misses");
    // No spread at all in this list and none across the line in the next, so a fit without a lower
    // bound on sigma would end up dividing by zero.
    QList<BoardPoint> onePoint(40, BoardPoint{3.0, -2.0});
    QList<BoardPoint> line;
    for (int i = 0; i < 40; ++i)
        line.append({double(i), 0.0});
    QList<BoardPoint> wild;
    for (int i = 0; i < 40; ++i)
        wild.append({5000.0 * std::cos(i), 7000.0 * std::sin(i * 1.7)});
    QTest::newRow("every dart at one point") << onePoint;
    QTest::newRow("every dart on one line") << line;
    QTest::newRow("every dart far off the board") << wild;
    QTest::newRow("three darts") << QList<BoardPoint>{{1, 1}, {1, 1}, {-2, 0}};
}

void TestCoach::degenerateRecordsGiveFiniteFigures()
{
    QFETCH(QList<BoardPoint>, misses);
    const Scatter s = fitted(std::vector<BoardPoint>(misses.begin(), misses.end()));
    QVERIFY(std::isfinite(s.bias.x) && std::isfinite(s.bias.y));
    // One pixel is the smallest sigma the fit may give; the 1e-9 allows for rounding in the square
    // root.
    QVERIFY(s.minorSigma() >= 1.0 - 1e-9 && std::isfinite(s.majorSigma()));
    // Only the range is checked, as it is open how many of such darts count as wild.
    QVERIFY(s.wildShare >= 0.0 && s.wildShare <= 1.0);
    const ScoreMap map = expectedScoreMap(s);
    QVERIFY(allFinite(map));
    QVERIFY(std::isfinite(map.bestScore) && map.bestScore >= 0.0);
    QVERIFY(std::isfinite(expectedScoreAt(s, {0.0, 118.0})));
}

void TestCoach::theDriftReadsInTheActiveUnit_data()
{
    QTest::addColumn<BoardPoint>("bias");
    QTest::addColumn<bool>("centimetres");
    QTest::addColumn<QString>("text");
    // Pixels per inch, the inverse of the geometry's constant.
    const double inch = 1.0 / inchesPerPixel;
    // The extra 0.001 pixel pushes both values just past 0.42 and 0.13. Without it a rounding
    // error could leave them slightly below, and cutting the decimals would then show 0.419.
    QTest::newRow("high and left in inches") << BoardPoint{-0.13 * inch - 0.001, 0.42 * inch + 0.001} << false
                                             << QStringLiteral("0.42\" high and 0.13\" left of the aim");
    QTest::newRow("low and right in centimetres") << BoardPoint{100.0, -7.0} << true
                                                  << QStringLiteral("0.572 cm low and 8.173 cm right of the aim");
    // A sideways drift of zero is dropped from the text instead of being shown as 0.
    QTest::newRow("straight up only") << BoardPoint{0.0, 100.0} << false << QStringLiteral("3.217\" high of the aim");
    // 0.01 pixel is about 0.0003 inch, which leaves nothing at three decimals in either direction.
    QTest::newRow("too small to show is on the aim") << BoardPoint{0.01, -0.01} << false
                                                     << QStringLiteral("On the aim");
}

void TestCoach::theDriftReadsInTheActiveUnit()
{
    QFETCH(BoardPoint, bias);
    QFETCH(bool, centimetres);
    QFETCH(QString, text);
    QCOMPARE(driftText(bias, centimetres), text);
}

QTEST_GUILESS_MAIN(TestCoach)
#include "tst_coach.moc"
