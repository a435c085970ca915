#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tavlo {

// One side's turn of an '01 leg as the statistics count it: the score left
// before it and, dart by dart, the points each took off the score as thrown
// (0 for a dart before the side has doubled in). A bust turn scores nothing,
// but its darts count as thrown.
struct X01Turn {
    int leftBefore = 0;
    std::vector<int> dartPoints;
    bool bust = false;

    int points() const;
};

// One side's turns of a leg, in order; won when its last turn checked out.
struct X01Leg {
    std::vector<X01Turn> turns;
    bool doubleOut = false;
    bool won = false;
};

// The figures darts players compare, for one side over its legs.
struct X01Statistics {
    int darts = 0;
    int points = 0;
    int firstNineDarts = 0;
    int firstNinePoints = 0;
    // Legs won by a checkout, and darts thrown under Double Out while the
    // score left was a one-dart finish.
    int checkouts = 0;
    int dartsAtDouble = 0;
    // Turns by band: 60 to 99, 100 to 139, 140 to 179, and 180.
    int sixtyPlus = 0;
    int tonPlus = 0;
    int tonFortyPlus = 0;
    int oneEighties = 0;
    int highestTurn = 0;
    int highestCheckout = 0;
    // The fewest darts of a leg won; none while no leg is won.
    std::optional<int> bestLeg;
    int legsWon = 0;
    int dartsInLegsWon = 0;

    // 3 x points / darts; 0 before a dart is thrown.
    double threeDartAverage() const;
    // The same over the first three turns of every leg.
    double firstNineAverage() const;
    // Checkouts per dart at a double, 0 to 100; none before a dart at a double.
    std::optional<double> checkoutPercentage() const;
    // "x / y (z%)", as the summary shows it; "0 / 0" before a dart at a double.
    QString checkoutText() const;
    // The darts of a leg won, on average; none while no leg is won.
    std::optional<double> dartsPerLegWon() const;

    // The figures of more legs added to these: sums add, highs and the
    // best leg take the better.
    X01Statistics& operator+=(const X01Statistics& more);
    friend bool operator==(const X01Statistics&, const X01Statistics&) = default;
};

// Whether a score left can be finished with one dart at a double: 2 to 40
// even, or the bull's 50.
constexpr bool oneDartFinish(int left)
{
    return left == 50 || (left >= 2 && left <= 40 && left % 2 == 0);
}

X01Statistics x01Statistics(const std::vector<X01Leg>& legs);

// One side's cricket figures: marks per round (one turn of up to three
// darts is a round) and the rounds of five marks or more.
struct CricketStatistics {
    int rounds = 0;
    int marks = 0;
    int roundsOfFivePlus = 0;

    double marksPerRound() const;

    CricketStatistics& operator+=(const CricketStatistics& more);
    friend bool operator==(const CricketStatistics&, const CricketStatistics&) = default;
};

// The marks of each of a side's rounds, in order.
CricketStatistics cricketStatistics(const std::vector<int>& marksPerRound);

} // namespace tavlo
