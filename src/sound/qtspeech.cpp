/*
 * Speaks texts through a Qt TextToSpeech engine and reports how each one ended. The constructor
 * and setEngine() both go through start(), which leaves either a running engine or a null m_tts
 * with a reason in m_reason. say() hands a text to the engine, whose state changes then come back
 * through stateChanged() as a queued spoken or failed signal. start(), say() and stop() each raise
 * m_ticket, so a signal still queued for an earlier text is dropped.
 */
#include "sound/qtspeech.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QVoice>

namespace tavlo {

namespace {

bool haveAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace

QtSpeech::QtSpeech(const QString& engine, QObject* parent)
    : Speech(parent)
{
    start(engine);
}

QtSpeech::~QtSpeech()
{
    if (m_tts && m_saying)
        m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
}

QStringList QtSpeech::engines() const
{
    QStringList names = QTextToSpeech::availableEngines();
    // The mock engine of Qt's own tests says nothing.
    names.removeAll(QStringLiteral("mock"));
    return names;
}

void QtSpeech::start(const QString& name)
{
    m_tts.reset();
    m_saying = false;
    ++m_ticket;
    const QStringList installed = engines();
    // Falls back from the name asked for to the default, then to the first engine installed. With
    // only speech-dispatcher installed, asking for "flite" gives speech-dispatcher; with none,
    // value(0) gives an empty name.
    m_engineName = installed.contains(name) ? name
                   : installed.contains(defaultEngine()) ? defaultEngine()
                                                         : installed.value(0);
    if (m_engineName.isEmpty()) {
        m_reason = tr("No speech engine is installed.");
        return;
    }
    // Flite would open an audio output that is not there; speech-dispatcher
    // would speak to nobody. Neither is started.
    if (!haveAudioOutput()) {
        m_reason = tr("There is no audio output.");
        return;
    }
    m_tts = std::make_unique<QTextToSpeech>(m_engineName);
    if (m_tts->state() == QTextToSpeech::Error) {
        m_reason = m_tts->errorString().isEmpty() ? tr("The speech engine \"%1\" could not be started.").arg(m_engineName)
                                                  : m_tts->errorString();
        m_tts.reset();
        return;
    }
    m_reason.clear();
    // Rate and volume are kept in members and put on each new engine. The voice is not, so it has
    // to be chosen again after a change of engine.
    m_tts->setRate(m_rate);
    m_tts->setVolume(m_volume);
    connect(m_tts.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        stateChanged(int(state));
    });
}

bool QtSpeech::available() const
{
    return m_tts != nullptr;
}

bool QtSpeech::setEngine(const QString& name)
{
    // Only a running engine is left alone: one that did not start is tried again under the same
    // name, for instance once an audio output is there.
    if (name == m_engineName && m_tts)
        return true;
    start(name);
    return available();
}

void QtSpeech::say(const QString& text)
{
    const quint64 ticket = ++m_ticket;
    if (!m_tts) {
        const QString why = m_reason;
        // Queued, so that say() returns before failed arrives, just as with a running engine.
        QMetaObject::invokeMethod(
            this, [this, ticket, why] { if (ticket == m_ticket) emit failed(why); }, Qt::QueuedConnection);
        return;
    }
    m_saying = true;
    m_begun = false;
    m_tts->say(text);
}

void QtSpeech::stop()
{
    ++m_ticket;
    // Cleared before the engine is stopped, so that a state change this causes is ignored by
    // stateChanged().
    m_saying = false;
    if (m_tts)
        m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
}

void QtSpeech::stateChanged(int state)
{
    if (!m_saying)
        return;
    const quint64 ticket = m_ticket;
    // Told from the event loop, so that whoever listens may say the next
    // text at once, outside the engine's own signal.
    const auto tell = [this, ticket](auto what) {
        QMetaObject::invokeMethod(this, [this, ticket, what] { if (ticket == m_ticket) what(); },
                                  Qt::QueuedConnection);
    };
    switch (QTextToSpeech::State(state)) {
    case QTextToSpeech::Speaking:
        m_begun = true;
        break;
    case QTextToSpeech::Ready:
        if (!m_begun)
            break;
        // Cleared at the first end seen, so a second Ready for the same text reports nothing.
        m_saying = false;
        tell([this] { emit spoken(); });
        break;
    case QTextToSpeech::Error: {
        m_saying = false;
        const QString why = m_tts->errorString().isEmpty() ? tr("The speech engine failed.") : m_tts->errorString();
        tell([this, why] { emit failed(why); });
        break;
    }
    case QTextToSpeech::Paused:
        break;
    }
}

QStringList QtSpeech::voices() const
{
    QStringList names;
    if (m_tts) {
        for (const QVoice& v : m_tts->availableVoices())
            names << v.name();
    }
    return names;
}

QString QtSpeech::voice() const
{
    return m_tts ? m_tts->voice().name() : QString();
}

void QtSpeech::setVoice(const QString& name)
{
    if (!m_tts)
        return;
    // The first voice of that name is taken; an unknown name leaves the voice as it is.
    for (const QVoice& v : m_tts->availableVoices()) {
        if (v.name() == name) {
            m_tts->setVoice(v);
            return;
        }
    }
}

void QtSpeech::setRate(double rate)
{
    // Kept even without an engine, for start() to apply; 1.5 is kept as 1.0.
    m_rate = qBound(-1.0, rate, 1.0);
    if (m_tts)
        m_tts->setRate(m_rate);
}

void QtSpeech::setVolume(double volume)
{
    m_volume = qBound(0.0, volume, 1.0);
    if (m_tts)
        m_tts->setVolume(m_volume);
}

} // namespace tavlo
