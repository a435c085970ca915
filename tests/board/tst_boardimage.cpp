/*
 * Checks the painted dartboard picture pixel by pixel against colours worked out a second way,
 * from what a dart at that point scores. The tests go between picture pixels (520 by 520, y down)
 * and board points (origin at the centre, y up) with pictureToBoard and boardToPicture, and share
 * one picture that initTestCase renders once. Further tests look at the round icon, the SVG
 * drawing and the picture at a device pixel ratio of 2. There the edges are blended, so only
 * pixels well inside an area can be held to one exact colour.
 */
#include "board/boardimage.h"
#include "board/geometry.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QtTest>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <utility>

using namespace tavlo;

namespace {

// dark stands for the whole segment: a dark number has darkBed singles and red rings, a light one
// has lightBed singles and green rings.
struct Bed {
    int number;
    bool dark;
};

// The single beds clockwise from the top of the board.
constexpr std::array<Bed, 20> bedsClockwiseFromTop{{
    {20, true}, {1, false}, {18, true}, {4, false}, {13, true},
    {6, false}, {10, true}, {15, false}, {2, true}, {17, false},
    {3, true}, {19, false}, {7, true}, {16, false}, {8, true},
    {11, false}, {14, true}, {9, false}, {12, true}, {5, false},
}};

// A number outside the table counts as light, so expectedColour deals with misses and the bull
// before it asks.
bool isDarkNumber(int number)
{
    for (const Bed& bed : bedsClockwiseFromTop) {
        if (bed.number == number)
            return bed.dark;
    }
    return false;
}

// Middle of a number's segment: the 20 points straight up and each next
// number clockwise is 18 degrees further round.
double middleAngleOf(int clockwiseIndex)
{
    return 90.0 - 18.0 * clockwiseIndex;
}

// The colour a scoring area must have, worked out from what a dart there scores.
QColor expectedColour(double x, double y)
{
    // Meant only for points on the board, where a score of 0 is taken for a wire. The bull has to
    // be sorted out before the numbers, because its two colours do not follow the dark and light
    // pattern.
    const DartScore score = pointScore(x, y);
    if (score.points() == 0)
        return boardcolour::wire;
    if (score.number == bullNumber)
        return score.multiplier == 2 ? boardcolour::red : boardcolour::green;
    const bool dark = isDarkNumber(score.number);
    if (score.multiplier == 1)
        return dark ? boardcolour::darkBed : boardcolour::lightBed;
    return dark ? boardcolour::red : boardcolour::green;
}

QString colourName(QRgb rgb)
{
    return QColor(rgb).name();
}

// The match must be exact, so a pixel blended from two of these colours is not one of them; a test
// at a ratio of 2 counts blended pixels that way. The colours surround, backdrop and numbers are
// not in the list.
bool isBoardAreaColour(QRgb rgb)
{
    for (const QColor& c : {boardcolour::wire, boardcolour::darkBed, boardcolour::lightBed, boardcolour::red,
                            boardcolour::green}) {
        if (c.rgb() == rgb)
            return true;
    }
    return false;
}

// Pixel holding the board point at radius r and the given angle in degrees.
QPoint pixelAt(double r, double angleDegrees)
{
    // Angles run anticlockwise from the right, and boardToPicture turns y over. Radius 196 at 90
    // degrees gives pixel (260, 64), in the double 20.
    const double t = angleDegrees * radiansPerDegree;
    const QPointF picture = boardToPicture({r * std::cos(t), r * std::sin(t)});
    return {static_cast<int>(std::lround(picture.x())), static_cast<int>(std::lround(picture.y()))};
}

} // namespace

class TestBoardImage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void theImageIsFiveHundredTwentyPixelsSquare();
    void everyPixelInsideTheBoardHasTheColourOfItsScoringArea();
    void wellKnownPointsHaveTheColoursOfARealBoard_data();
    void wellKnownPointsHaveTheColoursOfARealBoard();
    void bedsAlternateDarkAndLightClockwiseFromTheTwenty_data();
    void bedsAlternateDarkAndLightClockwiseFromTheTwenty();
    void everyWireWedgeRunsAcrossTheSingleBeds();
    void pixelsJustOutsideTheBoardAreTheDarkSurround();
    void theCornersShowTheBackdrop();
    void theTwentyAboveTheBoardIsWrittenInWhite();
    void everyNumberIsWrittenInWhiteOutsideItsSegment();
    void theIconIsTheRoundBoardOnATransparentSquare_data();
    void theIconIsTheRoundBoardOnATransparentSquare();
    void theScalableIconDrawsEveryBedAndNumber();
    void atARatioOfOneTheBedsAreThoseTheBoardHasAlwaysShown();
    void atARatioOfTwoTheBoardIsPaintedWithTwiceTheDetail();
    void atARatioOfTwoTheEdgesAreSmoothNotEnlargedPixels();

private:
    // Rendered by initTestCase at the default ratio and only read from then on, so the tests do
    // not depend on each other.
    QImage m_image;
};

void TestBoardImage::initTestCase()
{
    m_image = renderBoardImage();
    QVERIFY(!m_image.isNull());
}

void TestBoardImage::theImageIsFiveHundredTwentyPixelsSquare()
{
    QCOMPARE(m_image.width(), 520);
    QCOMPARE(m_image.height(), 520);
    QCOMPARE(m_image.format(), QImage::Format_RGB32);
}

void TestBoardImage::everyPixelInsideTheBoardHasTheColourOfItsScoringArea()
{
    int checked = 0;
    int wirePixels = 0;
    for (int py = 0; py < m_image.height(); ++py) {
        for (int px = 0; px < m_image.width(); ++px) {
            const BoardPoint p = pictureToBoard(QPointF(px, py));
            // Pixels further out belong to the surround, which has its own test starting at the
            // same radius. The two limits must move together, or a ring of pixels goes unchecked.
            if (pointRadius(p.x, p.y) >= 202.0)
                continue;
            const QRgb expected = expectedColour(p.x, p.y).rgb();
            const QRgb actual = m_image.pixel(px, py);
            if (actual != expected) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2), board (%3, %4), scoring %5: %6 instead of %7")
                                     .arg(px).arg(py).arg(p.x).arg(p.y).arg(pointText(p.x, p.y))
                                     .arg(colourName(actual), colourName(expected))));
            }
            // boardAreaColour is held to the same expectation here because the test at a ratio of
            // 2 relies on it as its reference.
            const QRgb area = boardAreaColour(p.x, p.y).rgb();
            if (area != expected) {
                QFAIL(qPrintable(QStringLiteral("boardAreaColour(%1, %2): %3 instead of %4")
                                     .arg(p.x).arg(p.y).arg(colourName(area), colourName(expected))));
            }
            // The counters show at the end that the loop did its work: a disc of radius 202 holds
            // about pi * 202 * 202 = 128190 pixels.
            ++checked;
            if (expected == boardcolour::wire.rgb())
                ++wirePixels;
        }
    }
    // All of the disc of radius 202 was looked at, and it has wires.
    QVERIFY(checked > 127000 && checked < 129000);
    QVERIFY(wirePixels > 1000);
}

void TestBoardImage::wellKnownPointsHaveTheColoursOfARealBoard_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    // Written out by hand, so a mistake in pointScore that the pixel by pixel test would share
    // still shows here. The triple 20 is at y 260 - 118 = 142; the other rows use radius 13 for
    // the outer bull, 60 and 150 for the singles and 196 for the doubles.
    QTest::newRow("inner bull at the centre") << QPoint(260, 260) << boardcolour::red;
    QTest::newRow("outer bull") << QPoint(260, 247) << boardcolour::green;
    QTest::newRow("triple 20") << QPoint(260, 142) << boardcolour::red;
    QTest::newRow("double 20") << QPoint(260, 64) << boardcolour::red;
    QTest::newRow("inner single 20") << QPoint(260, 200) << boardcolour::darkBed;
    QTest::newRow("outer single 20") << QPoint(260, 110) << boardcolour::darkBed;
    QTest::newRow("double 6") << QPoint(456, 260) << boardcolour::green;
    QTest::newRow("triple 6") << QPoint(378, 260) << boardcolour::green;
    QTest::newRow("single 6") << QPoint(410, 260) << boardcolour::lightBed;
    QTest::newRow("triple 3") << QPoint(260, 378) << boardcolour::red;
    QTest::newRow("double 11") << QPoint(64, 260) << boardcolour::green;
    QTest::newRow("single 11") << QPoint(110, 260) << boardcolour::lightBed;
}

void TestBoardImage::wellKnownPointsHaveTheColoursOfARealBoard()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    QCOMPARE(colourName(m_image.pixel(pixel)), colour.name());
}

void TestBoardImage::bedsAlternateDarkAndLightClockwiseFromTheTwenty_data()
{
    QTest::addColumn<int>("clockwiseIndex");
    for (int k = 0; k < 20; ++k)
        QTest::newRow(qPrintable(QString::number(bedsClockwiseFromTop[k].number))) << k;
}

void TestBoardImage::bedsAlternateDarkAndLightClockwiseFromTheTwenty()
{
    QFETCH(int, clockwiseIndex);
    const Bed bed = bedsClockwiseFromTop[clockwiseIndex];
    const double angle = middleAngleOf(clockwiseIndex);
    const QColor single = bed.dark ? boardcolour::darkBed : boardcolour::lightBed;
    const QColor doubleAndTriple = bed.dark ? boardcolour::red : boardcolour::green;

    struct Sample {
        double radius;
        QColor colour;
    };
    // One radius for each bed of a segment, from the centre outwards: inner single, triple, outer
    // single and double.
    const std::array<Sample, 4> samples{{
        {60.0, single}, {118.0, doubleAndTriple}, {150.0, single}, {196.0, doubleAndTriple}}};
    for (const Sample& s : samples) {
        const QPoint pixel = pixelAt(s.radius, angle);
        // Makes sure that the sample lies in the segment of this number, so a wrong angle cannot
        // pass by hitting another bed of the same colour.
        QVERIFY2(pointSegment(pictureToBoard(pixel).x, pictureToBoard(pixel).y) == bed.number,
                 qPrintable(QStringLiteral("radius %1").arg(s.radius)));
        QCOMPARE(colourName(m_image.pixel(pixel)), s.colour.name());
    }
}

void TestBoardImage::everyWireWedgeRunsAcrossTheSingleBeds()
{
    // From radius 82 on, the pixel nearest to the middle line of a 1-degree
    // wedge lies inside the wedge.
    for (int k = 0; k < 20; ++k) {
        const double wedgeAngle = 18.0 * k + 9.0;
        // Rounding to a pixel moves a point by at most 0.71, and half a degree at radius 82 is
        // 0.72 wide, which is where the limit above comes from. The loop starts later, at 130, and
        // ends at 185 to stay between the triple and the double ring.
        for (int r = 130; r <= 185; ++r) {
            const QPoint pixel = pixelAt(r, wedgeAngle);
            QVERIFY2(m_image.pixel(pixel) == boardcolour::wire.rgb(),
                     qPrintable(QStringLiteral("wedge at %1 degrees, radius %2").arg(wedgeAngle).arg(r)));
        }
    }
}

void TestBoardImage::pixelsJustOutsideTheBoardAreTheDarkSurround()
{
    QVERIFY(!isBoardAreaColour(boardcolour::surround.rgb()));
    int checked = 0;
    for (int py = 0; py < m_image.height(); ++py) {
        for (int px = 0; px < m_image.width(); ++px) {
            const BoardPoint p = pictureToBoard(QPointF(px, py));
            const double r = pointRadius(p.x, p.y);
            if (r < 202.0 || r >= 210.0)
                continue;
            const QRgb actual = m_image.pixel(px, py);
            QVERIFY2(!isBoardAreaColour(actual) && actual == boardcolour::surround.rgb(),
                     qPrintable(QStringLiteral("pixel (%1, %2) at radius %3 is %4")
                                    .arg(px).arg(py).arg(r).arg(colourName(actual))));
            ++checked;
        }
    }
    QVERIFY(checked > 10000);
}

void TestBoardImage::theCornersShowTheBackdrop()
{
    for (const QPoint corner : {QPoint(0, 0), QPoint(519, 0), QPoint(0, 519), QPoint(519, 519)})
        QCOMPARE(colourName(m_image.pixel(corner)), boardcolour::backdrop.name());
}

void TestBoardImage::theTwentyAboveTheBoardIsWrittenInWhite()
{
    // The 20 stands at the top, between the double ring (which ends at
    // picture y 58) and the picture's edge; its two digits sit left and
    // right of the vertical through the centre.
    int whiteLeft = 0;
    int whiteRight = 0;
    for (int py = 10; py < 55; ++py) {
        for (int px = 235; px < 285; ++px) {
            // Only pixels of the exact number colour count, not those blended with the background,
            // so the limits below are low. The conditional picks the counter itself, which ++ then
            // raises.
            if (m_image.pixel(px, py) == boardcolour::numbers.rgb())
                ++(px < 260 ? whiteLeft : whiteRight);
        }
    }
    QVERIFY2(whiteLeft > 15, qPrintable(QString::number(whiteLeft)));
    QVERIFY2(whiteRight > 15, qPrintable(QString::number(whiteRight)));
}

void TestBoardImage::everyNumberIsWrittenInWhiteOutsideItsSegment()
{
    for (int k = 0; k < 20; ++k) {
        // The window of 33 by 25 pixels stays inside the picture even for the 6, furthest to the
        // right: 260 + 230 + 16 = 506.
        const QPoint centre = pixelAt(230.0, middleAngleOf(k));
        int white = 0;
        for (int py = centre.y() - 12; py <= centre.y() + 12; ++py) {
            for (int px = centre.x() - 16; px <= centre.x() + 16; ++px) {
                if (m_image.pixel(px, py) == boardcolour::numbers.rgb())
                    ++white;
            }
        }
        QVERIFY2(white > 10, qPrintable(QStringLiteral("number %1").arg(bedsClockwiseFromTop[k].number)));
    }
}

void TestBoardImage::theIconIsTheRoundBoardOnATransparentSquare_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("a 16 pixel icon for menus") << 16;
    QTest::newRow("a 48 pixel icon for launchers") << 48;
    QTest::newRow("a 256 pixel icon for large views") << 256;
}

void TestBoardImage::theIconIsTheRoundBoardOnATransparentSquare()
{
    QFETCH(int, size);
    const QImage icon = renderBoardIcon(size);
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    // Only the row of 256 pixels gets here. The limits leave room for a colour mixed with its
    // neighbours instead of asking for the exact red.
    if (size >= 128) {
        // The triple 20, scaled down from the board picture, is red.
        const BoardPoint t20 = aimPoint(TargetRing::Triple, 20);
        const QPointF at = boardToPicture(t20) * size / double(boardPictureSize);
        const QColor seen = icon.pixelColor(at.toPoint());
        QVERIFY2(seen.red() > 150 && seen.green() < 90 && seen.blue() < 90, qPrintable(seen.name()));
    }
}

void TestBoardImage::theScalableIconDrawsEveryBedAndNumber()
{
    QXmlStreamReader svg(boardSvg());
    int beds = 0;
    QStringList numbers;
    QSet<QString> fills;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.name() == QLatin1String("svg"))
            QCOMPARE(svg.attributes().value("viewBox").toString(), QStringLiteral("0 0 520 520"));
        // The fill has to be read before readElementText below, which moves the reader on to the
        // end tag, where there are no attributes.
        fills.insert(svg.attributes().value("fill").toString());
        if (svg.name() == QLatin1String("path"))
            ++beds;
        if (svg.name() == QLatin1String("text"))
            numbers << svg.readElementText();
    }
    // atEnd() is also true after a parse error, so without this a broken document would merely
    // look short.
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    // Four beds for each number: inner single, triple, outer single and double. The count takes
    // every path element, so drawing anything else as a path would break it.
    QCOMPARE(beds, 4 * 20);
    numbers.sort();
    QStringList expected;
    for (int n = 1; n <= 20; ++n)
        expected << QString::number(n);
    expected.sort();
    QCOMPARE(numbers, expected);
    for (const QColor& colour : {boardcolour::red, boardcolour::green, boardcolour::darkBed, boardcolour::lightBed,
                                 boardcolour::wire, boardcolour::surround})
        QVERIFY2(fills.contains(colour.name()), qPrintable(colour.name()));
}

namespace {

// A fingerprint of the picture's pixels inside radius 205, the beds and
// wires (the numbers outside depend on the machine's fonts).
QByteArray bedsFingerprint(QImage image)
{
    // The image is passed by value, so blanking pixels here leaves the caller's picture alone. The
    // centre is fixed at 260, so this fits only the picture at a ratio of 1.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x - 260;
            const double dy = 260 - y;
            if (dx * dx + dy * dy >= 205.0 * 205.0)
                image.setPixel(x, y, 0);
        }
    }
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
                                    QCryptographicHash::Sha1)
        .toHex();
}

// The board point that a device pixel's centre shows at the ratio: the
// pixel at picture point (px, py) shows board point (px - 260, 260 - py).
BoardPoint devicePixelPoint(int x, int y, double ratio)
{
    // At a ratio of 2, device pixels 0 and 1 fall at -0.25 and 0.25, on either side of picture
    // pixel 0. At a ratio of 1 the formula gives x back.
    return pictureToBoard(QPointF((x + 0.5) / ratio - 0.5, (y + 0.5) / ratio - 0.5));
}

} // namespace

void TestBoardImage::atARatioOfOneTheBedsAreThoseTheBoardHasAlwaysShown()
{
    // The picture that every screen of ratio 1 has shown, pixel for pixel.
    QCOMPARE(bedsFingerprint(m_image), QByteArray("3395f44d765f80ead05913f58dae2c3c5b042aef"));
    QCOMPARE(renderBoardImage(1.0), m_image);
    QCOMPARE(boardImage(1.0), boardImage());
    QCOMPARE(boardImage(1.0).devicePixelRatio(), 1.0);
    QCOMPARE(renderBoardIcon(220, 1.0), renderBoardIcon(220));
}

void TestBoardImage::atARatioOfTwoTheBoardIsPaintedWithTwiceTheDetail()
{
    const QImage sharp = renderBoardImage(2.0);
    QCOMPARE(sharp.size(), QSize(1040, 1040));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(520, 520));

    // The same shapes painted into an image of ratio 2 give the same beds.
    QImage painted(1040, 1040, QImage::Format_RGB32);
    // Has to be set before the painter starts: it lets the painter work in picture coordinates of
    // 520 by 520 on an image of 1040 by 1040 pixels.
    painted.setDevicePixelRatio(2.0);
    painted.fill(boardcolour::surround);
    {
        QPainter painter(&painted);
        paintBoardBeds(painter);
    }
    // And a device pixel well inside an area, whose centre and the points
    // half a picture pixel around it (diagonals too) all score the same, has
    // its colour.
    int inside = 0;
    for (int y = 0; y < 1040; ++y) {
        for (int x = 0; x < 1040; ++x) {
            const BoardPoint p = devicePixelPoint(x, y, 2.0);
            if (pointRadius(p.x, p.y) >= 201.0)
                continue;
            QCOMPARE(sharp.pixel(x, y), painted.pixel(x, y));
            const QColor colour = boardAreaColour(p.x, p.y);
            // Nine points, half a picture pixel or one device pixel apart, must agree. Next to an
            // edge they do not, and there the sharp picture may blend colours.
            bool clear = true;
            for (const double dx : {-0.5, 0.0, 0.5})
                for (const double dy : {-0.5, 0.0, 0.5})
                    clear = clear && boardAreaColour(p.x + dx, p.y + dy) == colour;
            if (!clear)
                continue;
            ++inside;
            QVERIFY2(sharp.pixel(x, y) == colour.rgb(),
                     qPrintable(QStringLiteral("device pixel %1, %2: %3, not %4")
                                    .arg(x).arg(y).arg(colourName(sharp.pixel(x, y)), colour.name())));
        }
    }
    // About 507700 device pixels lie within radius 201 (pi * 402 * 402), so roughly four in five
    // must be clear of the edges.
    QVERIFY2(inside > 400000, qPrintable(QString::number(inside)));
}

void TestBoardImage::atARatioOfTwoTheEdgesAreSmoothNotEnlargedPixels()
{
    const QImage sharp = renderBoardImage(2.0);
    // The 1x picture enlarged pixel for pixel, what a screen of ratio 2
    // showed before.
    QImage blocky = m_image.scaled(1040, 1040, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A picture merely enlarged pixel for pixel would leave both counters at 0: it holds only pure
    // area colours and equals blocky everywhere.
    int blended = 0;
    int differ = 0;
    for (int y = 0; y < 1040; ++y) {
        for (int x = 0; x < 1040; ++x) {
            const BoardPoint p = devicePixelPoint(x, y, 2.0);
            if (pointRadius(p.x, p.y) >= 200.0)
                continue;
            // A pixel on an edge mixes the colours on both sides of it.
            if (!isBoardAreaColour(sharp.pixel(x, y)))
                ++blended;
            if (sharp.pixel(x, y) != blocky.pixel(x, y))
                ++differ;
        }
    }
    // Every wire edge has a line of mixed pixels: tens of thousands of them.
    QVERIFY2(blended > 20000, qPrintable(QString::number(blended)));
    QVERIFY2(differ > 20000, qPrintable(QString::number(differ)));

    // Along a line across the outer edge of the triple ring the colour
    // passes from the bed through a mixed pixel to the wire.
    const int y = 1040 / 2 - 2 * 60;
    bool mixed = false;
    for (int x = 1040 / 2; x < 1040; ++x)
        mixed = mixed || !isBoardAreaColour(sharp.pixel(x, y));
    QVERIFY(mixed);
    for (int x = 0; x < 520; ++x)
        QVERIFY(isBoardAreaColour(m_image.pixel(x, 260 - 60)) || pointRadius(x - 260, 60) >= 201.0);
}

// Drawing the numbers needs fonts and so a GUI application, which the guiless main would not
// create.
QTEST_MAIN(TestBoardImage)
#include "tst_boardimage.moc"
