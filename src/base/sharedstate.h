#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace tavlo {

enum class Mode { Practice, Review, Play };

// The state every part of the program reads: who plays, which mode is
// showing, which unit distances are shown in. One instance, owned by the
// Application and handed to the windows that need it. The player and the
// unit change through the setters, which announce the change.
class SharedState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Makes the player current; announced when the id or the name changed.
    void setCurrentPlayer(int id, const QString& name);
    void setUseCentimeters(bool useCentimeters);
    // Back to the state of a program that has just started; announces
    // nothing.
    void reset();

    // players.id of the player whose darts are recorded; 0 while none is
    // chosen.
    int currentPlayerId = 0;
    // The player's name exactly as stored, surrounding blanks included.
    QString currentPlayerName;
    Mode currentMode = Mode::Play;
    bool useCentimeters = false;
    QString opponentDisplayName = tr("Computer");
    QString humanOpponentName;
    bool quitting = false;
    // Subject words of game messages: index 0 the opponent side, 1 the player.
    QStringList sideNames {tr("I"), tr("You")};

signals:
    // anotherPlayer: the id changed, not only the name.
    void currentPlayerChanged(bool anotherPlayer);
    void unitsChanged(bool useCentimeters);
};

} // namespace tavlo
