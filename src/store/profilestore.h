#pragma once

#include "base/skillprofile.h"

#include <optional>
#include <vector>

namespace tavlo {

class Database;

// The statements the player's skill profile is built from.
class ProfileStore {
public:
    explicit ProfileStore(Database& db) : m_db(db) {}

    // The number of darts distances() gives for the player. Nothing when the
    // statement failed.
    std::optional<int> sampleCount(int playerId);
    // The distance from its aim point of every recorded dart of the player,
    // game and practice darts together, each dart once, in ascending order.
    // Practice darts whose target no longer exists are left out.
    std::optional<std::vector<double>> distances(int playerId);
    // The profile of those distances, read from the counts the file keeps
    // of them and the few distances the profile's places fall on. Equal to
    // profileFromDistances of distances(). Nothing when a statement failed.
    std::optional<SkillProfile> profile(int playerId);

private:
    Database& m_db;
};

} // namespace tavlo
