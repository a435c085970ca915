/*
 * Holds the rules of cricket as functions over a table of marks, with no view and no turn state. A
 * board number becomes a target index, markCricketScore adds a confirmed dart under that index,
 * and points are computed from the marks whenever they are needed. Winning and aiming therefore
 * rest on the same table.
 */
#include "match/cricketrules.h"

#include <algorithm>

namespace tavlo {

namespace {

constexpr int closedMarks = 3;

int numberOfIndex(int index)
{
    return index == 0 ? bullNumber : 21 - index;
}

std::size_t slot(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

int cricketIndex(int number)
{
    if (number == bullNumber)
        return 0;
    if (number >= 15 && number <= 20)
        return 21 - number;
    return -1;
}

int cricketValue(int index)
{
    if (index < 0 || index >= cricketTargets)
        return 0;
    return index == 0 ? bullNumber : 21 - index;
}

SideMarks CricketMarks::side(Side side) const
{
    SideMarks row{};
    for (int t = 0; t < cricketTargets; ++t)
        row[slot(t)] = at(t, side);
    return row;
}

int marksPoints(const SideMarks& marks)
{
    int points = 0;
    for (int t = 0; t < cricketTargets; ++t) {
        if (marks[slot(t)] > closedMarks)
            points += cricketValue(t) * (marks[slot(t)] - closedMarks);
    }
    return points;
}

int cricketPoints(const CricketMarks& marks, Side side)
{
    return marksPoints(marks.side(side));
}

MarkResult markCricketScore(CricketMarks& marks, bool simple, Side side, int multiplier, int number)
{
    MarkResult result;
    const int t = cricketIndex(number);
    if (t < 0 || multiplier < 1)
        return result;

    int& count = marks.marks[slot(t)][slot(sideIndex(side))];
    const int before = count;
    // The full multiplier goes in first so that the marks added can be reported as thrown; any
    // excess that may not score is taken off below.
    count = before + multiplier;
    const int after = count;
    result.index = t;
    result.added = after - before;

    if (!simple && after > closedMarks) {
        // From 2 marks a treble makes 5. If the other side is still open, 5 stays and two marks
        // score; if it has closed, max(2, 3) leaves 3. A side already holding 5 falls back to 5
        // and keeps its earlier points.
        if (marks.at(t, otherSide(side)) < closedMarks)
            result.pointsChanged = true;
        else
            count = std::max(before, closedMarks);
    }
    result.marks = count;
    return result;
}

bool cricketWon(const CricketMarks& marks, bool simple, Side side)
{
    for (int t = 0; t < cricketTargets; ++t) {
        if (marks.at(t, side) < closedMarks)
            return false;
    }
    // Level points are enough for the side that has closed everything.
    return simple || cricketPoints(marks, side) >= cricketPoints(marks, otherSide(side));
}

std::optional<BoardPoint> nextCricketTarget(const CricketMarks& marks, bool simple, Side side,
                                            const std::array<std::optional<DartScore>, 3>& turnDarts)
{
    const Side opponent = otherSide(side);

    // A copy, so the darts of an unconfirmed turn steer the aim without touching the real marks.
    SideMarks working = marks.side(side);
    for (const std::optional<DartScore>& dart : turnDarts) {
        if (!dart)
            continue;
        const int t = cricketIndex(dart->number);
        if (t >= 0)
            working[slot(t)] += dart->multiplier;
    }

    // Level points count as not ahead, so the side keeps looking for points.
    const bool notAhead = marksPoints(working) <= cricketPoints(marks, opponent);

    // Points first: a number this side holds and the opponent has not closed.
    if (!simple && notAhead) {
        for (int t = 1; t < cricketTargets; ++t) {
            if (working[slot(t)] >= closedMarks && marks.at(t, opponent) < closedMarks)
                return aimPoint(TargetRing::Single, numberOfIndex(t));
        }
    }

    for (int t = 0; t < cricketTargets; ++t) {
        if (working[slot(t)] >= closedMarks)
            continue;
        if (t == 0)
            return BoardPoint{0.0, 0.0};
        // An untouched number needs three marks, which one treble gives; with one or two already
        // there, a single is the target.
        return aimPoint(working[slot(t)] == 0 ? TargetRing::Triple : TargetRing::Single, numberOfIndex(t));
    }

    if (notAhead)
        return BoardPoint{0.0, 0.0};
    return std::nullopt;
}

} // namespace tavlo
