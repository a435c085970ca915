#pragma once

// Personal checkout advice: for every score a player can have left, the aim
// of the first dart that finishes the leg in the fewest turns on average
// for this player's scatter, under double out, found exactly by solving the
// decision process of the game's states. No widgets; worked out on a worker.

#include "match/checkoutchart.h"
#include "review/aimoutcomes.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tavlo {

inline constexpr int adviceHighestScore = 501;

struct CheckoutAdviceOptions {
    // The chart's first dart for a score, if the chart has one: when it is
    // within preferenceMargin expected turns of the best aim it is advised
    // instead, so the advice keeps to the route players know where it costs
    // next to nothing.
    std::function<std::optional<DartScore>(int score)> preferredFirstDart;
    double preferenceMargin = 0.001;
    // The chart's route for a score (empty for none): the chance of
    // finishing within the turn when every dart is thrown at the first dart
    // of the chart's route for the score then left.
    std::function<Route(int score)> chartRoute;
    // Asked now and then; when it says so the solution stops where it is
    // and what comes back is not to be used.
    std::function<bool()> stop;
};

// The advice for one score at the start of a turn.
struct ScoreAdvice {
    int score = 0;
    // The advised first aim: its index in the outcome lists, its bed and
    // the point to aim at (the bed less the player's bias).
    int aimIndex = -1;
    DartScore firstAim;
    BoardPoint aimPoint;
    // The chance of finishing within this turn with the advised aims.
    double finishChance = 0.0;
    // The same when keeping to the chart's routes; below 0 without a chart.
    double chartFinishChance = -1.0;
    // Expected turns to finish from here, counting this one: the best any
    // aim gives, and with the advised first aim.
    double expectedTurns = 0.0;
    double aimTurns = 0.0;
    // Expected darts to finish from here: every dart of a turn that does not
    // finish, and the darts of the finishing turn.
    double expectedDarts = 0.0;
};

class CheckoutAdvice {
public:
    // Advice for 2 to 501; entry s of scores() is score s (0 and 1 empty).
    const std::vector<ScoreAdvice>& scores() const { return m_scores; }
    const ScoreAdvice& at(int score) const { return m_scores[std::size_t(score)]; }
    const std::vector<AimOutcomes>& aims() const { return m_aims; }
    // The best aim (an index into aims()) with dartsLeft (1 to 3) darts left
    // in a turn begun at turnStart and scoreLeft (2 to turnStart) left.
    int aimIndexAt(int scoreLeft, int dartsLeft, int turnStart) const;
    // The chance to finish within the turn from there, with the best aims.
    double finishChanceAt(int scoreLeft, int dartsLeft, int turnStart) const;
    // The same when keeping to the chart's routes; below 0 without a chart.
    double chartFinishChanceAt(int scoreLeft, int dartsLeft) const;
    // The expected turns after the current one when the next dart is aimed
    // at `aim` (an index into aims()) and the best aims follow.
    double turnsAfterAim(int aim, int scoreLeft, int dartsLeft, int turnStart) const;
    // Whether aiming the next dart at `bed` costs at most `margin` expected
    // turns more than the best aim: the two agree for the player.
    bool costsNextToNothing(DartScore bed, int scoreLeft, int dartsLeft, int turnStart, double margin = 0.001) const;
    // "From 501: 6.0 turns on average (18.1 darts)".
    QString fromStartText(int score = adviceHighestScore) const;

private:
    friend CheckoutAdvice solveCheckoutAdvice(std::vector<AimOutcomes>, const CheckoutAdviceOptions&);
    std::vector<ScoreAdvice> m_scores;
    std::vector<AimOutcomes> m_aims;
    // Per turn start t: the aim for each score left with one and two darts.
    std::vector<std::vector<int>> m_oneDart;
    std::vector<std::vector<int>> m_twoDarts;
    // The chances to finish within the turn with them.
    std::vector<std::vector<double>> m_oneDartFinish;
    std::vector<std::vector<double>> m_twoDartsFinish;
    // The expected turns after the current one from each score left with
    // one and two darts, per turn start.
    std::vector<std::vector<double>> m_oneDartTurns;
    std::vector<std::vector<double>> m_twoDartsTurns;
    // The chart's chance by darts left (index 0 for one dart).
    std::array<std::vector<double>, 3> m_chartChance;
};

// A chance as the player reads it: whole percents, "<1%" for a chance that
// rounds to none but is not negligible, "0%" for one that is, ">99%" for
// one that rounds to a certainty without being one.
QString chanceText(double chance);

// The exact solution over the given outcome lists: expected turns from each
// score, score by score upwards; a bust (below 0, 1 left, or 0 on a dart
// that is not a double, the inner bull counting as one) returns to the
// turn's start and ends the turn.
CheckoutAdvice solveCheckoutAdvice(std::vector<AimOutcomes> aims, const CheckoutAdviceOptions& options = {});

// The advice for a player's fitted scatter.
CheckoutAdvice checkoutAdvice(const Scatter& scatter, const CheckoutAdviceOptions& options = {});

} // namespace tavlo
