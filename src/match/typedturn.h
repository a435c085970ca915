#pragma once

#include "base/legstatistics.h"

#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

// A person who does not mark darts on the board types an '01 turn's total
// instead. These are the rules of such a turn: which totals darts can
// score, what must be asked besides the total, and what the answers come
// to. They know nothing of widgets.

// How a side stands as its typed turn begins.
struct TypedTurnStart {
    int left = 0;           // the score left
    bool doubledIn = true;  // false while a Double In game waits for the side's double
    bool doubleOut = false; // the game is finished on a double
};

// A typed turn as the game applies it. It is a plain value, so that a turn
// once confirmed can be applied again to a fresh game.
struct TypedTurn {
    // The points that counted: under Double In, from the doubling dart on.
    int total = 0;
    // The darts used: fewer than three only for a checkout.
    int darts = 3;
    // A checkout under Double Out ended on a double; without it the turn
    // that reaches 0 busts.
    bool lastDouble = false;
    // The side, not yet in, doubled in with this turn.
    bool doublesIn = false;

    friend bool operator==(const TypedTurn&, const TypedTurn&) = default;
};

// What the person has typed and answered so far; an answer not given yet
// is missing.
struct TypedEntry {
    std::optional<int> total;
    std::optional<bool> doubledIn;
    std::optional<bool> lastDouble;
    std::optional<int> darts;
};

// ---- What darts can score -------------------------------------------------
// One dart scores 0 (a miss) to 20, a double 2 to 40 even, a triple 3 to 60
// by threes, 25 or 50. The tables below follow from that.

// Whether `darts` darts (1 to 3), some of them perhaps missing, can score
// `total`. Three darts score any total from 0 to 180 but 163, 166, 169,
// 172, 173, 175, 176, 178 and 179.
bool dartsCanScore(int total, int darts);
// Whether `total` can be checked out with exactly `darts` darts (1 to 3):
// the last one scores, and under Double Out it is a double; the darts
// before it may miss.
bool dartsCanFinish(int total, int darts, bool doubleOut);
// Whether a turn that doubles in can count `total`: a double and up to two
// more darts after it. These are the totals that three darts finish on a
// double.
bool doublingInCanScore(int total);

// ---- A typed turn -----------------------------------------------------------

enum class TypedOutcome { Scores, Bust, Checkout };

// What the turn comes to: a bust when it takes the score below 0, or to 1,
// or to 0 under Double Out without a double for its last dart; a checkout
// when it takes the score to 0 otherwise.
TypedOutcome typedOutcome(const TypedTurnStart& start, const TypedTurn& turn);

// The questions the entry asks beside the total, given what was typed so
// far.
struct TypedQuestions {
    // Whether the turn doubled in: asked while the side is not in.
    bool doubledIn = false;
    // Whether the last dart was a double: asked for a total that checks out
    // under Double Out, when a double can finish it at all.
    bool lastDouble = false;
    // The darts a checkout can have used, fewest first; asked when there is
    // more than one. Under Double Out they are known once the last dart is
    // said to be a double.
    QList<int> dartCounts;
    bool dartsAsked() const { return dartCounts.size() > 1; }
};
TypedQuestions typedQuestions(const TypedTurnStart& start, const TypedEntry& entry);

// The turn the entry makes, or, when it makes none, why: a sentence to show
// beside the entry.
struct TypedVerdict {
    std::optional<TypedTurn> turn;
    QString refusal;
};
// A side that has not doubled in still has its start score, beyond the
// reach of one turn: its total is never a checkout or a bust.
TypedVerdict judgeTypedEntry(const TypedTurnStart& start, const TypedEntry& entry);

// The turn as the statistics of a leg count it. Where each dart landed is
// unknown, so the turn's points are put on its last dart: every dart of a
// turn begun on a one-dart finish counts as a dart at a double. A checkout
// under Double Out begun on a score no one dart finishes took its last dart
// at a double: that dart carries the largest double that the darts before
// it leave room for, and they carry the rest.
X01Turn typedX01Turn(const TypedTurnStart& start, const TypedTurn& turn);

} // namespace tavlo
