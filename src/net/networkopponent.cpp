/*
 * Stands in for the player at the other end of the connection: it tells the peer what happened
 * here and turns the peer's messages into signals and a paced replay of its turn. Messages queue
 * in an inbox that is drained in order while nothing holds it, and each is checked against the
 * match phase and the flags that newGame() resets. A replay needs throwTurn() first, then the
 * peer's darts; after that the timer and dartShown() take turns until finish() reports the count.
 */
#include "net/networkopponent.h"

#include "base/sharedstate.h"
#include "board/geometry.h"
#include "board/markerpictures.h"

namespace tavlo::net {

NetworkOpponent::NetworkOpponent(SharedState& state, const MatchState& match, QObject* parent)
    : RemoteOpponent(parent), m_state(state), m_match(match)
{
    // Single shot, so each dart has to start its own one-second wait: the next does not come until
    // dartShown() has been called for the last.
    m_timer.setSingleShot(true);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &NetworkOpponent::tick);
}

void NetworkOpponent::send(const Message& message)
{
    if (m_link.send)
        m_link.send(message);
}

void NetworkOpponent::sendSettings(const GameOptions& options)
{
    send(GameSettings{options.game, options.cricketSimple, options.doubleIn, options.doubleOut});
}

// ---- Setting up --------------------------------------------------------------

void NetworkOpponent::engage(const OpponentChoice& choice, const GameOptions& options)
{
    m_engaged = true;
    m_gone = false;
    m_listens = choice.asServer;
    m_options = options;
    // A connection that is already open needs no second greeting, so the game is agreed at once.
    // Otherwise gameAgreed() waits for the Hello in handle(), or a failed open emits abandoned()
    // before this returns.
    if (m_link.connected && m_link.connected()) {
        sendSettings(options);
        emit gameAgreed(options);
    } else if (!m_link.open || !m_link.open(choice)) {
        connectionAbandoned();
    }
    // Otherwise the greeting starts the game once the peer is there.
}

void NetworkOpponent::newGame()
{
    stop();
    m_gone = false;
    m_gameBegun = true;
    m_corkTaken = false;
    m_sentCorkOk = false;
    m_peerCorkOk = false;
    m_rematchPending = false;
}

void NetworkOpponent::connectionOpened()
{
    // The caller greets first; the server answers the greeting.
    if (m_engaged && !m_listens)
        send(Hello{m_state.currentPlayerName});
}

void NetworkOpponent::connectionLost()
{
    goneWith(Gone::Disconnected);
}

void NetworkOpponent::peerStoppedAnswering()
{
    goneWith(Gone::StoppedAnswering);
}

// m_engaged stays set; m_gone is what makes handle() drop later messages, until engage(),
// newGame() or connectionClosedHere() clears it.
void NetworkOpponent::goneWith(Gone why)
{
    if (!m_engaged)
        return;
    stop();
    m_gone = true;
    m_inbox.clear();
    emit gone(why);
}

void NetworkOpponent::connectionAbandoned()
{
    m_engaged = false;
    emit abandoned();
}

void NetworkOpponent::connectionClosedHere()
{
    m_engaged = false;
    m_gone = false;
    m_inbox.clear();
}

// ---- What this side tells ------------------------------------------------------

void NetworkOpponent::corkDartConfirmed(QPointF corner)
{
    send(CorkDart{{corner.x(), corner.y()}});
}

// The two confirmations may come in either order. If the peer's came first, this returns true; if
// not, it returns false and handle() emits corkResultAcceptedThere() when the peer's arrives.
bool NetworkOpponent::corkResultAccepted()
{
    send(CorkConfirmed{});
    m_sentCorkOk = true;
    return m_peerCorkOk;
}

void NetworkOpponent::turnConfirmed(const Markers& darts)
{
    TurnDarts turn;
    for (const Marker& m : darts) {
        // Hidden markers are left out, so a turn can carry fewer positions than there are markers,
        // even none.
        if (m.visible)
            turn.markers.append({m.rect.left(), m.rect.top()});
    }
    send(turn);
}

bool NetworkOpponent::askRematch()
{
    if (!(m_link.connected && m_link.connected()))
        return false;
    send(PlayAgain{});
    return true;
}

void NetworkOpponent::gameEnded()
{
    if (!m_rematchPending)
        return;
    m_rematchPending = false;
    emit rematchAsked();
}

// ---- What comes from the peer ----------------------------------------------------

void NetworkOpponent::messageReceived(const Message& message)
{
    m_inbox.append(message);
    if (m_held == 0)
        drainInbox();
}

void NetworkOpponent::releaseMessages()
{
    // Queued, so the waiting messages are not handled inside the caller's own call; drainInbox()
    // looks at the hold again when it runs.
    if (--m_held == 0 && !m_inbox.isEmpty())
        QMetaObject::invokeMethod(this, [this] { drainInbox(); }, Qt::QueuedConnection);
}

void NetworkOpponent::drainInbox()
{
    if (m_held > 0)
        return;
    // Held while draining: a message that arrives during handle() joins the end of the inbox and
    // is taken by this loop, not handled in the middle of another.
    holdMessages();
    while (!m_inbox.isEmpty())
        handle(m_inbox.takeFirst());
    releaseMessages();
}

void NetworkOpponent::handle(const Message& message)
{
    if (const auto* hello = std::get_if<Hello>(&message)) {
        if (!m_engaged || m_match.phase != MatchPhase::Connecting || m_gone)
            return;
        emit greeted(hello->name);
        if (m_listens) {
            // The caller gets the greeting before the settings, and both are sent before the game
            // is agreed here.
            send(Hello{m_state.currentPlayerName});
            sendSettings(m_options);
            emit gameAgreed(m_options);
        }
        return;
    }
    if (!m_engaged || m_gone)
        return;
    if (const auto* settings = std::get_if<GameSettings>(&message)) {
        if (PeerMessageGate::takesSettings(m_match.phase))
            emit settingsArrived({settings->game, settings->simpleCricket, settings->doubleIn, settings->doubleOut});
    } else if (const auto* cork = std::get_if<CorkDart>(&message)) {
        if (!m_gameBegun || m_corkTaken || !(m_match.corkDartAwaited() || m_match.corkDartDown()))
            return;
        m_corkTaken = true;
        emit corkThrown(QPointF(cork->marker.left, cork->marker.top));
    } else if (std::holds_alternative<CorkConfirmed>(message)) {
        if (!m_gameBegun || m_peerCorkOk)
            return;
        m_peerCorkOk = true;
        if (m_sentCorkOk)
            emit corkResultAcceptedThere();
    } else if (const auto* turn = std::get_if<TurnDarts>(&message)) {
        handleTurn(*turn);
    } else if (std::holds_alternative<PlayAgain>(message)) {
        handlePlayAgain();
    } else if (std::holds_alternative<QuitGame>(message)) {
        if (m_match.phase != MatchPhase::Idle)
            emit quit();
    }
}

void NetworkOpponent::handleTurn(const TurnDarts& turn)
{
    if (!m_gameBegun || !m_gate.takesTurn(m_match))
        return;
    QList<BoardPoint> points;
    for (const MarkerPosition& marker : turn.markers) {
        // The peer sends only the marker's top left corner; the full square is rebuilt because the
        // dart's point is worked out from it.
        const QRectF rect(marker.left, marker.top, dartMarkerSize, dartMarkerSize);
        if (!markerHoldsNoDart(rect))
            points.append(markerPoint(rect));
    }
    turnArrived(points);
}

void NetworkOpponent::handlePlayAgain()
{
    switch (m_match.phase) {
    case MatchPhase::RematchAwaited:
        emit rematchConsented();
        break;
    case MatchPhase::GameOver:
    case MatchPhase::RematchOffered:
        emit rematchAsked();
        break;
    case MatchPhase::Starting:
    case MatchPhase::Connecting:
        break;
    default:
        // The peer saw the game end first and already asks; this copy is
        // still showing the last turn. The request waits for the end.
        if (m_gameBegun)
            m_rematchPending = true;
        break;
    }
}

// ---- The replay of the peer's turn -------------------------------------------------

void NetworkOpponent::turnArrived(const QList<BoardPoint>& darts)
{
    // Only the turn this side waits for is replayed, and only the first
    // one sent for it.
    if (!m_running || m_darts)
        return;
    m_darts = darts;
    if (!m_timer.isActive() && m_thrown == 0)
        m_timer.start();
}

void NetworkOpponent::throwTurn(TurnPlan plan)
{
    m_gate.peerTurnBegins();
    m_plan = std::move(plan);
    m_thrown = 0;
    m_running = true;
    if (m_darts)
        m_timer.start();
}

// With two darts, the first tick emits index 0 and the second index 1; dartShown() then finds 2 of
// 2 thrown and finishes with turnThrown(2). An empty turn finishes on its first tick with
// turnThrown(0).
void NetworkOpponent::tick()
{
    if (!m_running || !m_darts)
        return;
    // Only the darts that came are shown; the others were withheld.
    if (m_thrown >= m_darts->size()) {
        finish();
        return;
    }
    // Counted before the signal, so a dartShown() called from within it already sees this dart.
    const int index = m_thrown++;
    emit dartThrown(index, m_darts->at(index));
}

void NetworkOpponent::dartShown()
{
    if (!m_running)
        return;
    if (m_thrown >= 3 || !m_darts || m_thrown >= m_darts->size() || (m_plan.over && m_plan.over(m_thrown)))
        finish();
    else
        m_timer.start();
}

void NetworkOpponent::finish()
{
    // The replay's state is cleared before turnThrown(), so a slot may start the next turn with
    // throwTurn() without having it undone here.
    m_running = false;
    m_timer.stop();
    m_darts.reset();
    emit turnThrown(m_thrown);
}

// Ends a replay without turnThrown(), unlike finish().
void NetworkOpponent::stop()
{
    m_running = false;
    m_timer.stop();
    m_darts.reset();
}

} // namespace tavlo::net
