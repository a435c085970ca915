#pragma once

namespace tavlo {

// The state of a game in Play mode. Sides: 1 is the opponent, 2 the player at
// this board.
struct MatchState {
    int gameType = 1;      // 1 Cricket, 2 "301", 3 "501"
    int opponentKind = 1;  // 1 Computer, 2 Human/Network
    int skillLevel = 2;    // 1 "B-Player", 2 "A-Player", 3 "Master", 4 "You"
    int currentPlayer = 2;
    // 0 no game under way, 1 cork dart awaited, 2 cork dart placed, 3 turn darts.
    int markPhase = 0;
    // Darts marked so far in the turn or practice set, 0 to 3.
    int dartsPlaced = 0;
    // "Keep Target Stats" of the game under way: the player's darts are
    // stored with their targets, and the player may move the target markers.
    bool keepTargetStats = false;

    // Game type, skill level and opponent kind of the previous game; all 0
    // before the first.
    struct Options {
        int gameType = 0;
        int skillLevel = 0;
        int opponentKind = 0;
    } previousOptions;

    bool gameUnderWay() const { return markPhase > 0; }
};

} // namespace tavlo
