#pragma once

#include "board/elidedlabel.h"
#include "match/matchflow.h"

#include <QGroupBox>

#include <array>

class QButtonGroup;
class QHBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;

namespace tavlo {

class TypedTurnEntry;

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
    // available once enough samples exist. A "You" that is no longer
    // available gives way to the level chosen before it (else "A-Player").
    void showYouAvailability(int sampleCount);
    // Shows a game's option frame and presets its boxes.
    void showOptionFrame(GameType game);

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
    void setGameSettings(GameType game, bool simpleCricket, bool doubleIn, bool doubleOut) override;
    void setScoreColumn(Side side, const QString& text) override;
    void setOpponentName(const QString& name) override;
    // The match score and both sides' averages under the score boards.
    void showMatchFigures(const MatchFigures& figures) override;
    QString sideName(Side side) const override;
    void setTakeBackEnabled(bool enabled) override;
    // The entry of a typed turn sits under the game text.
    void showTypedEntry(const TypedTurnStart& start) override;
    void hideTypedEntry() override;
    TypedEntry typedEntry() const override;
    void showTypedRefusal(const QString& why) override;

    // The line of personal checkout advice under the game text; hidden
    // when empty.
    void setAdviceText(const QString& text);

    // The panel's controls, for the window and the tests.
    QRadioButton* gameButton(int i) const { return m_gameButton.at(i); }
    QGroupBox* cricketOptionsGroup() const { return m_cricketOptionsGroup; }
    QRadioButton* cricketFormButton(int i) const { return m_cricketFormButton.at(i); }
    QCheckBox* keepCricketStatsBox() const { return m_keepCricketStatsBox; }
    QGroupBox* x01OptionsGroup() const { return m_x01OptionsGroup; }
    QCheckBox* doubleInBox() const { return m_doubleInBox; }
    QCheckBox* doubleOutBox() const { return m_doubleOutBox; }
    QCheckBox* keepX01StatsBox() const { return m_keepX01StatsBox; }
    QCheckBox* typePlayerScoreBox() const { return m_typePlayerScoreBox; }
    QCheckBox* typeOpponentScoreBox() const { return m_typeOpponentScoreBox; }
    TypedTurnEntry* typedTurnEntry() const { return m_typedTurnEntry; }
    QGroupBox* gameChoiceGroup() const { return m_gameChoiceGroup; }
    QGroupBox* matchFormatGroup() const { return m_matchFormatGroup; }
    QSpinBox* legsSpin() const { return m_legsSpin; }
    QCheckBox* setsBox() const { return m_setsBox; }
    QSpinBox* setsSpin() const { return m_setsSpin; }
    QWidget* matchFiguresBox() const { return m_matchFiguresBox; }
    QLabel* matchScoreLabel() const { return m_matchScoreLabel; }
    QLabel* legFiguresCaption() const { return m_legFiguresCaption; }
    QLabel* matchFiguresCaption() const { return m_matchFiguresCaption; }
    // A side's figure in the leg and in the match.
    QLabel* legFigure(Side side) const { return m_legFigure.at(sideIndex(side)); }
    QLabel* matchFigure(Side side) const { return m_matchFigure.at(sideIndex(side)); }
    QGroupBox* opponentChoiceGroup() const { return m_opponentChoiceGroup; }
    QRadioButton* opponentButton(int i) const { return m_opponentButton.at(i); }
    QGroupBox* skillChoiceGroup() const { return m_skillChoiceGroup; }
    QRadioButton* skillButton(int i) const { return m_skillButton.at(i); }
    QWidget* youSamplesNotice() const { return m_youSamplesNotice; }
    QLabel* youSamplesLabel() const { return m_youSamplesLabel; }
    QGroupBox* moodGroup() const { return m_moodGroup; }
    QSlider* moodSlider() const { return m_moodSlider; }
    QGroupBox* cricketScoreGroup() const { return m_cricketScoreGroup; }
    ElidedLabel* opponentX01Name() const { return m_opponentX01Name; }
    ElidedLabel* playerX01Name() const { return m_playerX01Name; }
    ElidedLabel* opponentCricketName() const { return m_opponentCricketName; }
    ElidedLabel* playerCricketName() const { return m_playerCricketName; }
    QLabel* opponentMarks(int i) const { return m_opponentMarks.at(i); }
    QLabel* playerMarks(int i) const { return m_playerMarks.at(i); }
    QLabel* opponentPoints(int i) const { return m_opponentPoints.at(i); }
    QLabel* playerPoints(int i) const { return m_playerPoints.at(i); }
    QLabel* totalCaption() const { return m_totalCaption; }
    QLabel* opponentTotal() const { return m_opponentTotal; }
    QLabel* playerTotal() const { return m_playerTotal; }
    QGroupBox* x01ScoreGroup() const { return m_x01ScoreGroup; }
    QLabel* opponentScoreColumn() const { return m_opponentScoreColumn; }
    QLabel* playerScoreColumn() const { return m_playerScoreColumn; }
    QScrollArea* scoreColumnsArea() const { return m_scoreColumnsArea; }
    QLabel* gameText() const { return m_gameText; }
    QLabel* adviceLabel() const { return m_adviceLabel; }
    QLabel* greetingLabel() const { return m_greetingLabel; }
    QPushButton* startButton() const { return m_startButton; }
    QPushButton* quitButton() const { return m_quitButton; }
    QPushButton* takeBackButton() const { return m_takeBackButton; }

signals:
    // A step of the game is shown on the two buttons.
    void buttonsShown();

private:
    // The panel is built part by part, top to bottom.
    QGroupBox* buildGameChoice();
    QGroupBox* buildCricketOptions();
    QGroupBox* buildX01Options();
    QGroupBox* buildMatchFormat();
    QWidget* buildMatchFigures();
    QGroupBox* buildOpponentChoice();
    QGroupBox* buildSkillChoice();
    QWidget* buildSamplesNotice();
    QGroupBox* buildMoodChoice();
    QGroupBox* buildCricketScoreBoard();
    QGroupBox* buildX01ScoreBoard();
    QHBoxLayout* buildButtons();
    QPushButton* buildTakeBackButton();
    void followOptionRules();

    // The rules of the options follow the buttons' state, however an option
    // was chosen: a click, the keyboard or an accessibility tool.
    void gameChosen(int game);
    void skillChosen(int skill);
    void keepStatsToggled(bool keep);
    // Which skill levels can be chosen, given the opponent and the samples.
    void applySkillRule();
    // The opponent's score is typed only by a person.
    void applyTypedScoreRule();

    int m_sampleCount = 0;
    // The level "You" gives way to when it is no longer available.
    int m_fallbackLevelButton = 1;
    std::array<QRadioButton*, 3> m_gameButton{};
    QGroupBox* m_cricketOptionsGroup = nullptr;
    std::array<QRadioButton*, 2> m_cricketFormButton{};
    QCheckBox* m_keepCricketStatsBox = nullptr;
    QGroupBox* m_x01OptionsGroup = nullptr;
    QCheckBox* m_doubleInBox = nullptr;
    QCheckBox* m_doubleOutBox = nullptr;
    QCheckBox* m_keepX01StatsBox = nullptr;
    QCheckBox* m_typePlayerScoreBox = nullptr;
    QCheckBox* m_typeOpponentScoreBox = nullptr;
    TypedTurnEntry* m_typedTurnEntry = nullptr;
    QGroupBox* m_gameChoiceGroup = nullptr;
    QGroupBox* m_matchFormatGroup = nullptr;
    QSpinBox* m_legsSpin = nullptr;
    QCheckBox* m_setsBox = nullptr;
    QSpinBox* m_setsSpin = nullptr;
    QWidget* m_matchFiguresBox = nullptr;
    QLabel* m_matchScoreLabel = nullptr;
    QLabel* m_legFiguresCaption = nullptr;
    QLabel* m_matchFiguresCaption = nullptr;
    std::array<QLabel*, 2> m_legFigure{};
    std::array<QLabel*, 2> m_matchFigure{};
    QGroupBox* m_opponentChoiceGroup = nullptr;
    std::array<QRadioButton*, 2> m_opponentButton{};
    QGroupBox* m_skillChoiceGroup = nullptr;
    std::array<QRadioButton*, 4> m_skillButton{};
    QWidget* m_youSamplesNotice = nullptr;
    QLabel* m_youSamplesLabel = nullptr;
    QGroupBox* m_moodGroup = nullptr;
    QSlider* m_moodSlider = nullptr;
    QGroupBox* m_cricketScoreGroup = nullptr;
    ElidedLabel* m_opponentX01Name = nullptr;
    ElidedLabel* m_playerX01Name = nullptr;
    ElidedLabel* m_opponentCricketName = nullptr;
    ElidedLabel* m_playerCricketName = nullptr;
    std::array<QLabel*, 7> m_opponentMarks{};
    std::array<QLabel*, 7> m_playerMarks{};
    std::array<QLabel*, 7> m_opponentPoints{};
    std::array<QLabel*, 7> m_playerPoints{};
    QLabel* m_totalCaption = nullptr;
    QLabel* m_opponentTotal = nullptr;
    QLabel* m_playerTotal = nullptr;
    QGroupBox* m_x01ScoreGroup = nullptr;
    QLabel* m_opponentScoreColumn = nullptr;
    QLabel* m_playerScoreColumn = nullptr;
    QScrollArea* m_scoreColumnsArea = nullptr;
    QLabel* m_gameText = nullptr;
    QLabel* m_adviceLabel = nullptr;
    QLabel* m_greetingLabel = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_quitButton = nullptr;
    QPushButton* m_takeBackButton = nullptr;
    QButtonGroup* m_gameButtons = nullptr;
    QButtonGroup* m_cricketFormButtons = nullptr;
    QButtonGroup* m_opponentButtons = nullptr;
    QButtonGroup* m_skillButtons = nullptr;
};

// The greeting shown while no game runs.
QString gameStartupGreeting(const QString& playerName);

} // namespace tavlo
