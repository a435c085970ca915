// Playing and practising from the keyboard through the real window: where
// the focus goes after each step, what Enter and Space do there, and the
// shortcut of the chat window.

#include "app/application.h"
#include "app/mainwindow.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "net/chatwindow.h"
#include "practice/practicepanel.h"
#include "support/windowundertest.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QFocusEvent>
#include <QPointer>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

const BoardPoint Miss{0, 240};
const BoardPoint S20{0, 150};

} // namespace

class TestKeyboardPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aGameIsPlayedOnFromTheKeyboard();
    void enterOnTheBoardConfirmsATurnOfFewerDarts_data();
    void enterOnTheBoardConfirmsATurnOfFewerDarts();
    void aPracticeSetIsConfirmedFromTheKeyboard_data();
    void aPracticeSetIsConfirmedFromTheKeyboard();
    void theChatWindowOpensWithF8AndNotWithCopy();
    void theWindowClosesWhileTheBoardHasTheFocus();

private:
    PlayPanel* play() { return m_w.main->parts().play; }
    PracticePanel* practice() { return m_w.main->parts().practice; }
    QWidget* board() { return m_w.main->parts().board; }
    QString text() { return play()->gameText()->text(); }
    // What the window gives the focus to once the step shown has settled.
    QWidget* focused()
    {
        QCoreApplication::processEvents();
        return QApplication::focusWidget();
    }
    // A key as the player presses it: to whatever has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = focused();
        QVERIFY(target);
        QTest::keyClick(target, k, modifiers);
        QCoreApplication::processEvents();
    }
    void click(BoardPoint p)
    {
        QTest::mouseClick(board(), Qt::LeftButton, {}, boardToPicture(p).toPoint());
    }
    // Starts a 501 game against the computer from the keyboard and marks a
    // missed cork dart, so that the computer begins; ends with its turn
    // thrown and waiting for "Ok".
    void startGameComputerFirst();

    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestKeyboardPlay::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestKeyboardPlay::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    m_w.main->parts().flow->setThrowInterval(1);
    m_w.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.main.get()));
}

void TestKeyboardPlay::cleanup()
{
    m_w.reset();
}

void TestKeyboardPlay::startGameComputerFirst()
{
    QTest::mouseClick(play()->gameButton(2), Qt::LeftButton);
    play()->startButton()->setFocus();
    key(Qt::Key_Space); // Start Game
    QCOMPARE(m_w.main->parts().match.phase, MatchPhase::CorkAwaited);
    QCOMPARE(focused(), board());
    auto* frame = m_w.main->findChild<QWidget*>(QStringLiteral("boardFocusFrame"));
    QVERIFY(frame && frame->isVisible());
    click(Miss);
    QCOMPARE(focused(), play()->startButton()); // "Confirm Dart"
    QVERIFY(!frame->isVisible());
    key(Qt::Key_Return);
    QVERIFY(text().startsWith(QStringLiteral("\nMy dart: ")));
    QCOMPARE(focused(), play()->startButton()); // "Ok": the computer begins
    key(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(text().endsWith(QStringLiteral("(Click \"Ok\" to continue)")), 5000);
}

// From "Start Game" to the player's own turn and back to the computer's,
// with Space and Enter alone: the focus is always where the game goes on,
// never on "Quit Game".
void TestKeyboardPlay::aGameIsPlayedOnFromTheKeyboard()
{
    QCOMPARE(focused(), play()->startButton());
    startGameComputerFirst();
    QCOMPARE(focused(), play()->startButton()); // "Ok" after the computer's turn
    key(Qt::Key_Space);
    QCOMPARE(m_w.main->parts().match.phase, MatchPhase::Marking);
    QCOMPARE(focused(), board());
    for (int dart = 0; dart < 3; ++dart) {
        QCOMPARE(focused(), board());
        click(S20);
    }
    QCOMPARE(focused(), play()->startButton()); // "Ok": three darts marked
    // Not even for the moment before the window next looks at its events
    // does the focus rest on "Quit Game".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != play()->quitButton());
    QCOMPARE(play()->playerScoreColumn()->text(), QStringLiteral("501\n441"));
    QCOMPARE(focused(), board());
    // Space while the computer throws asks nothing.
    key(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(text().endsWith(QStringLiteral("(Click \"Ok\" to continue)")), 5000);
    QCOMPARE(focused(), play()->startButton());
    for (const Shown& shown : m_w.prompter->shown)
        QVERIFY2(shown.kind != Shown::Question, qPrintable(shown.text));
    QVERIFY(m_w.main->parts().match.gameUnderWay());
}

void TestKeyboardPlay::enterOnTheBoardConfirmsATurnOfFewerDarts_data()
{
    QTest::addColumn<int>("darts");
    QTest::addColumn<int>("key");
    QTest::newRow("Return after one dart confirms a turn of one") << 1 << int(Qt::Key_Return);
    QTest::newRow("keypad Enter after two darts confirms a turn of two") << 2 << int(Qt::Key_Enter);
}

void TestKeyboardPlay::enterOnTheBoardConfirmsATurnOfFewerDarts()
{
    QFETCH(int, darts);
    QFETCH(int, key);
    startGameComputerFirst();
    this->key(Qt::Key_Return);
    QCOMPARE(m_w.main->parts().match.phase, MatchPhase::Marking);
    for (int dart = 0; dart < darts; ++dart)
        click(S20);
    QCOMPARE(focused(), board());
    this->key(Qt::Key(key));
    QCOMPARE(play()->playerScoreColumn()->text(), QStringLiteral("501\n%1").arg(501 - 20 * darts));
    QVERIFY(focused() != play()->quitButton());
}

void TestKeyboardPlay::aPracticeSetIsConfirmedFromTheKeyboard_data()
{
    QTest::addColumn<bool>("fromTheBoard");
    QTest::addColumn<int>("key");
    QTest::newRow("Return on Confirm Darts confirms the set") << false << int(Qt::Key_Return);
    QTest::newRow("Space on Confirm Darts confirms the set") << false << int(Qt::Key_Space);
    QTest::newRow("Return on the board confirms the set") << true << int(Qt::Key_Return);
    QTest::newRow("keypad Enter on the board confirms the set") << true << int(Qt::Key_Enter);
}

void TestKeyboardPlay::aPracticeSetIsConfirmedFromTheKeyboard()
{
    QFETCH(bool, fromTheBoard);
    QFETCH(int, key);
    m_w.main->menus().practiceMode->trigger();
    QCOMPARE(focused(), practice()->goButton()); // "Go"
    this->key(Qt::Key_Space);
    QCOMPARE(focused(), board());
    this->key(Qt::Key_Return); // nothing to confirm yet
    QCOMPARE(practice()->goButton()->text(), QStringLiteral("Confirm Darts"));
    for (int dart = 0; dart < 3; ++dart)
        click(S20);
    QCOMPARE(focused(), practice()->goButton()); // "Confirm Darts"
    if (fromTheBoard)
        board()->setFocus(Qt::MouseFocusReason);
    this->key(Qt::Key(key));
    QCOMPARE(practice()->noticeLabel()->text(), QStringLiteral("Darts Confirmed."));
    QVERIFY(m_w.prompter->shown.isEmpty());
    QCOMPARE(practice()->goButton()->text(), QStringLiteral("Go"));
    QCOMPARE(focused(), practice()->goButton());
}

void TestKeyboardPlay::theChatWindowOpensWithF8AndNotWithCopy()
{
    m_w.main->menus().showChat->setEnabled(true); // as when a connection is open
    play()->startButton()->setFocus();
    key(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!m_w.main->chatWindow()->isVisible());
    key(Qt::Key_F8);
    QVERIFY(m_w.main->chatWindow()->isVisible());
}

void TestKeyboardPlay::theWindowClosesWhileTheBoardHasTheFocus()
{
    // The frame drawn round the board is stacked under it, so a closing
    // window takes it first; the board then tells that it loses the focus,
    // which once reached the frame that had gone: a crash at quitting.
    QTest::mouseClick(play()->gameButton(2), Qt::LeftButton);
    play()->startButton()->setFocus();
    key(Qt::Key_Space); // Start Game: the cork is marked on the board
    QCOMPARE(focused(), board());
    QPointer<QWidget> frame = m_w.main->findChild<QWidget*>(QStringLiteral("boardFocusFrame"));
    QVERIFY(frame && frame->isVisible());
    delete frame.data();
    QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(board(), &focusOut);
    m_w.reset();
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
