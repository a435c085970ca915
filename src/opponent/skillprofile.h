#pragma once

#include "base/ordereddistances.h"
#include "opponent/skillmodel.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tavlo {

class Database;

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


// The profile of such distances; equal to profileFromDistances of them
// all.
SkillProfile profileFromOrdered(const OrderedDistances& distances);

// The player's profile from the counts the file keeps of the distances and
// the few distances the profile's places fall on. Equal to
// profileFromDistances of ProfileStore::distances(). Nothing when a
// statement failed.
std::optional<SkillProfile> readSkillProfile(Database& db, int playerId);

} // namespace tavlo
