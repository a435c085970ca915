/*
 * Turns a fitted scatter into the chance of each score for every candidate aim. The board's
 * scoring is sampled once into a raster of numbered scores; for each aim the normal miss is then
 * weighed over the cells around the target, mixed with the wild share and turned back from numbers
 * into scores. The raster and the list of aims are built on first use and shared by later calls.
 * The order of the aims is also the order of the result.
 */
#include "review/aimoutcomes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tavlo {

namespace {

// The scores a dart can make, numbered: 0 nothing, 1-20 singles, 21-40
// doubles, 41-60 trebles, 61 the outer bull, 62 the inner bull.
constexpr int outcomeKinds = 63;

int outcomeIndex(DartScore s)
{
    if (s.points() == 0)
        return 0;
    if (s.number == bullNumber)
        return s.multiplier == 2 ? 62 : 61;
    return (s.multiplier - 1) * 20 + s.number;
}

DartScore outcomeScore(int index)
{
    if (index == 0)
        return {0, 0};
    if (index == 61)
        return {1, bullNumber};
    if (index == 62)
        return {2, bullNumber};
    // Taking 1 off first keeps 20 in its own group: 60 gives 59 / 20 + 1 = 3 and 59 % 20 + 1 = 20,
    // the treble 20.
    return {(index - 1) / 20 + 1, (index - 1) % 20 + 1};
}

// The board's scores on a raster of half pixels over the whole picture,
// and the share of each score among the raster's cells on the board (where
// a wild dart lands); made once.
constexpr double cell = 0.5;
constexpr int cells = int(boardPictureSize / cell);
constexpr double rasterLeft = -boardPictureSize / 2.0;

// kind runs row by row, so a cell is found at iy * cells + ix; wild adds up to 1 once the raster
// is made.
struct OutcomeRaster {
    std::vector<std::uint8_t> kind;
    std::array<double, outcomeKinds> wild{};
};

double cellCentre(int i)
{
    return rasterLeft + (i + 0.5) * cell;
}

const OutcomeRaster& outcomeRaster()
{
    // A static local is initialised once even when several threads arrive together, which matters
    // as advice is worked out on workers.
    static const OutcomeRaster raster = [] {
        OutcomeRaster r;
        r.kind.resize(std::size_t(cells) * cells);
        double onBoard = 0.0;
        for (int iy = 0; iy < cells; ++iy) {
            const double y = cellCentre(iy);
            for (int ix = 0; ix < cells; ++ix) {
                const double x = cellCentre(ix);
                const int k = outcomeIndex(pointScore(x, y));
                r.kind[std::size_t(iy) * cells + ix] = std::uint8_t(k);
                // Cells off the board keep their kind but stay out of the shares, as a wild dart
                // is taken to hit the board.
                if (pointRing(x, y) != Ring::OffBoard) {
                    r.wild[std::size_t(k)] += 1.0;
                    onBoard += 1.0;
                }
            }
        }
        for (double& w : r.wild)
            w /= onBoard;
        return r;
    }();
    return raster;
}

BoardPoint polar(double radius, double degrees)
{
    const double t = degrees * radiansPerDegree;
    return {radius * std::cos(t), radius * std::sin(t)};
}

} // namespace

QString aimName(DartScore bed)
{
    if (bed.number == bullNumber)
        return bed.multiplier == 2 ? QStringLiteral("Bull") : QStringLiteral("25");
    const char* ring = bed.multiplier == 3 ? "T" : bed.multiplier == 2 ? "D" : "S";
    return QString::fromLatin1(ring) + QString::number(bed.number);
}

const std::vector<AimTarget>& candidateAims()
{
    static const std::vector<AimTarget> aims = [] {
        std::vector<AimTarget> a;
        // The middle of each bed between its wires, where the most room
        // lies on either side of the aim.
        constexpr double trebleRadius = (114.0 + 125.0) / 2.0;
        constexpr double doubleRadius = (190.0 + 201.0) / 2.0;
        constexpr double outerSingleRadius = (126.0 + 189.0) / 2.0;
        constexpr double innerSingleRadius = (20.0 + 113.0) / 2.0;
        constexpr double outerBullRadius = (8.0 + 19.0) / 2.0;
        for (int n = 1; n <= 20; ++n) {
            const double angle = numberAimAngle(n);
            a.push_back({{3, n}, polar(trebleRadius, angle)});
            a.push_back({{2, n}, polar(doubleRadius, angle)});
            a.push_back({{1, n}, polar(outerSingleRadius, angle)});
            // The flag tells this aim from the outer single, which has the same bed.
            a.push_back({{1, n}, polar(innerSingleRadius, angle), true});
        }
        a.push_back({{2, bullNumber}, {0.0, 0.0}});
        for (int k = 0; k < 8; ++k)
            a.push_back({{1, bullNumber}, polar(outerBullRadius, 90.0 + 45.0 * k)});
        return a;
    }();
    return aims;
}

std::vector<AimOutcomes> aimOutcomes(const Scatter& scatter)
{
    const OutcomeRaster& raster = outcomeRaster();
    const double det = scatter.xx * scatter.yy - scatter.xy * scatter.xy;
    // The inverse of the covariance matrix, so that m below is a squared distance in standard
    // deviations; it needs a determinant above zero.
    const double ixx = scatter.yy / det;
    const double iyy = scatter.xx / det;
    const double ixy = -scatter.xy / det;
    // Five standard deviations hold all but 4e-6 of a normal miss.
    constexpr double cut = 25.0;
    // Half the width of the box that holds the whole ellipse m < 25, however tilted: a variance of
    // 100 reaches sqrt(25 * 100) = 50 to each side.
    const double reachX = std::sqrt(cut * scatter.xx);
    const double reachY = std::sqrt(cut * scatter.yy);
    const double wild = std::clamp(scatter.wildShare, 0.0, 1.0);

    std::vector<AimOutcomes> all;
    all.reserve(candidateAims().size());
    for (const AimTarget& target : candidateAims()) {
        // The darts centre on the target: aim the bias away from it.
        const BoardPoint centre = target.point;
        std::array<double, outcomeKinds> normal{};
        double weights = 0.0;
        // floor rather than a plain cast, since a cell index may be negative near the edge and a
        // cast would round it towards zero.
        const int x0 = int(std::floor((centre.x - reachX - rasterLeft) / cell));
        const int x1 = int(std::ceil((centre.x + reachX - rasterLeft) / cell));
        const int y0 = int(std::floor((centre.y - reachY - rasterLeft) / cell));
        const int y1 = int(std::ceil((centre.y + reachY - rasterLeft) / cell));
        for (int iy = y0; iy <= y1; ++iy) {
            const double dy = cellCentre(iy) - centre.y;
            const bool rowInside = iy >= 0 && iy < cells;
            for (int ix = x0; ix <= x1; ++ix) {
                const double dx = cellCentre(ix) - centre.x;
                const double m = ixx * dx * dx + 2.0 * ixy * dx * dy + iyy * dy * dy;
                if (m >= cut)
                    continue;
                const double w = std::exp(-0.5 * m);
                // Wall cells count here as well, so a dart that misses the raster keeps its share
                // as a score of nothing.
                weights += w;
                // Beyond the raster lies only the wall.
                const int k = rowInside && ix >= 0 && ix < cells ? raster.kind[std::size_t(iy) * cells + ix] : 0;
                normal[std::size_t(k)] += w;
            }
        }
        AimOutcomes o;
        o.target = target;
        o.aim = {centre.x - scatter.bias.x, centre.y - scatter.bias.y};
        double kept = 0.0;
        for (int k = 0; k < outcomeKinds; ++k) {
            // With a wild share of 0.1, a normal share of 0.5 and a raster share of 0.02 this is
            // 0.9 * 0.5 + 0.1 * 0.02 = 0.452.
            const double p = (1.0 - wild) * (weights > 0.0 ? normal[std::size_t(k)] / weights : 0.0)
                + wild * raster.wild[std::size_t(k)];
            if (p < 1e-6)
                continue;
            o.outcomes.push_back({outcomeScore(k), p});
            kept += p;
        }
        for (Outcome& outcome : o.outcomes)
            outcome.probability /= kept;
        all.push_back(std::move(o));
    }
    return all;
}

} // namespace tavlo
