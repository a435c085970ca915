// What the match flow tells the caller of each confirmed turn.
#include "match/matchflow.h"

#include "match/x01game.h"

namespace tavlo {

TurnCall MatchFlow::turnCall(Side side, const TurnOutcome& outcome) const
{
    TurnCall call;
    call.kind = m_x01 ? TurnCall::Kind::X01 : TurnCall::Kind::Cricket;
    call.points = outcome.points;
    call.bust = outcome.bust;
    call.dartMarks = outcome.dartMarks;
    for (int i : outcome.countedDarts) {
        if (i >= 0 && i < 3)
            call.darts << markerScore(darts(side)[i].rect);
    }
    // The caller tells the person at the board what they need; the
    // computer and the other board need no telling.
    const Side next = otherSide(side);
    if (m_x01 && markedAtThisBoard(next))
        call.finishLeft = m_x01->finishLeft(next);
    return call;
}

TurnCall MatchFlow::legEndCall(Side winner) const
{
    TurnCall call;
    call.kind = m_x01 ? TurnCall::Kind::X01 : TurnCall::Kind::Cricket;
    const Side loser = otherSide(winner);
    call.winner = m_view.sideName(winner);
    call.other = m_view.sideName(loser);
    const MatchFormat& format = m_score.format();
    const bool sets = format.sets > 0;
    // Once a set is won, the legs of the next one start from nothing.
    const bool setOver = sets && m_score.legs(winner) == 0 && m_score.legs(loser) == 0;
    if (m_score.over())
        call.end = format.singleGame() ? TurnCall::End::Game : TurnCall::End::Match;
    else
        call.end = setOver ? TurnCall::End::Set : TurnCall::End::Leg;
    call.countsSets = sets && (setOver || m_score.over());
    call.winnerCount = call.countsSets ? m_score.sets(winner) : m_score.legs(winner);
    call.otherCount = call.countsSets ? m_score.sets(loser) : m_score.legs(loser);
    return call;
}

} // namespace tavlo
