/*
 * Judges a person's typed '01 turn by arithmetic alone and keeps no state between calls. The tests
 * at the top tell which totals one, two or three darts can score or finish on, and the rest builds
 * on them. typedQuestions() turns a half-filled entry into the questions to put, and
 * judgeTypedEntry() relies on the same questions to accept the entry as a TypedTurn or refuse it
 * with a sentence. typedOutcome() works out what such a turn does to the score, and typedX01Turn()
 * uses that outcome to shape the turn for the statistics.
 */
#include "match/typedturn.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace tavlo {

namespace {

bool among(int n, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), n) != list.end();
}

// One dart: a miss, a single, a double, a triple or either bull.
bool oneDartScores(int n)
{
    // Above 20 only multiples and the bulls are left: 22 passes as D11 and 51 as T17, while 23
    // fails each test.
    return (n >= 0 && n <= 20) || (n > 0 && n <= 40 && n % 2 == 0) || (n > 0 && n <= 60 && n % 3 == 0) || n == 25
        || n == 50;
}

// Below its highest figure two darts miss only totals close to it, where
// 60 and 57 (T20, T19) and the few scores near them must add up; three
// darts likewise. A finish on a double has the bull's 50 for its last dart
// at most.
constexpr int twoDartHighest = 120;
// Each three-dart limit is the two-dart limit plus 60, for a T20 thrown in front.
constexpr int threeDartHighest = 180;
constexpr int twoDartFinishHighest = 110;
constexpr int threeDartFinishHighest = 170;

bool twoDartsScore(int n)
{
    return n >= 0 && n <= twoDartHighest && !among(n, {103, 106, 109, 112, 113, 115, 116, 118, 119});
}

bool threeDartsScore(int n)
{
    // These gaps are the two-dart gaps moved up by 60: 103 becomes 163 and 119 becomes 179. The
    // two lists must stay in step.
    return n >= 0 && n <= threeDartHighest && !among(n, {163, 166, 169, 172, 173, 175, 176, 178, 179});
}

bool twoDartsFinishOnDouble(int n)
{
    // The least finish is 2, a miss and then D1. 99 is a gap here though T20 T13 scores it: the
    // bull would need 49 from the first dart and D20 would need 59.
    return n >= 2 && n <= twoDartFinishHighest && !among(n, {99, 102, 103, 105, 106, 108, 109});
}

bool threeDartsFinishOnDouble(int n)
{
    return n >= 2 && n <= threeDartFinishHighest && !among(n, {159, 162, 163, 165, 166, 168, 169});
}

// The darts a checkout of `total` can have used, fewest first.
QList<int> finishingCounts(int total, bool doubleOut)
{
    // Under Double Out 40 gives 1, 2 and 3, 99 gives only 3, and 159 gives an empty list.
    QList<int> counts;
    for (int darts = 1; darts <= 3; ++darts) {
        if (dartsCanFinish(total, darts, doubleOut))
            counts << darts;
    }
    return counts;
}

bool checksOut(const TypedTurnStart& start, int total)
{
    // While the side is not in, even an equal total is no checkout, so no finishing question
    // follows from it.
    return start.doubledIn && total == start.left;
}

} // namespace

bool dartsCanScore(int total, int darts)
{
    switch (darts) {
    case 1:
        return oneDartScores(total);
    case 2:
        return twoDartsScore(total);
    case 3:
        return threeDartsScore(total);
    default:
        return false;
    }
}

bool dartsCanFinish(int total, int darts, bool doubleOut)
{
    // Without Double Out any dart that scores can be the last; the ones
    // before it can be put in any order.
    if (!doubleOut)
        return total > 0 && dartsCanScore(total, darts);
    switch (darts) {
    case 1:
        return oneDartFinish(total);
    case 2:
        return twoDartsFinishOnDouble(total);
    case 3:
        return threeDartsFinishOnDouble(total);
    default:
        return false;
    }
}

bool doublingInCanScore(int total)
{
    // A double and two more darts add up as two darts and a double do.
    return threeDartsFinishOnDouble(total);
}

TypedOutcome typedOutcome(const TypedTurnStart& start, const TypedTurn& turn)
{
    const bool counts = start.doubledIn || turn.doublesIn;
    // Points of a side that was not in and did not double in are dropped, which leaves its score
    // as it was.
    const int remaining = start.left - (counts ? turn.total : 0);
    // A rest of 1 busts without Double Out as well: 40 left and 39 typed.
    if (remaining < 0 || remaining == 1)
        return TypedOutcome::Bust;
    if (remaining == 0)
        return start.doubleOut && !turn.lastDouble ? TypedOutcome::Bust : TypedOutcome::Checkout;
    return TypedOutcome::Scores;
}

TypedQuestions typedQuestions(const TypedTurnStart& start, const TypedEntry& entry)
{
    TypedQuestions questions;
    questions.doubledIn = !start.doubledIn;
    if (!entry.total || !checksOut(start, *entry.total))
        return questions;
    const QList<int> counts = finishingCounts(*entry.total, start.doubleOut);
    if (!start.doubleOut) {
        questions.dartCounts = counts;
        return questions;
    }
    // No double finishes it: the turn ended on something else and busted.
    questions.lastDouble = !counts.isEmpty();
    // An answer not given yet does not equal true, so the counts wait for a Yes. With 40 left and
    // 40 typed, the first call asks only about the double; after Yes the counts 1, 2 and 3 come
    // too.
    if (entry.lastDouble == true)
        questions.dartCounts = counts;
    return questions;
}

TypedVerdict judgeTypedEntry(const TypedTurnStart& start, const TypedEntry& entry)
{
    TypedVerdict verdict;
    // A refusal leaves verdict.turn empty; that is how a caller tells it from an accepted entry.
    const auto refuse = [&verdict](const QString& why) {
        verdict.refusal = why;
        return verdict;
    };
    if (!entry.total)
        return refuse(QCoreApplication::translate("TypedTurn", "Type the points the turn scored."));
    const int total = *entry.total;
    // The range is tested first because dartsCanScore() would turn down 200 too, but with the
    // sentence meant for gaps such as 179.
    if (total < 0 || total > threeDartHighest)
        return refuse(QCoreApplication::translate("TypedTurn", "A turn scores 0 to 180 points."));
    if (!dartsCanScore(total, 3))
        return refuse(QCoreApplication::translate("TypedTurn", "Three darts cannot score %1.").arg(total));

    TypedTurn turn;
    turn.total = total;
    if (!start.doubledIn) {
        if (!entry.doubledIn)
            return refuse(QCoreApplication::translate("TypedTurn", "Say whether the turn doubled in."));
        if (!*entry.doubledIn && total != 0)
            return refuse(
                QCoreApplication::translate("TypedTurn", "A turn that did not double in counts nothing: type 0."));
        // Yes together with 0 is refused here as well, since the double itself counts at least 2.
        if (*entry.doubledIn && !doublingInCanScore(total))
            return refuse(
                QCoreApplication::translate("TypedTurn", "Darts counted from a double cannot score %1.").arg(total));
        turn.doublesIn = *entry.doubledIn;
    }

    const TypedQuestions questions = typedQuestions(start, entry);
    if (questions.lastDouble && !entry.lastDouble)
        return refuse(QCoreApplication::translate("TypedTurn", "Say whether the last dart was a double."));
    // If the question does not arise, any answer is ignored and this stays false. With 159 left
    // and typed under Double Out no double finishes it, so typedOutcome() makes the turn a bust.
    turn.lastDouble = questions.lastDouble && *entry.lastDouble;
    if (!questions.dartCounts.isEmpty()) {
        if (questions.dartsAsked() && !entry.darts)
            return refuse(QCoreApplication::translate("TypedTurn", "Say how many darts the checkout took."));
        // A single possible count is taken without asking: 170 under Double Out gives 3.
        const int darts = questions.dartsAsked() ? *entry.darts : questions.dartCounts.constFirst();
        if (!questions.dartCounts.contains(darts))
            return refuse(
                QCoreApplication::translate("TypedTurn", "%n dart(s) cannot check out %1.", nullptr, darts).arg(total));
        turn.darts = darts;
    }
    verdict.turn = turn;
    return verdict;
}

X01Turn typedX01Turn(const TypedTurnStart& start, const TypedTurn& turn)
{
    X01Turn x01;
    x01.leftBefore = start.left;
    const TypedOutcome outcome = typedOutcome(start, turn);
    x01.bust = outcome == TypedOutcome::Bust;
    // At least one dart must remain, because back() below needs an element.
    const int darts = std::clamp(turn.darts, 1, 3);
    x01.dartPoints.assign(std::size_t(darts), 0);
    const int points = start.doubledIn || turn.doublesIn ? turn.total : 0;
    if (outcome == TypedOutcome::Checkout && start.doubleOut && darts > 1 && !oneDartFinish(start.left)) {
        // Tries the highest last dart first. For 81 in two darts, 50 leaves 31, 40 leaves 41 and
        // 38 leaves 43, none of which one dart scores; 36 leaves 45, a T15, so the darts become 45
        // and 36. With three darts the first keeps 0 and the second carries the whole rest.
        for (int last = 50; last >= 2; --last) {
            if (oneDartFinish(last) && last < points && dartsCanScore(points - last, darts - 1)) {
                x01.dartPoints[std::size_t(darts - 2)] = points - last;
                x01.dartPoints[std::size_t(darts - 1)] = last;
                return x01;
            }
        }
    }
    // Busts come here too and keep their typed points; the bust flag set above marks them.
    x01.dartPoints.back() = points;
    return x01;
}

} // namespace tavlo
