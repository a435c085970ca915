#pragma once

#include "base/gametypes.h"
#include "board/markers.h"
#include "match/matchstate.h"
#include "opponent/opponent.h"

#include <QPointF>
#include <QString>

namespace tavlo {

// What the opponent dialog gave back when accepted.
struct OpponentChoice {
    QString name;
    bool networkPlay = false;
    bool asServer = false;
    QString clientHost;
    QString clientPort;
    QString serverPort;
};

// The game options a remote opponent sets for both sides.
struct PeerSettings {
    GameType game = GameType::Cricket;
    bool simpleCricket = true;
    bool doubleIn = false;
    bool doubleOut = false;
};

// The person at another board, as the match sees them: their darts, their
// "Ok"s and their wishes arrive from there, and this side's are told to
// them. How they travel is the opponent's own business; the match knows
// only the moments of the game.
class RemoteOpponent : public Opponent {
    Q_OBJECT
public:
    using Opponent::Opponent;

    // Why the remote opponent is gone.
    enum class Gone {
        Disconnected,     // the other side closed the way between the boards
        StoppedAnswering  // nothing came from it for a long time
    };

    bool marksAtThisBoard() const override { return false; }
    bool speaksAsI() const override { return false; }
    std::optional<BoardPoint> throwCork() override { return std::nullopt; }

    // The match plays this opponent from now on. Without a way to them yet
    // one is opened as chosen (gameAgreed follows, or abandoned); with one,
    // the options are offered at once and gameAgreed follows at once.
    virtual void engage(const OpponentChoice& choice, const GameOptions& options) = 0;
    // The match plays someone else; nothing from the peer counts any more.
    virtual void disengage() = 0;
    virtual bool engaged() const = 0;
    // Whether this side waited for the other to call: on both sides a tied
    // cork throw goes to the one that waited.
    virtual bool listens() const = 0;
    // A game with them begins: nothing of the last one is awaited.
    virtual void newGame() = 0;
    // The peer's turn is replayed one dart per tick.
    virtual void setReplayInterval(int ms) = 0;

    // This side's cork dart is confirmed; its marker's corner is told.
    virtual void corkDartConfirmed(QPointF corner) = 0;
    // This side clicked "Ok" on who begins; true when they had already.
    virtual bool corkResultAccepted() = 0;
    // This side's turn is confirmed with these darts.
    virtual void turnConfirmed(const Markers& darts) = 0;
    // This side asks to play the same game again, or consents to it; false
    // when it cannot be told.
    virtual bool askRematch() = 0;
    // The game has ended here; a rematch they asked for meanwhile is told
    // now.
    virtual void gameEnded() = 0;
    // This side quit the game.
    virtual void gameLeft() = 0;

    // Messages wait while the match shows a box, so that none is handled
    // inside it; they are handled once the last hold is released.
    virtual void holdMessages() = 0;
    virtual void releaseMessages() = 0;

signals:
    // They greeted this side with their name.
    void greeted(const QString& name);
    // Both sides agreed on a game with these options.
    void gameAgreed(const tavlo::GameOptions& options);
    // They set the options of a new game.
    void settingsArrived(const tavlo::PeerSettings& settings);
    // Their cork dart, by its marker's corner.
    void corkThrown(QPointF corner);
    // They clicked "Ok" on who begins, after this side had.
    void corkResultAcceptedThere();
    void rematchAsked();
    void rematchConsented();
    void quit();
    void gone(tavlo::RemoteOpponent::Gone why);
    // The way to them could not be opened or was given up.
    void abandoned();
};

} // namespace tavlo
