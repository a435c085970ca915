#pragma once

#include "board/markers.h"
#include "match/matchflow.h"
#include "match/matchstate.h"
#include "practice/practicestate.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;

namespace tavlo {

class BoardInteraction;
class BoardPicture;
class CheckoutChart;
class OpponentNameDialog;
class Database;
class HelpWindow;
class NewUserDialog;
class PlayPanel;
class PracticeDrill;
class PlayerStore;
class PracticePanel;
class Prompter;
class RandomSource;
class ReviewPanel;
class Sounds;
class UserEditDialog;
class UserSelectDialog;
enum class Mode;
struct SharedState;

// The main window: the three mode panels on the left, the board
// picture on the right, and the menus.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(SharedState& state, Database& db, PlayerStore& players, Prompter& prompter, RandomSource& random,
               Sounds& sounds, const CheckoutChart& chart);
    ~MainWindow() override;

    // Puts the window in its starting state and readies the sounds; runs once,
    // before the window is first shown.
    void load();

    // Enters a mode.
    void switchMode(Mode mode);
    // Shows the current player's name in the panels and on the score boards.
    void setPlayerName();
    // Ends any game and shows the options of the next one.
    void resetGame();

    // Menu handlers.
    void chooseMode(Mode mode);
    void changePlayer();
    void addEditPlayers();
    void useInches();
    void useCentimeters();
    void resetStats();
    void closeNetConnection();
    void showHelp();
    void showAbout();

    // The player dialogs, created at their first showing and kept for the run.
    NewUserDialog* newUserDialog();
    UserSelectDialog* userSelectDialog();
    UserEditDialog* userEditDialog();

    // The board-pixel distance factor and suffix chosen by the last mode switch.
    double unitFactor() const { return m_unitFactor; }
    QString unitSuffix() const { return m_unitSuffix; }

    MatchState& match() { return m_match; }
    MarkerSets& markers() { return m_markers; }
    BoardInteraction* boardInteraction() const { return m_interaction; }
    PracticeDrill* practiceDrill() const { return m_drill.get(); }
    MatchFlow* matchFlow() const { return m_flow; }
    OpponentNameDialog* opponentDialog();

    // Hides and disables every marker on the board.
    void hidePips();
    const PracticeCounting& practiceCounting() const { return m_counting; }

    PlayPanel* playPanel() const { return m_play; }
    PracticePanel* practicePanel() const { return m_practice; }
    ReviewPanel* reviewPanel() const { return m_review; }
    BoardPicture* board() const { return m_board; }
    HelpWindow* helpWindow() const;
    QString helpFile() const { return m_helpFile; }

    QAction* mnuFileExit = nullptr;
    QAction* mnuModePractice = nullptr;
    QAction* mnuModeReview = nullptr;
    QAction* mnuModePlay = nullptr;
    QAction* mnuOptionsChangePlayer = nullptr;
    QAction* mnuOptionsAddEditPlayers = nullptr;
    QAction* mnuOptionsUseInches = nullptr;
    QAction* mnuOptionsUseCms = nullptr;
    QAction* mnuOptionsResetStats = nullptr;
    QAction* mnuCloseNet = nullptr;
    QAction* mnuShowChat = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpAbout = nullptr;

signals:
    // File > Exit, or the close box while the program is not already
    // shutting down.
    void shutDownRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void checkModeItem(Mode mode);
    void enterPlayMode();
    void enterReviewMode();
    // Practice mode entered again for a changed record: drill, set results
    // and running totals start afresh.
    void practiceAfresh();
    int sampleCount();

    SharedState& m_state;
    Database& m_db;
    PlayerStore& m_players;
    Prompter& m_prompter;

    RandomSource& m_random;
    Sounds& m_sounds;

    MatchState m_match;
    PracticeCounting m_counting;
    MarkerSets m_markers;

    PlayPanel* m_play = nullptr;
    PracticePanel* m_practice = nullptr;
    ReviewPanel* m_review = nullptr;
    BoardPicture* m_board = nullptr;
    BoardInteraction* m_interaction = nullptr;
    std::unique_ptr<PracticeDrill> m_drill;
    MatchFlow* m_flow = nullptr;
    QPointer<OpponentNameDialog> m_opponentDialog;

    QPointer<NewUserDialog> m_newUser;
    QPointer<UserSelectDialog> m_userSelect;
    QPointer<UserEditDialog> m_userEdit;
    QPointer<HelpWindow> m_help;
    QString m_helpFile;

    double m_unitFactor = 0.0;
    QString m_unitSuffix;
    bool m_loaded = false;
};

} // namespace tavlo
