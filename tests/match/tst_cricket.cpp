// Cricket games played through the real window, "Simple" and "Standard",
// between two persons and against the computer.

#include "app/application.h"
#include "app/mainwindow.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/cricketrules.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "net/opponentdialog.h"
#include "support/modal.h"
#include "support/windowundertest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Mouse events take whole pixels, so the converted point is rounded and a click can land up to
// half a pixel from the board point asked for.
QPoint picture(BoardPoint p)
{
    return boardToPicture(p).toPoint();
}

// The treble, single and double of a cricket number, and the bulls.
BoardPoint treble(int n)
{
    return aimPoint(TargetRing::Triple, n);
}
BoardPoint single(int n)
{
    return aimPoint(TargetRing::Single, n);
}
// Points are measured from the centre of the board at {0, 0}, with y growing towards the 20.
const BoardPoint InnerBull{0, 3};
const BoardPoint OuterBull{0, 14};
// About 150 from the centre and 18 degrees clockwise from the middle of the 20, which is the large
// single bed of the 1, a number that cricket does not count.
const BoardPoint S1{46, 143};
const BoardPoint Miss{0, 240};

} // namespace

class TestCricket : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function and each data row, so no game
    // carries over into the next one.
    void init();
    void cleanup();

    void standardBetweenPersonsClosesEverythingAndWinsOnEqualPoints();
    void pointsScoreUntilTheOtherSideCloses();
    void simpleWinsOnceEverythingIsClosed();
    void theComputerPlaysCricketToTheEnd_data();
    void theComputerPlaysCricketToTheEnd();
    void thePlayerIsShownTheRecommendedTarget();

private:
    // Fetched through m_w on each call, because the window is set up anew for each test and a kept
    // pointer would outlive it.
    PlayPanel* panel() { return m_w.main->parts().play; }
    QString text() { return panel()->gameText()->text(); }
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    void click(BoardPoint p) { QTest::mouseClick(m_w.main->parts().board, Qt::LeftButton, {}, picture(p)); }
    void turn(const QList<BoardPoint>& darts);
    void startAgainstBob(bool simple);
    bool marked(int side, int index) const;
    int value(const QString& sql);

    // Declared before m_w so that it is destroyed after it. One environment serves all tests,
    // while the window is renewed.
    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestCricket::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestCricket::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    // Keeps the computer's turns short, since each must finish within the timeout used in the
    // computer game.
    m_w.main->parts().flow->setThrowInterval(1);
}

void TestCricket::cleanup()
{
    m_w.reset();
}

// Plays one whole turn: the darts are clicked in order and "Ok" confirms them. Fewer than three
// darts may be given.
void TestCricket::turn(const QList<BoardPoint>& darts)
{
    for (const BoardPoint& p : darts)
        click(p);
    press();
}

// Leaves the game at Ann's first turn with no cricket darts thrown. The steps must keep this
// order: form and opponent, the name dialog, then the cork.
void TestCricket::startAgainstBob(bool simple)
{
    QTest::mouseClick(panel()->cricketFormButton(simple ? 0 : 1), Qt::LeftButton);
    QTest::mouseClick(panel()->opponentButton(1), Qt::LeftButton);
    // Set up before the press that opens the dialog, because a modal dialog holds up press() until
    // something answers it.
    whenModal<OpponentNameDialog>([](OpponentNameDialog* d) {
        d->nameEdit()->setText("Bob");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    press();
    // Bob's cork dart, then Ann's, nearer: Ann begins.
    click({0, 30});
    press();
    // 5 from the centre against Bob's 30, so the order of play in all games against Bob is fixed.
    click({0, 5});
    press();
    press();
}

// Side 1 is the opponent and any other value the player. Index 0 is the Bull, 1 to 6 are the
// numbers 20 down to 15. It tells only that some mark is shown, not how many.
bool TestCricket::marked(int side, int index) const
{
    const PlayPanel* panel = m_w.main->parts().play;
    const QLabel* mark = side == 1 ? panel->opponentMarks(index) : panel->playerMarks(index);
    return !mark->pixmap().isNull();
}

// Returns the first column of the first row, or -1 if the query fails or finds no row, so an
// expected 0 cannot be met by a missing game.
int TestCricket::value(const QString& sql)
{
    auto q = m_w.db->run(sql);
    return q && q->next() ? q->value(0).toInt() : -1;
}

void TestCricket::standardBetweenPersonsClosesEverythingAndWinsOnEqualPoints()
{
    startAgainstBob(false);
    QVERIFY(panel()->cricketScoreGroup()->isVisible() && !panel()->x01ScoreGroup()->isVisible());
    QVERIFY(panel()->opponentTotal()->isVisible());
    QCOMPARE(panel()->playerTotal()->text(), QStringLiteral("0"));
    QCOMPARE(text(), QStringLiteral("\nAnn: Throw your darts, mark the board, adjust if necessary, and click \"Ok\""));

    click(treble(20));
    QCOMPARE(text(), QStringLiteral("\nAnn threw: Triple 20\n\nAdjust darts if necessary and click \"Ok\" to continue."));
    click(treble(19));
    click(treble(18));
    QCOMPARE(text(), QStringLiteral("\nAnn threw: Triple 20, Triple 19, and Triple 18\n\n"
                                    "Adjust darts if necessary and click \"Ok\" to continue."));
    // Drops the sounds played so far, so that the comparison sees only what confirming the turn
    // plays.
    m_w.sound->played.clear();
    press();
    QCOMPARE(m_w.sound->files(), QStringList{"applause140.wav"}); // nine marks
    QVERIFY(marked(2, 1) && marked(2, 2) && marked(2, 3) && !marked(2, 0));
    QCOMPARE(m_w.main->parts().flow->cricketMarks().at(1, Side::Player), 3);

    turn({S1, Miss});               // Bob: nothing on a cricket number
    QVERIFY(!marked(1, 1));
    turn({treble(17), treble(16), treble(15)});
    turn({S1});
    // The inner bull counts two marks and the outer one, exactly the three needed, so nothing is
    // left over to score.
    turn({InnerBull, OuterBull});   // the Bull closed: all seven, 0 points each
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann won!"));
    QCOMPARE(text().section('\n', 1, 1), QStringLiteral("Ann won that one."));
    QCOMPARE(value("select points from games where result = 'W'"), 0);
    // Ann's darts only: 3 + 3 + 2. Neither her cork dart nor Bob's darts are counted.
    QCOMPARE(value("select throws from games"), 8);
    // A cricket summary has two lines only.
    QCOMPARE(m_w.main->parts().board->roundSummaryLabel()->text(), QStringLiteral("vs Bob\nWon: 1  Lost: 0"));
}

void TestCricket::pointsScoreUntilTheOtherSideCloses()
{
    startAgainstBob(false);
    turn({treble(20), treble(20), treble(20)}); // 9 marks: 6 beyond three, 120 points
    QCOMPARE(panel()->playerPoints(1)->text(), QStringLiteral("120"));
    QCOMPARE(panel()->playerTotal()->text(), QStringLiteral("120"));
    turn({treble(20)});                         // Bob closes the 20
    // Closing takes all three marks of the treble, and a number without points shows an empty
    // label, not "0".
    QCOMPARE(panel()->opponentPoints(1)->text(), QString());
    // Were the 20 still open for Bob, this dart would make 10 marks and 140 points.
    turn({single(20), Miss});                   // dropped: Ann keeps 9 marks and 120
    QCOMPARE(m_w.main->parts().flow->cricketMarks().at(1, Side::Player), 9);
    QCOMPARE(panel()->playerTotal()->text(), QStringLiteral("120"));
    // A dart on 14 or lower, a wire or a miss changes nothing.
    turn({single(14), {80, 80}, Miss});
    // Index 1 is the 20 that Bob closed. {80, 80} lies at 45 degrees, on the wire between 18 and
    // 4, so index 3 for the 18 must stay 0.
    QCOMPARE(m_w.main->parts().flow->cricketMarks().side(Side::Opponent), (SideMarks{0, 3, 0, 0, 0, 0, 0}));
}

void TestCricket::simpleWinsOnceEverythingIsClosed()
{
    startAgainstBob(true);
    QVERIFY(!panel()->playerTotal()->isVisible() && !panel()->totalCaption()->isVisible());
    turn({treble(20), treble(20), treble(19)});
    // Six marks on the 20 would be worth 60 points in "Standard".
    QCOMPARE(panel()->playerPoints(1)->text(), QString()); // no points in "Simple"
    turn({Miss});
    turn({treble(18), treble(17), treble(16)});
    turn({Miss});
    // Two inner bulls make four marks; the one too many neither scores nor hinders the win.
    turn({treble(15), InnerBull, InnerBull});
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann won!"));
    QCOMPARE(value("select points from games"), 0);
}

void TestCricket::theComputerPlaysCricketToTheEnd_data()
{
    QTest::addColumn<bool>("simple");
    QTest::newRow("Simple") << true;
    QTest::newRow("Standard") << false;
}

void TestCricket::theComputerPlaysCricketToTheEnd()
{
    QFETCH(bool, simple);
    // No opponent is chosen here, which leaves the computer as the other side.
    QTest::mouseClick(panel()->cricketFormButton(simple ? 0 : 1), Qt::LeftButton);
    press();
    click({0, 2});
    press(); // the computer's cork dart
    press();
    const QList<QList<BoardPoint>> plan{{treble(20), treble(19), treble(18)},
                                        {treble(17), treble(16), treble(15)},
                                        {InnerBull, OuterBull, treble(20)}};
    int planned = 0;
    int turns = 0;
    // The limit of 80 counts the turns of both sides and ends the loop if the game never does; the
    // check after the loop then fails.
    while (m_w.main->parts().match.gameUnderWay() && turns++ < 80) {
        if (m_w.main->parts().match.side == Side::Player) {
            // The plan closes all seven targets. After it, repeated darts at the 20 and Bull
            // collect points in "Standard" for as long as the computer has not closed them.
            turn(planned < plan.size() ? plan[planned++] : QList<BoardPoint>{treble(20), treble(20), InnerBull});
        } else {
            // The computer throws on timers, so this keeps handling events until its closing
            // prompt appears. Pressing "Ok" must wait for that.
            QTRY_VERIFY_WITH_TIMEOUT(text().endsWith(QStringLiteral("(Click \"Ok\" to continue)")), 5000);
            QVERIFY(text().startsWith(QStringLiteral("\nI threw: ")));
            QVERIFY(!text().contains(QStringLiteral(" points.")));
            press();
        }
    }
    QVERIFY(!m_w.main->parts().match.gameUnderWay());
    const QString winner = m_w.prompter->last().text;
    // Either side may win, as the computer's darts are not fixed by the test.
    QVERIFY2(winner == QStringLiteral("You won!") || winner == QStringLiteral("I won!"), qPrintable(winner));
    QCOMPARE(value("select count(*) from games where result <> ''"), 1);
}

void TestCricket::thePlayerIsShownTheRecommendedTarget()
{
    QVERIFY(panel()->keepCricketStatsBox()->isChecked()); // as for every new player
    startAgainstBob(false);
    // Nothing marked yet: the bull first.
    const Marker& first = m_w.main->parts().markers.targets[0];
    QVERIFY(first.visible);
    QCOMPARE(markerPoint(first.rect), (BoardPoint{0, 0}));
    click(InnerBull);
    click(OuterBull); // the bull is closed with this turn's darts: treble 20 next
    // targets is indexed by the dart within the turn, so 2 is the marker for the third dart.
    const Marker& third = m_w.main->parts().markers.targets[2];
    QVERIFY(third.visible);
    const BoardPoint t20 = markerPoint(third.rect);
    // The marker's rectangle is converted back to a board point, hence the tolerance of half a
    // unit.
    QVERIFY(std::abs(t20.x) <= 0.5 && std::abs(t20.y - 118) <= 0.5);
    click(treble(20));
    press();
    QCOMPARE(value("select count(*) from gamesdarts"), 4); // the cork dart and three darts
    // dartseq counts from 0, so 2 is the third dart, stored with the target recommended for it.
    QCOMPARE(value("select targetscore from gamesdarts where dartseq = 2"), 20);
}

// Creates the application object before the tests run, which initTestCase() relies on when it uses
// qApp.
QTEST_MAIN(TestCricket)
#include "tst_cricket.moc"
