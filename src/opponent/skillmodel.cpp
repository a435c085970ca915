#include "opponent/skillmodel.h"

#include "base/randomsource.h"

#include <cmath>
#include <numbers>

namespace tavlo {

namespace {

// The darts of a wild throw land anywhere within this distance of the aim
// point: the outer edge of the board's outermost wire.
constexpr double wildDistanceLimit = 202.0;

struct FixedLevel {
    double bandsInInches[4][2];
    double wildness;
};

// The small gaps between consecutive bands (1.0 and 1.0001 and so on) belong
// to the table: no dart is ever drawn inside them.
constexpr FixedLevel fixedLevels[3] = {
    {{{0.0, 1.0}, {1.0001, 1.5}, {1.5001, 2.0}, {2.0001, 3.0}}, 0.1},        // "B-Player"
    {{{0.0, 0.75}, {0.75001, 1.0}, {1.0001, 1.5}, {1.5001, 2.0}}, 0.02},     // "A-Player"
    {{{0.0, 0.25}, {0.25001, 0.5}, {0.50001, 0.75}, {0.75001, 1.5}}, 0.005}, // "Master"
};

const FixedLevel& fixedLevel(SkillLevel level)
{
    switch (level) {
    case SkillLevel::BPlayer:
        return fixedLevels[0];
    case SkillLevel::Master:
        return fixedLevels[2];
    case SkillLevel::APlayer:
    case SkillLevel::You:
        break;
    }
    return fixedLevels[1];
}

} // namespace

SkillModel fixedSkillModel(SkillLevel level)
{
    const FixedLevel& row = fixedLevel(level);
    SkillModel model;
    for (std::size_t k = 0; k < model.bands.size(); ++k) {
        // Always the inch factor: the units setting does not change the skill.
        model.bands[k].inner = row.bandsInInches[k][0] / inchesPerPixel;
        model.bands[k].outer = row.bandsInInches[k][1] / inchesPerPixel;
    }
    model.wildness = row.wildness;
    return model;
}

ThrowResult simulateThrow(const SkillModel& model, RandomSource& random, double aimX, double aimY)
{
    double distance = 0.0;
    if (random.uniform() > model.wildness) {
        const int count = static_cast<int>(model.bands.size());
        int k = static_cast<int>(std::floor(count * random.uniform()));
        if (k >= count)
            k = count - 1;
        const ScatterBand& band = model.bands[static_cast<std::size_t>(k)];
        // Uniform in distance, not over the band's area. A profile-built band
        // may have inner > outer; this still lands between the two.
        distance = band.inner + (band.outer - band.inner) * random.uniform();
    } else {
        distance = wildDistanceLimit * random.uniform();
    }
    const double angle = 2.0 * std::numbers::pi * random.uniform();

    ThrowResult result;
    result.x = aimX + distance * std::cos(angle);
    result.y = aimY + distance * std::sin(angle);
    result.description = pointText(result.x, result.y);
    return result;
}

} // namespace tavlo
