// Correcting and confirming through the real window: a dart marked by
// mistake is taken back with Backspace or "Take Back Dart", Enter confirms
// from wherever the focus is, the focus keeps off "Quit Game", a practice
// set is confirmed without a box to close, and "Keep Target Stats" is the
// player's own choice, ticked until the player unticks it.

#include "app/application.h"
#include "app/mainwindow.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "practice/practicedrill.h"
#include "practice/practicepanel.h"
#include "support/windowundertest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Points on the board with x to the right and y upwards from its centre. A number's wedge reaches
// 9 degrees to either side of its middle. S1 lies 30 across at a height of 150, about 11 degrees
// off the vertical, and so falls in the wedge to the right of the 20; S5 mirrors it to the left.
const BoardPoint Miss{0, 240};
const BoardPoint T20{0, 118};
const BoardPoint S20{0, 150};
const BoardPoint S1{30, 150};
const BoardPoint S5{-30, 150};

// Where the key is given: to the board, to the window with no widget
// focused, or to a text field of the window.
enum class KeyAt { Board, Window, TextField };

} // namespace

// Lets the enum be a column type of the test tables.
Q_DECLARE_METATYPE(KeyAt)

class TestCorrections : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theLastDartOfATurnIsTakenBackAndOkStoresTheRest_data();
    void theLastDartOfATurnIsTakenBackAndOkStoresTheRest();
    void theLastDartOfAPracticeSetIsTakenBackAndTheSetStoresTheRest_data();
    void theLastDartOfAPracticeSetIsTakenBackAndTheSetStoresTheRest();
    void aDartTakenBackWhileItsSoundPlaysIsNeverCounted_data();
    void aDartTakenBackWhileItsSoundPlaysIsNeverCounted();
    void theCorkDartIsTakenBackUntilItIsConfirmed();
    void backspaceDoesNothingWhenNoDartIsToBeTakenBack_data();
    void backspaceDoesNothingWhenNoDartIsToBeTakenBack();
    void enterConfirmsWheneverTheMainButtonIsEnabled_data();
    void enterConfirmsWheneverTheMainButtonIsEnabled();
    void enterConfirmsACompletePracticeSetOnly_data();
    void enterConfirmsACompletePracticeSetOnly();
    void theFocusNeverRestsOnQuitGame();
    void thePracticeNoticeNeedsNoClickAndGoesAtTheNextDart();
    void keepTargetStatsIsTickedUntilThePlayerUnticksIt();

private:
    // This and the accessors below ask the window anew at each call, so they stay right after a
    // test has replaced the main window. References and pointers taken from them do not.
    PlayPanel* play() { return m_w.main->parts().play; }
    PracticePanel* practice() { return m_w.main->parts().practice; }
    PracticeDrill* drill() { return m_w.main->parts().drill; }
    MatchFlow* flow() { return m_w.main->parts().flow; }
    const MatchState& match() { return m_w.main->parts().match; }
    QWidget* board() { return m_w.main->parts().board; }
    const Markers& playerDarts() { return m_w.main->parts().markers.playerDarts; }
    QString text() { return play()->gameText()->text(); }
    // The points are in board units; boardToPicture() turns them into the place in the widget
    // where the mouse is pressed.
    void click(BoardPoint p) { QTest::mouseClick(board(), Qt::LeftButton, {}, boardToPicture(p).toPoint()); }
    // One button carries every step of a game: it starts it, confirms the cork dart and accepts
    // results and turns. What a press does depends on the phase, and a disabled button ignores it.
    void press() { QTest::mouseClick(play()->startButton(), Qt::LeftButton); }
    // A key as the player presses it: to whatever has the focus.
    void key(Qt::Key k)
    {
        // Pending focus changes are settled first, so that the key goes where a player's key would
        // go at this moment.
        QCoreApplication::processEvents();
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : m_w.main.get(), k);
        QCoreApplication::processEvents();
    }
    void keyAt(KeyAt at, Qt::Key k);
    // A 501 game against the computer, which wins the cork throw, up to
    // the named step: "cork" (the cork dart awaited), "cork placed", "cork
    // result", "review" (the computer's turn thrown) or "marking" (the
    // player's turn, no dart marked yet).
    void reach(const QString& step);
    // A practice set at Triple 20 with the darts marked.
    void practiseSet(const QList<BoardPoint>& darts);
    // The player's darts of the game as stored, "score x ring", the cork
    // dart left out.
    QStringList storedGameDarts();
    QStringList storedPracticeDarts();
    // The first column of the first row as a number, or -1 when the query fails or has no row,
    // which no count can be.
    int rows(const QString& sql);

    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestCorrections::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestCorrections::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    // Keeps the computer's turn short, since reach() has to wait until it has been thrown.
    flow()->setThrowInterval(1);
    m_w.main->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the tests
    // of keys and focus need this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_w.main.get()));
}

void TestCorrections::cleanup()
{
    m_w.reset();
}

void TestCorrections::keyAt(KeyAt at, Qt::Key k)
{
    QCoreApplication::processEvents();
    switch (at) {
    case KeyAt::Board:
        board()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(board(), k);
        break;
    case KeyAt::Window:
        // Takes the focus away altogether, so that the key reaches the window itself and no widget
        // handles it first.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QTest::keyClick(m_w.main.get(), k);
        break;
    case KeyAt::TextField: {
        // A field made for this one key. It is deleted before the events run again, so it cannot
        // keep the focus for the rest of the test.
        auto* field = new QLineEdit(m_w.main->centralWidget());
        field->show();
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, k);
        delete field;
        break;
    }
    }
    QCoreApplication::processEvents();
}

void TestCorrections::reach(const QString& step)
{
    // In the order in which a game passes through them; the position of the wanted step tells how
    // many of the stages below are run.
    const QStringList steps{"cork", "cork placed", "cork result", "review", "marking"};
    const qsizetype last = steps.indexOf(step);
    // A misspelt step gives -1 and fails here, instead of quietly stopping at the first stage.
    QVERIFY(last >= 0);
    QTest::mouseClick(play()->gameButton(2), Qt::LeftButton);
    press(); // Start Game
    QCOMPARE(match().phase, MatchPhase::CorkAwaited);
    if (last < 1)
        return;
    // The player's cork dart is put far from the centre on purpose: the computer then wins the
    // throw and begins, which the later steps rely on.
    click(Miss);
    QCOMPARE(match().phase, MatchPhase::CorkPlaced);
    if (last < 2)
        return;
    press(); // Confirm Dart
    QCOMPARE(match().phase, MatchPhase::CorkResult);
    if (last < 3)
        return;
    press(); // Ok: the computer begins
    // The computer throws on a timer, so this phase is waited for; the phases before it follow at
    // once from the click.
    QTRY_COMPARE_WITH_TIMEOUT(match().phase, MatchPhase::TurnReview, 5000);
    if (last < 4)
        return;
    press(); // Ok: the computer's turn is confirmed
    QCOMPARE(match().phase, MatchPhase::Marking);
}

void TestCorrections::practiseSet(const QList<BoardPoint>& darts)
{
    m_w.main->menus().practiceMode->trigger();
    practice()->ringList()->setCurrentIndex(practice()->ringList()->findText(QStringLiteral("Triple")));
    practice()->numberList()->setCurrentIndex(practice()->numberList()->findText(QStringLiteral("20")));
    // The same button begins a set here and confirms it once three darts are marked.
    QTest::mouseClick(practice()->goButton(), Qt::LeftButton);
    QCOMPARE(drill()->stage(), PracticeDrill::Stage::Marking);
    // Three darts bring the drill to the stage Ready; with fewer it stays at Marking. Nothing is
    // stored until the caller presses the button again.
    for (const BoardPoint& p : darts)
        click(p);
}

QStringList TestCorrections::storedGameDarts()
{
    QStringList out;
    // The cork dart is stored with setseq 0 and so is left out. The order of rowid is the order in
    // which the darts were written.
    auto q = m_w.db->run(QStringLiteral("select score, ring from gamesdarts where setseq > 0 order by rowid"));
    // A query that failed gives an empty list, so a test that expects no darts cannot tell the two
    // apart.
    while (q && q->next())
        out << QStringLiteral("%1x%2").arg(q->value(0).toInt()).arg(q->value(1).toInt());
    return out;
}

QStringList TestCorrections::storedPracticeDarts()
{
    QStringList out;
    auto q = m_w.db->run(QStringLiteral("select score, ring from statsthrows order by id"));
    while (q && q->next())
        out << QStringLiteral("%1x%2").arg(q->value(0).toInt()).arg(q->value(1).toInt());
    return out;
}

int TestCorrections::rows(const QString& sql)
{
    auto q = m_w.db->run(sql);
    return q && q->next() ? q->value(0).toInt() : -1;
}

// ---- Taking a dart back --------------------------------------------------------

void TestCorrections::theLastDartOfATurnIsTakenBackAndOkStoresTheRest_data()
{
    QTest::addColumn<int>("takenBack");
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("Backspace takes back the third dart") << 1 << false << QStringList{"20x3", "20x1"};
    QTest::newRow("the button takes back the third and the second dart") << 2 << true << QStringList{"20x3"};
    // Taking back all three darts disables the main button, so this row marks one more dart, and
    // that one alone is stored.
    QTest::newRow("Backspace takes back every dart, and a new one is marked")
        << 3 << false << QStringList{"5x1"};
}

void TestCorrections::theLastDartOfATurnIsTakenBackAndOkStoresTheRest()
{
    QFETCH(int, takenBack);
    QFETCH(bool, byButton);
    QFETCH(QStringList, stored);
    reach(QStringLiteral("marking"));
    QVERIFY(!play()->takeBackButton()->isEnabled());
    // A copy, since the live marker changes as darts are marked; it is compared once the turn is
    // empty again.
    const Marker firstTarget = m_w.main->parts().markers.targets[0];
    // The game text after each count of darts, from none to three.
    QStringList texts{text()};
    // Afterwards texts[n] is the game text with n darts marked, which is what taking darts back to
    // n must restore.
    for (const BoardPoint& p : {T20, S20, S1}) {
        click(p);
        texts << text();
    }
    QCOMPARE(match().dartsPlaced, 3);
    QVERIFY(play()->takeBackButton()->isVisible() && play()->takeBackButton()->isEnabled());
    for (int i = 0; i < takenBack; ++i) {
        if (byButton)
            QTest::mouseClick(play()->takeBackButton(), Qt::LeftButton);
        else
            key(Qt::Key_Backspace);
    }
    // With two darts taken back one is left: dart 0 stays visible, target 1 is shown, target 2 is
    // hidden, and the game text is texts[1] again.
    const int left = 3 - takenBack;
    QCOMPARE(match().dartsPlaced, left);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(playerDarts()[i].visible, i < left);
    // The next dart's target is the recommendation; none is shown beyond it.
    const Markers& targets = m_w.main->parts().markers.targets;
    QVERIFY(targets[left].visible);
    for (int i = left + 1; i < 3; ++i)
        QVERIFY(!targets[i].visible);
    QCOMPARE(text(), texts[left]);
    if (left == 0) {
        // Back at no dart, the recommendation has to be the very one the turn began with.
        QCOMPARE(targets[0].rect, firstTarget.rect);
        QVERIFY(!play()->startButton()->isEnabled());
        QVERIFY(!play()->takeBackButton()->isEnabled());
        // A turn without a dart cannot be confirmed, so one is marked before the press below.
        click(S5);
    } else {
        QVERIFY(play()->startButton()->isEnabled());
        QVERIFY(play()->takeBackButton()->isEnabled());
    }
    QCOMPARE(board()->hasFocus(), true); // the button leaves the focus where darts are marked
    press();
    QCOMPARE(storedGameDarts(), stored);
    QVERIFY(!play()->takeBackButton()->isEnabled()); // the computer's turn
}

void TestCorrections::theLastDartOfAPracticeSetIsTakenBackAndTheSetStoresTheRest_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Backspace takes back the third dart of the set") << false;
    QTest::newRow("the button takes back the third dart of the set") << true;
}

void TestCorrections::theLastDartOfAPracticeSetIsTakenBackAndTheSetStoresTheRest()
{
    QFETCH(bool, byButton);
    practiseSet({T20, S20, S1});
    QCOMPARE(drill()->stage(), PracticeDrill::Stage::Ready);
    QVERIFY(practice()->takeBackButton()->isEnabled());
    if (byButton)
        QTest::mouseClick(practice()->takeBackButton(), Qt::LeftButton);
    else
        key(Qt::Key_Backspace);
    // The set is open again, its third dart gone.
    QCOMPARE(drill()->dartsPlaced(), 2);
    QCOMPARE(drill()->stage(), PracticeDrill::Stage::Marking);
    QVERIFY(!practice()->goButton()->isEnabled());
    QVERIFY(practice()->takeBackButton()->isEnabled());
    QVERIFY(playerDarts()[1].visible && !playerDarts()[2].visible);
    // The figures that depended on the third dart go back to unknown.
    QCOMPARE(practice()->scoreLabel(2)->text(), QStringLiteral("??"));
    QCOMPARE(practice()->averageDistanceLabel()->text(), QStringLiteral("??"));
    QCOMPARE(practice()->instructionLabel()->text(), QStringLiteral("Shoot for Triple 20"));
    // Darts of a set reach the database on confirmation only, so there is no row to remove when
    // one is taken back.
    QVERIFY(storedPracticeDarts().isEmpty());
    click(S5);
    QCOMPARE(drill()->stage(), PracticeDrill::Stage::Ready);
    QTest::mouseClick(practice()->goButton(), Qt::LeftButton);
    // The replacement stands in third place, and the dart taken back has left no trace.
    QCOMPARE(storedPracticeDarts(), (QStringList{"20x3", "20x1", "5x1"}));
    QVERIFY(!practice()->takeBackButton()->isEnabled());
}

void TestCorrections::aDartTakenBackWhileItsSoundPlaysIsNeverCounted_data()
{
    QTest::addColumn<bool>("practising");
    // Tells two orders of events apart. A key is held until the sound has ended and so meets a
    // dart already counted; the direct call comes while the sound is still playing, before the
    // dart is counted.
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Play: Backspace during the dart's sound") << false << true;
    QTest::newRow("Play: taken back by the flow during the dart's sound") << false << false;
    QTest::newRow("Practice: Backspace during the third dart's sound") << true << true;
    QTest::newRow("Practice: taken back by the drill during the third dart's sound") << true << false;
}

void TestCorrections::aDartTakenBackWhileItsSoundPlaysIsNeverCounted()
{
    QFETCH(bool, practising);
    QFETCH(bool, byKey);
    // Practice starts with two darts marked, so the next one would complete the set. In Play it is
    // the first dart of the turn.
    if (practising)
        practiseSet({T20, S20});
    else
        reach(QStringLiteral("marking"));
    // The sound of the next dart ends only when the test says so.
    m_w.sound->endsLate = true;
    click(S1);
    // Makes sure that the sound is still being waited for; otherwise both ways of taking back
    // would be tried on a dart already counted.
    QVERIFY(m_w.sound->endPending());
    if (byKey) {
        // The key waits for the sound, and then takes back the dart it counted.
        key(Qt::Key_Backspace);
    } else if (practising) {
        // Bypasses the held input. The dart is gone when its sound ends later, and that end must
        // not count it after all.
        drill()->takeBackDart();
    } else {
        flow()->takeBackDart();
    }
    // Ends the sound by hand, which lets the game go on; the events processed next deliver a key
    // that was held.
    QVERIFY(m_w.sound->endSound());
    QCoreApplication::processEvents();
    // The dart marked below is to be counted without further help, so sounds end by themselves
    // again.
    m_w.sound->endsLate = false;
    // What was there before the dart in question: two darts in practice, none in Play. The same
    // number is the index of the marker that must be hidden.
    const int left = practising ? 2 : 0;
    QCOMPARE(practising ? drill()->dartsPlaced() : match().dartsPlaced, left);
    QVERIFY(!playerDarts()[left].visible);
    if (practising) {
        QCOMPARE(drill()->stage(), PracticeDrill::Stage::Marking);
        QVERIFY(!practice()->goButton()->isEnabled());
        click(S5);
        QTest::mouseClick(practice()->goButton(), Qt::LeftButton);
        QCOMPARE(storedPracticeDarts(), (QStringList{"20x3", "20x1", "5x1"}));
    } else {
        QCOMPARE(match().phase, MatchPhase::Marking);
        QVERIFY(!play()->startButton()->isEnabled());
        QVERIFY(!play()->takeBackButton()->isEnabled());
        click(S5);
        QCOMPARE(match().dartsPlaced, 1);
        press();
        QCOMPARE(storedGameDarts(), QStringList{"5x1"});
    }
}

void TestCorrections::theCorkDartIsTakenBackUntilItIsConfirmed()
{
    reach(QStringLiteral("cork placed"));
    QVERIFY(play()->takeBackButton()->isEnabled());
    key(Qt::Key_Backspace);
    // Taking the cork dart back returns to the phase before it, so that it can be marked again.
    QCOMPARE(match().phase, MatchPhase::CorkAwaited);
    QVERIFY(!playerDarts()[0].visible);
    QVERIFY(!play()->startButton()->isEnabled());
    QVERIFY(!play()->takeBackButton()->isEnabled());
    click(Miss);
    press(); // Confirm Dart
    QCOMPARE(match().phase, MatchPhase::CorkResult);
    QVERIFY(!play()->takeBackButton()->isEnabled());
    key(Qt::Key_Backspace);
    // Once confirmed the cork dart stands: the key changes neither the phase nor its marker.
    QCOMPARE(match().phase, MatchPhase::CorkResult);
    QVERIFY(playerDarts()[0].visible);
    // One row in all: the first cork dart, taken back before it was confirmed, was not stored.
    QCOMPARE(rows(QStringLiteral("select count(*) from gamesdarts where setseq = 0")), 1);
}

void TestCorrections::backspaceDoesNothingWhenNoDartIsToBeTakenBack_data()
{
    QTest::addColumn<QString>("step");
    // An empty step means that nothing is set up at all, and the window is tested as it opens.
    QTest::newRow("before a game") << QString();
    QTest::newRow("before the cork dart is marked") << QStringLiteral("cork");
    QTest::newRow("once the cork dart is confirmed") << QStringLiteral("cork result");
    QTest::newRow("in the computer's turn") << QStringLiteral("review");
    QTest::newRow("before the turn's first dart") << QStringLiteral("marking");
    QTest::newRow("before a practice set") << QStringLiteral("practice");
    QTest::newRow("after a practice set was confirmed") << QStringLiteral("practice confirmed");
}

void TestCorrections::backspaceDoesNothingWhenNoDartIsToBeTakenBack()
{
    QFETCH(QString, step);
    // True for both practice steps, "practice" and "practice confirmed"; the first branch below
    // picks out the shorter one.
    const bool practising = step.startsWith(QLatin1String("practice"));
    if (step == QLatin1String("practice")) {
        m_w.main->menus().practiceMode->trigger();
    } else if (practising) {
        practiseSet({T20, S20, S1});
        QTest::mouseClick(practice()->goButton(), Qt::LeftButton);
    } else if (!step.isEmpty()) {
        reach(step);
    }
    QPushButton* button = practising ? practice()->takeBackButton() : play()->takeBackButton();
    QVERIFY(!button->isEnabled());
    const MatchPhase phase = match().phase;
    const PracticeDrill::Stage stage = drill()->stage();
    // A copy of all the markers, where a reference would change along with the window and make the
    // comparison below pass whatever happened.
    const MarkerSets before = m_w.main->parts().markers;
    const QString column = play()->opponentScoreColumn()->text();
    key(Qt::Key_Backspace);
    // The disabled button is clicked too, so both ways of taking a dart back are shown to do
    // nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(match().phase, phase);
    QCOMPARE(drill()->stage(), stage);
    const MarkerSets& after = m_w.main->parts().markers;
    for (MarkerSet set : {MarkerSet::PlayerDarts, MarkerSet::OpponentDarts, MarkerSet::Targets})
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(after.of(set)[i].visible, before.of(set)[i].visible);
            QCOMPARE(after.of(set)[i].rect, before.of(set)[i].rect);
        }
    QCOMPARE(play()->opponentScoreColumn()->text(), column);
    QVERIFY(m_w.prompter->shown.isEmpty());
}

// ---- Enter -----------------------------------------------------------------

void TestCorrections::enterConfirmsWheneverTheMainButtonIsEnabled_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("darts");
    QTest::addColumn<KeyAt>("at");
    // The key travels as an int and is turned back into a Qt::Key where it is used.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("confirms");
    QTest::newRow("Return on the board confirms the cork dart")
        << "cork placed" << 0 << KeyAt::Board << int(Qt::Key_Return) << true;
    QTest::newRow("Return with no widget focused confirms the cork dart")
        << "cork placed" << 0 << KeyAt::Window << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter with no widget focused accepts the cork result")
        << "cork result" << 0 << KeyAt::Window << int(Qt::Key_Enter) << true;
    QTest::newRow("Return with no widget focused confirms the computer's turn")
        << "review" << 0 << KeyAt::Window << int(Qt::Key_Return) << true;
    QTest::newRow("Return with no widget focused confirms a turn of two darts")
        << "marking" << 2 << KeyAt::Window << int(Qt::Key_Return) << true;
    // The one row in which the button is enabled and Enter must still not press it, because the
    // key belongs to the text being typed.
    QTest::newRow("Return in a text field of the window confirms nothing")
        << "review" << 0 << KeyAt::TextField << int(Qt::Key_Return) << false;
    QTest::newRow("Return before the cork dart is marked confirms nothing")
        << "cork" << 0 << KeyAt::Window << int(Qt::Key_Return) << false;
    QTest::newRow("Return before the turn's first dart confirms nothing")
        << "marking" << 0 << KeyAt::Window << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter on the board before the turn's first dart confirms nothing")
        << "marking" << 0 << KeyAt::Board << int(Qt::Key_Enter) << false;
}

void TestCorrections::enterConfirmsWheneverTheMainButtonIsEnabled()
{
    QFETCH(QString, step);
    QFETCH(int, darts);
    QFETCH(KeyAt, at);
    QFETCH(int, key);
    QFETCH(bool, confirms);
    reach(step);
    for (int i = 0; i < darts; ++i)
        click(S20);
    // Checks the starting point: the button is enabled exactly in the rows that confirm, and in
    // the text field's row, where the key and not the button is at fault for nothing happening.
    QCOMPARE(play()->startButton()->isEnabled(), confirms || at == KeyAt::TextField);
    const MatchPhase phase = match().phase;
    const QString column = play()->playerScoreColumn()->text();
    keyAt(at, Qt::Key(key));
    // A confirmation shows either as a new phase or as a new line in the player's scores; one of
    // them is enough, and a row that confirms nothing must show neither.
    QCOMPARE(match().phase != phase || play()->playerScoreColumn()->text() != column, confirms);
    // Two single 20s from 501 leave 461, added to the column as a line of its own.
    if (darts > 0 && confirms)
        QCOMPARE(play()->playerScoreColumn()->text(), column + QStringLiteral("\n461"));
}

void TestCorrections::enterConfirmsACompletePracticeSetOnly_data()
{
    QTest::addColumn<int>("darts");
    QTest::addColumn<KeyAt>("at");
    QTest::addColumn<bool>("confirms");
    QTest::newRow("Return with no widget focused confirms a complete set") << 3 << KeyAt::Window << true;
    QTest::newRow("Return with no widget focused leaves a set of two darts open") << 2 << KeyAt::Window << false;
    QTest::newRow("Return in a text field of the window leaves a complete set open")
        << 3 << KeyAt::TextField << false;
}

void TestCorrections::enterConfirmsACompletePracticeSetOnly()
{
    QFETCH(int, darts);
    QFETCH(KeyAt, at);
    QFETCH(bool, confirms);
    // Takes the first darts of the list: 2 gives T20 and S20, which leaves the set one short.
    practiseSet(QList<BoardPoint>{T20, S20, S1}.first(darts));
    keyAt(at, Qt::Key_Return);
    // A set is stored as a whole or not at all, so the count is either 3 or 0.
    QCOMPARE(storedPracticeDarts().size(), confirms ? 3 : 0);
    QCOMPARE(drill()->stage() == PracticeDrill::Stage::Idle, confirms);
}

// ---- The focus and "Quit Game" ---------------------------------------------

void TestCorrections::theFocusNeverRestsOnQuitGame()
{
    QPushButton* quit = play()->quitButton();
    // Run after every step of the game, since each one enables and disables buttons and Qt moves
    // the focus on when the widget holding it is disabled. The step's name is the message of a
    // failed check.
    const auto focusAwayFromQuit = [&](const char* step) {
        QCoreApplication::processEvents();
        QVERIFY2(QApplication::focusWidget() != quit, step);
        // Nor does Tab, however often it is pressed, bring it there.
        for (int i = 0; i < 12; ++i) {
            // Read again on each round, because every Tab is sent to the widget that the one
            // before it reached.
            QWidget* from = QApplication::focusWidget();
            QTest::keyClick(from ? from : m_w.main.get(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() != quit, step);
        }
    };
    QTest::mouseClick(play()->gameButton(2), Qt::LeftButton);
    press();
    focusAwayFromQuit("the cork dart awaited");
    click(Miss);
    focusAwayFromQuit("the cork dart placed");
    press();
    focusAwayFromQuit("the cork result");
    press();
    QTRY_COMPARE_WITH_TIMEOUT(match().phase, MatchPhase::TurnReview, 5000);
    focusAwayFromQuit("the computer's turn");
    press();
    click(S20);
    key(Qt::Key_Backspace);
    focusAwayFromQuit("a dart taken back");

    // A click on "Quit Game" that is answered "No" leaves the focus where it was.
    board()->setFocus(Qt::OtherFocusReason);
    // The answer the fake prompter gives to the next question: false stands for "No".
    m_w.prompter->answers = {false};
    QTest::mouseClick(quit, Qt::LeftButton);
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Quit game in progress?"));
    QVERIFY(match().gameUnderWay());
    QCOMPARE(QApplication::focusWidget(), board());
    // A dialog that closes gives the focus back, never to "Quit Game".
    QDialog dialog(m_w.main.get());
    // open() returns at once, so the test itself can close the dialog below.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.accept();
    // Asks the window for its own focus widget, which is known even while the window is not
    // active. The check after it needs the window active again.
    QVERIFY(m_w.main->focusWidget() != quit);
    m_w.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.main.get()));
    focusAwayFromQuit("a dialog closed");

    // Escape presses it from the keyboard: the question comes.
    m_w.prompter->clear();
    m_w.prompter->answers = {true};
    key(Qt::Key_Escape);
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Quit game in progress?"));
    QVERIFY(!match().gameUnderWay());
    focusAwayFromQuit("the game left");
}

// ---- The practice notice ---------------------------------------------------

void TestCorrections::thePracticeNoticeNeedsNoClickAndGoesAtTheNextDart()
{
    practiseSet({T20, S20, S1});
    QTest::mouseClick(practice()->goButton(), Qt::LeftButton);
    // The confirmation must not come as a box, neither one on the screen nor one passed to the
    // prompter.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_w.prompter->shown.isEmpty());
    QVERIFY(practice()->noticeLabel()->isVisible());
    QCOMPARE(practice()->noticeLabel()->text(), QStringLiteral("Darts Confirmed."));
    QCOMPARE(storedPracticeDarts().size(), 3);
    // The figures of the set stay until the next one begins.
    QCOMPARE(practice()->scoreLabel(0)->text(), QStringLiteral("Triple 20"));
    // Beginning the next set leaves the notice standing; it is the first dart marked after that
    // which hides it.
    QTest::mouseClick(practice()->goButton(), Qt::LeftButton); // Go
    QVERIFY(practice()->noticeLabel()->isVisible());
    click(S5);
    QVERIFY(!practice()->noticeLabel()->isVisible());
}

// ---- Keep Target Stats -----------------------------------------------------

void TestCorrections::keepTargetStatsIsTickedUntilThePlayerUnticksIt()
{
    const int ann = m_w.state->currentPlayerId;
    // Cricket and the X01 games have a box each, but both show a single choice.
    QVERIFY(play()->keepCricketStatsBox()->isChecked() && play()->keepX01StatsBox()->isChecked());
    // Ann unticks it; the next run shows her choice.
    QTest::mouseClick(play()->keepCricketStatsBox(), Qt::LeftButton);
    // Only the cricket box was clicked; the other has to follow it.
    QVERIFY(!play()->keepX01StatsBox()->isChecked());
    // Only the main window is replaced. The database and the state stay as they are, so the new
    // window shows what was kept for the player.
    m_w.main.reset();
    m_w.showMainWindow();
    // The flow is new along with the window, so the short interval has to be set again before
    // reach() waits for the computer.
    flow()->setThrowInterval(1);
    QVERIFY(!play()->keepCricketStatsBox()->isChecked() && !play()->keepX01StatsBox()->isChecked());
    // A new player has it ticked; Ann's own choice comes back with her.
    const int bob = m_w.store->addPlayer(QStringLiteral("Bob")).value_or(0);
    QVERIFY(bob > 0);
    m_w.state->setCurrentPlayer(bob, QStringLiteral("Bob"));
    QVERIFY(play()->keepCricketStatsBox()->isChecked() && play()->keepX01StatsBox()->isChecked());
    m_w.state->setCurrentPlayer(ann, QStringLiteral("Ann"));
    // The choice belongs to the player: neither Bob's ticked box nor the switch to him has
    // overwritten it.
    QVERIFY(!play()->keepCricketStatsBox()->isChecked());
    // A game with the box unticked keeps no dart, not even the cork.
    reach(QStringLiteral("marking"));
    click(S20);
    press();
    // Counts without the condition on setseq, so the cork dart and the computer's darts would show
    // up here too.
    QCOMPARE(rows(QStringLiteral("select count(*) from gamesdarts")), 0);
}

QTEST_MAIN(TestCorrections)
#include "tst_corrections.moc"
