/*
 * Sorts each dart thrown at a double by where it landed and gathers the results per double.
 * analyseDoubles skips darts aimed at other rings, asks doubleLanding about each remaining one and
 * averages the offsets from the aim point. A landing is judged by score first, then by radius,
 * then by the nearest number, so the order of the tests decides the class.
 */
#include "practice/doublesanalysis.h"

#include <cmath>

namespace tavlo {

namespace {

// Edges of the rings, in board units (geometry's ring table).
constexpr double outerBullEdge = 19.0;
constexpr double doubleInnerEdge = 190.0;
constexpr double doubleOuterEdge = 201.0;

// The number whose segment centre is nearest the angle: a dart on the wire
// wedge between two numbers counts to the nearer of them.
int nearestNumber(BoardPoint p)
{
    const auto& numbers = boardNumbersCounterClockwise();
    // Segments are 18 degrees wide and centred on multiples of 18. An angle of 355 gives 19.7,
    // rounds to 20 and wraps to place 0; without the remainder it would index past the table.
    const int step = int(std::lround(pointAngle(p.x, p.y) / 18.0)) % 20;
    return numbers[std::size_t(step)];
}

int placeOf(int number)
{
    const auto& numbers = boardNumbersCounterClockwise();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] == number)
            return int(i);
    }
    return 0;
}

} // namespace

DoubleLanding doubleLanding(int value, BoardPoint at)
{
    const DartScore s = pointScore(at.x, at.y);
    if (hitsTrainingTarget(s, {value, TargetRing::Double}))
        return DoubleLanding::Hit;
    const double r = pointRadius(at.x, at.y);
    if (value == bullNumber)
        return r <= outerBullEdge ? DoubleLanding::Inside : DoubleLanding::Outside;
    if (r > doubleOuterEdge)
        return DoubleLanding::Outside;
    // This close to the centre the angle no longer tells a number, so the bulls are sorted out
    // before nearestNumber is asked.
    if (r <= outerBullEdge)
        return DoubleLanding::Other;
    const int number = nearestNumber(at);
    const auto& numbers = boardNumbersCounterClockwise();
    const int place = placeOf(value);
    if (number == value)
        return r < doubleInnerEdge ? DoubleLanding::Inside : DoubleLanding::Other;
    // Counter-clockwise is the way the table runs.
    if (number == numbers[std::size_t((place + 1) % 20)])
        return DoubleLanding::Anticlockwise;
    // Adding 19 steps one place back without going negative: place 0 leads to 19.
    if (number == numbers[std::size_t((place + 19) % 20)])
        return DoubleLanding::Clockwise;
    return DoubleLanding::Other;
}

QList<DoubleAnalysis> analyseDoubles(const QList<TrainingDart>& darts)
{
    // sums runs parallel to result: entry i holds the summed offsets of result[i], so both must
    // grow together.
    QList<DoubleAnalysis> result;
    QList<BoardPoint> sums;
    for (const TrainingDart& dart : darts) {
        if (dart.target.ring != TargetRing::Double)
            continue;
        const int value = dart.target.value;
        qsizetype i = 0;
        while (i < result.size() && result[i].value != value)
            ++i;
        if (i == result.size()) {
            DoubleAnalysis fresh;
            fresh.value = value;
            result.append(fresh);
            sums.append(BoardPoint{});
        }
        DoubleAnalysis& a = result[i];
        ++a.darts;
        switch (doubleLanding(value, dart.at)) {
        case DoubleLanding::Hit:
            ++a.hits;
            break;
        case DoubleLanding::Inside:
            ++a.inside;
            break;
        case DoubleLanding::Outside:
            ++a.outside;
            break;
        case DoubleLanding::Clockwise:
            ++a.clockwise;
            break;
        case DoubleLanding::Anticlockwise:
            ++a.anticlockwise;
            break;
        case DoubleLanding::Other:
            ++a.other;
            break;
        }
        const BoardPoint aim = aimPoint(TargetRing::Double, value);
        sums[i].x += dart.at.x - aim.x;
        sums[i].y += dart.at.y - aim.y;
    }
    // Each entry was made for a dart, so the divisor is at least 1.
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i].meanOffset = {sums[i].x / result[i].darts, sums[i].y / result[i].darts};
    return result;
}

BoardPoint offsetInUnit(BoardPoint boardOffset, bool useCentimeters)
{
    const double factor = unitsPerPixel(useCentimeters);
    return {boardOffset.x * factor, boardOffset.y * factor};
}

} // namespace tavlo
