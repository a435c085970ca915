// The match flow at the end of a leg: the leg's records, the match's score
// and figures, the next leg or the end of the match.
#include "match/matchflow.h"

#include "base/failurereport.h"
#include "base/prompter.h"
#include "base/sharedstate.h"
#include "match/game.h"
#include "sound/sounds.h"
#include "store/playerstore.h"

namespace tavlo {

// Closes a won leg and leads on to the next leg or the end of the match. The end of a leg is
// logged, its records are stored while the match score still stands at that leg, and only then are
// its figures added to the match totals and the win counted. The score then decides between
// waiting for the next leg and finishing the match. Failed writes are offered again until they
// succeed or the user declines, and declining does not stop play.
LegFigures MatchFlow::matchFigures(Side side) const
{
    LegFigures figures = m_legsOver[sideIndex(side)];
    // The current leg is added only until legEnd has put it into m_legsOver; without the flag it
    // would count twice between legs.
    if (m_game && !m_legCounted)
        figures += m_game->legFigures(side);
    return figures;
}

void MatchFlow::showMatchFigures()
{
    if (!m_game)
        return;
    MatchFigures shown;
    const bool single = m_score.format().singleGame();
    if (!single)
        shown.score = m_score.scoreText(Side::Opponent);
    const bool x01 = isX01(m_match.options.game);
    shown.legCaption = x01 ? tr("Leg average") : tr("Leg marks per round");
    if (!single)
        shown.matchCaption = x01 ? tr("Match average") : tr("Match marks per round");
    for (const Side side : {Side::Opponent, Side::Player}) {
        const int i = sideIndex(side);
        // Between legs the leg just won stays in view.
        const LegFigures leg = m_game->legFigures(side);
        const LegFigures match = matchFigures(side);
        const auto figure = [x01](const LegFigures& f) {
            // Two decimals in either game, so 45.5 shows as "45.50".
            return QString::number(x01 ? f.x01.threeDartAverage() : f.cricket.marksPerRound(), 'f', 2);
        };
        shown.leg[i] = figure(leg);
        if (!single)
            shown.match[i] = figure(match);
    }
    m_view.showMatchFigures(shown);
}

void MatchFlow::legEnd(const TurnOutcome& lastTurn)
{
    const Side side = m_match.side;
    logLegEnd();
    // The win is tried on a copy, because storeLeg still reads the set and leg numbers of the leg
    // just played from m_score.
    MatchScore after = m_score;
    after.legWon(side);
    // The winner of the match is told before anything is stored; a leg
    // within the match is told on the panel.
    if (after.over()) {
        const QString name = noticeName(side);
        m_sounds.play(Sound::ApplauseWin);
        m_prompter.alert(m_score.format().singleGame() ? tr("%1 won!").arg(name) : tr("%1 won the match!").arg(name),
                         tr("Good Game!"));
    }
    m_game->showWinner(side);
    storeLeg(side, lastTurn);
    for (const Side s : {Side::Opponent, Side::Player})
        m_legsOver[sideIndex(s)] += m_game->legFigures(s);
    // Set together with the sums above and before showMatchFigures, which would otherwise add this
    // leg again.
    m_legCounted = true;
    m_score.legWon(side);
    // legEndCall reads m_score, so it has to come after the win is counted.
    emit turnCalled(legEndCall(side));
    refreshSummary();
    showMatchFigures();
    if (m_score.over()) {
        matchEnd(side);
        // matchEnd has moved on to GameOver; going further would replace that with LegOver.
        return;
    }
    m_sounds.play(Sound::ApplauseWin);
    moveTo(MatchPhase::LegOver);
    // The score already points to the next leg: after leg 2 is won legNumber() gives 3, and 3 - 1
    // names leg 2.
    m_view.setGameText(tr("\n%1 won leg %2.\n\n%3\n\nClick \"Next Leg\" or press Enter to throw the next one.")
                           .arg(noticeName(side))
                           .arg(m_score.legNumber() - 1)
                           .arg(m_score.scoreText(Side::Opponent)));
}

void MatchFlow::storeLeg(Side winner, const TurnOutcome& lastTurn)
{
    // The game's and the leg's results are asked to be stored until they
    // are, or the player lets them go; the database has said why each try
    // failed.
    bool stored = m_recorder.finish(winner, m_game->playerPoints(winner), m_game->bestSet(), lastTurn.points);
    while (!stored
           && m_prompter.askYesNo(applicationTitle,
                                  tr("The result of this game could not be stored.\n\nTry again?")))
        stored = m_recorder.finishAgain();
    // With the player gone, neither the leg's figures nor, in matchEnd, the match result is
    // written.
    if (m_recorder.playerGone())
        return;
    StoredLeg leg;
    leg.gameId = m_recorder.gameId();
    leg.set = m_score.set();
    leg.leg = m_score.leg();
    leg.starter = m_legStarter;
    leg.winner = winner;
    for (const Side s : {Side::Opponent, Side::Player}) {
        const LegFigures figures = m_game->legFigures(s);
        leg.x01[sideIndex(s)] = figures.x01;
        leg.cricket[sideIndex(s)] = figures.cricket;
    }
    WriteResult result = m_matchStore.addLeg(m_matchId, m_state.currentPlayerId, leg);
    // Only Failed is asked about; any other result ends the loop without a question.
    while (result == WriteResult::Failed
           && m_prompter.askYesNo(applicationTitle,
                                  tr("The figures of this leg could not be stored.\n\nTry again?")))
        result = m_matchStore.addLeg(m_matchId, m_state.currentPlayerId, leg);
    m_legStored = result == WriteResult::Stored;
}

void MatchFlow::matchEnd(Side winner)
{
    const QString name = noticeName(winner);
    const bool single = m_score.format().singleGame();
    if (!m_recorder.playerGone()) {
        // The result is kept from the player's point of view, so a win for the opponent is stored
        // as Lost.
        const MatchResult result = winner == Side::Player ? MatchResult::Won : MatchResult::Lost;
        WriteResult stored = m_matchStore.finishMatch(m_matchId, m_state.currentPlayerId, result);
        while (stored == WriteResult::Failed
               && m_prompter.askYesNo(applicationTitle,
                                      tr("The result of this match could not be stored.\n\nTry again?")))
            stored = m_matchStore.finishMatch(m_matchId, m_state.currentPlayerId, result);
    }
    // Reached whether or not the result was stored, so a failing database cannot hold the match
    // open.
    moveTo(MatchPhase::GameOver);
    if (single)
        m_view.setGameText(tr("\n%1 won that one.\n\nClick \"Play Again\" to play the same game, or "
                              "\"Quit Game\" to change options.")
                               .arg(name));
    else
        m_view.setGameText(tr("\n%1 won the match, %2.\n\nClick \"Play Again\" to play the same match, or "
                              "\"Quit Game\" to change options.")
                               .arg(name, m_score.scoreText(Side::Opponent)));
    emit matchEnded(m_matchId);
    if (remoteGame())
        m_remote->gameEnded();
}

void MatchFlow::nextLeg()
{
    // A continuation still waiting on a sound from the last leg must not act on the new one.
    ++m_generation;
    m_markers.hideAll();
    emit markersChanged();
    beginLeg();
}

} // namespace tavlo
