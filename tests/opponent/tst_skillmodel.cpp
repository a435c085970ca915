// The fixed skill levels and the simulated throw.

#include "base/randomsource.h"
#include "opponent/skillmodel.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace tavlo;

// Checks the scatter models of the fixed levels and the throws simulated from them. A model has
// four distance bands, equally likely for a normal dart, and a wildness, the chance of a dart that
// ignores the bands. The tests take a model from fixedSkillModel(), pass it with a seeded
// RandomSource to simulateThrow(), and measure how far the dart lands from its aim. Fixed seeds
// make the statistical checks repeatable. The declaration below lets a BoardPoint be a column of
// test data.
Q_DECLARE_METATYPE(tavlo::BoardPoint)

namespace {

// Large enough for tight tolerances: a share of 0.25 over this many throws has a standard
// deviation of about 0.001.
constexpr int throwCount = 200000;

// Brings a converted band limit to the three decimals of the expected values: 31.0774 becomes
// 31.077.
double rounded3(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}

double distance(const ThrowResult& t, BoardPoint aim)
{
    return std::hypot(t.x - aim.x, t.y - aim.y);
}

// The band holding a distance, or -1 for none (a gap or beyond the last band).
int bandOf(const SkillModel& model, double d)
{
    for (int k = 0; k < 4; ++k) {
        const ScatterBand& band = model.bands[static_cast<std::size_t>(k)];
        // The slack absorbs the rounding of a distance recomputed from coordinates. It must stay
        // far smaller than the gaps between bands, or a dart in a gap would count as a hit.
        if (d >= band.inner - 1e-9 && d <= band.outer + 1e-9)
            return k;
    }
    return -1;
}

} // namespace

class TestSkillModel : public QObject {
    Q_OBJECT

private slots:
    void fixedLevelsHaveTheirBandsInPixels_data();
    void fixedLevelsHaveTheirBandsInPixels();
    void unknownLevelsThrowLikeTheAPlayer();
    void normalDartsLandInsideTheirBandsWithEqualShares_data();
    void normalDartsLandInsideTheirBandsWithEqualShares();
    void wildDartsComeAsOftenAsTheWildnessSays_data();
    void wildDartsComeAsOftenAsTheWildnessSays();
    void throwsDrawWildnessBandDistanceAndDirectionInOrder();
    void aMasterDartAtTheCentreReadsBullOrBounceOutByItsDistance();
    void theDescriptionIsTheTextOfTheLandingPoint();
    void theSameSeedGivesTheSameThrows();
};

void TestSkillModel::fixedLevelsHaveTheirBandsInPixels_data()
{
    QTest::addColumn<SkillLevel>("level");
    QTest::addColumn<QList<double>>("pixels");
    QTest::addColumn<double>("wildness");

    // Four pairs of inner and outer limits in one flat list. Where neighbours look equal, as
    // 23.308 twice for the A-Player, the gap is lost to rounding and shows in the unrounded limits
    // alone.
    QTest::newRow("B-Player") << SkillLevel::BPlayer << QList<double>{0, 31.077, 31.080, 46.615, 46.618, 62.154, 62.157, 93.231}
                              << 0.1;
    QTest::newRow("A-Player") << SkillLevel::APlayer << QList<double>{0, 23.308, 23.308, 31.077, 31.080, 46.615, 46.618, 62.154}
                              << 0.02;
    QTest::newRow("Master") << SkillLevel::Master << QList<double>{0, 7.769, 7.770, 15.538, 15.539, 23.308, 23.308, 46.615}
                            << 0.005;
}

void TestSkillModel::fixedLevelsHaveTheirBandsInPixels()
{
    QFETCH(SkillLevel, level);
    QFETCH(QList<double>, pixels);
    QFETCH(double, wildness);

    const SkillModel model = fixedSkillModel(level);
    for (int k = 0; k < 4; ++k) {
        const ScatterBand& band = model.bands[static_cast<std::size_t>(k)];
        // Band k has its pair at 2k and 2k + 1: for the B-Player, band 1 reads 31.080 and 46.615.
        QCOMPARE(rounded3(band.inner), pixels[2 * k]);
        QCOMPARE(rounded3(band.outer), pixels[2 * k + 1]);
        // The gaps of the inch table survive the conversion.
        if (k > 0)
            QVERIFY(band.inner > model.bands[static_cast<std::size_t>(k - 1)].outer);
    }
    QCOMPARE(model.wildness, wildness);
}

void TestSkillModel::unknownLevelsThrowLikeTheAPlayer()
{
    const SkillModel aPlayer = fixedSkillModel(SkillLevel::APlayer);
    // "You" has no fixed model, and a value outside the levels is none.
    for (SkillLevel level : {SkillLevel::You, static_cast<SkillLevel>(-1), static_cast<SkillLevel>(5)}) {
        const SkillModel model = fixedSkillModel(level);
        for (std::size_t k = 0; k < 4; ++k) {
            QCOMPARE(model.bands[k].inner, aPlayer.bands[k].inner);
            QCOMPARE(model.bands[k].outer, aPlayer.bands[k].outer);
        }
        QCOMPARE(model.wildness, aPlayer.wildness);
    }
}

void TestSkillModel::normalDartsLandInsideTheirBandsWithEqualShares_data()
{
    QTest::addColumn<SkillLevel>("level");
    QTest::addColumn<BoardPoint>("aim");

    QTest::newRow("B-Player at triple 20") << SkillLevel::BPlayer << aimPoint(TargetRing::Triple, 20);
    QTest::newRow("A-Player at double 16") << SkillLevel::APlayer << aimPoint(TargetRing::Double, 16);
    QTest::newRow("Master at the bull") << SkillLevel::Master << BoardPoint{0, 0};
}

void TestSkillModel::normalDartsLandInsideTheirBandsWithEqualShares()
{
    QFETCH(SkillLevel, level);
    QFETCH(BoardPoint, aim);

    SkillModel model = fixedSkillModel(level);
    model.wildness = 0.0;  // every dart normal
    RandomSource random(1234);
    int perBand[4] = {};
    for (int n = 0; n < throwCount; ++n) {
        const ThrowResult t = simulateThrow(model, random, aim.x, aim.y);
        const double d = distance(t, aim);
        const int k = bandOf(model, d);
        // QFAIL leaves the test at once, so -1 never becomes an index into perBand.
        if (k < 0)
            QFAIL(qPrintable(QStringLiteral("a normal dart landed %1 pixels from its aim, in no band").arg(d)));
        ++perBand[k];
    }
    for (int k = 0; k < 4; ++k) {
        const double share = double(perBand[k]) / throwCount;
        // The tolerance is about ten standard deviations, so a failure points to a wrong share and
        // not to chance.
        QVERIFY2(std::fabs(share - 0.25) < 0.01, qPrintable(QStringLiteral("band %1: %2").arg(k).arg(share)));
    }
}

void TestSkillModel::wildDartsComeAsOftenAsTheWildnessSays_data()
{
    QTest::addColumn<SkillLevel>("level");
    QTest::addColumn<double>("tolerance");

    // The tolerance shrinks with the wildness. With 0.01 for all rows, a Master who never threw
    // wild would pass, since his wildness is 0.005.
    QTest::newRow("B-Player, one in ten") << SkillLevel::BPlayer << 0.01;
    QTest::newRow("A-Player, one in fifty") << SkillLevel::APlayer << 0.003;
    QTest::newRow("Master, one in two hundred") << SkillLevel::Master << 0.001;
}

// Only wild darts reach beyond the last band, and they spread evenly over
// distances up to 202 pixels, so the darts found there betray the wild share.
void TestSkillModel::wildDartsComeAsOftenAsTheWildnessSays()
{
    QFETCH(SkillLevel, level);
    QFETCH(double, tolerance);

    const SkillModel model = fixedSkillModel(level);
    const BoardPoint aim = aimPoint(TargetRing::Double, 20);
    const double lastOuter = model.bands[3].outer;
    RandomSource random(99);
    int beyond = 0;
    for (int n = 0; n < throwCount; ++n) {
        const double d = distance(simulateThrow(model, random, aim.x, aim.y), aim);
        QVERIFY(d < 202.0);
        if (d > lastOuter)
            ++beyond;
    }
    // Wild darts inside the bands can't be told from normal ones, so the count is scaled up by the
    // part of the range that lies beyond. For the B-Player that part is (202 - 93.231) / 202,
    // about 0.538: of 20000 wild darts some 10770 land there, and 10770 / 200000 / 0.538 gives
    // back 0.1.
    const double wildShare = double(beyond) / throwCount / ((202.0 - lastOuter) / 202.0);
    QVERIFY2(std::fabs(wildShare - model.wildness) < tolerance,
             qPrintable(QStringLiteral("wild share %1, wildness %2").arg(wildShare).arg(model.wildness)));
}

// A twin generator with the same seed replays the numbers the throw draws.
void TestSkillModel::throwsDrawWildnessBandDistanceAndDirectionInOrder()
{
    SkillModel model = fixedSkillModel(SkillLevel::BPlayer);
    model.wildness = 0.3;  // plenty of both kinds
    RandomSource random(7);
    RandomSource twin(7);
    const BoardPoint aim = aimPoint(TargetRing::Single, 5);
    int wild = 0;
    for (int n = 0; n < 2000; ++n) {
        const ThrowResult t = simulateThrow(model, random, aim.x, aim.y);
        double d = 0;
        // A normal dart takes four draws and a wild one three. A draw too many or too few in
        // simulateThrow() would put the generators out of step and spoil the throws that follow. A
        // draw equal to the wildness counts as wild.
        if (twin.uniform() > model.wildness) {
            // A draw of 0.6 gives floor(2.4), band 2. The draw must stay below 1, or the index
            // would run past the last band.
            const ScatterBand band = model.bands[static_cast<std::size_t>(std::floor(4 * twin.uniform()))];
            // Band and distance are drawn in separate statements to fix their order, which C++
            // would leave open within one expression. In band 1 of the B-Player a draw of 0.5
            // gives about 38.85 pixels.
            d = band.inner + (band.outer - band.inner) * twin.uniform();
        } else {
            d = 202.0 * twin.uniform();
            ++wild;
        }
        const double angle = 2 * std::numbers::pi * twin.uniform();
        QVERIFY(std::fabs(t.x - (aim.x + d * std::cos(angle))) < 1e-9);
        QVERIFY(std::fabs(t.y - (aim.y + d * std::sin(angle))) < 1e-9);
    }
    // About 600 of 2000 are expected at a wildness of 0.3. The wide limits just make sure that
    // both branches were really exercised.
    QVERIFY(wild > 400 && wild < 800);
}

void TestSkillModel::aMasterDartAtTheCentreReadsBullOrBounceOutByItsDistance()
{
    const SkillModel model = fixedSkillModel(SkillLevel::Master);
    RandomSource random(2024);
    int bulls = 0;
    int bounceOuts = 0;
    for (int n = 0; n < 20000; ++n) {
        // With the aim at the origin, the distance from the aim is also the distance from the
        // centre of the board.
        const ThrowResult t = simulateThrow(model, random, 0, 0);
        const double d = std::hypot(t.x, t.y);
        // Band 0 reaches 7.769 pixels: the inner bull, then its wire.
        if (d > model.bands[0].outer)
            continue;
        // Distances are spread evenly within the band, so about 7.0 / 7.769, or 90 percent, of its
        // darts read as bulls and the rest hit the wire.
        if (d <= 7.0) {
            QCOMPARE(t.description, QStringLiteral("Bull"));
            ++bulls;
        } else {
            QCOMPARE(t.description, QStringLiteral("Bounce-out"));
            ++bounceOuts;
        }
    }
    // Without these two checks the test would pass even if one of the branches never ran.
    QVERIFY(bulls > 0);
    QVERIFY(bounceOuts > 0);
}

void TestSkillModel::theDescriptionIsTheTextOfTheLandingPoint()
{
    const SkillModel model = fixedSkillModel(SkillLevel::BPlayer);
    RandomSource random(31);
    QSet<QString> seen;
    for (int n = 0; n < 20000; ++n) {
        const ThrowResult t = simulateThrow(model, random, 0, 196);
        // The expected text comes from the coordinates the throw reports, so the description can't
        // drift away from the position.
        QCOMPARE(t.description, pointText(t.x, t.y));
        seen.insert(t.description);
    }
    // Aimed at double 20, the darts reach the double, the wires and beyond.
    for (const char* text : {"Double 20", "Single 20", "Bounce-out", "Missed board"})
        QVERIFY2(seen.contains(QLatin1String(text)), text);
}

void TestSkillModel::theSameSeedGivesTheSameThrows()
{
    const SkillModel model = fixedSkillModel(SkillLevel::APlayer);
    RandomSource first(555);
    RandomSource second(555);
    // A neighbouring seed, to show that even the smallest change of seed gives other throws.
    RandomSource other(556);
    int differences = 0;
    for (int n = 0; n < 100; ++n) {
        // Each generator advances by one throw per round, so the first two stay in step for all
        // 100.
        const ThrowResult a = simulateThrow(model, first, 0, 118);
        const ThrowResult b = simulateThrow(model, second, 0, 118);
        const ThrowResult c = simulateThrow(model, other, 0, 118);
        QCOMPARE(a.x, b.x);
        QCOMPARE(a.y, b.y);
        QCOMPARE(a.description, b.description);
        if (a.x != c.x || a.y != c.y)
            ++differences;
    }
    // Every single throw has to differ in x or y, which rules out a generator that ignores its
    // seed.
    QCOMPARE(differences, 100);
}

QTEST_GUILESS_MAIN(TestSkillModel)
#include "tst_skillmodel.moc"
