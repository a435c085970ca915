#pragma once

#include <QString>
#include <QStringList>

namespace tavlo {

enum class Mode { Practice, Review, Play };

// The state every part of the program reads: who plays, which mode is
// showing, which unit distances are shown in. One instance, owned by the
// Application and handed to the windows that need it.
struct SharedState {
    // players.id of the player whose darts are recorded; 0 while none is
    // chosen.
    int currentPlayerId = 0;
    // The player's name exactly as stored, surrounding blanks included.
    QString currentPlayerName;
    Mode currentMode = Mode::Play;
    bool useCentimeters = false;
    QString opponentDisplayName = QStringLiteral("Computer");
    QString humanOpponentName;
    bool quitting = false;
    // Subject words of game messages: index 0 the opponent side, 1 the player.
    QStringList sideNames{QStringLiteral("I"), QStringLiteral("You")};
};

} // namespace tavlo
