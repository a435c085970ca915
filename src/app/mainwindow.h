#pragma once

#include "board/markers.h"
#include "match/matchstate.h"
#include "practice/practicestate.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;

namespace tavlo {

class BoardInteraction;
class CallerVoice;
class BoardPicture;
class CheckoutChart;
class CheckoutRoutes;
class Database;
class HelpWindow;
class MatchSummaryWindow;
class MatchFlow;
class ModeSwitch;
class NetworkPlay;
class NewUserDialog;
class OpponentNameDialog;
class PlayBoard;
class PlayPanel;
class PlayerStore;
class PracticeBoard;
class PracticeDrill;
class PracticePanel;
class TrainingFlow;
namespace net {
class ChatWindow;
class NetConnection;
} // namespace net
class Prompter;
class RandomSource;
class RetiredRowsPurge;
class ReviewMode;
class ReviewPanel;
class SharedState;
class Sounds;
class Speech;
class UserEditDialog;
class UserSelectDialog;
enum class Mode;

// The main window: the three mode panels on the left, the board picture on
// the right, and the menus. It builds the parts of the modes and connects
// them; what a mode does is its controllers' own.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(SharedState& state, Database& db, PlayerStore& players, Prompter& prompter, RandomSource& random,
               Sounds& sounds, const CheckoutChart& chart);
    ~MainWindow() override;

    // Puts the window in its starting state and readies the sounds; runs once,
    // before the window is first shown.
    void load();

    // The parts the window has built, for whoever drives or looks at them.
    struct Parts {
        const MatchState& match;
        MarkerSets& markers;
        PracticeCounting& counting;
        PlayPanel* play;
        PracticePanel* practice;
        ReviewPanel* review;
        BoardPicture* board;
        BoardInteraction* interaction;
        PracticeDrill* drill;
        MatchFlow* flow;
        ReviewMode* reviewMode;
        ModeSwitch* modes;
        net::NetConnection* net;
        RetiredRowsPurge* purge;
        TrainingFlow* training;
    };
    Parts parts();

    // The menu items.
    struct Menus {
        QAction* exit;
        QAction* exportDarts;
        QAction* undoTurn;
        QAction* redoTurn;
        QAction* progress;
        QAction* practiceMode;
        QAction* reviewMode;
        QAction* playMode;
        QAction* changePlayer;
        QAction* addEditPlayers;
        QAction* useInches;
        QAction* useCentimeters;
        QAction* resetStats;
        QAction* closeNet;
        QAction* showChat;
        QAction* helpContents;
        QAction* about;
    };
    Menus menus() const;

    // Menu handlers.
    void chooseMode(Mode mode);
    void changePlayer();
    void addEditPlayers();
    void useInches();
    void useCentimeters();
    void resetStats();
    void showHelp();
    void showAbout();
    void exportDarts();
    void showProgress();
    // The summary of the match being played or last played, in a window
    // beside this one.
    void showMatchSummary();

    // The caller's voice and the sound effects, with their Options items.
    CallerVoice* callerVoice() const { return m_callerVoice; }

    // The windows and dialogs the menus open, created at their first
    // showing and kept for the run.
    NewUserDialog* newUserDialog();
    UserSelectDialog* userSelectDialog();
    UserEditDialog* userEditDialog();
    net::ChatWindow* chatWindow();
    OpponentNameDialog* opponentDialog();
    HelpWindow* helpWindow() const;

signals:
    // File > Exit, or the close box while the program is not already
    // shutting down.
    void shutDownRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPanels();
    void buildBoard();
    void buildStoreWork();
    void buildPractice(const CheckoutChart& chart);
    void buildPlay(const CheckoutChart& chart);
    void buildNetwork();
    void buildModes();
    void buildMenus();
    void checkModeItem(Mode mode);
    void checkUnitItems();
    // Edit > Undo Turn and Redo Turn follow whether the game has a turn to
    // take back or to confirm again.
    void showUndoState();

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
    ReviewMode* m_reviewMode = nullptr;
    std::unique_ptr<PracticeDrill> m_drill;
    std::unique_ptr<CheckoutRoutes> m_checkoutRoutes;
    std::unique_ptr<TrainingFlow> m_training;
    std::unique_ptr<PracticeBoard> m_practiceBoard;
    std::unique_ptr<PlayBoard> m_playBoard;
    MatchFlow* m_flow = nullptr;
    ModeSwitch* m_modes = nullptr;
    NetworkPlay* m_network = nullptr;
    CallerVoice* m_callerVoice = nullptr;
    QPointer<OpponentNameDialog> m_opponentDialog;

    QPointer<NewUserDialog> m_newUser;
    QPointer<UserSelectDialog> m_userSelect;
    QPointer<UserEditDialog> m_userEdit;
    QPointer<HelpWindow> m_help;
    QPointer<MatchSummaryWindow> m_matchSummary;

    bool m_loaded = false;
    QAction* m_exitAction = nullptr;
    QAction* m_exportDartsAction = nullptr;
    QAction* m_undoTurnAction = nullptr;
    QAction* m_redoTurnAction = nullptr;
    QAction* m_progressAction = nullptr;
    QAction* m_matchSummaryAction = nullptr;
    QAction* m_practiceModeAction = nullptr;
    QAction* m_reviewModeAction = nullptr;
    QAction* m_playModeAction = nullptr;
    QAction* m_changePlayerAction = nullptr;
    QAction* m_addEditPlayersAction = nullptr;
    QAction* m_useInchesAction = nullptr;
    QAction* m_useCentimetersAction = nullptr;
    QAction* m_resetStatsAction = nullptr;
    RetiredRowsPurge* m_purge = nullptr;
    QAction* m_helpContentsAction = nullptr;
    QAction* m_aboutAction = nullptr;
};

} // namespace tavlo
