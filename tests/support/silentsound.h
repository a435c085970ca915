#pragma once

// A silent SoundBackend that remembers what the program asked it to play.
// Every sound ends the moment it starts, or, with endsLate, once the test
// calls endSound(), as an audio device reports the end of a sound later.

#include "sound/sounds.h"

#include <QFileInfo>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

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
        // A new sound cuts off the one playing, which then never ends.
        m_ended = {};
        if (ended && endsLate)
            m_ended = std::move(ended);
        else if (ended)
            ended();
    }
    void stop() override { m_ended = {}; }

    // The sound playing, waited for, reports its end; false when none was.
    bool endSound()
    {
        std::function<void()> ended = std::exchange(m_ended, {});
        if (ended)
            ended();
        return bool(ended);
    }
    bool endPending() const { return bool(m_ended); }

    QStringList files() const
    {
        QStringList out;
        for (const Played& p : played)
            out << p.file;
        return out;
    }

    QList<Played> played;
    bool endsLate = false;

private:
    std::function<void()> m_ended;
};

} // namespace tavlo::test
