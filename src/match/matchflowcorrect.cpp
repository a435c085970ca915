// The match flow's corrections: a dart marked by mistake is taken back
// before the turn is confirmed.
#include "match/matchflow.h"

#include "board/markers.h"
#include "match/game.h"

namespace tavlo {

bool MatchFlow::dartAwaitingCount() const
{
    const int placed = m_match.dartsPlaced;
    return m_match.phase == MatchPhase::Marking && placed < 3 && darts(m_match.side)[placed].visible;
}

bool MatchFlow::canTakeBackDart() const
{
    if (!m_game || !markedAtThisBoard(m_match.side))
        return false;
    // The cork dart may be taken back until it is confirmed; once it is,
    // the other side answers it.
    if (m_match.phase == MatchPhase::CorkPlaced)
        return true;
    return m_match.phase == MatchPhase::Marking && (m_match.dartsPlaced > 0 || dartAwaitingCount());
}

void MatchFlow::takeBackDart()
{
    if (!canTakeBackDart())
        return;
    const Side side = m_match.side;
    Markers& marked = darts(side);
    if (m_match.phase == MatchPhase::CorkPlaced) {
        marked[0].visible = false;
        m_match.dartsPlaced = 0;
        emit markersChanged();
        emit hoverHidden();
        moveTo(MatchPhase::CorkAwaited);
        return;
    }
    // A dart whose sound still plays has not been counted: its count, when
    // the sound ends, finds it gone and counts nothing.
    const int last = dartAwaitingCount() ? m_match.dartsPlaced : --m_match.dartsPlaced;
    marked[last].visible = false;
    // The targets of the darts after it were shown for a dart that is not
    // the next one any more.
    for (int i = last + 1; i < 3; ++i)
        m_markers.targets[i].visible = false;
    emit hoverHidden();
    showButtons();
    if (m_match.dartsPlaced == 0)
        m_view.setGameText(m_game->turnPrompt(side, m_view.sideName(side)));
    else
        showLiveText();
    // The target of the dart taken back is the recommendation again, not
    // where it may have been dragged.
    showRecommendation();
    emit markersChanged();
}

} // namespace tavlo
