#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace tavlo {

class BoardPicture;
class PlayPanel;
class PracticeDrill;
class PracticePanel;
class TrainingFlow;
class SharedState;
struct MatchState;

// Play and Practice from the keyboard. Whenever a step of a game or a set
// is shown, the keyboard focus goes to what carries it on: the board while
// darts are to be marked there, then the button that confirms them ("Ok",
// "Confirm Dart", "Confirm Darts") or starts the next game or set. It never
// lands on "Quit Game", so Space cannot ask to quit by accident; Escape
// presses it. Enter anywhere in the window but a text field confirms the
// turn, the cork dart or the set, as the button does, and Backspace takes
// back the last dart marked.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    KeyboardPlay(QWidget* window, const SharedState& state, const MatchState& match, PlayPanel& play,
                 PracticePanel& practice, const PracticeDrill& drill, const TrainingFlow& training,
                 BoardPicture& board);

    // The widget that carries the game or the set on now; none outside
    // Play and Practice.
    QWidget* carryOnWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the focus once the step being shown is in place, unless the
    // player is busy with another control.
    void settleSoon();
    void settle();
    // The button that confirms darts now, if Enter is to press it.
    QWidget* confirmingButton() const;
    // The button that takes back the last dart marked, if there is one.
    QWidget* takeBackButton() const;
    // A key that reached the window unused; true when it was acted on.
    bool windowKey(int key);

    QWidget* m_window;
    const SharedState& m_state;
    const MatchState& m_match;
    PlayPanel& m_play;
    PracticePanel& m_practice;
    const PracticeDrill& m_drill;
    const TrainingFlow& m_training;
    BoardPicture& m_board;
    // Goes with the window's widgets, which may go before the board tells
    // it lost the focus.
    QPointer<QWidget> m_boardFocusFrame;
    bool m_settlePending = false;
};

} // namespace tavlo
