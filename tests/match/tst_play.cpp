// Whole '01 games played through the real window: options, the cork throw,
// every turn marked on the board and confirmed, the computer's turns, and
// what ends up in the database.

#include "app/application.h"
#include "app/mainwindow.h"
#include "board/boardinteraction.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "match/x01rules.h"
#include "net/opponentdialog.h"
#include "progress/matchsummary.h"
#include "support/backgroundjobs.h"
#include "support/modal.h"
#include "support/windowundertest.h"
#include "support/writetrouble.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Clicks on the board widget take pixel positions, so each board point passes through
// boardToPicture() and is rounded to the nearest pixel. A marked dart can therefore lie a fraction
// of a pixel away from the point asked for.
QPoint picture(double x, double y)
{
    return boardToPicture({x, y}).toPoint();
}

// Board points in the middle of well-known areas.
const BoardPoint T20{0, 118};
// The distance from the centre (0, 0) picks the ring: sqrt(37² + 112²) is about 118 for this
// treble, the singles here lie near 150 and the doubles near 196. At 240 a dart is off the scoring
// area. Moving a point means keeping both its angle and this distance.
const BoardPoint T19{-37, -112};
const BoardPoint T17{36, -112};
const BoardPoint S20{0, 150};
const BoardPoint S1{46, 143};
const BoardPoint D12{-115, 159};
const BoardPoint D16{-159, -115};
const BoardPoint S16{-121, -88};
const BoardPoint D3{0, -196};
const BoardPoint Miss{0, 240};
const BoardPoint Bull{0, 2};

// "A, B, and C".
QString listed(const QStringList& names)
{
    // value(0) yields an empty string for an empty list, where names[0] would be out of range.
    QString list = names.value(0);
    // The last name is joined with ", and " even when there are just two, so two darts read "A,
    // and B". The expected sentences are compared letter by letter with the window's text, so this
    // comma matters.
    for (qsizetype i = 1; i < names.size(); ++i)
        list += (i == names.size() - 1 ? QStringLiteral(", and ") : QStringLiteral(", ")) + names[i];
    return list;
}

} // namespace

// Qt Test calls the private slots: initTestCase() once, then init() and cleanup() around each test
// and around each data row. Each test thus begins with the window that init() has just shown. The
// tests drive the game through the helpers below, with real mouse clicks, and read results from
// the widgets, the flow, the recording prompter and sound objects, and the database.
class TestPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theOptionsFollowTheirRules();
    void twoPersonsPlay501WithDoubleOutToTheEnd();
    void playAgainKeepsTheOptionsAndTheRoundFigures();
    void doubleInCountsFromTheDoublingDart();
    void bustsAndFinishesFollowTheOutRules_data();
    void bustsAndFinishesFollowTheOutRules();
    void aTurnWithOneDartCountsOnlyThatDart();
    void resetStatsLeavesTheGameWhoseRecordItDeleted();
    void aLongGameKeepsTheScoreLeftInViewInBothColumns();
    void theComputerPlaysEveryLevelToTheEnd_data();
    void theComputerPlaysEveryLevelToTheEnd();
    void whatTheComputerAnnouncesIsWhatOkScores_data();
    void whatTheComputerAnnouncesIsWhatOkScores();
    void theComputerThrowsOneDartPerTickAndNoMore();
    void quittingDuringTheComputersTurnStopsItsDarts();
    void leavingPlayModeAbandonsTheGame();
    void corkDistancesAreShownAndComparedInTheUnit();
    void theShownSummaryLabelsReadTheBoardBeneathThem();
    void keepTargetStatsRecordsThePlayersDartsWithTheirTargets();
    void aTurnThatCannotBeStoredWholeLeavesNoneOfItsDarts();
    void aGameEndThatCannotBeStoredIsRetriedAndStoredOnce_data();
    void aGameEndThatCannotBeStoredIsRetriedAndStoredOnce();
    void aMatchAgainstTheComputerIsPlayedLegByLegToItsEnd();

private:
    // The widgets are looked up through m_w.main at each call and not kept in members, because
    // init() and cleanup() run around every test and a stored pointer could outlive its window.
    PlayPanel* panel() { return m_w.main->parts().play; }
    BoardPicture* board() { return m_w.main->parts().board; }
    MatchFlow* flow() { return m_w.main->parts().flow; }
    QString text() { return panel()->gameText()->text(); }
    void choose(QAbstractButton* option) { QTest::mouseClick(option, Qt::LeftButton); }
    // One button carries the whole game. Depending on the state its caption is "Start Game",
    // "Confirm Dart", "Ok", "Play Again" or the next-leg caption, so what a press does depends on
    // the steps taken before it.
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    void click(BoardPoint p) { QTest::mouseClick(board(), Qt::LeftButton, {}, picture(p.x, p.y)); }
    void turn(const QList<BoardPoint>& darts);
    void startAgainst(const QString& name);
    void playTo32(bool doubleOut);
    void cork(BoardPoint opponent, BoardPoint player);
    int value(const QString& sql, const QVariantList& values = {});

    // Shared by all tests. It is declared before m_w, so it is destroyed after m_w. It is a
    // pointer because the environment is built in initTestCase() and not together with the test
    // object.
    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestPlay::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestPlay::init()
{
    // A failed check in init() makes Qt Test skip the test function, so no test runs against a
    // window that did not come up.
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    // The interval is in milliseconds. One millisecond lets the computer's turns finish almost at
    // once; tests that need to act while the computer is still throwing set a longer interval
    // themselves.
    flow()->setThrowInterval(1);
}

void TestPlay::cleanup()
{
    m_w.reset();
}

// Marks the darts for whichever side is on turn and confirms them with one press. The list may
// hold fewer than three darts, and the remaining ones then count as not thrown.
void TestPlay::turn(const QList<BoardPoint>& darts)
{
    for (const BoardPoint& p : darts)
        click(p);
    press();
}

// Starts a game against a person at this board, named in the dialog.
void TestPlay::startAgainst(const QString& name)
{
    choose(panel()->opponentButton(1));
    // The handler is registered before press(), because the name dialog comes up as a result of
    // that click and has to be answered while it is open. The name is captured by value since the
    // handler runs later.
    whenModal<OpponentNameDialog>([name](OpponentNameDialog* d) {
        d->nameEdit()->setText(name);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    press();
}

// 501 against Bob, who scores 1 a turn, until Ann has 32 left; then it is
// Ann's turn.
void TestPlay::playTo32(bool doubleOut)
{
    // The game is chosen first because choosing it sets the Double In and Double Out boxes to that
    // game's defaults. The setChecked() below would be overwritten if it came earlier.
    choose(panel()->gameButton(2));
    panel()->doubleOutBox()->setChecked(doubleOut);
    startAgainst("Bob");
    // Ann's dart at 5 is nearer the bull than Bob's at 30, so Ann throws first. The press() after
    // cork() acknowledges the result and opens her first turn.
    cork({0, 30}, {0, 5});
    press();
    turn({T20, T20, T20});
    turn({S1});
    turn({T20, T20, T20});
    turn({S1});
    // 57 + 51 + 1 = 109 takes Ann from 141 to 32. Before that, two turns of 180 took her from 501
    // to 321 and 141.
    turn({T19, T17, S1});
    // Checked before Bob's last turn. A mismatch returns from this helper alone; the failure is
    // still recorded against the running test.
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n321\n141\n32"));
    // Bob's third single 1 hands the turn back to Ann, so callers can throw her next darts
    // straight away.
    turn({S1});
}

// Both cork darts of a game between persons: side 1 first.
void TestPlay::cork(BoardPoint opponent, BoardPoint player)
{
    // Each side marks one dart and confirms it by itself. Afterwards the window shows who goes
    // first and waits for "Ok", so a caller needs one more press() before the first turn.
    click(opponent);
    press();
    click(player);
    press();
}

int TestPlay::value(const QString& sql, const QVariantList& values)
{
    // A failed query or an empty result gives -1, which no count(*) can return. A check for 0 rows
    // therefore cannot pass because the query itself went wrong.
    auto q = m_w.db->run(sql, values);
    return q && q->next() ? q->value(0).toInt() : -1;
}

void TestPlay::theOptionsFollowTheirRules()
{
    // Button 2 is 501, button 1 is 301 and button 0 is cricket. Choosing 501 leaves Double In off
    // and Double Out on, while choosing 301 turns both on.
    choose(panel()->gameButton(2));
    QVERIFY(panel()->x01OptionsGroup()->isVisible() && !panel()->cricketOptionsGroup()->isVisible());
    QVERIFY(!panel()->doubleInBox()->isChecked() && panel()->doubleOutBox()->isChecked());
    QCOMPARE(panel()->x01ScoreGroup()->title(), QStringLiteral("501 Score"));
    choose(panel()->gameButton(1));
    QVERIFY(panel()->doubleInBox()->isChecked() && panel()->doubleOutBox()->isChecked());
    QCOMPARE(panel()->opponentScoreColumn()->text(), QStringLiteral("301"));
    // Both boxes are ticked for a new player; unticking one unticks both.
    QVERIFY(panel()->keepX01StatsBox()->isChecked() && panel()->keepCricketStatsBox()->isChecked());
    choose(panel()->keepX01StatsBox());
    QVERIFY(!panel()->keepCricketStatsBox()->isChecked());
    // Button 1 is a person at this board, for whom a skill level has no meaning, so the whole
    // group is disabled. Button 0, the computer, enables it again.
    choose(panel()->opponentButton(1));
    QVERIFY(!panel()->skillChoiceGroup()->isEnabled());
    choose(panel()->opponentButton(0));
    QVERIFY(panel()->skillChoiceGroup()->isEnabled());
    // This level stays disabled although its group is enabled: a new player has no recorded darts
    // yet, and the label asks for 200 more samples.
    QVERIFY(!panel()->skillButton(3)->isEnabled());
    QCOMPARE(panel()->youSamplesLabel()->text(), QStringLiteral("200 more samples needed."));
}

void TestPlay::twoPersonsPlay501WithDoubleOutToTheEnd()
{
    choose(panel()->gameButton(2));
    choose(panel()->keepX01StatsBox()); // off: no dart is kept
    startAgainst("Bob");
    QCOMPARE(panel()->startButton()->text(), QStringLiteral("Confirm Dart"));
    // The button cannot confirm anything until a dart is marked; the same holds at the start of
    // each turn.
    QVERIFY(!panel()->startButton()->isEnabled());
    QCOMPARE(text(), QStringLiteral("\nBob: Throw the cork.  Mark where your dart went on the board, adjust if "
                                    "necessary, and click \"Confirm Dart\""));
    QVERIFY(panel()->x01ScoreGroup()->isVisible() && !panel()->gameChoiceGroup()->isVisible());
    QCOMPARE(panel()->opponentX01Name()->text(), QStringLiteral("Bob"));
    // The row in games is inserted when the game starts, with its result still open. The end of
    // the game fills in that same row, and an abandoned game leaves it as it is.
    QCOMPARE(value("select count(*) from games where opponent = 'Bob' and result = ''"), 1);

    cork({0, 30}, {0, 5});
    // Distances are shown in inches by default. The points lie 30 and 5 board units from the
    // centre, and at about 0.0322 inches per unit that gives 0.965 and 0.16.
    QCOMPARE(text(), QStringLiteral("\nBob's dart: 0.965\"\nAnn's dart: 0.16\"\n\nAnn goes first.\n(Click \"Ok\")"));
    QCOMPARE(panel()->startButton()->text(), QStringLiteral("Ok"));
    press();
    QCOMPARE(text(), QStringLiteral("\nAnn: Throw your darts, mark the board, adjust if necessary, and click "
                                    "\"Ok\"\n\nRecommend T20 next."));
    QVERIFY(!panel()->startButton()->isEnabled()); // nothing to confirm yet

    click(T20);
    QCOMPARE(text(), QStringLiteral("\nAnn threw: Triple 20 for 60 points.\n\nRecommend T20 next."));
    click(T20);
    click(T20);
    QCOMPARE(text(), QStringLiteral("\nAnn threw: Triple 20, Triple 20, and Triple 20 for 180 points.\n\n"
                                    "Adjust darts if necessary and click \"Ok\" to continue."));
    // Marking darts also plays sounds, so the list is cleared here. What follows is then the
    // sounds of the confirming press alone.
    m_w.sound->played.clear();
    press();
    QCOMPARE(m_w.sound->files(), QStringList{"applause140.wav"});
    QVERIFY(m_w.sound->played[0].wait);
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n321"));
    QVERIFY(text().startsWith(QStringLiteral("\nBob: Throw your darts")));

    turn({S1, S1, S1});                 // Bob: 3
    // A turn that scores adds a line to the column: 501 - 3 = 498.
    QCOMPARE(panel()->opponentScoreColumn()->text(), QStringLiteral("501\n498"));
    turn({T20, T20, T20});              // Ann: 141 left
    turn({Miss, Miss, Miss});           // Bob: nothing
    // A turn that scores nothing adds no line. It puts a star behind the score that stands, so the
    // column still has two lines.
    QCOMPARE(panel()->opponentScoreColumn()->text(), QStringLiteral("501\n498*"));
    // With 141 left Ann can finish in one turn, so her prompt ends with the checkout from the
    // chart. The chart is asked with the Double rule because Double Out is on for 501.
    QVERIFY2(text().endsWith(QStringLiteral("\n\nBest Out: ") + m_w.chart.text(OutRule::Double, 141)), qPrintable(text()));
    m_w.sound->played.clear();
    // 60 + 57 + 24 = 141. The last dart is a double, as Double Out demands.
    turn({T20, T19, D12});              // Ann checks out 141
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann won!"));
    QCOMPARE(m_w.prompter->last().title, QStringLiteral("Good Game!"));
    QVERIFY(m_w.sound->files().contains("applausewin.wav"));
    // The finishing turn writes "Winner!" where the score 0 would stand.
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n321\n141\nWinner!"));
    QCOMPARE(text(), QStringLiteral("\nAnn won that one.\n\nClick \"Play Again\" to play the same game, or "
                                    "\"Quit Game\" to change options."));
    QCOMPARE(panel()->startButton()->text(), QStringLiteral("Play Again"));
    QVERIFY(panel()->quitButton()->isEnabled());

    auto row = m_w.db->run("select result, throws, points, bestset, outset, gametype from games");
    QVERIFY(row && row->next());
    QCOMPARE(row->value(0).toString(), QStringLiteral("W"));
    // Throws counts Ann's darts alone: three turns of three. The best set is one of her 180s, and
    // outset is the score she checked out from, 141.
    QCOMPARE(row->value(1).toInt(), 9);
    QCOMPARE(row->value(2).toInt(), 501);
    QCOMPARE(row->value(3).toInt(), 180);
    QCOMPARE(row->value(4).toInt(), 141);
    // The stored game type for 501 is 3, although its button has index 2.
    QCOMPARE(row->value(5).toInt(), 3);
    QCOMPARE(value("select count(*) from gamesdarts"), 0); // "Keep Target Stats" was off
    QVERIFY(board()->roundSummaryLabel()->isVisible());
    QCOMPARE(board()->roundSummaryLabel()->text(),
             QStringLiteral("vs Bob\nWon: 1  Lost: 0\nBest Leg: 9\nBest out: 141"));

    // After the game clicks on the board do nothing, and quitting asks nothing.
    const MarkerSets before = m_w.main->parts().markers;
    click(S20);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_w.main->parts().markers.playerDarts[i].rect, before.playerDarts[i].rect);
    // The number of boxes shown is compared, and not the last box, because the last one would
    // still be "Ann won!" from the end of the game.
    const int shown = m_w.prompter->shown.size();
    QTest::mouseClick(panel()->quitButton(), Qt::LeftButton);
    QCOMPARE(m_w.prompter->shown.size(), shown);
    QVERIFY(panel()->gameChoiceGroup()->isVisible());
    QCOMPARE(panel()->startButton()->text(), QStringLiteral("Start Game"));
}

void TestPlay::playAgainKeepsTheOptionsAndTheRoundFigures()
{
    // Without Double Out two single 16s may finish the 32 that is left.
    playTo32(false);
    turn({S16, S16, S1}); // the third dart is never counted: 0 left after the second
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann won!"));
    // Nine darts bring Ann to 32 and two more finish. The third dart was marked on the board but
    // is not counted.
    QCOMPARE(flow()->throws(), 11);
    // section('\n', 1, 1) takes the second line of the label, which holds the won and lost games.
    QCOMPARE(board()->roundSummaryLabel()->text().section('\n', 1, 1), QStringLiteral("Won: 1  Lost: 0"));

    m_w.prompter->clear();
    press(); // Play Again: no opponent dialog, the same opponent
    QCOMPARE(panel()->startButton()->text(), QStringLiteral("Confirm Dart"));
    QVERIFY(text().startsWith(QStringLiteral("\nBob: Throw the cork.")));
    QCOMPARE(board()->roundSummaryLabel()->text().section('\n', 1, 1), QStringLiteral("Won: 1  Lost: 0"));
    // Playing again inserts a new row and leaves the finished game's row alone.
    QCOMPARE(value("select count(*) from games"), 2);
    QVERIFY(m_w.prompter->shown.isEmpty());

    // Changing an option before starting clears the round's figures.
    m_w.prompter->answers = {true};
    // The replayed game is already under way, so quitting asks first and receives the Yes prepared
    // above.
    QTest::mouseClick(panel()->quitButton(), Qt::LeftButton);
    choose(panel()->gameButton(1));
    startAgainst("Bob");
    QCOMPARE(board()->roundSummaryLabel()->text().section('\n', 1, 1), QStringLiteral("Won: 0  Lost: 0"));
}

void TestPlay::doubleInCountsFromTheDoublingDart()
{
    choose(panel()->gameButton(1)); // 301 with Double In and Double Out
    startAgainst("Bob");
    cork({0, 30}, {0, 5});
    press();
    QVERIFY(text().endsWith(QStringLiteral("\n\nYou have not yet doubled in.")));
    QVERIFY(!text().contains(QStringLiteral("Best Out")));
    click(S20);
    QVERIFY(text().endsWith(QStringLiteral("Recommend D20 next.")));
    // Before the first double, darts are marked and named but score nothing, and the recommended
    // target becomes a double.
    QVERIFY(text().contains(QStringLiteral("for 0 points.")));
    click(S20);
    click(S20);
    press();
    // Three single 20s add up to 60, but without a double none of it counts and the column shows
    // "301*".
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann didn't double in."));
    // The title is one of several, so the test checks that it belongs to the list, while the text
    // is fixed and compared exactly.
    QVERIFY(didNotDoubleInTitles().contains(m_w.prompter->last().title));
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("301*"));
    turn({S1, S1, S1});
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Bob didn't double in."));
    // The first single 20 comes before the double and is lost. D3 opens the score with 6 and the
    // last dart adds 20, so 301 - 26 = 275.
    turn({S20, D3, S20}); // doubles in on the second dart: 6 + 20
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann doubled in!"));
    QVERIFY(doubledInTitles().contains(m_w.prompter->last().title));
    // The star from the first turn stays on its line, and the scoring turn adds a new line under
    // it.
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("301*\n275"));
    QCOMPARE(flow()->bestSetThisGame(), 26);
}

void TestPlay::bustsAndFinishesFollowTheOutRules_data()
{
    // 501 between persons; Ann brings her score to 32 in three turns and
    // then throws the last turn.
    QTest::addColumn<bool>("doubleOut");
    QTest::addColumn<QList<BoardPoint>>("last");
    QTest::addColumn<bool>("won");
    QTest::addColumn<int>("counted"); // darts read before the counting stopped
    QTest::newRow("double 16 checks out") << true << QList<BoardPoint>{D16} << true << 1;
    // The score does reach 0, but on a single, so with Double Out the whole turn is void.
    QTest::newRow("two single 16s bust with double out") << true << QList<BoardPoint>{S16, S16} << false << 2;
    QTest::newRow("two single 16s finish without it") << false << QList<BoardPoint>{S16, S16} << true << 2;
    // 60 is more than the 32 left, so the first dart ends the turn. The two double 16s after it
    // are ignored, though either would check out 32.
    QTest::newRow("going below zero busts at once") << true << QList<BoardPoint>{T20, D16, D16} << false << 1;
    // The third dart would bring the score to exactly 0 if it were counted. That the turn is still
    // a bust with two darts counted shows that counting stopped at the 1 left.
    QTest::newRow("one left busts without double out") << false << QList<BoardPoint>{S16, {121, -88}, S1}
                                                        << false << 2; // 16 + 15 leaves 1
}

void TestPlay::bustsAndFinishesFollowTheOutRules()
{
    QFETCH(bool, doubleOut);
    QFETCH(QList<BoardPoint>, last);
    QFETCH(bool, won);
    QFETCH(int, counted);
    playTo32(doubleOut);
    // Drops the applause and other sounds from the way to 32, so the sound check below concerns
    // the last turn.
    m_w.sound->played.clear();
    turn(last);
    if (won) {
        QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann won!"));
        QVERIFY(!m_w.main->parts().match.gameUnderWay());
        // outset is the score the winning turn began with, whichever number of darts it took.
        QCOMPARE(value("select outset from games"), 32);
    } else {
        const Shown bust = m_w.prompter->last();
        QCOMPARE(bust.text, QStringLiteral("Ann busted."));
        QVERIFY(bustTitles().contains(bust.title));
        const int groan = m_w.sound->files().indexOf(QStringLiteral("awwww.wav"));
        QVERIFY(groan >= 0);
        // The groan is played without waiting, unlike the applause for 180 in the two-person game.
        QVERIFY(!m_w.sound->played[groan].wait);
        QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n321\n141\n32*"));
        // Index 0 of the score history is side 1, the opponent, and index 1 is the player. After a
        // bust the last entry is the 32 from before the turn, not a partly reduced score.
        QCOMPARE(flow()->scoreHistory()[1].last(), 32);
        QVERIFY(text().startsWith(QStringLiteral("\nBob: Throw your darts")));
    }
    // Darts of a busted turn still count as thrown: nine from the three earlier turns plus those
    // read before counting stopped.
    QCOMPARE(flow()->throws(), 9 + counted);
    // A busted turn is never the game's best set.
    QCOMPARE(flow()->bestSetThisGame(), 180);
}

void TestPlay::aTurnWithOneDartCountsOnlyThatDart()
{
    choose(panel()->gameButton(2));
    QVERIFY(panel()->keepX01StatsBox()->isChecked()); // as for every new player
    startAgainst("Bob");
    cork({0, 30}, {0, 5});
    press();
    click(T20);
    press();
    // 501 - 60 = 441. The two darts that were not marked change neither the score nor the number
    // of throws.
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n441"));
    QCOMPARE(flow()->throws(), 1);
    // Ann's cork dart and her one dart; Bob's darts are never recorded.
    QCOMPARE(value("select count(*) from gamesdarts"), 2);
    turn({S1, S1});
    QCOMPARE(value("select count(*) from gamesdarts"), 2);
}

void TestPlay::resetStatsLeavesTheGameWhoseRecordItDeleted()
{
    choose(panel()->gameButton(2));
    QVERIFY(panel()->keepX01StatsBox()->isChecked()); // as for every new player
    startAgainst("Bob");
    cork({0, 30}, {0, 5});
    press();
    turn({T20});
    // The Yes for the confirmation must be in place before the action is triggered, since the
    // question comes up during trigger().
    m_w.prompter->answers = {true};
    m_w.main->menus().resetStats->trigger();
    // The deletion is background work, so its closing message can be checked once that work has
    // ended.
    letBackgroundWorkEnd();
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("All statistics deleted for Ann"));
    QVERIFY(!m_w.main->parts().match.gameUnderWay());
    QVERIFY(panel()->gameChoiceGroup()->isVisible());
    QVERIFY(!board()->takesClicks());
    // The rows are removed while the window goes on.
    QTRY_COMPARE(value("select count(*) from games"), 0);
    QTRY_COMPARE(value("select count(*) from gamesdarts"), 0);
    startAgainst("Bob");
    cork({0, 30}, {0, 5});
    press();
    turn({T20});
    // A new game after the reset stores its darts as usual: Ann's cork dart and her treble 20.
    QCOMPARE(value("select count(*) from gamesdarts"), 2);
    QCOMPARE(orphanDartRows(*m_w.db), 0);
}

// The last line of a score column lies wholly in what the window shows.
bool lastLineShown(const QLabel* column)
{
    const QFontMetrics metrics(column->font());
    // The number of lines is the number of line breaks plus one: "501\n500" has one break and two
    // lines.
    const int lines = int(column->text().count(QLatin1Char('\n'))) + 1;
    // Earlier lines each take lineSpacing(), while the last one needs just the height of its own
    // glyphs. The rectangle spans the column's full width, so being cut off at the side counts as
    // hidden too.
    const QRect last(0, column->contentsRect().top() + (lines - 1) * metrics.lineSpacing(), column->width(),
                     metrics.height());
    // visibleRegion() leaves out what parent widgets clip or other widgets cover. If even one row
    // of pixels of the last line is missing, the intersection is smaller than the rectangle and
    // the result is false.
    return column->visibleRegion().intersected(last) == QRegion(last);
}

void TestPlay::aLongGameKeepsTheScoreLeftInViewInBothColumns()
{
    choose(panel()->gameButton(2));
    startAgainst("Bob");
    cork({0, 30}, {0, 5});
    press();
    for (int turns = 0; turns < 80; ++turns)
        turn({S1});
    // The 80 turns alternate, so each side throws 40 single 1s. That makes 41 lines with 40 breaks
    // between them, and 501 - 40 = 461.
    QCOMPARE(panel()->opponentScoreColumn()->text().count(QLatin1Char('\n')), 40);
    QVERIFY(panel()->opponentScoreColumn()->text().endsWith(QStringLiteral("\n461")));
    QVERIFY(panel()->playerScoreColumn()->text().endsWith(QStringLiteral("\n461")));
    // Retried, because layout and scrolling may settle a little after the last click, once events
    // have been processed.
    QTRY_VERIFY(lastLineShown(panel()->opponentScoreColumn()));
    QTRY_VERIFY(lastLineShown(panel()->playerScoreColumn()));
    // The lines of one turn stay side by side.
    QCOMPARE(panel()->opponentScoreColumn()->mapTo(panel(), QPoint(0, 0)).y(),
             panel()->playerScoreColumn()->mapTo(panel(), QPoint(0, 0)).y());
    // Equal fonts give equal line spacing. Together with the equal top edge this keeps line n of
    // both columns at the same height.
    QCOMPARE(panel()->opponentScoreColumn()->font(), panel()->playerScoreColumn()->font());
}

void TestPlay::theComputerPlaysEveryLevelToTheEnd_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("B-Player") << 0;
    QTest::newRow("A-Player") << 1;
    QTest::newRow("Master") << 2;
}

void TestPlay::theComputerPlaysEveryLevelToTheEnd()
{
    QFETCH(int, level);
    choose(panel()->gameButton(2));
    choose(panel()->skillButton(level));
    // Against the computer no name is asked for, so a single press starts the game.
    press();
    QVERIFY(text().startsWith(QStringLiteral("\nAnn: Throw the cork.")));
    // In this game the player throws the cork first; between two persons the opponent does.
    click(Bull);
    press(); // the computer throws its cork dart
    QVERIFY(text().startsWith(QStringLiteral("\nMy dart: ")));
    // The point (0, 2) is 2 board units from the centre, which is about 0.064 inches.
    QVERIFY(text().contains(QStringLiteral("\nYour dart: 0.064\"")));
    QVERIFY(text().contains(QStringLiteral("You go first.")));
    QCOMPARE(m_w.main->parts().markers.opponentDarts[0].visible, true);
    press();

    // The player always plays the same 141 finish; the computer plays on.
    const QList<QList<BoardPoint>> plan{{T20, T20, T20}, {T20, T20, T20}, {T20, T19, D12}};
    // Index of the next planned turn. It moves on in the player's turns alone, so the computer's
    // turns in between do not use up the plan.
    int planned = 0;
    int turns = 0;
    // Either side may win, so the loop runs on the game state. The limit of 40 turns keeps a game
    // that does not end from hanging the test; the check after the loop then fails.
    while (m_w.main->parts().match.gameUnderWay() && turns++ < 40) {
        if (m_w.main->parts().match.side == Side::Player) {
            const QList<BoardPoint> darts = planned < plan.size() ? plan[planned++] : QList<BoardPoint>{Miss};
            turn(darts);
        } else {
            QVERIFY(!board()->takesClicks());
            // The computer throws on a timer, so the test waits until its sentence is complete.
            // The phrase asking for "Ok" appears once the turn is over.
            QTRY_VERIFY_WITH_TIMEOUT(text().endsWith(QStringLiteral("(Click \"Ok\" to continue)")), 5000);
            QVERIFY(text().startsWith(QStringLiteral("\nI threw: ")));
            QVERIFY(panel()->startButton()->isEnabled());
            // The computer's turn is scored by this press, in the same way as a person's turn is.
            press();
        }
    }
    QVERIFY(!m_w.main->parts().match.gameUnderWay());
    const bool playerWon = panel()->playerScoreColumn()->text().endsWith(QStringLiteral("Winner!"));
    QCOMPARE(m_w.prompter->last().text, playerWon ? QStringLiteral("You won!") : QStringLiteral("I won!"));
    // The skill is stored as the button index plus one, so Master with index 2 is stored as 3.
    QCOMPARE(value("select count(*) from games where result = ? and skill = ?",
                   {playerWon ? "W" : "L", level + 1}), 1);
    QVERIFY(board()->roundSummaryLabel()->text().startsWith(
        QStringLiteral("vs Virtual ") + QStringList{"Beginner", "Player", "Pro"}[level]));
}

void TestPlay::whatTheComputerAnnouncesIsWhatOkScores_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("level");
    const QStringList levels{"B-Player", "A-Player", "Master"};
    for (int level = 0; level < 3; ++level) {
        QTest::addRow("%s names and counts in 501 what Ok takes off", qPrintable(levels[level])) << 2 << level;
        QTest::addRow("%s names in cricket what Ok marks", qPrintable(levels[level])) << 0 << level;
    }
}

// Games against the computer, the player always missing, until the computer
// has thrown some hundreds of darts. Each turn's sentence must name the darts
// as their markers score and, in 501, give the points that "Ok" then takes
// off.
void TestPlay::whatTheComputerAnnouncesIsWhatOkScores()
{
    QFETCH(int, game);
    QFETCH(int, level);
    // Game 0 is cricket, where the sentence gives no points and no score is taken off, so the
    // checks on points are left out for it.
    const bool x01 = game != 0;
    choose(panel()->gameButton(game));
    choose(panel()->skillButton(level));
    // Waits up to five seconds in steps of one millisecond and returns whether the condition was
    // met. qWait() runs the event loop, without which the timer for the computer's darts would not
    // fire. The condition is tested once more at the end, so success at the very limit still
    // counts.
    const auto waitFor = [](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 5000)
            QTest::qWait(1);
        return done();
    };

    int darts = 0;
    int games = 0;
    // Tested between games, so the last game is played out and the total may pass 400. The limit
    // of 40 games ends the loop if too few darts are thrown, and the check at the end then fails.
    while (darts < 400 && games < 40) {
        ++games;
        press(); // "Start Game", then "Play Again"
        click(Miss); // a cork dart the computer always beats
        press();
        press();
        while (m_w.main->parts().match.gameUnderWay()) {
            if (m_w.main->parts().match.side == Side::Player) {
                // The player's darts all miss, so the computer is the one side that can score, and
                // each game lasts as long as it needs to finish.
                turn({Miss});
                continue;
            }
            QVERIFY(waitFor([this] { return text().endsWith(QStringLiteral("(Click \"Ok\" to continue)")); }));
            QStringList names;
            int points = 0;
            // The expected sentence is rebuilt from the markers on the board. A marker that is not
            // visible stands for a dart the computer did not throw.
            for (const Marker& m : m_w.main->parts().markers.opponentDarts) {
                if (!m.visible)
                    continue;
                const BoardPoint p = markerPoint(m.rect);
                names << pointText(p.x, p.y);
                points += markerScore(m.rect).points();
            }
            darts += int(names.size());
            QString expected = QStringLiteral("I threw: ") + listed(names);
            if (x01)
                expected += QStringLiteral(" for %1 points.").arg(points);
            if (names.size() < 3)
                expected += QStringLiteral(" (dart(s) withheld)");
            QCOMPARE(text(), QStringLiteral("\n") + expected + QStringLiteral("\n\n(Click \"Ok\" to continue)"));

            // Read before the press, because "Ok" is what changes the score. Index 0 is the
            // computer's side.
            const int before = x01 ? flow()->scoreHistory()[0].last() : 0;
            const qsizetype boxes = m_w.prompter->shown.size();
            press();
            // Cricket has no score to compare. A finished game is left out as well, since there
            // the turn ended in a win and not in a remaining score.
            if (!x01 || !m_w.main->parts().match.gameUnderWay())
                continue;
            // Both conditions are needed: the last box may still be a bust message from an earlier
            // turn, and a new box may say something else.
            const bool busted = m_w.prompter->shown.size() > boxes
                && m_w.prompter->last().text == QStringLiteral("I busted.");
            // A turn that counts takes off exactly the announced points; a computer at 101 that
            // announces 85 must stand at 16. A bust leaves the score where it was.
            QCOMPARE(flow()->scoreHistory()[0].last(), busted ? before : before - points);
            // Darts are withheld only once no score is left to throw at.
            if (names.size() < 3 && !busted)
                QVERIFY(before - points < 2);
        }
    }
    QVERIFY(darts >= 400);
}

void TestPlay::theComputerThrowsOneDartPerTickAndNoMore()
{
    flow()->setThrowInterval(60000); // ticks by hand below
    choose(panel()->gameButton(2));
    press();
    click({0, 150}); // a cork dart the computer will beat
    press();
    // The cork decides who begins, and the computer's dart is not fixed, so both cases are
    // handled. If the player begins, one quick turn passes the game on; either way the computer is
    // on turn afterwards.
    if (m_w.main->parts().match.side == Side::Player) {
        press();
        turn({S1, S1, S1});
    } else {
        press();
    }
    QVERIFY(flow()->computerThrowing());
    // The computer's cork dart was shown in the first of these markers, so this also checks that
    // the marker is cleared when its turn begins.
    for (const Marker& m : m_w.main->parts().markers.opponentDarts)
        QVERIFY(!m.visible);
    // A click on the board meanwhile does nothing.
    click(S20);
    QVERIFY(!m_w.main->parts().markers.playerDarts[0].visible);
    QVERIFY(!panel()->startButton()->isEnabled());
}

void TestPlay::quittingDuringTheComputersTurnStopsItsDarts()
{
    // Long enough that no dart falls while the test presses the buttons.
    flow()->setThrowInterval(1000);
    choose(panel()->gameButton(2));
    press();
    click({0, 180});
    press();
    press();
    // The press above has already acknowledged the cork. If the player begins, one turn is thrown
    // so that the computer is on turn when the quitting starts.
    if (m_w.main->parts().match.side == Side::Player)
        turn({S1, S1, S1});
    QVERIFY(flow()->computerThrowing());
    // Answering No must leave the throwing as it was, so the same question can be asked again
    // below and answered with Yes.
    m_w.prompter->answers = {false};
    QTest::mouseClick(panel()->quitButton(), Qt::LeftButton);
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Quit game in progress?"));
    QVERIFY(m_w.main->parts().match.gameUnderWay()); // No: the game goes on
    m_w.prompter->answers = {true};
    QTest::mouseClick(panel()->quitButton(), Qt::LeftButton);
    // Checked straight after the click, while a tick could still be pending. The wait that follows
    // shows that no late tick marks a dart.
    QVERIFY(!flow()->computerThrowing());
    QTest::qWait(1300); // past the tick that would have thrown the next dart
    for (const Marker& m : m_w.main->parts().markers.opponentDarts)
        QVERIFY(!m.visible);
    QVERIFY(panel()->gameChoiceGroup()->isVisible());
    QCOMPARE(value("select count(*) from games where result = ''"), 1); // abandoned
}

void TestPlay::leavingPlayModeAbandonsTheGame()
{
    choose(panel()->gameButton(2));
    startAgainst("Bob");
    // The cork is thrown but not yet acknowledged. The game already counts as under way, so
    // leaving the mode has to ask.
    cork({0, 30}, {0, 5});
    m_w.prompter->answers = {true};
    m_w.main->menus().practiceMode->trigger();
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Quit game in progress?"));
    QCOMPARE(m_w.state->currentMode, Mode::Practice);
    // Coming back to play mode shows the choice of games and does not resume the abandoned one.
    m_w.main->menus().playMode->trigger();
    QVERIFY(panel()->gameChoiceGroup()->isVisible());
    QVERIFY(!m_w.main->parts().match.gameUnderWay());
    QCOMPARE(value("select count(*) from games where result = ''"), 1);
}

void TestPlay::theShownSummaryLabelsReadTheBoardBeneathThem()
{
    choose(panel()->gameButton(2));
    startAgainst("Bob");
    QVERIFY(board()->overallSummaryLabel()->isVisible());
    // Near the label's right end: read from the label, the read-out is not
    // held inside the picture as the board's own read-out would be.
    const QPoint over(board()->overallSummaryLabel()->geometry().right() - 2,
                      board()->overallSummaryLabel()->geometry().center().y());
    QTest::mouseMove(board(), over);
    QLabel* hover = board()->hoverLabel();
    QVERIFY(hover->isVisible());
    // The read-out still describes the place on the board by its distance from the bull, though
    // the pointer is over the label.
    QVERIFY2(hover->text().endsWith(QStringLiteral(" from bull.")), qPrintable(hover->text()));
    QCOMPARE(hover->x(), over.x() - 1);
    QVERIFY(hover->geometry().right() > 519);
}

void TestPlay::corkDistancesAreShownAndComparedInTheUnit()
{
    // The unit is switched before the game starts, so both cork distances in the message come in
    // centimetres.
    m_w.main->menus().useCentimeters->trigger();
    choose(panel()->gameButton(2));
    startAgainst("Bob");
    cork({0, 120}, {0, 120}); // a tie: side 2 begins
    // 120 units at about 0.0322 inches each are 3.861 inches, or 9.807 cm. Both sides mark the
    // same point, so the distances are equal in either unit.
    QCOMPARE(text(), QStringLiteral("\nBob's dart: 9.807 cm\nAnn's dart: 9.807 cm\n\nAnn goes first.\n(Click \"Ok\")"));
}

void TestPlay::keepTargetStatsRecordsThePlayersDartsWithTheirTargets()
{
    choose(panel()->gameButton(2));
    QVERIFY(panel()->keepX01StatsBox()->isChecked()); // as for every new player
    startAgainst("Bob");
    QVERIFY(m_w.main->parts().markers.targets[0].visible); // the bull, for the cork
    cork({0, 30}, {0, 5});
    press();
    // Ann's first target: treble 20.
    QCOMPARE(markerPoint(m_w.main->parts().markers.targets[0].rect), (BoardPoint{0, 118}));
    QVERIFY(m_w.main->parts().markers.targets[0].visible);
    m_w.sound->played.clear();
    click({2, 116}); // on the recommended treble 20: a fanfare
    // The hit on the board sounds first and the fanfare follows, so the order of the two files is
    // part of the check.
    QCOMPARE(m_w.sound->files(), (QStringList{"splat.wav", "fanfare.wav"}));
    QVERIFY(!m_w.sound->played[1].wait);
    click(S20);
    click(Miss);
    press();
    // Ordered by rowid, the rows come back as they were inserted: the cork dart first, then the
    // three darts of the turn.
    auto q = m_w.db->run("select setseq, dartseq, x, y, dist, score, ring, targetscore, targetring "
                         "from gamesdarts order by rowid");
    QVERIFY(q && q->next()); // the cork dart
    // The cork dart belongs to no turn and is stored under set 0, with the bull as its target:
    // score 25, ring 1.
    QCOMPARE(q->value(0).toInt(), 0);
    QCOMPARE(q->value(1).toInt(), 1);
    QCOMPARE(q->value(7).toInt(), 25);
    QCOMPARE(q->value(8).toInt(), 1);
    QVERIFY(q->next());
    // Turns are numbered from 1, but the darts within a turn from 0.
    QCOMPARE(q->value(0).toInt(), 1);
    QCOMPARE(q->value(1).toInt(), 0);
    QCOMPARE(q->value(5).toInt(), 20);
    QCOMPARE(q->value(6).toInt(), 3);
    QCOMPARE(q->value(7).toInt(), 20);
    QCOMPARE(q->value(8).toInt(), 3);
    // The distance is measured from the target and not from the bull: (2, 116) is 2 off in x and 2
    // off in y from (0, 118), about 2.83, while it lies about 116 from the centre.
    QVERIFY(std::abs(q->value(4).toDouble() - std::hypot(2, 2)) < 0.01);
    // Steps over the single 20; the next row is the miss.
    QVERIFY(q->next());
    QVERIFY(q->next());
    QCOMPARE(q->value(6).toInt(), 0); // the miss
    // Four rows in all. Bob's cork dart would be a fifth, but the opponent's darts are not kept.
    QVERIFY(!q->next());
}

void TestPlay::aTurnThatCannotBeStoredWholeLeavesNoneOfItsDarts()
{
    choose(panel()->gameButton(2));
    QVERIFY(panel()->keepX01StatsBox()->isChecked()); // as for every new player
    startAgainst("Bob");
    cork({0, 30}, {0, 5});
    press();
    QCOMPARE(value("select count(*) from gamesdarts"), 1); // the cork dart
    {
        // The trigger is created through a connection of its own, whose scope ends before the turn
        // is thrown.
        OtherConnection other(m_w.db->fileName());
        // Darts within a turn are numbered 0, 1 and 2, so the first two inserts pass and the third
        // is refused. That is the case to test: darts already written when the failure comes.
        QVERIFY(other.exec(QStringLiteral("create trigger refuse before insert on gamesdarts when new.dartseq = 2 "
                                          "begin select raise(abort, 'no room for the third dart'); end")));
    }
    m_w.prompter->clear();
    turn({T20, S20, Miss});

    // The cork dart is the one row left. The two darts of the turn that had been accepted are
    // undone along with the refused third.
    QCOMPARE(value("select count(*) from gamesdarts"), 1);
    // The failure is reported once for the whole turn, not once per dart.
    QCOMPARE(m_w.prompter->shown.size(), 1);
    QCOMPARE(m_w.prompter->last().kind, Shown::Error);
    QVERIFY2(m_w.prompter->last().text.contains(QLatin1String("no room for the third dart")),
             qPrintable(m_w.prompter->last().text));
}

void TestPlay::aGameEndThatCannotBeStoredIsRetriedAndStoredOnce_data()
{
    QTest::addColumn<int>("trouble");
    // The enum value travels through the table as an int and is turned back into
    // WriteTrouble::Kind in the test.
    QTest::newRow("a full disk at the end of a game") << int(WriteTrouble::FullDisk);
    QTest::newRow("a file locked by another program at the end of a game") << int(WriteTrouble::Lock);
}

void TestPlay::aGameEndThatCannotBeStoredIsRetriedAndStoredOnce()
{
    QFETCH(int, trouble);
    const int ann = m_w.state->currentPlayerId;
    // No dart is kept, so the trouble meets the game's end alone.
    panel()->keepCricketStatsBox()->setChecked(false);
    // Double Out is off, so the two single 16s thrown later win the game. Everything up to here is
    // stored before the trouble begins.
    playTo32(false);
    WriteTrouble failing(*m_w.db, WriteTrouble::Kind(trouble));
    // The trouble is aimed at the games table, where the end of a game writes its result.
    QVERIFY(failing.begin(QStringLiteral("games")));
    m_w.prompter->clear();
    // While the question is open the trouble is still there: nothing of the
    // game's end is stored yet. Then the room or the lock comes back.
    QString resultWhileAsked = QStringLiteral("?");
    m_w.prompter->answers = {true};
    // Called for each box the prompter shows. The callback refers to local variables of this test,
    // and it runs inside the turn() below while they still exist.
    m_w.prompter->onShow = [&](const Shown& shown) {
        if (shown.kind != Shown::Question)
            return;
        auto q = m_w.db->run(QStringLiteral("select result from games where players_id = ?"), {ann});
        // "?" stands for a read that failed or found no row, and it is also the starting value. A
        // question that was not asked, or a lost row, therefore cannot pass as a result that is
        // not stored yet.
        resultWhileAsked = q && q->next() ? q->value(0).toString() : QStringLiteral("?");
        // The trouble ends while the question is still open, so the retry that follows the
        // prepared Yes can succeed.
        failing.end();
    };
    turn({S16, S16, S1});

    // Three boxes in a fixed order: the win, the error with its reason, and the question. A second
    // error after the retry would make it four.
    QCOMPARE(m_w.prompter->shown.size(), 3);
    QCOMPARE(m_w.prompter->shown[0].text, QStringLiteral("Ann won!"));
    const Shown told = m_w.prompter->shown[1];
    QCOMPARE(told.kind, Shown::Error);
    QVERIFY2(told.text.contains(failing.reasonWords()), qPrintable(told.text));
    QVERIFY2(told.text.contains(QLatin1String("Nothing of this request was stored.")), qPrintable(told.text));
    QCOMPARE(m_w.prompter->shown[2].kind, Shown::Question);
    QCOMPARE(m_w.prompter->shown[2].text,
             QStringLiteral("The result of this game could not be stored.\n\nTry again?"));
    QCOMPARE(resultWhileAsked, QString());

    // The retry fills in the row made at the start of the game and must not add another one.
    QCOMPARE(value("select count(*) from games where players_id = ?", {ann}), 1);
    auto row = m_w.db->run("select result, throws, points, outset from games where players_id = ?", {ann});
    QVERIFY(row && row->next());
    QCOMPARE(row->value(0).toString(), QStringLiteral("W"));
    // Nine darts down to 32 and two more to finish; the single 1 marked as the third dart does not
    // count.
    QCOMPARE(row->value(1).toInt(), 11);
    QCOMPARE(row->value(2).toInt(), 501);
    QCOMPARE(row->value(3).toInt(), 32);
    // The win enters the round's figures once, although storing it took two attempts.
    QCOMPARE(board()->roundSummaryLabel()->text().section('\n', 1, 1), QStringLiteral("Won: 1  Lost: 0"));
    QCOMPARE(panel()->startButton()->text(), QStringLiteral("Play Again"));
}

void TestPlay::aMatchAgainstTheComputerIsPlayedLegByLegToItsEnd()
{
    choose(panel()->gameButton(2));
    // Two legs are needed to win the match, so it can take up to three.
    panel()->legsSpin()->setValue(2);
    press();
    click(Bull);
    press();
    press();
    QVERIFY(panel()->matchFiguresBox()->isVisible());
    QCOMPARE(panel()->matchScoreLabel()->text(), QStringLiteral("Legs 0-0"));
    QCOMPARE(panel()->legFiguresCaption()->text(), QStringLiteral("Leg average"));
    QCOMPARE(panel()->matchFiguresCaption()->text(), QStringLiteral("Match average"));

    // The player finishes in nine darts in the first and the third leg, and
    // misses the board in the second, which the computer wins.
    const QList<QList<BoardPoint>> plan{{T20, T20, T20}, {T20, T20, T20}, {T20, T19, D12}};
    // A reference and not a copy, so the loop sees the phase and the side change with each press.
    const MatchState& match = m_w.main->parts().match;
    int planned = 0;
    int steps = 0;
    QList<Side> starters;
    bool legStarts = true;
    while (match.phase != MatchPhase::GameOver && steps++ < 400) {
        if (match.phase == MatchPhase::LegOver) {
            QVERIFY(text().contains(QRegularExpression(QStringLiteral("Legs \\d-\\d"))));
            QCOMPARE(panel()->startButton()->text(), MatchFlow::nextLegCaption());
            // The plan starts over in each leg, because every leg begins again at 501.
            planned = 0;
            legStarts = true;
            press();
            continue;
        }
        // The side on turn at the first step of a leg is the one that starts it. The flag keeps
        // later turns of the same leg from being added.
        if (legStarts)
            starters << match.side;
        legStarts = false;
        if (match.side == Side::Player) {
            // In the second leg, when two starters have been noted, the player misses on purpose.
            // In the other legs the plan finishes in three turns: 180, 180 and 141.
            const bool scoring = starters.size() != 2 && planned < plan.size();
            turn(scoring ? plan[planned++] : QList<BoardPoint>{Miss});
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(text().endsWith(QStringLiteral("(Click \"Ok\" to continue)")), 5000);
            press();
        }
    }
    QCOMPARE(match.phase, MatchPhase::GameOver);
    // The legs are started in turn. The player won the cork and begins the first leg, the computer
    // the second, and the player the third.
    QCOMPARE(starters, (QList<Side>{Side::Player, Side::Opponent, Side::Player}));
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("You won the match!"));
    auto results = m_w.db->run(QStringLiteral("select result from games order by id"), {});
    QStringList legs;
    while (results && results->next())
        legs << results->value(0).toString();
    // Each leg is stored as a game of its own, and ordering by id gives the order in which they
    // were played.
    QCOMPARE(legs, (QStringList{"W", "L", "W"}));
    // The opponent's legs stand first, so 1-2 means that the player won two.
    QCOMPARE(panel()->matchScoreLabel()->text(), QStringLiteral("Legs 1-2"));
    QVERIFY(!panel()->matchFigure(Side::Player)->text().isEmpty());
    QVERIFY(!panel()->matchFigure(Side::Opponent)->text().isEmpty());
    // The match is kept with its legs, and summed up beside the window.
    QCOMPARE(value("select count(*) from matches where legs = 2 and result = 'W'", {}), 1);
    // Two rows are stored for each leg, so three legs make six.
    QCOMPARE(value("select count(*) from matchlegs", {}), 2 * int(starters.size()));
    auto* summary = m_w.main->findChild<MatchSummaryWindow*>();
    QVERIFY(summary);
    // Retried, since the summary window may need a moment to appear after the match has ended.
    QTRY_VERIFY(summary->isVisible());
    QCOMPARE(summary->summary()->legs()->rowCount(), int(starters.size()));
    // The player's three-dart average over the match, as the panel showed
    // it, in the first column.
    bool found = false;
    // Looks through all the rows and does not rely on where the average stands in the table. Both
    // texts are compared as shown, so the summary must format the figure as the panel does.
    for (int row = 0; row < summary->summary()->figures()->rowCount(); ++row)
        found = found || summary->summary()->figures()->item(row, 0)->text()
                             == panel()->matchFigure(Side::Player)->text();
    QVERIFY(found);
}

// Provides main() with a QApplication, which the widgets need. The moc include below it is
// required because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPlay)
#include "tst_play.moc"
