#include "sound/caller.h"

#include "sound/speech.h"

#include <QCoreApplication>

namespace tavlo {

Speech::~Speech() = default;

Caller::Caller(Speech* speech, QObject* parent)
    : QObject(parent)
    , m_speech(speech)
{
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, [this] {
        // The voice never told the end of the text: it counts as said.
        if (m_speech)
            m_speech->stop();
        textDone();
    });
    if (m_speech) {
        connect(m_speech, &Speech::spoken, this, &Caller::textDone);
        connect(m_speech, &Speech::failed, this, &Caller::textFailed);
    }
}

Caller::~Caller()
{
    if (m_speech && !m_saying.isEmpty())
        m_speech->stop();
}

bool Caller::available() const
{
    return m_speech && m_speech->available() && m_failure.isEmpty();
}

QString Caller::unavailableReason() const
{
    if (!m_speech)
        return tr("No speech engine is installed.");
    if (!m_speech->available())
        return m_speech->unavailableReason();
    return m_failure;
}

void Caller::setOn(bool on)
{
    m_on = on;
    if (!on)
        hush();
}

int Caller::boundMs(const QString& text)
{
    // Generous for the slowest rate: about four characters a second, and a
    // few seconds for a voice that takes long to start.
    return 3000 + 250 * int(text.size());
}

void Caller::call(const QStringList& texts)
{
    if (!speaks())
        return;
    m_queue.clear();
    for (const QString& text : texts) {
        if (!text.trimmed().isEmpty())
            m_queue << text;
    }
    if (m_saying.isEmpty())
        sayNext();
}

void Caller::hush()
{
    m_queue.clear();
    m_bound.stop();
    if (!m_saying.isEmpty()) {
        m_saying.clear();
        if (m_speech)
            m_speech->stop();
    }
}

void Caller::speechRestarted()
{
    hush();
    m_failure.clear();
    emit availabilityChanged();
}

void Caller::sayNext()
{
    m_saying.clear();
    m_bound.stop();
    if (m_queue.isEmpty() || !speaks())
        return;
    m_saying = m_queue.takeFirst();
    m_bound.start(boundMs(m_saying));
    m_speech->say(m_saying);
}

void Caller::textDone()
{
    if (m_saying.isEmpty())
        return;
    sayNext();
}

void Caller::textFailed(const QString& why)
{
    // A voice that fails once is given up for the run, and said so once, in
    // the Options, rather than failing again at every turn.
    m_queue.clear();
    m_saying.clear();
    m_bound.stop();
    const bool was = available();
    m_failure = why.isEmpty() ? tr("The speech engine failed.") : why;
    if (was)
        emit availabilityChanged();
}

} // namespace tavlo
