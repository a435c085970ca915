#pragma once

#include <QGroupBox>

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace tavlo {

// The Play panel (PlayModeFrame): the options of the next game, the two score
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

    QLabel* gameText = nullptr;
    QLabel* lblGameStartup = nullptr;
    QPushButton* btnStartGame = nullptr;
    QPushButton* btnQuitGame = nullptr;

    QButtonGroup* gameGroup = nullptr;
    QButtonGroup* cricketOptionGroup = nullptr;
    QButtonGroup* opponentGroup = nullptr;
    QButtonGroup* skillGroup = nullptr;
};

// The greeting shown while no game runs.
QString gameStartupGreeting(const QString& playerName);

} // namespace tavlo
