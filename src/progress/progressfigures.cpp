/*
 * Turns stored weeks and games into lines of dated values, each with a moving average. The three
 * line functions slide a window over their list: an entry joins the running sums once and leaves
 * them at most once, from the front. That only works if the lists run from oldest to newest. The
 * remaining functions reduce weeks to a count and a sum, the form weeklyRatio() divides.
 */
#include "progress/progressfigures.h"

namespace tavlo {

namespace {

QDateTime startOfDay(QDate day)
{
    // As the store gives the times of games: UTC, which shifts no hour.
    return QDateTime(day, QTime(0, 0), Qt::UTC);
}

} // namespace

// The average divides summed sums by summed counts, so busy weeks weigh more. With scale 100,
// weeks of 10 in 100 and 30 in 50 give 10 and 60, but an average of 40 in 150, about 26.7.
ProgressLine weeklyRatio(const QList<WeekSums>& weeks, double scale)
{
    ProgressLine line;
    qsizetype first = 0;
    double windowCount = 0;
    double windowSum = 0;
    for (qsizetype i = 0; i < weeks.size(); ++i) {
        const WeekSums& week = weeks[i];
        windowCount += week.count;
        windowSum += week.sum;
        const QDate oldest = week.weekStart.addDays(-7 * (movingAverageWeeks - 1));
        // Stops at week i at the latest while movingAverageWeeks is at least 1, so first needs no
        // bounds check.
        while (weeks[first].weekStart < oldest) {
            windowCount -= weeks[first].count;
            windowSum -= weeks[first].sum;
            ++first;
        }
        // An empty week gets no point, but only after the window has moved on.
        if (week.count <= 0)
            continue;
        const QDateTime at = startOfDay(week.weekStart);
        line.values.append({at, scale * week.sum / week.count});
        line.movingAverage.append({at, scale * windowSum / windowCount});
    }
    return line;
}

ProgressLine x01Averages(const QList<X01Game>& games)
{
    ProgressLine line;
    qsizetype first = 0;
    double points = 0;
    double darts = 0;
    for (qsizetype i = 0; i < games.size(); ++i) {
        const X01Game& game = games[i];
        points += game.points;
        darts += game.darts;
        const QDateTime oldest = game.started.addDays(-7 * movingAverageWeeks);
        // A game exactly movingAverageWeeks weeks old already drops out.
        while (games[first].started <= oldest) {
            points -= games[first].points;
            darts -= games[first].darts;
            ++first;
        }
        if (game.darts <= 0)
            continue;
        line.values.append({game.started, 3.0 * game.points / game.darts});
        // Weighted by darts: 501 in 15 and 301 in 21 give 3.0 * 802 / 36 = 66.83, not the mean of
        // 100.20 and 43.00.
        line.movingAverage.append({game.started, 3.0 * points / darts});
    }
    return line;
}

ProgressLine trainingScores(const QList<TrainingRecord>& games)
{
    ProgressLine line;
    qsizetype first = 0;
    double sum = 0;
    for (qsizetype i = 0; i < games.size(); ++i) {
        const TrainingRecord& game = games[i];
        sum += game.score;
        const QDateTime oldest = game.played.addDays(-7 * movingAverageWeeks);
        while (games[first].played <= oldest) {
            sum -= games[first].score;
            ++first;
        }
        line.values.append({game.played, double(game.score)});
        // Games first to i are in the window: with first 2 and i 5, that is 4.
        line.movingAverage.append({game.played, sum / double(i + 1 - first)});
    }
    return line;
}

QList<WeekSums> practiceHits(const PracticeWeeks& practice)
{
    QList<WeekSums> weeks;
    for (const PracticeWeek& week : practice.weeks)
        weeks.append({week.weekStart, double(week.darts), double(week.hits)});
    return weeks;
}

QList<WeekSums> practiceDistances(const PracticeWeeks& practice)
{
    QList<WeekSums> weeks;
    for (const PracticeWeek& week : practice.weeks)
        weeks.append({week.weekStart, double(week.darts), week.distanceSum});
    return weeks;
}

// The ratio is points per dart; a scale of 3 makes it a three-dart average.
QList<WeekSums> x01FirstNineWeeks(const QList<X01Week>& weeks)
{
    QList<WeekSums> sums;
    for (const X01Week& week : weeks)
        sums.append({week.weekStart, double(week.firstNineDarts), double(week.firstNinePoints)});
    return sums;
}

QList<WeekSums> x01CheckoutWeeks(const QList<X01Week>& weeks)
{
    QList<WeekSums> sums;
    for (const X01Week& week : weeks)
        sums.append({week.weekStart, double(week.dartsAtDouble), double(week.checkouts)});
    return sums;
}

} // namespace tavlo
