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

// The Play panel: the options of the next game, the two score boards shown
// during a game, the game text and the two buttons. It is what the match flow
// shows of a game.
class PlayPanel : public QGroupBox, public PlayView {
    Q_OBJECT
public:
    explicit PlayPanel(QWidget* parent = nullptr);

    // Shows the player's name as the heading of side 2 on both score boards.
    void setPlayerName(const QString& name);
    // Shows the sample notice of the skill "You" and makes the option
    // available once enough samples exist.
    void showYouAvailability(int sampleCount);
    // Shows a game's option frame and presets its boxes (0 Cricket, 1 "301",
    // 2 "501").
    void setGameOptFrames(int game);

    // What the match flow shows here.
    GameOptions gameOptions() const override;
    void setButtons(const QString& startCaption, bool startEnabled, bool quitEnabled) override;
    void setGameText(const QString& text) override;
    // During a game the option frames give way to the game text.
    void hideOptions() override;
    // The option view of a game that is not running: options shown, score
    // boards and game text hidden, the greeting shown.
    void showOptions(const QString& playerName) override;
    void showX01Board(int startScore) override;
    void showCricketBoard(bool simple) override;
    void setCricketMarks(Side side, int index, int marks) override;
    void setCricketPoints(Side side, int index, int points) override;
    void setCricketTotal(Side side, int total) override;
    // The name label of the side to throw white, the other grey (none: both
    // grey).
    void highlightSide(std::optional<Side> side) override;
    QString scoreColumn(Side side) const override;
    // A side's score column, one line per turn; the newest line is kept in
    // view.
    void setScoreColumn(Side side, const QString& text) override;
    void setOpponentName(const QString& name) override;
    QString sideName(Side side) const override;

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

    int m_sampleCount = 0;
};

// The greeting shown while no game runs.
QString gameStartupGreeting(const QString& playerName);

} // namespace tavlo
