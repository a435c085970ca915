#pragma once

#include "board/markers.h"
#include "match/matchflow.h"
#include "match/matchstate.h"
#include "opponent/skillprofile.h"
#include "practice/practicestate.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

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
class PracticeBoard;
class PracticeDrill;
class PlayBoard;
class PlayerStore;
class PracticePanel;
namespace net {
class ChatWindow;
class NetConnection;
} // namespace net
class Prompter;
class RandomSource;
class RetiredRowsPurge;
class ReviewMode;
class ReviewPanel;
class Sounds;
class UserEditDialog;
class UserSelectDialog;
enum class Mode;
class SharedState;
struct SkillProfile;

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
    void exportDarts();
    void showProgress();

    // The player dialogs, created at their first showing and kept for the run.
    NewUserDialog* newUserDialog();
    UserSelectDialog* userSelectDialog();
    UserEditDialog* userEditDialog();

    // The board-pixel distance factor and suffix chosen by the last mode switch.
    double unitFactor() const { return m_unitFactor; }
    QString unitSuffix() const { return m_unitSuffix; }

    // The player's skill profile as last built from the database, and
    // building it afresh.
    const SkillProfile& profile() const { return m_profile; }
    void refreshProfile();

    MatchState& match() { return m_match; }
    MarkerSets& markers() { return m_markers; }
    BoardInteraction* boardInteraction() const { return m_interaction; }
    PracticeDrill* practiceDrill() const { return m_drill.get(); }
    MatchFlow* matchFlow() const { return m_flow; }
    net::NetConnection* netConnection() const { return m_net; }
    net::ChatWindow* chatWindow();
    OpponentNameDialog* opponentDialog();

    // Hides every marker on the board.
    void hidePips();
    const PracticeCounting& practiceCounting() const { return m_counting; }
    ReviewMode* reviewMode() const { return m_reviewMode; }

    PlayPanel* playPanel() const { return m_play; }
    PracticePanel* practicePanel() const { return m_practice; }
    ReviewPanel* reviewPanel() const { return m_review; }
    BoardPicture* board() const { return m_board; }
    HelpWindow* helpWindow() const;
    QString helpFile() const { return m_helpFile; }


    // The menu items.
    QAction* exitAction() const { return m_exitAction; }
    QAction* practiceModeAction() const { return m_practiceModeAction; }
    QAction* reviewModeAction() const { return m_reviewModeAction; }
    QAction* playModeAction() const { return m_playModeAction; }
    QAction* changePlayerAction() const { return m_changePlayerAction; }
    QAction* addEditPlayersAction() const { return m_addEditPlayersAction; }
    QAction* useInchesAction() const { return m_useInchesAction; }
    QAction* useCentimetersAction() const { return m_useCentimetersAction; }
    QAction* resetStatsAction() const { return m_resetStatsAction; }
    RetiredRowsPurge* retiredRowsPurge() const { return m_purge; }
    QAction* closeNetAction() const { return m_closeNetAction; }
    QAction* showChatAction() const { return m_showChatAction; }
    QAction* helpContentsAction() const { return m_helpContentsAction; }
    QAction* aboutAction() const { return m_aboutAction; }
    QAction* exportDartsAction() const { return m_exportDartsAction; }
    QAction* progressAction() const { return m_progressAction; }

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
    // The current player or their name changed.
    void playerChanged(bool anotherPlayer);
    void checkUnitItems();

    SharedState& m_state;
    Database& m_db;
    PlayerStore& m_players;
    Prompter& m_prompter;

    RandomSource& m_random;
    Sounds& m_sounds;

    MatchState m_match;
    PracticeCounting m_counting;
    SkillProfile m_profile;
    MarkerSets m_markers;
    PlayPanel* m_play = nullptr;
    PracticePanel* m_practice = nullptr;
    ReviewPanel* m_review = nullptr;
    ReviewMode* m_reviewMode = nullptr;
    BoardPicture* m_board = nullptr;
    BoardInteraction* m_interaction = nullptr;
    std::unique_ptr<PracticeDrill> m_drill;
    std::unique_ptr<PracticeBoard> m_practiceBoard;
    std::unique_ptr<PlayBoard> m_playBoard;
    MatchFlow* m_flow = nullptr;
    QPointer<OpponentNameDialog> m_opponentDialog;
    net::NetConnection* m_net = nullptr;
    QPointer<net::ChatWindow> m_chat;
    void netEstablished();
    void netClosed();
    void disableNetMenuOpts();

    QPointer<NewUserDialog> m_newUser;
    QPointer<UserSelectDialog> m_userSelect;
    QPointer<UserEditDialog> m_userEdit;
    QPointer<HelpWindow> m_help;
    QString m_helpFile;

    double m_unitFactor = 0.0;
    QString m_unitSuffix;
    bool m_loaded = false;
    QAction* m_exitAction = nullptr;
    QAction* m_exportDartsAction = nullptr;
    QAction* m_progressAction = nullptr;
    QAction* m_practiceModeAction = nullptr;
    QAction* m_reviewModeAction = nullptr;
    QAction* m_playModeAction = nullptr;
    QAction* m_changePlayerAction = nullptr;
    QAction* m_addEditPlayersAction = nullptr;
    QAction* m_useInchesAction = nullptr;
    QAction* m_useCentimetersAction = nullptr;
    QAction* m_resetStatsAction = nullptr;
    RetiredRowsPurge* m_purge = nullptr;
    QAction* m_closeNetAction = nullptr;
    QAction* m_showChatAction = nullptr;
    QAction* m_helpContentsAction = nullptr;
    QAction* m_aboutAction = nullptr;
};

} // namespace tavlo
