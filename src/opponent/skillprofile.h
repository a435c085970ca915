#pragma once

namespace tavlo {

// A profile needs this many distinct recorded distances before the skill
// level "You" can be built from it.
inline constexpr int profileSamplesNeeded = 200;

// Whether the skill level "You" can be played: it needs the computer to
// throw from the player's own profile, which this version does not build
// yet. Until then the option stays unavailable however many samples exist.
inline constexpr bool youSkillPlayable = false;

} // namespace tavlo
