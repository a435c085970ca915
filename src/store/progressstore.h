#pragma once

#include "board/geometry.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <optional>

namespace tavlo {

class Database;

// A practice area: the target number (25 the bull) and its ring.
struct PracticeArea {
    int value = 20;
    TargetRing ring = TargetRing::Single;
    friend bool operator==(const PracticeArea&, const PracticeArea&) = default;
};

// Two sums over one week (Monday to Sunday): `count` things, and `sum` of
// what is measured on them, e.g. darts and hits, or darts and pixels.
struct WeekSums {
    QDate weekStart;
    double count = 0;
    double sum = 0;
    friend bool operator==(const WeekSums&, const WeekSums&) = default;
};

struct PracticeWeek {
    QDate weekStart;
    int darts = 0;
    int hits = 0;
    double distanceSum = 0; // board pixels
};

// The player's practice by week, oldest first, and the darts whose target
// bears no date the engine can read.
struct PracticeWeeks {
    QList<PracticeWeek> weeks;
    int undatedDarts = 0;
};

// One finished '01 game.
struct X01Game {
    QDateTime started; // the recorded local time, held as UTC
    int points = 0;
    int darts = 0;
    bool won = false;
};

// Cricket by week: darts thrown and marks made, and the finished games that
// carry no marks (kept before marks were recorded).
struct CricketWeeks {
    QList<WeekSums> weeks; // count: darts, sum: marks
    int gamesWithoutMarks = 0;
};

// The statements of the figures over time. Every figure is summed by the
// engine; what comes back is a row per week or per game.
class ProgressStore {
public:
    explicit ProgressStore(Database& db) : m_db(db) {}

    // The areas the player has practised on, by ring and then by number.
    std::optional<QList<PracticeArea>> practisedAreas(int playerId);
    // Practice by week, on every area or on one.
    std::optional<PracticeWeeks> practiceWeeks(int playerId, std::optional<PracticeArea> area);
    // The finished 301 and 501 games, oldest first.
    std::optional<QList<X01Game>> x01Games(int playerId);
    // The finished 301 and 501 games by week: count games, sum wins.
    std::optional<QList<WeekSums>> x01WeeklyWins(int playerId);
    std::optional<CricketWeeks> cricketWeeks(int playerId);

private:
    Database& m_db;
};

} // namespace tavlo
