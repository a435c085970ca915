#pragma once

#include "board/geometry.h"
#include "practice/runningtotals.h"
#include "store/practicestore.h"

#include <QString>

#include <array>
#include <functional>

namespace tavlo {

class Database;
class Prompter;
class RandomSource;
struct MarkerSets;
struct PracticeCounting;
enum class Mode;
class SharedState;

// The Ring list's choice. Any aims at the single ring and is hit by every
// ring of the number.
enum class RingChoice { Random, Any, Double, Triple };

// The Score list's choice: a number drawn for each set, the counted
// sequences from the bull down or from 1 up, the bull, or one number.
struct NumberChoice {
    enum class Kind { Random, CountDown, CountUp, Bull, Number };
    Kind kind = Kind::Random;
    int number = 0;  // 1 to 20 with Kind::Number
};

// What the Practice panel shows of a drill.
class PracticeView {
public:
    virtual ~PracticeView();
    virtual void setGeneralText(const QString& text) = 0;
    virtual void setGoButton(const QString& caption, bool enabled) = 0;
    virtual void setListsEnabled(bool enabled) = 0;
    virtual void setTargetFrameEnabled(bool enabled) = 0;
    virtual void showResults() = 0;
    virtual void setDartFigures(int index, const QString& distance, const QString& angle, const QString& score) = 0;
    virtual void setSummary(const QString& average, const QString& geometric, const QString& grouping) = 0;
    virtual void setRunningTotals(const RunningTotals& totals) = 0;
    // Whether a dart of the set can be taken back now.
    virtual void setTakeBackEnabled(bool enabled) = 0;
    // A short notice that needs no answer, such as a set's darts being
    // stored; an empty text clears it.
    virtual void showNotice(const QString& text) = 0;
    virtual RingChoice selectedRing() const = 0;
    virtual NumberChoice selectedNumber() const = 0;
};

struct PracticeTarget {
    int value = 0;   // 1 to 20, or 25 for the bull
    TargetRing ring = TargetRing::Single;  // Single (shown as "Any") for the bull
    int id = 0;      // statstargets.id
    BoardPoint point;
    QString text;    // as in "Shoot for ..."
};

// The three summary distances of a set, in board pixels.
struct SetDistances {
    double average = 0;    // mean distance of the darts from the target
    double geometric = 0;  // distance of the darts' centroid from the target
    double grouping = 0;   // mean distance of the darts from their centroid
};
SetDistances setDistances(const std::array<BoardPoint, 3>& darts, BoardPoint target);

// The practice drill: one button that does what the stage says, the target
// sequence, and the records of every target and confirmed dart.
class PracticeDrill {
public:
    // What the button does, and so what it reads.
    enum class Stage {
        Idle,          // "Go": starts a set
        Marking,       // "Confirm Darts", disabled: the darts are being marked
        Ready,         // "Confirm Darts": records the three darts
        CountingDown,  // "Quit Count Down": ends the count; darts being marked
        CountingUp,    // "Quit Count Up": the same for the count-up
    };

    PracticeDrill(SharedState& state, MarkerSets& markers, PracticeCounting& counting, Database& db,
                  RandomSource& random, Prompter& prompter, PracticeView& view);

    // Lets the board take clicks or not.
    void setBoardEnabler(std::function<void(bool)> enable) { m_enableBoard = std::move(enable); }
    // Enters a mode afresh (quitting a count re-enters Practice mode).
    void setModeSwitcher(std::function<void(Mode)> switchMode) { m_switchMode = std::move(switchMode); }
    // The darts of a confirmed set have left the board: it is to be shown
    // again without them and without the read-out about them.
    void setBoardClearer(std::function<void()> clear) { m_clearBoard = std::move(clear); }

    // The darts of the set marked on the board so far, 0 to 3.
    int dartsPlaced() const { return m_dartsPlaced; }
    // A dart of the set has been marked on the board.
    void dartPlaced();
    // Takes back the last dart marked in the set, as if it had never been
    // placed; nothing when none is.
    void takeBackDart();
    bool canTakeBackDart() const;

    // The button, dispatched on the stage.
    void goPressed();
    // Back to "Go" with the lists available, as Practice mode is entered.
    void reset();
    // The record behind the panel has changed (another player, or the same
    // player after Reset Stats): any open set is dropped, since its target
    // may no longer exist, the set results go back to "??" and the running
    // totals are recomputed from the record as it now is.
    void startAfresh();

    // Figures of dart `index` at a board point: distance and direction from
    // the target, and the dart's text.
    void previewDart(int index, BoardPoint dart);
    // The third dart is on the board: the set may be confirmed.
    void dartsComplete();
    // Shows the set's three summary distances from the markers' positions.
    void showSetSummary();

    Stage stage() const { return m_stage; }
    const PracticeTarget& target() const { return m_target; }

private:
    void startSet();
    void confirmSet();
    void quitCount();
    bool recordDarts();
    void showRunningTotals();
    void setStage(Stage stage);
    bool counting() const;

    SharedState& m_state;
    // The darts of the set marked on the board so far, 0 to 3.
    int m_dartsPlaced = 0;
    MarkerSets& m_markers;
    PracticeCounting& m_counting;
    PracticeStore m_store;
    RandomSource& m_random;
    Prompter& m_prompter;
    PracticeView& m_view;
    std::function<void(bool)> m_enableBoard;
    std::function<void(Mode)> m_switchMode;
    std::function<void()> m_clearBoard;

    Stage m_stage = Stage::Idle;
    PracticeTarget m_target;
};

} // namespace tavlo
