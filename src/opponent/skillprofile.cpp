#include "opponent/skillprofile.h"

#include "store/profilestore.h"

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

// The distances held in one ascending vector.
class VectorDistances : public OrderedDistances {
public:
    explicit VectorDistances(const std::vector<double>& ascending) : m_values(ascending) {}
    std::size_t size() const override { return m_values.size(); }
    double sum() const override { return std::accumulate(m_values.begin(), m_values.end(), 0.0); }
    double at(std::size_t index) const override { return m_values[index]; }
    std::size_t countAtMost(double value) const override
    {
        return std::size_t(std::upper_bound(m_values.begin(), m_values.end(), value) - m_values.begin());
    }
    std::size_t countBelow(double value) const override
    {
        return std::size_t(std::lower_bound(m_values.begin(), m_values.end(), value) - m_values.begin());
    }

private:
    const std::vector<double>& m_values;
};

SkillProfile profileFromDistances(const std::vector<double>& ascending)
{
    return profileFromOrdered(VectorDistances(ascending));
}

SkillProfile profileFromOrdered(const OrderedDistances& d)
{
    SkillProfile profile;
    profile.samples = static_cast<int>(d.size());
    if (profile.samples < profileSamplesNeeded)
        return profile;

    const std::size_t n = d.size();
    const std::size_t quarter = share(n, 4);
    const std::size_t half = share(n, 2);
    const double mean = d.sum() / static_cast<double>(n);
    const double cap = wildFactor * mean;

    SkillModel model;
    ScatterBand& closest = model.bands[0];
    closest.inner = 0.0;
    closest.outer = d.at(quarter - 1);

    // The second band: of the closer half, the darts beyond the closest band.
    ScatterBand& second = model.bands[1];
    const std::size_t beyondClosest = std::min(d.countAtMost(closest.outer), half);
    if (beyondClosest == half)
        second = {closest.outer, closest.outer};
    else
        second = {d.at(beyondClosest), d.at(half - 1)};

    // The farthest band never reaches beyond the wild distance; its inner
    // edge may then lie beyond its outer one.
    ScatterBand& farthest = model.bands[3];
    farthest.inner = d.at(n - quarter);
    farthest.outer = std::min(d.at(n - 1), cap);

    // The third band: of the farther half, the darts short of the farthest
    // band.
    ScatterBand& third = model.bands[2];
    const std::size_t fartherHalf = n - half;
    const std::size_t shortOfFarthest = std::max(d.countBelow(farthest.inner), fartherHalf);
    if (shortOfFarthest == fartherHalf)
        third = {farthest.inner, farthest.inner};
    else
        third = {d.at(fartherHalf), d.at(shortOfFarthest - 1)};

    model.wildness = static_cast<double>(n - d.countAtMost(cap)) / static_cast<double>(n);

    profile.model = model;
    return profile;
}

std::optional<SkillProfile> readSkillProfile(Database& db, int playerId)
{
    SkillProfile profile;
    if (!ProfileStore(db).readKeptDistances(playerId, [&](const OrderedDistances& kept) { profile = profileFromOrdered(kept); }))
        return std::nullopt;
    return profile;
}

} // namespace tavlo
