// The network opponent on its own: which of the peer's messages it takes in
// the phase the match is in, what it tells the peer, and the messages it
// holds while the match shows a box. No connection: the test reads what it
// sends and hands it what the peer sent.
#include "base/sharedstate.h"
#include "board/geometry.h"
#include "board/markers.h"
#include "match/matchstate.h"
#include "net/networkopponent.h"
#include "net/protocol.h"
#include "support/markingtranslator.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;
using namespace tavlo::net;

// Each test drives one NetworkOpponent through the fake link that init() sets up, and puts the
// match into a phase by writing m_match.phase directly. The opponent is not told of such a write,
// so it has to read the phase when a message comes in.
class TestNetworkOpponent : public QObject {
    Q_OBJECT
private slots:
    void init();

    void theCallerGreetsFirstAndTheServerAnswersWithTheGame();
    void aChosenPeerAlreadyConnectedIsOfferedTheGameAtOnce();
    void settingsBeginAGameOnlyWhereOneMayBegin_data();
    void settingsBeginAGameOnlyWhereOneMayBegin();
    void thePeersCorkDartIsTakenOnceAGame();
    void thePeersOkIsToldOnceThisSideHasClickedItsOwn();
    void thePeersTurnIsReplayedOnlyWhileItIsAwaited();
    void aRematchAskedDuringTheLastTurnIsToldAtTheEnd();
    void messagesWaitWhileTheMatchShowsABox();
    void aPeerGoneIsToldOnlyWhileItIsPlayed();
    void whatGoesToThePeerIsTheSameInEveryLanguage();

private:
    QStringList sent() const;
    void engage(bool server);

    // Declared before m_peer, which is built on m_state and m_match: members are destroyed in
    // reverse order, so both outlive it.
    SharedState m_state;
    MatchState m_match;
    std::unique_ptr<NetworkOpponent> m_peer;
    QList<Message> m_sent;
    bool m_connected = false;
    int m_opened = 0;
};

// Qt Test runs this before each test function and each data row, and some tests call it again to
// start over. It replaces m_peer, so a QSignalSpy made before such a call watches an object that
// no longer exists.
void TestNetworkOpponent::init()
{
    m_state.reset();
    m_state.currentPlayerName = QStringLiteral("Ann");
    m_match = MatchState{};
    m_sent.clear();
    m_connected = false;
    m_opened = 0;
    m_peer = std::make_unique<NetworkOpponent>(m_state, m_match);
    PeerLink link;
    // Read at the time of the call, so a test can change m_connected after the link is set.
    link.connected = [this] { return m_connected; };
    link.send = [this](const Message& message) { m_sent.append(message); };
    // Only counts the request and reports success. The test itself says when the connection is
    // there, through connectionOpened().
    link.open = [this](const OpponentChoice&) {
        ++m_opened;
        return true;
    };
    m_peer->setLink(std::move(link));
    m_peer->setReplayInterval(0);
}

// The messages as they go over the wire, with the closing character 3 taken off so they compare
// with plain text.
QStringList TestNetworkOpponent::sent() const
{
    QStringList out;
    for (const Message& m : m_sent)
        out << QString::fromUtf8(encodeMessage(m)).remove(QChar(3));
    return out;
}

// Leaves the phase at Connecting, so a test that needs another phase has to set it after this
// call.
void TestNetworkOpponent::engage(bool server)
{
    OpponentChoice choice;
    choice.networkPlay = true;
    choice.asServer = server;
    GameOptions options;
    options.game = GameType::Game301;
    m_match.phase = MatchPhase::Connecting;
    m_peer->engage(choice, options);
}

void TestNetworkOpponent::theCallerGreetsFirstAndTheServerAnswersWithTheGame()
{
    QSignalSpy greeted(m_peer.get(), &RemoteOpponent::greeted);
    QSignalSpy agreed(m_peer.get(), &RemoteOpponent::gameAgreed);
    engage(true);
    QCOMPARE(m_opened, 1);
    m_peer->connectionOpened();
    // The server keeps silent when the connection opens; the caller's greeting is what makes it
    // answer, with its own greeting first and the settings second.
    QVERIFY(m_sent.isEmpty());
    m_peer->messageReceived(Hello{QStringLiteral("Zed")});
    QCOMPARE(greeted.count(), 1);
    QCOMPARE(greeted.at(0).at(0).toString(), QStringLiteral("Zed"));
    QCOMPARE(sent().size(), 2);
    QCOMPARE(sent().at(0), QStringLiteral("HEL Ann"));
    QVERIFY(std::holds_alternative<GameSettings>(m_sent.at(1)));
    QCOMPARE(agreed.count(), 1);
    QCOMPARE(agreed.at(0).at(0).value<GameOptions>().game, GameType::Game301);

    init();
    engage(false);
    m_peer->connectionOpened();
    QCOMPARE(sent(), QStringList{QStringLiteral("HEL Ann")});
    // A greeting once the game is set up is not one.
    m_match.phase = MatchPhase::CorkAwaited;
    // A new spy, because init() replaced the opponent the first two were watching.
    QSignalSpy late(m_peer.get(), &RemoteOpponent::greeted);
    m_peer->messageReceived(Hello{QStringLiteral("Zed")});
    QCOMPARE(late.count(), 0);
}

void TestNetworkOpponent::aChosenPeerAlreadyConnectedIsOfferedTheGameAtOnce()
{
    QSignalSpy agreed(m_peer.get(), &RemoteOpponent::gameAgreed);
    // Set before engage(): with the connection already there nothing is opened, and the settings
    // are the first message, without a greeting, even though this side is not the server.
    m_connected = true;
    engage(false);
    QCOMPARE(m_opened, 0);
    QCOMPARE(m_sent.size(), 1);
    QVERIFY(std::holds_alternative<GameSettings>(m_sent.at(0)));
    QCOMPARE(agreed.count(), 1);
}

void TestNetworkOpponent::settingsBeginAGameOnlyWhereOneMayBegin_data()
{
    QTest::addColumn<MatchPhase>("phase");
    QTest::addColumn<bool>("taken");
    QTest::newRow("no game shown") << MatchPhase::Idle << true;
    QTest::newRow("the set-up waits for them") << MatchPhase::Connecting << true;
    QTest::newRow("the game has ended") << MatchPhase::GameOver << true;
    QTest::newRow("a rematch is awaited") << MatchPhase::RematchAwaited << true;
    QTest::newRow("a turn is marked") << MatchPhase::Marking << false;
    QTest::newRow("the cork dart is awaited") << MatchPhase::CorkAwaited << false;
}

void TestNetworkOpponent::settingsBeginAGameOnlyWhereOneMayBegin()
{
    QFETCH(MatchPhase, phase);
    QFETCH(bool, taken);
    QSignalSpy arrived(m_peer.get(), &RemoteOpponent::settingsArrived);
    engage(false);
    m_match.phase = phase;
    // A 501 game, unlike the 301 that engage() chose, so these are plainly the peer's settings.
    m_peer->messageReceived(GameSettings{GameType::Game501, true, false, true});
    QCOMPARE(arrived.count(), taken ? 1 : 0);
}

void TestNetworkOpponent::thePeersCorkDartIsTakenOnceAGame()
{
    QSignalSpy thrown(m_peer.get(), &RemoteOpponent::corkThrown);
    engage(false);
    m_peer->newGame();
    // A dart refused for its phase does not use up the one dart of the game: the next one, sent in
    // CorkAwaited, still counts.
    m_match.phase = MatchPhase::Marking;
    m_peer->messageReceived(CorkDart{{10, 20}});
    QCOMPARE(thrown.count(), 0);
    m_match.phase = MatchPhase::CorkAwaited;
    m_peer->messageReceived(CorkDart{{10, 20}});
    // Another point than the first, so the check for (10, 20) shows that the earlier dart is the
    // one taken.
    m_peer->messageReceived(CorkDart{{30, 40}});
    QCOMPARE(thrown.count(), 1);
    QCOMPARE(thrown.at(0).at(0).toPointF(), QPointF(10, 20));
    // The phase stays CorkAwaited, so it is newGame() alone that lets a second dart in.
    m_peer->newGame();
    m_peer->messageReceived(CorkDart{{30, 40}});
    QCOMPARE(thrown.count(), 2);
}

void TestNetworkOpponent::thePeersOkIsToldOnceThisSideHasClickedItsOwn()
{
    QSignalSpy accepted(m_peer.get(), &RemoteOpponent::corkResultAcceptedThere);
    engage(false);
    m_peer->newGame();
    // The peer's "Ok" before this side's is kept for it.
    m_peer->messageReceived(CorkConfirmed{});
    QCOMPARE(accepted.count(), 0);
    // With the peer's "Ok" already here, the return value tells the caller so at once. This side's
    // own "Ok" is sent in the same call.
    QVERIFY(m_peer->corkResultAccepted());
    QVERIFY(std::holds_alternative<CorkConfirmed>(m_sent.last()));

    m_peer->newGame();
    // False, because newGame() has dropped the "Ok" kept from the game before.
    QVERIFY(!m_peer->corkResultAccepted());
    m_peer->messageReceived(CorkConfirmed{});
    m_peer->messageReceived(CorkConfirmed{});
    // The spy has counted since the start of the test, so a signal in the first game as well would
    // make this 2.
    QCOMPARE(accepted.count(), 1);
}

void TestNetworkOpponent::thePeersTurnIsReplayedOnlyWhileItIsAwaited()
{
    QSignalSpy darts(m_peer.get(), &Opponent::dartThrown);
    QSignalSpy over(m_peer.get(), &Opponent::turnThrown);
    // Stands in for the code that shows the darts, and reports each one as shown as soon as it is
    // thrown.
    connect(m_peer.get(), &Opponent::dartThrown, m_peer.get(), [this] { m_peer->dartShown(); });
    engage(false);
    m_peer->newGame();
    const TurnDarts turn{{{100, 100}, {110, 120}}};
    // While the player marks darts the peer's turn is not taken.
    m_match.phase = MatchPhase::Marking;
    m_match.side = Side::Player;
    m_peer->messageReceived(turn);
    QCOMPARE(darts.count(), 0);

    m_match.phase = MatchPhase::OpponentThrowing;
    m_match.side = Side::Opponent;
    m_peer->throwTurn({});
    QVERIFY(m_peer->throwing());
    m_peer->messageReceived(turn);
    // wait() sees only signals emitted after it starts, so the replay has to end from the event
    // loop and not inside messageReceived().
    QVERIFY(over.wait(5000));
    QCOMPARE(darts.count(), 2);
    QCOMPARE(over.at(0).at(0).toInt(), 2);
    // A second turn for the same wait is not replayed.
    m_peer->messageReceived(turn);
    // Gives a wrongly started replay the chance to run before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(darts.count(), 2);
}

void TestNetworkOpponent::aRematchAskedDuringTheLastTurnIsToldAtTheEnd()
{
    QSignalSpy asked(m_peer.get(), &RemoteOpponent::rematchAsked);
    QSignalSpy consented(m_peer.get(), &RemoteOpponent::rematchConsented);
    engage(false);
    m_peer->newGame();
    m_match.phase = MatchPhase::TurnReview;
    m_peer->messageReceived(PlayAgain{});
    QCOMPARE(asked.count(), 0);
    // The phase is set before gameEnded(), as the request held since TurnReview is told from
    // there. In GameOver the next request is told straight away, which makes two.
    m_match.phase = MatchPhase::GameOver;
    m_peer->gameEnded();
    QCOMPARE(asked.count(), 1);
    m_peer->messageReceived(PlayAgain{});
    QCOMPARE(asked.count(), 2);
    m_match.phase = MatchPhase::RematchAwaited;
    // The same message is now the peer's consent, since this side is the one waiting for an
    // answer.
    m_peer->messageReceived(PlayAgain{});
    QCOMPARE(consented.count(), 1);
}

void TestNetworkOpponent::messagesWaitWhileTheMatchShowsABox()
{
    QSignalSpy quit(m_peer.get(), &RemoteOpponent::quit);
    engage(false);
    m_peer->newGame();
    m_match.phase = MatchPhase::Marking;
    m_peer->holdMessages();
    m_peer->messageReceived(QuitGame{});
    QCOMPARE(quit.count(), 0);
    m_peer->releaseMessages();
    // Handled once the box is gone, not inside the code that closed it.
    QCOMPARE(quit.count(), 0);
    QVERIFY(quit.wait(5000));
    QCOMPARE(quit.count(), 1);
}

void TestNetworkOpponent::aPeerGoneIsToldOnlyWhileItIsPlayed()
{
    QSignalSpy gone(m_peer.get(), &RemoteOpponent::gone);
    // Nobody is engaged yet, so a lost connection is not reported.
    m_peer->connectionLost();
    QCOMPARE(gone.count(), 0);
    engage(false);
    m_peer->peerStoppedAnswering();
    QCOMPARE(gone.count(), 1);
    QCOMPARE(gone.at(0).at(0).value<RemoteOpponent::Gone>(), RemoteOpponent::Gone::StoppedAnswering);
    // Nothing counts from a peer that is gone.
    QSignalSpy quit(m_peer.get(), &RemoteOpponent::quit);
    // The phase in which the test above sees a quit taken, so here it is dropped because the peer
    // is gone and not because of the phase.
    m_match.phase = MatchPhase::Marking;
    m_peer->messageReceived(QuitGame{});
    QCOMPARE(quit.count(), 0);
    m_peer->connectionClosedHere();
    QVERIFY(!m_peer->engaged());
}

void TestNetworkOpponent::whatGoesToThePeerIsTheSameInEveryLanguage()
{
    // The greeting, the game, a turn and the quit, as this board sends them.
    const auto play = [this] {
        init();
        engage(true);
        m_peer->connectionOpened();
        m_connected = true;
        m_peer->messageReceived(Hello{QStringLiteral("Zed")});
        Markers darts;
        darts[0].visible = true;
        // The peer is sent the rectangle's top left corner, 236|190.5, not its centre, which would
        // be 266|220.5. Only the visible marker appears in the message.
        darts[0].rect = QRectF(236, 190.5, 60, 60);
        m_peer->turnConfirmed(darts);
        m_peer->gameLeft();
        return sent();
    };
    const QStringList english = play();
    // Checked against literal text first, so that the second comparison does not merely show two
    // equally wrong runs.
    QCOMPARE(english, (QStringList{QStringLiteral("HEL Ann"), QStringLiteral("GAM 301|0|0"),
                                   QStringLiteral("SET|236|190.5"), QStringLiteral("QUI")}));
    // A translator that changes every text would show in any text sent.
    test::MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // The whole exchange runs again on a new opponent, so a text translated as early as its
    // construction would show too.
    const QStringList translated = play();
    // Taken out before the comparison, because a failing QCOMPARE returns from the function at
    // once.
    QCoreApplication::removeTranslator(&marking);
    QCOMPARE(translated, english);
}

// No window is needed, but an application object is: the waits run its event loop and the
// translator is installed on it.
QTEST_GUILESS_MAIN(TestNetworkOpponent)
#include "tst_networkopponent.moc"
