#include "board/markerpictures.h"

#include <QImage>
#include <QList>
#include <QtTest>

using namespace tavlo;

namespace {

QList<QImage> flightSet(Flights set)
{
    QList<QImage> pictures;
    for (int i = 0; i < flightPictureCount; ++i)
        pictures.append(flightPicture(set, i));
    return pictures;
}

QList<QImage> allPictures()
{
    QList<QImage> pictures = flightSet(Flights::Blue) + flightSet(Flights::Black);
    for (int i = 0; i < 3; ++i)
        pictures.append(targetPicture(i));
    return pictures;
}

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
        const int last = picture.width() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(picture.pixel(corner)), 0);
    }
}

void TestMarkerPictures::centrePixelIsOpaque()
{
    for (const QImage& picture : allPictures()) {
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
        QVERIFY2(share > 0.05 && share <= 0.45, qPrintable(QString::number(share)));
    }
}

void TestMarkerPictures::targetsCoverOnlyAModerateShareOfThePicture()
{
    for (int i = 0; i < 3; ++i) {
        const double share = opaqueShare(targetPicture(i));
        QVERIFY2(share > 0.1 && share <= 0.75, qPrintable(QString::number(share)));
    }
}

QTEST_MAIN(TestMarkerPictures)
#include "tst_markerpictures.moc"
