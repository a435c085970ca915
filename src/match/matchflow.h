#pragma once

#include "board/geometry.h"
#include "match/cricketrules.h"
#include "match/gamerecords.h"
#include "opponent/skillmodel.h"
#include "store/gamestore.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

namespace tavlo {

class CheckoutChart;
class Database;
class Prompter;
class RandomSource;
class Sounds;
struct Marker;
struct MarkerSets;
struct MatchState;
struct SharedState;

// The options of the next game as the Play panel shows them.
struct PlayOptions {
    int game = 1;            // 1 Cricket, 2 "301", 3 "501"
    int skill = 2;           // 1 to 4
    int opponent = 1;        // 1 Computer, 2 Human/Network
    bool cricketSimple = true;  // "Simple" rather than "Standard"
    bool doubleIn = false;
    bool doubleOut = false;
    bool keepCricketStats = false;
    bool keep01Stats = false;
    int mood = 0;            // the Mood Factor slider, -50 to +50
};

// What the opponent dialog gave back when accepted.
struct OpponentChoice {
    QString name;
    bool networkPlay = false;
};

// What the match flow shows and reads in the window: the Play panel's
// controls and the board picture.
class PlayView {
public:
    virtual ~PlayView();
    virtual PlayOptions playOptions() const = 0;
    virtual QString startCaption() const = 0;
    virtual void setStartButton(const QString& caption, bool enabled) = 0;
    virtual void setStartEnabled(bool enabled) = 0;
    virtual void setQuitEnabled(bool enabled) = 0;
    virtual void setGameText(const QString& text) = 0;
    // The option frames give way to the game text.
    virtual void hideOptions() = 0;
    // The options of the next game, with the greeting.
    virtual void showOptions() = 0;
    // The '01 score board with both columns at the start score.
    virtual void showX01Board(int startScore) = 0;
    // The cricket score board, emptied, in its "Simple" or "Standard" form.
    virtual void showCricketBoard(bool simple) = 0;
    virtual void setCricketMarks(int side, int index, int marks) = 0;
    virtual void setCricketPoints(int side, int index, int points) = 0;
    virtual void setCricketTotal(int side, int total) = 0;
    // The name label of the side to throw lights up (0: neither).
    virtual void highlightSide(int side) = 0;
    virtual QString scoreColumn(int side) const = 0;
    virtual void setScoreColumn(int side, const QString& text) = 0;
    // The opponent's name on both score boards.
    virtual void setOpponentName(const QString& name) = 0;
    // The caption of a side's name label.
    virtual QString sideName(int side) const = 0;
    virtual void setBoardTakesClicks(bool takes) = 0;
    virtual void hideHover() = 0;
    // Draws the markers at once (not at the next repaint).
    virtual void repaintMarkers() = 0;
    virtual void showSummary(const QString& thisRound, const QString& overall) = 0;
    virtual void hideSummary() = 0;
    // The "Human Opponent" dialog; nothing when it was cancelled.
    virtual std::optional<OpponentChoice> askOpponent() = 0;
};

// A game in Play mode, driven by the one button whose caption names the next
// step: "Start Game", "Confirm Dart" (the cork throw), "Ok" (confirm a turn)
// and "Play Again". Holds the '01 state, the computer's turn and the records.
class MatchFlow : public QObject {
    Q_OBJECT
public:
    static inline const QString startGameCaption = QStringLiteral("Start Game");
    static inline const QString confirmDartCaption = QStringLiteral("Confirm Dart");
    static inline const QString okCaption = QStringLiteral("Ok");
    static inline const QString playAgainCaption = QStringLiteral("Play Again");

    MatchFlow(SharedState& state, MatchState& match, MarkerSets& markers, Database& db, const CheckoutChart& chart,
              RandomSource& random, Sounds& sounds, Prompter& prompter, PlayView& view, QObject* parent = nullptr);

    // The computer throws one dart per tick (1000 ms; tests shorten it).
    void setThrowInterval(int ms) { m_throwTimer.setInterval(ms); }
    bool computerThrowing() const { return m_throwTimer.isActive(); }

    void startPressed();
    void quitPressed();
    // Leaves any game and shows the options; stops a computer turn.
    void resetGame();
    // A click on the board in Play mode at a board point, with the flight
    // picture drawn for the dart.
    void boardClicked(BoardPoint at, int picture);
    // A dart of the turn was dragged.
    void dartsMoved();
    // Loads the scatter model of a skill level (4, "You", keeps the model:
    // it is built from the player's profile).
    void loadSkillModel(int level, double moodFactor);

    // State of the game, for the window and the tests.
    int turnCount() const { return m_turnCount; }
    int gameId() const { return m_gameId; }
    int throws() const { return m_throws; }
    const std::array<QList<int>, 2>& scoreHistory() const { return m_scoreHistory; }
    const std::array<bool, 2>& doubledIn() const { return m_doubledIn; }
    int bestSetThisGame() const { return m_bestSet; }
    const GameStats& gameStats() const { return m_stats; }
    const SkillModel& skillModel() const { return m_model; }
    const CricketMarks& cricketMarks() const { return m_marks; }

private:
    void startGame(bool playAgain);
    void continueStartGame();
    void start01(int startScore);
    void closestToBull();
    void corkConfirmed();
    void throwForBull();
    void setFirstPlayer();
    void corkAccepted();
    void gameTurn();
    void x01Turn();
    void goHuman01(const QString& name);
    void showNext01Target();
    void show301Scores();
    void confirmTurn();
    // The applause after a turn that did not win: 0 none, 1 to 3 the three sizes.
    void applaudTurn(int level);
    void passTurn();
    void countPlayerDart(int index, const Marker& dart);
    void gameEnd();
    void gameOver();
    void computerTick();
    void computerTurnStart();
    void startCricket();
    void cricketTurn();
    void goHuman(const QString& name);
    void showNextCricketTarget();
    void showCricketScores();
    void confirmCricketTurn();
    void cricketComputerTick();
    std::array<std::optional<DartScore>, 3> turnDarts(int side) const;
    BoardPoint placeComputerDart(int index, double x, double y);
    void setGameStats();
    void recordCorkDart(BoardPoint dart);
    QString noticeName(int side) const;
    QString winnerName() const;
    QString pickTitle(const QStringList& titles);
    int outRule() const;
    int truncatedDistance(double pixels) const;

    SharedState& m_state;
    MatchState& m_match;
    MarkerSets& m_markers;
    Database& m_db;
    const CheckoutChart& m_chart;
    RandomSource& m_random;
    Sounds& m_sounds;
    Prompter& m_prompter;
    PlayView& m_view;
    GameStore m_records;
    GameStats m_stats;
    SkillModel m_model;
    QTimer m_throwTimer;

    int m_gameId = 0;
    int m_turnCount = 0;
    int m_turnNum = 0;
    int m_throws = 0;
    int m_startScore = 0;
    double m_moodFactor = 0;
    std::array<QList<int>, 2> m_scoreHistory;
    std::array<bool, 2> m_doubledIn{true, true};
    int m_remaining = 0;
    int m_turnPoints = 0;
    int m_bestSet = 0;
    bool m_cricketSimple = true;
    CricketMarks m_marks;
    int m_turnMarks = 0;

    // The computer's turn between its ticks.
    struct ComputerTurn {
        bool running = false;
        int thrown = 0;
        int working = 0;
        int points = 0;
        bool in = true;
        QStringList texts;
    } m_computer;
};

} // namespace tavlo
