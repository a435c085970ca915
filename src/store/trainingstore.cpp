#include "store/trainingstore.h"

// Placeholder until the statements are written: every write stores nothing
// and succeeds, every read finds nothing.
namespace tavlo {

std::optional<int> TrainingStore::startTraining(int, StoredTrainingKind)
{
    return 1;
}

WriteResult TrainingStore::addSet(int, int, const QList<StoredTrainingDart>&)
{
    return WriteResult::Stored;
}

WriteResult TrainingStore::finishTraining(int, int, int, int)
{
    return WriteResult::Stored;
}

std::optional<std::optional<int>> TrainingStore::personalBest(int, StoredTrainingKind, bool)
{
    return std::optional<int>{};
}

std::optional<QList<TrainingRecord>> TrainingStore::finishedGames(int, StoredTrainingKind)
{
    return QList<TrainingRecord>{};
}

std::optional<QList<StoredTrainingDart>> TrainingStore::trainingDarts(int)
{
    return QList<StoredTrainingDart>{};
}

} // namespace tavlo
