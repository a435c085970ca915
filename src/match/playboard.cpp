/*
 * Turns pointer events in Play mode into read-outs, placed darts and snapped targets. The match
 * state is only read here: a click and a moved dart of a turn are handed on through two callbacks,
 * and the flow behind them decides what follows.
 */
#include "match/playboard.h"

#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/boardinteraction.h"
#include "board/markerpictures.h"

namespace tavlo {

PlayBoard::PlayBoard(const SharedState& state, const MatchState& match, MarkerSets& markers, RandomSource& random)
    : MarkingMode(match)
    , m_state(state)
    , m_markers(markers)
    , m_random(random)
{
}

MarkerSet PlayBoard::dartMarkers() const
{
    return m_match.side == Side::Opponent ? MarkerSet::OpponentDarts : MarkerSet::PlayerDarts;
}

void PlayBoard::hoverBoard(BoardInteraction& board, QPoint p)
{
    if (m_match.dartsPlaced < 3 && !m_match.corkDartDown()) {
        const BoardPoint at = board.pointer();
        const double r = pointRadius(at.x, at.y);
        const QString text = m_match.corkDartAwaited()
            ? bullDistanceText(r, m_state.useCentimeters)
            : dartText(r, pointAngle(at.x, at.y));
        board.showReadout(text, p, true);
    } else {
        board.hideReadout();
    }
}

void PlayBoard::hoverDart(BoardInteraction& board, QPoint p, MarkerRef dart)
{
    // Only the darts placed so far are searched. The index counts from 0, the read-out from 1.
    const int i = closestMarkerIndex(m_markers.of(dart.set), m_match.dartsPlaced, p);
    board.showMarkerHover(p, BoardInteraction::MarkerReadout::Dart, i + 1);
}

void PlayBoard::hoverLabel(BoardInteraction& board, QPoint p)
{
    if (m_match.dartsPlaced >= 3)
        return;
    if (m_match.corkDartAwaited())
        board.showMarkerHover(p, BoardInteraction::MarkerReadout::BullDistance);
    else if (m_match.turnUnderWay())
        board.showMarkerHover(p, BoardInteraction::MarkerReadout::Landing);
}

bool PlayBoard::picksUpTarget(Qt::MouseButton button) const
{
    // While a turn still has darts to place, the left button is left to them and a target needs
    // the right one. With three darts down either button will do.
    return (m_match.turnUnderWay() && button == Qt::RightButton) || m_match.dartsPlaced >= 3;
}

void PlayBoard::click(BoardInteraction& board, QPoint)
{
    // Without a placer no picture is drawn, so the random sequence does not move on.
    if (m_place)
        m_place(board.pointer(), m_random.below(flightPictureCount));
}

void PlayBoard::dropped(BoardInteraction& board, QPoint p, MarkerRef marker)
{
    Marker& m = m_markers.at(marker);
    // Targets return early: moving one neither calls m_moved nor shows a dart read-out.
    if (marker.set == MarkerSet::Targets) {
        // A target snaps to the middle of the area it was dropped on.
        const BoardPoint middle = aimPoint(markerScore(m.rect));
        m.rect = markerRect(middle, int(m.rect.width()), int(m.rect.height()));
        return;
    }
    const BoardPoint at = board.pointer();
    const double r = pointRadius(at.x, at.y);
    const QString text = m_match.corkDartDown() ? bullDistanceText(r, m_state.useCentimeters)
                                                : dartText(r, pointAngle(at.x, at.y));
    // A moved cork dart belongs to no turn, so only its distance is shown anew.
    if (m_match.turnUnderWay() && m_moved)
        m_moved();
    board.showReadout(text, p, true);
}

} // namespace tavlo
