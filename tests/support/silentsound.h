#pragma once

// A silent SoundBackend that remembers what the program asked it to play.

#include "sound/sounds.h"

#include <QFileInfo>
#include <QList>
#include <QString>

namespace tavlo::test {

class SilentSound : public SoundBackend {
public:
    struct Played {
        QString file;  // file name without its folder
        bool wait;
    };

    void play(const QString& fileName, bool wait) override { played.append({QFileInfo(fileName).fileName(), wait}); }
    void stop() override {}

    QStringList files() const
    {
        QStringList out;
        for (const Played& p : played)
            out << p.file;
        return out;
    }

    QList<Played> played;
};

} // namespace tavlo::test
