/*
 * Plays a row of drawn finishes, each with a limited number of turns, and counts those made.
 * Marked darts are replayed from the points left at the start of the turn, and the target, the
 * count and the route text are read from that replay. Confirming a set runs the same replay and
 * then moves the game on: to the next turn, or to the next finish once this one is made or its
 * turns are used up.
 */
#include "practice/checkoutpractice.h"

#include "base/randomsource.h"
#include "practice/checkoutroutes.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavlo {

namespace {

constexpr int highestFinish = 170;

// The points a dart can score: 1 to 20, 21 to 60 on the doubles and
// trebles, 25 and 50 on the bulls.
QList<int> dartPoints()
{
    // The 0 stands for a dart that is not needed, so the sums also cover finishes of one or two
    // darts.
    QList<int> points{0};
    for (int n = 1; n <= 20; ++n)
        points << n << 2 * n << 3 * n;
    points << 25 << 50;
    return points;
}

bool isFinishingDouble(int points)
{
    return points == 50 || (points >= 2 && points <= 40 && points % 2 == 0);
}

} // namespace

bool CheckoutPractice::finishable(int points)
{
    if (points < 2 || points > highestFinish)
        return false;
    // Built once, on the first call, from two darts of any kind and a closing double. 170 is in it
    // as 60 + 60 + 50; 169 is not, since 50 would leave 119, which no two darts score.
    static const QList<bool> table = [] {
        QList<bool> can(highestFinish + 1, false);
        const QList<int> any = dartPoints();
        for (int a : any) {
            for (int b : any) {
                for (int d = 2; d <= 50; ++d) {
                    if (isFinishingDouble(d) && a + b + d <= highestFinish)
                        can[a + b + d] = true;
                }
            }
        }
        return can;
    }();
    return table[points];
}

QList<int> CheckoutPractice::finishesOf(CheckoutRange range)
{
    int low = 2;
    int high = highestFinish;
    switch (range) {
    case CheckoutRange::From41To60:
        low = 41;
        high = 60;
        break;
    case CheckoutRange::From61To100:
        low = 61;
        high = 100;
        break;
    case CheckoutRange::From101To170:
        low = 101;
        high = 170;
        break;
    case CheckoutRange::All:
        break;
    }
    QList<int> list;
    for (int p = low; p <= high; ++p) {
        if (finishable(p))
            list.append(p);
    }
    return list;
}

DartScore CheckoutPractice::plainAim(int left)
{
    if (left == 50)
        return {2, bullNumber};
    if (left >= 2 && left <= 40 && left % 2 == 0)
        return {2, left / 2};
    if (left > 1 && left <= 60) {
        // Looks for the single that leaves a double, trying the doubles in this order. 45 gives
        // single 5 for D20; 39 is too low for D20 and gives single 7 for D16.
        for (int d : {20, 16, 8, 4, 2, 1}) {
            const int single = left - 2 * d;
            if (single >= 1 && single <= 20)
                return {1, single};
        }
    }
    return {3, 20};
}

CheckoutPractice::CheckoutPractice(CheckoutRange range, RandomSource& random, const CheckoutRoutes* routes)
    : TrainingGame({TrainingKind::Checkout, int(range)}), m_routes(routes)
{
    const QList<int> pool = finishesOf(range);
    // The draws are independent of each other, so the same finish can come up more than once.
    for (int& finish : m_drawn)
        finish = pool[random.below(int(pool.size()))];
    m_left = m_drawn[0];
}

CheckoutPractice::CheckoutPractice(CheckoutRange range, const std::array<int, finishes>& drawn,
                                   const CheckoutRoutes* routes)
    : TrainingGame({TrainingKind::Checkout, int(range)}), m_routes(routes), m_drawn(drawn), m_left(drawn[0])
{
}

DartScore CheckoutPractice::aimFor(int left) const
{
    // A route's first dart is preferred. Without routes, or when the route is empty or its first
    // multiplier is not 1 to 3, plainAim() decides.
    if (m_routes && left >= 2 && left <= highestFinish) {
        const QList<DartScore> route = m_routes->route(left);
        if (!route.isEmpty() && route.first().multiplier >= 1 && route.first().multiplier <= 3)
            return route.first();
    }
    return plainAim(left);
}

CheckoutPractice::Walk CheckoutPractice::walk(const QList<BoardPoint>& darts, int count) const
{
    Walk w{m_left, 0, false, false};
    if (over())
        return {m_left, 0, true, false};
    for (int i = 0; i < count && !w.ended; ++i) {
        const DartScore s = pointScore(darts[i].x, darts[i].y);
        const int after = w.left - s.points();
        ++w.counted;
        // The turn is bust below zero, on 1, which no double can finish, or on zero without a
        // double. The points go back to the start of the turn: from 32, a single 16 and a single
        // 20 leave 32 again, with 2 darts counted.
        if (after < 0 || after == 1 || (after == 0 && s.multiplier != 2)) {
            w.left = m_left;
            w.ended = true;
        } else if (after == 0) {
            w.left = 0;
            w.ended = true;
            w.finished = true;
        } else {
            w.left = after;
        }
    }
    return w;
}

TrainingTarget CheckoutPractice::target(const QList<BoardPoint>& setSoFar) const
{
    // With three darts marked, the third dart's target; once the turn has
    // ended, the target of the dart that ended it.
    const int count = std::min<int>(setSoFar.size(), 2);
    Walk w = walk(setSoFar, count);
    // The ending has already set w.left to 0 or back to the start of the turn, so the walk is
    // repeated without its last dart to find what that dart was aimed at. A game that is over also
    // reports an ended walk, but with no darts, and is left out.
    if (w.ended && w.counted > 0)
        w = walk(setSoFar, w.counted - 1);
    return trainingTargetOf(aimFor(w.left));
}

int CheckoutPractice::countedDarts(const QList<BoardPoint>& marked) const
{
    return walk(marked, std::min<int>(marked.size(), 3)).counted;
}

QList<TrainingDart> CheckoutPractice::confirmSet(const QList<BoardPoint>& darts)
{
    QList<TrainingDart> counted;
    if (over())
        return counted;
    const Walk w = walk(darts, std::min<int>(darts.size(), 3));
    for (int i = 0; i < w.counted; ++i) {
        // Walking the first i darts gives the points that were left when dart i was thrown. This
        // relies on m_left still being the turn's start, so the game is moved on only after the
        // loop.
        const Walk before = walk(darts, i);
        counted.append({trainingTargetOf(aimFor(before.left)), darts[i]});
    }
    m_dartsThisFinish += w.counted;
    const auto nextFinish = [this] {
        m_dartsThisFinish = 0;
        m_turn = 0;
        ++m_index;
        // m_index may now be one past the last drawn finish; over() is then true and nothing is
        // left.
        m_left = m_index < finishes ? m_drawn[m_index] : 0;
    };
    if (w.finished) {
        ++m_made;
        // Takes in the darts of this finish's earlier turns too, so it must run before
        // nextFinish() clears them. Darts spent on a finish that is not made never reach this
        // total.
        m_dartsOfMade += m_dartsThisFinish;
        nextFinish();
    } else if (m_turn + 1 >= turnsPerFinish) {
        nextFinish();
    } else {
        ++m_turn;
        // After a bust w.left is the turn's starting value, so the next turn begins from the same
        // points.
        m_left = w.left;
    }
    return counted;
}

bool CheckoutPractice::over() const
{
    return m_index >= finishes;
}

TrainingScore CheckoutPractice::score() const
{
    return {m_made, m_dartsOfMade, true};
}

QString CheckoutPractice::statusText() const
{
    if (over()) {
        return QCoreApplication::translate("TrainingGame", "%1 of %2 finishes made.").arg(m_made).arg(finishes);
    }
    return QCoreApplication::translate("TrainingGame", "Finish %1 of %2: %3 left.")
               .arg(m_index + 1)
               .arg(finishes)
               .arg(m_left)
        + QLatin1Char('\n')
        + QCoreApplication::translate("TrainingGame", "Turn %1 of %2.").arg(m_turn + 1).arg(turnsPerFinish)
        + QLatin1Char('\n') + QCoreApplication::translate("TrainingGame", "Finishes made: %1.").arg(m_made);
}

QString CheckoutPractice::routeText(const QList<BoardPoint>& setSoFar) const
{
    if (!m_routes || over())
        return {};
    // With three darts marked and the finish still open, this gives the route for the points the
    // next turn would start from.
    const Walk w = walk(setSoFar, std::min<int>(setSoFar.size(), 3));
    if (w.ended || w.left < 2 || w.left > highestFinish)
        return {};
    return m_routes->text(w.left);
}

} // namespace tavlo
