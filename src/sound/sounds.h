#pragma once

#include <QString>
#include <QStringList>

namespace tavlo {

// Plays one wave file at a time. Starting a sound first stops the one
// playing, so two sounds never overlap.
class SoundBackend {
public:
    virtual ~SoundBackend();

    // Plays the file once. With wait, returns when the sound has ended, and
    // never later than the file's own length plus a short margin; a missing
    // or unplayable file, or a machine without audio output, is silent.
    virtual void play(const QString& fileName, bool wait) = 0;
    // Stops whatever is playing.
    virtual void stop() = 0;
    // Gets the files ready ahead of their first use, so that they start at
    // once; optional.
    virtual void preload(const QStringList& fileNames) { Q_UNUSED(fileNames); }
};

// The program's sound effects: nine wave files in one folder, one function
// each.
class Sounds {
public:
    Sounds(SoundBackend& backend, QString resourceFolder);

    // The sounds built into the program.
    static QString defaultResourceFolder();
    // The nine file names, in the order of the procedures below.
    static const QStringList& fileNames();

    // Readies every file of the folder, so that each sound starts at once.
    void open();
    // Stops any sound; the program calls it as it shuts down.
    void close();

    void playSound(const QString& fileName, bool doWait);

    void playDefaultSound(bool doWait);  // splat.wav: a dart lands
    void playBoing(bool doWait);         // boing2.wav: a dart bounces out
    void playHarp(bool doWait);          // harp1.wav: a well-aimed dart
    void playFanfare(bool doWait);       // fanfare.wav: a well-aimed triple
    void playApplause60(bool doWait);    // applause60.wav: a good turn
    void playApplause100(bool doWait);   // applause100.wav: a very good turn
    void playApplause140(bool doWait);   // applause140.wav: an excellent turn
    void playApplauseWin(bool doWait);   // applausewin.wav: a won game
    void playAwwww(bool doWait);         // awwww.wav: a bust

    QString resourceFolder() const { return m_folder; }

private:
    void playFile(const QString& name, bool doWait);

    SoundBackend& m_backend;
    QString m_folder;
};

// Length in milliseconds of a PCM wave file read from its header; -1 when the
// file is missing or not a wave file this program can read.
int waveDurationMs(const QString& fileName);

} // namespace tavlo
