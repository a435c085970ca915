#include "sound/qtsoundbackend.h"
#include "sound/sounds.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <vector>

using namespace tavlo;

namespace {

class RecordingBackend : public SoundBackend {
public:
    struct Call {
        QString fileName;
        bool wait;
    };

    void play(const QString& fileName, bool wait) override { calls.push_back({fileName, wait}); }
    void stop() override {}

    std::vector<Call> calls;
};

using Procedure = void (Sounds::*)(bool);

struct NamedProcedure {
    const char* name;
    Procedure play;
    const char* file;
};

const NamedProcedure procedures[] = {
    {"playDefaultSound", &Sounds::playDefaultSound, "splat.wav"},
    {"playBoing", &Sounds::playBoing, "boing2.wav"},
    {"playHarp", &Sounds::playHarp, "harp1.wav"},
    {"playFanfare", &Sounds::playFanfare, "fanfare.wav"},
    {"playApplause60", &Sounds::playApplause60, "applause60.wav"},
    {"playApplause100", &Sounds::playApplause100, "applause100.wav"},
    {"playApplause140", &Sounds::playApplause140, "applause140.wav"},
    {"playApplauseWin", &Sounds::playApplauseWin, "applausewin.wav"},
    {"playAwwww", &Sounds::playAwwww, "awwww.wav"},
};

QString resourceFolder()
{
    return Sounds::defaultResourceFolder();
}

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
    const quint16 blockAlign = channels * 2;
    QByteArray body = "WAVE";
    body += "fmt " + le32(16) + le16(1) + le16(channels) + le32(rate) + le32(rate * blockAlign)
        + le16(blockAlign) + le16(16);
    body += extraChunks;
    body += "data" + le32(frames * blockAlign) + QByteArray(int(frames * blockAlign), '\0');
    return "RIFF" + le32(quint32(body.size())) + body;
}

bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void eachProcedurePlaysItsOwnFileFromTheResourceFolder_data();
    void eachProcedurePlaysItsOwnFileFromTheResourceFolder();
    void theDefaultResourceFolderIsBuiltIntoTheProgram();
    void everyShippedSoundIsAShortReadableWave_data();
    void everyShippedSoundIsAShortReadableWave();
    void waveLengthComesFromTheByteRateAndTheDataChunk_data();
    void waveLengthComesFromTheByteRateAndTheDataChunk();
    void filesThatAreNotReadableWavesHaveNoLength_data();
    void filesThatAreNotReadableWavesHaveNoLength();
    void aWaitingPlayReturnsWithinTheSoundsLength_data();
    void aWaitingPlayReturnsWithinTheSoundsLength();
    void aPlayWithoutWaitingReturnsAtOnce();

private:
    QTemporaryDir m_dir;
};

void TestSounds::eachProcedurePlaysItsOwnFileFromTheResourceFolder_data()
{
    QTest::addColumn<int>("procedure");
    QTest::addColumn<bool>("wait");
    for (int i = 0; i < int(std::size(procedures)); ++i) {
        QTest::addRow("%s, waiting", procedures[i].name) << i << true;
        QTest::addRow("%s, not waiting", procedures[i].name) << i << false;
    }
}

void TestSounds::eachProcedurePlaysItsOwnFileFromTheResourceFolder()
{
    QFETCH(int, procedure);
    QFETCH(bool, wait);
    const NamedProcedure& p = procedures[procedure];

    RecordingBackend backend;
    Sounds sounds(backend, QStringLiteral("/opt/tavlo/resources"));
    (sounds.*p.play)(wait);

    QCOMPARE(backend.calls.size(), size_t(1));
    QCOMPARE(backend.calls[0].fileName, QStringLiteral("/opt/tavlo/resources/") + p.file);
    QCOMPARE(backend.calls[0].wait, wait);
    QCOMPARE(Sounds::fileNames().at(procedure), QString::fromLatin1(p.file));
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
    QVERIFY2(ms >= 50 && ms <= 4000, qPrintable(QStringLiteral("%1: %2 ms").arg(fileName).arg(ms)));
}

void TestSounds::waveLengthComesFromTheByteRateAndTheDataChunk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expectedMs");
    const QByteArray list = "LIST" + le32(5) + "INFO!" + '\0';
    QTest::newRow("mono, 22050 Hz, half a second") << waveBytes(1, 22050, 11025) << 500;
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
    QTest::newRow("header cut short") << waveBytes(1, 22050, 100).left(30) << true;
}

void TestSounds::filesThatAreNotReadableWavesHaveNoLength()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    const QString fileName = m_dir.filePath(QStringLiteral("bad.wav"));
    QFile::remove(fileName);
    if (exists)
        QVERIFY(writeFile(fileName, bytes));
    QCOMPARE(waveDurationMs(fileName), -1);
}

void TestSounds::aWaitingPlayReturnsWithinTheSoundsLength_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("lengthMs");
    const QString garbage = m_dir.filePath(QStringLiteral("garbage.wav"));
    QVERIFY(writeFile(garbage, "RIFF????WAVEjunk" + QByteArray(2000, '\x5a')));
    const QString harp = resourceFolder() + QStringLiteral("/harp1.wav");
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("nowhere.wav")) << 0;
    QTest::newRow("garbage file") << garbage << 0;
    QTest::newRow("real sound") << harp << waveDurationMs(harp);
}

void TestSounds::aWaitingPlayReturnsWithinTheSoundsLength()
{
    QFETCH(QString, fileName);
    QFETCH(int, lengthMs);
    QVERIFY(lengthMs >= 0);

    QtSoundBackend backend;
    QElapsedTimer clock;
    clock.start();
    backend.play(fileName, true);
    QVERIFY2(clock.elapsed() < lengthMs + 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
}

void TestSounds::aPlayWithoutWaitingReturnsAtOnce()
{
    const QString longest = resourceFolder() + QStringLiteral("/applausewin.wav");
    QVERIFY(waveDurationMs(longest) >= 2000);

    QStringList all;
    for (const QString& name : Sounds::fileNames())
        all << resourceFolder() + '/' + name;
    QtSoundBackend backend;
    backend.preload(all);
    QElapsedTimer clock;
    clock.start();
    backend.play(longest, false);
    QVERIFY2(clock.elapsed() < 500, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    backend.stop();
}

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
