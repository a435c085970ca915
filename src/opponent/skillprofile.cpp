#include "opponent/skillprofile.h"

#include <algorithm>
#include <numeric>

namespace tavlo {

namespace {

// Darts farther from the aim than this many times the mean distance are not
// reproduced by the farthest band but by the wild throw.
constexpr double wildFactor = 3.0;

// A quarter or half of n darts that does not come out whole is rounded up:
// the closest quarter of 201 darts is its 51 closest.
std::size_t share(std::size_t n, std::size_t parts)
{
    return (n + parts - 1) / parts;
}

} // namespace

SkillProfile profileFromDistances(const std::vector<double>& ascending)
{
    SkillProfile profile;
    profile.samples = static_cast<int>(ascending.size());
    if (profile.samples < profileSamplesNeeded)
        return profile;

    const std::size_t n = ascending.size();
    const std::size_t quarter = share(n, 4);
    const std::size_t half = share(n, 2);
    const double mean = std::accumulate(ascending.begin(), ascending.end(), 0.0) / static_cast<double>(n);
    const double cap = wildFactor * mean;

    SkillModel model;
    ScatterBand& closest = model.bands[0];
    closest.inner = 0.0;
    closest.outer = ascending[quarter - 1];

    // The second band: of the closer half, the darts beyond the closest band.
    ScatterBand& second = model.bands[1];
    const auto closerHalf = ascending.begin() + static_cast<std::ptrdiff_t>(half);
    const auto beyondClosest = std::upper_bound(ascending.begin(), closerHalf, closest.outer);
    if (beyondClosest == closerHalf)
        second = {closest.outer, closest.outer};
    else
        second = {*beyondClosest, *(closerHalf - 1)};

    // The farthest band never reaches beyond the wild distance; its inner
    // edge may then lie beyond its outer one.
    ScatterBand& farthest = model.bands[3];
    farthest.inner = ascending[n - quarter];
    farthest.outer = std::min(ascending[n - 1], cap);

    // The third band: of the farther half, the darts short of the farthest
    // band.
    ScatterBand& third = model.bands[2];
    const auto fartherHalf = ascending.end() - static_cast<std::ptrdiff_t>(half);
    const auto shortOfFarthest = std::lower_bound(fartherHalf, ascending.end(), farthest.inner);
    if (shortOfFarthest == fartherHalf)
        third = {farthest.inner, farthest.inner};
    else
        third = {*fartherHalf, *(shortOfFarthest - 1)};

    const auto wild = ascending.end() - std::upper_bound(ascending.begin(), ascending.end(), cap);
    model.wildness = static_cast<double>(wild) / static_cast<double>(n);

    profile.model = model;
    return profile;
}

} // namespace tavlo
