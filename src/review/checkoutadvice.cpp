#include "review/checkoutadvice.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavlo {

namespace {

// A value that depends on the expected turns x from the turn's own start
// (which a bust returns to): a + b x.
struct Affine {
    double a = 0.0;
    double b = 0.0;
    double at(double x) const { return a + b * x; }
};

struct Dart {
    int points;
    bool finishes; // a double (or the inner bull): may end the leg
    double probability;
};

using Lists = std::vector<std::vector<Dart>>;

// The value of a state: expected turns after the current one and expected
// darts from here, both affine in those from the turn's start, and the
// chance to finish within the turn.
struct Value {
    Affine turns;
    Affine darts;
    double finish = 0.0;
};

// Aims whose expected turns differ by less than this are equal in turns;
// the darts decide between them.
constexpr double sameTurns = 1e-12;

// Scores from which one dart (two darts) can neither finish nor bust: the
// best aim there does not depend on where the turn began.
constexpr int oneDartSafe = 62;
constexpr int twoDartsSafe = 122;

int aimOfBed(const std::vector<AimOutcomes>& aims, DartScore bed)
{
    for (std::size_t i = 0; i < aims.size(); ++i)
        if (aims[i].target.bed == bed && !aims[i].target.innerSingle)
            return int(i);
    return -1;
}

} // namespace

int CheckoutAdvice::aimIndexAt(int scoreLeft, int dartsLeft, int turnStart) const
{
    if (dartsLeft >= 3)
        return m_scores[std::size_t(turnStart)].aimIndex;
    const auto& table = dartsLeft == 2 ? m_twoDarts : m_oneDart;
    return table[std::size_t(turnStart)][std::size_t(scoreLeft)];
}

double CheckoutAdvice::finishChanceAt(int scoreLeft, int dartsLeft, int turnStart) const
{
    if (dartsLeft >= 3)
        return m_scores[std::size_t(turnStart)].finishChance;
    const auto& table = dartsLeft == 2 ? m_twoDartsFinish : m_oneDartFinish;
    return table[std::size_t(turnStart)][std::size_t(scoreLeft)];
}

double CheckoutAdvice::chartFinishChanceAt(int scoreLeft, int dartsLeft) const
{
    const std::vector<double>& chances = m_chartChance[std::size_t(std::clamp(dartsLeft, 1, 3) - 1)];
    return chances.empty() ? -1.0 : chances[std::size_t(scoreLeft)];
}

double CheckoutAdvice::turnsAfterAim(int aim, int scoreLeft, int dartsLeft, int turnStart) const
{
    const double fromStart = m_scores[std::size_t(turnStart)].expectedTurns;
    double v = 0.0;
    for (const Outcome& o : m_aims[std::size_t(aim)].outcomes) {
        const int left = scoreLeft - o.score.points();
        if (left == 0 && o.score.multiplier == 2)
            continue;
        double next = fromStart; // a bust: the turn begins again next turn
        if (left >= 2) {
            if (dartsLeft >= 3)
                next = m_twoDartsTurns[std::size_t(turnStart)][std::size_t(left)];
            else if (dartsLeft == 2)
                next = m_oneDartTurns[std::size_t(turnStart)][std::size_t(left)];
            else
                next = m_scores[std::size_t(left)].expectedTurns;
        }
        v += o.probability * next;
    }
    return v;
}

bool CheckoutAdvice::costsNextToNothing(DartScore bed, int scoreLeft, int dartsLeft, int turnStart, double margin) const
{
    int aim = -1;
    for (std::size_t i = 0; i < m_aims.size(); ++i)
        if (m_aims[i].target.bed == bed && !m_aims[i].target.innerSingle)
            aim = int(i);
    if (aim < 0)
        return false;
    const int best = aimIndexAt(scoreLeft, dartsLeft, turnStart);
    return turnsAfterAim(aim, scoreLeft, dartsLeft, turnStart)
        <= turnsAfterAim(best, scoreLeft, dartsLeft, turnStart) + margin;
}

QString chanceText(double chance)
{
    // Below a chance in a thousand the finish is not worth a thought.
    if (chance < 0.001)
        return QStringLiteral("0%");
    if (chance < 0.005)
        return QStringLiteral("<1%");
    if (chance < 1.0 - 1e-9 && chance >= 0.995)
        return QStringLiteral(">99%");
    return QStringLiteral("%1%").arg(int(std::lround(100.0 * std::min(chance, 1.0))));
}

QString CheckoutAdvice::fromStartText(int score) const
{
    const ScoreAdvice& a = at(score);
    return QCoreApplication::translate("CheckoutAdvice", "From %1: %2 turns on average (%3 darts)")
        .arg(score)
        .arg(a.expectedTurns, 0, 'f', 1)
        .arg(a.expectedDarts, 0, 'f', 1);
}

CheckoutAdvice solveCheckoutAdvice(std::vector<AimOutcomes> aims, const CheckoutAdviceOptions& options)
{
    constexpr int top = adviceHighestScore;
    const int aimCount = int(aims.size());
    Lists lists(aims.size());
    for (std::size_t i = 0; i < aims.size(); ++i)
        for (const Outcome& o : aims[i].outcomes)
            lists[i].push_back({o.score.points(), o.score.multiplier == 2, o.probability});

    CheckoutAdvice advice;
    advice.m_scores.resize(top + 1);
    advice.m_oneDart.resize(top + 1);
    advice.m_twoDarts.resize(top + 1);
    advice.m_oneDartFinish.resize(top + 1);
    advice.m_twoDartsFinish.resize(top + 1);
    advice.m_oneDartTurns.resize(top + 1);
    advice.m_twoDartsTurns.resize(top + 1);

    std::vector<double> turns(top + 1, 0.0);
    std::vector<double> darts(top + 1, 0.0);
    // The best aim and its values where they do not depend on the turn's
    // start, for one and two darts left.
    std::vector<int> safeAim1(top + 1, -1), safeAim2(top + 1, -1);
    std::vector<Value> safe1(top + 1), safe2(top + 1);

    std::vector<Value> l1(top + 1), l2(top + 1);
    std::vector<int> a1(top + 1), a2(top + 1);

    // One dart from s aimed at `aim` with `unthrown` darts of the turn after
    // it, given the values of the states a dart can leave (s - v >= 2).
    auto dartValue = [&](int aim, int s, int unthrown, auto&& next) {
        Value v;
        v.darts.a = 1.0;
        for (const Dart& d : lists[std::size_t(aim)]) {
            const int left = s - d.points;
            if (left == 0 && d.finishes) {
                v.finish += d.probability;
                continue;
            }
            if (left < 2) {
                // Bust: back to the turn's start; the darts not thrown count.
                v.turns.b += d.probability;
                v.darts.a += d.probability * unthrown;
                v.darts.b += d.probability;
                continue;
            }
            const Value& n = next(left);
            v.turns.a += d.probability * n.turns.a;
            v.turns.b += d.probability * n.turns.b;
            v.darts.a += d.probability * n.darts.a;
            v.darts.b += d.probability * n.darts.b;
            v.finish += d.probability * n.finish;
        }
        return v;
    };
    // The outcome lists once more as one row of chances per aim over every
    // score any aim can make, so that the expected turns of every aim at a
    // state are one pass over contiguous rows.
    std::vector<DartScore> kinds;
    for (const AimOutcomes& a : aims)
        for (const Outcome& o : a.outcomes)
            if (std::find(kinds.begin(), kinds.end(), o.score) == kinds.end())
                kinds.push_back(o.score);
    const std::size_t kindCount = kinds.size();
    std::vector<double> chances(aims.size() * kindCount, 0.0);
    for (std::size_t i = 0; i < aims.size(); ++i)
        for (const Outcome& o : aims[i].outcomes)
            chances[i * kindCount + std::size_t(std::find(kinds.begin(), kinds.end(), o.score) - kinds.begin())]
                += o.probability;
    std::vector<double> kindValue(kindCount);
    std::vector<double> aimTurns(aims.size());

    // The aim with the fewest expected turns at x; of aims equal in turns,
    // the one with the fewest darts at y.
    auto bestAim = [&](int s, int unthrown, double x, double y, auto&& next, Value& best) {
        for (std::size_t k = 0; k < kindCount; ++k) {
            const int left = s - kinds[k].points();
            if (left == 0 && kinds[k].multiplier == 2)
                kindValue[k] = 0.0;
            else if (left < 2)
                kindValue[k] = x;
            else
                kindValue[k] = next(left).turns.at(x);
        }
        double bestTurns = std::numeric_limits<double>::infinity();
        for (int aim = 0; aim < aimCount; ++aim) {
            const double* row = chances.data() + std::size_t(aim) * kindCount;
            double v = 0.0;
            for (std::size_t k = 0; k < kindCount; ++k)
                v += row[k] * kindValue[k];
            aimTurns[std::size_t(aim)] = v;
            bestTurns = std::min(bestTurns, v);
        }
        int bestIndex = -1;
        double bestDarts = std::numeric_limits<double>::infinity();
        for (int aim = 0; aim < aimCount; ++aim) {
            if (aimTurns[std::size_t(aim)] > bestTurns + sameTurns)
                continue;
            Value v = dartValue(aim, s, unthrown, next);
            if (bestIndex < 0 || v.darts.at(y) < bestDarts - sameTurns) {
                bestDarts = v.darts.at(y);
                bestIndex = aim;
                best = v;
            }
        }
        return bestIndex;
    };

    for (int t = 2; t <= top; ++t) {
        if (options.stop && options.stop())
            return advice;
        // With one dart left, the next state is the start of the next turn.
        Value nextTurn;
        auto afterOne = [&](int left) -> const Value& {
            if (left < t) {
                nextTurn.turns = {turns[std::size_t(left)], 0.0};
                nextTurn.darts = {darts[std::size_t(left)], 0.0};
            } else {
                nextTurn.turns = {0.0, 1.0};
                nextTurn.darts = {0.0, 1.0};
            }
            return nextTurn;
        };
        auto afterTwo = [&](int left) -> const Value& { return l1[std::size_t(left)]; };
        auto afterThree = [&](int left) -> const Value& { return l2[std::size_t(left)]; };
        double x = t > 2 ? turns[std::size_t(t - 1)] : 1.0;
        double y = t > 2 ? darts[std::size_t(t - 1)] : 1.0;
        Value first;
        int firstAim = 0;
        // Policy iteration on x and y, the expected turns and darts from t:
        // choose the aims that are best at them, value those aims exactly;
        // a few rounds settle it.
        for (int round = 0; round < 100; ++round) {
            for (int s = 2; s <= t; ++s) {
                if (s < t && s >= oneDartSafe) {
                    l1[std::size_t(s)] = safe1[std::size_t(s)];
                    a1[std::size_t(s)] = safeAim1[std::size_t(s)];
                } else {
                    a1[std::size_t(s)] = bestAim(s, 0, x, y, afterOne, l1[std::size_t(s)]);
                }
            }
            for (int s = 2; s <= t; ++s) {
                if (s < t && s >= twoDartsSafe) {
                    l2[std::size_t(s)] = safe2[std::size_t(s)];
                    a2[std::size_t(s)] = safeAim2[std::size_t(s)];
                } else {
                    a2[std::size_t(s)] = bestAim(s, 1, x, y, afterTwo, l2[std::size_t(s)]);
                }
            }
            firstAim = bestAim(t, 2, x, y, afterThree, first);
            const double nextX = (1.0 + first.turns.a) / (1.0 - first.turns.b);
            const double nextY = first.darts.a / (1.0 - first.darts.b);
            const bool settled = std::abs(nextX - x) < 1e-12 && std::abs(nextY - y) < 1e-9;
            x = nextX;
            y = nextY;
            if (settled)
                break;
        }
        turns[std::size_t(t)] = x;

        ScoreAdvice& out = advice.m_scores[std::size_t(t)];
        out.score = t;
        out.expectedTurns = x;
        out.aimTurns = x;
        int advised = firstAim;
        Value chosen = first;
        if (options.preferredFirstDart) {
            if (const std::optional<DartScore> chart = options.preferredFirstDart(t)) {
                const int preferred = aimOfBed(aims, *chart);
                if (preferred >= 0 && preferred != firstAim) {
                    const Value v = dartValue(preferred, t, 2, afterThree);
                    const double value = 1.0 + v.turns.at(x);
                    if (value <= x + options.preferenceMargin) {
                        advised = preferred;
                        chosen = v;
                        out.aimTurns = value;
                    }
                }
            }
        }
        darts[std::size_t(t)] = chosen.darts.a / (1.0 - chosen.darts.b);
        out.aimIndex = advised;
        out.firstAim = aims[std::size_t(advised)].target.bed;
        out.aimPoint = aims[std::size_t(advised)].aim;
        out.finishChance = chosen.finish;
        out.expectedDarts = darts[std::size_t(t)];
        advice.m_oneDart[std::size_t(t)].assign(a1.begin(), a1.begin() + t + 1);
        advice.m_twoDarts[std::size_t(t)].assign(a2.begin(), a2.begin() + t + 1);
        auto& finish1 = advice.m_oneDartFinish[std::size_t(t)];
        auto& finish2 = advice.m_twoDartsFinish[std::size_t(t)];
        finish1.resize(std::size_t(t) + 1);
        finish2.resize(std::size_t(t) + 1);
        auto& turns1 = advice.m_oneDartTurns[std::size_t(t)];
        auto& turns2 = advice.m_twoDartsTurns[std::size_t(t)];
        turns1.resize(std::size_t(t) + 1);
        turns2.resize(std::size_t(t) + 1);
        for (int s = 2; s <= t; ++s) {
            finish1[std::size_t(s)] = l1[std::size_t(s)].finish;
            finish2[std::size_t(s)] = l2[std::size_t(s)].finish;
            turns1[std::size_t(s)] = l1[std::size_t(s)].turns.at(x);
            turns2[std::size_t(s)] = l2[std::size_t(s)].turns.at(x);
        }

        // From t on, one dart (two darts) left at t no longer depends on
        // where the turn began, when no dart from there can finish or bust.
        auto settledValue = [&](const Value& v) {
            Value s;
            s.turns = {v.turns.at(x), 0.0};
            s.darts = {v.darts.at(darts[std::size_t(t)]), 0.0};
            s.finish = v.finish;
            return s;
        };
        if (t >= oneDartSafe) {
            safeAim1[std::size_t(t)] = a1[std::size_t(t)];
            safe1[std::size_t(t)] = settledValue(l1[std::size_t(t)]);
        }
        if (t >= twoDartsSafe) {
            safeAim2[std::size_t(t)] = a2[std::size_t(t)];
            safe2[std::size_t(t)] = settledValue(l2[std::size_t(t)]);
        }
    }

    // The chart's chance: each dart at the first dart of the chart's route
    // for the score left; a bust or the turn's end is no finish.
    if (options.chartRoute) {
        std::vector<int> chartAim(top + 1, -1);
        for (int s = 2; s <= top; ++s) {
            const Route route = options.chartRoute(s);
            if (!route.isEmpty())
                chartAim[std::size_t(s)] = aimOfBed(aims, route.first());
        }
        std::vector<double> previous(top + 1, 0.0), current(top + 1, 0.0);
        for (int d = 1; d <= 3; ++d) {
            for (int s = 2; s <= top; ++s) {
                const int aim = chartAim[std::size_t(s)];
                double p = 0.0;
                if (aim >= 0) {
                    for (const Dart& dart : lists[std::size_t(aim)]) {
                        const int left = s - dart.points;
                        if (left == 0 && dart.finishes)
                            p += dart.probability;
                        else if (left >= 2)
                            p += dart.probability * previous[std::size_t(left)];
                    }
                }
                current[std::size_t(s)] = p;
            }
            std::swap(previous, current);
            advice.m_chartChance[std::size_t(d - 1)] = previous;
        }
        for (int s = 2; s <= top; ++s)
            advice.m_scores[std::size_t(s)].chartFinishChance = previous[std::size_t(s)];
    }

    advice.m_aims = std::move(aims);
    return advice;
}

CheckoutAdvice checkoutAdvice(const Scatter& scatter, const CheckoutAdviceOptions& options)
{
    return solveCheckoutAdvice(aimOutcomes(scatter), options);
}

} // namespace tavlo
