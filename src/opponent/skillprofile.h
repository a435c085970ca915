#pragma once

#include <optional>

namespace tavlo {

class Database;

// A profile needs this many distinct recorded distances before the skill
// level "You" can be built from it.
inline constexpr int profileSamplesNeeded = 200;

// The number of distinct distances recorded for the player, game and practice
// darts together (equal distances count once). Nothing when the statement
// failed.
std::optional<int> profileSampleCount(Database& db, int playerId);

} // namespace tavlo
