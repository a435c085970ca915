#pragma once

#include "store/reviewstore.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tavlo {

class Database;

// Where the darts aimed at one area landed, practice and game darts apart,
// each in the order ReviewStore::areaRecord reads them.
struct AreaSpots {
    std::vector<BoardPoint> practice;
    std::vector<BoardPoint> game;
};

// The landing points of every dart of one player that Review plots, per
// area: 16 bytes a dart, read once on a worker when Review mode is
// entered, so that a busy area is drawn from memory instead of from
// hundreds of thousands of rows of the file. It holds no figures: those
// come from the sums the file keeps.
class PlotDarts {
public:
    // Reads the player's darts as ReviewStore::areaRecord reads those of
    // each area. Nothing when a statement failed (the database has said
    // why) or stop() returned true, which it is asked now and then.
    static std::optional<PlotDarts> read(Database& db, int playerId, const std::function<bool()>& stop = {});

    int playerId() const { return m_playerId; }
    // The area's darts; none for a target no click chooses.
    const AreaSpots& area(ReviewArea area) const;
    // Whether the copy holds as many practice and game darts of the area as
    // the file keeps figures of: darts recorded or removed since it was read
    // tell by their number, and the area is then read from the file.
    bool holds(ReviewArea area, const KeptAreaFigures& kept) const;

private:
    int m_playerId = 0;
    // [number index][ring index] as AreaCounts.
    std::array<std::array<AreaSpots, 3>, 21> m_areas;
};

// The landing points of an area's darts as read from the file.
AreaSpots areaSpots(const AreaRecord& record);

} // namespace tavlo
