#pragma once

#include "board/geometry.h"
#include "store/playerwrites.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace tavlo {

class Database;

// The numbers the file keeps a training game's kind and variant as: kind 1
// Around the Clock, 2 Bob's 27, 3 checkout practice, 4 Doubles; the
// variant as the game numbers it from 0.
struct StoredTrainingKind {
    int kind = 1;
    int variant = 0;
    friend bool operator==(const StoredTrainingKind&, const StoredTrainingKind&) = default;
};

// One dart of a training set as it is kept: a practice dart with the
// target it was aimed at.
struct StoredTrainingDart {
    int targetValue = 20; // 25 the bull
    TargetRing targetRing = TargetRing::Single;
    BoardPoint at;
    friend bool operator==(const StoredTrainingDart&, const StoredTrainingDart&) = default;
};

// A kind and variant the player has finished games of: how many, and the
// id of the last one finished.
struct PlayedTraining {
    StoredTrainingKind kind;
    int games = 0;
    int lastId = 0;
    friend bool operator==(const PlayedTraining&, const PlayedTraining&) = default;
};

// A finished training game.
struct TrainingRecord {
    int id = 0;
    QDateTime played; // the recorded local time, held as UTC
    int score = 0;
    int darts = 0;
    friend bool operator==(const TrainingRecord&, const TrainingRecord&) = default;
};

// The statements on `trainings` and the practice targets and darts of a
// training game. Every dart of a training game is a practice dart
// (`statstargets`, `statsthrows`), so every figure read from practice
// grows from training as well; a target row is written for each target
// aimed at in a set, with its one to three darts, and linked to the game.
class TrainingStore {
public:
    explicit TrainingStore(Database& db) : m_db(db) {}

    // Each write stores everything or nothing in one transaction, and
    // nothing for a player who is gone; the user has been told why.
    //
    // A training game starts; returns its id. It has no score until it is
    // finished: a game quit keeps its darts and stores no score.
    [[nodiscard]] std::optional<int> startTraining(int playerId, StoredTrainingKind kind);
    // The counted darts of a confirmed set, grouped into a target row for
    // each run of darts at the same target.
    [[nodiscard]] WriteResult addSet(int trainingId, int playerId, const QList<StoredTrainingDart>& darts);
    [[nodiscard]] WriteResult finishTraining(int trainingId, int playerId, int score, int darts);

    // Reads give nothing when a statement failed (the database has said why).
    //
    // The best finished score of the kind and variant: the highest, or with
    // lowerIsBetter the lowest; none before one is finished.
    std::optional<std::optional<int>> personalBest(int playerId, StoredTrainingKind kind, bool lowerIsBetter);
    // The finished games of the kind and variant, oldest first.
    std::optional<QList<TrainingRecord>> finishedGames(int playerId, StoredTrainingKind kind);
    // The darts of one training game, in the order they were thrown.
    std::optional<QList<StoredTrainingDart>> trainingDarts(int trainingId);
    // The kinds and variants the player has finished games of, by kind and
    // then variant.
    std::optional<QList<PlayedTraining>> playedTrainings(int playerId);

private:
    Database& m_db;
};

} // namespace tavlo
