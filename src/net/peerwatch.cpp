#include "net/peerwatch.h"

namespace tavlo::net {

PeerWatch::PeerWatch(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    // One timer, seldom started: it may as well keep to the millisecond.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PeerWatch::silent);
}

void PeerWatch::setLimit(int ms)
{
    m_limit = ms;
    if (m_timer.isActive())
        m_timer.start(m_limit);
}

void PeerWatch::setAwaited(bool awaited)
{
    if (!awaited)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start(m_limit);
}

void PeerWatch::arrived()
{
    if (m_timer.isActive())
        m_timer.start(m_limit);
}

void PeerWatch::stop()
{
    m_timer.stop();
}

} // namespace tavlo::net
