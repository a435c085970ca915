// The Qt TextToSpeech voice on a machine without an audio output, as the
// test machines are: it starts no engine, says why, and fails a text from
// the event loop rather than within say().
#include "sound/qtspeech.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>
#include <QTextToSpeech>

using namespace tavlo;

class TestQtSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fliteIsTheEngineItStartsWith();
    void withoutAnAudioOutputTheVoiceIsUnavailableAndSaysWhy();
    void aTextIsFailedFromTheEventLoopNotWithinSay();
    void anUnknownEngineFallsBackToFlite();
};

void TestQtSpeech::initTestCase()
{
    // A machine that can be heard would hear the test.
    if (!QMediaDevices::audioOutputs().isEmpty())
        QSKIP("This machine has an audio output.");
    if (!QTextToSpeech::availableEngines().contains(QtSpeech::defaultEngine()))
        QSKIP("The flite plugin is not installed.");
}

void TestQtSpeech::fliteIsTheEngineItStartsWith()
{
    QtSpeech speech;
    QCOMPARE(speech.engine(), QStringLiteral("flite"));
    QVERIFY(speech.engines().contains(QStringLiteral("flite")));
}

void TestQtSpeech::withoutAnAudioOutputTheVoiceIsUnavailableAndSaysWhy()
{
    QtSpeech speech;
    QVERIFY(!speech.available());
    QCOMPARE(speech.unavailableReason(), QStringLiteral("There is no audio output."));
    QVERIFY(speech.voices().isEmpty());
}

void TestQtSpeech::aTextIsFailedFromTheEventLoopNotWithinSay()
{
    QtSpeech speech;
    QSignalSpy failed(&speech, &Speech::failed);
    QSignalSpy spoken(&speech, &Speech::spoken);
    speech.say(QStringLiteral("Twenty-six"));
    QCOMPARE(failed.size(), 0);
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.first().first().toString(), QStringLiteral("There is no audio output."));
    QCOMPARE(spoken.size(), 0);

    // A text stopped before it failed is not reported at all.
    speech.say(QStringLiteral("Sixty"));
    speech.stop();
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(failed.size(), 1);
}

void TestQtSpeech::anUnknownEngineFallsBackToFlite()
{
    QtSpeech speech(QStringLiteral("no such engine"));
    QCOMPARE(speech.engine(), QStringLiteral("flite"));
}

QTEST_MAIN(TestQtSpeech)
#include "tst_qtspeech.moc"
