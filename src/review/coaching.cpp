/*
 * Turns a player's recorded misses into the fit first, then the score map and the treble 20
 * figure, which both need it.
 */
#include "review/coaching.h"

#include "store/reviewstore.h"

namespace tavlo {

std::optional<Coaching> makeCoaching(Database& db, int player, const std::function<bool()>& stop)
{
    const auto stopped = [&] { return stop && stop(); };
    const std::optional<std::vector<BoardPoint>> read = ReviewStore(db).misses(player);
    if (!read || stopped())
        return std::nullopt;
    Coaching coaching;
    const std::vector<BoardPoint>& misses = *read;
    coaching.darts = int(misses.size());
    // Too few darts is a result, not a failure: the count comes back with scatter and map left
    // empty.
    if (misses.size() < std::size_t(coachDartsNeeded))
        return coaching;
    coaching.scatter = fitScatter(misses);
    if (stopped())
        return std::nullopt;
    if (coaching.scatter) {
        coaching.map = expectedScoreMap(*coaching.scatter);
        coaching.treble20 = expectedScoreAt(*coaching.scatter, aimPoint(TargetRing::Triple, 20));
    }
    return coaching;
}

} // namespace tavlo
