/*
 * Declares cricket as one of the games the match flow drives through the Game interface. The
 * object keeps the marks and the per-round totals, which start clears and confirm advances, and
 * sends changes to the view it was given. Hooks that cricket has no use for are empty or return 0.
 */
#pragma once

#include "match/cricketrules.h"
#include "match/game.h"

#include <array>
#include <vector>

namespace tavlo {

class PlayView;

// A game of cricket, "Simple" or "Standard": both sides close the bull and
// 20 down to 15.
class CricketGame : public Game {
public:
    // The view is kept by reference, not owned, so it must outlive the game.
    CricketGame(bool simple, PlayView& view);

    void start() override;
    void turnBegins(Side side) override;
    QString turnPrompt(Side side, const QString& name) const override;
    std::optional<DartAim> recommendation(Side side, const Markers& darts, int placed) const override;
    std::optional<Sound> cheer(Side side, const Markers& darts, int index, const Marker& target) const override;
    QString liveText(Side side, const QString& name, const Markers& darts, int placed) const override;
    std::optional<DartAim> computerAim(const Markers& darts, int thrown) const override;
    bool computerTurnOver(const Markers& darts, int thrown) const override;
    void computerTurnStarts(Markers&) const override {}
    QString computerSummary(const QString& subject, const QStringList& dartTexts, const Markers& darts) const override;
    QList<int> countedDarts(Side side, const Markers& darts) const override;
    TurnOutcome confirm(Side side, const QString& noticeName, const Markers& darts) override;
    void turnShown(Side) override {}
    void showWinner(Side) override {}
    int playerPoints(Side winner) const override;
    int bestSet() const override { return 0; }

    // Refers to the live marks: a later start or confirm changes what the caller sees.
    const CricketMarks& marks() const { return m_marks; }
    LegFigures legFigures(Side side) const override;

private:
    bool m_simple;
    PlayView& m_view;
    // Holds confirmed turns only; darts still being marked are not in it.
    CricketMarks m_marks;
    // The marks each side made in each of its rounds.
    std::array<std::vector<int>, 2> m_rounds;
};

} // namespace tavlo
