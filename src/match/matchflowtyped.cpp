// The match flow of a turn typed as its total: a person who does not mark
// darts on the board types what an '01 turn scored, answers what the total
// leaves open, and confirms with "Ok" (or Enter). The board takes no darts
// meanwhile, and the turn is scored as a marked one would be.
#include "match/matchflow.h"

#include "match/x01game.h"

namespace tavlo {

bool MatchFlow::typesAtThisBoard(Side side) const
{
    // A peer's board expects the darts of this side's turns: a network
    // game is marked on both sides.
    return m_x01 && m_match.options.typedScores[std::size_t(sideIndex(side))] && markedAtThisBoard(side)
        && !remoteGame();
}

void MatchFlow::typedTurn()
{
    const Side side = m_match.side;
    emit boardTakesClicks(false);
    emit hoverHidden();
    m_view.setGameText(m_x01->typedTurnPrompt(side, m_view.sideName(side)));
    // The entry is in place before the buttons call for the focus.
    m_view.showTypedEntry(m_x01->typedTurnStart(side));
    moveTo(MatchPhase::Typing);
}

void MatchFlow::confirmTypedTurn()
{
    const Side side = m_match.side;
    const TypedVerdict verdict = judgeTypedEntry(m_x01->typedTurnStart(side), m_view.typedEntry());
    if (!verdict.turn) {
        m_view.showTypedRefusal(verdict.refusal);
        return;
    }
    // The player's typed darts count in the game; where they landed is
    // unknown, so nothing of them is stored.
    if (side == Side::Player)
        m_recorder.typedPlayerTurn(verdict.turn->darts);
    m_view.hideTypedEntry();
    // The prompt to type gives way to what was typed while the other side
    // throws.
    m_view.setGameText(tr("\n%1 typed %2 points.").arg(m_view.sideName(side)).arg(verdict.turn->total));
    logTypedTurn(side, *verdict.turn);
    settleTurn(side, m_x01->confirmTyped(side, noticeName(side), *verdict.turn));
}

} // namespace tavlo
