#include "sound/qtsoundbackend.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace tavlo {

namespace {

bool haveAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace

QtSoundBackend::QtSoundBackend() = default;

QtSoundBackend::~QtSoundBackend() = default;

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
        // Files built into the program are named ":/..." and reached as qrc: URLs.
        effect->setSource(fileName.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + fileName)
                                                                : QUrl::fromLocalFile(fileName));
    }
    return effect.get();
}

void QtSoundBackend::play(const QString& fileName, bool wait)
{
    stop();
    // Without an output device Qt's effect claims to play for ever.
    if (!haveAudioOutput())
        return;
    const int lengthMs = waveDurationMs(fileName);
    if (lengthMs < 0)
        return;

    QSoundEffect* effect = effectFor(fileName);
    if (effect->status() == QSoundEffect::Error)
        return;

    QEventLoop loop;
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [effect, &loop] {
        if (!effect->isPlaying())
            loop.quit();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [effect, &loop] {
        if (effect->status() == QSoundEffect::Error)
            loop.quit();
    });

    // A file still loading starts as soon as it is ready.
    effect->play();
    if (!wait || !effect->isPlaying() || effect->status() == QSoundEffect::Error)
        return;

    // Bounded, so that a sound that never reports its end cannot hold the
    // program; timers and sockets go on being served meanwhile.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(lengthMs + waitMarginMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtSoundBackend::stop()
{
    for (auto& [name, effect] : m_effects) {
        if (effect->isPlaying())
            effect->stop();
    }
}

} // namespace tavlo
