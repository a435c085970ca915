#pragma once

#include "sound/sounds.h"

#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class QSoundEffect;

namespace tavlo {

// Plays the sounds through Qt Multimedia's low-latency sound effects, one
// cached effect per file.
class QtSoundBackend : public SoundBackend {
public:
    // How long after the file's own length a sound that never reported its
    // end counts as ended.
    static constexpr int waitMarginMs = 250;

    QtSoundBackend();
    ~QtSoundBackend() override;

    // Loads the files ahead of their first use, so that they start at once.
    void preload(const QStringList& fileNames) override;

    void play(const QString& fileName, std::function<void()> ended) override;
    void stop() override;

private:
    QSoundEffect* effectFor(const QString& fileName);
    void finishCurrent();

    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
    QSoundEffect* m_current = nullptr;
    std::function<void()> m_ended;
    // Ends a sound that never reports its end.
    QTimer m_bound;
};

} // namespace tavlo
