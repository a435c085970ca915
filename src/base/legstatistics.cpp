/*
 * Turns recorded legs and cricket rounds into plain counts, from which averages and percentages
 * are worked out only when asked for. The stored figures are sums, highs and one minimum, so
 * adding the statistics of separate legs with += gives the same result as counting the legs
 * together. Ratios with nothing to divide by give 0 or no value.
 */
#include "base/legstatistics.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace tavlo {

namespace {

// The first nine darts of a leg are its first three turns.
constexpr std::size_t firstNineTurns = 3;

// Tests from the top down, so a turn falls into one band at most: 140 counts as tonFortyPlus and
// not as tonPlus too, and 59 or the 0 of a bust counts nowhere.
void countTurnBand(X01Statistics& s, int points)
{
    if (points == 180)
        ++s.oneEighties;
    else if (points >= 140)
        ++s.tonFortyPlus;
    else if (points >= 100)
        ++s.tonPlus;
    else if (points >= 60)
        ++s.sixtyPlus;
}

// The darts of a turn thrown while a double would have finished the leg.
int dartsAtDouble(const X01Turn& turn)
{
    // Tests the score left before each dart: with 60 left and darts of 20, 20 and 20, the first is
    // thrown at 60 and does not count, the next two at 40 and 20 do, which makes 2.
    int left = turn.leftBefore;
    int atDouble = 0;
    for (const int points : turn.dartPoints) {
        if (oneDartFinish(left))
            ++atDouble;
        // In a bust turn this can fall to 1 or below; oneDartFinish refuses such scores, so later
        // darts add nothing.
        left -= points;
    }
    return atDouble;
}

} // namespace

int X01Turn::points() const
{
    // The darts of a bust turn keep their thrown values, so the turn's score must be read here and
    // not summed from dartPoints.
    return bust ? 0 : std::accumulate(dartPoints.begin(), dartPoints.end(), 0);
}

double X01Statistics::threeDartAverage() const
{
    // The 3.0 keeps the division out of whole numbers: 501 points in 15 darts give 100.2.
    return darts == 0 ? 0.0 : 3.0 * points / darts;
}

double X01Statistics::firstNineAverage() const
{
    return firstNineDarts == 0 ? 0.0 : 3.0 * firstNinePoints / firstNineDarts;
}

std::optional<double> X01Statistics::checkoutPercentage() const
{
    if (dartsAtDouble == 0)
        return std::nullopt;
    return 100.0 * checkouts / dartsAtDouble;
}

QString X01Statistics::checkoutText() const
{
    const std::optional<double> percentage = checkoutPercentage();
    if (!percentage)
        return QCoreApplication::translate("X01Statistics", "%1 / %2")
            .arg(QString::number(checkouts), QString::number(dartsAtDouble));
    // 3 checkouts from 8 darts read "3 / 8 (37.5%)".
    return QCoreApplication::translate("X01Statistics", "%1 / %2 (%3%)")
        .arg(QString::number(checkouts), QString::number(dartsAtDouble), QString::number(*percentage, 'f', 1));
}

std::optional<double> X01Statistics::dartsPerLegWon() const
{
    if (legsWon == 0)
        return std::nullopt;
    return double(dartsInLegsWon) / legsWon;
}

// A new field needs its line here as well as in x01Statistics, or it is lost when figures are
// added up.
X01Statistics& X01Statistics::operator+=(const X01Statistics& more)
{
    darts += more.darts;
    points += more.points;
    firstNineDarts += more.firstNineDarts;
    firstNinePoints += more.firstNinePoints;
    checkouts += more.checkouts;
    dartsAtDouble += more.dartsAtDouble;
    sixtyPlus += more.sixtyPlus;
    tonPlus += more.tonPlus;
    tonFortyPlus += more.tonFortyPlus;
    oneEighties += more.oneEighties;
    highestTurn = std::max(highestTurn, more.highestTurn);
    highestCheckout = std::max(highestCheckout, more.highestCheckout);
    // No best leg on the other side leaves this one alone; taken as 0 it would beat every real
    // leg.
    if (more.bestLeg)
        bestLeg = bestLeg ? std::min(*bestLeg, *more.bestLeg) : *more.bestLeg;
    legsWon += more.legsWon;
    dartsInLegsWon += more.dartsInLegsWon;
    return *this;
}

X01Statistics x01Statistics(const std::vector<X01Leg>& legs)
{
    X01Statistics s;
    for (const X01Leg& leg : legs) {
        int legDarts = 0;
        for (std::size_t t = 0; t < leg.turns.size(); ++t) {
            const X01Turn& turn = leg.turns[t];
            const int darts = int(turn.dartPoints.size());
            const int points = turn.points();
            legDarts += darts;
            s.darts += darts;
            s.points += points;
            // Counts turns, not darts. A leg won sooner adds just the darts it had, so the average
            // still divides by darts really thrown.
            if (t < firstNineTurns) {
                s.firstNineDarts += darts;
                s.firstNinePoints += points;
            }
            countTurnBand(s, points);
            s.highestTurn = std::max(s.highestTurn, points);
            if (leg.doubleOut)
                s.dartsAtDouble += dartsAtDouble(turn);
        }
        // The empty check also guards the back() below, which needs at least one turn.
        if (!leg.won || leg.turns.empty())
            continue;
        ++s.legsWon;
        s.dartsInLegsWon += legDarts;
        s.bestLeg = s.bestLeg ? std::min(*s.bestLeg, legDarts) : legDarts;
        s.highestCheckout = std::max(s.highestCheckout, leg.turns.back().points());
        // Without Double Out no darts at a double were counted, so the win is left out here to
        // keep the checkout percentage a ratio of like things.
        if (leg.doubleOut)
            ++s.checkouts;
    }
    return s;
}

double CricketStatistics::marksPerRound() const
{
    return rounds == 0 ? 0.0 : double(marks) / rounds;
}

CricketStatistics& CricketStatistics::operator+=(const CricketStatistics& more)
{
    rounds += more.rounds;
    marks += more.marks;
    roundsOfFivePlus += more.roundsOfFivePlus;
    return *this;
}

CricketStatistics cricketStatistics(const std::vector<int>& marksPerRound)
{
    CricketStatistics s;
    // Rounds of 5, 2 and 7 marks give 3 rounds, 14 marks and 2 rounds of five or more.
    for (const int marks : marksPerRound) {
        ++s.rounds;
        s.marks += marks;
        if (marks >= 5)
            ++s.roundsOfFivePlus;
    }
    return s;
}

} // namespace tavlo
