#pragma once

#include "board/boardmode.h"
#include "match/matchstate.h"

namespace tavlo {

// What the board's events mean in every mode as far as they follow from the
// darts of the set or turn marked so far: the darts on the board, the
// read-out kept once all three are down or a cork dart lies there, and
// which markers a press picks up.
class MarkingMode : public BoardMode {
public:
    explicit MarkingMode(const MatchState& match)
        : m_match(match)
    {
    }

    int dartsPlaced() const override { return m_match.dartsPlaced; }
    bool keepsReadoutOnLeaving() const override { return m_match.dartsPlaced == 3 || m_match.corkDartDown(); }
    // A right press moves a dart, and so does any press once the darts are
    // all down or on the cork dart.
    bool picksUpDart(Qt::MouseButton button) const override
    {
        return button == Qt::RightButton || m_match.corkDartDown() || m_match.dartsPlaced >= 3;
    }
    // The player moves the targets of a game that keeps target statistics.
    bool targetsMovable() const override { return m_match.keepTargetStats() && m_match.side == Side::Player; }

protected:
    const MatchState& m_match;
};

} // namespace tavlo
