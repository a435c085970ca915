#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QEvent;

namespace tavlo {

// Input that waits while the program does. While held, the mouse, key, wheel
// and shortcut events meant for the receivers the rule names are kept in the
// order they were given instead of being acted on; deliver() then hands them
// to their receivers as if they had just been given. A receiver destroyed
// meanwhile gets nothing. Input for other receivers (other windows) is never
// held.
class HeldInput : public QObject {
    Q_OBJECT
public:
    // True for a receiver whose input is held.
    using Rule = std::function<bool(QObject* receiver)>;

    // The most events kept at once. A key held down repeats itself many
    // times a second; past this the further events are dropped, so a long
    // wait cannot fill memory.
    static constexpr int capacity = 256;

    explicit HeldInput(QObject* parent = nullptr);
    ~HeldInput() override;

    // Without a rule nothing is held.
    void setRule(Rule rule) { m_rule = std::move(rule); }
    // Whether a modal window keeps a receiver from its input now. Without
    // one, any modal window open keeps every held event waiting.
    void setBlocked(Rule blocked) { m_blocked = std::move(blocked); }

    // Starts holding input.
    void hold();
    // Stops holding. What was held stays queued until deliver(), and input
    // given before then queues behind it, so nothing overtakes it.
    void release();
    // Hands the queued events to their receivers, oldest first. It stops
    // early when one of them starts a new hold (the rest wait for its end)
    // and waits while a modal window blocks the receivers, going on once it
    // has closed.
    void deliver();
    // Forgets what was held and holds no more.
    void drop();

    bool holding() const { return m_holding; }
    int queued() const { return int(m_queue.size()); }

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keep(QObject* receiver, const QEvent& event);
    void watch();

    Rule m_rule;
    Rule m_blocked;
    std::deque<Held> m_queue;
    bool m_holding = false;
    bool m_delivering = false;
    bool m_watching = false;
};

} // namespace tavlo
