#pragma once

#include "store/matchstore.h"
#include "store/progressstore.h"
#include "store/trainingstore.h"

#include <QDateTime>
#include <QList>

namespace tavlo {

struct ProgressPoint {
    QDateTime at;
    double value = 0;
    friend bool operator==(const ProgressPoint&, const ProgressPoint&) = default;
};

// A line over time and its moving average over the last four weeks.
struct ProgressLine {
    QList<ProgressPoint> values;
    QList<ProgressPoint> movingAverage;
};

// How many weeks the moving average looks back, the week of the point
// included.
inline constexpr int movingAverageWeeks = 4;
// Fewer points than this make no line worth drawing.
inline constexpr int fewestPoints = 2;

// scale x sum / count of each week, placed at the week's Monday, and the
// moving average as scale x (the sums of the last four weeks) / (their
// counts), so that a busy week weighs more than a quiet one. Weeks without
// any count are left out.
ProgressLine weeklyRatio(const QList<WeekSums>& weeks, double scale);

// The three-dart average of each game, and its moving average over the
// games of the four weeks up to it: 3 x their points / their darts.
ProgressLine x01Averages(const QList<X01Game>& games);

// The score of each finished training game, and its moving average over
// the games of the four weeks up to it.
ProgressLine trainingScores(const QList<TrainingRecord>& games);

QList<WeekSums> practiceHits(const PracticeWeeks& practice);
QList<WeekSums> practiceDistances(const PracticeWeeks& practice);
// The weeks of '01 legs as sums for weeklyRatio: the first nine's points
// over its darts, and checkouts over darts at a double.
QList<WeekSums> x01FirstNineWeeks(const QList<X01Week>& weeks);
QList<WeekSums> x01CheckoutWeeks(const QList<X01Week>& weeks);

} // namespace tavlo
