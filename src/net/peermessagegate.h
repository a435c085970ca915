#pragma once

#include "match/matchstate.h"

namespace tavlo {

// Decides which of the peer's game messages this copy takes in the phase it
// is in. A message that comes at the wrong moment is ignored rather than
// kept: a peer out of step must not put darts or games into this copy that
// it did not send in their turn.
class PeerMessageGate {
public:
    // New game settings begin a new game only where one may begin: no game
    // shown, set-up waiting for the settings, or a game that has ended.
    // In the middle of a game they are ignored; that game goes on.
    static bool takesSettings(MatchPhase phase);

    // The peer's turn is taken while this copy waits for it, once a turn:
    // not while the local player marks darts, not during the cork, not a
    // second time during the replay, not after the game ended.
    bool takesTurn(const MatchState& match);
    // This copy starts to wait for a turn of the peer.
    void peerTurnBegins() { m_turnTaken = false; }

private:
    bool m_turnTaken = true;
};

} // namespace tavlo
