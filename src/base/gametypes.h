#pragma once

// The values a game is made of, typed: which game, which side, who the
// opponent is and how well the computer throws.

namespace tavlo {

enum class GameType { Cricket, Game301, Game501 };

// The score each side starts from; 0 for cricket.
constexpr int startScore(GameType game)
{
    return game == GameType::Game301 ? 301 : game == GameType::Game501 ? 501 : 0;
}
constexpr bool isX01(GameType game)
{
    return game != GameType::Cricket;
}

// The opponent is the side across the board (the computer, a second person
// or a person at another copy); the player is the one whose darts are
// recorded.
enum class Side { Opponent, Player };

constexpr Side otherSide(Side side)
{
    return side == Side::Opponent ? Side::Player : Side::Opponent;
}
// 0 for the opponent, 1 for the player: the index of per-side arrays.
constexpr int sideIndex(Side side)
{
    return side == Side::Opponent ? 0 : 1;
}

enum class OpponentKind { Computer, Person };

enum class SkillLevel { BPlayer, APlayer, Master, You };

} // namespace tavlo
