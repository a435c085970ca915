#pragma once

#include "base/gametypes.h"
#include "board/markers.h"
#include "match/typedturn.h"

#include <variant>

namespace tavlo {

// A turn whose darts lay on the board when it was confirmed: marked here by
// a person, or thrown by the computer or the peer. The dart markers and the
// target markers as they stood, and how many darts had been placed.
struct MarkedTurn {
    Markers darts;
    Markers targets;
    int placed = 0;
};

// A turn typed as its total: no darts on the board.
struct TypedLoggedTurn {
    TypedTurn turn;
};

// One confirmed turn of the leg, as the match flow keeps it to work the leg
// out again without the turns taken back.
struct LoggedTurn {
    Side side = Side::Player;
    // Its number among the turns marked at this board, which its stored
    // darts carry; 0 for a turn not marked here.
    int number = 0;
    // The turn won the leg.
    bool wonLeg = false;
    // What was confirmed; each way of entering a turn is a kind of its own.
    std::variant<MarkedTurn, TypedLoggedTurn> turn;

    bool markedHere() const { return number > 0; }
};

} // namespace tavlo
