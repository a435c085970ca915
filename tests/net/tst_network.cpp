/*
 * Plays the network side of a darts program over real sockets on the local machine. The first
 * tests drive a bare NetConnection: listening, calling, timeouts, refusals, and cutting the byte
 * stream into messages. The later ones open whole windows, either two copies joined to each other
 * or one copy facing a peer written by hand, and take a game through cork, turns, replay and play
 * again. Both ends live in one thread, so the helpers wait by running the event loop until a text,
 * a button or a message count shows that the step has happened.
 */
#include "app/application.h"
#include "app/mainwindow.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "net/chatwindow.h"
#include "net/connection.h"
#include "net/opponentdialog.h"
#include "net/protocol.h"
#include "support/fakeprompter.h"
#include "support/modal.h"
#include "support/testdatabase.h"
#include "support/windowundertest.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTextDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace tavlo;
using namespace tavlo::net;

namespace {

// Board units with the bull at 0,0, x to the right and y upwards. The distance from the centre
// decides the ring: about 118 for the trebles, 150 for the outer singles, and about 196 for D12,
// since 115 and 159 squared add up to 38506. Moving a point by a few units can change its score,
// and the scores worked out in the tests depend on them.
const BoardPoint T20{0, 118};
const BoardPoint T19{-37, -112};
const BoardPoint S1{46, 143};
const BoardPoint D12{-115, 159};
const BoardPoint S20{0, 150};
const BoardPoint T15{96, -70};

// One copy of the program: its own folders, database and window.
struct Copy {
    // Declared before the window, so it is destroyed after it: members go in reverse order, and
    // the window was opened on this environment by reference.
    std::unique_ptr<test::TestEnvironment> env;
    test::WindowUnderTest w;

    bool open(const QString& player)
    {
        // The environment has to exist before the window is shown, because showWindowWithPlayer()
        // works on it. On false the flow's intervals are left as they were, and the copy is not
        // meant to be used further.
        env = std::make_unique<test::TestEnvironment>();
        if (!w.showWindowWithPlayer(*env, player))
            return false;
        // Both intervals are cut to 1 so that marking a dart and replaying a turn take next to no
        // time. reach() raises the replay interval again for one stage, which works only because
        // it runs after open().
        flow()->setThrowInterval(1);
        flow()->setReplayInterval(1);
        return true;
    }
    PlayPanel* panel() { return w.main->parts().play; }
    MatchFlow* flow() { return w.main->parts().flow; }
    QString text() { return panel()->gameText()->text(); }
    QString button() { return panel()->startButton()->text(); }
    // The same button stands for "Start Game", "Confirm Dart", the cork "Ok", the turn "Ok" and
    // "Play Again". Being enabled only says that the present step can be confirmed, so tests that
    // care which step it is compare button() or text() as well.
    bool ready() { return panel()->startButton()->isEnabled(); }
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    void click(BoardPoint p)
    {
        // Tests speak in board units, while the mouse needs widget pixels. The conversion rounds
        // to a whole pixel, so the marked dart may lie slightly off the point asked for; tests
        // that need its exact place read it back from the markers.
        QTest::mouseClick(w.main->parts().board, Qt::LeftButton, {}, boardToPicture(p).toPoint());
    }
    // Starts a network game against a person, as server or client.
    void startNetwork(bool server, quint16 port)
    {
        QTest::mouseClick(panel()->opponentButton(1), Qt::LeftButton);
        // Set up before press() at the end, because that click leads to the dialog, and a modal
        // dialog would hold up the code after it. The handler takes server and port by value, so
        // it does not depend on this call's parameters still being there.
        test::whenModal<OpponentNameDialog>([server, port](OpponentNameDialog* d) {
            // A click toggles the box, so it is made only when the box is not yet ticked;
            // otherwise a second network game from the same copy would switch network play off.
            if (!d->networkPlayBox()->isChecked())
                d->networkPlayBox()->click();
            (server ? d->serverButton() : d->clientButton())->click();
            // The fields of both roles are filled whichever was chosen, with the same port in
            // both. The role button clicked above decides which of them count.
            d->serverPortEdit()->setText(QString::number(port));
            d->clientHostEdit()->setText(QStringLiteral("127.0.0.1"));
            d->clientPortEdit()->setText(QString::number(port));
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        });
        press();
    }
};

// Declared here because reach() uses it and defined further down in a second unnamed namespace,
// which is the same namespace within one source file.
quint16 freePort();

// Where a network game stands when its scripted peer goes.
enum class Stage {
    CallAnswered,      // Ann called; the server has said nothing yet
    Greeted,           // Ann called; the server greeted her and sent no settings
    CallerSilent,      // Ann serves; a caller came and has said nothing yet
    CorkAwaited,       // Ann marks her cork dart
    PeerCorkAwaited,   // Ann's cork dart is sent, the peer's awaited
    PeerOkAwaited,     // Ann clicked "Ok" on the cork result, the peer has not
    OwnTurn,           // Ann marks her darts
    PeerTurnAwaited,   // Ann waits for the peer's darts
    Replay,            // the peer's turn came and is being replayed
    TurnReview,        // the peer's replayed turn waits for Ann's "Ok"
    GameOver,          // Ann won
    PlayAgainAwaited,  // Ann asked to play again, the peer has not consented
    BetweenGames,      // the peer quit a game; the connection stays open
};

// The other end of Ann's connection, written by hand: it answers as the
// test tells it, or stops answering.
struct ScriptedPeer {
    // Only one of the two sockets carries the talk. When Ann calls, reach() takes her connection
    // from this server and points socket at it; that object belongs to the server and goes with
    // it. When Ann serves, socket keeps its first value, the peer's own outgoing one.
    QTcpServer server;  // when Ann calls
    QTcpSocket own;     // when Ann serves
    QTcpSocket* socket = &own;
    MessageReader reader;
    QStringList got;

    // The count is a total since the peer was made, not a number of new messages: after four have
    // come, readUntil(5) waits for one more. A caller that skips a message therefore shifts the
    // later counts.
    bool readUntil(int count)
    {
        // Ann's copy runs in this same thread, so she can answer only while qWaitFor runs the
        // event loop between the polls. The wait on the socket is kept to 5 ms for that reason.
        // The reader hands out whole messages and keeps an unfinished one for the next feed.
        return QTest::qWaitFor([&] {
            if (socket->bytesAvailable() || socket->waitForReadyRead(5))
                got << reader.feed(socket->readAll());
            return got.size() >= count;
        }, 5000);
    }
    void write(const QByteArray& bytes)
    {
        // flush() starts sending at once instead of at the next turn of the event loop, so bytes
        // written before a pause are on their way during that pause.
        socket->write(bytes);
        socket->flush();
    }
    bool closed() { return socket->state() == QAbstractSocket::UnconnectedState; }
};

QByteArray markerAt(BoardPoint p)
{
    // A dart travels as the top left corner of its 60 by 60 marker, not as the point hit. The
    // result is the two coordinates with a bar between them, ready to be put after "BUL|" for a
    // cork dart or "SET|" for a turn.
    const QPointF corner = markerRect(p, 60, 60).topLeft();
    return QStringLiteral("%1|%2").arg(formatCoordinate(corner.x()), formatCoordinate(corner.y())).toLatin1();
}

// Takes Ann's copy and its peer Zed to the stage, in a game of 301 that
// Ann begins; false when the game went otherwise.
bool reach(Copy& ann, ScriptedPeer& zed, Stage stage)
{
    NetConnection* net = ann.w.main->parts().net;
    // Button 1 is 301. The stages of the game below rest on that score: Ann needs exactly two
    // turns, 180 and then 121, to win.
    QTest::mouseClick(ann.panel()->gameButton(1), Qt::LeftButton);
    // Both boxes must be off for the darts used below: with double in the opening trebles would
    // not count, and with double out the last treble could not finish the game.
    for (QCheckBox* box : {ann.panel()->doubleInBox(), ann.panel()->doubleOutBox()}) {
        if (box->isChecked())
            box->click();
    }
    // With the interval of 1 from open() the replay would be over before the test could act. A
    // long interval keeps the turn in the middle of its replay; it is set now, well before a turn
    // arrives.
    if (stage == Stage::Replay)
        ann.flow()->setReplayInterval(60000);
    // The two stages in which Ann is the client. Zed must be listening before she starts, since
    // the port, picked by the system for port 0, goes into her dialog.
    if (stage == Stage::CallAnswered || stage == Stage::Greeted) {
        if (!zed.server.listen(QHostAddress::LocalHost, 0))
            return false;
        ann.startNetwork(false, zed.server.serverPort());
        if (!QTest::qWaitFor([&] { return zed.server.hasPendingConnections(); }, 5000))
            return false;
        // The accepted connection replaces the peer's unused outgoing socket, so that readUntil(),
        // write() and closed() work the same from here on in either role.
        zed.socket = zed.server.nextPendingConnection();
        if (!zed.readUntil(1) || zed.got.at(0) != QStringLiteral("HEL Ann"))
            return false;
        if (stage == Stage::CallAnswered)
            return true;
        // Only the greeting is sent and the settings are held back. The name appearing on the
        // panel proves that the greeting was handled, which a sent message alone would not.
        zed.write("HEL Zed\x03");
        return QTest::qWaitFor([&] { return ann.panel()->opponentCricketName()->text() == QStringLiteral("Zed"); },
                               5000);
    }
    const quint16 port = freePort();
    // Has to come before startNetwork(), which begins to listen; it keeps the port on the loopback
    // interface.
    net->setListenAddress(QHostAddress::LocalHost);
    ann.startNetwork(true, port);
    zed.own.connectToHost(QHostAddress::LocalHost, port);
    // The peer's socket can count as connected as soon as the system has completed the handshake,
    // before Ann's copy has taken the call. Her side is therefore awaited separately.
    if (!zed.own.waitForConnected(3000) || !QTest::qWaitFor([&] { return net->isConnected(); }, 5000))
        return false;
    if (stage == Stage::CallerSilent)
        return true;
    zed.write("HEL Zed\x03");
    // Ann's greeting and her game settings are the first two messages. From here the totals go up
    // by one per step: 3 for her cork dart, 4 for her "Ok", 5 for her first turn, 6 for the
    // winning turn and 7 for the request to play again.
    if (!zed.readUntil(2) || !QTest::qWaitFor([&] { return ann.button() == QStringLiteral("Confirm Dart"); }, 5000))
        return false;
    if (stage == Stage::CorkAwaited)
        return true;
    // Ann's cork dart lies 5 units from the centre and Zed's below lies 100 away, so she goes
    // first whatever the rounding to pixels does. The later stages need her to begin.
    ann.click({0, 5});
    if (!QTest::qWaitFor([&] { return ann.ready(); }, 5000))
        return false;
    ann.press();
    if (!zed.readUntil(3))
        return false;
    if (stage == Stage::PeerCorkAwaited)
        return ann.text() == QStringLiteral("\nWaiting for Zed's cork dart...");
    zed.write("BUL|" + markerAt({0, 100}) + "\x03");
    if (!QTest::qWaitFor([&] { return ann.text().endsWith(QStringLiteral("Ann goes first.\n(Click \"Ok\")")); }, 5000))
        return false;
    ann.press();
    if (!zed.readUntil(4))
        return false;
    if (stage == Stage::PeerOkAwaited)
        return ann.text() == QStringLiteral("\nWaiting for Zed to click \"Ok\"...");
    zed.write("BOK\x03");
    // Used twice: after the cork, and again once Zed's turn has been confirmed. It looks at the
    // live text of the panel, so it can be waited on at either point.
    const auto annThrows = [&] { return ann.text().startsWith(QStringLiteral("\nAnn: Throw your darts")); };
    if (!QTest::qWaitFor(annThrows, 5000))
        return false;
    if (stage == Stage::OwnTurn)
        return true;
    if (stage == Stage::BetweenGames) {
        // The peer gives up the game but not the connection. Waiting for an enabled "Start Game"
        // makes sure that the quit notice has been answered and the old game reset before the test
        // goes on.
        zed.write("QUI\x03");
        return QTest::qWaitFor([&] { return ann.button() == QStringLiteral("Start Game") && ann.ready(); }, 5000);
    }
    // Three times 60 takes 180 from 301 and leaves 121, which the second turn below finishes.
    for (const BoardPoint& p : {T20, T20, T20})
        ann.click(p);
    if (!QTest::qWaitFor([&] { return ann.ready(); }, 5000))
        return false;
    ann.press();
    if (!zed.readUntil(5))
        return false;
    if (stage == Stage::PeerTurnAwaited)
        return ann.text() == QStringLiteral("\nWaiting for Zed's darts...");
    // The spy is set up before the turn is written, so the message cannot slip past it. It counts
    // from zero here, whatever arrived earlier in the game.
    QSignalSpy arrived(net, &NetConnection::messageReceived);
    zed.write("SET|" + markerAt(S1) + "\x03");
    if (!QTest::qWaitFor([&] { return arrived.size() == 1; }, 5000))
        return false;
    // The turn has arrived but its darts come one by one on the long interval, so the flow must
    // still report a throw in progress. If the replay had already ended, the stage would be missed
    // and false is returned.
    if (stage == Stage::Replay)
        return ann.flow()->computerThrowing();
    if (!QTest::qWaitFor([&] { return ann.text().contains(QStringLiteral("(Click \"Ok\" to continue)")); }, 5000))
        return false;
    if (stage == Stage::TurnReview)
        return true;
    ann.press();
    if (!QTest::qWaitFor(annThrows, 5000))
        return false;
    // 1 + 60 + 60 is 121, exactly what was left, so this turn ends the game. Any other sum would
    // leave the game running and the wait for "Play Again" would fail.
    for (const BoardPoint& p : {S1, T20, T20})
        ann.click(p);
    if (!QTest::qWaitFor([&] { return ann.ready(); }, 5000))
        return false;
    ann.press();
    if (!QTest::qWaitFor([&] { return ann.button() == QStringLiteral("Play Again"); }, 5000) || !zed.readUntil(6))
        return false;
    if (stage == Stage::GameOver)
        return true;
    ann.press();
    // Asking to play again sends the seventh message and leaves Ann waiting for consent, which
    // this peer never gives by itself.
    return zed.readUntil(7) && ann.text() == QStringLiteral("\nStand By...\n\nWaiting for Zed to consent.");
}

// After a lost connection: the text says so, "Quit Game" leads back to the
// options, and nothing offers the connection any more.
void verifyWayOut(Copy& ann, const QString& text)
{
    // Only this first check waits, because the loss becomes known through the event loop. The text
    // is taken as the sign that the flow has dealt with it, so the rest must already hold. A
    // failure in here ends only this helper; a caller with more to do has to ask
    // QTest::currentTestFailed().
    QTRY_COMPARE(ann.text(), text);
    QVERIFY(ann.panel()->gameText()->isVisible());
    QVERIFY(ann.panel()->quitButton()->isEnabled());
    QVERIFY(!ann.w.main->parts().board->networkActiveLabel()->isVisible());
    QVERIFY(!ann.w.main->menus().closeNet->isEnabled());
    QVERIFY(!ann.w.main->menus().showChat->isEnabled());
    QVERIFY(!ann.w.main->parts().net->progressWindow()->isVisible());
    QVERIFY(!ann.w.main->parts().net->isConnected());
    QTest::mouseClick(ann.panel()->quitButton(), Qt::LeftButton);
    QCOMPARE(ann.button(), QStringLiteral("Start Game"));
    QVERIFY(ann.ready());
    QVERIFY(!ann.panel()->gameText()->isVisible());
    QVERIFY(!ann.flow()->networkGame());
}

// A peer driven by the test over a real socket: Ann serves, Zed calls.
struct CallingPeer {
    Copy& ann;
    QTcpSocket socket;
    MessageReader reader;
    QStringList got;
    // Numbers the chat lines sent by handled(), so that a line from an earlier call cannot be
    // taken for the present one.
    int chats = 0;

    explicit CallingPeer(Copy& server) : ann(server) {}
    void write(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    void write(const Message& message) { write(encodeMessage(message)); }
    // A chat line after the messages written: once it is shown, every
    // message before it has been handled.
    bool handled()
    {
        // Works because a TCP stream keeps its order and messages are handled in turn. The line
        // end is part of the text searched for: without it "sync1" would already be found in
        // "sync10".
        write(ChatLine{QStringLiteral("sync%1").arg(++chats)});
        return QTest::qWaitFor([&] {
            return ann.w.main->chatWindow()->transcript().contains(QStringLiteral("sync%1\r\n").arg(chats));
        }, 5000);
    }
    // Greets Ann's copy as a server of `game` and throws a tying cork; Ann
    // begins.
    bool connect(int gameButton, quint16 port)
    {
        // The game button is a position, not a score: 0 is cricket, 1 is 301 and 2 is 501. The
        // double boxes are cleared so that any first dart counts and any last dart may finish.
        QTest::mouseClick(ann.panel()->gameButton(gameButton), Qt::LeftButton);
        for (QCheckBox* box : {ann.panel()->doubleInBox(), ann.panel()->doubleOutBox()}) {
            if (box->isChecked())
                box->click();
        }
        ann.w.main->parts().net->setListenAddress(QHostAddress::LocalHost);
        ann.startNetwork(true, port);
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(3000))
            return false;
        write(QByteArray("HEL Zed\x03"));
        // Ends with Ann about to mark her cork dart. The cork itself is left to corkTied(), so
        // that a test can send something in between.
        return QTest::qWaitFor([&] { return ann.button() == QStringLiteral("Confirm Dart"); }, 5000);
    }
    bool corkTied()
    {
        // Ann is the server, and a tied cork gives the server the first throw. That makes her
        // begin without the peer having to aim; a test must call connect() first.
        ann.click({0, 20});
        if (!QTest::qWaitFor([&] { return ann.ready(); }, 5000))
            return false;
        // The corner is read from the marker Ann's copy placed, not worked out from the point
        // clicked. The click was rounded to a pixel, and a corner computed from 0,20 could differ
        // by enough to break the tie.
        const QPointF corner = ann.w.main->parts().markers.playerDarts[0].rect.topLeft();
        write(CorkDart{{corner.x(), corner.y()}});
        // Zed's dart is shown before Ann confirms hers, the reverse of the order in reach(), so
        // the game has to accept a cork dart that comes early.
        if (!QTest::qWaitFor([&] { return ann.w.main->parts().markers.opponentDarts[0].visible; }, 5000))
            return false;
        ann.press();
        if (!QTest::qWaitFor([&] { return ann.text().endsWith(QStringLiteral("(Click \"Ok\")")); }, 5000))
            return false;
        ann.press();
        write(QByteArray("BOK\x03"));
        return QTest::qWaitFor([&] { return ann.text().contains(QStringLiteral("Throw your darts")); }, 5000);
    }
    // Ann marks and confirms a turn; she then waits for Zed's.
    bool annThrows(const QList<BoardPoint>& darts)
    {
        // The list must not be empty, since its size less one is used as an index below. Darts
        // marked before the call stay in the turn, so a test may mark one itself and add two here.
        for (const BoardPoint& p : darts)
            ann.click(p);
        // A turn can be confirmed after a single dart, so an enabled button does not show that the
        // later clicks have been taken. The marker of the last dart in the list is awaited as
        // well.
        if (!QTest::qWaitFor([&] { return ann.ready() && ann.w.main->parts().markers.playerDarts[darts.size() - 1].visible; }, 5000))
            return false;
        QTest::qWait(20);
        ann.press();
        return QTest::qWaitFor([&] { return ann.text() == QStringLiteral("\nWaiting for Zed's darts..."); }, 5000);
    }
    // Zed's turn arrives and is replayed up to Ann's "Ok".
    bool zedThrows(const QList<BoardPoint>& darts)
    {
        // The turn is sent as one message, and the wait ends when the replay is over and the text
        // asks for "Ok". Pressing it is left to the test, which may first want to send something
        // during the review.
        write(turnOf(darts));
        return QTest::qWaitFor([&] { return ann.text().contains(QStringLiteral("(Click \"Ok\" to continue)")); }, 5000);
    }
    static TurnDarts turnOf(const QList<BoardPoint>& darts)
    {
        // The same corners as markerAt() gives, but as a message value that encodeMessage() can
        // frame. The order of the list is the order in which the darts are replayed.
        TurnDarts turn;
        for (const BoardPoint& p : darts) {
            const QPointF corner = markerRect(p, 60, 60).topLeft();
            turn.markers.append({corner.x(), corner.y()});
        }
        return turn;
    }
    // The games and gamesdarts rows as stored, and both score columns.
    QString stored()
    {
        QString rows;
        // Takes a snapshot as plain text, so that comparing two of them shows whether a message
        // changed anything that is stored or scored. Ordering by id keeps the rows in the same
        // order from one call to the next.
        QSqlQuery games = test::runFixture(*ann.w.db, QStringLiteral(
            "select id, gametype, opponent, result, throws, points, bestset, outset from games order by id"));
        while (games.next()) {
            // The bound is the number of columns in the select above, 8 here and 6 for the darts
            // below. A column added to a query has to be added to its bound too, or changes in it
            // go unnoticed.
            for (int i = 0; i < 8; ++i)
                rows += games.value(i).toString() + QLatin1Char(' ');
            rows += QLatin1Char('\n');
        }
        QSqlQuery darts = test::runFixture(*ann.w.db, QStringLiteral(
            "select games_id, setseq, dartseq, x, y, score from gamesdarts order by id"));
        while (darts.next()) {
            for (int i = 0; i < 6; ++i)
                rows += darts.value(i).toString() + QLatin1Char(' ');
            rows += QLatin1Char('\n');
        }
        return rows + ann.panel()->playerScoreColumn()->text() + QLatin1Char('|')
            + ann.panel()->opponentScoreColumn()->text();
    }
};

} // namespace

// Qt Test runs the private slots in the order declared, except that initTestCase() runs before
// them all even though it is listed midway. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The tests listed before initTestCase() use a bare
// NetConnection with a prompter that records its messages; those after it open at least one whole
// window.
class TestNetwork : public QObject {
    Q_OBJECT
private slots:
    void badPortsAreRefusedWithTheReason();
    void aPortInUseCannotBeListenedOn();
    void serverTakesACallerAndReadsSplitAndJoinedMessages();
    void malformedMessagesAreIgnored();
    void anOverlongMessageDisconnects();
    void aSecondCallerIsRefused();
    void serverTimesOut();
    void clientRetriesThenTimesOut();
    void clientReachesAServer();
    void aClientWhoseCallWentThroughWaitsForTheAnswer();
    void cancelEndsTheAttempt();
    void escapeOnTheProgressWindowEndsTheAttempt_data();
    void escapeOnTheProgressWindowEndsTheAttempt();
    void hostsThatCannotBeCalledAreRefused_data();
    void hostsThatCannotBeCalledAreRefused();
    void peerClosingIsReported();

    void initTestCase();
    void twoCopiesPlay501ToTheEndAndAgain();
    void aCricketGameQuitInTheMiddle();
    void aScriptedPeerTiesTheCorkAndWithholdsDarts();
    void aPeersChatLineOpensBesideTheBoardAsOneLine();
    void messagesDuringABoxWaitUntilItCloses();
    void aPeerClosingInAnyStageLeavesAWayOut_data();
    void aPeerClosingInAnyStageLeavesAWayOut();
    void closingHereInAnyStageLeavesTheOptions_data();
    void closingHereInAnyStageLeavesTheOptions();
    void aServerThatGreetsAndSendsNoSettingsTimesOut();
    void thePeerIsWatchedOnlyWhileItIsToAct_data();
    void thePeerIsWatchedOnlyWhileItIsToAct();
    void aSilentPeerIsGivenUp_data();
    void aSilentPeerIsGivenUp();
    void anythingArrivingStartsTheWaitAgain();
    void aTurnSentOutOfStepIsIgnored_data();
    void aTurnSentOutOfStepIsIgnored();
    void settingsInTheMiddleOfAGameAreIgnored_data();
    void settingsInTheMiddleOfAGameAreIgnored();
    void theTextOfAPeersTurn_data();
    void theTextOfAPeersTurn();
    void aLongNameIsCutToEveryLabelThatShowsIt_data();
    void aLongNameIsCutToEveryLabelThatShowsIt();

private:
    // Two copies connected: a server named Ann, a client named Bob.
    bool connectCopies(Copy& server, Copy& client);
    // What the watcher showed of the replayed turn.
    QString turn(Copy& thrower, Copy& watcher, const QList<BoardPoint>& darts);
};

void TestNetwork::badPortsAreRefusedWithTheReason()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    // 0 and 65536 lie just outside the allowed range of 1 to 65535, so both ends of the check are
    // tried. The prompter is emptied before each attempt, which lets a size of 1 mean exactly one
    // message for that attempt.
    for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("65536"), QString()}) {
        prompter.clear();
        QVERIFY(!net.listen(QStringLiteral("Computer"), bad));
        QCOMPARE(prompter.shown.size(), 1);
        QVERIFY(prompter.last().text.contains(QStringLiteral("\"%1\"").arg(bad)));
        QVERIFY(prompter.last().text.contains(QStringLiteral("1 to 65535")));
        prompter.clear();
        QVERIFY(!net.call(QStringLiteral("Computer"), QStringLiteral("127.0.0.1"), bad));
        QCOMPARE(prompter.shown.size(), 1);
        QVERIFY(prompter.last().text.contains(QStringLiteral("client port")));
    }
    QVERIFY(!net.isConnected());
}

void TestNetwork::aPortInUseCannotBeListenedOn()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    // The other server keeps the port open for the whole test, so the attempt fails in the system
    // call and not in the check of the port text.
    QVERIFY(!net.listen(QStringLiteral("Computer"), QString::number(taken.serverPort())));
    QCOMPARE(prompter.shown.size(), 1);
    QVERIFY(prompter.last().text.startsWith(QStringLiteral("Cannot listen on port %1: ").arg(taken.serverPort())));
    // Proves that a reason follows the colon. The sample prefix has a port of one digit and a real
    // port has at most five, four more; a text longer than that must hold something after the
    // prefix.
    QVERIFY(prompter.last().text.size() > QStringLiteral("Cannot listen on port 1: ").size() + 4);
}

namespace {
quint16 freePort()
{
    // Listening on port 0 makes the system choose an unused port. The probe closes when the
    // function returns, so the number is free but not reserved, and callers use it soon after.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
} // namespace

void TestNetwork::serverTakesACallerAndReadsSplitAndJoinedMessages()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QCOMPARE(net.progressLabel()->text(), QStringLiteral("Waiting for connection from Computer on port %1").arg(port));
    QCOMPARE(net.progressWindow()->windowTitle(), QStringLiteral("Establishing Network Connection"));
    QCOMPARE(net.progressButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(net.progressWindow()->isVisible());

    QSignalSpy connectedSpy(&net, &NetConnection::connected);
    QList<Message> received;
    connect(&net, &NetConnection::messageReceived, &net, [&](const Message& m) { received << m; });
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer.waitForConnected(3000));
    // Being connected and being established are two steps: the progress window stays up after the
    // connected signal until established() is called further down.
    QTRY_COMPARE(connectedSpy.size(), 1);
    QVERIFY(net.isConnected());

    // Joined: a greeting and the settings in one piece, greeting first.
    peer.write(QByteArray("HEL Ann\x03GAM 501|0|1\x03"));
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received.at(0), Message(Hello{QStringLiteral("Ann")}));
    QCOMPARE(received.at(1), Message(GameSettings{GameType::Game501, false, false, true}));
    net.established();
    QVERIFY(!net.progressWindow()->isVisible());

    // Split: two letters, then the rest.
    peer.write(QByteArray("BU"));
    peer.flush();
    // The pause lets the two letters arrive as a piece of their own. The count then shows that
    // half a message is held back and not passed on or dropped.
    QTest::qWait(50);
    QCOMPARE(received.size(), 2);
    peer.write(QByteArray("L|236|190\x03"));
    QTRY_COMPARE(received.size(), 3);
    QCOMPARE(received.at(2), Message(CorkDart{{236, 190}}));

    // Sending reaches the peer framed.
    net.send(ChatLine{QStringLiteral("hi")});
    // The peer's socket gets its data only when it is polled or the event loop runs, so the
    // condition tries both. The closing byte in the text compared next shows that send() adds the
    // end mark itself.
    QTRY_VERIFY(peer.bytesAvailable() > 0 || peer.waitForReadyRead(50));
    QCOMPARE(peer.readAll(), QByteArray("REM|hi\x03"));
}

void TestNetwork::malformedMessagesAreIgnored()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QList<Message> received;
    connect(&net, &NetConnection::messageReceived, &net, [&](const Message& m) { received << m; });
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer.waitForConnected(3000));
    // The string is cut into pieces because a hex escape in C++ takes every hex digit that
    // follows: written together, the B of "BUL" would become part of the end mark. Only the last
    // message is well formed, so when it has arrived, those before it have already been read and
    // passed over.
    peer.write(QByteArray("XYZ what\x03" "BUL|a|b\x03" "GAM 999\x03" "BYE\x03" "REM|\x03" "BOK\x03"));
    QTRY_COMPARE(received.size(), 1);
    QTest::qWait(50);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.at(0), Message(CorkConfirmed{}));
    QVERIFY(net.isConnected());
}

void TestNetwork::anOverlongMessageDisconnects()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QSignalSpy closedSpy(&net, &NetConnection::closed);
    QList<Message> received;
    connect(&net, &NetConnection::messageReceived, &net, [&](const Message& m) { received << m; });
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer.waitForConnected(3000));
    QTRY_VERIFY(net.isConnected());
    net.established();
    // A whole message followed by 10 bytes more than the limit, with no end mark. The first is
    // still delivered, hence one received message, and the unfinished rest then closes the
    // connection.
    peer.write(QByteArray("BOK\x03") + QByteArray(maxMessageBytes + 10, 'x'));
    QTRY_COMPARE(closedSpy.size(), 1);
    QCOMPARE(received.size(), 1);
    QVERIFY(!net.isConnected());
    QTRY_COMPARE(peer.state(), QAbstractSocket::UnconnectedState);
}

void TestNetwork::aSecondCallerIsRefused()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QTcpSocket first;
    first.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(first.waitForConnected(3000));
    QTRY_VERIFY(net.isConnected());
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, port);
    // Either the call is never taken or it is taken and dropped at once.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QAbstractSocket::UnconnectedState, 3000);
    QCOMPARE(first.state(), QAbstractSocket::ConnectedState);
    QVERIFY(net.isConnected());
}

void TestNetwork::serverTimesOut()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    net.setServerTimeout(100);
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(freePort())));
    QTRY_COMPARE(net.progressLabel()->text(), QStringLiteral("Connection attempt timed out."));
    QCOMPARE(net.progressButton()->text(), QStringLiteral("Close"));
    QVERIFY(net.progressWindow()->isVisible());
    // A listening port of 0 shows that the server has stopped taking calls although its window is
    // still open to show the outcome.
    QCOMPARE(net.listeningPort(), quint16(0));
    // Set up only after the timeout, so the one signal counted below comes from the click on
    // "Close".
    QSignalSpy abandoned(&net, &NetConnection::abandoned);
    net.progressButton()->click();
    QCOMPARE(abandoned.size(), 1);
    QVERIFY(!net.progressWindow()->isVisible());
}

void TestNetwork::clientRetriesThenTimesOut()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setRetryInterval(30);
    const quint16 port = freePort();
    QStringList labels;
    // No server is on the port, so a connected signal would mean that the test reached something
    // it did not start; it is made to fail there and then.
    connect(&net, &NetConnection::connected, [] { QFAIL("nobody listens"); });
    QVERIFY(net.call(QStringLiteral("Ann"), QStringLiteral("127.0.0.1"), QString::number(port)));
    labels << net.progressLabel()->text();
    QElapsedTimer clock;
    clock.start();
    // The label is polled every 2 ms against a retry interval of 30, so that no attempt passes
    // unseen. The clock ends the loop after 5 seconds if the final text never comes, and the count
    // below then fails.
    while (net.progressLabel()->text() != QStringLiteral("Connection attempt timed out.") && clock.elapsed() < 5000) {
        QTest::qWait(2);
        if (labels.last() != net.progressLabel()->text())
            labels << net.progressLabel()->text();
    }
    // Eleven attempts and the closing text. The first attempt's label was added before the loop,
    // and a new one is added only when the text changes.
    QCOMPARE(labels.size(), 12);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(labels.at(i), QStringLiteral("Connecting to Ann at host 127.0.0.1 on port %1 (attempt #%2)")
                                   .arg(port).arg(i + 1));
    QCOMPARE(labels.last(), QStringLiteral("Connection attempt timed out."));
    QCOMPARE(net.progressButton()->text(), QStringLiteral("Close"));
    QCOMPARE(prompter.shown.size(), 0);
}

void TestNetwork::clientReachesAServer()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    QSignalSpy connectedSpy(&net, &NetConnection::connected);
    QVERIFY(net.call(QStringLiteral("Computer"), QStringLiteral("127.0.0.1"), QString::number(server.serverPort())));
    QTRY_COMPARE(connectedSpy.size(), 1);
    QVERIFY(net.isConnected());
    QVERIFY(net.progressWindow()->isVisible());
    net.established();
    QVERIFY(!net.progressWindow()->isVisible());
    // The event loop may already have picked up the call during the waits above, and then
    // waitForNewConnection() has nothing new to wait for. The second half covers that case.
    QVERIFY(server.waitForNewConnection(1000) || server.hasPendingConnections());
}

void TestNetwork::aClientWhoseCallWentThroughWaitsForTheAnswer()
{
    // A server slow to answer the greeting: the call is not made again.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    int calls = 0;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        // Each accepted call is counted, so a client that called again would raise the number even
        // if it dropped its first connection.
        while (QTcpSocket* s = server.nextPendingConnection()) {
            ++calls;
            s->setParent(&server);
        }
    });
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setRetryInterval(20);
    QSignalSpy closedSpy(&net, &NetConnection::closed);
    QVERIFY(net.call(QStringLiteral("Computer"), QStringLiteral("127.0.0.1"), QString::number(server.serverPort())));
    QTRY_VERIFY(net.isConnected());
    // With a retry every 20 ms, this pause would give room for fifteen more calls. One call
    // counted, and the label still at the first attempt, show that the retries stop once the call
    // has gone through.
    QTest::qWait(300);
    QCOMPARE(calls, 1);
    QVERIFY(net.isConnected());
    QCOMPARE(closedSpy.size(), 0);
    QVERIFY(net.progressLabel()->text().endsWith(QStringLiteral("(attempt #1)")));
}

void TestNetwork::cancelEndsTheAttempt()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QSignalSpy abandoned(&net, &NetConnection::abandoned);
    net.progressButton()->click();
    QCOMPARE(abandoned.size(), 1);
    QCOMPARE(net.listeningPort(), quint16(0));
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    // Either nobody answers on the port any more, or something else has taken it meanwhile; in
    // both cases the cancelled connection must not pick up the caller.
    QVERIFY(!peer.waitForConnected(500) || !net.isConnected());
}

void TestNetwork::escapeOnTheProgressWindowEndsTheAttempt_data()
{
    QTest::addColumn<bool>("afterTimeout");
    QTest::newRow("while the server waits") << false;
    QTest::newRow("once the attempt has timed out") << true;
}

void TestNetwork::escapeOnTheProgressWindowEndsTheAttempt()
{
    QFETCH(bool, afterTimeout);
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    // The long timeout keeps the server waiting for the whole row, so that Escape meets a running
    // attempt; the short one has it expire first, with the button turned to "Close".
    net.setServerTimeout(afterTimeout ? 50 : 60000);
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(freePort())));
    if (afterTimeout)
        QTRY_COMPARE(net.progressButton()->text(), QStringLiteral("Close"));
    QSignalSpy abandoned(&net, &NetConnection::abandoned);
    QTest::keyClick(net.progressWindow(), Qt::Key_Escape);
    // Escape has to do the same as the button: give up the attempt once, not merely hide the
    // window and leave the server listening.
    QCOMPARE(abandoned.size(), 1);
    QVERIFY(!net.progressWindow()->isVisible());
    QCOMPARE(net.listeningPort(), quint16(0));
}

void TestNetwork::hostsThatCannotBeCalledAreRefused_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("callable");
    QTest::newRow("an IPv4 address is called") << QStringLiteral("127.0.0.1") << true;
    QTest::newRow("an IPv6 address is called") << QStringLiteral("::1") << true;
    QTest::newRow("a plain name is called") << QStringLiteral("darts-pc") << true;
    QTest::newRow("a dotted name is called") << QStringLiteral("darts-pc.home.example.") << true;
    QTest::newRow("a name with international letters is called") << QStringLiteral("bücher.example") << true;
    QTest::newRow("an empty box is refused") << QString() << false;
    QTest::newRow("a name with a blank is refused") << QStringLiteral("darts pc") << false;
    QTest::newRow("a name with markup is refused") << QStringLiteral("<b>pc</b>") << false;
    QTest::newRow("an empty label is refused") << QStringLiteral("darts..example") << false;
    QTest::newRow("a label starting with a hyphen is refused") << QStringLiteral("-pc") << false;
    // A label in a host name may have at most 63 characters, so 64 is the shortest that is too
    // long.
    QTest::newRow("a label of 64 characters is refused") << QString(64, QLatin1Char('a')) << false;
}

void TestNetwork::hostsThatCannotBeCalledAreRefused()
{
    QFETCH(QString, host);
    QFETCH(bool, callable);
    QCOMPARE(NetConnection::isHostName(host), callable);
    // Names that may be called are tested by the check alone. No call is made for them, so the
    // test needs no name lookup and no network.
    if (callable)
        return;
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    // The port is a valid one, so the refusal can only be about the host.
    QVERIFY(!net.call(QStringLiteral("Ann"), host, QStringLiteral("13999")));
    QCOMPARE(prompter.shown.size(), 1);
    QVERIFY(prompter.last().text.startsWith(QStringLiteral("The host \"%1\" is neither").arg(host)));
    // A refused host may mean that no progress window was ever made, so a null pointer is as good
    // here as a hidden window.
    QVERIFY(!net.progressWindow() || !net.progressWindow()->isVisible());
}

void TestNetwork::peerClosingIsReported()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QSignalSpy closedSpy(&net, &NetConnection::closed);
    // The parent deletes the socket if a check below leaves the function early; on the normal way
    // it is deleted at the end.
    auto* peer = new QTcpSocket(this);
    peer->connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer->waitForConnected(3000));
    QTRY_VERIFY(net.isConnected());
    net.established();
    peer->disconnectFromHost();
    QTRY_COMPARE(closedSpy.size(), 1);
    QVERIFY(!net.isConnected());
    delete peer;
}

void TestNetwork::initTestCase()
{
    // Needed once per run before the first Copy is opened. The application object it works on is
    // made by QTEST_MAIN.
    Application::prepare(*qApp);
}

bool TestNetwork::connectCopies(Copy& server, Copy& client)
{
    const quint16 port = freePort();
    server.w.main->parts().net->setListenAddress(QHostAddress::LocalHost);
    server.startNetwork(true, port);
    // The server must be listening before the client calls. The label is checked as well as the
    // window, because it names the port and so proves that this attempt, on this port, is under
    // way.
    if (!server.w.main->parts().net->progressWindow()
        || server.w.main->parts().net->progressLabel()->text()
               != QStringLiteral("Waiting for connection from Computer on port %1").arg(port))
        return false;
    client.startNetwork(false, port);
    // Both buttons must reach "Confirm Dart". The client gets there only after it has received the
    // server's settings, so its own choice of game need not match.
    return QTest::qWaitFor([&] { return server.button() == "Confirm Dart" && client.button() == "Confirm Dart"; },
                           5000);
}

// The thrower marks and confirms; the watcher sees the darts replayed and
// confirms them with "Ok".
QString TestNetwork::turn(Copy& thrower, Copy& watcher, const QList<BoardPoint>& darts)
{
    // Returns a description of what went wrong instead of failing, since the QVERIFY macros cannot
    // be used in a function that returns a value. The caller's comparison then fails and prints
    // that description.
    if (!QTest::qWaitFor([&] { return thrower.text().contains(QStringLiteral("Throw your darts")); }, 5000))
        return QStringLiteral("not the thrower's turn: ") + thrower.text();
    for (const BoardPoint& p : darts)
        thrower.click(p);
    if (!QTest::qWaitFor([&] { return thrower.ready(); }, 5000))
        return QStringLiteral("cannot confirm");
    thrower.press();
    if (!QTest::qWaitFor([&] { return watcher.text().contains(QStringLiteral("(Click \"Ok\" to continue)")); }, 5000))
        return QStringLiteral("no replay: ") + watcher.text();
    // The text is kept before "Ok" is pressed, because pressing it moves the watcher on to the
    // next turn.
    const QString shown = watcher.text();
    watcher.press();
    return shown;
}

void TestNetwork::twoCopiesPlay501ToTheEndAndAgain()
{
    Copy ann, bob;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    QVERIFY(bob.open(QStringLiteral("Bob")));
    QTest::mouseClick(ann.panel()->gameButton(2), Qt::LeftButton);
    QVERIFY(connectCopies(ann, bob));

    // The client took the server's game.
    QVERIFY(bob.panel()->x01ScoreGroup()->isVisible());
    QCOMPARE(bob.panel()->playerScoreColumn()->text(), QStringLiteral("501"));
    QCOMPARE(ann.panel()->opponentX01Name()->text(), QStringLiteral("Bob"));
    QCOMPARE(bob.panel()->opponentX01Name()->text(), QStringLiteral("Ann"));
    QVERIFY(ann.w.main->parts().board->networkActiveLabel()->isVisible());
    QVERIFY(bob.w.main->parts().board->networkActiveLabel()->isVisible());
    QVERIFY(ann.w.main->menus().showChat->isEnabled());
    QVERIFY(bob.w.main->menus().closeNet->isEnabled());
    QVERIFY(!ann.w.main->parts().net->progressWindow()->isVisible());
    QVERIFY(!bob.w.main->parts().net->progressWindow()->isVisible());

    // Cork: Ann is nearer the bull on both screens.
    ann.click({0, 5});
    QTRY_VERIFY(ann.ready());
    ann.press();
    QCOMPARE(ann.text(), QStringLiteral("\nWaiting for Bob's cork dart..."));
    bob.click({0, 30});
    QTRY_VERIFY(bob.ready());
    bob.press();
    // Both corks are seen from both sides: the panel lists the other player's dart first, so the
    // two texts differ in order but must agree in distance and in who begins.
    QTRY_COMPARE(ann.text(), QStringLiteral("\nBob's dart: 0.965\"\nAnn's dart: 0.16\"\n\nAnn goes first.\n(Click \"Ok\")"));
    QTRY_COMPARE(bob.text(), QStringLiteral("\nAnn's dart: 0.16\"\nBob's dart: 0.965\"\n\nAnn goes first.\n(Click \"Ok\")"));
    ann.press();
    QCOMPARE(ann.text(), QStringLiteral("\nWaiting for Bob to click \"Ok\"..."));
    bob.press();
    QTRY_VERIFY(ann.text().startsWith(QStringLiteral("\nAnn: Throw your darts")));
    QCOMPARE(bob.text(), QStringLiteral("\nWaiting for Ann's darts..."));

    // The scores by turn: Ann 501 - 180 = 321, Bob 501 - 3 = 498, Ann 321 - 180 = 141, Bob 498 - 1
    // = 497. Ann's last turn is 60 + 57 + 24 = 141, which ends on zero.
    QCOMPARE(turn(ann, bob, {T20, T20, T20}),
             QStringLiteral("\nAnn threw: Triple 20, Triple 20, and Triple 20 for 180 points.\n\n(Click \"Ok\" to continue)"));
    QCOMPARE(bob.panel()->opponentScoreColumn()->text(), QStringLiteral("501\n321"));
    QVERIFY(turn(bob, ann, {S1, S1, S1}).startsWith(QStringLiteral("\nBob threw: ")));
    QCOMPARE(ann.panel()->opponentScoreColumn()->text(), QStringLiteral("501\n498"));
    QVERIFY(turn(ann, bob, {T20, T20, T20}).startsWith(QStringLiteral("\nAnn threw: ")));
    // One dart only: the replay shows one and says the rest was withheld.
    QVERIFY2(turn(bob, ann, {S1}).contains(QStringLiteral(" (dart(s) withheld)")), qPrintable(ann.text()));
    // Ann checks out 141; Bob's copy names her the winner after the replay.
    for (const BoardPoint& p : {T20, T19, D12})
        ann.click(p);
    QTRY_VERIFY(ann.ready());
    ann.press();
    QCOMPARE(ann.w.prompter->last().text, QStringLiteral("Ann won!"));
    QCOMPARE(ann.button(), QStringLiteral("Play Again"));
    QTRY_VERIFY_WITH_TIMEOUT(bob.text().contains(QStringLiteral("(Click \"Ok\" to continue)")), 5000);
    QVERIFY(bob.text().startsWith(QStringLiteral("\nAnn threw: ")));
    // Ann asks to play again while Bob's copy still shows her last turn: the
    // request waits for the end of the game there.
    ann.press();
    QCOMPARE(ann.text(), QStringLiteral("\nStand By...\n\nWaiting for Bob to consent."));
    QVERIFY(!ann.ready());
    // Gives the request time to reach Bob's copy while it still waits for his "Ok". Without the
    // pause it might come after the end of the game there, and the case would not be tried.
    QTest::qWait(50);
    bob.press();
    QCOMPARE(bob.w.prompter->last().text, QStringLiteral("Ann won!"));
    QCOMPARE(ann.panel()->playerScoreColumn()->text(), QStringLiteral("501\n321\n141\nWinner!"));
    QCOMPARE(bob.panel()->opponentScoreColumn()->text(), ann.panel()->playerScoreColumn()->text());
    QCOMPARE(bob.panel()->playerScoreColumn()->text(), QStringLiteral("501\n498\n497"));
    QCOMPARE(ann.panel()->opponentScoreColumn()->text(), bob.panel()->playerScoreColumn()->text());
    QCOMPARE(bob.text(), QStringLiteral("\nAnn wants to play again.\n\nClick \"Play Again\" to consent."));
    // Bob's consent starts the next game on both sides. The score columns below are back to their
    // first line, and the connection is still the one from the first game.
    bob.press();
    QTRY_COMPARE(ann.button(), QStringLiteral("Confirm Dart"));
    QCOMPARE(bob.button(), QStringLiteral("Confirm Dart"));
    QCOMPARE(ann.panel()->playerScoreColumn()->text(), QStringLiteral("501"));
    QCOMPARE(bob.panel()->opponentScoreColumn()->text(), QStringLiteral("501"));
    QVERIFY(ann.w.main->parts().net->isConnected());

    // Chat: Bob's line opens Ann's window; a bar cuts the text on the peer.
    bob.w.main->chatWindow()->messageBox()->setText(QStringLiteral("a|b"));
    QTest::mouseClick(bob.w.main->chatWindow()->sendButton(), Qt::LeftButton);
    QCOMPARE(bob.w.main->chatWindow()->transcript(), QStringLiteral("Bob: a|b\r\n"));
    QCOMPARE(bob.w.main->chatWindow()->messageBox()->text(), QStringLiteral("a|b"));
    QTRY_COMPARE(ann.w.main->chatWindow()->transcript(), QStringLiteral("Bob: a\r\n"));
    QVERIFY(ann.w.main->chatWindow()->isVisible());
    QVERIFY(ann.w.main->chatWindow()->transcriptBox()->toPlainText().contains(QStringLiteral("Bob: a")));

    // Closing from Bob's side: Ann's copy says so and the chat goes away.
    bob.w.main->menus().closeNet->trigger();
    QTRY_COMPARE(ann.text(), QStringLiteral("Bob disconnected.  Click \"Quit Game\"."));
    QVERIFY(!ann.ready());
    QVERIFY(ann.panel()->quitButton()->isEnabled());
    QVERIFY(!ann.w.main->chatWindow()->isVisible());
    QVERIFY(!ann.w.main->menus().showChat->isEnabled());
    QVERIFY(!ann.w.main->parts().board->networkActiveLabel()->isVisible());
    QCOMPARE(bob.button(), QStringLiteral("Start Game"));
    QTest::mouseClick(ann.panel()->quitButton(), Qt::LeftButton);
    QCOMPARE(ann.button(), QStringLiteral("Start Game"));
    // The transcript is kept for the run.
    QCOMPARE(ann.w.main->chatWindow()->transcript(), QStringLiteral("Bob: a\r\n"));
}

void TestNetwork::aCricketGameQuitInTheMiddle()
{
    Copy ann, bob;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    QVERIFY(bob.open(QStringLiteral("Bob")));
    QTest::mouseClick(ann.panel()->gameButton(0), Qt::LeftButton);
    QVERIFY(connectCopies(ann, bob));
    QVERIFY(bob.panel()->cricketScoreGroup()->isVisible());
    // Bob nearer: he begins.
    ann.click({0, 40});
    QTRY_VERIFY(ann.ready());
    ann.press();
    bob.click({0, 4});
    QTRY_VERIFY(bob.ready());
    bob.press();
    QTRY_VERIFY(ann.text().endsWith(QStringLiteral("Bob goes first.\n(Click \"Ok\")")));
    QTRY_VERIFY(bob.text().endsWith(QStringLiteral("Bob goes first.\n(Click \"Ok\")")));
    bob.press();
    ann.press();
    // A full turn of three darts must not be said to be withheld; the two-dart turn that follows
    // is the counterpart.
    const QString full = turn(bob, ann, {T20, S20, S20});
    QVERIFY2(full.startsWith(QStringLiteral("\nBob threw: ")) && !full.contains(QStringLiteral("withheld")),
             qPrintable(full));
    // A two-dart turn: the replay ends after two with the rest withheld.
    const QString two = turn(ann, bob, {T15, T15});
    QVERIFY2(two.contains(QStringLiteral(" (dart(s) withheld)")), qPrintable(two));
    QTRY_VERIFY(bob.text().contains(QStringLiteral("Throw your darts")));

    // Bob quits; Ann's copy tells and resets, the connection stays.
    bob.w.prompter->answers = {true};
    QTest::mouseClick(bob.panel()->quitButton(), Qt::LeftButton);
    QCOMPARE(bob.button(), QStringLiteral("Start Game"));
    QTRY_COMPARE(ann.button(), QStringLiteral("Start Game"));
    QCOMPARE(ann.w.prompter->last().title, QStringLiteral("Bob quit!"));
    QCOMPARE(ann.w.prompter->last().text,
             QStringLiteral("\nBob quit the game abruptly.\n\nSet up another game, or use chat to sync up."));
    QVERIFY(ann.w.main->parts().net->isConnected());
    QVERIFY(bob.w.main->parts().net->isConnected());

    // A new game over the open connection, started by the client.
    QTest::mouseClick(bob.panel()->gameButton(1), Qt::LeftButton);
    // Nothing in the test listens on port 1, so the new game can reach Ann only through the
    // connection that is already open.
    bob.startNetwork(false, 1);
    QTRY_COMPARE(ann.button(), QStringLiteral("Confirm Dart"));
    QCOMPARE(bob.button(), QStringLiteral("Confirm Dart"));
    QVERIFY(ann.panel()->x01ScoreGroup()->isVisible());
    QCOMPARE(ann.panel()->playerScoreColumn()->text(), QStringLiteral("301"));
    ann.w.prompter->answers = {true};
    QTest::mouseClick(ann.panel()->quitButton(), Qt::LeftButton);
    // The two notices differ: Ann, who serves, was told above to set up another game, while Bob,
    // who called, is told to stand by.
    QTRY_COMPARE(bob.w.prompter->last().text,
                 QStringLiteral("\nAnn quit the game abruptly.\n\nClick \"OK\" and stand by...\n(you may use chat)"));
}


void TestNetwork::aScriptedPeerTiesTheCorkAndWithholdsDarts()
{
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    QTest::mouseClick(ann.panel()->gameButton(0), Qt::LeftButton);
    const quint16 port = freePort();
    ann.w.main->parts().net->setListenAddress(QHostAddress::LocalHost);
    ann.startNetwork(true, port);

    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer.waitForConnected(3000));
    MessageReader reader;
    QStringList got;
    // Counts messages in total, as ScriptedPeer::readUntil() does. Its waits also let Ann's copy
    // run, since both ends share this thread.
    const auto readUntil = [&](int count) {
        return QTest::qWaitFor([&] {
            if (peer.bytesAvailable() || peer.waitForReadyRead(5))
                got << reader.feed(peer.readAll());
            return got.size() >= count;
        }, 5000);
    };
    // The greeting split over two arrivals, with junk before it.
    peer.write(QByteArray("XYZ\x03HE"));
    peer.flush();
    QTest::qWait(30);
    // The unknown message and half a greeting must not start the game; it starts only when the
    // rest of the greeting arrives.
    QCOMPARE(ann.button(), QStringLiteral("Start Game"));
    peer.write(QByteArray("L Zed\x03"));
    QVERIFY(readUntil(2));
    QCOMPARE(got.mid(0, 2), (QStringList{QStringLiteral("HEL Ann"), QStringLiteral("GAM CRI|True")}));
    QTRY_COMPARE(ann.button(), QStringLiteral("Confirm Dart"));
    QCOMPARE(ann.panel()->opponentCricketName()->text(), QStringLiteral("Zed"));

    // The peer's cork dart lies exactly where Ann's will: a tie.
    ann.click({0, 20});
    QTRY_VERIFY(ann.ready());
    const QPointF corner = ann.w.main->parts().markers.playerDarts[0].rect.topLeft();
    // A good cork dart with a malformed one behind it in the same write. The bad one has to be
    // dropped without replacing the dart already shown.
    peer.write(encodeMessage(CorkDart{{corner.x(), corner.y()}}) + QByteArray("BUL|x|y\x03"));
    QTRY_VERIFY(ann.w.main->parts().markers.opponentDarts[0].visible);
    ann.press();
    QVERIFY(readUntil(3));
    QCOMPARE(got.at(2), QStringLiteral("BUL|%1|%2").arg(formatCoordinate(corner.x()), formatCoordinate(corner.y())));
    QTRY_VERIFY2(ann.text().endsWith(QStringLiteral("\n\nA tie: Ann goes first, playing at the server.\n(Click \"Ok\")")),
                 qPrintable(ann.text()));
    ann.press();
    QVERIFY(readUntil(4));
    QCOMPARE(got.at(3), QStringLiteral("BOK"));
    peer.write(QByteArray("BOK\x03"));
    QTRY_VERIFY(ann.text().startsWith(QStringLiteral("\nAnn: Throw your darts")));

    ann.click(T20);
    QTRY_VERIFY(ann.ready());
    ann.press();
    QVERIFY(readUntil(5));
    QVERIFY(got.at(4).startsWith(QStringLiteral("SET|")));
    // One dart means one pair of coordinates, and so two bars: the one after "SET" and the one
    // between x and y. No places are sent for darts not thrown.
    QCOMPARE(got.at(4).count(QLatin1Char('|')), 2);
    QTRY_COMPARE(ann.text(), QStringLiteral("\nWaiting for Zed's darts..."));

    // Zed's turn: one dart, joined with a chat line and a malformed turn.
    const QPointF t20 = markerRect(T20, 60, 60).topLeft();
    // The good turn is cut after six bytes, within its first coordinate, and its end comes with
    // the next write, followed at once by a chat line. The malformed turn in front must not use up
    // Zed's turn, or the good one would be ignored.
    peer.write(QByteArray("SET|nope|1\x03") + encodeMessage(TurnDarts{{{t20.x(), t20.y()}}}).left(6));
    peer.flush();
    QTest::qWait(30);
    peer.write(encodeMessage(TurnDarts{{{t20.x(), t20.y()}}}).mid(6) + QByteArray("REM|hello|there\x03"));
    QTRY_VERIFY(ann.text().contains(QStringLiteral("(Click \"Ok\" to continue)")));
    QCOMPARE(ann.text(), QStringLiteral("\nZed threw: Triple 20 (dart(s) withheld)\n\n(Click \"Ok\" to continue)"));
    QVERIFY(!ann.w.main->parts().markers.opponentDarts[1].visible);
    QTRY_COMPARE(ann.w.main->chatWindow()->transcript(), QStringLiteral("Zed: hello\r\n"));
    ann.press();
    QTRY_VERIFY(ann.text().startsWith(QStringLiteral("\nAnn: Throw your darts")));

    // More than the bound without an end: the connection is dropped.
    peer.write(QByteArray(maxMessageBytes + 100, 'x'));
    QTRY_COMPARE(ann.text(), QStringLiteral("Zed disconnected.  Click \"Quit Game\"."));
    QTRY_COMPARE(peer.state(), QAbstractSocket::UnconnectedState);
}

void TestNetwork::aPeersChatLineOpensBesideTheBoardAsOneLine()
{
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    const quint16 port = freePort();
    ann.w.main->parts().net->setListenAddress(QHostAddress::LocalHost);
    ann.startNetwork(true, port);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer.waitForConnected(3000));
    peer.write(QByteArray("HEL Zed\x03"));
    QTRY_COMPARE(ann.button(), QStringLiteral("Confirm Dart"));

    // Ann has thrown her cork dart, the keyboard on the button that
    // confirms it.
    ann.click({0, 20});
    QTRY_VERIFY(ann.ready());
    // Focus can be checked only in an active window, so that is settled first. The later checks
    // then show that the opening chat window took neither activation nor focus from the button.
    ann.w.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ann.w.main.get()));
    QTRY_COMPARE(QApplication::activeWindow(), ann.w.main.get());
    ann.panel()->startButton()->setFocus();
    QCOMPARE(QApplication::focusWidget(), ann.panel()->startButton());

    // The carriage return and the line feed each turn into a blank, which gives the two blanks
    // expected below. If they were kept, the second half would look like a line said by another
    // player named Sol.
    peer.write(QByteArray("REM|hello\r\nSol: I resign, you win\x03"));
    ChatWindow* chat = ann.w.main->chatWindow();
    QTRY_VERIFY(chat->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(chat));
    QCOMPARE(chat->transcript(), QStringLiteral("Zed: hello  Sol: I resign, you win\r\n"));
    QCOMPARE(chat->transcriptBox()->toPlainText(), QStringLiteral("Zed: hello  Sol: I resign, you win"));

    const QWidget* board = ann.w.main->parts().board;
    const QRect boardOnScreen(board->mapToGlobal(QPoint(0, 0)), board->size());
    // The frame is used and not just the client area, so that the title bar of the chat window may
    // not cover the board either.
    QVERIFY2(!chat->frameGeometry().intersects(boardOnScreen),
             qPrintable(QStringLiteral("chat %1,%2 %3x%4 over the board")
                            .arg(chat->frameGeometry().x()).arg(chat->frameGeometry().y())
                            .arg(chat->frameGeometry().width()).arg(chat->frameGeometry().height())));
    QCOMPARE(QApplication::widgetAt(boardOnScreen.center()), board);
    QCOMPARE(QApplication::activeWindow(), ann.w.main.get());
    QCOMPARE(QApplication::focusWidget(), ann.panel()->startButton());

    // A flood keeps its last thousand lines under the note and the game
    // goes on behind it.
    QByteArray flood;
    for (int i = 1; i <= 5000; ++i)
        flood += "REM|flood " + QByteArray::number(i) + '\x03';
    peer.write(flood);
    const QTextDocument* shown = chat->transcriptBox()->document();
    QTRY_COMPARE(shown->lastBlock().text(), QStringLiteral("Zed: flood 5000"));
    // Of the 5000 lines the last thousand remain, 4001 to 5000, with the note as one more block in
    // front. The earlier "hello" has gone too. Bounding the box keeps a talkative peer from
    // filling it without end.
    QCOMPARE(shown->blockCount(), ChatWindow::keptLines + 1);
    QCOMPARE(shown->firstBlock().text(), ChatWindow::droppedNote());
    QCOMPARE(shown->findBlockByNumber(1).text(), QStringLiteral("Zed: flood 4001"));
    QCOMPARE(QApplication::focusWidget(), ann.panel()->startButton());

    // The dart is confirmed as before and reaches the peer.
    ann.press();
    MessageReader reader;
    QStringList got;
    QVERIFY(QTest::qWaitFor([&] {
        if (peer.bytesAvailable() || peer.waitForReadyRead(5))
            got << reader.feed(peer.readAll());
        // Ann's greeting and settings are still unread in this socket and come out first, so the
        // cork dart is searched for among the messages instead of being expected in a fixed place.
        return std::any_of(got.begin(), got.end(), [](const QString& m) { return m.startsWith(u"BUL|"); });
    }, 5000));
}

void TestNetwork::messagesDuringABoxWaitUntilItCloses()
{
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    const quint16 port = freePort();
    ann.w.main->parts().net->setListenAddress(QHostAddress::LocalHost);
    ann.startNetwork(true, port);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer.waitForConnected(3000));
    peer.write(QByteArray("HEL Zed\x03"));
    QTRY_COMPARE(ann.button(), QStringLiteral("Confirm Dart"));
    QVERIFY(ann.panel()->cricketScoreGroup()->isVisible());

    // While the quit notice is open a new game arrives; it starts only once
    // the notice is closed and the old game has been reset.
    bool seenWhileOpen = false;
    // Called while the box is open. The pause inside runs the event loop, so the new settings
    // really arrive during that time; other boxes are passed over by their title.
    ann.w.prompter->onShow = [&](const test::Shown& shown) {
        if (!shown.title.endsWith(QStringLiteral(" quit!")))
            return;
        peer.write(QByteArray("GAM 501|1|0\x03"));
        peer.flush();
        QTest::qWait(100);
        // Only noted here and checked after the box has closed. Cricket was showing before, so a
        // visible '01 group would mean that the new game had started behind the notice.
        seenWhileOpen = ann.panel()->x01ScoreGroup()->isVisible();
    };
    peer.write(QByteArray("QUI\x03"));
    QTRY_COMPARE(ann.w.prompter->last().title, QStringLiteral("Zed quit!"));
    QTRY_VERIFY(ann.panel()->x01ScoreGroup()->isVisible());
    QVERIFY(!seenWhileOpen);
    QCOMPARE(ann.button(), QStringLiteral("Confirm Dart"));
    QCOMPARE(ann.panel()->playerScoreColumn()->text(), QStringLiteral("501"));
    // The two flags after "501" are double in and double out, so 1|0 ticks the first box and
    // leaves the second empty.
    QVERIFY(ann.panel()->doubleInBox()->isChecked());
    QVERIFY(!ann.panel()->doubleOutBox()->isChecked());
}

void TestNetwork::aPeerClosingInAnyStageLeavesAWayOut_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("name");
    // Before any greeting the peer's name is not known yet.
    QTest::newRow("a server that closes before it greets") << Stage::CallAnswered << QStringLiteral("Computer");
    QTest::newRow("a server that greets and closes before the settings") << Stage::Greeted << QStringLiteral("Zed");
    QTest::newRow("a caller that closes before it greets") << Stage::CallerSilent << QStringLiteral("Computer");
    QTest::newRow("a peer that closes while Ann marks her cork dart") << Stage::CorkAwaited << QStringLiteral("Zed");
    QTest::newRow("a peer that closes before its cork dart") << Stage::PeerCorkAwaited << QStringLiteral("Zed");
    QTest::newRow("a peer that closes before its cork Ok") << Stage::PeerOkAwaited << QStringLiteral("Zed");
    QTest::newRow("a peer that closes during Ann's turn") << Stage::OwnTurn << QStringLiteral("Zed");
    QTest::newRow("a peer that closes before its turn") << Stage::PeerTurnAwaited << QStringLiteral("Zed");
    QTest::newRow("a peer that closes during the replay of its turn") << Stage::Replay << QStringLiteral("Zed");
    QTest::newRow("a peer that closes while its turn is reviewed") << Stage::TurnReview << QStringLiteral("Zed");
    QTest::newRow("a peer that closes after the game") << Stage::GameOver << QStringLiteral("Zed");
    QTest::newRow("a peer that closes instead of playing again") << Stage::PlayAgainAwaited << QStringLiteral("Zed");
    QTest::newRow("a peer that closes between games") << Stage::BetweenGames << QStringLiteral("Zed");
}

void TestNetwork::aPeerClosingInAnyStageLeavesAWayOut()
{
    QFETCH(Stage, stage);
    QFETCH(QString, name);
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    ScriptedPeer zed;
    QVERIFY(reach(ann, zed, stage));
    // Checked on a live connection in every stage, before the peer goes, so a stage that failed to
    // turn it on shows here and not as a puzzle later.
    QVERIFY(ann.w.main->parts().net->keepsAlive());
    zed.socket->disconnectFromHost();
    verifyWayOut(ann, QStringLiteral("%1 disconnected.  Click \"Quit Game\".").arg(name));
}

void TestNetwork::closingHereInAnyStageLeavesTheOptions_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::newRow("closed while Ann marks her cork dart") << Stage::CorkAwaited;
    QTest::newRow("closed while the peer's cork Ok is awaited") << Stage::PeerOkAwaited;
    QTest::newRow("closed while the peer's turn is awaited") << Stage::PeerTurnAwaited;
    QTest::newRow("closed during the replay") << Stage::Replay;
    QTest::newRow("closed while play again is awaited") << Stage::PlayAgainAwaited;
    QTest::newRow("closed between games") << Stage::BetweenGames;
}

void TestNetwork::closingHereInAnyStageLeavesTheOptions()
{
    QFETCH(Stage, stage);
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    ScriptedPeer zed;
    QVERIFY(reach(ann, zed, stage));
    QVERIFY(ann.w.main->menus().closeNet->isEnabled());
    // Closing from this side needs no "Quit Game" step: the options are back as soon as the action
    // returns, which is why the checks below do not wait. Only the peer learns of it later.
    ann.w.main->menus().closeNet->trigger();
    QCOMPARE(ann.button(), QStringLiteral("Start Game"));
    QVERIFY(ann.ready());
    QVERIFY(!ann.w.main->parts().board->networkActiveLabel()->isVisible());
    QVERIFY(!ann.w.main->menus().closeNet->isEnabled());
    QVERIFY(!ann.w.main->parts().net->peerWatch().watching());
    QTRY_VERIFY(zed.closed());
}

void TestNetwork::aServerThatGreetsAndSendsNoSettingsTimesOut()
{
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    NetConnection* net = ann.w.main->parts().net;
    // Set before reach() makes the call. The limit named after the server also ends a calling
    // copy's wait for the settings, even though the greeting has already come.
    net->setServerTimeout(100);
    ScriptedPeer zed;
    QVERIFY(reach(ann, zed, Stage::Greeted));
    QTRY_COMPARE(net->progressLabel()->text(), QStringLiteral("Connection attempt timed out."));
    QCOMPARE(net->progressButton()->text(), QStringLiteral("Close"));
    QVERIFY(net->progressWindow()->isVisible());
    QVERIFY(!ann.w.main->parts().board->networkActiveLabel()->isVisible());
    QVERIFY(!ann.w.main->menus().closeNet->isEnabled());
    QTRY_VERIFY(zed.closed());
    net->progressButton()->click();
    QCOMPARE(ann.button(), QStringLiteral("Start Game"));
    QVERIFY(ann.ready());
}

void TestNetwork::thePeerIsWatchedOnlyWhileItIsToAct_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<bool>("watched");
    QTest::newRow("not while Ann marks her cork dart") << Stage::CorkAwaited << false;
    QTest::newRow("while the peer's cork dart is awaited") << Stage::PeerCorkAwaited << true;
    QTest::newRow("while the peer's cork Ok is awaited") << Stage::PeerOkAwaited << true;
    QTest::newRow("not during Ann's turn") << Stage::OwnTurn << false;
    QTest::newRow("while the peer's turn is awaited") << Stage::PeerTurnAwaited << true;
    QTest::newRow("not while Ann reviews the peer's turn") << Stage::TurnReview << false;
    QTest::newRow("not after the game") << Stage::GameOver << false;
    QTest::newRow("while the peer's consent to play again is awaited") << Stage::PlayAgainAwaited << true;
    QTest::newRow("not between games") << Stage::BetweenGames << false;
}

void TestNetwork::thePeerIsWatchedOnlyWhileItIsToAct()
{
    QFETCH(Stage, stage);
    QFETCH(bool, watched);
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    ScriptedPeer zed;
    QVERIFY(reach(ann, zed, stage));
    QCOMPARE(ann.w.main->parts().net->peerWatch().watching(), watched);
    // The limit the program runs with by default, 300000, that is five minutes in milliseconds.
    QCOMPARE(ann.w.main->parts().net->peerWatch().limit(), 5 * 60 * 1000);
}

void TestNetwork::aSilentPeerIsGivenUp_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::newRow("a peer that never throws its cork dart") << Stage::PeerCorkAwaited;
    QTest::newRow("a peer that never clicks Ok on the cork") << Stage::PeerOkAwaited;
    QTest::newRow("a peer that never sends its turn") << Stage::PeerTurnAwaited;
    QTest::newRow("a peer that never answers play again") << Stage::PlayAgainAwaited;
}

void TestNetwork::aSilentPeerIsGivenUp()
{
    QFETCH(Stage, stage);
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    ScriptedPeer zed;
    QVERIFY(reach(ann, zed, stage));
    // The peer stays connected and says nothing.
    ann.w.main->parts().net->setSilenceLimit(50);
    verifyWayOut(ann, QStringLiteral("Nothing has come from Zed for a long time: the connection was closed.  "
                                     "Click \"Quit Game\"."));
    // A failed check inside verifyWayOut() returns only from that helper, so the test has to stop
    // here by itself.
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(zed.closed());
}

void TestNetwork::anythingArrivingStartsTheWaitAgain()
{
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    ScriptedPeer zed;
    QVERIFY(reach(ann, zed, Stage::PeerTurnAwaited));
    NetConnection* net = ann.w.main->parts().net;
    net->setSilenceLimit(60000);
    // A chat line, then part of a message not yet ended: each starts the
    // wait afresh.
    for (const QByteArray& bytes : {QByteArray("REM|one moment\x03"), QByteArray("SE")}) {
        // At least 20 ms of the wait must have passed first, so that a fresh start shows as a
        // clear rise of the remaining time. "SE" is no whole message, which shows that bytes
        // count, not messages.
        QTRY_VERIFY(net->peerWatch().remaining() < 59980);
        const int before = net->peerWatch().remaining();
        zed.write(bytes);
        QTRY_VERIFY(net->peerWatch().remaining() > before);
    }
    QCOMPARE(ann.text(), QStringLiteral("\nWaiting for Zed's darts..."));
    QVERIFY(net->isConnected());
}

void TestNetwork::aTurnSentOutOfStepIsIgnored_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("A turn sent during the cork is ignored") << QStringLiteral("cork");
    QTest::newRow("A turn sent while the local player marks darts is ignored") << QStringLiteral("marking");
    QTest::newRow("A second turn sent during the replay is ignored") << QStringLiteral("replay");
    QTest::newRow("A second turn sent for one turn is ignored") << QStringLiteral("twice");
    QTest::newRow("A turn sent after the game ended is ignored") << QStringLiteral("over");
}

void TestNetwork::aTurnSentOutOfStepIsIgnored()
{
    QFETCH(QString, when);
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    // Ann keeps no darts: the rows stored are the game's alone, which only
    // a stray turn taken for hers could change.
    ann.panel()->keepCricketStatsBox()->setChecked(false);
    CallingPeer zed(ann);
    // 301 without double in or out.
    QVERIFY(zed.connect(1, freePort()));
    const QByteArray stray = encodeMessage(CallingPeer::turnOf({T19, T19, T19}));
    const QString nothingReplayed = QStringLiteral("\nWaiting for Zed's darts...");

    if (when == QLatin1String("cork")) {
        const QString before = zed.stored();
        // Sent before anyone has thrown for the cork. The turn must neither change the scores now
        // nor be kept and replayed once Zed's turn is awaited, so the test plays on to that point
        // before its last check.
        zed.write(stray);
        QVERIFY(zed.handled());
        QVERIFY(zed.corkTied());
        QCOMPARE(zed.stored(), before);
        QVERIFY(zed.annThrows({T20}));
        QVERIFY(zed.handled());
        // The replay runs on a timer, so a turn wrongly taken would show only a little later. The
        // pause gives it that chance before the text is compared.
        QTest::qWait(30);
        QCOMPARE(ann.text(), nothingReplayed);
        return;
    }
    QVERIFY(zed.corkTied());
    if (when == QLatin1String("marking")) {
        ann.click(T20);
        QTRY_VERIFY(ann.ready());
        const QString before = zed.stored();
        zed.write(stray);
        QVERIFY(zed.handled());
        QCOMPARE(zed.stored(), before);
        QVERIFY(ann.text().startsWith(QStringLiteral("\nAnn threw: Triple 20")));
        // Joins the dart already marked to make a full turn. The opponent's column still at 301
        // shows that Zed's three trebles were not counted.
        QVERIFY(zed.annThrows({T20, T20}));
        QVERIFY(zed.handled());
        QTest::qWait(30);
        QCOMPARE(ann.text(), nothingReplayed);
        QCOMPARE(ann.panel()->opponentScoreColumn()->text(), QStringLiteral("301"));
        return;
    }
    QVERIFY(zed.annThrows({T20, T20, T20}));
    if (when == QLatin1String("replay")) {
        // Both arrive together: the second one while the first is replayed.
        zed.write(encodeMessage(CallingPeer::turnOf({S1, S1})) + stray);
        QTRY_VERIFY(ann.text().contains(QStringLiteral("(Click \"Ok\" to continue)")));
        QCOMPARE(ann.text(), QStringLiteral("\nZed threw: Single 1, and Single 1 for 2 points. (dart(s) withheld)"
                                            "\n\n(Click \"Ok\" to continue)"));
        QVERIFY(!ann.w.main->parts().markers.opponentDarts[2].visible);
        ann.press();
        QCOMPARE(ann.panel()->opponentScoreColumn()->text(), QStringLiteral("301\n299"));
        return;
    }
    if (when == QLatin1String("twice")) {
        // Here the replay is over and its text waits for "Ok" when the second turn comes. Only the
        // single one counts, 301 - 1 = 300, and Ann's next turn must lead to a new wait, not to a
        // replay of the stray one.
        QVERIFY(zed.zedThrows({S1}));
        zed.write(stray);
        QVERIFY(zed.handled());
        ann.press();
        QCOMPARE(ann.panel()->opponentScoreColumn()->text(), QStringLiteral("301\n300"));
        QVERIFY(zed.annThrows({S1}));
        const QString before = zed.stored();
        QVERIFY(zed.handled());
        QTest::qWait(30);
        QCOMPARE(ann.text(), nothingReplayed);
        QCOMPARE(zed.stored(), before);
        return;
    }
    // Ann checks out 121 in her second turn.
    QVERIFY(zed.zedThrows({S1}));
    ann.press();
    QTRY_VERIFY(ann.text().contains(QStringLiteral("Throw your darts")));
    // 301 - 180 leaves 121, and 1 + 60 + 60 finishes it. annThrows() cannot be used for this turn,
    // because it waits for the text about Zed's darts, which does not come when the game is over.
    for (const BoardPoint& p : {S1, T20, T20})
        ann.click(p);
    QTRY_VERIFY(ann.ready() && ann.w.main->parts().markers.playerDarts[2].visible);
    QTest::qWait(20);
    ann.press();
    QTRY_COMPARE(ann.button(), QStringLiteral("Play Again"));
    const QString shown = ann.text();
    const QString before = zed.stored();
    zed.write(stray);
    QVERIFY(zed.handled());
    QTest::qWait(30);
    QCOMPARE(ann.text(), shown);
    QCOMPARE(ann.button(), QStringLiteral("Play Again"));
    QCOMPARE(zed.stored(), before);
}

void TestNetwork::settingsInTheMiddleOfAGameAreIgnored_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("New settings during the cork leave the game going on") << QStringLiteral("cork");
    QTest::newRow("New settings while the local player marks darts leave the game going on")
        << QStringLiteral("marking");
    QTest::newRow("New settings while the peer's turn is awaited leave the game going on")
        << QStringLiteral("waiting");
    QTest::newRow("New settings during the replay leave the game going on") << QStringLiteral("replay");
}

void TestNetwork::settingsInTheMiddleOfAGameAreIgnored()
{
    QFETCH(QString, when);
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    CallingPeer zed(ann);
    QVERIFY(zed.connect(0, freePort())); // cricket
    // The cases build on each other: the cork alone, then Ann's dart marked, or her turn sent, and
    // for "replay" also Zed's turn, played up to the point where it waits for her "Ok".
    if (when != QLatin1String("cork")) {
        QVERIFY(zed.corkTied());
        if (when == QLatin1String("marking")) {
            ann.click(T20);
            QTRY_VERIFY(ann.ready());
        } else {
            QVERIFY(zed.annThrows({T20, T20}));
            if (when == QLatin1String("replay"))
                QVERIFY(zed.zedThrows({S20}));
        }
    }
    const QString before = zed.stored();
    const QString button = ann.button();
    const QString text = ann.text();
    // A valid message naming another game, so it can be ignored only because of its timing. The
    // snapshot, the visible score group, the button and the text together show that cricket goes
    // on.
    zed.write(QByteArray("GAM 501|0|0\x03"));
    QVERIFY(zed.handled());
    QTest::qWait(30);
    QCOMPARE(zed.stored(), before);
    QVERIFY(ann.panel()->cricketScoreGroup()->isVisible());
    QVERIFY(!ann.panel()->x01ScoreGroup()->isVisible());
    QCOMPARE(ann.button(), button);
    QCOMPARE(ann.text(), text);
    QSqlQuery games = test::runFixture(*ann.w.db, QStringLiteral("select count(*), max(result) from games"));
    QVERIFY(games.next());
    // One row means that no second game was begun in the database, and no result means that the
    // running one was not closed.
    QCOMPARE(games.value(0).toInt(), 1);
    QCOMPARE(games.value(1).toString(), QString());
}

void TestNetwork::theTextOfAPeersTurn_data()
{
    QTest::addColumn<int>("gameButton");
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QString>("shown");
    const QString ok = QStringLiteral("\n\n(Click \"Ok\" to continue)");
    // The numbers are corners of markers, in pairs. A negative corner puts the dart off the
    // picture or marks it as parked, and it then counts as withheld. A turn left with no dart at
    // all has a text of its own, and only '01 adds the points.
    QTest::newRow("An empty turn in '01 says that no dart was thrown")
        << 1 << QByteArray("SET") << QStringLiteral("\nZed threw no dart this turn.") + ok;
    QTest::newRow("An empty turn in cricket says that no dart was thrown")
        << 0 << QByteArray("SET") << QStringLiteral("\nZed threw no dart this turn.") + ok;
    QTest::newRow("A cricket dart left of the picture is withheld")
        << 0 << QByteArray("SET|-40|200") << QStringLiteral("\nZed threw no dart this turn.") + ok;
    QTest::newRow("Cricket darts above the picture or parked are withheld")
        << 0 << QByteArray("SET|230|-50|-1|-1") << QStringLiteral("\nZed threw no dart this turn.") + ok;
    QTest::newRow("A cricket dart on the picture before parked ones is the only one")
        << 0 << QByteArray("SET|230|112|-1|-1|-1|-1")
        << QStringLiteral("\nZed threw: Triple 20 (dart(s) withheld)") + ok;
    QTest::newRow("An '01 dart left of the picture is withheld")
        << 1 << QByteArray("SET|230|112|-50|100")
        << QStringLiteral("\nZed threw: Triple 20 for 60 points. (dart(s) withheld)") + ok;
}

void TestNetwork::theTextOfAPeersTurn()
{
    QFETCH(int, gameButton);
    QFETCH(QByteArray, set);
    QFETCH(QString, shown);
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    CallingPeer zed(ann);
    QVERIFY(zed.connect(gameButton, freePort()));
    QVERIFY(zed.corkTied());
    QVERIFY(zed.annThrows({S1}));
    zed.write(set + '\x03');
    QTRY_VERIFY(ann.text().contains(QStringLiteral("(Click \"Ok\" to continue)")));
    QCOMPARE(ann.text(), shown);
    ann.press();
    // Whatever the turn held, pressing "Ok" must hand the throw back to Ann; an empty turn may not
    // leave the game stuck.
    QTRY_VERIFY(ann.text().contains(QStringLiteral("Throw your darts")));
}

void TestNetwork::aLongNameIsCutToEveryLabelThatShowsIt_data()
{
    QTest::addColumn<int>("gameButton");
    QTest::newRow("Cricket: the score heading and both summaries cut the name") << 0;
    QTest::newRow("501: the score heading and both summaries cut the name") << 2;
}

void TestNetwork::aLongNameIsCutToEveryLabelThatShowsIt()
{
    QFETCH(int, gameButton);
    // Long enough not to fit any of the three labels, and ending in markup that must be shown as
    // typed and not be taken as formatting.
    const QString name = QStringLiteral("Pia-Rosalind-Wilhelmina-Theodora-Maximiliane-<b>Zo");
    QCOMPARE(name.size(), 50);
    Copy ann;
    QVERIFY(ann.open(QStringLiteral("Ann")));
    QTest::mouseClick(ann.panel()->gameButton(gameButton), Qt::LeftButton);
    ann.w.main->parts().net->setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    ann.startNetwork(true, port);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer.waitForConnected(3000));
    peer.write(encodeMessage(Hello{name}));
    QTRY_COMPARE(ann.button(), QStringLiteral("Confirm Dart"));

    BoardPicture* board = ann.w.main->parts().board;
    ElidedLabel* heading = gameButton == 0 ? ann.panel()->opponentCricketName() : ann.panel()->opponentX01Name();
    for (ElidedLabel* l : {heading, board->roundSummaryLabel(), board->overallSummaryLabel()}) {
        QVERIFY(l->isVisible());
        QCOMPARE(l->textFormat(), Qt::PlainText);
        // The label may hold several lines, and the name is expected in the first, so only that
        // one has to end in an ellipsis and fit the width.
        const QString line = l->text().section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(line.endsWith(QStringLiteral("…")), qPrintable(line));
        QVERIFY2(l->fontMetrics().horizontalAdvance(line) <= l->contentsRect().width(), qPrintable(line));
        // The size hint must stay within the present width, or the layout would widen the panel to
        // make room for the name.
        QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->objectName()));
        QVERIFY(l->fullText().contains(name));
        // The whole name as typed, its markup shown as text.
        QTextDocument tip;
        // The tool tip is read as rich text. Rendering it gives back the name with its "<b>" only
        // if the markup was escaped when the tip was made.
        tip.setHtml(l->toolTip());
        QVERIFY2(tip.toPlainText().contains(name), qPrintable(l->toolTip()));
        QVERIFY(l->parentWidget()->rect().contains(l->geometry()));
    }
    // The texts that name the peer name the whole name.
    QCOMPARE(ann.w.main->parts().play->sideName(Side::Opponent), name);
    // Cut again at every resize.
    const QString wide = heading->text();
    // Half the width leaves room for fewer letters. The shorter text shows that the label cuts the
    // full name anew and does not keep its first cut.
    heading->resize(heading->width() / 2, heading->height());
    QVERIFY2(heading->text().size() < wide.size(), qPrintable(heading->text()));
    QVERIFY(heading->text().endsWith(QStringLiteral("…")));
}

// Makes the application object and runs the slots. The include after it is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestNetwork)
#include "tst_network.moc"
