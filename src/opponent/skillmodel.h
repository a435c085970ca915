#pragma once

#include "base/gametypes.h"
#include "board/geometry.h"

#include <QString>

#include <array>

namespace tavlo {

class RandomSource;

// One distance band around the aim point, in board pixels.
struct ScatterBand {
    double inner = 0;
    double outer = 0;
};

// The scatter of the computer's darts: four bands chosen with equal
// probability, and the probability of a wild dart.
struct SkillModel {
    std::array<ScatterBand, 4> bands{};
    double wildness = 0;
};

// The fixed model of the B-Player, the A-Player and the Master (the table is
// in inches, always converted with the inch factor); any other level, "You"
// among them, throws as the A-Player.
SkillModel fixedSkillModel(SkillLevel level);

struct ThrowResult {
    double x = 0;
    double y = 0;
    QString description;  // pointText of the landing point
};

// Throws one dart at the aim point: draws u1 (wild or not), u2 (band, or the
// wild distance up to 202), u3 (distance within the band, normal darts
// only), then the direction.
ThrowResult simulateThrow(const SkillModel& model, RandomSource& random, double aimX, double aimY);

} // namespace tavlo
