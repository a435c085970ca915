/*
 * Runs a countdown game for two sides, from the start score to 0. A turn comes in either as marked
 * darts through confirm or as a typed total through confirmTyped, and both end in settle, which
 * applies the bust rule, records the turn and leaves the new score in m_remaining. The score
 * history grows only when turnShown is called, so until then its last entry is the score the turn
 * began with. Prompts, live text, the computer's aim and the counting all start from that entry,
 * so start must come first and turnShown after the confirmation.
 */
#include "match/x01game.h"

#include "base/prompter.h"
#include "base/randomsource.h"
#include "match/checkoutchart.h"
#include "match/matchflow.h"
#include "match/x01rules.h"

#include <algorithm>
#include <QCoreApplication>

namespace tavlo {

namespace {

// Visibility and place are carried over separately, because liveTurnText lists the shown darts but
// looks at whether the third is parked to tell if the second ends the list.
MarkedDarts markedDarts(const Markers& markers)
{
    MarkedDarts darts;
    for (int i = 0; i < 3; ++i) {
        darts[i].shown = markers[i].visible;
        darts[i].parked = markerHoldsNoDart(markers[i].rect);
        darts[i].point = markerPoint(markers[i].rect);
    }
    return darts;
}

// What a side that is not yet in is told to aim at; liveTurnText names the same target as "D20".
constexpr DartScore doubleInTarget{2, 20};

} // namespace

Game::~Game() = default;

X01Game::X01Game(const GameOptions& options, const CheckoutChart& chart, PlayView& view, Prompter& prompter,
                 Sounds& sounds, RandomSource& random)
    : m_options(options)
    , m_chart(chart)
    , m_view(view)
    , m_prompter(prompter)
    , m_sounds(sounds)
    , m_random(random)
{
}

OutRule X01Game::outRule() const
{
    return m_options.doubleOut ? OutRule::Double : OutRule::Single;
}

// An empty list is answered before a number is drawn, since it has no index to pick.
QString X01Game::pickTitle(const QStringList& titles)
{
    return titles.isEmpty() ? QString() : titles.at(m_random.below(int(titles.size())));
}

void X01Game::start()
{
    const int score = startScore(m_options.game);
    // From here on last() has an entry to read for both sides; before start the lists are empty.
    m_scoreHistory = {QList<int>{score}, QList<int>{score}};
    // Without double in both sides count as in from their first dart.
    m_doubledIn = {!m_options.doubleIn, !m_options.doubleIn};
    m_remaining = score;
    m_bestSet = 0;
    m_legs = {};
    // The out rule is set after the reset above, which would otherwise wipe it.
    for (X01Leg& leg : m_legs)
        leg.doubleOut = m_options.doubleOut;
    m_view.showX01Board(score);
}

QString X01Game::turnPrompt(Side side, const QString& name) const
{
    const int i = sideIndex(side);
    return QCoreApplication::translate("X01Game",
                                       "\n%1: Throw your darts, mark the board, adjust if necessary, and click \"Ok\"")
               .arg(name)
        + turnStartHints(m_scoreHistory[i].last(), m_doubledIn[i], outRule(), m_chart);
}

// Replays the darts from the score before the turn and changes nothing. The flag is set before the
// subtraction, so the double that brings a side in counts itself: from 301 and not in, S20, D10,
// S5 leave 301 - 20 - 5 = 276. The score may come out as 1 or below 0, as no bust is decided here.
std::pair<int, bool> X01Game::afterDarts(Side side, const Markers& darts, int placed) const
{
    int left = m_scoreHistory[sideIndex(side)].last();
    bool in = m_doubledIn[sideIndex(side)];
    for (int i = 0; i < placed; ++i) {
        const DartScore s = markerScore(darts[i].rect);
        if (s.multiplier == 2)
            in = true;
        if (in)
            left -= s.points();
    }
    return {left, in};
}

std::optional<DartAim> X01Game::recommendation(Side side, const Markers& darts, int placed) const
{
    const auto [left, in] = afterDarts(side, darts, placed);
    // The route is looked up for the score left after the placed darts, so just its first dart is
    // needed; first() relies on the route not being empty.
    const DartScore next = in ? m_chart.checkoutRoute(left, outRule()).first() : doubleInTarget;
    return DartAim{aimPoint(next), next};
}

std::optional<Sound> X01Game::cheer(Side, const Markers& darts, int index, const Marker& target) const
{
    // A dart on the recommended target, shown or not.
    const DartScore score = markerScore(darts[index].rect);
    // Scores are compared, not positions, so the dart need not land on the target's exact point.
    if (score != markerScore(target.rect))
        return std::nullopt;
    return score.multiplier == 3 ? Sound::Fanfare : Sound::Harp;
}

QString X01Game::liveText(Side side, const QString& name, const Markers& darts, int placed) const
{
    const int i = sideIndex(side);
    return liveTurnText(name, markedDarts(darts), placed, m_doubledIn[i], m_scoreHistory[i].last(), outRule(), m_chart);
}

// The computer aims by the same advice a person is given.
std::optional<DartAim> X01Game::computerAim(const Markers& darts, int thrown) const
{
    return recommendation(Side::Opponent, darts, thrown);
}

bool X01Game::computerTurnOver(const Markers& darts, int thrown) const
{
    // Under 2 left there is nothing more to throw at: checked out or bust.
    return thrown >= 3 || afterDarts(Side::Opponent, darts, thrown).first < 2;
}

void X01Game::computerTurnStarts(Markers& darts) const
{
    // Only the place changes; moveTopLeft keeps the marker's size.
    for (Marker& m : darts)
        m.rect.moveTopLeft(QPointF(-1, -1));
}

// The number of texts stands for the darts thrown. Points are the drop in score, so darts before
// the double add nothing, while a turn that overshoots tells its full points: T20 from 20 left
// gives 20 - (-40) = 60. It must run before turnShown extends the history.
QString X01Game::computerSummary(const QString& subject, const QStringList& dartTexts, const Markers& darts) const
{
    const int before = m_scoreHistory[sideIndex(Side::Opponent)].last();
    const int left = afterDarts(Side::Opponent, darts, int(dartTexts.size())).first;
    return throwSummary(subject, dartTexts, before - left);
}

// From 50 left and already in, S10 and D20 leave 40 and then 0, so the loop stops with darts 0 and
// 1, 50 points and a last multiplier of 2; a third marker is ignored.
X01Game::Counting X01Game::count(Side side, const Markers& darts) const
{
    const int i = sideIndex(side);
    Counting counting;
    if (!m_doubledIn[i]) {
        const int k = firstDoubleDart(markedDarts(darts));
        // 3 is past the last index, so without a double no dart scores, yet the shown darts are
        // still listed as used.
        counting.firstCounting = k < 0 ? 3 : k;
    }
    counting.remaining = m_scoreHistory[i].last();
    for (int d = 0; d < 3; ++d) {
        if (!darts[d].visible)
            continue;
        const DartScore score = markerScore(darts[d].rect);
        // Set before the stop below, so the dart that ends the turn is the one the out rule
        // judges.
        counting.lastMultiplier = score.multiplier;
        counting.darts << d;
        if (d >= counting.firstCounting) {
            counting.remaining -= score.points();
            counting.points += score.points();
            if (counting.remaining <= 1)
                break;
        }
    }
    return counting;
}

QList<int> X01Game::countedDarts(Side side, const Markers& darts) const
{
    return count(side, darts).darts;
}

TurnOutcome X01Game::confirm(Side side, const QString& noticeName, const Markers& darts)
{
    // Counted before tellDoubleIn sets the flag; afterwards the darts ahead of the double would
    // score too.
    const Counting counting = count(side, darts);
    if (!m_doubledIn[sideIndex(side)])
        tellDoubleIn(side, noticeName, counting.firstCounting <= 2);
    X01Turn figures{m_scoreHistory[sideIndex(side)].last(), {}, false};
    // Darts ahead of the double are kept as 0, so the figures hold the number of darts used: S20,
    // D10, S5 become 0, 20, 5.
    for (const int d : counting.darts)
        figures.dartPoints.push_back(d >= counting.firstCounting ? markerScore(darts[d].rect).points() : 0);
    TurnOutcome outcome = settle(side, noticeName, counting.points, counting.remaining, counting.lastMultiplier,
                                 std::move(figures));
    outcome.countedDarts = counting.darts;
    return outcome;
}

TypedTurnStart X01Game::typedTurnStart(Side side) const
{
    const int i = sideIndex(side);
    return TypedTurnStart{m_scoreHistory[i].last(), m_doubledIn[i], m_options.doubleOut};
}

QString X01Game::typedTurnPrompt(Side side, const QString& name) const
{
    const int i = sideIndex(side);
    return QCoreApplication::translate("X01Game",
                                       "\n%1: Throw your darts, type the points they scored, and click \"Ok\"")
               .arg(name)
        + turnStartHints(m_scoreHistory[i].last(), m_doubledIn[i], outRule(), m_chart);
}

TurnOutcome X01Game::confirmTyped(Side side, const QString& noticeName, const TypedTurn& turn)
{
    // Taken before tellDoubleIn can change the flag, because the points and the figures both
    // depend on how the side stood at the start.
    const TypedTurnStart start = typedTurnStart(side);
    if (!start.doubledIn)
        tellDoubleIn(side, noticeName, turn.doublesIn);
    // A side that stays out scores nothing whatever was typed: 45 typed at 301 leaves 301.
    const int points = start.doubledIn || turn.doublesIn ? turn.total : 0;
    // Only a double's multiplier matters to the bust rule.
    TurnOutcome outcome = settle(side, noticeName, points, start.left - points, turn.lastDouble ? 2 : 1,
                                 typedX01Turn(start, turn));
    // Typed darts get the indices 0 up to darts - 1, the form confirm gives for marked ones.
    for (int d = 0; d < turn.darts; ++d)
        outcome.countedDarts << d;
    return outcome;
}

void X01Game::tellDoubleIn(Side side, const QString& noticeName, bool doubled)
{
    if (!doubled) {
        m_prompter.alert(QCoreApplication::translate("X01Game", "%1 didn't double in.").arg(noticeName),
                         pickTitle(didNotDoubleInTitles()));
        return;
    }
    m_prompter.alert(QCoreApplication::translate("X01Game", "%1 doubled in!").arg(noticeName),
                     pickTitle(doubledInTitles()));
    // Only start clears this again, so the notice of doubling in comes once a leg for a side.
    m_doubledIn[sideIndex(side)] = true;
}

// Takes the score as if the turn stood and corrects it on a bust. From 40 left a T20 gives -20, a
// bust, and m_remaining goes back to 40.
TurnOutcome X01Game::settle(Side side, const QString& noticeName, int points, int remaining, int lastMultiplier,
                            X01Turn figures)
{
    const int i = sideIndex(side);
    TurnOutcome outcome;
    outcome.points = points;
    m_remaining = remaining;

    const X01Outcome result = checkBustOrWin01(m_remaining, m_options.doubleOut, lastMultiplier);
    // A busted turn is no set of the game, however many points it counted.
    if (side == Side::Player && result != X01Outcome::Bust && countsForBestSet(m_remaining, m_options.doubleOut))
        m_bestSet = std::max(m_bestSet, outcome.points);
    if (result == X01Outcome::Bust) {
        m_sounds.play(Sound::Awwww);
        m_prompter.alert(QCoreApplication::translate("X01Game", "%1 busted.").arg(noticeName), pickTitle(bustTitles()));
        m_remaining = m_scoreHistory[i].last();
    }
    outcome.won = result == X01Outcome::Win;
    outcome.bust = result == X01Outcome::Bust;
    figures.bust = result == X01Outcome::Bust;
    // Busted turns are recorded too, so the bust flag has to be set before the figures are moved
    // away.
    m_legs[i].turns.push_back(std::move(figures));
    m_legs[i].won = outcome.won;
    // Points decide the applause: 60, 100 and 140.
    if (points >= 140)
        outcome.applause = Sound::Applause140;
    else if (points >= 100)
        outcome.applause = Sound::Applause100;
    else if (points >= 60)
        outcome.applause = Sound::Applause60;
    return outcome;
}

int X01Game::finishLeft(Side side) const
{
    const int i = sideIndex(side);
    const int left = m_scoreHistory[i].isEmpty() ? 0 : m_scoreHistory[i].last();
    // The range is checked before the chart is asked, and an empty chart text means no finish from
    // that score.
    if (!m_doubledIn[i] || left < 1 || left > 180 || m_chart.text(outRule(), left).isEmpty())
        return 0;
    return left;
}

void X01Game::turnShown(Side side)
{
    const int i = sideIndex(side);
    // Read before the append, which makes the new score the last. A busted turn appends the same
    // score again and so shows as "*" in the column.
    const int before = m_scoreHistory[i].last();
    m_scoreHistory[i].append(m_remaining);
    m_view.setScoreColumn(side, extendScoreColumn(m_view.scoreColumn(side), before, m_remaining));
}

void X01Game::showWinner(Side side)
{
    // The column of scores ends with the word under its last figure.
    m_view.setScoreColumn(side, QCoreApplication::translate("X01Game", "%1\nWinner!").arg(m_view.scoreColumn(side)));
}

LegFigures X01Game::legFigures(Side side) const
{
    // The statistics take a list of legs; this one holds just the leg being played.
    return {x01Statistics({m_legs[sideIndex(side)]}), {}};
}

int X01Game::playerPoints(Side winner) const
{
    // A win gives the whole start score without reading the history, so it does not matter whether
    // the winning turn has been shown. Otherwise 501 with 141 left gives 360.
    return startScore(m_options.game) - (winner == Side::Player ? 0 : m_scoreHistory[1].last());
}

} // namespace tavlo
