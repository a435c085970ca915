#pragma once

#include "board/geometry.h"
#include "match/checkoutchart.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tavlo {

class CheckoutChart;

// One of the three dart markers of a side, as the '01 rules see it.
struct MarkedDart {
    bool shown = false;    // the marker is visible: it holds a dart of this turn
    bool parked = false;   // the marker holds no dart (markerHoldsNoDart)
    BoardPoint point;      // hot spot
};
using MarkedDarts = std::array<MarkedDart, 3>;

// Index of the first shown dart that doubles in (inner bull, or the double
// ring on a number, not a wire wedge), or -1.
int firstDoubleDart(const MarkedDarts& darts);

enum class X01Outcome { Continue, Bust, Win };
// After a confirmed turn: bust when the score left is below 0 or is 1, or is
// 0 with double out and a last dart that is no double; a win on 0 otherwise.
X01Outcome checkBustOrWin01(int remaining, bool doubleOut, int lastMultiplier);

// Whether the turn's points may become the game's best set (side 2 only):
// score left above 1, exactly 0, or exactly 1 without double out. A busted
// turn never counts (checked by the caller from the outcome).
bool countsForBestSet(int remaining, bool doubleOut);

// The score column after a turn that did not win: "*" appended when the
// score did not change, else a line break and the new score.
QString extendScoreColumn(const QString& column, int before, int after);

// The live text while a turn's darts are marked: who threw what for how
// many points, and what to throw next.
QString liveTurnText(const QString& name, const MarkedDarts& darts, int dartsPlaced, bool doubledIn, int left,
                     OutRule outRule, const CheckoutChart& chart);

// The hints appended at the start of a person's turn ("Best Out: ",
// "Recommend T20 next.", "You have not yet doubled in.").
QString turnStartHints(int left, bool doubledIn, OutRule outRule, const CheckoutChart& chart);

// The five titles of each exclamation.
const QStringList& didNotDoubleInTitles();
const QStringList& doubledInTitles();
const QStringList& bustTitles();

// The computer's summary sentence: "I threw: Triple 20, Single 5, and
// Single 20 for 85 points." with " (dart(s) withheld)" when fewer than three
// darts were thrown; "I threw no dart this turn." when none was.
QString throwSummary(const QString& name, const QStringList& dartTexts, int points);

} // namespace tavlo
