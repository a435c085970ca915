// Edit > Undo Turn and Redo Turn in the real window: a game against the
// computer, the items and their shortcuts, and when they are not available.

#include "app/application.h"
#include "app/mainwindow.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "support/windowundertest.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Board coordinates to the nearest whole pixel of the picture, where the mouse clicks go.
QPoint picture(BoardPoint p)
{
    return boardToPicture(p).toPoint();
}

const BoardPoint T20{0, 118};
const BoardPoint S20{0, 150};
const BoardPoint Bull{0, 2};

} // namespace

class TestPlayUndo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void undoTurnTakesBackTheTurnAndRedoTurnConfirmsItAgain();

private:
    // The helpers look everything up through m_w at each call, because init() and cleanup()
    // replace the window and a stored pointer would dangle.
    PlayPanel* panel() { return m_w.main->parts().play; }
    MatchFlow* flow() { return m_w.main->parts().flow; }
    // Returns a reference, so a QTRY_COMPARE on match().phase reads the live value each time it
    // tries again.
    const MatchState& match() { return m_w.main->parts().match; }
    QAction* undo() { return m_w.main->menus().undoTurn; }
    QString text() { return panel()->gameText()->text(); }
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    void click(BoardPoint p) { QTest::mouseClick(m_w.main->parts().board, Qt::LeftButton, {}, picture(p)); }

    std::unique_ptr<TestEnvironment> m_env;
    // Declared after m_env, so that the window is destroyed before the environment it was opened
    // with.
    WindowUnderTest m_w;
};

void TestPlayUndo::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestPlayUndo::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    // A short interval lets the computer finish its turn well within the time QTRY_COMPARE waits.
    flow()->setThrowInterval(1);
}

void TestPlayUndo::cleanup()
{
    m_w.reset();
}

void TestPlayUndo::undoTurnTakesBackTheTurnAndRedoTurnConfirmsItAgain()
{
    QTest::mouseClick(panel()->gameButton(1), Qt::LeftButton);
    // Done after the game is chosen, since choosing it presets Double In. Without a double to
    // begin with, the player's first turn scores in full.
    panel()->doubleInBox()->setChecked(false);
    QVERIFY(!undo()->isEnabled());
    press();
    click(Bull);
    press();
    press();
    // Whoever begins, the player's turn comes.
    while (match().side != Side::Player || match().phase != MatchPhase::Marking) {
        // If the computer begins, its turn has to end and be confirmed with "Ok" before the player
        // can mark darts.
        QTRY_COMPARE(match().phase, MatchPhase::TurnReview);
        press();
    }
    QVERIFY(!undo()->isEnabled());
    // Both columns are kept as they stand before the player's turn; each undo below must bring
    // back exactly these texts.
    const QString column = panel()->playerScoreColumn()->text();
    const QString opponentColumn = panel()->opponentScoreColumn()->text();

    click(T20);
    click(T20);
    click(S20);
    press();
    QVERIFY(!undo()->isEnabled()); // the computer throws
    QTRY_COMPARE(match().phase, MatchPhase::TurnReview);
    QVERIFY(undo()->isEnabled());
    QVERIFY(!undo()->toolTip().isEmpty());
    QVERIFY(panel()->playerScoreColumn()->text() != column);

    // Emptied so that anything found in the two lists further down was caused by the undo itself.
    m_w.prompter->clear();
    m_w.sound->played.clear();
    QTest::keyClick(m_w.main.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(match().phase, MatchPhase::Marking);
    QCOMPARE(match().side, Side::Player);
    // Undo goes back to the moment before "Ok", not to an empty board: the three darts still lie
    // there to be adjusted, while the computer's darts and score are gone.
    QCOMPARE(match().dartsPlaced, 3);
    QVERIFY(m_w.main->parts().markers.playerDarts[2].visible);
    QVERIFY(!m_w.main->parts().markers.opponentDarts[0].visible);
    QCOMPARE(panel()->playerScoreColumn()->text(), column);
    QCOMPARE(panel()->opponentScoreColumn()->text(), opponentColumn);
    QCOMPARE(text(), QStringLiteral("\nAnn threw: Triple 20, Triple 20, and Single 20 for 140 points.\n\n"
                                    "Adjust darts if necessary and click \"Ok\" to continue."));
    QVERIFY(m_w.prompter->shown.isEmpty());
    QVERIFY(m_w.sound->played.isEmpty());
    QVERIFY(panel()->startButton()->isEnabled());
    // Nothing before the turn is left to take back.
    QVERIFY(!undo()->isEnabled());

    // Redo confirms it again, and the computer throws anew.
    QVERIFY(m_w.main->menus().redoTurn->isEnabled());
    QTest::keyClick(m_w.main.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Checked without waiting: redo confirms the turn at once, and only the computer's throws that
    // follow take time.
    QVERIFY(panel()->playerScoreColumn()->text() != column);
    QCOMPARE(flow()->throws(), 3);
    QVERIFY(!m_w.main->menus().redoTurn->isEnabled());
    QTRY_COMPARE(match().phase, MatchPhase::TurnReview);
    // Triggered through the menu item this time, and on a turn that was redone, which must be as
    // undoable as one confirmed by hand.
    undo()->trigger();
    QCOMPARE(panel()->playerScoreColumn()->text(), column);
    QCOMPARE(flow()->throws(), 0);

    // Confirmed again, the turn counts once.
    press();
    QTRY_COMPARE(match().phase, MatchPhase::TurnReview);
    // Three are the player's own darts of this one turn: the computer has thrown by now and is not
    // counted, and a turn counted twice would give six.
    QCOMPARE(flow()->throws(), 3);
    QVERIFY(undo()->isEnabled());

    // Practice mode has no turns to take back.
    m_w.prompter->answers = {true};
    // Leaving a game under way asks a question first, which the answer prepared above confirms.
    m_w.main->menus().practiceMode->trigger();
    QCOMPARE(m_w.state->currentMode, Mode::Practice);
    QVERIFY(!undo()->isEnabled());
}

QTEST_MAIN(TestPlayUndo)
#include "tst_playundo.moc"
