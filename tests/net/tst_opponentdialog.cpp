// The Human Opponent dialog, driven through its real controls over an owner
// window at a known place.

#include "base/look.h"
#include "base/sharedstate.h"
#include "net/opponentdialog.h"
#include "store/playerstore.h"
#include "base/prompter.h"
#include "support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// A copy of the outcome, taken once the dialog has closed, so the checks don't depend on what a
// later showing changes. The starting result of -1 is neither QDialog::Rejected (0) nor
// QDialog::Accepted (1).
struct Shown {
    int result = -1;
    QString name;
    bool cancelled = false;
    QString displayName;
    QString humanName;
};

// Records the messages the dialog shows, as "title: text".
class RecordingPrompter : public Prompter {
public:
    void message(const QString& title, const QString& text) override { shown << title + ": " + text; }
    void error(const QString& title, const QString& text) override { shown << title + ": " + text; }
    void reportFailure(const QString& title, const QString& text) override { shown << title + ": " + text; }
    // A question is recorded like a message and answered with no.
    bool askYesNo(const QString& title, const QString& text) override
    {
        shown << title + ": " + text;
        return false;
    }
    // Here the text comes before the title, the reverse of the other calls, yet the entry is still
    // recorded title first.
    void alert(const QString& text, const QString& title) override { shown << title + ": " + text; }

    QStringList shown;
};

// The controls that are enabled only while Network Play is ticked. The tick box itself is left out
// because it must stay clickable, and the name's label and box because they follow the opposite
// rule.
QList<QWidget*> networkControls(OpponentNameDialog* d)
{
    return {d->roleGroup(), d->clientButton(), d->serverButton(), d->clientSettingsGroup(),
            d->serverSettingsGroup(), d->clientHostLabel(), d->clientHostEdit(), d->clientPortLabel(),
            d->clientPortEdit(), d->serverPortLabel(), d->serverPortEdit()};
}

// Check boxes and option buttons are wider than their captions; a click
// lands on the indicator, as a person's would.
void click(QAbstractButton* b)
{
    // Half the height is used for both x and y, so the click falls in the square at the left end:
    // a button 20 pixels high is clicked at (10, 10).
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));
}

} // namespace

// Each row runs on a fresh owner, state, prompter and dialog. Actions passed to show() copy what
// they see into locals, and the checks come after it returns, because a failing QVERIFY leaves
// only the function it stands in, which inside an action would be the lambda.
class TestOpponentDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aNewDialogShowsItsCaptionsAndDefaults();
    void networkPlayEnablesEitherTheNetworkControlsOrTheName();
    void theRoleShowsItsOwnSettingsInOnePlace();
    void okTakesTheTypedName_data();
    void okTakesTheTypedName();
    void theNameStopsAtFiftyCharacters();
    void okRefusesANameWithControlOrHiddenCharacters_data();
    void okRefusesANameWithControlOrHiddenCharacters();
    void cancelAndEscapeGiveAnEmptyName_data();
    void cancelAndEscapeGiveAnEmptyName();
    void theBoxesKeepTheirTextsBetweenShowings();
    void theDialogOpensNearTheOwnersBottomLeft();

private:
    // Shows the dialog, runs action while it is open, and reports the outcome.
    Shown show(const std::function<void(OpponentNameDialog*)>& action);

    // The dialog is built from the other three objects, so it is declared last and, with members
    // destroyed in reverse order, goes first.
    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<RecordingPrompter> m_prompter;
    std::unique_ptr<OpponentNameDialog> m_dialog;
};

// Runs once, since these settings belong to the whole application. The width and height ranges and
// the cut-off check in the first test depend on them.
void TestOpponentDialog::initTestCase()
{
    // The program's own look, so that the captions are measured in its fonts.
    QApplication::setStyle(QStringLiteral("Fusion"));
    look::installFontSubstitutes();
    QApplication::setFont(look::controlFont());
    QApplication::setPalette(look::palette());
    qApp->setStyleSheet(look::styleSheet());
}

// Runs before each row. The owner has to be on the screen before the dialog is placed against its
// frame, and if it doesn't appear, the failed check here keeps the test function from running.
void TestOpponentDialog::init()
{
    m_owner = std::make_unique<QWidget>();
    m_owner->resize(800, 600);
    m_owner->move(100, 80);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_state = std::make_unique<SharedState>();
    m_prompter = std::make_unique<RecordingPrompter>();
    m_dialog = std::make_unique<OpponentNameDialog>(*m_state, *m_prompter, m_owner.get());
}

void TestOpponentDialog::cleanup()
{
    // The dialog was given references to the state and the prompter and a pointer to the owner, so
    // it goes before them.
    m_dialog.reset();
    m_prompter.reset();
    m_state.reset();
    m_owner.reset();
}

// The action is registered first because showInPlace() does not return until the dialog has
// closed. By the time the fields are copied, either the action has closed the dialog or the
// fallback below has rejected it.
Shown TestOpponentDialog::show(const std::function<void(OpponentNameDialog*)>& action)
{
    whenModal<OpponentNameDialog>([action](OpponentNameDialog* d) {
        action(d);
        // Whatever the action left open is closed, so a failed test cannot hang.
        if (d->isVisible())
            d->reject();
    });
    Shown s;
    s.result = m_dialog->showInPlace();
    s.name = m_dialog->opponentName();
    s.cancelled = m_dialog->cancelled();
    // These two come from the shared state and not from the dialog, so a test can tell what an OK
    // passed on from what the dialog merely holds.
    s.displayName = m_state->opponentDisplayName;
    s.humanName = m_state->humanOpponentName;
    return s;
}

void TestOpponentDialog::aNewDialogShowsItsCaptionsAndDefaults()
{
    OpponentNameDialog* d = m_dialog.get();
    QCOMPARE(d->objectName(), QStringLiteral("OpponentNameDialog"));
    QCOMPARE(d->windowTitle(), QStringLiteral("Human Opponent"));
    const QList<std::pair<QWidget*, QString>> captions{
        {d->networkGroup(), "Network Settings"},
        {d->networkPlayBox(), "Network Play"},
        {d->roleGroup(), "Client/Server"},
        {d->clientButton(), "Be Client (\"call\")"},
        {d->serverButton(), "Be Server (\"answer\")"},
        {d->clientSettingsGroup(), "Client Settings"},
        {d->clientHostLabel(), "Host:"},
        {d->clientPortLabel(), "Port:"},
        {d->serverSettingsGroup(), "Server Settings"},
        {d->serverPortLabel(), "Port:"},
        {d->nameLabel(), "Enter opponent's name:"},
        {d->okButton(), "OK"},
        {d->cancelButton(), "Cancel"},
    };
    for (const auto& [w, text] : captions) {
        QString shown;
        // The three kinds of control have no common way to give their caption. A control of
        // another kind would leave the text empty and fail the comparison.
        if (auto* g = qobject_cast<QGroupBox*>(w))
            shown = g->title();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            shown = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            shown = l->text();
        QCOMPARE(shown, text);
        // Looks the control up by its own object name. The search gives the first match, so a name
        // already used by an earlier control would fail here.
        QVERIFY2(d->findChild<QWidget*>(w->objectName()) == w, qPrintable(text));
    }
    QVERIFY(!d->networkPlayBox()->isChecked());
    QVERIFY(d->clientButton()->isChecked());
    QVERIFY(!d->serverButton()->isChecked());
    QCOMPARE(d->clientPortEdit()->text(), QStringLiteral("13999"));
    QCOMPARE(d->serverPortEdit()->text(), QStringLiteral("13999"));
    // Text that is no address gives a null host address, whose protocol is not IPv4, so the
    // comparison also proves that the text parses.
    const QHostAddress host(d->clientHostEdit()->text());
    QCOMPARE(host.protocol(), QAbstractSocket::IPv4Protocol);
    QVERIFY(host.isInSubnet(QHostAddress::parseSubnet("10.0.0.0/8"))
            || host.isInSubnet(QHostAddress::parseSubnet("172.16.0.0/12"))
            || host.isInSubnet(QHostAddress::parseSubnet("192.168.0.0/16")));
    QVERIFY(d->nameEdit()->text().isEmpty());
    QVERIFY(d->okButton()->isDefault());
    QVERIFY(!d->cancelled());

    // Each flag starts at the opposite of what is expected, so an action that did not run would
    // fail the checks.
    bool nameHasFocus = false;
    bool clientShown = false;
    bool serverShown = true;
    QStringList cutOff;
    show([&](OpponentNameDialog* d) {
        nameHasFocus = d->nameEdit()->hasFocus();
        clientShown = d->clientSettingsGroup()->isVisible();
        serverShown = d->serverSettingsGroup()->isVisible();
        for (QWidget* w : d->findChildren<QWidget*>()) {
            // Hidden controls are skipped because their layout may not be up to date. A control
            // without a minimum hint reports a width of -1 and so cannot be listed.
            if (w->isVisible() && w->width() < w->minimumSizeHint().width())
                cutOff << w->objectName();
        }
    });
    QVERIFY(nameHasFocus);
    QVERIFY(clientShown);
    QVERIFY(!serverShown);
    // Comparing with an empty list makes a failure print the names of the controls that are too
    // narrow.
    QCOMPARE(cutOff, QStringList());
    QVERIFY(d->width() >= 300 && d->width() <= 360);
    QVERIFY(d->height() >= 230 && d->height() <= 300);
}

void TestOpponentDialog::networkPlayEnablesEitherTheNetworkControlsOrTheName()
{
    QList<bool> unticked, ticked, untickedAgain;
    bool serverKept = false;
    // Gives the states in the order of networkControls(), followed by the name's label and box.
    // The expected lists below are built in the same order.
    auto enabled = [](OpponentNameDialog* d) {
        QList<bool> states;
        for (QWidget* w : networkControls(d))
            states << w->isEnabled();
        states << d->nameLabel()->isEnabled() << d->nameEdit()->isEnabled();
        return states;
    };
    show([&](OpponentNameDialog* d) {
        unticked = enabled(d);
        click(d->networkPlayBox());
        ticked = enabled(d);
        // The server role is chosen before the box is unticked and ticked again, to show that
        // disabling the buttons does not put the role back to client.
        click(d->serverButton());
        click(d->networkPlayBox());
        untickedAgain = enabled(d);
        click(d->networkPlayBox());
        serverKept = d->serverButton()->isChecked() && !d->clientButton()->isChecked();
    });
    // The length comes from the list itself, so a control added to networkControls() is covered
    // without a change here. With its 11 controls, the unticked state is 11 times false and then
    // true twice.
    const int n = int(networkControls(m_dialog.get()).size());
    const QList<bool> off = QList<bool>(n, false) << true << true;
    const QList<bool> on = QList<bool>(n, true) << false << false;
    QCOMPARE(unticked, off);
    QCOMPARE(ticked, on);
    QCOMPARE(untickedAgain, off);
    QVERIFY(serverKept);
    // Three clicks leave the box ticked, and that still holds after show() has closed the dialog
    // by rejecting it.
    QVERIFY(m_dialog->networkPlay());
}

void TestOpponentDialog::theRoleShowsItsOwnSettingsInOnePlace()
{
    // Index 0 holds what was seen after the click on the server button, index 1 what was seen
    // after going back to the client.
    bool serverRole[2] = {};
    bool clientShown[2] = {};
    bool serverShown[2] = {};
    QPoint clientPlace, serverPlace;
    show([&](OpponentNameDialog* d) {
        click(d->networkPlayBox());
        clientPlace = d->clientSettingsGroup()->pos();
        click(d->serverButton());
        serverRole[0] = d->asServer() && !d->asClient();
        clientShown[0] = d->clientSettingsGroup()->isVisible();
        serverShown[0] = d->serverSettingsGroup()->isVisible();
        // Each group's place is read while that group is visible, because a hidden widget may not
        // have been laid out yet.
        serverPlace = d->serverSettingsGroup()->pos();
        click(d->clientButton());
        serverRole[1] = d->asServer() && !d->asClient();
        clientShown[1] = d->clientSettingsGroup()->isVisible();
        serverShown[1] = d->serverSettingsGroup()->isVisible();
    });
    QVERIFY(serverRole[0]);
    QVERIFY(!clientShown[0]);
    QVERIFY(serverShown[0]);
    QCOMPARE(serverPlace, clientPlace);
    QVERIFY(!serverRole[1]);
    QVERIFY(clientShown[1]);
    QVERIFY(!serverShown[1]);
}

// A network game takes the typed name as well but leaves the display name at "Computer", the value
// the refusal test also finds when no OK has gone through.
void TestOpponentDialog::okTakesTheTypedName_data()
{
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("displayName");
    QTest::newRow("at the same board") << false << "Mary O'Hara";
    QTest::newRow("over the network") << true << "Computer";
}

void TestOpponentDialog::okTakesTheTypedName()
{
    QFETCH(bool, network);
    QFETCH(QString, displayName);
    bool hiddenAfterOk = false;
    const Shown s = show([&](OpponentNameDialog* d) {
        // The name is typed before Network Play is ticked, because ticking disables the box and a
        // disabled box takes no keys.
        QTest::keyClicks(d->nameEdit(), QStringLiteral("Mary O'Hara"));
        if (network)
            click(d->networkPlayBox());
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        hiddenAfterOk = !d->isVisible();
    });
    QVERIFY(hiddenAfterOk);
    QCOMPARE(s.result, int(QDialog::Accepted));
    QCOMPARE(s.name, QStringLiteral("Mary O'Hara"));
    QVERIFY(!s.cancelled);
    QCOMPARE(s.displayName, displayName);
    QCOMPARE(s.humanName, QStringLiteral("Mary O'Hara"));
    QCOMPARE(m_dialog->networkPlay(), network);
    QVERIFY(m_dialog->asClient());
}

// Keys sent straight to the box are handled without the dialog being shown. Of the 60 letters
// typed, the last 10 are dropped.
void TestOpponentDialog::theNameStopsAtFiftyCharacters()
{
    QTest::keyClicks(m_dialog->nameEdit(), QString(60, 'a'));
    QCOMPARE(m_dialog->nameEdit()->text(), QString(50, 'a'));
}

// The expected messages come from the program's own functions, so a change of wording needs no
// change here. The filler letter U+3164 counts as a letter but shows as blank, hence its own
// message.
void TestOpponentDialog::okRefusesANameWithControlOrHiddenCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("a pasted line feed") << "Mary\nO'Hara" << nameControlCharactersMessage();
    QTest::newRow("a tab inside") << "Mary\tO'Hara" << nameControlCharactersMessage();
    QTest::newRow("a right-to-left override inside") << QStringLiteral("Mary\u202EaraH'O")
                                                     << nameHiddenCharactersMessage();
    QTest::newRow("filler letters only") << QStringLiteral("\u3164\u3164") << nameNothingVisibleMessage();
}

void TestOpponentDialog::okRefusesANameWithControlOrHiddenCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    bool stillOpen = false;
    const Shown s = show([&](OpponentNameDialog* d) {
        // The text is set directly because a typed Tab or Enter would act on the dialog and not
        // land in the box.
        d->nameEdit()->setText(typed);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        stillOpen = d->isVisible();
    });
    QVERIFY(stillOpen);
    // Comparing the whole list also proves that the refusal shows just one message.
    QCOMPARE(m_prompter->shown, QStringList{"Quorvane Tavlo!: " + message});
    // The dialog was still open, so show() rejected it. That is why a refused name ends as a
    // cancelled showing.
    QVERIFY(s.cancelled);
    QCOMPARE(s.displayName, QStringLiteral("Computer"));
    QVERIFY(s.humanName.isEmpty());
}

void TestOpponentDialog::cancelAndEscapeGiveAnEmptyName_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// Cancelling empties the name the dialog reports but leaves the shared state as the earlier OK set
// it: "Bob" is dropped and "Ann" stays.
void TestOpponentDialog::cancelAndEscapeGiveAnEmptyName()
{
    QFETCH(bool, escape);
    // An earlier OK leaves a name behind.
    show([](OpponentNameDialog* d) {
        d->nameEdit()->setText(QStringLiteral("Ann"));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    bool hidden = false;
    const Shown s = show([&](OpponentNameDialog* d) {
        d->nameEdit()->setText(QStringLiteral("Bob"));
        if (escape)
            QTest::keyClick(d->nameEdit(), Qt::Key_Escape);
        else
            QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
        hidden = !d->isVisible();
    });
    QVERIFY(hidden);
    QCOMPARE(s.result, int(QDialog::Rejected));
    QVERIFY(s.name.isEmpty());
    QVERIFY(s.cancelled);
    QCOMPARE(s.displayName, QStringLiteral("Ann"));
    QCOMPARE(s.humanName, QStringLiteral("Ann"));
}

void TestOpponentDialog::theBoxesKeepTheirTextsBetweenShowings()
{
    show([](OpponentNameDialog* d) {
        // The name has to be typed first, since the next click disables its box.
        QTest::keyClicks(d->nameEdit(), QStringLiteral("Ann"));
        click(d->networkPlayBox());
        click(d->serverButton());
        // The client boxes are hidden once the server role is chosen, but setText still reaches
        // them. The two ports differ, so boxes sharing one value would be noticed.
        d->clientHostEdit()->setText(QStringLiteral("10.0.0.7"));
        d->clientPortEdit()->setText(QStringLiteral("14001"));
        d->serverPortEdit()->setText(QStringLiteral("14002"));
        // Closing with Cancel shows that the texts are kept even without an OK.
        QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    });
    QStringList texts;
    bool network = false, server = false, serverShown = false, nameEnabled = true;
    show([&](OpponentNameDialog* d) {
        texts << d->nameEdit()->text() << d->clientHost() << d->clientPort() << d->serverPort();
        network = d->networkPlay();
        server = d->asServer();
        serverShown = d->serverSettingsGroup()->isVisible();
        nameEnabled = d->nameEdit()->isEnabled();
    });
    QCOMPARE(texts, (QStringList{"Ann", "10.0.0.7", "14001", "14002"}));
    QVERIFY(network);
    QVERIFY(server);
    QVERIFY(serverShown);
    QVERIFY(!nameEnabled);
}

void TestOpponentDialog::theDialogOpensNearTheOwnersBottomLeft()
{
    // Two places, with the same dialog shown twice, prove that its position is worked out again at
    // each showing.
    for (const QPoint ownerAt : {QPoint(100, 80), QPoint(260, 150)}) {
        m_owner->move(ownerAt);
        QRect dialogFrame;
        show([&](OpponentNameDialog* d) { dialogFrame = d->frameGeometry(); });
        const QRect owner = m_owner->frameGeometry();
        QCOMPARE(dialogFrame.left(), owner.left() + 23);
        // The dialog's lower edge ends 60 pixels above the owner's. With an owner at top 80, 600
        // high, and a dialog frame 260 high, the top is 80 + 600 - 320 = 360 and the lower edge
        // 620, against 680 for the owner.
        QCOMPARE(dialogFrame.top(), owner.top() + owner.height() - (dialogFrame.height() + 60));
    }
}

// Widgets need a full QApplication, which this macro creates. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestOpponentDialog)
#include "tst_opponentdialog.moc"
