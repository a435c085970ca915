#pragma once

#include "board/geometry.h"
#include "base/gametypes.h"

#include <QString>

#include <array>
#include <optional>

namespace tavlo {

// Cricket targets by index: 0 the bull (25), 1 = 20, 2 = 19, ... 6 = 15.
inline constexpr int cricketTargets = 7;

// The target index of a board number: 0 for 25, 21 - n for 20 to 15, -1 for
// every other number (1 to 14, 0 for a wire).
int cricketIndex(int number);
// 25 for the bull, else 21 - index.
int cricketValue(int index);

using SideMarks = std::array<int, cricketTargets>;

// Marks of both sides: marks[index][sideIndex(side)]. They never decrease.
struct CricketMarks {
    std::array<std::array<int, 2>, cricketTargets> marks{};

    int at(int index, Side side) const { return marks[index][sideIndex(side)]; }
    SideMarks side(Side side) const;
};

// Value x (marks - 3) summed over the targets with more than three marks.
int marksPoints(const SideMarks& marks);
int cricketPoints(const CricketMarks& marks, Side side);

// What one confirmed dart did.
struct MarkResult {
    int index = -1;       // target index, -1 when the dart is on no target
    int added = 0;        // marks added, counted also beyond three (for the applause)
    int marks = 0;        // the side's marks on the target afterwards
    bool pointsChanged = false;  // "Standard": the side's points on this target changed
};

// Applies one confirmed dart (multiplier 1 to 3, number 1 to 25) of a side.
// In "Standard" marks beyond three score while the other side has not closed
// the target; on a target the other side has closed, marks beyond three
// thrown now are dropped (those held from earlier turns stay).
MarkResult markCricketScore(CricketMarks& marks, bool simple, Side side, int multiplier, int number);

// All seven closed, and in "Standard" at least as many points as the other
// side. A cricket turn never busts.
bool cricketWon(const CricketMarks& marks, bool simple, Side side);

// Where the side should aim next, given the darts of the turn already on the
// board (their scores; markers not shown are left out); nothing when the side
// is closed everywhere and strictly ahead on points.
std::optional<BoardPoint> nextCricketTarget(const CricketMarks& marks, bool simple, Side side,
                                            const std::array<std::optional<DartScore>, 3>& turnDarts);

} // namespace tavlo
