#include "app/keyboardplay.h"

#include "base/sharedstate.h"
#include "board/boardpicture.h"
#include "match/matchstate.h"
#include "match/playpanel.h"
#include "match/typedturnentry.h"
#include "practice/practicedrill.h"
#include "practice/practicepanel.h"
#include "practice/trainingflow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace tavlo {

namespace {

// A dotted frame in the gap around the board picture, shown while the
// board has the keyboard focus; the picture itself stays as painted.
class BoardFocusFrame : public QWidget {
public:
    explicit BoardFocusFrame(QWidget& board)
        : QWidget(board.parentWidget())
    {
        setObjectName(QStringLiteral("boardFocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(board.geometry().adjusted(-margin, -margin, margin, margin));
        stackUnder(&board);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    static constexpr int margin = 3;
};

// A field the player types into, which has its own use for Enter.
bool takesText(const QWidget* w)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

QPushButton* usable(QPushButton* button)
{
    return button && button->isEnabled() && button->isVisible() ? button : nullptr;
}

} // namespace

KeyboardPlay::KeyboardPlay(QWidget* window, const SharedState& state, const MatchState& match, PlayPanel& play,
                           PracticePanel& practice, const PracticeDrill& drill, const TrainingFlow& training,
                           BoardPicture& board)
    : QObject(window)
    , m_window(window)
    , m_state(state)
    , m_match(match)
    , m_play(play)
    , m_practice(practice)
    , m_drill(drill)
    , m_training(training)
    , m_board(board)
{
    // The board takes the focus from the keyboard and from a click, so
    // that Enter confirms what was just marked on it.
    m_board.setFocusPolicy(Qt::StrongFocus);
    m_board.installEventFilter(this);
    m_boardFocusFrame = new BoardFocusFrame(m_board);
    // The keys that reach the window unused: Enter, Backspace and Escape.
    m_window->installEventFilter(this);
    // Enter presses the focused button that carries the game on, as Space
    // does, also when it starts a game or a set.
    m_play.startButton()->setAutoDefault(true);
    m_practice.goButton()->setAutoDefault(true);
    // At once, so that no key pressed next finds the focus where a disabled
    // button left it, and again once the step is fully shown.
    const auto stepShown = [this] {
        settle();
        settleSoon();
    };
    connect(&m_play, &PlayPanel::buttonsShown, this, stepShown);
    connect(&m_practice, &PracticePanel::goButtonShown, this, stepShown);
}

QWidget* KeyboardPlay::carryOnWidget() const
{
    if (m_state.currentMode == Mode::Practice && m_training.active())
        return m_training.phase() == TrainingFlow::Phase::Marking ? static_cast<QWidget*>(&m_board)
                                                                   : m_practice.goButton();
    if (m_state.currentMode == Mode::Practice) {
        switch (m_drill.stage()) {
        case PracticeDrill::Stage::Idle:
        case PracticeDrill::Stage::Ready:
            return m_practice.goButton();
        case PracticeDrill::Stage::Marking:
        case PracticeDrill::Stage::CountingDown:
        case PracticeDrill::Stage::CountingUp:
            return &m_board;
        }
        return nullptr;
    }
    if (m_state.currentMode != Mode::Play)
        return nullptr;
    switch (m_match.phase) {
    case MatchPhase::Idle:
    case MatchPhase::CorkPlaced:
    case MatchPhase::CorkResult:
    case MatchPhase::TurnReview:
    case MatchPhase::LegOver:
    case MatchPhase::GameOver:
    case MatchPhase::RematchAwaited:
    case MatchPhase::RematchOffered:
        return m_play.startButton();
    case MatchPhase::Marking:
        return m_match.dartsPlaced >= 3 ? static_cast<QWidget*>(m_play.startButton()) : &m_board;
    case MatchPhase::Typing:
        return m_play.typedTurnEntry()->focusTarget();
    case MatchPhase::Starting:
    case MatchPhase::Connecting:
    case MatchPhase::CorkAwaited:
    case MatchPhase::OpponentCork:
    case MatchPhase::PeerCork:
    case MatchPhase::PeerOk:
    case MatchPhase::OpponentThrowing:
        // Nothing to press while the darts are awaited or thrown.
        return &m_board;
    }
    return nullptr;
}

QWidget* KeyboardPlay::confirmingButton() const
{
    QPushButton* button = nullptr;
    if (m_state.currentMode == Mode::Practice && m_training.active()) {
        const TrainingFlow::Phase phase = m_training.phase();
        if (phase == TrainingFlow::Phase::SetReady || phase == TrainingFlow::Phase::ScorePending)
            button = m_practice.goButton();
    } else if (m_state.currentMode == Mode::Practice) {
        if (m_drill.stage() == PracticeDrill::Stage::Ready)
            button = m_practice.goButton();
    } else if (m_state.currentMode == Mode::Play) {
        switch (m_match.phase) {
        case MatchPhase::CorkPlaced:
        case MatchPhase::CorkResult:
        case MatchPhase::Marking:
        case MatchPhase::TurnReview:
            button = m_play.startButton();
            break;
        default:
            break;
        }
    }
    return usable(button);
}

QWidget* KeyboardPlay::takeBackButton() const
{
    if (m_state.currentMode == Mode::Practice)
        return usable(m_practice.takeBackButton());
    if (m_state.currentMode == Mode::Play)
        return usable(m_play.takeBackButton());
    return nullptr;
}

bool KeyboardPlay::windowKey(int key)
{
    // Keys typed into a field are its own.
    if (takesText(QApplication::focusWidget()))
        return false;
    QWidget* button = nullptr;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button = confirmingButton();
        break;
    case Qt::Key_Backspace:
        button = takeBackButton();
        break;
    case Qt::Key_Escape:
        if (m_state.currentMode == Mode::Play)
            button = usable(m_play.quitButton());
        break;
    default:
        break;
    }
    if (auto* b = qobject_cast<QPushButton*>(button)) {
        b->click();
        return true;
    }
    return false;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_board && m_boardFocusFrame
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_boardFocusFrame->setVisible(event->type() == QEvent::FocusIn);
    if (watched == &m_board && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QPushButton*>(confirmingButton()))
                button->click();
            return true;
        }
    }
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = press->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier && windowKey(press->key()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardPlay::settleSoon()
{
    // A step is shown in several calls (buttons, panels, the board); the
    // focus moves once all of them are done.
    if (m_settlePending)
        return;
    m_settlePending = true;
    QTimer::singleShot(0, this, [this] {
        m_settlePending = false;
        settle();
    });
}

void KeyboardPlay::settle()
{
    QWidget* target = carryOnWidget();
    if (!target || !target->isVisible() || !target->isEnabled())
        return;
    // The focus moves from the controls of the game itself, or from one
    // that can no longer be used; a player choosing options keeps them.
    QWidget* current = m_window->focusWidget();
    const bool ours = !current || current == m_play.startButton() || current == m_play.quitButton()
        || current == m_practice.goButton() || current == &m_board;
    if (ours || !current->isVisible() || !current->isEnabled())
        target->setFocus(Qt::OtherFocusReason);
}

} // namespace tavlo
