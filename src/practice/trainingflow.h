#pragma once

#include "board/geometry.h"
#include "practice/traininggame.h"
#include "store/trainingstore.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

class Database;
class SharedState;
struct MarkerSets;

// What the Practice panel shows of a training game.
class TrainingView {
public:
    virtual ~TrainingView();
    // The one button: its caption and whether it can be pressed now.
    virtual void setTrainingButton(const QString& caption, bool enabled) = 0;
    virtual void setInstruction(const QString& text) = 0;
    // The game's own lines, the route of the next dart (empty: none) and
    // the personal best.
    virtual void setTrainingStatus(const QString& status) = 0;
    virtual void setTrainingRoute(const QString& route) = 0;
    virtual void setTrainingBest(const QString& best) = 0;
    // Whether the game can be quit, and a dart of the set taken back.
    virtual void setQuitEnabled(bool enabled) = 0;
    virtual void setTrainingTakeBackEnabled(bool enabled) = 0;
    virtual void setTrainingDartFigures(int index, const QString& distance, const QString& angle,
                                        const QString& score) = 0;
    virtual void setTrainingSummary(const QString& average, const QString& geometric, const QString& grouping) = 0;
    // A notice that needs no answer; `lasting` keeps it until the next one
    // (the end of a game), else it goes by itself. Empty clears it.
    virtual void showTrainingNotice(const QString& text, bool lasting) = 0;
    // The Doubles picture, with the darts of the game so far; hidden for
    // every other game.
    virtual void showDoublesDarts(const QList<TrainingDart>& darts, bool useCentimeters) = 0;
    virtual void hideDoubles() = 0;
};

// The text "Best: 23 darts" or "Best: 87" of a kind's best score;
// "Best: none yet" before a game of it is finished.
QString bestText(TrainingKind kind, std::optional<int> best);

// A scored training game played in Practice mode: the game is chosen,
// started with "Go", each set's darts are marked at the targets the game
// gives and confirmed; each confirmed set's counted darts are stored as
// practice darts of the game, and the score once the game is over. A game
// quit keeps its darts and stores no score.
class TrainingFlow {
public:
    // What the button does and what the panel allows, one phase at a time.
    enum class Phase {
        Off,           // no training game chosen: the drill has the panel
        Chosen,        // "Go" starts the chosen game
        Marking,       // "Confirm Darts", disabled: the set's darts are being marked
        SetReady,      // "Confirm Darts": the set is marked and can be confirmed
        ScorePending,  // "Store Score": the game is over and its score is still to be stored
        Over,          // "Go" starts another game of the choice; the result is shown
    };

    using GameMaker = std::function<std::unique_ptr<TrainingGame>(TrainingChoice)>;

    TrainingFlow(SharedState& state, MarkerSets& markers, Database& db, GameMaker makeGame, TrainingView& view);

    // Lets the board take clicks or not.
    void setBoardEnabler(std::function<void(bool)> enable) { m_enableBoard = std::move(enable); }
    // The markers have changed: the board is to be shown again.
    void setBoardRefresher(std::function<void()> refresh) { m_refreshBoard = std::move(refresh); }

    // A training game chosen on the panel, or none (the drill): a game
    // under way is quit.
    void choose(std::optional<TrainingChoice> choice);
    // Quits the game under way, keeping its darts and storing no score.
    void quit();
    // Practice mode is left: a game under way is quit, without a word
    // yet.
    void leave();
    // Practice mode is entered (again, or for another player): the choice
    // is shown with the current player's best, and the panel says that a
    // game left with the mode was quit.
    void enter();

    bool active() const { return m_phase != Phase::Off; }
    Phase phase() const { return m_phase; }
    const TrainingGame* game() const { return m_game.get(); }
    std::optional<int> trainingId() const { return m_trainingId; }

    // The board's side, as the drill's.
    int dartsPlaced() const { return int(m_marked.size()); }
    void dartPlaced();
    // The sound of the last dart is over.
    void dartSettled();
    void previewDart(int index, BoardPoint dart);
    // A dart was moved: its figures, the targets and the summary follow.
    void dartsMoved();
    void takeBackDart();
    bool canTakeBackDart() const;

    // The button, dispatched on the phase.
    void goPressed();

private:
    void setPhase(Phase phase);
    void startGame();
    void confirmSet();
    void storeScore();
    void dropGame();
    void readMarked();
    // The set is marked: three darts, or fewer after which the game counts
    // no more (a finish or a bust).
    bool setComplete() const;
    TrainingTarget targetOf(int dart) const;
    void showTarget();
    void showGame();
    void showSummary();
    void clearSet();

    SharedState& m_state;
    MarkerSets& m_markers;
    TrainingStore m_store;
    GameMaker m_makeGame;
    TrainingView& m_view;
    std::function<void(bool)> m_enableBoard;
    std::function<void()> m_refreshBoard;

    Phase m_phase = Phase::Off;
    std::optional<TrainingChoice> m_choice;
    std::unique_ptr<TrainingGame> m_game;
    std::optional<int> m_trainingId;
    // A game was quit as Practice mode was left; said when it is entered.
    bool m_quitWithMode = false;
    // The best before this game, to tell a new one.
    std::optional<int> m_bestBefore;
    // The darts of the set marked so far, read from the markers.
    QList<BoardPoint> m_marked;
    // Every counted dart of the game, for the Doubles picture.
    QList<TrainingDart> m_gameDarts;
};

} // namespace tavlo
