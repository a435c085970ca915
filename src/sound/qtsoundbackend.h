#pragma once

#include "sound/sounds.h"

#include <map>
#include <memory>

class QSoundEffect;

namespace tavlo {

// Plays the sounds through Qt Multimedia's low-latency sound effects, one
// cached effect per file.
class QtSoundBackend : public SoundBackend {
public:
    // How long a waiting call may run past the file's own length.
    static constexpr int waitMarginMs = 250;

    QtSoundBackend();
    ~QtSoundBackend() override;

    // Loads the files ahead of their first use, so that they start at once.
    void preload(const QStringList& fileNames) override;

    void play(const QString& fileName, bool wait) override;
    void stop() override;

private:
    QSoundEffect* effectFor(const QString& fileName);

    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
};

} // namespace tavlo
