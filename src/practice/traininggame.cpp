#include "practice/traininggame.h"

#include <QCoreApplication>

// Placeholder until the games are written: the interface, and no game.
namespace tavlo {

TrainingGame::~TrainingGame() = default;

QString TrainingGame::routeText(const QList<BoardPoint>&) const
{
    return {};
}

std::unique_ptr<TrainingGame> makeTrainingGame(TrainingChoice, RandomSource&)
{
    return nullptr;
}

QString trainingName(TrainingKind)
{
    return {};
}

QStringList trainingVariantNames(TrainingKind)
{
    return {};
}

} // namespace tavlo
