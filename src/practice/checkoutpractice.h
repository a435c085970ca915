#pragma once

#include "practice/traininggame.h"

#include <array>

namespace tavlo {

class CheckoutRoutes;

// Checkout practice: ten finishes drawn from the range, each with three
// turns of three darts to check it out under Double Out. A dart that
// leaves less than 0, or 1, or 0 without a double busts: the turn's
// points are undone and the turn is used. A turn ends early on a finish
// or a bust. The score is the finishes made (higher is better), the darts
// those finishes took.
class CheckoutPractice final : public TrainingGame {
public:
    static constexpr int finishes = 10;
    static constexpr int turnsPerFinish = 3;

    // `random` draws the ten finishes now; `routes` (may be null) must
    // outlive the game.
    CheckoutPractice(CheckoutRange range, RandomSource& random, const CheckoutRoutes* routes);
    // A game of the ten finishes given (each finishable), in that order.
    CheckoutPractice(CheckoutRange range, const std::array<int, finishes>& drawn, const CheckoutRoutes* routes);

    TrainingTarget target(const QList<BoardPoint>& setSoFar) const override;
    int countedDarts(const QList<BoardPoint>& marked) const override;
    QList<TrainingDart> confirmSet(const QList<BoardPoint>& darts) override;
    bool over() const override;
    TrainingScore score() const override;
    QString statusText() const override;
    // The route for the score left after the set's darts so far: the
    // chart's text, empty where the chart has none or the turn has ended.
    QString routeText(const QList<BoardPoint>& setSoFar) const override;

    // The ten finishes of the game, in the order they are played.
    const std::array<int, finishes>& drawn() const { return m_drawn; }
    // 0 to 9: the finish being played; 10 once the game is over.
    int finishIndex() const { return m_index; }
    // The score left now (at the start of the coming turn).
    int left() const { return m_left; }
    // 0 to 2: the turn of the finish being played.
    int turn() const { return m_turn; }
    int made() const { return m_made; }

    // Whether `points` can be checked out in three darts or fewer under
    // Double Out (2 to 170, except 159, 162, 163, 165, 166, 168 and 169).
    static bool finishable(int points);
    // Every finishable score of the range, lowest first.
    static QList<int> finishesOf(CheckoutRange range);
    // Where a dart aims without a chart route for `left`: the double that
    // finishes it (the inner bull for 50); for up to 60, the single that
    // leaves D20, D16, D8, D4, D2 or D1, the first that does; else T20.
    static DartScore plainAim(int left);

private:
    // How the first `count` darts of a set leave the turn.
    struct Walk {
        int left;     // the score left after the counted darts (the turn's start after a bust)
        int counted;  // the darts that count
        bool ended;   // the turn ended in them (a finish or a bust)
        bool finished;
    };
    Walk walk(const QList<BoardPoint>& darts, int count) const;
    DartScore aimFor(int left) const;

    const CheckoutRoutes* m_routes;
    std::array<int, finishes> m_drawn{};
    int m_index = 0;
    int m_turn = 0;
    int m_left = 0;
    int m_made = 0;
    int m_dartsOfMade = 0;
    int m_dartsThisFinish = 0;
};

} // namespace tavlo
