#pragma once

// How the statistics file writes the values the program holds as types:
// the numbers of target rings and the ring and score columns of practice
// darts. Only the store reads or writes these numbers.

#include "base/gametypes.h"
#include "board/geometry.h"

#include <optional>

namespace tavlo::stored {

// games.gametype: 1 Cricket, 2 "301", 3 "501".
constexpr int gameTypeNumber(GameType game)
{
    switch (game) {
    case GameType::Cricket:
        return 1;
    case GameType::Game301:
        return 2;
    case GameType::Game501:
        return 3;
    }
    return 0;
}

// games.skill: 1 "B-Player", 2 "A-Player", 3 "Master", 4 "You".
constexpr int skillNumber(SkillLevel skill)
{
    switch (skill) {
    case SkillLevel::BPlayer:
        return 1;
    case SkillLevel::APlayer:
        return 2;
    case SkillLevel::Master:
        return 3;
    case SkillLevel::You:
        return 4;
    }
    return 0;
}

// The game type of a stored games.gametype; an unknown number reads as
// "501".
constexpr GameType gameTypeOfNumber(int number)
{
    switch (number) {
    case 1:
        return GameType::Cricket;
    case 2:
        return GameType::Game301;
    default:
        return GameType::Game501;
    }
}

// The skill of a stored games.skill; an unknown number reads as "A-Player".
constexpr SkillLevel skillOfNumber(int number)
{
    switch (number) {
    case 1:
        return SkillLevel::BPlayer;
    case 3:
        return SkillLevel::Master;
    case 4:
        return SkillLevel::You;
    default:
        return SkillLevel::APlayer;
    }
}

// statstargets.targetRing and gamesdarts.targetring: 1 single (any ring of
// the number, and the bull), 2 double, 3 triple.
constexpr int targetRingNumber(TargetRing ring)
{
    switch (ring) {
    case TargetRing::Single:
        return 1;
    case TargetRing::Double:
        return 2;
    case TargetRing::Triple:
        return 3;
    }
    return 1;
}

constexpr std::optional<TargetRing> targetRingOfNumber(int number)
{
    switch (number) {
    case 1:
        return TargetRing::Single;
    case 2:
        return TargetRing::Double;
    case 3:
        return TargetRing::Triple;
    default:
        return std::nullopt;
    }
}

// statsthrows.score of the inner bull; the outer bull is 25, both in ring 1.
inline constexpr int innerBullScore = 50;
// statsthrows.ring of a dart that missed the board.
inline constexpr int offBoardRing = -999;

// The DartScore of a practice dart from its ring and score columns: the bull
// is kept apart by score (50 the inner bull, 25 the outer, both in ring 1); a
// ring wire is ring 0, a miss ring -999.
constexpr DartScore practiceDartScore(int ring, int score)
{
    if (score == innerBullScore)
        return {2, bullNumber};
    if (score == bullNumber)
        return {1, bullNumber};
    if (ring >= 1 && ring <= 3)
        return {ring, score};
    return {0, ring < 0 ? 0 : score};
}

struct RingAndScore {
    int ring;
    int score;
};

// statsthrows.ring and score of a landing point: ring 1, 2 or 3 and the board
// number for the single, double and triple rings, ring 0 on a ring wire; a
// bull is ring 1 with score 50 or 25, the wire between the bulls ring 1 with
// score 0; off the board ring -999 with score 0.
constexpr RingAndScore practiceRingAndScore(RingAndNumber landed)
{
    switch (landed.ring) {
    case Ring::InnerBull:
        return {1, innerBullScore};
    case Ring::OuterBull:
        return {1, bullNumber};
    case Ring::Single:
        return {1, landed.number};
    case Ring::Double:
        return {2, landed.number};
    case Ring::Triple:
        return {3, landed.number};
    case Ring::Wire:
        return landed.number == bullNumber ? RingAndScore{1, 0} : RingAndScore{0, landed.number};
    case Ring::OffBoard:
        return {offBoardRing, 0};
    }
    return {offBoardRing, 0};
}

} // namespace tavlo::stored
