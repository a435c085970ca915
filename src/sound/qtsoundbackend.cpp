/*
 * Plays one wave file at a time through cached sound effects and tells the caller when it is over.
 * Each play first stops the previous sound, then records the effect and its callback in m_current
 * and m_ended. The end can come from the effect's signals or from the m_bound timer; each leads to
 * finishCurrent(), which clears that state and runs the callback.
 */
#include "sound/qtsoundbackend.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace tavlo {

namespace {

bool haveAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace

QtSoundBackend::QtSoundBackend()
{
    m_bound.setSingleShot(true);
    QObject::connect(&m_bound, &QTimer::timeout, &m_bound, [this] { finishCurrent(); });
}

QtSoundBackend::~QtSoundBackend()
{
    // Cleared before the effects are destroyed, so a signal sent during teardown matches no
    // current sound and runs no callback.
    m_current = nullptr;
    m_ended = {};
    m_effects.clear();
}

void QtSoundBackend::preload(const QStringList& fileNames)
{
    if (!haveAudioOutput())
        return;
    for (const QString& fileName : fileNames) {
        if (waveDurationMs(fileName) >= 0)
            effectFor(fileName);
    }
}

QSoundEffect* QtSoundBackend::effectFor(const QString& fileName)
{
    std::unique_ptr<QSoundEffect>& effect = m_effects[fileName];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        QSoundEffect* e = effect.get();
        QObject::connect(e, &QSoundEffect::playingChanged, e, [this, e] {
            if (e == m_current && !e->isPlaying())
                finishCurrent();
        });
        QObject::connect(e, &QSoundEffect::statusChanged, e, [this, e] {
            if (e == m_current && e->status() == QSoundEffect::Error)
                finishCurrent();
        });
        // Files built into the program are named ":/..." and reached as qrc: URLs.
        effect->setSource(fileName.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + fileName)
                                                                : QUrl::fromLocalFile(fileName));
    }
    return effect.get();
}

void QtSoundBackend::play(const QString& fileName, std::function<void()> ended)
{
    stop();
    // Without an output device Qt's effect claims to play for ever.
    const int lengthMs = haveAudioOutput() ? waveDurationMs(fileName) : -1;
    QSoundEffect* effect = lengthMs >= 0 ? effectFor(fileName) : nullptr;
    if (!effect || effect->status() == QSoundEffect::Error) {
        if (ended)
            ended();
        return;
    }
    m_current = effect;
    m_ended = std::move(ended);
    // A file still loading starts as soon as it is ready; it is not waited for.
    effect->play();
    if (m_current != effect)
        return; // ended already
    if (!effect->isPlaying() || effect->status() == QSoundEffect::Error) {
        finishCurrent();
        return;
    }
    // A file of 1200 ms is given up after 1450 ms, when finishCurrent() runs as if the effect had
    // reported its end.
    m_bound.start(lengthMs + waitMarginMs);
}

void QtSoundBackend::finishCurrent()
{
    m_current = nullptr;
    m_bound.stop();
    // The callback is moved out first because it may call play(), which sets m_ended anew.
    if (std::function<void()> ended = std::exchange(m_ended, {}))
        ended();
}

void QtSoundBackend::stop()
{
    // Must come before the effects are stopped: stopping one emits playingChanged, and while it
    // was still m_current that would run finishCurrent() and the callback of a sound cut short.
    m_current = nullptr;
    m_ended = {};
    m_bound.stop();
    for (auto& [name, effect] : m_effects) {
        if (effect->isPlaying())
            effect->stop();
    }
}

} // namespace tavlo
