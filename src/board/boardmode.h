#pragma once

#include "board/geometry.h"
#include "board/markers.h"

#include <QPoint>

namespace tavlo {

class BoardInteraction;

// What a pointer event on the board means in the mode that is showing. The
// board finds the marker under the pointer, carries a picked-up marker and
// tells a click from a drag; the mode says what the read-out shows, which
// markers a press picks up and what a click or a drop does. The mode shows
// its read-out and its markers through the interaction it is handed; `p`
// is the pointer in picture pixels, and the interaction's pointer() is the
// same point on the board.
class BoardMode {
public:
    virtual ~BoardMode();

    // Whose dart markers the pointer places and moves.
    virtual MarkerSet dartMarkers() const { return MarkerSet::PlayerDarts; }
    // Darts of the set or turn marked so far, 0 to 3: the markers after them
    // are not on the board.
    virtual int dartsPlaced() const = 0;
    // Whether the read-out stays up when the pointer leaves the picture.
    virtual bool keepsReadoutOnLeaving() const = 0;

    // The pointer over the board, on no marker and no statistics label.
    virtual void hoverBoard(BoardInteraction& board, QPoint p) = 0;
    // The pointer on one of the dart markers.
    virtual void hoverDart(BoardInteraction& board, QPoint p, MarkerRef dart);
    // The pointer on a statistics label lying over the board.
    virtual void hoverLabel(BoardInteraction& board, QPoint p);

    // Whether a press with `button` picks up the dart or target marker it is on.
    virtual bool picksUpDart(Qt::MouseButton button) const = 0;
    virtual bool picksUpTarget(Qt::MouseButton button) const;
    // Whether a target marker may be picked up rather than a dart beside it.
    virtual bool targetsMovable() const = 0;

    // A left click that picked nothing up.
    virtual void click(BoardInteraction& board, QPoint p) = 0;
    // A picked-up marker was put down on the picture, already moved there.
    virtual void dropped(BoardInteraction& board, QPoint p, MarkerRef marker);
};

} // namespace tavlo
