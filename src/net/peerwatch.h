#pragma once

#include <QObject>
#include <QTimer>

namespace tavlo::net {

// Notices a peer that has gone without closing the connection (a cable
// pulled, a machine switched off): while this copy waits for the peer to
// act, something must arrive within the limit. Any bytes at all count, a
// chat line as well as a turn; nothing new is asked of the peer.
class PeerWatch : public QObject {
    Q_OBJECT
public:
    explicit PeerWatch(QObject* parent = nullptr);

    // Five minutes; tests shorten it.
    static constexpr int defaultLimit = 5 * 60 * 1000;
    // A new limit applies at once to a wait under way.
    void setLimit(int ms);
    int limit() const { return m_limit; }

    // Whether this copy waits for the peer. The wait starts when it begins
    // and is not started again while it goes on.
    void setAwaited(bool awaited);
    // Bytes came from the peer: a running wait starts again.
    void arrived();
    // The connection is gone: nothing is awaited any more.
    void stop();

    bool watching() const { return m_timer.isActive(); }
    // What is left of the wait, for the tests; -1 when not watching.
    int remaining() const { return m_timer.remainingTime(); }

signals:
    // Nothing came for the whole limit while the peer was awaited.
    void silent();

private:
    QTimer m_timer;
    int m_limit = defaultLimit;
};

} // namespace tavlo::net
