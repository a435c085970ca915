#pragma once

#include "board/geometry.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace tavlo {

class CheckoutRoutes;
class RandomSource;

// The scored games of Practice mode.
enum class TrainingKind { AroundTheClock, Bobs27, Checkout, Doubles };

// Each kind's variants, numbered from 0 in the order the panel lists them.
enum class ClockVariant { Any, Doubles, Trebles };
enum class CheckoutRange { From41To60, From61To100, From101To170, All };
enum class DoublesOrder { Descending, Favourites };

// A training game as it is chosen and kept: its kind and the variant's
// number (ClockVariant, CheckoutRange or DoublesOrder; 0 for Bob's 27).
struct TrainingChoice {
    TrainingKind kind = TrainingKind::AroundTheClock;
    int variant = 0;
    friend bool operator==(const TrainingChoice&, const TrainingChoice&) = default;
};

// What a dart is aimed at: a number (25 the bull) and its ring, as
// practice targets are kept. The bull's double is the inner bull.
struct TrainingTarget {
    int value = 20;
    TargetRing ring = TargetRing::Single;
    friend bool operator==(const TrainingTarget&, const TrainingTarget&) = default;
};

// A counted dart of a confirmed set, with the target it was aimed at.
struct TrainingDart {
    TrainingTarget target;
    BoardPoint at;
    friend bool operator==(const TrainingDart&, const TrainingDart&) = default;
};

// How a game stands or ended: its score as the game counts it (darts
// needed, points, finishes made), the darts counted, and whether a
// higher score is the better one.
struct TrainingScore {
    int score = 0;
    int darts = 0;
    bool higherIsBetter = true;
    friend bool operator==(const TrainingScore&, const TrainingScore&) = default;
};

// The rules of one training game, widget-free: the target of each dart,
// what a confirmed set of up to three darts does to the score, and when
// the game is over. A set's darts are marked first and may be moved until
// the set is confirmed, so the targets are worked out from the darts of
// the set marked so far.
class TrainingGame {
public:
    virtual ~TrainingGame();

    TrainingChoice choice() const { return m_choice; }
    // The target of the next dart, given where the set's darts marked so
    // far landed (none to three; with three, the target the last one had).
    virtual TrainingTarget target(const QList<BoardPoint>& setSoFar) const = 0;
    // How many of the marked darts count: a set ends early in some games
    // (a finish or a bust ends a checkout turn).
    virtual int countedDarts(const QList<BoardPoint>& marked) const = 0;
    // Confirms the set: the counted darts with the targets they were
    // aimed at, in order; the score moves.
    virtual QList<TrainingDart> confirmSet(const QList<BoardPoint>& darts) = 0;
    virtual bool over() const = 0;
    virtual TrainingScore score() const = 0;
    // What the panel shows of the game now: the current target, the darts
    // so far, and the like, in whole sentences or short lines.
    virtual QString statusText() const = 0;
    // The route shown for the next dart, where the game has one (the
    // checkout practice); empty otherwise.
    virtual QString routeText(const QList<BoardPoint>& setSoFar) const;

protected:
    explicit TrainingGame(TrainingChoice choice) : m_choice(choice) {}

private:
    TrainingChoice m_choice;
};

// A new game of the choice; the checkout practice draws its finishes from
// `random`, which must outlive the game.
std::unique_ptr<TrainingGame> makeTrainingGame(TrainingChoice choice, RandomSource& random);

// The same, with the checkout practice showing and aiming by `routes`
// (the program's checkout chart; it must outlive the game). Without
// routes the checkout practice aims at the double of a score a double
// finishes, at the single that leaves a favoured double, and else at
// treble 20.
std::unique_ptr<TrainingGame> makeTrainingGame(TrainingChoice choice, RandomSource& random,
                                               const CheckoutRoutes* routes);

// The names the panel and the help page give the games and variants.
QString trainingName(TrainingKind kind);
QStringList trainingVariantNames(TrainingKind kind);

// Whether a dart that scored `dart` hits the target: a single target by
// every ring of its number, a double or treble only by its own ring; the
// bull's single (the outer bull's target) by either bull, its double only
// by the inner bull. A miss or a bounce-out never hits.
bool hitsTrainingTarget(DartScore dart, TrainingTarget target);
// "7", "Double 7", "Triple 7", "Bull", "Inner Bull": a target as the
// status lines name it.
QString trainingTargetText(TrainingTarget target);
// The target of a dart aimed at a scoring bed (multiplier 1 to 3).
TrainingTarget trainingTargetOf(DartScore bed);

} // namespace tavlo
