/*
 * Keeps the record of one game at a time, in memory and in the database. begin() writes the game's
 * row and zeroes the counters, the turns then store and count their darts, and finish() freezes
 * the totals into m_ending, which finishAgain() writes. Once the game has its row, write results
 * pass through noted(), which latches m_playerGone; the game's later writes are then skipped until
 * the next begin().
 */
#include "match/gamerecorder.h"

#include "match/cricketrules.h"
#include "store/playerstore.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace tavlo {

namespace {

// The format and the keeping of darts are left out, so changing either keeps the round's figures.
bool sameOpponent(const GameOptions& a, const GameOptions& b)
{
    return a.game == b.game && a.skill == b.skill && a.opponent == b.opponent;
}

} // namespace

bool GameRecorder::begin(int playerId, const GameOptions& options, const QString& opponentName)
{
    // Compared before m_previous is overwritten below; the first game has no predecessor and
    // clears too.
    if (!m_previous || !sameOpponent(*m_previous, options))
        m_stats.clearLocal();
    m_previous = options;
    m_options = options;
    m_throws = 0;
    m_marks = 0;
    m_ending.reset();
    m_playerGone = false;
    const std::optional<int> id = m_records.insertGame(playerId, options.game, options.skill, opponentName);
    if (!id)
        return false;
    m_gameId = *id;
    return true;
}

bool GameRecorder::playerTurn(int playerId, int turn, const QList<TurnDart>& darts)
{
    bool stored = true;
    if (m_options.keepStats && !darts.isEmpty()) {
        // noted() may set m_playerGone during this very call, so the test below tells three
        // outcomes apart: stored, failed, or player gone.
        stored = !m_playerGone && noted(m_records.insertTurnDarts(m_gameId, playerId, turn, storedDarts(darts)));
        // A failed write leaves the turn to be stored again; a player gone
        // leaves nothing to store, and the turn counts all the same.
        if (!stored && !m_playerGone)
            return false;
    }
    countTurn(darts);
    return stored;
}

void GameRecorder::countTurn(const QList<TurnDart>& darts)
{
    m_throws += int(darts.size());
    if (m_options.game == GameType::Cricket) {
        // Marks come from where the darts landed: a treble 20 adds 3, a single 5 adds nothing
        // because cricketIndex() is negative for it.
        for (const TurnDart& d : darts) {
            const DartScore landed = pointScore(d.at.x, d.at.y);
            if (cricketIndex(landed.number) >= 0)
                m_marks += landed.multiplier;
        }
    }
}

void GameRecorder::restartCount()
{
    m_throws = 0;
    m_marks = 0;
}

bool GameRecorder::takeBack(int playerId, const QList<int>& turns, bool reopen,
                            const std::function<WriteResult()>& alongside)
{
    // Without kept darts a turn left no rows; a game whose player is gone
    // has nothing more to store, or to take back.
    const QList<int> stored = m_options.keepStats ? turns : QList<int>{};
    if (!m_playerGone && (reopen || !stored.isEmpty() || alongside)) {
        const WriteResult result = m_records.takeBackTurns(m_gameId, playerId, stored, reopen, alongside);
        if (!noted(result) && result == WriteResult::Failed)
            return false;
    }
    if (reopen) {
        // The copy is taken in finish(), so reopening needs a finish() before it.
        m_stats = m_statsBeforeEnd;
        m_ending.reset();
    }
    return true;
}

QList<StoredGameDart> GameRecorder::storedDarts(const QList<TurnDart>& darts)
{
    QList<StoredGameDart> stored;
    for (const TurnDart& d : darts) {
        const RecordedTarget target = recordedTarget(d.targetMarker);
        // The third value is the distance from target to landing: 3 across and 4 up gives 5.
        stored.append({d.index, d.at, std::hypot(d.at.x - target.point.x, d.at.y - target.point.y),
                       pointScore(d.at.x, d.at.y), target.target});
    }
    return stored;
}

bool GameRecorder::corkDart(int playerId, BoardPoint at)
{
    if (!m_options.keepStats)
        return true;
    if (m_playerGone)
        return false;
    // Turn 0 keeps the cork dart apart from the game's turns, which MatchFlow numbers from 1. The
    // bull is the origin, so the distance is the length of the landing point itself.
    return noted(m_records.insertGameDart(m_gameId, playerId, 0, 1, at, std::hypot(at.x, at.y),
                                          pointScore(at.x, at.y), DartScore{1, bullNumber}));
}

bool GameRecorder::noted(WriteResult result)
{
    if (result == WriteResult::PlayerGone)
        m_playerGone = true;
    return result == WriteResult::Stored;
}

bool GameRecorder::finish(Side winner, int points, int bestSet, int outset)
{
    const GameResult result = winner == Side::Player ? GameResult::Won : GameResult::Lost;
    m_statsBeforeEnd = m_stats;
    if (winner == Side::Opponent) {
        ++m_stats.localLosses;
        // The row of a lost game carries no checkout, whatever the caller passed.
        outset = 0;
    } else {
        ++m_stats.localWins;
        m_stats.localBestOut = std::max(m_stats.localBestOut, outset);
        // From 99, a win in 21 throws gives 21, and a later one in 30 leaves it.
        m_stats.localBestLeg = std::min(m_stats.localBestLeg, m_throws);
    }
    m_ending = Ending{result, m_throws, points, bestSet, outset,
                      m_options.game == GameType::Cricket ? std::optional<int>(m_marks) : std::nullopt};
    return finishAgain();
}

bool GameRecorder::finishAgain()
{
    if (!m_ending)
        return true;
    // Nothing of a game whose player is gone can be stored, and asking
    // again would not change that.
    if (!m_playerGone) {
        const WriteResult result = m_records.finishGame(m_gameId, m_ending->result, m_ending->throws,
                                                        m_ending->points, m_ending->bestSet, m_ending->outset,
                                                        m_ending->marks);
        // Only a failed write keeps m_ending for another try; a player gone falls through and
        // drops it.
        if (!noted(result) && result == WriteResult::Failed)
            return false;
    }
    m_ending.reset();
    return true;
}

std::pair<QString, QString> GameRecorder::summary(int playerId, const QString& playerName,
                                                  const QString& opponentName)
{
    // When the read yields nothing, the overall figures of the last read stay.
    if (const std::optional<GameOverall> overall = m_records.readOverall(playerId, m_options.game, m_options.skill))
        m_stats.setOverall(*overall);
    const QString opponent = m_options.opponent == OpponentKind::Computer
        ? QCoreApplication::translate("GameRecorder", "Virtual %1").arg(skillWord(m_options.skill, displayName(playerName)))
        : displayName(opponentName);
    return summaryTexts(m_stats, m_options.game, opponent);
}

} // namespace tavlo
