// The Coach view and the drift of a plotted area through the real window:
// darts seeded into the database, the panel's button and the board clicked,
// then the texts and the board picture read back.

#include "app/application.h"
#include "app/mainwindow.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "review/coachpanel.h"
#include "review/reviewpanel.h"
#include "store/backgroundwork.h"
#include "support/windowundertest.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <random>

using namespace tavlo;
using namespace tavlo::test;

// Drives the Coach view by mouse and menu, each test and data row on a window of its own. init()
// opens the window and keeps a picture of the empty board, and cleanup() takes the window down
// again. A test seeds darts with addPractice(), enters Review mode and presses the coach button;
// the figures arrive later from a worker, so it then either waits for them or does something that
// ends the view while the reading still runs. Pictures taken afterwards are held against the empty
// board to tell whether anything is still drawn on it.
class TestCoachView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theCoachViewTellsWhereATightThrowerShouldAim();
    void underThirtyDartsTheCoachSaysHowManyMore_data();
    void underThirtyDartsTheCoachSaysHowManyMore();
    void theButtonGoesBackToTheScoringAreasAndClearsTheMap();
    void aClickOnTheBoardInTheCoachViewPlotsThatArea();
    void leavingReviewModeClearsTheCoachView();
    void aPlottedAreaShowsItsDriftFromTenDarts_data();
    void aPlottedAreaShowsItsDriftFromTenDarts();
    void aFailedStatementLeavesTheViewAsItWas();
    void aLifetimeOfDartsIsCoachedWhileTheWindowAnswers();
    void aFewThousandDartsAreReadWhileTheWindowAnswers();
    void whatEndsTheCoachViewWhileItReadsLeavesNothingStale_data();
    void whatEndsTheCoachViewWhileItReadsLeavesNothingStale();
    void closingTheWindowWhileTheCoachReadsShowsNothing();

private:
    // Looked up afresh at each call, because the window is replaced between tests and a kept
    // pointer would dangle. None of these three may be used once m_w.main has been reset.
    ReviewPanel* panel() { return m_w.main->parts().review; }
    CoachPanel* coach() { return panel()->coachPanel(); }
    BoardPicture* board() { return m_w.main->parts().board; }
    void enterReview() { m_w.main->menus().reviewMode->trigger(); }
    // Needs enterReview() first, since the button belongs to the review panel, which is hidden
    // outside Review mode. The same button opens the Coach view and closes it again, so a second
    // press is a way back and not a repeat.
    void pressCoachButton() { QTest::mouseClick(panel()->coachButton(), Qt::LeftButton); }
    // Both conditions count: the text alone would also match a label that is hidden, and a visible
    // notice may instead be the one that asks for more darts.
    bool coachReading()
    {
        return coach()->noticeLabel()->isVisible()
            && coach()->noticeLabel()->text() == QStringLiteral("Reading your darts...");
    }
    // The Coach reads on a worker; its figures show once it is done.
    void waitForTheCoach() { QTRY_VERIFY_WITH_TIMEOUT(!coachReading(), 10000); }
    // Lets every reading started so far end and hand back what it read.
    static void letTheReadingsEnd();
    void click(double x, double y);
    void hover(double x, double y);
    QColor pixel(double x, double y);
    // Practice darts at a target, three to a set, landing at the offsets from
    // its aim point.
    void addPractice(int value, int ring, const QList<BoardPoint>& misses);
    static QList<BoardPoint> roundSpread(int darts, double sigma, BoardPoint bias = {});

    // Declared before m_w so that it is destroyed after it: members go in reverse order, and the
    // window was opened on this environment.
    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
    // The board with no plot, heat map or arrow on it, grabbed anew for each test.
    QImage m_bareBoard;
};

// Runs once, before the first test. QTEST_MAIN has already created the application object that
// qApp points to, and the environment made here serves every window opened later.
void TestCoachView::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

// Runs before each test and again for each data row, so no row sees the darts view of the one
// before. The picture must be taken here, before Review mode is entered, or it would not show the
// empty board.
void TestCoachView::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    m_bareBoard = board()->grab().toImage();
}

// Runs after each test and row, after a failed one too, so the next init() starts without an old
// window.
void TestCoachView::cleanup()
{
    m_w.reset();
}

// Two steps are needed: the first lets the workers finish, and the wait then runs the event loop
// so that whatever they queued for the window's thread is delivered. Without the second step a
// test would look at the window before a late result had its chance to show.
void TestCoachView::letTheReadingsEnd()
{
    waitForBackgroundWork();
    QTest::qWait(50);
}

// Moves the pointer to the spot through hover() and then presses there, so the board sees the move
// before the click.
void TestCoachView::click(double x, double y)
{
    hover(x, y);
    QTest::mouseClick(board(), Qt::LeftButton, {}, boardToPicture({x, y}).toPoint());
}

void TestCoachView::hover(double x, double y)
{
    // From a point of its own first: a move to where the pointer already is
    // tells the board nothing.
    QTest::mouseMove(board(), boardToPicture({x + 3.0, y + 3.0}).toPoint());
    // The first stop lies 3 board pixels away on both axes, so this second move is a real one even
    // when the pointer was left at exactly this spot.
    QTest::mouseMove(board(), boardToPicture({x, y}).toPoint());
}

// Takes board coordinates, with the bull at the origin and y growing upwards, and reads a fresh
// grab of the whole board at the nearest picture pixel.
QColor TestCoachView::pixel(double x, double y)
{
    return QColor(board()->grab().toImage().pixel(boardToPicture({x, y}).toPoint()));
}

// The offsets are misses, not landing points: a miss of (-10, 30) at treble 20, whose middle is
// (0, 118), lands at (-10, 148). An empty list writes nothing at all, neither target nor dart.
void TestCoachView::addPractice(int value, int ring, const QList<BoardPoint>& misses)
{
    // Ring 2 is the double and 3 the triple; any other number falls to the single. The bull has no
    // bed to look up and is aimed at through a default BoardPoint.
    const TargetRing target = ring == 2 ? TargetRing::Double : ring == 3 ? TargetRing::Triple : TargetRing::Single;
    const BoardPoint aim = value == bullNumber ? BoardPoint{} : aimPoint(target, value);
    int targetId = 0;
    for (qsizetype i = 0; i < misses.size(); ++i) {
        // Every third dart opens a new target row, and the darts in between reuse its id. So 29
        // darts make 10 targets, the last holding two darts, and 60 darts make 20 full ones.
        if (i % 3 == 0)
            targetId = runFixture(*m_w.db,
                                  "insert into statstargets (creationdate, players_id, targetValue, targetRing)"
                                  " values (?, ?, ?, ?)",
                                  {QDateTime::currentDateTime(), m_w.state->currentPlayerId, value, ring})
                           .lastInsertId()
                           .toInt();
        const BoardPoint at{aim.x + misses[i].x, aim.y + misses[i].y};
        // The score comes from where the dart landed, not from the target, so a wide miss is
        // stored with the number and multiplier of the bed it hit.
        const DartScore s = pointScore(at.x, at.y);
        runFixture(*m_w.db,
                   "insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
                   " values (?, ?, ?, ?, ?, ?, ?, ?)",
                   {m_w.state->currentPlayerId, targetId, int(i % 3), at.x, at.y,
                    std::hypot(misses[i].x, misses[i].y), s.number, s.multiplier});
    }
}

// The generator starts from the same seed at every call, so equal arguments give equal misses and
// a test sees the same darts on each run. Sigma is the spread along each axis in board pixels;
// bias shifts the whole cloud.
QList<BoardPoint> TestCoachView::roundSpread(int darts, double sigma, BoardPoint bias)
{
    std::mt19937 gen(11);
    std::normal_distribution<double> normal;
    QList<BoardPoint> misses;
    for (int i = 0; i < darts; ++i) {
        const double dx = sigma * normal(gen);
        misses.append({bias.x + dx, bias.y + sigma * normal(gen)});
    }
    return misses;
}

void TestCoachView::theCoachViewTellsWhereATightThrowerShouldAim()
{
    // Two targets with 150 darts each, the misses being identical because roundSpread() repeats
    // itself. Together they are the 300 darts the count label must name further down.
    addPractice(20, 3, roundSpread(150, 4.0));
    addPractice(19, 3, roundSpread(150, 4.0));
    enterReview();
    QCOMPARE(panel()->coachButton()->text(), QStringLiteral("Coach"));
    pressCoachButton();
    waitForTheCoach();

    QVERIFY(panel()->coachShown());
    QVERIFY(coach()->isVisible());
    QCOMPARE(panel()->coachButton()->text(), QStringLiteral("Scoring Areas"));
    QVERIFY(!coach()->noticeLabel()->isVisible());
    QCOMPARE(coach()->bestAreaLabel()->text(), QStringLiteral("Triple 20"));
    // Captures the number alone, so that it can be compared as a double and matched with the
    // legend. Exactly one decimal is asked for.
    const QRegularExpression perThree(QStringLiteral("^(\\d+\\.\\d) per 3 darts$"));
    const auto best = perThree.match(coach()->bestScoreLabel()->text());
    const auto t20 = perThree.match(coach()->treble20Label()->text());
    QVERIFY2(best.hasMatch(), qPrintable(coach()->bestScoreLabel()->text()));
    QVERIFY2(t20.hasMatch(), qPrintable(coach()->treble20Label()->text()));
    // The best area is chosen over the whole board, treble 20 included, so its score can't be
    // lower than treble 20's. It may be equal, as both can be the same figure after rounding to
    // one decimal.
    QVERIFY(best.captured(1).toDouble() >= t20.captured(1).toDouble());
    // Three darts in treble 20 make 180 at most; with a spread of only 4 pixels the expected score
    // has to stay well up towards that.
    QVERIFY2(t20.captured(1).toDouble() > 140.0, qPrintable(t20.captured(1)));
    QCOMPARE(coach()->legendTopLabel()->text(), best.captured(1));
    QCOMPARE(coach()->dartCountLabel()->text(), QStringLiteral("From 300 darts."));
    // Either wording is right, since a cloud centred almost on the aim may have no drift worth
    // naming.
    QVERIFY2(coach()->driftLabel()->text().endsWith(QLatin1String(" of the aim"))
                 || coach()->driftLabel()->text() == QLatin1String("On the aim"),
             qPrintable(coach()->driftLabel()->text()));
    QVERIFY(coach()->wildLabel()->text().endsWith(QLatin1Char('%')));
    QVERIFY(coach()->spreadLabel()->text().contains(QLatin1String("\" by ")));

    // The hover reads the expected score of aiming at the point under it.
    hover(0.0, 118.0);
    QVERIFY(board()->hoverLabel()->isVisible());
    QVERIFY2(QRegularExpression(QStringLiteral("^Triple 20: \\d+\\.\\d per 3 darts$"))
                 .match(board()->hoverLabel()->text())
                 .hasMatch(),
             qPrintable(board()->hoverLabel()->text()));

    // The heat map lies over the whole board.
    const QImage shown = board()->grab().toImage();
    for (const BoardPoint p : {BoardPoint{0, 150}, BoardPoint{-150, 0}, BoardPoint{60, -60}}) {
        // Three spots in different beds, far apart, each differing from the empty board: a map
        // covering just the area around treble 20 would fail here.
        const QPoint at = boardToPicture(p).toPoint();
        QVERIFY(shown.pixel(at) != m_bareBoard.pixel(at));
    }
    QVERIFY(m_w.prompter->shown.isEmpty());
}

// The two ends of the range below thirty: 30 - 0 = 30 takes the plural "darts", 30 - 29 = 1 the
// singular "dart".
void TestCoachView::underThirtyDartsTheCoachSaysHowManyMore_data()
{
    QTest::addColumn<int>("darts");
    QTest::addColumn<QString>("notice");
    QTest::newRow("a player without darts needs thirty") << 0 << "The coach needs 30 more darts.";
    QTest::newRow("twenty-nine darts need one more") << 29 << "The coach needs 1 more dart.";
}

void TestCoachView::underThirtyDartsTheCoachSaysHowManyMore()
{
    QFETCH(int, darts);
    QFETCH(QString, notice);
    addPractice(20, 3, roundSpread(darts, 10.0));
    enterReview();
    pressCoachButton();
    waitForTheCoach();
    QVERIFY(panel()->coachShown());
    QCOMPARE(coach()->noticeLabel()->text(), notice);
    QVERIFY(coach()->noticeLabel()->isVisible());
    QVERIFY(!coach()->bestAreaLabel()->isVisible());
    // With too few darts the view opens, but no heat map may be drawn, so the whole board picture
    // equals the empty one.
    QCOMPARE(board()->grab().toImage(), m_bareBoard);
}

void TestCoachView::theButtonGoesBackToTheScoringAreasAndClearsTheMap()
{
    addPractice(20, 3, roundSpread(60, 6.0));
    enterReview();
    pressCoachButton();
    waitForTheCoach();
    // Shows that there was a map to clear; without this check the comparison after the second
    // press could pass with nothing ever drawn.
    QVERIFY(board()->grab().toImage() != m_bareBoard);
    pressCoachButton();
    QVERIFY(!panel()->coachShown());
    QVERIFY(panel()->areaGroup(FigureColumn::Practice)->isVisible());
    QCOMPARE(panel()->coachButton()->text(), QStringLiteral("Coach"));
    QCOMPARE(board()->grab().toImage(), m_bareBoard);
    // The hover counts darts again.
    hover(0.0, 118.0);
    QCOMPARE(board()->hoverLabel()->text(), QStringLiteral("Triple 20 -- 60 darts."));
}

// The click comes without waiting for the Coach, so the reading may still be under way. The plot
// has to win in either case and the panel has to leave the Coach view.
void TestCoachView::aClickOnTheBoardInTheCoachViewPlotsThatArea()
{
    addPractice(20, 3, roundSpread(60, 6.0));
    enterReview();
    pressCoachButton();
    click(0, 118);
    QVERIFY(!panel()->coachShown());
    QCOMPARE(panel()->areaGroup(FigureColumn::Totals)->title(), QStringLiteral("Totals: Triple 20"));
    QCOMPARE(panel()->dartCountLabel(FigureColumn::Totals)->text(), QStringLiteral("60"));
    QVERIFY(panel()->areaDriftLabel()->text().endsWith(QLatin1String("From 60 darts.")));
}

// Practice mode is chosen right after the button, again without a wait. The second entry then
// checks that Review mode opens on the scoring areas and not on the Coach view it was left in.
void TestCoachView::leavingReviewModeClearsTheCoachView()
{
    addPractice(20, 3, roundSpread(60, 6.0));
    enterReview();
    pressCoachButton();
    m_w.main->menus().practiceMode->trigger();
    QVERIFY(!panel()->isVisible());
    QCOMPARE(board()->grab().toImage(), m_bareBoard);
    enterReview();
    QVERIFY(!panel()->coachShown());
    QCOMPARE(panel()->coachButton()->text(), QStringLiteral("Coach"));
    QCOMPARE(board()->grab().toImage(), m_bareBoard);
}

// Nine and ten darts lie on both sides of the limit. The upward part of the drift is told first:
// 30 pixels are 0.965" or 2.451 cm, 10 pixels to the left 0.321" or 0.817 cm.
void TestCoachView::aPlottedAreaShowsItsDriftFromTenDarts_data()
{
    QTest::addColumn<int>("darts");
    QTest::addColumn<bool>("centimetres");
    QTest::addColumn<QString>("text");
    // Every dart 30 pixels above and 10 to the left of treble 20's middle.
    QTest::newRow("nine darts are too few") << 9 << false << "Too few darts for a drift: 9 of 10.";
    QTest::newRow("ten darts show the drift in inches")
        << 10 << false << "0.965\" high and 0.321\" left of the aim\r\nFrom 10 darts.";
    QTest::newRow("ten darts show the drift in centimetres")
        << 10 << true << "2.451 cm high and 0.817 cm left of the aim\r\nFrom 10 darts.";
}

void TestCoachView::aPlottedAreaShowsItsDriftFromTenDarts()
{
    QFETCH(int, darts);
    QFETCH(bool, centimetres);
    QFETCH(QString, text);
    addPractice(20, 3, QList<BoardPoint>(darts, BoardPoint{-10.0, 30.0}));
    m_w.state->useCentimeters = centimetres;
    enterReview();
    // Entering Review mode plots nothing, so the drift reads as unknown until the click.
    QCOMPARE(panel()->areaDriftLabel()->text(), QStringLiteral("??"));
    click(0, 118);
    QCOMPARE(panel()->areaDriftLabel()->text(), text);

    // The arrow runs from the aim point towards where the darts land; with
    // too few darts nothing but the dots is drawn.
    const QColor onArrow = pixel(-5.0, 133.0);
    // The point tested is halfway between the aim (0, 118) and the darts at (-10, 148), about 16
    // pixels from either end, so no dot reaches it. Strong blue with little red means the arrow is
    // there.
    const bool drawn = onArrow.blue() > 150 && onArrow.red() < 100;
    QCOMPARE(drawn, darts >= 10);
}

void TestCoachView::aFailedStatementLeavesTheViewAsItWas()
{
    addPractice(20, 3, roundSpread(60, 6.0));
    enterReview();
    click(0, 118);
    const QImage plot = board()->grab().toImage();
    // Renamed only after the plot, which must succeed first to leave something to compare with.
    // The Coach's reading then fails for want of the table.
    runFixture(*m_w.db, "alter table gamesdarts rename to gamesdarts_elsewhere");
    pressCoachButton();
    // Polled, because the error shows only once the reading has come back. The checks below need
    // that moment behind them, as they look at the view after it was put back.
    QTRY_COMPARE(m_w.prompter->shown.size(), 1);
    QCOMPARE(m_w.prompter->last().kind, Shown::Error);
    QVERIFY(!panel()->coachShown());
    QCOMPARE(panel()->coachButton()->text(), QStringLiteral("Coach"));
    QCOMPARE(panel()->areaGroup(FigureColumn::Totals)->title(), QStringLiteral("Totals: Triple 20"));
    QCOMPARE(board()->grab().toImage(), plot);
}

void TestCoachView::aLifetimeOfDartsIsCoachedWhileTheWindowAnswers()
{
    // More darts than are read while the click waits.
    QVERIFY(m_w.db->inTransaction([&] {
        // One transaction around 20100 darts and their 6700 targets, so that the inserts are not
        // committed one by one. Returning true reports success to inTransaction().
        addPractice(20, 3, roundSpread(20100, 4.0));
        return true;
    }));
    enterReview();
    pressCoachButton();
    // Nothing between the press and these checks runs the event loop, so they see the window just
    // as the click left it.
    QVERIFY(panel()->coachShown());
    QVERIFY(coach()->noticeLabel()->isVisible());
    QCOMPARE(coach()->noticeLabel()->text(), QStringLiteral("Reading your darts..."));
    QTRY_COMPARE_WITH_TIMEOUT(coach()->bestAreaLabel()->text(), QStringLiteral("Triple 20"), 10000);
    QVERIFY(!coach()->noticeLabel()->isVisible());
    QCOMPARE(coach()->dartCountLabel()->text(), QStringLiteral("From 20100 darts."));
    QVERIFY(m_w.prompter->shown.isEmpty());
}

// The same promise for a smaller number of darts: 5000 too are read after the click has been
// answered. It also checks that the best area stays hidden until its figures are there.
void TestCoachView::aFewThousandDartsAreReadWhileTheWindowAnswers()
{
    QVERIFY(m_w.db->inTransaction([&] {
        addPractice(20, 3, roundSpread(5000, 4.0));
        return true;
    }));
    enterReview();
    pressCoachButton();
    // The window has answered the click before the darts are read.
    QVERIFY(panel()->coachShown());
    QVERIFY(coach()->noticeLabel()->isVisible());
    QVERIFY(coachReading());
    QVERIFY(!coach()->bestAreaLabel()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(coach()->bestAreaLabel()->text(), QStringLiteral("Triple 20"), 10000);
    QVERIFY(coach()->bestAreaLabel()->isVisible());
    QCOMPARE(coach()->dartCountLabel()->text(), QStringLiteral("From 5000 darts."));
    QVERIFY(board()->grab().toImage() != m_bareBoard);
}

// Each row names one way out of the view; the word is matched in the test body, where anything
// other than the first three means a click on the board.
void TestCoachView::whatEndsTheCoachViewWhileItReadsLeavesNothingStale_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("switching to another player") << "player";
    QTest::newRow("leaving Review mode") << "mode";
    QTest::newRow("going back to the scoring areas") << "button";
    QTest::newRow("a click on the board") << "click";
}

void TestCoachView::whatEndsTheCoachViewWhileItReadsLeavesNothingStale()
{
    QFETCH(QString, what);
    QVERIFY(m_w.db->inTransaction([&] {
        addPractice(20, 3, roundSpread(1500, 4.0));
        return true;
    }));
    // Bob is stored before the reading starts, so that switching to him later changes only the
    // state. An id of 0 stands for a failed insert and stops the test.
    const int bob = m_w.store->addPlayer(QStringLiteral("Bob")).value_or(0);
    QVERIFY(bob != 0);
    enterReview();
    pressCoachButton();
    QVERIFY(coachReading());
    if (what == QLatin1String("player")) {
        m_w.state->currentPlayerId = bob;
        m_w.state->currentPlayerName = QStringLiteral("Bob");
        // Sent after id and name are both set, so whoever listens finds the new player complete.
        emit m_w.state->currentPlayerChanged(true);
    } else if (what == QLatin1String("mode")) {
        m_w.main->menus().practiceMode->trigger();
    } else if (what == QLatin1String("button")) {
        pressCoachButton();
    } else {
        click(0, 118);
    }
    // Both parts are needed: leaving Review mode hides the panel itself, the other ways out keep
    // it visible and change what it shows.
    const auto coachOnScreen = [&] { return panel()->isVisible() && panel()->coachShown(); };
    QVERIFY(!coachOnScreen());
    // Taken before the reading ends and compared after it, so a heat map that arrives late would
    // show as a difference.
    const QImage after = board()->grab().toImage();
    letTheReadingsEnd();
    // Ann's figures never come up over what is shown now.
    QVERIFY(!coachOnScreen());
    QCOMPARE(coach()->bestAreaLabel()->text(), QString());
    QCOMPARE(board()->grab().toImage(), after);
    QVERIFY(m_w.prompter->shown.isEmpty());
    if (what == QLatin1String("player")) {
        // Bob's own Coach view tells his own darts.
        pressCoachButton();
        waitForTheCoach();
        QCOMPARE(coach()->noticeLabel()->text(), QStringLiteral("The coach needs 30 more darts."));
    }
}

void TestCoachView::closingTheWindowWhileTheCoachReadsShowsNothing()
{
    QVERIFY(m_w.db->inTransaction([&] {
        addPractice(20, 3, roundSpread(1500, 4.0));
        return true;
    }));
    enterReview();
    pressCoachButton();
    QVERIFY(coachReading());
    // Destroys the window and its panels with the reading still under way. The wait then lets late
    // events arrive, and only the prompter, which belongs to m_w and not to the window, may be
    // looked at from here on.
    m_w.main.reset();
    QTest::qWait(50);
    QVERIFY(m_w.prompter->shown.isEmpty());
}

// Supplies main() with a QApplication and runs the private slots. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCoachView)
#include "tst_coachview.moc"
