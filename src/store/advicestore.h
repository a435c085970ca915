#pragma once

#include <QtGlobal>

#include <optional>

namespace tavlo {

class Database;

// What the fit of a player's scatter is made from, as the file keeps it
// beside the darts: how many darts and the sum of their distances from the
// points aimed at. A dart recorded or removed changes it, so advice worked
// out for one key holds as long as the key does.
struct FitKey {
    qint64 darts = 0;
    double distanceSum = 0.0;
    friend bool operator==(const FitKey&, const FitKey&) = default;
};

// The player's won 501 legs and the darts they took (a leg of a match is a
// game of its own).
struct LegDarts {
    int legs = 0;
    qint64 darts = 0;
};

// The statements of the checkout advice. Nothing comes back when a
// statement failed (the database has said why).
class AdviceStore {
public:
    explicit AdviceStore(Database& db) : m_db(db) {}

    std::optional<FitKey> fitKey(int playerId);
    std::optional<LegDarts> won501Legs(int playerId);

private:
    Database& m_db;
};

} // namespace tavlo
