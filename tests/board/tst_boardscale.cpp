/*
 * Shows one board widget at a scale factor of 2 and checks that it paints in device pixels while
 * still reporting clicks in picture pixels. The program's own main sets the scale before the
 * application exists, and initTestCase then creates the widget that the later slots share. Each
 * painting test compares the grabbed widget, or its drawing layer, with what a ratio of 2 should
 * give. The marker set is shared with the widget too, so a test that shows a marker hides it again
 * afterwards.
 */
#include "base/look.h"
#include "board/boardimage.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "board/markerpictures.h"
#include "board/markers.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace tavlo;

// The board picture on a screen of device pixel ratio 2 (the whole program
// scaled by 2, as a high-density screen has it).
class TestBoardScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theScreenHasARatioOfTwo();
    void theBoardShowsThePictureSharpForTheScreen();
    void theMarkersArePaintedForTheScreen();
    void aClickScoresTheBedUnderItAsAtARatioOfOne_data();
    void aClickScoresTheBedUnderItAsAtARatioOfOne();
    void theDrawingLayerIsPaintedForTheScreen();

private:
    // The picture as the screen shows it, in device pixels.
    QImage shown();

    BoardPicture* m_board = nullptr;
    // The board is handed the address of this set, so it is a member and outlives the test that
    // fills it.
    MarkerSets m_markers;
};

void TestBoardScale::initTestCase()
{
    m_board = new BoardPicture;
    m_board->setTakesClicks(true);
    m_board->show();
    // grab() and the simulated mouse presses follow, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_board));
}

QImage TestBoardScale::shown()
{
    // One fixed format without alpha lets whole images be compared with ones converted in the same
    // way.
    return m_board->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestBoardScale::theScreenHasARatioOfTwo()
{
    QCOMPARE(m_board->devicePixelRatioF(), 2.0);
    QCOMPARE(m_board->size(), QSize(520, 520));
    QCOMPARE(m_board->drawingRatio(), 2.0);
}

void TestBoardScale::theBoardShowsThePictureSharpForTheScreen()
{
    const QImage seen = shown();
    QCOMPARE(seen.size(), QSize(1040, 1040));
    const QImage& sharp = boardImage(2.0);
    // The beds (the labels lie in the corners).
    for (int y = 0; y < 1040; ++y) {
        for (int x = 0; x < 1040; ++x) {
            // Takes the middle of a device pixel back to picture units, measured from the middle
            // of picture pixel 260. For x = 521 this is 521.5 / 2 - 260.5 = 0.25.
            const double dx = (x + 0.5) / 2.0 - 260.5;
            const double dy = (y + 0.5) / 2.0 - 260.5;
            if (dx * dx + dy * dy < 202.0 * 202.0)
                QCOMPARE(seen.pixel(x, y), sharp.pixel(x, y));
        }
    }
}

void TestBoardScale::theMarkersArePaintedForTheScreen()
{
    m_markers.playerDarts[0].visible = true;
    m_markers.playerDarts[0].picture = 4;
    m_markers.playerDarts[0].rect = QRectF(200, 100, dartMarkerSize, dartMarkerSize);
    m_board->setMarkers(&m_markers);
    const QImage seen = shown();
    QImage expected = boardImage(2.0).convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&expected);
        p.drawImage(QPointF(200, 100), flightPicture(Flights::Blue, 4, 2.0));
    }
    // The marker's corner (200, 100) and its side of 60 double to (400, 200) and 120 in device
    // pixels.
    QCOMPARE(seen.copy(400, 200, 120, 120), expected.copy(400, 200, 120, 120));
    m_markers.playerDarts[0].visible = false;
    m_board->update();
}

void TestBoardScale::aClickScoresTheBedUnderItAsAtARatioOfOne_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    QTest::newRow("single 20") << QPoint(260, 110) << QStringLiteral("Single 20");
    // Picture y grows downwards, so 118 above the centre is y = 142, which maps to the board point
    // (0, 118).
    QTest::newRow("triple 20") << QPoint(260, 260 - 118) << QStringLiteral("Triple 20");
    QTest::newRow("double 6") << QPoint(260 + 196, 260) << QStringLiteral("Double 6");
    QTest::newRow("bull") << QPoint(260, 260) << QStringLiteral("Bull");
}

void TestBoardScale::aClickScoresTheBedUnderItAsAtARatioOfOne()
{
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    QSignalSpy pressed(m_board, &BoardPicture::pressed);
    QTest::mousePress(m_board, Qt::LeftButton, {}, at);
    QTest::mouseRelease(m_board, Qt::LeftButton, {}, at);
    QCOMPARE(pressed.size(), 1);
    // The position is in picture pixels whatever the screen.
    const QPoint picture = pressed.first().at(0).toPoint();
    QCOMPARE(picture, at);
    const BoardPoint p = pictureToBoard(QPointF(picture));
    QCOMPARE(pointText(p.x, p.y), text);
}

void TestBoardScale::theDrawingLayerIsPaintedForTheScreen()
{
    m_board->clearDrawings();
    QCOMPARE(m_board->drawingLayer().devicePixelRatio(), 2.0);
    QCOMPARE(m_board->drawingLayer().size(), QSize(1040, 1040));
    QCOMPARE(m_board->drawingLayer().deviceIndependentSize(), QSizeF(520, 520));
}

// Written out instead of using QTEST_MAIN because the scale factor is read while QApplication is
// constructed; initTestCase would be too late to set it.
int main(int argc, char** argv)
{
    // Set before the application starts, as a user's environment would.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    look::installFontSubstitutes();
    TestBoardScale test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boardscale.moc"
