#pragma once

#include "base/gametypes.h"
#include "base/legstatistics.h"
#include "store/playerwrites.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace tavlo {

class Database;

// How many legs and sets a match is played over: first to `legs` legs, or
// with sets, first to `sets` sets of first to `legs` legs each. One leg
// without sets is a single game.
struct MatchFormat {
    int legs = 1; // 1 to 11
    int sets = 0; // 0: no sets; else 1 to 7
    bool singleGame() const { return legs == 1 && sets == 0; }
    friend bool operator==(const MatchFormat&, const MatchFormat&) = default;
};

// How a match stands or ended for the player.
enum class MatchResult { UnderWay, Won, Lost, Abandoned };

// One leg of a match: its game row, where it stands in the match (sets and
// legs counted from 1; set 1 without sets), who threw first, who won it,
// and each side's figures in it, by side index (see sideIndex).
struct StoredLeg {
    int gameId = 0;
    int set = 1;
    int leg = 1;
    Side starter = Side::Player;
    Side winner = Side::Player;
    std::array<X01Statistics, 2> x01;
    std::array<CricketStatistics, 2> cricket;
    friend bool operator==(const StoredLeg&, const StoredLeg&) = default;
};

// A match as the list of matches shows it: the player's figures over all
// of its legs. Games kept before matches were recorded are single games
// whose figures beyond the average are not known.
struct MatchEntry {
    int matchId = 0;
    QDateTime started; // the recorded local time, held as UTC
    GameType game = GameType::Game501;
    SkillLevel skill = SkillLevel::APlayer;
    QString opponent;
    MatchFormat format;
    MatchResult result = MatchResult::UnderWay;
    int legsWon = 0;
    int legsLost = 0;
    int setsWon = 0;
    int setsLost = 0;
    // The player's sums: darts and points of '01 legs, checkouts and darts
    // at a double (none when not known), cricket rounds and marks.
    int darts = 0;
    int points = 0;
    std::optional<int> checkouts;
    std::optional<int> dartsAtDouble;
    int rounds = 0;
    int marks = 0;
};

// A match with its legs, in the order they were played.
struct StoredMatch {
    MatchEntry entry;
    QList<StoredLeg> legs;
};

// The player's '01 legs by week, Monday to Sunday, oldest first: the darts
// and points of the first three turns of each leg, and checkouts and darts
// at a double.
struct X01Week {
    QDate weekStart;
    int firstNineDarts = 0;
    int firstNinePoints = 0;
    int checkouts = 0;
    int dartsAtDouble = 0;
    friend bool operator==(const X01Week&, const X01Week&) = default;
};

// The statements on `matches` and `matchlegs`. Each leg is also a row of
// `games`, written by GameStore as before, so every figure read from games
// stays as it was.
class MatchStore {
public:
    explicit MatchStore(Database& db) : m_db(db) {}

    // Each write stores everything or nothing in one transaction, and
    // nothing for a player who is gone; the user has been told why nothing
    // was stored.
    //
    // A match starts; returns its id.
    [[nodiscard]] std::optional<int> insertMatch(int playerId, GameType game, SkillLevel skill,
                                                 const QString& opponent, MatchFormat format);
    // A leg is over: its row is added and the match's sums and score move.
    [[nodiscard]] WriteResult addLeg(int matchId, int playerId, const StoredLeg& leg);
    // The last leg is taken back (a wrong checkout undone): its row goes and
    // the match's sums and score move back; the match is under way again.
    [[nodiscard]] WriteResult removeLastLeg(int matchId, int playerId);
    // The match ends: won, lost, or abandoned.
    [[nodiscard]] WriteResult finishMatch(int matchId, int playerId, MatchResult result);

    // Reads give nothing when a statement failed (the database has said why).
    //
    // How many matches the player has, under way or ended.
    std::optional<int> matchCount(int playerId);
    // Up to `count` of the player's matches, newest first, starting after
    // the one with id `after` (none: from the newest).
    std::optional<QList<MatchEntry>> matchPage(int playerId, std::optional<int> after, int count);
    // One match with its legs; nothing too when there is no such match.
    std::optional<StoredMatch> readMatch(int matchId);
    // The player's '01 figures by week.
    std::optional<QList<X01Week>> x01Weeks(int playerId);

private:
    Database& m_db;
};

} // namespace tavlo
