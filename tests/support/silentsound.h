#pragma once

// A silent SoundBackend that remembers what the program asked it to play.
// Every sound ends the moment it starts.

#include "sound/sounds.h"

#include <QFileInfo>
#include <QList>
#include <QString>

namespace tavlo::test {

class SilentSound : public SoundBackend {
public:
    struct Played {
        QString file;  // file name without its folder
        bool wait;     // the player waited for its end
    };

    void play(const QString& fileName, std::function<void()> ended) override
    {
        played.append({QFileInfo(fileName).fileName(), bool(ended)});
        if (ended)
            ended();
    }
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
