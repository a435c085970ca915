#pragma once

#include <optional>

namespace tavlo {

class Database;

// A profile needs this many distinct recorded distances before the skill
// level "You" can be built from it.
inline constexpr int profileSamplesNeeded = 200;

// Whether the skill level "You" can be played: it needs the computer to
// throw from the player's own profile, which this version does not build
// yet. Until then the option stays unavailable however many samples exist.
inline constexpr bool youSkillPlayable = false;

// The number of distinct distances recorded for the player, game and practice
// darts together (equal distances count once). Nothing when the statement
// failed.
std::optional<int> profileSampleCount(Database& db, int playerId);

} // namespace tavlo
