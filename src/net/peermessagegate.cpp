/*
 * Compares the match's phase and side with what a message needs, and lets one turn through for
 * each peerTurnBegins().
 */
#include "net/peermessagegate.h"

namespace tavlo {

bool PeerMessageGate::takesSettings(MatchPhase phase)
{
    return phase == MatchPhase::Idle || phase == MatchPhase::Starting || phase == MatchPhase::Connecting
        || phase == MatchPhase::GameOver || phase == MatchPhase::RematchAwaited || phase == MatchPhase::RematchOffered;
}

bool PeerMessageGate::takesTurn(const MatchState& match)
{
    // A refusal changes nothing, so a turn that comes too early does not use up the one awaited.
    if (m_turnTaken || match.phase != MatchPhase::OpponentThrowing || match.side != Side::Opponent)
        return false;
    m_turnTaken = true;
    return true;
}

} // namespace tavlo
