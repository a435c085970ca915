#include "sound/heldinput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include <utility>

namespace tavlo {

namespace {

// What a person gives the program with mouse and keyboard. The pointer coming
// onto and leaving a widget is held with its moves, so that a widget the
// pointer has left hears so after the moves it made over it. A shortcut
// arrives as its own event, in place of the key press that typed it. The
// question a key's shortcut asks its widget first (ShortcutOverride) acts on
// nothing and is answered at once.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

bool modalWindowOpen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::modalWindow();
}

} // namespace

HeldInput::HeldInput(QObject* parent)
    : QObject(parent)
{
}

HeldInput::~HeldInput()
{
    if (m_watching && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void HeldInput::hold()
{
    m_holding = true;
    watch();
}

void HeldInput::release()
{
    m_holding = false;
    watch();
}

void HeldInput::drop()
{
    m_holding = false;
    m_queue.clear();
    watch();
}

void HeldInput::deliver()
{
    if (m_delivering)
        return; // the delivery under way goes on once the current event is done
    const QPointer<HeldInput> alive(this);
    {
        const QScopedValueRollback delivering(m_delivering, true);
        while (!m_holding && !m_queue.empty()) {
            const Held& first = m_queue.front();
            if (m_blocked ? first.receiver && m_blocked(first.receiver) : modalWindowOpen())
                break;
            Held next = std::move(m_queue.front());
            m_queue.pop_front();
            if (next.receiver)
                QCoreApplication::sendEvent(next.receiver, next.event.get());
            if (!alive)
                return; // the event closed the program
        }
    }
    watch();
}

// The filter is in place while input is held and while held input waits to be
// delivered; otherwise events go their way untouched.
void HeldInput::watch()
{
    QCoreApplication* app = QCoreApplication::instance();
    const bool wanted = m_holding || !m_queue.empty();
    if (!app || wanted == m_watching)
        return;
    m_watching = wanted;
    if (wanted)
        app->installEventFilter(this);
    else
        app->removeEventFilter(this);
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event)
{
    // Events being delivered, and everything they lead to, go through.
    if (m_delivering)
        return false;
    // Input that waited for a modal window to close goes on once it has.
    if (event->type() == QEvent::WindowUnblocked && !m_holding && !m_queue.empty())
        QTimer::singleShot(0, this, &HeldInput::deliver);
    if (!isInput(event->type()) || !m_rule || !m_rule(watched))
        return false;
    keep(watched, *event);
    // Taken: it is acted on later, and goes to no other widget meanwhile.
    event->accept();
    return true;
}

void HeldInput::keep(QObject* receiver, const QEvent& event)
{
    // The pointer moving on is one move to where it went.
    if (event.type() == QEvent::MouseMove && !m_queue.empty()) {
        Held& last = m_queue.back();
        if (last.receiver == receiver && last.event->type() == QEvent::MouseMove) {
            const auto& before = static_cast<const QMouseEvent&>(*last.event);
            const auto& now = static_cast<const QMouseEvent&>(event);
            if (before.buttons() == now.buttons() && before.modifiers() == now.modifiers()) {
                last.event.reset(event.clone());
                return;
            }
        }
    }
    if (int(m_queue.size()) >= capacity)
        return;
    m_queue.push_back({QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event.clone())});
}

} // namespace tavlo
