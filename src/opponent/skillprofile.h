#pragma once

#include "opponent/skillmodel.h"

#include <optional>
#include <vector>

namespace tavlo {

// A profile needs this many recorded darts before the skill level "You" can
// be built from it.
inline constexpr int profileSamplesNeeded = 200;

// The player's skill profile: how many darts it was built from, and the
// scatter the computer throws with at the level "You" once there are enough.
struct SkillProfile {
    int samples = 0;
    std::optional<SkillModel> model;
};

// The profile of the distances of every recorded dart from its aim point,
// in ascending order.
SkillProfile profileFromDistances(const std::vector<double>& ascending);

} // namespace tavlo
