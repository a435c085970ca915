// Input given while a waited sound plays: held, then acted on after the
// program has gone on from the sound, in the order it was given; other windows
// than the main one are never held. The sounds here end when the test says.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/waitedinput.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/playpanel.h"
#include "net/chatwindow.h"
#include "net/opponentdialog.h"
#include "sound/sounds.h"
#include "support/modal.h"
#include "support/windowundertest.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <utility>

using namespace tavlo;
using namespace tavlo::test;

namespace {

const BoardPoint T20{0, 118};
const BoardPoint S20{0, 150};

QPoint picture(BoardPoint p)
{
    return boardToPicture(p).toPoint();
}

// A window of its own with a text box and a button, whose input waited
// sounds hold.
struct LoneWindow {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Go"), &window);
    // Ctrl+E: adds "!" at the end of the text.
    QAction* exclaim = new QAction(&window);

    LoneWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        exclaim->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        window.addAction(exclaim);
        QObject::connect(exclaim, &QAction::triggered, edit, [this] {
            edit->end(false);
            edit->insert(QStringLiteral("!"));
        });
    }
};

// A lone window whose input a waited sound holds, and the sound, which ends
// only when the test says.
struct HeldLoneWindow {
    SilentSound backend;
    Sounds player{backend, QStringLiteral("/r")};
    LoneWindow lone;

    HeldLoneWindow()
    {
        backend.endsLate = true;
        player.holdInputWhere(inputHeldFor(&lone.window));
        lone.window.show();
    }
    void waitForSplat(std::function<void()> then = [] {})
    {
        player.playAndWait(Sound::Splat, &lone.window, std::move(then));
    }
};

} // namespace

class TestWaitedInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void twoDartsClickedDuringAWaitedSplatAreBothPlaced_data();
    void twoDartsClickedDuringAWaitedSplatAreBothPlaced();
    void thePointerLeavingTheBoardDuringAWaitLeavesNoReadOut();
    void quitClickedDuringTheApplauseActsAfterIt();
    void theChatWindowTakesTypingWhileASoundIsWaitedFor();
    void keysPressedDuringAWaitArriveAfterItInTheirOrder_data();
    void keysPressedDuringAWaitArriveAfterItInTheirOrder();
    void inputForAWidgetDeletedDuringTheWaitIsSkipped();
    void inputHeldWhenAModalBoxOpensWaitsForItToClose();
    void aKeyHeldDownThroughAWaitIsHeldOnlyUpToABound();

private:
    PlayPanel* panel() { return m_w.main->parts().play; }
    void click(BoardPoint p) { QTest::mouseClick(m_w.main->parts().board, Qt::LeftButton, {}, picture(p)); }
    // As the mouse gives it: to the window, which passes it to the board.
    void clickThroughWindow(BoardPoint p)
    {
        QWidget* board = m_w.main->parts().board;
        QTest::mouseClick(m_w.main->windowHandle(), Qt::LeftButton, {}, board->mapTo(m_w.main.get(), picture(p)));
    }
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    bool startGameAgainstBob();
    int shownDarts();

    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestWaitedInput::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestWaitedInput::cleanup()
{
    m_w.reset();
}

// The main window, with 501 against Bob, a person at this board, started and
// the cork thrown: Ann is to mark her first turn. Every sound so far ended at
// once.
bool TestWaitedInput::startGameAgainstBob()
{
    if (!m_w.showWindowWithPlayer(*m_env))
        return false;
    QTest::mouseClick(panel()->gameButton(2), Qt::LeftButton);
    QTest::mouseClick(panel()->opponentButton(1), Qt::LeftButton);
    whenModal<OpponentNameDialog>([](OpponentNameDialog* d) {
        d->nameEdit()->setText(QStringLiteral("Bob"));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    press();
    click({0, 30});
    press();
    click({0, 5});
    press();
    press(); // "Ann goes first."
    return panel()->gameText()->text().startsWith(QStringLiteral("\nAnn: Throw your darts"));
}

// Ann's darts on the board.
int TestWaitedInput::shownDarts()
{
    int shown = 0;
    for (const Marker& m : m_w.main->parts().markers.playerDarts)
        shown += m.visible;
    return shown;
}

void TestWaitedInput::twoDartsClickedDuringAWaitedSplatAreBothPlaced_data()
{
    QTest::addColumn<bool>("throughWindow");
    QTest::newRow("clicks given to the board") << false;
    QTest::newRow("clicks given to the window, as from the mouse") << true;
}

void TestWaitedInput::twoDartsClickedDuringAWaitedSplatAreBothPlaced()
{
    QFETCH(bool, throughWindow);
    QVERIFY(startGameAgainstBob());
    m_w.sound->endsLate = true;
    const auto clickAt = [&](BoardPoint p) { throughWindow ? clickThroughWindow(p) : click(p); };
    clickAt(T20);
    clickAt(S20); // while the first dart's splat plays
    QCOMPARE(shownDarts(), 1);
    QVERIFY(m_w.sound->endSound());
    // The first dart is counted, then the second click lands.
    QCOMPARE(shownDarts(), 2);
    QVERIFY(m_w.sound->endSound());
    QVERIFY(!m_w.sound->endPending());
    const QString text = panel()->gameText()->text();
    QVERIFY2(text.startsWith(QStringLiteral("\nAnn threw: Triple 20")) && text.contains(QStringLiteral("for 80 points")),
             qPrintable(text));
    QVERIFY(m_w.main->parts().markers.playerDarts[0].covers(picture(T20)));
    QVERIFY(m_w.main->parts().markers.playerDarts[1].covers(picture(S20)));
}

void TestWaitedInput::thePointerLeavingTheBoardDuringAWaitLeavesNoReadOut()
{
    QVERIFY(startGameAgainstBob());
    m_w.sound->endsLate = true;
    clickThroughWindow(T20);
    QWidget* board = m_w.main->parts().board;
    // Over the board, then off it onto the panel, while the splat plays.
    QTest::mouseMove(m_w.main->windowHandle(), board->mapTo(m_w.main.get(), picture(S20)));
    QTest::mouseMove(m_w.main->windowHandle(), panel()->mapTo(m_w.main.get(), QPoint(5, 5)));
    QVERIFY(m_w.sound->endSound());
    QVERIFY(!m_w.main->parts().board->hoverLabel()->isVisible());
    // Back over the board, the read-out follows the pointer again.
    QTest::mouseMove(m_w.main->windowHandle(), board->mapTo(m_w.main.get(), picture(S20)));
    QVERIFY(m_w.main->parts().board->hoverLabel()->isVisible());
}

void TestWaitedInput::quitClickedDuringTheApplauseActsAfterIt()
{
    QVERIFY(startGameAgainstBob());
    click(T20);
    click(T20);
    click(T20);
    m_w.sound->endsLate = true;
    press(); // "Ok": 180 points, and the players wait for the applause
    QCOMPARE(m_w.sound->played.last().file, QStringLiteral("applause140.wav"));
    m_w.prompter->answers = {true};
    QString textWhenAsked;
    m_w.prompter->onShow = [&](const Shown&) { textWhenAsked = panel()->gameText()->text(); };
    QTest::mouseClick(panel()->quitButton(), Qt::LeftButton);
    QVERIFY(m_w.prompter->shown.isEmpty());
    QVERIFY(!panel()->gameChoiceGroup()->isVisible());

    QVERIFY(m_w.sound->endSound());
    // The turn passed to Bob when the applause ended; then the click asked to
    // quit, and the game was left.
    QCOMPARE(m_w.prompter->shown.size(), 1);
    QVERIFY2(textWhenAsked.startsWith(QStringLiteral("\nBob: Throw your darts")), qPrintable(textWhenAsked));
    QVERIFY(panel()->gameChoiceGroup()->isVisible());
    QCOMPARE(panel()->startButton()->text(), QStringLiteral("Start Game"));
}

void TestWaitedInput::theChatWindowTakesTypingWhileASoundIsWaitedFor()
{
    QVERIFY(startGameAgainstBob());
    m_w.sound->endsLate = true;
    click(T20);
    QVERIFY(m_w.sound->endPending());
    net::ChatWindow* chat = m_w.main->chatWindow();
    chat->setEnabled(true); // as a connection does
    chat->show();
    QVERIFY(QTest::qWaitForWindowExposed(chat));
    QTest::keyClicks(chat->messageBox(), QStringLiteral("nice one"));
    QCOMPARE(chat->messageBox()->text(), QStringLiteral("nice one"));
    QVERIFY(m_w.sound->endSound());
    QCOMPARE(shownDarts(), 1);
}

void TestWaitedInput::keysPressedDuringAWaitArriveAfterItInTheirOrder_data()
{
    QTest::addColumn<bool>("throughWindow");
    QTest::newRow("keys given to the text box") << false;
    QTest::newRow("keys given to the window, as from the keyboard") << true;
}

void TestWaitedInput::keysPressedDuringAWaitArriveAfterItInTheirOrder()
{
    QFETCH(bool, throughWindow);
    HeldLoneWindow held;
    auto& [backend, player, lone] = held;
    lone.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&lone.window));
    lone.edit->setFocus();
    QString textWhenWentOn = QStringLiteral("not yet");
    held.waitForSplat([&] { textWhenWentOn = lone.edit->text(); });

    const auto type = [&](const QString& keys) {
        for (QChar key : keys) {
            if (throughWindow)
                QTest::keyClick(lone.window.windowHandle(), key.toLatin1());
            else
                QTest::keyClick(lone.edit, key.toLatin1());
        }
    };
    type(QStringLiteral("treble"));
    if (throughWindow)
        QTest::keyClick(lone.window.windowHandle(), Qt::Key_Home);
    else
        QTest::keyClick(lone.edit, Qt::Key_Home);
    type(QStringLiteral("a "));
    // A shortcut of the window, in its place among the keys.
    if (throughWindow)
        QTest::keyClick(lone.window.windowHandle(), Qt::Key_E, Qt::ControlModifier);
    else
        QTest::keyClick(lone.edit, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(lone.edit->text(), QString());
    QVERIFY(backend.endSound());
    QCOMPARE(textWhenWentOn, QString());
    QCOMPARE(lone.edit->text(), QStringLiteral("a treble!"));
}

void TestWaitedInput::inputForAWidgetDeletedDuringTheWaitIsSkipped()
{
    HeldLoneWindow held;
    auto& [backend, player, lone] = held;
    QVERIFY(QTest::qWaitForWindowExposed(&lone.window));
    held.waitForSplat();

    QTest::mouseClick(lone.button, Qt::LeftButton);
    QTest::keyClicks(lone.edit, QStringLiteral("20"));
    delete lone.button;
    QVERIFY(backend.endSound());
    QCOMPARE(lone.edit->text(), QStringLiteral("20"));
    QCOMPARE(player.heldInput().queued(), 0);
}

void TestWaitedInput::inputHeldWhenAModalBoxOpensWaitsForItToClose()
{
    HeldLoneWindow held;
    auto& [backend, player, lone] = held;
    QVERIFY(QTest::qWaitForWindowExposed(&lone.window));
    held.waitForSplat();
    QTest::keyClicks(lone.edit, QStringLiteral("bull"));

    // A box that holds the window opens before the sound ends: the typing
    // waits for the box, as typing given to the window then would.
    QDialog box(&lone.window);
    box.setModal(true);
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(backend.endSound());
    QCoreApplication::processEvents();
    QCOMPARE(lone.edit->text(), QString());
    box.accept();
    QTRY_COMPARE(lone.edit->text(), QStringLiteral("bull"));
}

void TestWaitedInput::aKeyHeldDownThroughAWaitIsHeldOnlyUpToABound()
{
    HeldLoneWindow held;
    auto& [backend, player, lone] = held;
    QVERIFY(QTest::qWaitForWindowExposed(&lone.window));
    held.waitForSplat();

    for (int i = 0; i < 10 * HeldInput::capacity; ++i)
        QTest::keyClick(lone.edit, Qt::Key_A, Qt::NoModifier);
    QCOMPARE(player.heldInput().queued(), HeldInput::capacity);
    QVERIFY(backend.endSound());
    QCOMPARE(lone.edit->text(), QString(HeldInput::capacity / 2, QLatin1Char('a')));
    QTest::keyClick(lone.edit, Qt::Key_B);
    QVERIFY(lone.edit->text().endsWith(QLatin1String("ab")));
}

QTEST_MAIN(TestWaitedInput)
#include "tst_waitedinput.moc"
