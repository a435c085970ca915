#pragma once

#include "review/coach.h"

#include <functional>
#include <optional>

namespace tavlo {

class Database;

// What the Coach view shows, worked out where the darts were read.
struct Coaching {
    int darts = 0;
    std::optional<Scatter> scatter;
    std::optional<ScoreMap> map;
    double treble20 = 0;
};

// Reads every miss of the player and works out the fit, the map and the
// figure at treble 20: tens of milliseconds from a few thousand darts on, so
// the window has it done on a worker. stop is asked between the steps; when
// it says so, or a statement failed (db has the reason), nothing comes back.
std::optional<Coaching> makeCoaching(Database& db, int player, const std::function<bool()>& stop = {});

} // namespace tavlo
