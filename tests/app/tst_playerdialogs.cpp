// The New Player, Select Player and Manage Players dialogs, driven through
// their real controls over a real main window and database.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/modeswitch.h"
#include "app/playerdialogs.h"
#include "base/sharedstate.h"
#include "match/playpanel.h"
#include "practice/practicepanel.h"
#include "review/reviewpanel.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "support/backgroundjobs.h"
#include "support/fakeprompter.h"
#include "support/modal.h"
#include "support/testenv.h"
#include "support/windowundertest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// What a window may take for one step, with a name of any length: well
// under a second, even in the sanitizers' slower build.
constexpr qint64 responsiveMs = 500;

// Every label on screen that shows `text` shows it as plain characters.
QStringList labelsReadingMarkup(const QString& text)
{
    // Returns the offenders, so an empty list is a pass. Hidden widgets are searched as well. A
    // label left on Qt's automatic format would guess from the content and draw <b>Ann</b> as a
    // bold Ann. Each entry holds the object name and at most 80 characters, so that a huge name
    // does not flood the report.
    QStringList found;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->text().contains(text) && label->textFormat() != Qt::PlainText)
            found << label->objectName() + QLatin1Char(':') + label->text().left(80);
    }
    return found;
}

} // namespace

// Each test has its own main window and starts with no player. The dialogs are modal and block the
// call that opens them, so a test first hands whenModal() a handler, then opens the dialog; the
// handler works the controls from inside and has to close it, or the call would not return. What
// must hold afterwards is checked once the call is back.
class TestPlayerDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newPlayerRefusesBadNames_data();
    void newPlayerRefusesBadNames();
    void newPlayerStoresTheNameAsTypedAndMakesItCurrent();
    void dialogsOpenAtTheirPlacesOverTheMainWindow();
    void theNameBoxesStopAtFiftyCharacters();
    void longStoredNamesAreShownCutButKeptWhole();

    void selectPlayerListsEveryPlayerAndKeepsTheSelectionOverRepaints();
    void changePlayerShowsTheNewPlayerAndResetsTheGame();
    void choosingTheCurrentPlayerAgainReentersTheModeOnly();

    void manageOpensWithNoOperationChosen();
    void createPlayerAddsAPlayerWithoutMakingItCurrent();
    void createPlayerRefusesNamesInUse_data();
    void createPlayerRefusesNamesInUse();
    void deleteListNeverOffersTheCurrentPlayer();
    void deletePlayerAnsweredNoKeepsEverything();
    void deletePlayerRemovesThePlayerAndAllTheirRecords();
    void aDeleteReturnsAtOnceAndASecondWaitsUntilItHasEnded();
    void deleteCannotBeChosenWithOnlyTheCurrentPlayerLeft();
    void changeNameRenamesTheCurrentPlayerAndTheLabels();
    void changeNameToTheSameNameIsRefused();
    void changeNameOfAPlayerRemovedMeanwhileIsReportedAsAFailure();
    void manageKeepsItsOperationAndTextsBetweenShowings();
    void storedNamesOfAnyLengthAreShownPlainlyAndQuickly_data();
    void storedNamesOfAnyLengthAreShownPlainlyAndQuickly();
    void typedAndPastedNamesAreTakenPlainlyAndQuickly_data();
    void typedAndPastedNamesAreTakenPlainlyAndQuickly();

private:
    int addPlayer(const QString& name);
    void addRecords(int playerId);
    int rows(const QString& sql, const QVariantList& values = {});
    void makeCurrent(int id, const QString& name);
    // Starts a game against the computer, as "Start Game" does.
    void startAGame();

    std::unique_ptr<TestEnvironment> m_env;
    // Declared after the environment and so destroyed before it; cleanup() empties it after each
    // test as well.
    WindowUnderTest m_w;
};

void TestPlayerDialogs::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestPlayerDialogs::init()
{
    // The window needs the open database, hence the order. No player is current yet: tests that
    // need one call makeCurrent().
    QVERIFY(m_w.openDatabase(*m_env));
    m_w.showMainWindow();
}

void TestPlayerDialogs::cleanup()
{
    m_w.reset();
}

int TestPlayerDialogs::addPlayer(const QString& name)
{
    // Gives 0 when the store adds nothing. The same 0 in the shared state means that no player is
    // current, so it cannot be mistaken for a real id.
    return m_w.store->addPlayer(name).value_or(0);
}

void TestPlayerDialogs::makeCurrent(int id, const QString& name)
{
    // Makes a player current without a dialog. Id and name must belong to the same stored row, as
    // nothing here looks them up; setPlayerName() then brings the labels into line.
    m_w.state->currentPlayerId = id;
    m_w.state->currentPlayerName = name;
    m_w.main->parts().modes->setPlayerName();
}

void TestPlayerDialogs::startAGame()
{
    QTest::mouseClick(m_w.main->parts().play->startButton(), Qt::LeftButton);
    // Tests that expect a game to be dropped rely on one being under way. A failure here leaves
    // this helper only, but the test is still marked as failed.
    QVERIFY(m_w.main->parts().match.gameUnderWay());
}

// A practice target with a dart, and a game with a dart, for the player.
void TestPlayerDialogs::addRecords(int playerId)
{
    // One row in each of the four tables that hold a player's records, so a count of 1 or 0 for a
    // player tells whether they were kept or removed.
    QVERIFY(m_w.db->run("insert into statstargets (creationdate, players_id, targetValue, targetRing) "
                      "values ('2026-12-18 10:00:00', ?, 20, 1)", {playerId}));
    // last_insert_rowid() is the target inserted just before, so no other insert on this
    // connection may come between the two.
    QVERIFY(m_w.db->run("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring) "
                      "values (?, last_insert_rowid(), 0, 1, 150, 1, 20, 1)", {playerId}));
    QVERIFY(m_w.db->run("insert into games (creationdate, players_id, gametype, skill, opponent) "
                      "values ('2026-12-18 10:00:00', ?, 3, 2, 'Computer')", {playerId}));
    // The same pairing: the dart belongs to the game from the statement above.
    QVERIFY(m_w.db->run("insert into gamesdarts (creationDate, games_id, players_id, setseq, dartseq, x, y, dist, "
                      "score, ring, targetscore, targetring) "
                      "values ('2026-12-18 10:00:00', last_insert_rowid(), ?, 1, 0, 0, 118, 0, 20, 3, 20, 3)",
                      {playerId}));
}

int TestPlayerDialogs::rows(const QString& sql, const QVariantList& values)
{
    // Takes the first column of the first row, which may be a count or an id. A statement that
    // fails or finds no row gives -1, so a mistake in the SQL cannot pass for a count of 0.
    auto q = m_w.db->run(sql, values);
    return q && q->next() ? q->value(0).toInt() : -1;
}

// ---- New Player -------------------------------------------------------------

void TestPlayerDialogs::newPlayerRefusesBadNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << blankNameMessage();
    QTest::newRow("blanks only") << "   " << blankNameMessage();
    // This row and the next show that names are compared without regard to case or outer blanks:
    // "ANN" and "  ann " both meet the stored "Ann".
    QTest::newRow("same name in capitals") << "ANN" << nameInUseMessage();
    QTest::newRow("same name with blanks") << "  ann " << nameInUseMessage();
    QTest::newRow("a pasted line feed") << "Mary\nO'Hara" << nameControlCharactersMessage();
    QTest::newRow("a tab inside") << "Mary\tO'Hara" << nameControlCharactersMessage();
    // Zero-width spaces and direction overrides are format characters to Unicode, not blanks, so
    // trimming would not catch them. They have a message of their own.
    QTest::newRow("a name of zero-width spaces only") << QStringLiteral("\u200B\u200B") << nameHiddenCharactersMessage();
    QTest::newRow("a right-to-left override inside")
        << QStringLiteral("Mary\u202EaraH'O") << nameHiddenCharactersMessage();
    // The Hangul filler counts as a letter in Unicode though it draws nothing. It passes the
    // checks for blanks and for hidden characters and needs this third one.
    QTest::newRow("a name of filler letters only") << QStringLiteral("\u3164\u3164") << nameNothingVisibleMessage();
}

void TestPlayerDialogs::newPlayerRefusesBadNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    addPlayer("Ann");
    NewUserDialog* d = m_w.main->newUserDialog();
    // Read right after the click on OK, while the handler still runs: a refused name must leave
    // the dialog open for another try.
    bool stillOpen = false;
    whenModal<NewUserDialog>([&](NewUserDialog* dialog) {
        dialog->nameEdit()->setText(typed);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        stillOpen = dialog->isVisible();
        // Since the name was refused, the dialog would stay open and showInPlace() would not
        // return without this.
        dialog->reject();
    });
    d->showInPlace();
    QVERIFY(stillOpen);
    QCOMPARE(m_w.prompter->texts(), QStringList{message});
    QCOMPARE(m_w.prompter->last().title, QStringLiteral("Quorvane Tavlo!"));
    // Nobody became current, and the count below finds Ann alone: the refusal changed neither the
    // state nor the file.
    QCOMPARE(m_w.state->currentPlayerId, 0);
    QCOMPARE(rows("select count(*) from players"), 1);
}

void TestPlayerDialogs::newPlayerStoresTheNameAsTypedAndMakesItCurrent()
{
    whenModal<NewUserDialog>([](NewUserDialog* d) {
        // The outer blanks are typed on purpose. They are ignored when names are compared but kept
        // when the name is stored.
        QTest::keyClicks(d->nameEdit(), QStringLiteral(" Mary \"Bullseye\" O'Hara "));
        QTest::keyClick(d->nameEdit(), Qt::Key_Return);
    });
    QCOMPARE(m_w.main->newUserDialog()->showInPlace(), int(QDialog::Accepted));
    const QString name = QStringLiteral(" Mary \"Bullseye\" O'Hara ");
    QCOMPARE(m_w.state->currentPlayerName, name);
    // The name is bound, not written into the SQL, so its quotes need no escaping. The id found
    // must be the one made current.
    QCOMPARE(rows("select id from players where name = ?", {name}), m_w.state->currentPlayerId);
}

void TestPlayerDialogs::dialogsOpenAtTheirPlacesOverTheMainWindow()
{
    addPlayer("Ann");
    // The dialogs are placed from the corner of the frame, title bar included. With the frame at
    // (100, 100), New Player opens at (107, 107) and the other two at (107, 147).
    const QPoint corner = m_w.main->frameGeometry().topLeft();
    QPoint newPos, selectPos, editPos;
    // The place is read while the dialog is showing, then the dialog is closed so that the next
    // can open.
    whenModal<NewUserDialog>([&](NewUserDialog* d) { newPos = d->pos(); d->reject(); });
    m_w.main->newUserDialog()->showInPlace();
    whenModal<UserSelectDialog>([&](UserSelectDialog* d) { selectPos = d->pos(); d->reject(); });
    m_w.main->userSelectDialog()->showInPlace();
    whenModal<UserEditDialog>([&](UserEditDialog* d) { editPos = d->pos(); d->reject(); });
    m_w.main->userEditDialog()->showInPlace();
    // New Player near the corner, the others below the menu bar.
    QCOMPARE(newPos, corner + QPoint(7, 7));
    QCOMPARE(selectPos, corner + QPoint(7, 47));
    QCOMPARE(editPos, corner + QPoint(7, 47));
}

// ---- Select Player ----------------------------------------------------------

void TestPlayerDialogs::theNameBoxesStopAtFiftyCharacters()
{
    makeCurrent(addPlayer("Ann"), "Ann");
    UserEditDialog* manage = m_w.main->userEditDialog();
    // All three boxes where a name can be entered have the same limit. Sixty characters go in and
    // the first fifty stay.
    for (QLineEdit* box : {m_w.main->newUserDialog()->nameEdit(), manage->newNameEdit(), manage->currentNameEdit()}) {
        box->clear();
        box->insert(QString(60, 'a')); // as a paste would
        QCOMPARE(box->text(), QString(50, 'a'));
    }
    // A longer name that reaches the checks some other way is refused, saying why.
    QVERIFY(!acceptName(*m_w.store, *m_w.prompter, QString(51, 'a')));
    // The boxes cannot hold 51 characters, so the check behind them is called directly, with the
    // shortest name that is too long.
    QCOMPARE(m_w.prompter->texts(), QStringList{QStringLiteral("Please use at most 50 characters for a name.")});
}

void TestPlayerDialogs::longStoredNamesAreShownCutButKeptWhole()
{
    // Put in through the store, which takes a name of any length; the limit of fifty belongs to
    // the entry of names. A file may thus hold longer ones.
    const QString longName = QString(10000, 'x');
    // The form in which long names are shown: the first fifty characters and an ellipsis, 51 in
    // all.
    const QString shown = QString(50, 'x') + QChar(0x2026);
    const int ann = addPlayer("Ann");
    const int longId = addPlayer(longName);
    makeCurrent(ann, "Ann");
    // Gathered in the handler but compared after the dialogs have closed. A failing QCOMPARE
    // inside would leave the handler before accept() and the dialog open.
    QStringList deletable;
    whenModal<UserEditDialog>([&](UserEditDialog* d) {
        for (int i = 0; i < d->deleteList()->count(); ++i)
            deletable << d->deleteList()->itemText(i);
        d->accept();
    });
    m_w.main->addEditPlayers();
    QStringList listed;
    whenModal<UserSelectDialog>([&](UserSelectDialog* d) {
        for (int i = 0; i < d->playerList()->count(); ++i)
            listed << d->playerList()->itemText(i);
        // Row 1 is the long name. The choice must lead to the stored player, not to the shortened
        // text of the list, so the state holds all 10000 characters below.
        d->playerList()->setCurrentIndex(1);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    m_w.main->changePlayer();
    QCOMPARE(deletable, QStringList{shown});
    QCOMPARE(listed, (QStringList{"Ann", shown}));
    QCOMPARE(m_w.state->currentPlayerId, longId);
    QCOMPARE(m_w.state->currentPlayerName, longName);
    QCOMPARE(m_w.main->parts().practice->practiceGreeting()->text(), "Hey, " + shown + "!");
    QCOMPARE(m_w.main->parts().review->reviewGreeting()->text(), "Hey, " + shown + "!");
    QCOMPARE(m_w.main->parts().play->playerCricketName()->text(), shown);
    QVERIFY(m_w.main->parts().play->greetingLabel()->text().contains("Hey, " + shown + "!"));
    // Answered with No, since only the wording of the question matters here and nothing should be
    // reset.
    m_w.prompter->answers = {false};
    m_w.main->menus().resetStats->trigger();
    // The question is looked at only after the background work has ended.
    letBackgroundWorkEnd();
    QVERIFY(m_w.prompter->last().text.contains("for " + shown + " and"));
    QCOMPARE(rows("select count(*) from players where id = ? and name = ?", {longId, longName}), 1);
}

void TestPlayerDialogs::selectPlayerListsEveryPlayerAndKeepsTheSelectionOverRepaints()
{
    const int ann = addPlayer("Ann");
    addPlayer("Bob");
    const int cy = addPlayer("Cy");
    makeCurrent(ann, "Ann");
    QStringList listed;
    int selectedAfterRepaint = -1;
    whenModal<UserSelectDialog>([&](UserSelectDialog* d) {
        for (int i = 0; i < d->playerList()->count(); ++i)
            listed << d->playerList()->itemText(i);
        d->playerList()->setCurrentIndex(2);
        // Painting the dialog again must not fill the list anew, which would put the selection
        // back to where it was on opening.
        d->repaint();
        QApplication::processEvents();
        selectedAfterRepaint = d->playerList()->currentIndex();
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    m_w.main->changePlayer();
    QCOMPARE(listed, (QStringList{"Ann", "Bob", "Cy"}));
    QCOMPARE(selectedAfterRepaint, 2);
    // Cy is the third in the list. The choice made before the repaint is the one that OK takes.
    QCOMPARE(m_w.state->currentPlayerId, cy);
}

void TestPlayerDialogs::changePlayerShowsTheNewPlayerAndResetsTheGame()
{
    const int ann = addPlayer("Ann");
    addPlayer("Bob");
    makeCurrent(ann, "Ann");
    // A game is under way, so that the last check can show that a change of player drops it.
    startAGame();
    whenModal<UserSelectDialog>([](UserSelectDialog* d) {
        d->playerList()->setCurrentIndex(1);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    m_w.main->changePlayer();
    QCOMPARE(m_w.state->currentPlayerName, QStringLiteral("Bob"));
    QCOMPARE(m_w.main->parts().practice->practiceGreeting()->text(), QStringLiteral("Hey, Bob!"));
    QCOMPARE(m_w.main->parts().review->reviewGreeting()->text(), QStringLiteral("Hey, Bob!"));
    QCOMPARE(m_w.main->parts().play->playerCricketName()->text(), QStringLiteral("Bob"));
    QCOMPARE(m_w.main->parts().play->playerX01Name()->text(), QStringLiteral("Bob"));
    QVERIFY(m_w.main->parts().play->greetingLabel()->text().contains(QStringLiteral("Hey, Bob!")));
    QVERIFY(!m_w.main->parts().match.gameUnderWay());
}

void TestPlayerDialogs::choosingTheCurrentPlayerAgainReentersTheModeOnly()
{
    const int ann = addPlayer("Ann");
    addPlayer("Bob");
    makeCurrent(ann, "Ann");
    startAGame();
    // The handler does not touch the list, so OK takes the player selected on opening. That must
    // be the current one, as the id below stays Ann's.
    whenModal<UserSelectDialog>([](UserSelectDialog* d) { QTest::mouseClick(d->okButton(), Qt::LeftButton); });
    m_w.main->changePlayer();
    QCOMPARE(m_w.state->currentPlayerId, ann);
    QVERIFY(!m_w.main->parts().match.gameUnderWay()); // Play mode was entered again
    QVERIFY(m_w.prompter->shown.isEmpty());
}

// ---- Manage Players ---------------------------------------------------------

void TestPlayerDialogs::manageOpensWithNoOperationChosen()
{
    makeCurrent(addPlayer("Ann"), "Ann");
    UserEditDialog* d = m_w.main->userEditDialog();
    // Closes the dialog at once. The object lives on with the main window, so the checks below
    // read it after it has closed.
    whenModal<UserEditDialog>([](UserEditDialog* dialog) { dialog->accept(); });
    d->showInPlace();
    for (PlayerOperation operation : playerOperations)
        QVERIFY(!d->operationButton(operation)->isChecked());
    QVERIFY(d->operationHint()->isVisible() || !d->isVisible());
    // isVisibleTo() tells whether a group would show if the dialog did. Plain isVisible() is false
    // for everything in a closed dialog and would prove nothing here.
    QVERIFY(!d->createGroup()->isVisibleTo(d) && !d->deleteGroup()->isVisibleTo(d) && !d->editGroup()->isVisibleTo(d));
    QVERIFY(d->operationButton(PlayerOperation::Create)->isEnabled());
    QVERIFY(!d->operationButton(PlayerOperation::Delete)->isEnabled()); // only the current player exists
    QVERIFY(d->operationButton(PlayerOperation::Edit)->isEnabled());
    QCOMPARE(d->currentNameEdit()->text(), QStringLiteral("Ann"));
}

void TestPlayerDialogs::createPlayerAddsAPlayerWithoutMakingItCurrent()
{
    const int ann = addPlayer("Ann");
    makeCurrent(ann, "Ann");
    whenModal<UserEditDialog>([](UserEditDialog* d) {
        QTest::mouseClick(d->operationButton(PlayerOperation::Create), Qt::LeftButton);
        QVERIFY(d->createGroup()->isVisible());
        QTest::keyClicks(d->newNameEdit(), QStringLiteral("D'Arcy"));
        QTest::mouseClick(d->createButton(), Qt::LeftButton);
        // The list is filled again while the dialog is open: the new player can be deleted without
        // opening it a second time, and Delete becomes available.
        QCOMPARE(d->deleteList()->count(), 1);
        QCOMPARE(d->deleteList()->itemText(0), QStringLiteral("D'Arcy"));
        QVERIFY(d->operationButton(PlayerOperation::Delete)->isEnabled());
        // Ann and D'Arcy. The count includes the current player, whom the delete list leaves out.
        QCOMPARE(d->playerCount(), 2);
        QTest::mouseClick(d->doneButton(), Qt::LeftButton);
    });
    m_w.main->addEditPlayers();
    QCOMPARE(m_w.prompter->texts(), QStringList{QStringLiteral("Player \"D'Arcy\" added.")});
    // Unlike New Player, which makes the added player current, Manage Players leaves Ann as she
    // was.
    QCOMPARE(m_w.state->currentPlayerId, ann);
    QCOMPARE(rows("select count(*) from players where name = ?", {"D'Arcy"}), 1);
}

void TestPlayerDialogs::createPlayerRefusesNamesInUse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank") << "  " << blankNameMessage();
    QTest::newRow("other case") << "bOB" << nameInUseMessage();
    QTest::newRow("surrounding blanks") << " Bob  " << nameInUseMessage();
    // The current player is missing from the delete list but still counts when a new name is
    // compared with those in use.
    QTest::newRow("the current player") << "ann" << nameInUseMessage();
}

void TestPlayerDialogs::createPlayerRefusesNamesInUse()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    makeCurrent(addPlayer("Ann"), "Ann");
    addPlayer("Bob");
    whenModal<UserEditDialog>([&](UserEditDialog* d) {
        QTest::mouseClick(d->operationButton(PlayerOperation::Create), Qt::LeftButton);
        d->newNameEdit()->setText(typed);
        QTest::mouseClick(d->createButton(), Qt::LeftButton);
        // The refusal leaves the dialog open, so the handler closes it.
        d->accept();
    });
    m_w.main->addEditPlayers();
    QCOMPARE(m_w.prompter->texts(), QStringList{message});
    // Still Ann and Bob, so no row was added for the refused name.
    QCOMPARE(rows("select count(*) from players"), 2);
}

void TestPlayerDialogs::deleteListNeverOffersTheCurrentPlayer()
{
    addPlayer("Ann");
    const int bob = addPlayer("Bob");
    addPlayer("Cy");
    // Bob is neither the first nor the last, so leaving out a fixed end of the list would not
    // pass.
    makeCurrent(bob, "Bob");
    QStringList offered;
    whenModal<UserEditDialog>([&](UserEditDialog* d) {
        for (int i = 0; i < d->deleteList()->count(); ++i)
            offered << d->deleteList()->itemText(i);
        d->accept();
    });
    m_w.main->addEditPlayers();
    QCOMPARE(offered, (QStringList{"Ann", "Cy"}));
}

void TestPlayerDialogs::deletePlayerAnsweredNoKeepsEverything()
{
    makeCurrent(addPlayer("Ann"), "Ann");
    const int bob = addPlayer("Bob");
    // Gives Bob something to lose; the count of game darts at the end shows that it is still
    // there.
    addRecords(bob);
    m_w.prompter->answers = {false};
    whenModal<UserEditDialog>([](UserEditDialog* d) {
        QTest::mouseClick(d->operationButton(PlayerOperation::Delete), Qt::LeftButton);
        QTest::mouseClick(d->deleteButton(), Qt::LeftButton);
        // If a delete had been started in spite of the answer, it would run to its end here,
        // before the rows are counted.
        letBackgroundWorkEnd();
        d->accept();
    });
    m_w.main->addEditPlayers();
    QCOMPARE(m_w.prompter->last().kind, Shown::Question);
    QCOMPARE(m_w.prompter->last().title, QStringLiteral("DeleteBob?"));
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Delete player Bob and all statistics?"));
    QCOMPARE(rows("select count(*) from players"), 2);
    QCOMPARE(rows("select count(*) from gamesdarts"), 1);
}

void TestPlayerDialogs::deletePlayerRemovesThePlayerAndAllTheirRecords()
{
    const int ann = addPlayer("Ann");
    const int bob = addPlayer("Bob");
    // Ann has the same records as Bob, so a delete that forgot to ask for the player would show up
    // in her counts.
    addRecords(ann);
    addRecords(bob);
    makeCurrent(ann, "Ann");
    m_w.prompter->answers = {true};
    whenModal<UserEditDialog>([](UserEditDialog* d) {
        QTest::mouseClick(d->operationButton(PlayerOperation::Delete), Qt::LeftButton);
        QTest::mouseClick(d->deleteButton(), Qt::LeftButton);
        // Waited for with the dialog still open, since its buttons and list change only when the
        // delete has ended.
        letBackgroundWorkEnd();
        // The last other player is gone: Delete can no longer be chosen.
        QVERIFY(!d->operationButton(PlayerOperation::Delete)->isEnabled());
        // Delete was the chosen operation. It must be unchosen as well as disabled, and its group
        // hidden, or the dialog would go on offering a delete with nobody to remove.
        QVERIFY(!d->operationButton(PlayerOperation::Delete)->isChecked());
        QVERIFY(!d->deleteGroup()->isVisible());
        d->accept();
    });
    m_w.main->addEditPlayers();
    QCOMPARE(m_w.prompter->shown.size(), 1); // the question only; no message follows
    QCOMPARE(rows("select count(*) from players where id = ?", {bob}), 0);
    // The rows are removed while the window goes on.
    for (const char* table : {"statstargets", "statsthrows", "games", "gamesdarts"}) {
        // Bob's rows may go some time after the player, so this is tried again until it holds.
        // Ann's count must be right at once. The table name is put in by arg(), as SQL
        // placeholders stand for values only.
        QTRY_COMPARE(rows(QStringLiteral("select count(*) from %1 where players_id = ?").arg(table), {bob}), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) from %1 where players_id = ?").arg(table), {ann}), 1);
    }
}

void TestPlayerDialogs::aDeleteReturnsAtOnceAndASecondWaitsUntilItHasEnded()
{
    const int ann = addPlayer("Ann");
    const int bob = addPlayer("Bob");
    addPlayer("Cy");
    addRecords(bob);
    makeCurrent(ann, "Ann");
    // Yes for Bob, then No for Cy. The second answer is used only once the held click asks its
    // question.
    m_w.prompter->answers = {true, false};
    // Another connection holds the file, so the delete waits for it until
    // the test lets go.
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(m_w.db->fileName());
    QVERIFY(holder.open());
    // "begin immediate" takes SQLite's write lock straight away, where a plain "begin" would wait
    // for the first write. The transaction belongs to the connection, so it outlives this
    // temporary query.
    QVERIFY(QSqlQuery(holder).exec(QStringLiteral("begin immediate")));
    whenModal<UserEditDialog>([&](UserEditDialog* d) {
        QTest::mouseClick(d->operationButton(PlayerOperation::Delete), Qt::LeftButton);
        QTest::mouseClick(d->deleteButton(), Qt::LeftButton);
        // The click has returned with the delete still under way: Bob is
        // still there and still offered.
        QCOMPARE(m_w.prompter->shown.size(), 1);
        // Bob and Cy. The list must not run ahead of the delete, which is still waiting for the
        // lock.
        QCOMPARE(d->deleteList()->count(), 2);
        // A second delete asked for meanwhile waits for the first.
        QTest::mouseClick(d->deleteButton(), Qt::LeftButton);
        // Gives the second click every chance to ask its question. The count must stay at one,
        // because the first delete has not ended.
        QCoreApplication::processEvents();
        QCOMPARE(m_w.prompter->shown.size(), 1);
        // Lets go of the lock, so the waiting delete can go on. The handler has to do it while the
        // dialog is open, as the next checks watch the list change.
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("rollback")));
        // Once Bob is gone, the list is filled again and the held click
        // asks about the next player.
        QTRY_COMPARE_WITH_TIMEOUT(d->deleteList()->count(), 1, 20000);
        // The second question comes without a further click: the held one was not lost. By now Cy
        // is the only player offered, so it is about Cy.
        QTRY_COMPARE_WITH_TIMEOUT(m_w.prompter->shown.size(), 2, 5000);
        d->accept();
    });
    m_w.main->addEditPlayers();
    letBackgroundWorkEnd();
    QCOMPARE(m_w.prompter->last().title, QStringLiteral("DeleteCy?"));
    QCOMPARE(rows("select count(*) from players where id = ?", {bob}), 0);
    // Ann and Cy: the No to the second question kept Cy.
    QCOMPARE(rows("select count(*) from players"), 2);
    holder.close();
    // removeDatabase() wants no handle left on the connection and warns of queries that stop
    // working otherwise, so this one is emptied first.
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}

void TestPlayerDialogs::deleteCannotBeChosenWithOnlyTheCurrentPlayerLeft()
{
    makeCurrent(addPlayer("Ann"), "Ann");
    whenModal<UserEditDialog>([](UserEditDialog* d) {
        // Called directly, since a click on the disabled button would do nothing. The choice
        // itself must be refused too.
        d->chooseOperation(PlayerOperation::Delete);
        QVERIFY(!d->operationButton(PlayerOperation::Delete)->isChecked());
        QVERIFY(!d->deleteGroup()->isVisible());
        d->accept();
    });
    m_w.main->addEditPlayers();
}

void TestPlayerDialogs::changeNameRenamesTheCurrentPlayerAndTheLabels()
{
    const int ann = addPlayer("Ann");
    makeCurrent(ann, "Ann");
    startAGame();
    whenModal<UserEditDialog>([](UserEditDialog* d) {
        QTest::mouseClick(d->operationButton(PlayerOperation::Edit), Qt::LeftButton);
        // The box opens with the current name in it, and typing would add to that name.
        d->currentNameEdit()->clear();
        QTest::keyClicks(d->currentNameEdit(), QStringLiteral("Annie O'Toole"));
        QTest::mouseClick(d->changeNameButton(), Qt::LeftButton);
        QTest::mouseClick(d->doneButton(), Qt::LeftButton);
    });
    // The labels change only once the dialog has closed.
    m_w.main->addEditPlayers();
    QCOMPARE(m_w.prompter->texts(), QStringList{QStringLiteral("Changed name to \"Annie O'Toole\".")});
    QCOMPARE(m_w.state->currentPlayerName, QStringLiteral("Annie O'Toole"));
    // The same id with the new name: the row was changed, not replaced, so records that refer to
    // the player still fit.
    QCOMPARE(rows("select count(*) from players where id = ? and name = ?", {ann, "Annie O'Toole"}), 1);
    QCOMPARE(m_w.main->parts().practice->practiceGreeting()->text(), QStringLiteral("Hey, Annie O'Toole!"));
    QCOMPARE(m_w.main->parts().play->playerX01Name()->text(), QStringLiteral("Annie O'Toole"));
    // A rename ends the game under way, as choosing a player does.
    QVERIFY(!m_w.main->parts().match.gameUnderWay());
}

void TestPlayerDialogs::changeNameToTheSameNameIsRefused()
{
    makeCurrent(addPlayer("Ann"), "Ann");
    whenModal<UserEditDialog>([](UserEditDialog* d) {
        QTest::mouseClick(d->operationButton(PlayerOperation::Edit), Qt::LeftButton);
        // The box still holds "Ann", as the dialog filled it. The player's own name counts as one
        // in use, so an unchanged name is answered with that message.
        QTest::mouseClick(d->changeNameButton(), Qt::LeftButton);
        d->accept();
    });
    m_w.main->addEditPlayers();
    QCOMPARE(m_w.prompter->texts(), QStringList{nameInUseMessage()});
}

void TestPlayerDialogs::changeNameOfAPlayerRemovedMeanwhileIsReportedAsAFailure()
{
    const int ann = addPlayer("Ann");
    // Bob stays behind, so the player table is not empty when the rename finds nobody.
    addPlayer("Bob");
    makeCurrent(ann, "Ann");
    // Another copy of the program removed Ann after this one chose her.
    QVERIFY(m_w.db->run("delete from players where id = ?", {ann}));
    whenModal<UserEditDialog>([](UserEditDialog* d) {
        QTest::mouseClick(d->operationButton(PlayerOperation::Edit), Qt::LeftButton);
        d->currentNameEdit()->clear();
        QTest::keyClicks(d->currentNameEdit(), QStringLiteral("Annie"));
        // "Annie" is a good name and free, so the name checks let it through. The failure can only
        // show when the store finds no row with Ann's id.
        QTest::mouseClick(d->changeNameButton(), Qt::LeftButton);
        d->accept();
    });
    m_w.main->addEditPlayers();
    QCOMPARE(m_w.prompter->shown.size(), 1);
    QCOMPARE(m_w.prompter->last().kind, Shown::Error);
    QCOMPARE(m_w.prompter->last().text, renamedPlayerGoneMessage());
    // The state keeps the old name because nothing was stored, and the count below shows that no
    // new row was made instead.
    QCOMPARE(m_w.state->currentPlayerName, QStringLiteral("Ann"));
    QCOMPARE(rows("select count(*) from players where name = ?", {"Annie"}), 0);
}

void TestPlayerDialogs::manageKeepsItsOperationAndTextsBetweenShowings()
{
    makeCurrent(addPlayer("Ann"), "Ann");
    QString editTextAfterRepaint;
    whenModal<UserEditDialog>([&](UserEditDialog* d) {
        // Text is left half typed under Create before the change to Edit, so that the second
        // showing can tell whether both the operation and that text were kept.
        QTest::mouseClick(d->operationButton(PlayerOperation::Create), Qt::LeftButton);
        QTest::keyClicks(d->newNameEdit(), QStringLiteral("half typed"));
        QTest::mouseClick(d->operationButton(PlayerOperation::Edit), Qt::LeftButton);
        // Typed at the end of the name in the box, which gives "Annx". The repaint after it must
        // not put the stored name back while the player is typing.
        QTest::keyClicks(d->currentNameEdit(), QStringLiteral("x"));
        d->repaint();
        QApplication::processEvents();
        editTextAfterRepaint = d->currentNameEdit()->text();
        d->accept();
    });
    m_w.main->addEditPlayers();
    QCOMPARE(editTextAfterRepaint, QStringLiteral("Annx"));

    whenModal<UserEditDialog>([](UserEditDialog* d) {
        // The same dialog shown a second time: the operation and the new name are as they were
        // left, but the "Annx" that was not applied has gone.
        QVERIFY(d->operationButton(PlayerOperation::Edit)->isChecked());
        QVERIFY(d->editGroup()->isVisible());
        QCOMPARE(d->newNameEdit()->text(), QStringLiteral("half typed"));
        // The edit box shows the current name afresh at each showing.
        QCOMPARE(d->currentNameEdit()->text(), QStringLiteral("Ann"));
        d->accept();
    });
    m_w.main->addEditPlayers();
}

// ---- Names of any length or content ----------------------------------------

void TestPlayerDialogs::storedNamesOfAnyLengthAreShownPlainlyAndQuickly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    const QString cut = QString(QChar(0x2026));
    // The edge of the rule: fifty characters have no ellipsis, the fifty-first brings it.
    QTest::newRow("a name of exactly fifty characters is shown whole") << QString(50, 'n') << QString(50, 'n');
    QTest::newRow("a name of a million characters is shown cut")
        << QString(1000000, 'm') << QString(50, 'm') + cut;
    QTest::newRow("a name holding markup is shown as its characters")
        << "<b>Ann</b> &amp; <img src=x>" << "<b>Ann</b> &amp; <img src=x>";
    // The tag pair has 8 characters, so 125000 of them make a million. Six pairs are 48 characters
    // and "<b" fills up the fifty, so the cut falls inside a tag and the rest must still be shown
    // as plain characters.
    QTest::newRow("a name of a million characters of markup is shown cut")
        << QStringLiteral("<b>x</b>").repeated(125000) << QStringLiteral("<b>x</b>").repeated(6) + "<b" + cut;
    QTest::newRow("a name holding quotes is shown as its characters")
        << "Mary \"Bull's-eye\" O'Hara" << "Mary \"Bull's-eye\" O'Hara";
}

void TestPlayerDialogs::storedNamesOfAnyLengthAreShownPlainlyAndQuickly()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const int other = addPlayer("Ann");
    const int id = addPlayer(name);
    // The store takes even the longest of these names; a 0 here would leave the rest of the test
    // without its player.
    QVERIFY(id != 0);
    QElapsedTimer clock;

    clock.start();
    makeCurrent(id, name);
    // Layout and painting are part of the time measured: labels handed the whole of a long name
    // would spend their time here.
    QCoreApplication::processEvents();
    QVERIFY2(clock.elapsed() < responsiveMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_w.main->parts().practice->practiceGreeting()->text(), "Hey, " + shown + "!");
    QCOMPARE(m_w.main->parts().play->playerCricketName()->text(), shown);
    QCOMPARE(labelsReadingMarkup(shown), QStringList());

    QStringList listed;
    whenModal<UserSelectDialog>([&](UserSelectDialog* d) {
        for (int i = 0; i < d->playerList()->count(); ++i)
            listed << d->playerList()->itemText(i);
        // Closed without a choice, so the player under test stays the current one for the steps
        // that follow.
        d->reject();
    });
    clock.start();
    // The time covers the opening, the handler and the closing, since the call returns only after
    // all three.
    m_w.main->changePlayer();
    QVERIFY2(clock.elapsed() < responsiveMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(listed, (QStringList{"Ann", shown}));

    QString currentName;
    QStringList deletable;
    whenModal<UserEditDialog>([&](UserEditDialog* d) {
        currentName = d->currentNameEdit()->text();
        for (int i = 0; i < d->deleteList()->count(); ++i)
            deletable << d->deleteList()->itemText(i);
        d->accept();
    });
    clock.start();
    m_w.main->addEditPlayers();
    QVERIFY2(clock.elapsed() < responsiveMs, qPrintable(QString::number(clock.elapsed())));
    // Ann alone, because the player with the odd name is the current one.
    QCOMPARE(deletable, QStringList{"Ann"});
    // The edit box holds the start of the name without the ellipsis, unlike the labels. With an
    // ellipsis in it the name would not begin with this text, and Change Name could store it.
    QVERIFY(currentName.size() <= maxNameLength);
    QVERIFY(name.startsWith(currentName));

    // No again: the question must come quickly and show the short form, but the statistics stay.
    m_w.prompter->answers = {false};
    clock.start();
    m_w.main->menus().resetStats->trigger();
    letBackgroundWorkEnd();
    QVERIFY2(clock.elapsed() < responsiveMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(m_w.prompter->last().text.contains("for " + shown + " and"));

    // The name is kept whole in the file, whatever is shown of it.
    QCOMPARE(rows("select count(*) from players where id = ? and name = ?", {id, name}), 1);
    QCOMPARE(rows("select count(*) from players where id = ?", {other}), 1);
}

void TestPlayerDialogs::typedAndPastedNamesAreTakenPlainlyAndQuickly_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored"); // empty: refused with `message`
    QTest::addColumn<QString>("message");
    QTest::newRow("fifty characters pasted are taken whole") << QString(50, 'f') << QString(50, 'f') << QString();
    // The box itself cuts what is pasted, so the name is taken with no message. The user is not
    // asked to shorten it.
    QTest::newRow("a million characters pasted are cut to fifty")
        << QString(1000000, 'p') << QString(50, 'p') << QString();
    QTest::newRow("markup pasted is stored as typed") << "<b>Ann</b> &lt;" << "<b>Ann</b> &lt;" << QString();
    QTest::newRow("quotes pasted are stored as typed")
        << "Mary \"Bull's-eye\" O'Hara" << "Mary \"Bull's-eye\" O'Hara" << QString();
    // The control character must reach the check as it is. Turned into a blank by the box, the
    // name would be accepted.
    QTest::newRow("a pasted line feed is refused") << "Mary\nO'Hara" << QString() << nameControlCharactersMessage();
    QTest::newRow("a pasted carriage return and line feed is refused")
        << "Mary\r\nO'Hara" << QString() << nameControlCharactersMessage();
}

void TestPlayerDialogs::typedAndPastedNamesAreTakenPlainlyAndQuickly()
{
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    // Stays negative if the handler never runs, so the time check below fails then instead of
    // passing with a time of 0.
    qint64 took = -1;
    whenModal<NewUserDialog>([&](NewUserDialog* d) {
        QElapsedTimer clock;
        clock.start();
        // Inserted at the cursor as a paste would be, with the box's own limit at work. The clock
        // covers this and everything that OK does.
        d->nameEdit()->insert(pasted);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        took = clock.elapsed();
        // A good name has closed the dialog by now; a refused one leaves it open and has to be
        // dismissed.
        if (d->isVisible())
            d->reject();
    });
    m_w.main->newUserDialog()->showInPlace();
    QVERIFY2(took >= 0 && took < responsiveMs, qPrintable(QString::number(took)));
    if (stored.isEmpty()) {
        QCOMPARE(m_w.prompter->texts(), QStringList{message});
        // This test adds no player of its own, so any row would be the refused name.
        QCOMPARE(rows("select count(*) from players"), 0);
        return;
    }
    QVERIFY(m_w.prompter->shown.isEmpty());
    QCOMPARE(m_w.state->currentPlayerName, stored);
    QCOMPARE(rows("select count(*) from players where name = ?", {stored}), 1);
    // The dialog was opened directly, so the test itself brings the labels into line before it
    // reads them.
    m_w.main->parts().modes->setPlayerName();
    // The rows that get this far store at most fifty characters, so the label shows the name
    // whole, without an ellipsis.
    QCOMPARE(m_w.main->parts().play->playerCricketName()->text(), stored);
    QCOMPARE(labelsReadingMarkup(stored), QStringList());
}

QTEST_MAIN(TestPlayerDialogs)
#include "tst_playerdialogs.moc"
