#pragma once

#include "match/remoteopponent.h"
#include "net/peermessagegate.h"
#include "net/protocol.h"

#include <QList>
#include <QTimer>

#include <functional>
#include <optional>

namespace tavlo {

class SharedState;

namespace net {

// How the network opponent reaches the other copy of the program.
struct PeerLink {
    std::function<bool()> connected;
    std::function<void(const Message&)> send;
    // Starts listening or calling as chosen; false when that cannot even
    // begin.
    std::function<bool(const OpponentChoice&)> open;
};

// The person at the other copy of the program: the game's messages are
// read and written here. Their confirmed turn arrives as dart points and is
// replayed one dart a tick; a message that comes at the wrong moment for
// the match is ignored.
class NetworkOpponent : public RemoteOpponent {
    Q_OBJECT
public:
    NetworkOpponent(SharedState& state, const MatchState& match, QObject* parent = nullptr);

    void setLink(PeerLink link) { m_link = std::move(link); }

    // From the connection: it opened, a message came, the peer closed it,
    // this side gave it up (nothing came for long, or the attempt failed),
    // or this side closed it.
    void connectionOpened();
    void messageReceived(const Message& message);
    void connectionLost();
    void peerStoppedAnswering();
    void connectionAbandoned();
    void connectionClosedHere();

    void engage(const OpponentChoice& choice, const GameOptions& options) override;
    void disengage() override { m_engaged = false; }
    bool engaged() const override { return m_engaged; }
    bool listens() const override { return m_listens; }
    void newGame() override;
    void setReplayInterval(int ms) override { m_timer.setInterval(ms); }

    void corkDartConfirmed(QPointF corner) override;
    bool corkResultAccepted() override;
    void turnConfirmed(const Markers& darts) override;
    bool askRematch() override;
    void gameEnded() override;
    void gameLeft() override { send(QuitGame{}); }
    void holdMessages() override { ++m_held; }
    void releaseMessages() override;

    void throwTurn(TurnPlan plan) override;
    void dartShown() override;
    void stop() override;
    bool throwing() const override { return m_running; }

private:
    void send(const Message& message);
    void sendSettings(const GameOptions& options);
    void drainInbox();
    void handle(const Message& message);
    void handleTurn(const TurnDarts& turn);
    void handlePlayAgain();
    void goneWith(Gone why);
    void turnArrived(const QList<BoardPoint>& darts);
    void tick();
    void finish();

    SharedState& m_state;
    const MatchState& m_match;
    PeerLink m_link;
    bool m_engaged = false;
    bool m_listens = false;
    bool m_gone = false;
    GameOptions m_options;

    // The game under way with the peer: what each side has told of the cork
    // throw, and a rematch asked before this side saw the game end.
    bool m_gameBegun = false;
    bool m_corkTaken = false;
    bool m_sentCorkOk = false;
    bool m_peerCorkOk = false;
    bool m_rematchPending = false;
    PeerMessageGate m_gate;
    QList<Message> m_inbox;
    int m_held = 0;

    // The replay of the peer's turn.
    QTimer m_timer;
    TurnPlan m_plan;
    std::optional<QList<BoardPoint>> m_darts;
    bool m_running = false;
    int m_thrown = 0;
};

} // namespace net
} // namespace tavlo
