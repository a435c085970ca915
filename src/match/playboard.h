#pragma once

#include "match/markingmode.h"

#include <functional>

namespace tavlo {

class RandomSource;
class SharedState;

// Play mode on the board: the cork dart and the darts of a turn are placed
// by clicks and may be moved; the read-out tells the dart or the cork dart's
// distance from the bull; the targets of a game that keeps target
// statistics are moved and snap to the middle of their area.
class PlayBoard : public MarkingMode {
public:
    PlayBoard(const SharedState& state, const MatchState& match, MarkerSets& markers, RandomSource& random);

    // A click that places the cork dart or the next dart of a turn, with
    // the flight picture drawn for it.
    void setDartPlacer(std::function<void(BoardPoint at, int picture)> place) { m_place = std::move(place); }
    // A dart of the turn was moved; the live turn text is redone.
    void setDartsMoved(std::function<void()> moved) { m_moved = std::move(moved); }

    MarkerSet dartMarkers() const override;
    void hoverBoard(BoardInteraction& board, QPoint p) override;
    void hoverDart(BoardInteraction& board, QPoint p, MarkerRef dart) override;
    void hoverLabel(BoardInteraction& board, QPoint p) override;
    bool picksUpTarget(Qt::MouseButton button) const override;
    void click(BoardInteraction& board, QPoint p) override;
    void dropped(BoardInteraction& board, QPoint p, MarkerRef marker) override;

private:
    const SharedState& m_state;
    MarkerSets& m_markers;
    RandomSource& m_random;
    std::function<void(BoardPoint, int)> m_place;
    std::function<void()> m_moved;
};

} // namespace tavlo
