#pragma once

#include "match/matchflow.h"

#include <QGroupBox>

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;

namespace tavlo {

// The Play panel: the options of the next game, the two score
// boards shown during a game, the game text and the two buttons.
class PlayPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PlayPanel(QWidget* parent = nullptr);

    // Shows the player's name as the heading of side 2 on both score boards.
    void setPlayerName(const QString& name);
    // The option view of a game that is not running: options shown, score
    // boards and game text hidden, the greeting shown, "Start Game" enabled.
    void showOptions(const QString& playerName);
    // Shows the sample notice of the skill "You" and makes the option
    // available once enough samples exist.
    void showYouAvailability(int sampleCount);

    // The options as chosen.
    PlayOptions options() const;
    // During a game the option frames give way to the game text.
    void hideOptions();
    // The '01 score board, both columns at the start score.
    void showX01Board(int startScore);
    // A side's score column, one line per turn; the newest line is kept in
    // view.
    void setScoreColumn(int side, const QString& text);
    // The cricket score board, emptied, in its "Simple" or "Standard" form.
    void showCricketBoard(bool simple);
    void setCricketMarks(int side, int index, int marks);
    void setCricketPoints(int side, int index, int points);
    void setCricketTotal(int side, int total);
    // The name label of the side to throw white, the other grey (0: both grey).
    void highlightSide(int side);
    // Shows a game's option frame and presets its boxes (0 Cricket, 1 "301",
    // 2 "501").
    void setGameOptFrames(int game);

    // Option groups.
    QGroupBox* FraGame = nullptr;
    std::array<QRadioButton*, 3> opGame{};
    QGroupBox* fraCricketOptions = nullptr;
    std::array<QRadioButton*, 2> opCricketOptions{};
    QCheckBox* chkKeepCricketStats = nullptr;
    QGroupBox* fra01Options = nullptr;
    QCheckBox* chkDoubleIn = nullptr;
    QCheckBox* chkDoubleOut = nullptr;
    QCheckBox* chkKeep01stats = nullptr;
    QGroupBox* FraOpponent = nullptr;
    std::array<QRadioButton*, 2> opOpponent{};
    QGroupBox* fraSkill = nullptr;
    std::array<QRadioButton*, 4> opSkill{};
    QWidget* fraYouNeedSamples = nullptr;
    QLabel* Label53 = nullptr;
    QGroupBox* fraMoodFactor = nullptr;
    QSlider* Slider1 = nullptr;

    // Score boards. Cricket rows from the top: Bull, 20, 19, 18, 17, 16, 15.
    QGroupBox* fraCricketScore = nullptr;
    QLabel* Player1Text = nullptr;
    QLabel* Player2Text = nullptr;
    std::array<QLabel*, 7> P1ScoreImage{};
    std::array<QLabel*, 7> P2ScoreImage{};
    std::array<QLabel*, 7> lblP1Points{};
    std::array<QLabel*, 7> lblP2Points{};
    QLabel* lblTotalPts = nullptr;
    QLabel* lblP1TotalPts = nullptr;
    QLabel* lblP2TotalPts = nullptr;
    QGroupBox* fra01Score = nullptr;
    QLabel* Player1Text01 = nullptr;
    QLabel* Player2Text01 = nullptr;
    QLabel* p1ScoreText = nullptr;
    QLabel* p2scoretext = nullptr;
    QScrollArea* scoreColumns = nullptr;

    QLabel* gameText = nullptr;
    QLabel* lblGameStartup = nullptr;
    QPushButton* btnStartGame = nullptr;
    QPushButton* btnQuitGame = nullptr;

    QButtonGroup* gameGroup = nullptr;
    QButtonGroup* cricketOptionGroup = nullptr;
    QButtonGroup* opponentGroup = nullptr;
    QButtonGroup* skillGroup = nullptr;

private:
    void gameClicked(int game);
    void opponentClicked(int opponent);
    void skillClicked(int skill);
    void keepStatsClicked(bool keep);
    void dropPlayAgain();

    int m_sampleCount = 0;
};

// The greeting shown while no game runs.
QString gameStartupGreeting(const QString& playerName);

} // namespace tavlo
