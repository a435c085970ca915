// Practice sets played through the real window: choose a target, press the
// button, click the board, drag, confirm; then read the panel, the board on
// the screen and the database. What the drill itself decides is tested with
// a view of its own in tst_practicedrill.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/playerdialogs.h"
#include "board/boardinteraction.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "practice/practicedrill.h"
#include "practice/practicepanel.h"
#include "store/playerwrites.h"
#include "support/backgroundjobs.h"
#include "support/modal.h"
#include "support/windowundertest.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Drives the practice drill with simulated mouse input in a window set up anew for each test, then
// compares panel labels, dart markers, sounds and database rows. A single set runs in a fixed
// order: choose() picks the target, pressGo() opens the set and writes its row to statstargets,
// three clicks place the darts, and another pressGo() confirms them into statsthrows. The lists
// are locked while a set is open, and outside a count the button stays disabled until three darts
// are down. Points are in board units from the centre; picture() turns them into whole pixels on
// the board widget.
QPoint picture(double x, double y)
{
    return boardToPicture({x, y}).toPoint();
}

// One row of statsthrows, with the fields in the order of the select in darts(), which fills them
// by position. dist is in board units, not the inches the panel shows. score is the number hit and
// not the points, so a treble 20 is score 20 with ring 3; the inner bull, though, is score 50 with
// ring 1, and a dart off the board is score 0 with ring -999.
struct StoredDart {
    int seq;
    double x, y, dist;
    int score, ring;
};

} // namespace

class TestPractice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aChosenTargetIsRecordedAndAimedAt_data();
    void aChosenTargetIsRecordedAndAimedAt();
    void aCompleteSetIsScoredShownAndStored();
    void aConfirmedSetLeavesTheBoardWithoutDarts_data();
    void aConfirmedSetLeavesTheBoardWithoutDarts();
    void aFourthClickDoesNothing();
    void aPressThatSlidesOffTheBoardPlacesNoDart();
    void wiresBounceAndMissesAreStillDarts();
    void draggingADartUpdatesItsFiguresAndTheSummary();
    void aLeftPressOnADartPlacesAnotherDartUntilThreeAreDown();
    void theHoverReadOutFollowsThePointer();
    void aDartWhereTheHiddenGameSummaryLiesGetsItsFigures();
    void switchingModeMidSetStoresNoDarts();
    void quittingACountKeepsItsTargetButNoDarts();
    void figuresFollowTheUnitAfterTheNextModeSwitch();
    void resetStatsMidSetDropsTheSetSoNoDartLosesItsTarget();
    void changingPlayerStartsThePanelAfreshForTheNewPlayer();

private:
    // Both accessors look the widget up through m_w.main on each call. A pointer kept from one
    // test to the next would outlive its window, which cleanup() resets.
    PracticePanel* panel() { return m_w.main->parts().practice; }
    BoardPicture* board() { return m_w.main->parts().board; }
    void choose(const QString& ring, const QString& number);
    void pressGo();
    void click(double x, double y);
    void throwSet(const std::array<BoardPoint, 3>& darts);
    QImage boardOnScreen();
    QList<StoredDart> darts();
    QList<std::pair<int, int>> targets();

    // Declared before m_w, so it is destroyed after it: init() hands the environment to the
    // window, which must not outlast it.
    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

// Runs once, before the first init(), which needs m_env.
void TestPractice::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

// Runs before each test and each data row. The tests count rows in the statistics tables from
// zero, so a window has to open without earlier targets or darts. If the QVERIFY fails, Qt Test
// does not run the test function.
void TestPractice::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    m_w.main->menus().practiceMode->trigger();
}

void TestPractice::cleanup()
{
    m_w.reset();
}

// The texts must match the list entries to the letter. findText() gives -1 for an unknown text,
// and setCurrentIndex(-1) then clears the choice instead of failing the test.
void TestPractice::choose(const QString& ring, const QString& number)
{
    panel()->ringList()->setCurrentIndex(panel()->ringList()->findText(ring));
    panel()->numberList()->setCurrentIndex(panel()->numberList()->findText(number));
}

// One button opens a set, confirms it or quits a count, depending on the state of the drill. A
// failed QVERIFY here marks the test as failed but returns from this helper only, so the caller
// carries on.
void TestPractice::pressGo()
{
    QVERIFY(panel()->goButton()->isEnabled());
    QTest::mouseClick(panel()->goButton(), Qt::LeftButton);
}

// The move comes first because the hover read-out follows mouse moves, and
// aConfirmedSetLeavesTheBoardWithoutDarts expects to see it after the last throw.
void TestPractice::click(double x, double y)
{
    QTest::mouseMove(board(), picture(x, y));
    QTest::mouseClick(board(), Qt::LeftButton, {}, picture(x, y));
}

void TestPractice::throwSet(const std::array<BoardPoint, 3>& points)
{
    for (const BoardPoint& p : points)
        click(p.x, p.y);
}

// The board as the window last put it on the screen, not as it would paint
// now.
QImage TestPractice::boardOnScreen()
{
    // Pending paints must reach the screen before the grab. A repaint that was never asked for
    // stays missing from the picture, which is what sets this apart from board()->grab().
    QCoreApplication::processEvents();
    const QPoint at = board()->mapTo(m_w.main.get(), QPoint(0, 0));
    return m_w.main->screen()->grabWindow(m_w.main->winId(), at.x(), at.y(), 520, 520).toImage();
}

// Ordering by id gives the rows as they were inserted, so index 0 is the first dart of the first
// confirmed set. A query that fails gives an empty list, just as an empty table does.
QList<StoredDart> TestPractice::darts()
{
    QList<StoredDart> out;
    auto q = m_w.db->run("select seq, x, y, dist, score, ring from statsthrows order by id");
    while (q && q->next())
        out.append({q->value(0).toInt(), q->value(1).toDouble(), q->value(2).toDouble(), q->value(3).toDouble(),
                    q->value(4).toInt(), q->value(5).toInt()});
    return out;
}

QList<std::pair<int, int>> TestPractice::targets()
{
    QList<std::pair<int, int>> out;
    auto q = m_w.db->run("select targetValue, targetRing from statstargets order by id");
    while (q && q->next())
        out.append({q->value(0).toInt(), q->value(1).toInt()});
    return out;
}

void TestPractice::aChosenTargetIsRecordedAndAimedAt_data()
{
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("ringType");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("double 20") << "Double" << "20" << "Shoot for Double 20" << 20 << 2 << 0.0 << 196.0;
    // "Any" is recorded as ring 1 and aimed at radius 150. The 2 lies 54 degrees below the x axis,
    // which gives (150 cos 54, -150 sin 54) = (88.168, -121.353).
    QTest::newRow("any 2") << "Any" << "2" << "Shoot for Any 2" << 2 << 1 << 88.168 << -121.353;
    // The bull overrides the ring chosen: "Triple" is recorded as ring 1, with the centre as aim
    // point.
    QTest::newRow("bull whatever the ring") << "Triple" << "Bull" << "Shoot for 25 or Bull" << 25 << 1 << 0.0 << 0.0;
}

void TestPractice::aChosenTargetIsRecordedAndAimedAt()
{
    QFETCH(QString, ring);
    QFETCH(QString, number);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, ringType);
    QFETCH(double, x);
    QFETCH(double, y);
    choose(ring, number);
    pressGo();
    QCOMPARE(panel()->instructionLabel()->text(), text);
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Confirm Darts"));
    QVERIFY(!panel()->goButton()->isEnabled());
    QVERIFY(!panel()->ringList()->isEnabled() && !panel()->numberList()->isEnabled());
    QVERIFY(board()->takesClicks());
    // The target row is written as soon as the set opens, before a dart is down.
    QCOMPARE(targets(), (QList<std::pair<int, int>>{{value, ringType}}));
    const BoardPoint aim = m_w.main->parts().drill->target().point;
    QVERIFY(std::abs(aim.x - x) < 1e-3 && std::abs(aim.y - y) < 1e-3);
    // A target without darts yet: every running figure is "N/A".
    QCOMPARE(panel()->allHitLabel()->text(), QStringLiteral("N/A"));
    QCOMPARE(panel()->averageToThisLabel()->text(), QStringLiteral("N/A"));
    QCOMPARE(panel()->distanceLabel(0)->text(), QStringLiteral("??"));
}

void TestPractice::aCompleteSetIsScoredShownAndStored()
{
    choose("Triple", "20");
    pressGo();
    // Triple 20 dead centre, a single 20 above it, a double 3.
    click(0, 118);
    QCOMPARE(m_w.sound->files(), QStringList{"splat.wav"});
    QVERIFY(m_w.sound->played[0].wait);
    click(10, 148);
    // The dart is (10, 30) from the aim point (0, 118), so 31.62 units away. At 6.5 inches to 202
    // units that is 1.0176 inches, shown as 1.017.
    QCOMPARE(panel()->distanceLabel(1)->text(), QStringLiteral("1.017\""));
    // The direction from the target to the dart, from the positive x axis: atan(30 / 10) is 71.565
    // degrees, and the panel shows 71.5, not 71.6.
    QCOMPARE(panel()->angleLabel(1)->text(), QStringLiteral("71.5 deg."));
    QCOMPARE(panel()->scoreLabel(1)->text(), QStringLiteral("Single 20"));
    QVERIFY(!panel()->goButton()->isEnabled());
    click(0, -200);
    QCOMPARE(panel()->scoreLabel(2)->text(), QStringLiteral("Double 3"));
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Confirm Darts"));
    QVERIFY(panel()->goButton()->isEnabled());
    QCOMPARE(panel()->instructionLabel()->text(), QStringLiteral("Adjust Darts and \"Confirm\""));
    QCOMPARE(panel()->scoreLabel(0)->text(), QStringLiteral("Triple 20"));
    // (0 + 31.62 + 318) / 3 pixels; centroid (3.33, 22) is 96.058 from the target.
    QCOMPARE(panel()->averageDistanceLabel()->text(), QStringLiteral("3.75\""));
    // This is the distance of the centroid and not the mean of the distances. Darts on opposite
    // sides of the target cancel out here but not in the average above.
    QCOMPARE(panel()->geometricDistanceLabel()->text(), QStringLiteral("3.09\""));
    QVERIFY(darts().isEmpty()); // nothing stored before the set is confirmed

    pressGo();
    // Said on the panel, with no box to close.
    QVERIFY(m_w.prompter->shown.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(panel()->noticeLabel()->isVisible());
    QCOMPARE(panel()->noticeLabel()->text(), QStringLiteral("Darts Confirmed."));
    const QList<StoredDart> stored = darts();
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored[0].seq, 0);
    QCOMPARE(stored[0].score, 20);
    QCOMPARE(stored[0].ring, 3);
    QVERIFY(stored[0].dist < 1e-9);
    QCOMPARE(stored[1].x, 10.0);
    QCOMPARE(stored[1].y, 148.0);
    // The square root of 10 * 10 + 30 * 30, stored at full precision and not as the shortened
    // figure on the panel.
    QVERIFY(std::abs(stored[1].dist - std::sqrt(1000.0)) < 1e-9);
    QCOMPARE(stored[2].score, 3);
    QCOMPARE(stored[2].ring, 2);
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Go"));
    QCOMPARE(panel()->instructionLabel()->text(), QStringLiteral("Click \"Go\" to begin"));
    QVERIFY(panel()->ringList()->isEnabled());
    for (const Marker& m : m_w.main->parts().markers.playerDarts)
        QVERIFY(!m.visible);
    QCOMPARE(panel()->triplesHitLabel()->text(), QStringLiteral("33.33%"));
    // One dart of three hit the target. This label carries no percent sign, unlike the one for
    // triples.
    QCOMPARE(panel()->thisHitLabel()->text(), QStringLiteral("33.33"));
    // The set was aimed at a triple, so there is no "Any" target yet to work out a figure from.
    QCOMPARE(panel()->anysHitLabel()->text(), QStringLiteral("N/A"));
}

void TestPractice::aConfirmedSetLeavesTheBoardWithoutDarts_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("a single set ends on an empty board") << "20";
    // findText() matches exactly, so the two spaces before the closing dashes belong to the text.
    QTest::newRow("the next set of a count starts on an empty board") << "-- Count Down  --";
}

void TestPractice::aConfirmedSetLeavesTheBoardWithoutDarts()
{
    QFETCH(QString, number);
    choose("Any", number);
    const QImage empty = boardOnScreen();
    // Null images compare equal, so without this check a grab that gives nothing could pass for an
    // empty board further down.
    QVERIFY(!empty.isNull());
    pressGo();
    throwSet({{{0, 150}, {30, 160}, {-30, 170}}});
    QVERIFY(board()->hoverLabel()->isVisible());
    QVERIFY(boardOnScreen() != empty);
    // In the count row this press also opens the next set. The board must be bare by then as well,
    // with markers and read-out gone.
    pressGo();
    QCOMPARE(darts().size(), 3);
    QVERIFY(!board()->hoverLabel()->isVisible());
    QVERIFY(boardOnScreen() == empty);
    // grab() paints the widget afresh, so this checks what the board would draw, while the line
    // before checks what was left on the screen.
    QVERIFY(board()->grab().toImage() == empty);
}

void TestPractice::aFourthClickDoesNothing()
{
    choose("Any", "5");
    pressGo();
    throwSet({{{0, 150}, {10, 150}, {-10, 150}}});
    const QRectF third = m_w.main->parts().markers.playerDarts[2].rect;
    // The click is away from the three markers, so it cannot start a drag. It must not move the
    // third dart either, nor play a fourth sound.
    click(100, 0);
    QCOMPARE(m_w.main->parts().drill->dartsPlaced(), 3);
    QCOMPARE(m_w.main->parts().markers.playerDarts[2].rect, third);
    QCOMPARE(m_w.sound->played.size(), 3);
}

void TestPractice::aPressThatSlidesOffTheBoardPlacesNoDart()
{
    choose("Any", "20");
    pressGo();
    QTest::mouseMove(board(), picture(0, 150));
    QTest::mousePress(board(), Qt::LeftButton, {}, picture(0, 150));
    QTest::mouseMove(board(), picture(0, 240));
    // The position is left of the widget's own area. The events still go to the board, as they do
    // in Qt for a widget that holds the mouse after a press.
    QTest::mouseMove(board(), QPoint(-20, 30)); // over the practice panel
    QTest::mouseRelease(board(), Qt::LeftButton, {}, QPoint(-20, 30));
    QCOMPARE(m_w.main->parts().drill->dartsPlaced(), 0);
    QVERIFY(!m_w.main->parts().markers.playerDarts[0].visible);
    QVERIFY(m_w.sound->played.isEmpty());
    // A whole click afterwards places a dart, so the abandoned press has left nothing behind that
    // blocks the next one.
    click(0, 150);
    QCOMPARE(m_w.main->parts().drill->dartsPlaced(), 1);
}

void TestPractice::wiresBounceAndMissesAreStillDarts()
{
    choose("Any", "Bull");
    pressGo();
    // The point is 113.1 from the centre.
    click(80, 80);    // the wire ring round the trebles
    click(0, 7);      // the inner bull's edge
    click(-255, 255); // off the board
    QCOMPARE(m_w.sound->files(), (QStringList{"boing2.wav", "splat.wav", "splat.wav"}));
    QCOMPARE(panel()->scoreLabel(0)->text(), QStringLiteral("Bounce-out"));
    QCOMPARE(panel()->scoreLabel(2)->text(), QStringLiteral("Missed board"));
    pressGo();
    const QList<StoredDart> stored = darts();
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored[0].ring, 0);
    QCOMPARE(stored[1].score, 50);
    QCOMPARE(stored[1].ring, 1);
    QCOMPARE(stored[2].score, 0);
    QCOMPARE(stored[2].ring, -999);
    // Of the three darts only the one at the inner bull's edge counts as a hit: 1 / 3.
    QCOMPARE(panel()->anysHitLabel()->text(), QStringLiteral("33.33%"));
}

void TestPractice::draggingADartUpdatesItsFiguresAndTheSummary()
{
    choose("Any", "6");
    pressGo();
    // With three darts down a left press on a marker drags it. Before that it would place another
    // dart.
    throwSet({{{150, 0}, {150, 20}, {150, -20}}});
    const QString before = panel()->averageDistanceLabel()->text();
    // Drag the second dart onto the target point.
    QTest::mousePress(board(), Qt::LeftButton, {}, picture(150, 20));
    QVERIFY(m_w.main->parts().interaction->dragging());
    QTest::mouseMove(board(), picture(150, 10));
    QCOMPARE(markerPoint(m_w.main->parts().markers.playerDarts[1].rect), (BoardPoint{150, 10})); // follows at once
    QTest::mouseMove(board(), picture(150, 0));
    QTest::mouseRelease(board(), Qt::LeftButton, {}, picture(150, 0));
    QVERIFY(!m_w.main->parts().interaction->dragging());
    QCOMPARE(markerPoint(m_w.main->parts().markers.playerDarts[1].rect), (BoardPoint{150, 0}));
    QCOMPARE(panel()->distanceLabel(1)->text(), QStringLiteral("0\""));
    // The target is at (150, 0), so the distances go from 0, 20, 20 to 0, 0, 20 and the mean falls
    // from 13.3 to 6.7 units.
    QVERIFY(panel()->averageDistanceLabel()->text() != before);
    pressGo();
    // The dart is stored where it was dropped, not where it was first placed.
    QCOMPARE(darts()[1].y, 0.0);
}

void TestPractice::aLeftPressOnADartPlacesAnotherDartUntilThreeAreDown()
{
    choose("Any", "6");
    pressGo();
    click(150, 0);
    click(150, 5); // on the first marker: a second dart, no drag
    QCOMPARE(m_w.main->parts().drill->dartsPlaced(), 2);
    QCOMPARE(markerPoint(m_w.main->parts().markers.playerDarts[0].rect), (BoardPoint{150, 0}));
    QCOMPARE(markerPoint(m_w.main->parts().markers.playerDarts[1].rect), (BoardPoint{150, 5}));
    // With fewer than three darts a right press drags instead: the marker
    // whose centre is nearest the press.
    QTest::mousePress(board(), Qt::RightButton, {}, picture(150, 1));
    QTest::mouseMove(board(), picture(100, 0));
    QTest::mouseRelease(board(), Qt::RightButton, {}, picture(100, 0));
    QCOMPARE(m_w.main->parts().drill->dartsPlaced(), 2);
    // The centre goes to the pointer itself. Had the 1 unit between press and centre been kept,
    // the marker would be at (100, -1).
    QCOMPARE(markerPoint(m_w.main->parts().markers.playerDarts[0].rect), (BoardPoint{100, 0}));
    QCOMPARE(markerPoint(m_w.main->parts().markers.playerDarts[1].rect), (BoardPoint{150, 5}));
}

void TestPractice::theHoverReadOutFollowsThePointer()
{
    choose("Double", "16");
    pressGo();
    QTest::mouseMove(board(), picture(-150, -50));
    QLabel* hover = board()->hoverLabel();
    QVERIFY(hover->isVisible());
    QCOMPARE(hover->text(), QStringLiteral("Single 8"));
    // The read-out sits just above the pointer, with one row of pixels between them.
    QCOMPARE(hover->geometry().bottom(), picture(-150, -50).y() - 2);
    QCOMPARE(hover->x(), picture(-150, -50).x() - 1);
    // Before a dart is down, the first row of the panel previews the score under the pointer.
    QCOMPARE(panel()->scoreLabel(0)->text(), QStringLiteral("Single 8"));
    // Near the right edge the read-out stays on the picture.
    QTest::mouseMove(board(), QPoint(515, 260));
    // The picture is 520 pixels wide, so 519 is its last column. The label is pushed left instead
    // of starting at the pointer.
    QCOMPARE(hover->geometry().right(), 519);
    QCOMPARE(hover->text(), QStringLiteral("Missed board"));
}

void TestPractice::aDartWhereTheHiddenGameSummaryLiesGetsItsFigures()
{
    choose("Double", "3");
    pressGo();
    QVERIFY(!board()->overallSummaryLabel()->isVisible());
    // Makes sure the point really lies under the hidden label; if the label moved, the rest would
    // prove nothing about it.
    QVERIFY(board()->overallSummaryLabel()->geometry().contains(picture(152, -184)));
    QTest::mouseMove(board(), picture(152, -184));
    QVERIFY(board()->hoverLabel()->isVisible());
    QCOMPARE(board()->hoverLabel()->text(), QStringLiteral("Missed board"));
    click(152, -184);
    QCOMPARE(m_w.main->parts().drill->dartsPlaced(), 1);
    // The aim point is (0, -196), so the dart is (152, 12) away: 152.47 units, or 4.906 inches, at
    // atan(12 / 152) = 4.5 degrees.
    QCOMPARE(panel()->distanceLabel(0)->text(), QStringLiteral("4.906\""));
    QCOMPARE(panel()->angleLabel(0)->text(), QStringLiteral("4.5 deg."));
    QCOMPARE(panel()->scoreLabel(0)->text(), QStringLiteral("Missed board"));
}

void TestPractice::switchingModeMidSetStoresNoDarts()
{
    choose("Any", "20");
    pressGo();
    throwSet({{{0, 150}, {0, 160}, {0, 170}}});
    m_w.main->menus().reviewMode->trigger();
    m_w.main->menus().practiceMode->trigger();
    QVERIFY(darts().isEmpty());
    // The target row was written by "Go" and stays; the three darts were never confirmed.
    QCOMPARE(targets().size(), 1);
    for (const Marker& m : m_w.main->parts().markers.playerDarts)
        QVERIFY(!m.visible);
    // The drill starts afresh.
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Go"));
    QVERIFY(panel()->goButton()->isEnabled() && panel()->ringList()->isEnabled());
    QVERIFY(!board()->takesClicks());
    pressGo();
    QCOMPARE(targets().size(), 2);
}

void TestPractice::quittingACountKeepsItsTargetButNoDarts()
{
    choose("Any", "-- Count Down  --");
    pressGo();
    throwSet({{{0, 150}, {0, 160}, {0, 170}}});
    // In a count one press does two things: it stores the three darts and opens the next set,
    // target row included.
    pressGo(); // the bull confirmed; the 20 is next
    click(0, 150);
    // With fewer than three darts down the button offers to quit, so it is enabled here where a
    // single set would have it disabled.
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Quit\nCount\nDown"));
    pressGo();
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Go"));
    QCOMPARE(panel()->instructionLabel()->text(), QStringLiteral("Click \"Go\" to begin"));
    QCOMPARE(targets(), (QList<std::pair<int, int>>{{25, 1}, {20, 1}}));
    // These are the bull's darts. The single one thrown at the 20 is dropped, though the target
    // row for the 20 remains.
    QCOMPARE(darts().size(), 3);
    QCOMPARE(m_w.main->parts().counting.countdownNext, 21);
    QVERIFY(!m_w.main->parts().counting.countingDown);
    QVERIFY(!m_w.main->parts().markers.playerDarts[0].visible);
}

void TestPractice::figuresFollowTheUnitAfterTheNextModeSwitch()
{
    m_w.main->menus().useCentimeters->trigger();
    m_w.main->menus().reviewMode->trigger();
    m_w.main->menus().practiceMode->trigger();
    choose("Any", "6");
    pressGo();
    click(250, 0);
    // The dart is 100 units from the target at (150, 0), and 100 * 16.51 / 202 = 8.173.
    QCOMPARE(panel()->distanceLabel(0)->text(), QStringLiteral("8.173 cm"));
}

void TestPractice::resetStatsMidSetDropsTheSetSoNoDartLosesItsTarget()
{
    choose("Any", "20");
    pressGo();
    throwSet({{{0, 150}, {0, 160}, {0, 170}}});
    // The answer has to be in place before the trigger, since the prompter takes the place of the
    // person who would confirm the deletion.
    m_w.prompter->answers = {true};
    m_w.main->menus().resetStats->trigger();
    letBackgroundWorkEnd();
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("All statistics deleted for Ann"));
    // The rows are removed while the window goes on.
    QTRY_COMPARE(targets().size(), 0);
    // The open set is dropped along with the rows. Were it kept, confirming it would store darts
    // whose target row is gone.
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Go"));
    for (const Marker& m : m_w.main->parts().markers.playerDarts)
        QVERIFY(!m.visible);
    QCOMPARE(panel()->allHitLabel()->text(), QStringLiteral("N/A"));

    // The next set is a whole new one, with a target of its own.
    pressGo();
    throwSet({{{0, 150}, {0, 160}, {0, 170}}});
    pressGo();
    QCOMPARE(darts().size(), 3);
    QCOMPARE(targets().size(), 1);
    QCOMPARE(orphanDartRows(*m_w.db), 0);
}

void TestPractice::changingPlayerStartsThePanelAfreshForTheNewPlayer()
{
    QVERIFY(m_w.store->addPlayer("Bob"));
    choose("Any", "20");
    pressGo();
    throwSet({{{0, 150}, {0, 160}, {0, 170}}});
    pressGo();
    // The first press confirmed the set, and this one opens the next at the same target.
    pressGo();
    click(0, 150); // Ann's next set is open
    QCOMPARE(panel()->allHitLabel()->text(), QStringLiteral("100%"));
    QCOMPARE(panel()->scoreLabel(0)->text(), QStringLiteral("Single 20"));

    // Set up before the trigger, because a modal dialog holds up the code that opened it until it
    // is closed.
    whenModal<UserSelectDialog>([](UserSelectDialog* d) {
        d->playerList()->setCurrentIndex(d->playerList()->findText(QStringLiteral("Bob")));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    m_w.main->menus().changePlayer->trigger();
    QCOMPARE(m_w.state->currentPlayerName, QStringLiteral("Bob"));
    QCOMPARE(panel()->practiceGreeting()->text(), QStringLiteral("Hey, Bob!"));
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Go"));
    QCOMPARE(panel()->instructionLabel()->text(), QStringLiteral("Click \"Go\" to begin"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(panel()->distanceLabel(i)->text(), QStringLiteral("??"));
        QCOMPARE(panel()->angleLabel(i)->text(), QStringLiteral("??"));
        QCOMPARE(panel()->scoreLabel(i)->text(), QStringLiteral("??"));
    }
    QCOMPARE(panel()->averageDistanceLabel()->text(), QStringLiteral("??"));
    for (QLabel* figure : {panel()->allHitLabel(), panel()->anysHitLabel(), panel()->thisHitLabel(),
                           panel()->averageToAnyLabel(), panel()->averageToThisLabel()})
        QCOMPARE(figure->text(), QStringLiteral("N/A")); // Bob has thrown nothing yet
    for (const Marker& m : m_w.main->parts().markers.playerDarts)
        QVERIFY(!m.visible);
}

// Widgets, mouse events and screen grabs need a QApplication, which QTEST_MAIN creates when the
// Widgets module is in use.
QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
