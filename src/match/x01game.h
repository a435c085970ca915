#pragma once

#include "match/checkoutchart.h"
#include "match/game.h"
#include "match/matchstate.h"
#include "match/typedturn.h"

#include <QList>

#include <array>

namespace tavlo {

class PlayView;
class Prompter;
class RandomSource;

// A game of 301 or 501: both sides count down from the start score under the
// in and out rules of the game's options.
class X01Game : public Game {
public:
    X01Game(const GameOptions& options, const CheckoutChart& chart, PlayView& view, Prompter& prompter,
            Sounds& sounds, RandomSource& random);

    void start() override;
    void turnBegins(Side) override {}
    QString turnPrompt(Side side, const QString& name) const override;
    std::optional<DartAim> recommendation(Side side, const Markers& darts, int placed) const override;
    std::optional<Sound> cheer(Side side, const Markers& darts, int index, const Marker& target) const override;
    QString liveText(Side side, const QString& name, const Markers& darts, int placed) const override;
    std::optional<DartAim> computerAim(const Markers& darts, int thrown) const override;
    bool computerTurnOver(const Markers& darts, int thrown) const override;
    void computerTurnStarts(Markers& darts) const override;
    QString computerSummary(const QString& subject, const QStringList& dartTexts, const Markers& darts) const override;
    QList<int> countedDarts(Side side, const Markers& darts) const override;
    TurnOutcome confirm(Side side, const QString& noticeName, const Markers& darts) override;
    // A turn typed as its total: how the side stands as it begins, the text
    // that opens it, and its confirmation, with the notices, the bust rule
    // and the applause of a marked turn. Its counted darts are the darts
    // it used.
    TypedTurnStart typedTurnStart(Side side) const;
    QString typedTurnPrompt(Side side, const QString& name) const;
    TurnOutcome confirmTyped(Side side, const QString& noticeName, const TypedTurn& turn);
    void turnShown(Side side) override;
    void showWinner(Side side) override;
    int playerPoints(Side winner) const override;
    int bestSet() const override { return m_bestSet; }
    LegFigures legFigures(Side side) const override;

    // The score left after each confirmed turn, from the start score.
    const std::array<QList<int>, 2>& scoreHistory() const { return m_scoreHistory; }
    const std::array<bool, 2>& doubledIn() const { return m_doubledIn; }
    // The score the side has left when it is in and the checkout chart can
    // finish it under the out rule; 0 otherwise.
    int finishLeft(Side side) const;
    // The score left and whether the side is in, after the first `placed`
    // darts of its turn.
    std::pair<int, bool> afterDarts(Side side, const Markers& darts, int placed) const;

private:
    // How a turn's darts count: from the first double when the side has
    // not doubled in, and up to the dart that busts or checks out.
    struct Counting {
        QList<int> darts;
        int firstCounting = 0;
        int points = 0;
        int remaining = 0;
        int lastMultiplier = 0;
    };
    Counting count(Side side, const Markers& darts) const;
    // The notice of a turn of a side not yet in: it doubled in or not.
    void tellDoubleIn(Side side, const QString& noticeName, bool doubled);
    // The score after a turn's counted points, whether marked or typed, and
    // the turn in the leg's figures (its bust told here).
    TurnOutcome settle(Side side, const QString& noticeName, int points, int remaining, int lastMultiplier,
                       X01Turn figures);

    OutRule outRule() const;
    QString pickTitle(const QStringList& titles);

    GameOptions m_options;
    const CheckoutChart& m_chart;
    PlayView& m_view;
    Prompter& m_prompter;
    Sounds& m_sounds;
    RandomSource& m_random;

    std::array<QList<int>, 2> m_scoreHistory;
    std::array<bool, 2> m_doubledIn{true, true};
    // Each side's confirmed turns as the figures count them.
    std::array<X01Leg, 2> m_legs;
    int m_remaining = 0;
    int m_bestSet = 0;
};

} // namespace tavlo
