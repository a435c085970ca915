#pragma once

#include "base/legstatistics.h"
#include "board/geometry.h"
#include "board/markers.h"
#include "base/gametypes.h"
#include "sound/sounds.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavlo {

// The darts of a turn named one after another, "A, B, and C": the list so
// far with the next dart, joined with "and" when it ends the list.
inline QString withNextDart(const QString& list, const QString& dart, bool endsList)
{
    return (endsList ? QCoreApplication::translate("Game", "%1, and %2")
                     : QCoreApplication::translate("Game", "%1, %2"))
        .arg(list, dart);
}

// Where a dart should go: a point on the board, and for '01 the target it
// stands for (a dart scoring it is cheered).
struct DartAim {
    BoardPoint point;
    std::optional<DartScore> target;
};

// What a confirmed turn came to.
struct TurnOutcome {
    bool won = false;
    // The darts of the turn that count as thrown, by index: the counting of
    // a '01 turn stops once it busts or checks out.
    QList<int> countedDarts;
    // The points the turn scored ('01), the figure of a checkout.
    int points = 0;
    // The turn busted ('01).
    bool bust = false;
    // The marks each counted dart made (cricket), in the order of
    // countedDarts.
    QList<int> dartMarks;
    // The applause the turn earned, if any.
    std::optional<Sound> applause;
};

// A side's figures in one leg so far: '01 or cricket, as the game is.
struct LegFigures {
    X01Statistics x01;
    CricketStatistics cricket;

    LegFigures& operator+=(const LegFigures& more)
    {
        x01 += more.x01;
        cricket += more.cricket;
        return *this;
    }
};

// A game of darts as the match flow sees it: '01 or cricket, each with its
// own rules, score board and turn state behind this interface.
class Game {
public:
    virtual ~Game();

    // Shows the game's score board, fresh.
    virtual void start() = 0;
    // A side's turn begins.
    virtual void turnBegins(Side side) = 0;
    // The text that opens a person's turn.
    virtual QString turnPrompt(Side side, const QString& name) const = 0;
    // Where the side's next dart should go, given the darts of the turn
    // marked so far; nothing when no target is shown.
    virtual std::optional<DartAim> recommendation(Side side, const Markers& darts, int placed) const = 0;
    // The sound that cheers a person's dart just placed, if any.
    virtual std::optional<Sound> cheer(Side side, const Markers& darts, int index, const Marker& target) const = 0;
    // The text while a turn's darts are marked or moved.
    virtual QString liveText(Side side, const QString& name, const Markers& darts, int placed) const = 0;

    // The computer's turn: where to aim dart `thrown` (nothing: the rest of
    // the turn is withheld), and whether the turn is over after it.
    // The turn is over after `thrown` darts (three at the most).
    virtual std::optional<DartAim> computerAim(const Markers& darts, int thrown) const = 0;
    virtual bool computerTurnOver(const Markers& darts, int thrown) const = 0;
    // The computer's markers as its turn begins.
    virtual void computerTurnStarts(Markers& darts) const = 0;
    // The sentence when the computer's turn is on the board.
    virtual QString computerSummary(const QString& subject, const QStringList& dartTexts,
                                    const Markers& darts) const = 0;

    // The darts of a turn that would count were it confirmed now.
    virtual QList<int> countedDarts(Side side, const Markers& darts) const = 0;
    // Confirms the side's turn: applies its darts to the score. The notices
    // ("Ann busted.") name the side as given.
    virtual TurnOutcome confirm(Side side, const QString& noticeName, const Markers& darts) = 0;
    // The turn was confirmed and cheered; the score board shows its result.
    virtual void turnShown(Side side) = 0;
    // The side won with its last turn.
    virtual void showWinner(Side side) = 0;
    // The points the player scored in a game the side won, and the best set
    // to record.
    virtual int playerPoints(Side winner) const = 0;
    virtual int bestSet() const = 0;
    // The side's figures in the leg, over its confirmed turns.
    virtual LegFigures legFigures(Side side) const = 0;
};

} // namespace tavlo
