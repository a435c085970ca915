/*
 * Checks how a sound becomes a file name, how a waited sound holds input and then lets the program
 * go on, how the length of a wave is read, and that real playback returns at once and ends in
 * time. The tests of waiting drive a Sounds over a recording backend, where nothing is heard and a
 * sound ends by a call to endLast(), so the order of events is fixed. The length tests write waves
 * built in memory to a temporary folder and read them back. The last two tests use the real
 * backend, with limits on elapsed time.
 */
#include "sound/qtsoundbackend.h"
#include "sound/sounds.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QtEndian>

#include <functional>
#include <utility>

#include <vector>

using namespace tavlo;

namespace {

// Remembers what it was asked to play; a sound ends when the test says so.
class RecordingBackend : public SoundBackend {
public:
    struct Call {
        QString fileName;
        // Empty for a sound nobody waits for; the tests tell the two ways of playing apart by
        // this.
        std::function<void()> ended;
    };

    void play(const QString& fileName, std::function<void()> ended) override
    {
        calls.push_back({fileName, std::move(ended)});
    }
    // Counts only. The pending callback stays in its call, so a test can still deliver an end that
    // comes after the stop.
    void stop() override { ++stops; }

    // Ends the sound played last; at least one must have been played. The callback is moved out of
    // its slot before it runs, so a second call does nothing, and a callback that plays another
    // sound may grow the list without harming the one being run.
    void endLast()
    {
        if (std::function<void()> ended = std::exchange(calls.back().ended, {}))
            ended();
    }

    std::vector<Call> calls;
    int stops = 0;
};

class EventCounter : public QObject {
public:
    // Reports every event as handled and leaves QObject's own handling out, so the counts are just
    // what was delivered.
    bool event(QEvent* e) override
    {
        ++(e->type() == QEvent::MouseButtonPress ? presses : others);
        return true;
    }
    int presses = 0;
    int others = 0;
};

struct NamedSound {
    const char* name;
    Sound sound;
    const char* file;
};

// In the order of Sounds::fileNames(): the row number is used as the index into both, so a new
// sound has to go in the same place in each.
const NamedSound sounds[] = {
    {"splat", Sound::Splat, "splat.wav"},
    {"boing", Sound::Boing, "boing2.wav"},
    {"harp", Sound::Harp, "harp1.wav"},
    {"fanfare", Sound::Fanfare, "fanfare.wav"},
    {"applause for 60", Sound::Applause60, "applause60.wav"},
    {"applause for 100", Sound::Applause100, "applause100.wav"},
    {"applause for 140", Sound::Applause140, "applause140.wav"},
    {"applause for a win", Sound::ApplauseWin, "applausewin.wav"},
    {"groan", Sound::Awwww, "awwww.wav"},
};

QString resourceFolder()
{
    return Sounds::defaultResourceFolder();
}

// Low byte first on any machine. The size is given explicitly because the bytes may be zero: 1
// becomes 01 00, which would otherwise be cut at the zero.
QByteArray le16(quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    return QByteArray(bytes, 2);
}

QByteArray le32(quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    return QByteArray(bytes, 4);
}

// A PCM wave of silence, with any extra chunks placed between fmt and data.
QByteArray waveBytes(quint16 channels, quint32 rate, quint32 frames, const QByteArray& extraChunks = {})
{
    // Samples are 16 bits wide, so a frame takes 2 bytes in mono and 4 in stereo.
    const quint16 blockAlign = channels * 2;
    QByteArray body = "WAVE";
    // The byte rate follows from the frame size: 22050 Hz in mono gives 44100 bytes a second. The
    // tests of length rest on this field and on the size of the data chunk.
    body += "fmt " + le32(16) + le16(1) + le16(channels) + le32(rate) + le32(rate * blockAlign)
        + le16(blockAlign) + le16(16);
    body += extraChunks;
    body += "data" + le32(frames * blockAlign) + QByteArray(int(frames * blockAlign), '\0');
    // The outer size counts what follows it, "WAVE" included. For 100 mono frames without extra
    // chunks that is 4 + 24 + 8 + 200 = 236 bytes.
    return "RIFF" + le32(quint32(body.size())) + body;
}

bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // A failed write gives -1, which never equals the size. The file is closed on return, so the
    // bytes are there for the reader.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void eachSoundPlaysItsOwnFileFromTheResourceFolder_data();
    void eachSoundPlaysItsOwnFileFromTheResourceFolder();
    void aWaitedSoundHoldsInputAndGoesOnOnlyOnceItHasEnded();
    void aWaitCutShortByAnotherSoundGoesOnJustAfter();
    void closingDropsAWaitAndItsContinuation();
    void theDefaultResourceFolderIsBuiltIntoTheProgram();
    void everyShippedSoundIsAShortReadableWave_data();
    void everyShippedSoundIsAShortReadableWave();
    void waveLengthComesFromTheByteRateAndTheDataChunk_data();
    void waveLengthComesFromTheByteRateAndTheDataChunk();
    void filesThatAreNotReadableWavesHaveNoLength_data();
    void filesThatAreNotReadableWavesHaveNoLength();
    void aSoundEndsWithinItsLength_data();
    void aSoundEndsWithinItsLength();
    void playingReturnsAtOnce();

private:
    // Shared by the tests of this class and deleted with it. Rows reuse the same file names, so
    // each has to write or remove its file first.
    QTemporaryDir m_dir;
};

void TestSounds::eachSoundPlaysItsOwnFileFromTheResourceFolder_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<bool>("wait");
    for (int i = 0; i < int(std::size(sounds)); ++i) {
        QTest::addRow("%s, waited for", sounds[i].name) << i << true;
        QTest::addRow("%s, not waited for", sounds[i].name) << i << false;
    }
}

void TestSounds::eachSoundPlaysItsOwnFileFromTheResourceFolder()
{
    QFETCH(int, sound);
    QFETCH(bool, wait);
    const NamedSound& s = sounds[sound];

    RecordingBackend backend;
    Sounds player(backend, QStringLiteral("/opt/tavlo/resources"));
    // The continuation is empty because only the call to the backend matters here; the player
    // itself serves as the object waiting.
    if (wait)
        player.playAndWait(s.sound, &player, [] {});
    else
        player.play(s.sound);

    QCOMPARE(backend.calls.size(), size_t(1));
    QCOMPARE(backend.calls[0].fileName, QStringLiteral("/opt/tavlo/resources/") + s.file);
    QCOMPARE(bool(backend.calls[0].ended), wait);
    // Ties the table's order to the program's own list.
    QCOMPARE(Sounds::fileNames().at(sound), QString::fromLatin1(s.file));
}

void TestSounds::aWaitedSoundHoldsInputAndGoesOnOnlyOnceItHasEnded()
{
    RecordingBackend backend;
    Sounds player(backend, QStringLiteral("/r"));
    EventCounter window;
    // Holds input by receiver: only events for this one object are kept back.
    player.holdInputWhere([&](QObject* receiver) { return receiver == &window; });
    QObject target;
    int wentOn = 0;
    // Starts at -1 so that a continuation that never ran can't be taken for one that ran before
    // any press.
    int pressesWhenWentOn = -1;
    player.playAndWait(Sound::Splat, &target, [&] {
        ++wentOn;
        pressesWhenWentOn = window.presses;
    });
    QVERIFY(player.waiting());
    QCOMPARE(wentOn, 0);

    // Input meant for the window is held until the sound is over; everything
    // else goes on.
    const auto press = [&] {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&window, &e);
    };
    press();
    // An event that isn't input, sent to the same receiver, has to get through during the wait.
    QTimerEvent tick(1);
    QCoreApplication::sendEvent(&window, &tick);
    QCOMPARE(window.presses, 0);
    QCOMPARE(window.others, 1);

    // Then the program goes on, and after it the press given meanwhile is
    // acted on.
    backend.endLast();
    // No event loop runs between the end of the sound and these checks, so both the continuation
    // and the held press must have been dealt with inside endLast(), the continuation first.
    QCOMPARE(wentOn, 1);
    QCOMPARE(pressesWhenWentOn, 0);
    QCOMPARE(window.presses, 1);
    QVERIFY(!player.waiting());
    press();
    QCOMPARE(window.presses, 2);
    backend.endLast(); // a sound ends once
    QCOMPARE(wentOn, 1);
    QCOMPARE(window.presses, 2);
}

void TestSounds::aWaitCutShortByAnotherSoundGoesOnJustAfter()
{
    RecordingBackend backend;
    Sounds player(backend, QStringLiteral("/r"));
    EventCounter window;
    player.holdInputWhere([&](QObject* receiver) { return receiver == &window; });
    QObject target;
    int wentOn = 0;
    int pressesWhenWentOn = -1;
    player.playAndWait(Sound::Splat, &target, [&] {
        ++wentOn;
        pressesWhenWentOn = window.presses;
    });
    // Starting another sound ends the wait at once, yet the continuation is left for the event
    // loop, which QTRY_COMPARE runs below.
    player.play(Sound::Harp);
    QVERIFY(!player.waiting());
    QCOMPARE(wentOn, 0); // not inside the handler that started the new sound
    // A press given before the program has gone on waits for it.
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &e);
    QCOMPARE(window.presses, 0);
    QTRY_COMPARE(wentOn, 1);
    QCOMPARE(pressesWhenWentOn, 0);
    QCOMPARE(window.presses, 1);
    backend.calls.front().ended = {};
}

void TestSounds::closingDropsAWaitAndItsContinuation()
{
    RecordingBackend backend;
    Sounds player(backend, QStringLiteral("/r"));
    int wentOn = 0;
    {
        // Destroyed before the sound ends. The backend's callback still runs, but must not call a
        // continuation whose object is gone.
        QObject gone;
        player.playAndWait(Sound::Splat, &gone, [&] { ++wentOn; });
    }
    backend.endLast(); // the one waiting has gone meanwhile
    QCOMPARE(wentOn, 0);

    QObject target;
    player.playAndWait(Sound::Splat, &target, [&] { ++wentOn; });
    player.close();
    QVERIFY(!player.waiting());
    // Closing stops the backend once; nothing earlier in the test did.
    QCOMPARE(backend.stops, 1);
    // Delivers the end of the sound after closing, then runs the event loop briefly in case a
    // continuation was queued.
    backend.endLast();
    QTest::qWait(10);
    QCOMPARE(wentOn, 0);
}

void TestSounds::theDefaultResourceFolderIsBuiltIntoTheProgram()
{
    QCOMPARE(Sounds::defaultResourceFolder(), QStringLiteral(":/resources"));
    for (const QString& name : Sounds::fileNames())
        QVERIFY2(QFile::exists(Sounds::defaultResourceFolder() + '/' + name), qPrintable(name));
}

void TestSounds::everyShippedSoundIsAShortReadableWave_data()
{
    QTest::addColumn<QString>("fileName");
    for (const QString& name : Sounds::fileNames())
        QTest::newRow(qPrintable(name)) << resourceFolder() + '/' + name;
}

void TestSounds::everyShippedSoundIsAShortReadableWave()
{
    QFETCH(QString, fileName);
    const int ms = waveDurationMs(fileName);
    // An unreadable file has the length -1, so the lower bound catches that too.
    QVERIFY2(ms >= 50 && ms <= 4000, qPrintable(QStringLiteral("%1: %2 ms").arg(fileName).arg(ms)));
}

void TestSounds::waveLengthComesFromTheByteRateAndTheDataChunk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expectedMs");
    // The chunk holds 5 bytes, and RIFF pads odd chunks with a byte that the size leaves out. A
    // reader that stepped over 5 bytes rather than 6 would miss the start of the data chunk.
    const QByteArray list = "LIST" + le32(5) + "INFO!" + '\0';
    QTest::newRow("mono, 22050 Hz, half a second") << waveBytes(1, 22050, 11025) << 500;
    // 52920 frames of 4 bytes are 211680 bytes; at 176400 bytes a second that lasts 1200 ms.
    QTest::newRow("stereo, 44100 Hz, 1.2 seconds") << waveBytes(2, 44100, 52920) << 1200;
    QTest::newRow("odd-sized chunk before the data") << waveBytes(1, 8000, 2000, list) << 250;
}

void TestSounds::waveLengthComesFromTheByteRateAndTheDataChunk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expectedMs);
    const QString fileName = m_dir.filePath(QStringLiteral("made.wav"));
    QVERIFY(writeFile(fileName, bytes));
    QCOMPARE(waveDurationMs(fileName), expectedMs);
}

void TestSounds::filesThatAreNotReadableWavesHaveNoLength_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("text file") << QByteArray("This is not a sound at all.\n").repeated(10) << true;
    // 30 bytes end inside the fmt chunk, halfway through the byte rate.
    QTest::newRow("header cut short") << waveBytes(1, 22050, 100).left(30) << true;
}

void TestSounds::filesThatAreNotReadableWavesHaveNoLength()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    const QString fileName = m_dir.filePath(QStringLiteral("bad.wav"));
    // An earlier row may have left its file here, and the row for a missing file needs it gone.
    QFile::remove(fileName);
    if (exists)
        QVERIFY(writeFile(fileName, bytes));
    QCOMPARE(waveDurationMs(fileName), -1);
}

void TestSounds::aSoundEndsWithinItsLength_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("lengthMs");
    const QString garbage = m_dir.filePath(QStringLiteral("garbage.wav"));
    // Starts like a wave but has neither a fmt nor a data chunk where a reader would look for
    // them.
    QVERIFY(writeFile(garbage, "RIFF????WAVEjunk" + QByteArray(2000, '\x5a')));
    const QString harp = resourceFolder() + QStringLiteral("/harp1.wav");
    // With length 0, the end has to come within the margin and the extra second, though nothing
    // can be played.
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("nowhere.wav")) << 0;
    QTest::newRow("garbage file") << garbage << 0;
    QTest::newRow("real sound") << harp << waveDurationMs(harp);
}

void TestSounds::aSoundEndsWithinItsLength()
{
    QFETCH(QString, fileName);
    QFETCH(int, lengthMs);
    // A real sound that couldn't be read would come with -1 and make the time limit below
    // meaningless.
    QVERIFY(lengthMs >= 0);

    QtSoundBackend backend;
    QElapsedTimer clock;
    clock.start();
    bool ended = false;
    backend.play(fileName, [&] { ended = true; });
    QVERIFY2(clock.elapsed() < 500, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    // Runs the event loop while it waits, so that the callback can arrive.
    QTRY_VERIFY_WITH_TIMEOUT(ended, lengthMs + QtSoundBackend::waitMarginMs + 1000);
}

void TestSounds::playingReturnsAtOnce()
{
    const QString longest = resourceFolder() + QStringLiteral("/applausewin.wav");
    // The sound must last well beyond the 500 ms allowed below; otherwise a play() that waited for
    // the end could pass.
    QVERIFY(waveDurationMs(longest) >= 2000);

    QStringList all;
    for (const QString& name : Sounds::fileNames())
        all << resourceFolder() + '/' + name;
    QtSoundBackend backend;
    backend.preload(all);
    QElapsedTimer clock;
    clock.start();
    backend.play(longest, {});
    QVERIFY2(clock.elapsed() < 500, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    backend.stop();
}

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
