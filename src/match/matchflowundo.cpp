// The match flow's Undo: the last confirmed turn of a person at this board
// is taken back, with the turns after it and their records, by working the
// leg out again from the turns confirmed before it, as if the turns taken
// back had never been thrown.
#include "match/matchflow.h"

#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/geometry.h"
#include "match/cricketgame.h"
#include "match/x01game.h"
#include "opponent/opponent.h"
#include "sound/sounds.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace tavlo {

namespace {

int shownDarts(const Markers& darts)
{
    int shown = 0;
    for (const Marker& m : darts)
        shown += m.visible ? 1 : 0;
    return shown;
}

} // namespace

void MatchFlow::clearTurnLog()
{
    m_turnLog.clear();
    m_undone.clear();
}

void MatchFlow::logTurn(Side side)
{
    // Another turn confirmed: what was taken back is no longer to be redone.
    m_undone.clear();
    const bool markedHere = markedAtThisBoard(side);
    LoggedTurn turn;
    turn.side = side;
    turn.number = markedHere ? m_markedTurns : 0;
    turn.turn = MarkedTurn{darts(side), m_markers.targets,
                           markedHere ? m_match.dartsPlaced : shownDarts(darts(side))};
    m_turnLog.append(turn);
}

void MatchFlow::logTypedTurn(Side side, const TypedTurn& typed)
{
    m_undone.clear();
    LoggedTurn turn;
    turn.side = side;
    turn.number = m_markedTurns;
    turn.turn = TypedLoggedTurn{typed};
    m_turnLog.append(turn);
}

void MatchFlow::logLegEnd()
{
    if (!m_turnLog.isEmpty())
        m_turnLog.last().wonLeg = true;
    m_legsOverBeforeEnd = m_legsOver;
    m_legStored = false;
}

MatchFlow::UndoState MatchFlow::redoState() const
{
    UndoState state = undoState();
    state.available = !m_undone.isEmpty() && state.reason.isEmpty()
        && (m_match.phase == MatchPhase::Marking || m_match.phase == MatchPhase::Typing) && m_game && m_state.currentMode == Mode::Play && !computerThrowing() && !m_sounds.waiting();
    return state;
}

MatchFlow::UndoState MatchFlow::undoState() const
{
    // The other board would go on from the turn this one took back.
    if (networkGame() || remoteGame())
        return {false, networkUndoReason()};
    if (m_state.currentMode != Mode::Play || !m_game || computerThrowing() || m_sounds.waiting())
        return {};
    switch (m_match.phase) {
    case MatchPhase::Marking:
    case MatchPhase::Typing:
    case MatchPhase::TurnReview:
    case MatchPhase::LegOver:
    case MatchPhase::GameOver:
        break;
    default:
        return {};
    }
    for (const LoggedTurn& turn : m_turnLog) {
        if (turn.markedHere())
            return {true, {}};
    }
    return {};
}

void MatchFlow::undoTurn()
{
    if (!undoState().available)
        return;
    qsizetype from = m_turnLog.size() - 1;
    while (from >= 0 && !m_turnLog.at(from).markedHere())
        --from;
    const QList<LoggedTurn> undone = m_turnLog.mid(from);
    QList<int> playerTurns;
    for (const LoggedTurn& turn : undone) {
        if (turn.side == Side::Player)
            playerTurns << turn.number;
    }
    // Records that cannot be taken back leave the game as it stands.
    if (!takeBackRecords(playerTurns, undone.last().wonLeg))
        return;
    // What was still to follow from the turns taken back is dropped.
    ++m_generation;
    if (m_opponent)
        m_opponent->stop();
    m_turnLog.resize(from);
    m_undone.append(undone);
    if (undone.last().wonLeg)
        reopenLeg();
    replayLog();
    reopenTurn(undone.first());
}

void MatchFlow::redoTurn()
{
    if (!redoState().available)
        return;
    const QList<LoggedTurn> redone = m_undone.last();
    // The player's darts are stored again under their turns' numbers, as
    // they counted then; the game stands where it stood before them.
    for (const LoggedTurn& turn : redone) {
        if (turn.side != Side::Player)
            continue;
        const MarkedTurn* marked = std::get_if<MarkedTurn>(&turn.turn);
        if (!marked)
            continue;
        QList<GameRecorder::TurnDart> counted;
        for (int i : m_game->countedDarts(Side::Player, marked->darts))
            counted.append({i, markerPoint(marked->darts[i].rect), markerScore(marked->targets[i].rect)});
        if (!m_recorder.playerTurn(m_state.currentPlayerId, turn.number, counted) && !m_recorder.playerGone())
            return;
    }
    m_undone.removeLast();
    ++m_generation;
    m_turnLog.append(redone);
    const TurnOutcome outcome = replayLog();
    m_markedTurns = 0;
    for (const LoggedTurn& turn : std::as_const(m_turnLog))
        m_markedTurns = std::max(m_markedTurns, turn.number);
    const LoggedTurn& last = redone.last();
    m_view.hideTypedEntry();
    m_markers.hideAll();
    if (last.wonLeg) {
        // The winning darts stay on the board, as when the leg was won.
        m_match.side = last.side;
        if (const MarkedTurn* marked = std::get_if<MarkedTurn>(&last.turn)) {
            darts(last.side) = marked->darts;
            m_markers.targets = marked->targets;
            m_match.dartsPlaced = marked->placed;
        }
        emit markersChanged();
        legEnd(outcome);
        return;
    }
    emit markersChanged();
    m_match.side = otherSide(last.side);
    gameTurn();
}

bool MatchFlow::takeBackRecords(const QList<int>& playerTurns, bool legEnded)
{
    const int player = m_state.currentPlayerId;
    // A leg's end stored the leg among the match's legs too, unless that
    // could not be stored.
    std::function<WriteResult()> matchLeg;
    if (legEnded && m_legStored)
        matchLeg = [this, player] { return m_matchStore.removeLastLeg(m_matchId, player); };
    return m_recorder.takeBack(player, playerTurns, legEnded, matchLeg);
}

void MatchFlow::reopenLeg()
{
    m_legStored = false;
    m_score.legTakenBack();
    m_legsOver = m_legsOverBeforeEnd;
    m_legCounted = false;
}

void MatchFlow::rebuildGame()
{
    const GameOptions& options = m_match.options;
    m_x01 = nullptr;
    m_cricket = nullptr;
    if (isX01(options.game)) {
        auto game = std::make_unique<X01Game>(options, m_chart, m_view, m_gamePrompter, m_sounds, m_random);
        m_x01 = game.get();
        m_game = std::move(game);
    } else {
        auto game = std::make_unique<CricketGame>(options.cricketSimple, m_view);
        m_cricket = game.get();
        m_game = std::move(game);
    }
}

TurnOutcome MatchFlow::replayLog()
{
    rebuildGame();
    // The turns were heard and told when they were confirmed; worked out
    // again they make no sound, show no notice and draw nothing from the
    // program's random numbers.
    const RandomSource drawn = m_random;
    m_gamePrompter.setQuiet(true);
    m_sounds.setQuiet(true);
    m_game->start();
    m_recorder.restartCount();
    TurnOutcome outcome;
    for (const LoggedTurn& turn : std::as_const(m_turnLog)) {
        m_game->turnBegins(turn.side);
        if (const MarkedTurn* marked = std::get_if<MarkedTurn>(&turn.turn)) {
            if (turn.side == Side::Player) {
                QList<GameRecorder::TurnDart> counted;
                for (int i : m_game->countedDarts(turn.side, marked->darts))
                    counted.append({i, markerPoint(marked->darts[i].rect), markerScore(marked->targets[i].rect)});
                m_recorder.countTurn(counted);
            }
            outcome = m_game->confirm(turn.side, noticeName(turn.side), marked->darts);
        } else if (const TypedLoggedTurn* typed = std::get_if<TypedLoggedTurn>(&turn.turn)) {
            if (turn.side == Side::Player)
                m_recorder.typedPlayerTurn(typed->turn.darts);
            outcome = m_x01->confirmTyped(turn.side, noticeName(turn.side), typed->turn);
        }
        if (!outcome.won)
            m_game->turnShown(turn.side);
    }
    m_sounds.setQuiet(false);
    m_gamePrompter.setQuiet(false);
    m_random = drawn;
    showMatchFigures();
    return outcome;
}

void MatchFlow::reopenTurn(const LoggedTurn& turn)
{
    const Side side = turn.side;
    m_match.side = side;
    m_view.hideTypedEntry();
    m_markers.hideAll();
    emit hoverHidden();
    refreshSummary();
    m_game->turnBegins(side);
    // The turn keeps its number, and its darts are stored under it again.
    m_markedTurns = turn.number - 1;
    // A typed turn opens with its entry empty, to be typed again.
    personTurn();
    if (const MarkedTurn* marked = std::get_if<MarkedTurn>(&turn.turn); marked && m_match.phase == MatchPhase::Marking) {
        // The darts lie where they were when the turn was confirmed, to be
        // dragged or confirmed again.
        darts(side) = marked->darts;
        m_markers.targets = marked->targets;
        m_match.dartsPlaced = marked->placed;
        emit markersChanged();
        showButtons();
        showLiveText();
    }
}

} // namespace tavlo
