#pragma once

#include "opponent/skillprofile.h"

#include <QObject>
#include <QString>

namespace tavlo {

class BoardPicture;
class Database;
class MatchFlow;
struct MarkerSets;
struct MatchState;
enum class Mode;
class PlayPanel;
struct PracticeCounting;
class PracticeDrill;
class PracticePanel;
class ReviewMode;
class ReviewPanel;
class SharedState;
class TrainingFlow;

// The mode that is showing, and entering one: the panel of the mode is
// shown, the board is cleared for it and the mode's controller (the
// practice drill, the match flow, Review mode) starts afresh. It follows a
// change of player for the mode that is showing.
class ModeSwitch : public QObject {
    Q_OBJECT
public:
    struct Parts {
        SharedState& state;
        Database& db;
        MarkerSets& markers;
        PracticeCounting& counting;
        PlayPanel& play;
        PracticePanel& practice;
        ReviewPanel& review;
        BoardPicture& board;
        PracticeDrill& drill;
        TrainingFlow& training;
        MatchFlow& flow;
        ReviewMode& reviewMode;
    };

    explicit ModeSwitch(const Parts& parts, QObject* parent = nullptr);

    // The starting state: Play mode with no game, the practice lists at
    // their first choices.
    void start();
    // Enters a mode.
    void switchMode(Mode mode);
    // Shows the current player's name in the panels and on the score boards,
    // and the player's choice of "Keep Target Stats".
    void setPlayerName();
    // The current player or their name changed.
    void playerChanged(bool anotherPlayer);
    // Hides every marker on the board.
    void hideMarkers();

    // The player's skill profile as last built from the database, and
    // building it afresh.
    const SkillProfile& profile() const { return m_profile; }
    void refreshProfile();
    // Whether "You" is offered depends on whose record it is.
    void showYouAvailability();

private:
    void enterPlayMode();
    void enterReviewMode();
    // Practice mode entered again for a changed record: drill, set results
    // and running totals start afresh.
    void practiceAfresh();

    Parts m_parts;
    SkillProfile m_profile;
};

} // namespace tavlo
