/*
 * Stores each changed setting before emitting its signal, so slots already read the new value;
 * setting an equal value again emits nothing.
 */
#include "base/sharedstate.h"

namespace tavlo {

void SharedState::setCurrentPlayer(int id, const QString& name)
{
    if (id == currentPlayerId && name == currentPlayerName)
        return;
    // Compared before the id is overwritten; the same id under a new name gives false.
    const bool anotherPlayer = id != currentPlayerId;
    currentPlayerId = id;
    currentPlayerName = name;
    emit currentPlayerChanged(anotherPlayer);
}

void SharedState::setUseCentimeters(bool cm)
{
    if (cm == useCentimeters)
        return;
    useCentimeters = cm;
    emit unitsChanged(cm);
}

void SharedState::reset()
{
    currentPlayerId = 0;
    currentPlayerName.clear();
    currentMode = Mode::Play;
    useCentimeters = false;
    opponentDisplayName = tr("Computer");
    humanOpponentName.clear();
    quitting = false;
    sideNames = QStringList{tr("I"), tr("You")};
}

} // namespace tavlo
