#pragma once

#include "base/ordereddistances.h"

#include <functional>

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
    // Hands `use` those distances as the counts the file keeps of them
    // give them, each distance read only when asked for. False when a
    // statement failed, before or while `use` read.
    bool readKeptDistances(int playerId, const std::function<void(const OrderedDistances&)>& use);

private:
    Database& m_db;
};

} // namespace tavlo
