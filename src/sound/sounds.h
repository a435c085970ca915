#pragma once

#include "sound/heldinput.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavlo {

// The program's sound effects, in the order of their files.
enum class Sound { Splat, Boing, Harp, Fanfare, Applause60, Applause100, Applause140, ApplauseWin, Awwww };

// Plays one wave file at a time. Starting a sound first stops the one
// playing, so two sounds never overlap.
class SoundBackend {
public:
    virtual ~SoundBackend();

    // Plays the file once and returns at once. When given, ended is called
    // once the sound is over, and never later than the file's own length plus
    // a short margin; a missing or unplayable file, or a machine without audio
    // output, is silent and calls it before play returns. A sound stopped
    // before its end never calls it.
    virtual void play(const QString& fileName, std::function<void()> ended) = 0;
    // Stops whatever is playing.
    virtual void stop() = 0;
    // Gets the files ready ahead of their first use, so that they start at
    // once; optional.
    virtual void preload(const QStringList& fileNames) { Q_UNUSED(fileNames); }
};

// The program's sound effects: nine wave files, installed with the program and
// built into it. Some sounds are waited for: the player's input waits until
// they are over. The wait blocks nothing else: the caller goes on from a
// callback when the sound has ended, and the input given meanwhile is acted on
// just after, in the order it was given.
class Sounds : public QObject {
    Q_OBJECT
public:
    Sounds(SoundBackend& backend, QString resourceFolder, QObject* parent = nullptr);
    ~Sounds() override;

    // The installed sounds, or those built into the program when none are
    // installed (see findSoundFolder).
    static QString defaultResourceFolder();
    // The nine file names, in the order of Sound.
    static const QStringList& fileNames();

    // Readies every file of the folder.
    void open();
    // Stops any sound, and with it any wait, whose callback then never runs,
    // and forgets the input held.
    void close();

    // Plays the sound; the caller goes on at once.
    void play(Sound sound);
    // Plays the sound while the player waits: user input is held until the
    // sound is over, then then() runs, unless context has gone meanwhile or
    // close() stopped the sound, and after it the input held meanwhile.
    // then() comes first because it brings the program to the state the
    // sound was waiting for: a second dart clicked during the first one's
    // sound lands after the first has been counted. A later sound cuts the
    // wait short, and then() and the held input follow just after. Without
    // audio output then() runs before this returns.
    void playAndWait(Sound sound, QObject* context, std::function<void()> then);
    // A sound is being waited for.
    bool waiting() const { return m_waiting; }
    // While quiet, play() plays nothing and cuts no wait short: what is
    // worked out again from turns already heard makes no sound twice.
    void setQuiet(bool quiet) { m_quiet = quiet; }
    // The player's switch for the effects: while off, nothing is played and
    // a waited sound is over at once, as on a machine without audio output.
    void setEffectsOn(bool on);
    bool effectsOn() const { return m_effectsOn; }

    // Names the receivers whose input a waited sound holds (the main
    // window's widgets); without it nothing is held.
    void holdInputWhere(HeldInput::Rule rule) { m_input.setRule(std::move(rule)); }
    // Input held by waited sounds, for tests.
    const HeldInput& heldInput() const { return m_input; }

    QString resourceFolder() const { return m_folder; }
    QString filePath(Sound sound) const;

private:
    struct Pending {
        QPointer<QObject> context;
        std::function<void()> then;
    };

    void endWait();
    void cutWaitShort();
    void deliverHeldInput();

    SoundBackend& m_backend;
    QString m_folder;
    Pending m_pending;
    bool m_waiting = false;
    bool m_quiet = false;
    bool m_effectsOn = true;
    // Continuations of waits cut short that are still to run.
    int m_continuationsDue = 0;
    HeldInput m_input;
    // Tells the callback of a sound cut short from the one of the sound now
    // playing.
    quint64 m_playCount = 0;
};

// Length in milliseconds of a PCM wave file read from its header; -1 when the
// file is missing or not a wave file this program can read.
int waveDurationMs(const QString& fileName);

} // namespace tavlo
