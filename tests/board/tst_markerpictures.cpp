/*
 * Checks the small pictures painted on and beside the board: the two sets of flights, the targets
 * and the cricket marks. Helpers gather them into lists in a fixed order, measure how much of a
 * picture is opaque and compare pictures in pairs. The tests cover size, transparency, ink and
 * colour, then pin the pixels at a ratio of 1 with one hash, and finally compare each picture at a
 * ratio of 2 with its plain counterpart. No state is kept between tests, as each one asks for its
 * pictures afresh.
 */
#include "board/markerpictures.h"

#include <QCryptographicHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QtTest>

#include <cstdlib>

using namespace tavlo;

namespace {

QList<QImage> flightSet(Flights set)
{
    QList<QImage> pictures;
    for (int i = 0; i < flightPictureCount; ++i)
        pictures.append(flightPicture(set, i));
    return pictures;
}

// The order is blue flights, black flights, targets. The two tests about the ratio rely on it, one
// through its hash and indexes and the other by skipping the flights.
QList<QImage> allPictures()
{
    QList<QImage> pictures = flightSet(Flights::Blue) + flightSet(Flights::Black);
    for (int i = 0; i < 3; ++i)
        pictures.append(targetPicture(i));
    return pictures;
}

QList<QImage> cricketMarks()
{
    return {cricketHashPicture(1), cricketHashPicture(2), cricketHashPicture(3)};
}

// Counts pixels that are more than half opaque, so faint smoothed edges do not count as ink. The
// picture must not be empty, as its area is the divisor.
double opaqueShare(const QImage& image)
{
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128)
                ++opaque;
        }
    }
    return double(opaque) / (image.width() * image.height());
}

// Compares each pair once. A failing QVERIFY2 leaves only this helper, so the test is marked as
// failed but its caller carries on, for example with the black set after the blue one.
void verifyPairwiseDifferent(const QList<QImage>& pictures)
{
    for (int a = 0; a < pictures.size(); ++a) {
        for (int b = a + 1; b < pictures.size(); ++b)
            QVERIFY2(pictures[a] != pictures[b], qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
    }
}

} // namespace

class TestMarkerPictures : public QObject {
    Q_OBJECT

private slots:
    void flightPicturesAre60PixelsSquareWithAlpha();
    void targetPicturesAre16PixelsSquareWithAlpha();
    void cornersAreTransparent();
    void centrePixelIsOpaque();
    void twelveFlightPicturesOfASetAllDiffer();
    void blueAndBlackFlightsDiffer();
    void threeTargetPicturesAllDiffer();
    void flightsCoverOnlyAModerateShareOfThePicture();
    void targetsCoverOnlyAModerateShareOfThePicture();
    void cricketMarksAre24By20WithAlpha();
    void cricketMarksHaveTransparentCorners();
    void oneTwoAndThreeCricketMarksDiffer();
    void moreCricketMarksUseMoreInk();
    void cricketMarksAreLightYellowEdgedInDark();
    void atARatioOfOneThePicturesAreThoseTheBoardHasAlwaysShown();
    void atARatioOfTwoEveryPictureIsPaintedWithTwiceTheDetail();
};

void TestMarkerPictures::flightPicturesAre60PixelsSquareWithAlpha()
{
    for (const QImage& picture : flightSet(Flights::Blue) + flightSet(Flights::Black)) {
        QCOMPARE(picture.size(), QSize(dartMarkerSize, dartMarkerSize));
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
    }
    QCOMPARE(dartMarkerSize, 60);
}

void TestMarkerPictures::targetPicturesAre16PixelsSquareWithAlpha()
{
    for (int i = 0; i < 3; ++i) {
        const QImage picture = targetPicture(i);
        QCOMPARE(picture.size(), QSize(targetMarkerSize, targetMarkerSize));
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
    }
    QCOMPARE(targetMarkerSize, 16);
}

void TestMarkerPictures::cornersAreTransparent()
{
    for (const QImage& picture : allPictures()) {
        // One index serves both directions because flights and targets are square. The cricket
        // marks are not, and their test takes right and bottom separately.
        const int last = picture.width() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(picture.pixel(corner)), 0);
    }
}

void TestMarkerPictures::centrePixelIsOpaque()
{
    for (const QImage& picture : allPictures()) {
        // With an even side there is no single middle pixel; this takes the one right of and below
        // the centre, such as (30, 30) of 60 by 60.
        const int centre = picture.width() / 2;
        QCOMPARE(qAlpha(picture.pixel(centre, centre)), 255);
    }
}

void TestMarkerPictures::twelveFlightPicturesOfASetAllDiffer()
{
    verifyPairwiseDifferent(flightSet(Flights::Blue));
    verifyPairwiseDifferent(flightSet(Flights::Black));
}

void TestMarkerPictures::blueAndBlackFlightsDiffer()
{
    for (int i = 0; i < flightPictureCount; ++i)
        QVERIFY(flightPicture(Flights::Blue, i) != flightPicture(Flights::Black, i));
}

void TestMarkerPictures::threeTargetPicturesAllDiffer()
{
    verifyPairwiseDifferent({targetPicture(0), targetPicture(1), targetPicture(2)});
}

void TestMarkerPictures::flightsCoverOnlyAModerateShareOfThePicture()
{
    for (const QImage& picture : flightSet(Flights::Blue) + flightSet(Flights::Black)) {
        const double share = opaqueShare(picture);
        // Of the 3600 pixels, more than 180 and at most 1620 may be opaque, which rules out both
        // an empty picture and a filled square.
        QVERIFY2(share > 0.05 && share <= 0.45, qPrintable(QString::number(share)));
    }
}

void TestMarkerPictures::targetsCoverOnlyAModerateShareOfThePicture()
{
    for (int i = 0; i < 3; ++i) {
        const double share = opaqueShare(targetPicture(i));
        // Of 256 pixels this allows 26 to 192; the small targets may fill more of their square
        // than the flights do.
        QVERIFY2(share > 0.1 && share <= 0.75, qPrintable(QString::number(share)));
    }
}

void TestMarkerPictures::cricketMarksAre24By20WithAlpha()
{
    for (const QImage& picture : cricketMarks()) {
        QCOMPARE(picture.size(), QSize(24, 20));
        QVERIFY(picture.hasAlphaChannel());
    }
}

void TestMarkerPictures::cricketMarksHaveTransparentCorners()
{
    for (const QImage& picture : cricketMarks()) {
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QCOMPARE(qAlpha(picture.pixel(corner)), 0);
    }
}

void TestMarkerPictures::oneTwoAndThreeCricketMarksDiffer()
{
    verifyPairwiseDifferent(cricketMarks());
}

void TestMarkerPictures::moreCricketMarksUseMoreInk()
{
    const QList<QImage> pictures = cricketMarks();
    const double slash = opaqueShare(pictures[0]);
    const double cross = opaqueShare(pictures[1]);
    const double circledCross = opaqueShare(pictures[2]);
    QVERIFY2(slash > 0.05, qPrintable(QString::number(slash)));
    // Ink must grow strictly with the number of marks, so a picture that merely differs from the
    // one before is not enough.
    QVERIFY2(slash < cross && cross < circledCross,
             qPrintable(QStringLiteral("%1 %2 %3").arg(slash).arg(cross).arg(circledCross)));
    QVERIFY2(circledCross < 0.75, qPrintable(QString::number(circledCross)));
}

void TestMarkerPictures::cricketMarksAreLightYellowEdgedInDark()
{
    // The marks are judged as laid over this colour, since their edges are partly transparent. The
    // bare panel counts as neither yellow nor dark: its red and green of 0x80 lie between the two
    // limits.
    const QColor olivePanel(0x80, 0x80, 0x00);
    for (const QImage& picture : cricketMarks()) {
        QImage onPanel(picture.size(), QImage::Format_RGB32);
        onPanel.fill(olivePanel);
        // The temporary painter ends with this statement, so painting is finished before the
        // pixels are read.
        QPainter(&onPanel).drawImage(0, 0, picture);

        int yellow = 0;
        int dark = 0;
        for (int y = 0; y < onPanel.height(); ++y) {
            for (int x = 0; x < onPanel.width(); ++x) {
                const QColor c = onPanel.pixelColor(x, y);
                // Blue may be from 0x70 to 0x90, which keeps white and pure yellow out of the
                // count.
                if (c.red() >= 0xf0 && c.green() >= 0xf0 && qAbs(c.blue() - 0x80) <= 0x10)
                    ++yellow;
                if (c.red() <= 0x40 && c.green() <= 0x40)
                    ++dark;
            }
        }
        QVERIFY2(yellow >= 4, qPrintable(QString::number(yellow)));
        QVERIFY2(dark >= 4, qPrintable(QString::number(dark)));
    }
}

void TestMarkerPictures::atARatioOfOneThePicturesAreThoseTheBoardHasAlwaysShown()
{
    // One fingerprint of every flight, target and cricket mark picture, in
    // that order, as every screen of ratio 1 has shown them.
    QCryptographicHash all(QCryptographicHash::Sha1);
    QList<QImage> pictures = allPictures() + cricketMarks();
    // Asking for a ratio of 1 outright must give the same picture as leaving the ratio out. The
    // index works because the blue flights come first in the list.
    for (int i = 0; i < flightPictureCount; ++i)
        QCOMPARE(flightPicture(Flights::Blue, i, 1.0), pictures[i]);
    for (const QImage& picture : pictures) {
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        all.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(all.result().toHex(), QByteArray("c97b8755cdc534709dbd1936b0e173983c908417"));
}

void TestMarkerPictures::atARatioOfTwoEveryPictureIsPaintedWithTwiceTheDetail()
{
    // This list and the plain one are compared index by index, so both must be filled in the same
    // order: blue and black in turn, then targets, then cricket marks.
    QList<QImage> sharp;
    for (int i = 0; i < flightPictureCount; ++i)
        sharp << flightPicture(Flights::Blue, i, 2.0) << flightPicture(Flights::Black, i, 2.0);
    for (int i = 0; i < 3; ++i)
        sharp << targetPicture(i, 2.0);
    for (int i = 1; i <= 3; ++i)
        sharp << cricketHashPicture(i, 2.0);
    QList<QImage> plain;
    for (int i = 0; i < flightPictureCount; ++i)
        plain << flightPicture(Flights::Blue, i) << flightPicture(Flights::Black, i);
    // Skipping both sets of flights leaves the three targets.
    plain += allPictures().mid(2 * flightPictureCount) + cricketMarks();
    for (int k = 0; k < sharp.size(); ++k) {
        const QImage& twice = sharp[k];
        const QImage& once = plain[k];
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        QCOMPARE(twice.size(), once.size() * 2);
        QCOMPARE(twice.deviceIndependentSize(), QSizeF(once.size()));
        // Not the small picture enlarged pixel for pixel...
        const QImage blocky = once.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  .convertToFormat(twice.format());
        int differ = 0;
        for (int y = 0; y < twice.height(); ++y)
            for (int x = 0; x < twice.width(); ++x)
                differ += twice.pixel(x, y) != blocky.pixel(x, y);
        // More than a fiftieth of the pixels must differ: over 288 of the 14400 in a flight at 120
        // by 120.
        QVERIFY2(differ > twice.width() * twice.height() / 50, qPrintable(QStringLiteral("%1: %2").arg(k).arg(differ)));
        // ...but the same drawing: made small again it is close to it.
        QImage small = twice;
        small.setDevicePixelRatio(1.0);
        // Smooth scaling blends neighbouring pixels, so fine detail evens out and only a real
        // change of shape, place or colour adds up to a large difference.
        small = small.scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(once.format());
        double difference = 0;
        for (int y = 0; y < once.height(); ++y) {
            for (int x = 0; x < once.width(); ++x) {
                const QRgb a = once.pixel(x, y);
                const QRgb b = small.pixel(x, y);
                difference += std::abs(qAlpha(a) - qAlpha(b)) + std::abs(qRed(a) - qRed(b))
                    + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        }
        // The mean is taken per channel, four to a pixel, on a scale of 0 to 255. The limit of 12
        // is just under 5 percent, which leaves room for edges that are smoothed differently at
        // the two sizes.
        const double mean = difference / (4.0 * once.width() * once.height());
        QVERIFY2(mean < 12.0, qPrintable(QStringLiteral("%1: %2").arg(k).arg(mean)));
    }
}

QTEST_MAIN(TestMarkerPictures)
#include "tst_markerpictures.moc"
