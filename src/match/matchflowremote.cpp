// The match flow in a game against a remote opponent: how it is reached,
// what it reports and what the waits for it look like.
#include "match/matchflow.h"

#include "base/prompter.h"
#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/markerpictures.h"
#include "sound/sounds.h"

namespace tavlo {

void MatchFlow::setReplayInterval(int ms)
{
    // With no remote opponent set yet the interval is dropped, not kept: setRemoteOpponent does
    // not pass it on later, so it has to be given again after that call.
    if (m_remote)
        m_remote->setReplayInterval(ms);
}

// Wires the remote opponent's signals to the handlers below, which carry a network game from
// greeting to rematch or quitting. A second call with the same object would connect them twice,
// and each handler would then run twice per signal.
void MatchFlow::setRemoteOpponent(RemoteOpponent* remote)
{
    m_remote = remote;
    connect(remote, &RemoteOpponent::greeted, this, &MatchFlow::peerGreeted);
    connect(remote, &RemoteOpponent::gameAgreed, this, &MatchFlow::beginNetworkGame);
    connect(remote, &RemoteOpponent::settingsArrived, this, &MatchFlow::peerSettingsArrived);
    connect(remote, &RemoteOpponent::corkThrown, this, &MatchFlow::peerCorkThrown);
    connect(remote, &RemoteOpponent::corkResultAcceptedThere, this, &MatchFlow::peerCorkAccepted);
    connect(remote, &RemoteOpponent::rematchAsked, this, &MatchFlow::peerAsksRematch);
    // Consent carries no options of its own, so the rematch runs with those of the game just
    // played, which beginNetworkGame has already cut down to a single leg.
    connect(remote, &RemoteOpponent::rematchConsented, this, [this] { beginNetworkGame(m_match.options); });
    connect(remote, &RemoteOpponent::quit, this, &MatchFlow::peerQuit);
    connect(remote, &RemoteOpponent::gone, this, &MatchFlow::peerGone);
    connect(remote, &RemoteOpponent::abandoned, this, &MatchFlow::resetGame);
}

// Asks who the human opponent is; false when the game waits for a remote
// one instead, or none came.
bool MatchFlow::chooseHumanOpponent(const GameOptions& options)
{
    // A missing question counts like one left without an answer: in both cases the old name is
    // cleared and the game goes on at this board.
    const std::optional<OpponentChoice> choice = m_askOpponent ? m_askOpponent() : std::nullopt;
    if (!choice) {
        m_state.opponentDisplayName.clear();
        return true;
    }
    if (!choice->networkPlay) {
        if (m_remote)
            m_remote->disengage();
        return true;
    }
    // Network play needs the remote opponent object. Without it there is nothing to wait for, so
    // the game is reset, and false keeps the caller from going on.
    if (!m_remote) {
        resetGame();
        return false;
    }
    // The phase changes before engage, so a signal that arrives while engage is still running
    // already finds the flow connecting. The game itself begins later, through beginNetworkGame.
    moveTo(MatchPhase::Connecting);
    m_remote->engage(*choice, options);
    return false;
}

// The common start of each network game, whether agreed, begun by the peer's settings or a
// rematch. Old play is stopped and the board cleared before the opponent is exchanged, and
// beginGame comes last, when the state it starts from is set.
void MatchFlow::beginNetworkGame(const GameOptions& options)
{
    ++m_generation;
    if (m_opponent)
        m_opponent->stop();
    m_markers.hideAll();
    emit markersChanged();
    emit summaryHidden();
    moveTo(MatchPhase::Starting);
    // A network game is one leg: the messages between the boards know no
    // matches.
    GameOptions single = options;
    single.format = MatchFormat{};
    m_match.options = single;
    m_view.setOpponentName(peerName());
    // The set-up is over once a game begins: the client's set-up waits for
    // the server's settings as well as its greeting.
    emit networkEstablished();
    m_remote->newGame();
    // Released only after the stop above. If m_opponent pointed at it, the next line moves that
    // pointer on to the remote opponent before anything uses it again.
    m_ownOpponent.reset();
    m_opponent = m_remote;
    m_match.side = Side::Player;
    m_peerGone = false;
    // A cork throw left from the previous game would otherwise pass for the peer's throw in this
    // one.
    m_opponentCork.reset();
    beginGame(single);
}

void MatchFlow::askRematch()
{
    // While consent is awaited, a second click sends nothing. If the request cannot be made, phase
    // and text stay as they are.
    if (m_match.phase == MatchPhase::RematchAwaited || !m_remote->askRematch())
        return;
    // The peer has already asked, so asking back is the consent and the game begins at once.
    // Otherwise it begins when rematchConsented arrives.
    if (m_match.phase == MatchPhase::RematchOffered) {
        beginNetworkGame(m_match.options);
        return;
    }
    moveTo(MatchPhase::RematchAwaited);
    m_view.setGameText(tr("\nStand By...\n\nWaiting for %1 to consent.").arg(peerName()));
}

QString MatchFlow::peerName() const
{
    return m_state.opponentDisplayName;
}

// True in the phases whose next step has to come from the other board. Once peerGone has run
// nothing more can come, so the answer is false even in those phases.
bool MatchFlow::awaitingPeer() const
{
    if (!networkGame() || m_peerGone)
        return false;
    switch (m_match.phase) {
    case MatchPhase::PeerCork:
    case MatchPhase::PeerOk:
    case MatchPhase::OpponentThrowing:
    case MatchPhase::RematchAwaited:
        return true;
    default:
        return false;
    }
}

void MatchFlow::peerGreeted(const QString& name)
{
    m_state.opponentDisplayName = name;
    m_view.setOpponentName(name);
}

void MatchFlow::peerSettingsArrived(const PeerSettings& settings)
{
    m_view.setGameSettings(settings.game, settings.simpleCricket, settings.doubleIn, settings.doubleOut);
    // Read back after the panel shows the peer's settings, so that what the peer does not send,
    // such as keeping target stats, comes from this board. The peer's values are then written over
    // it, because the panel leaves the double boxes alone for Cricket and the Cricket form alone
    // for '01.
    GameOptions options = m_view.gameOptions();
    options.game = settings.game;
    options.cricketSimple = settings.simpleCricket;
    options.doubleIn = settings.doubleIn;
    options.doubleOut = settings.doubleOut;
    options.opponent = OpponentKind::Person;
    beginNetworkGame(options);
}

void MatchFlow::peerCorkThrown(QPointF corner)
{
    Marker& m = darts(Side::Opponent)[0];
    // Only the corner arrives with the signal; the flight picture is drawn at random here.
    m.picture = m_random.below(flightPictureCount);
    m.rect = QRectF(corner, QSizeF(dartMarkerSize, dartMarkerSize));
    m.visible = true;
    emit markersChanged();
    const BoardPoint at = markerPoint(m.rect);
    afterSound(bouncesOut(at) ? Sound::Boing : Sound::Splat, [this, at] {
        // The throw is kept in any phase, but decided here only if this side's own cork dart is
        // already sent. A peer who throws first, while this side is still in CorkAwaited, just
        // leaves its point in m_opponentCork.
        m_opponentCork = at;
        if (m_match.phase == MatchPhase::PeerCork)
            corkDecided(at, markerPoint(darts(Side::Player)[0].rect));
    });
}

void MatchFlow::peerCorkAccepted()
{
    if (m_match.phase == MatchPhase::PeerOk)
        gameTurn();
}

void MatchFlow::peerAsksRematch()
{
    // This phase is what makes askRematch begin the game directly instead of asking in turn.
    moveTo(MatchPhase::RematchOffered);
    m_view.setGameText(tr("\n%1 wants to play again.\n\nClick \"Play Again\" to consent.").arg(peerName()));
}

void MatchFlow::peerQuit()
{
    // The server sets up the next game; a client waits for it.
    const QString text = (m_remote->listens()
                              ? tr("\n%1 quit the game abruptly.\n\nSet up another game, or use chat to sync up.")
                              : tr("\n%1 quit the game abruptly.\n\nClick \"OK\" and stand by...\n(you may use chat)"))
                             .arg(peerName());
    // Pending play is dropped before the message is shown, so that the old game does not go on
    // behind it.
    ++m_generation;
    if (m_opponent)
        m_opponent->stop();
    m_prompter.message(tr("%1 quit!").arg(peerName()), text);
    resetGame();
    emit boardTakesClicks(false);
}

void MatchFlow::peerGone(RemoteOpponent::Gone why)
{
    const QString text = why == RemoteOpponent::Gone::Disconnected
        ? tr("%1 disconnected.  Click \"Quit Game\".").arg(peerName())
        : tr("Nothing has come from %1 for a long time: the connection was closed.  "
             "Click \"Quit Game\".")
              .arg(peerName());
    ++m_generation;
    if (m_opponent)
        m_opponent->stop();
    // Ends the waiting in awaitingPeer until beginNetworkGame clears the flag. Unlike peerQuit,
    // nothing is reset here: the game stays in view, with "Quit Game" as the one enabled button of
    // the two.
    m_peerGone = true;
    emit boardTakesClicks(false);
    // Before a game and between games the options are shown: the text
    // takes their place until "Quit Game" brings them back.
    const MatchPhase phase = m_match.phase;
    if (phase == MatchPhase::Idle || phase == MatchPhase::Starting || phase == MatchPhase::Connecting)
        m_view.hideOptions();
    m_view.setButtons(m_match.gameOver() ? playAgainCaption() : okCaption(), false, true);
    m_view.setGameText(text);
}

} // namespace tavlo
