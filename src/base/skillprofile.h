#pragma once

#include "base/skillmodel.h"

#include <cstddef>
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

// The distances of every recorded dart in ascending order, as far as the
// profile asks for them: their number and sum, the one at a place in the
// order (0 the smallest) and how many are at most, or less than, a value.
class OrderedDistances {
public:
    virtual ~OrderedDistances() = default;
    virtual std::size_t size() const = 0;
    virtual double sum() const = 0;
    virtual double at(std::size_t index) const = 0;
    virtual std::size_t countAtMost(double value) const = 0;
    virtual std::size_t countBelow(double value) const = 0;
};

// The profile of such distances; equal to profileFromDistances of them
// all.
SkillProfile profileFromOrdered(const OrderedDistances& distances);

} // namespace tavlo
