/*
 * Copies where a player's darts landed into memory, sorted by area, and answers from that copy.
 * read() runs a practice query and then a game query, and passes each row through one shared
 * function that turns the stored number and ring into a place in the table. area() looks up the
 * same table through the same number index, and holds() compares its sizes with the kept figures.
 * areaSpots() builds the same shape from a single area's record.
 */
#include "store/plotdarts.h"

#include "board/geometry.h"
#include "store/database.h"
#include "store/enginerows.h"
#include "store/storedvalues.h"

namespace tavlo {

namespace {

// Gives -1 for a stored ring that matches no TargetRing, so that the caller can drop the row
// instead of indexing with it.
int ringIndex(int storedRing)
{
    const std::optional<TargetRing> ring = stored::targetRingOfNumber(storedRing);
    return ring ? int(targetRingIndex(*ring)) : -1;
}

} // namespace

std::optional<PlotDarts> PlotDarts::read(Database& db, int playerId, const std::function<bool()>& stop)
{
    // The same rows, in the same order within each area, as areaRecord.
    const QString practice = QStringLiteral("select t.targetValue, t.targetRing, d.x, d.y from statstargets t"
                                            " join statsthrows d on d.statstargets_id = t.id"
                                            " where t.players_id = ? order by t.id, d.id");
    const QString game = QStringLiteral("select targetscore, targetring, x, y from gamesdarts"
                                        " where players_id = ? order by id");
    // The first pass reads through eachEngineRow, the second through db.run. Each pass fills a new
    // copy, so rows gathered before a failure in the first are not counted twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PlotDarts copy;
        copy.m_playerId = playerId;
        const auto into = [&copy](bool isGame) {
            return [&copy, isGame](int number, int ring, BoardPoint at) {
                const int numberIndex = areaNumberIndex(number);
                const int index = ringIndex(ring);
                if (numberIndex < 0 || index < 0)
                    return;
                AreaSpots& spots = copy.m_areas[std::size_t(numberIndex)][std::size_t(index)];
                (isGame ? spots.game : spots.practice).push_back(at);
            };
        };
        if (attempt == 0) {
            if (eachEngineRow(db, practice, playerId, stop, into(false)) && eachEngineRow(db, game, playerId, stop, into(true)))
                return copy;
            // Asked again here, so that a read the caller has stopped ends now instead of starting
            // over in the second pass.
            if (stop && stop())
                return std::nullopt;
            continue;
        }
        // Otherwise, or after a failure, afresh through the driver, which
        // tells the user what went wrong.
        for (const bool isGame : {false, true}) {
            auto query = db.run(isGame ? game : practice, {playerId});
            if (!query)
                return std::nullopt;
            query->setForwardOnly(true);
            const auto add = into(isGame);
            for (int row = 1; query->next(); ++row) {
                add(query->value(0).toInt(), query->value(1).toInt(),
                    BoardPoint{query->value(2).toDouble(), query->value(3).toDouble()});
                // Rows count from 1 in each query, so stop() is first asked after row 4096, not on
                // the first row.
                if (row % 4096 == 0 && stop && stop())
                    return std::nullopt;
            }
        }
        return copy;
    }
    return std::nullopt;
}

const AreaSpots& PlotDarts::area(ReviewArea area) const
{
    // Static because a reference is returned, which must outlive the call.
    static const AreaSpots none;
    const int numberIndex = areaNumberIndex(area.number);
    if (numberIndex < 0)
        return none;
    return m_areas[std::size_t(numberIndex)][targetRingIndex(area.ring)];
}

bool PlotDarts::holds(ReviewArea area, const KeptAreaFigures& kept) const
{
    const AreaSpots& spots = this->area(area);
    return spots.practice.size() == std::size_t(kept.practice.darts) && spots.game.size() == std::size_t(kept.game.darts);
}

AreaSpots areaSpots(const AreaRecord& record)
{
    AreaSpots spots;
    spots.practice.reserve(std::size_t(record.practice.size()));
    for (const RecordedDart& d : record.practice)
        spots.practice.push_back(d.at);
    spots.game.reserve(std::size_t(record.game.size()));
    for (const RecordedDart& d : record.game)
        spots.game.push_back(d.at);
    return spots;
}

} // namespace tavlo
