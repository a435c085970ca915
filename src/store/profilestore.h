#pragma once

#include <optional>

namespace tavlo {

class Database;

// The statement the player's skill profile is counted by.
class ProfileStore {
public:
    explicit ProfileStore(Database& db) : m_db(db) {}

    // The number of distinct distances recorded for the player, game and
    // practice darts together (equal distances count once). Nothing when the
    // statement failed.
    std::optional<int> sampleCount(int playerId);

private:
    Database& m_db;
};

} // namespace tavlo
