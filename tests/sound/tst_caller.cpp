// The caller's queue through a fake speech: the texts of a call are said one
// after another, a new call replaces what an older one has not begun, and a
// caller off, or without a voice, says nothing.
#include "sound/caller.h"
#include "support/fakespeech.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

// Each test makes its own FakeSpeech and Caller, so nothing carries over between them. The speech
// is declared first and therefore destroyed last, as the caller holds a pointer to it. Time plays
// no part: a text ends only when the test calls finish() or fail().
class TestCaller : public QObject {
    Q_OBJECT
private slots:
    void theTextsOfACallAreSaidOneAfterAnother();
    void aNewCallReplacesWhatAnOlderOneHasNotBegun();
    void theCallerOffSaysNothing();
    void turningTheCallerOffStopsTheVoice();
    void withoutAnEngineTheCallerIsOffAndSaysWhy();
    void aVoiceWithoutAudioOutputLeavesTheCallerOff();
    void aVoiceThatFailsTurnsTheCallerOffOnce();
    void anotherEngineIsTriedAgainAfterAFailure();
    void everyTextHasABoundForAVoiceThatNeverEnds();
};

// call() hands the first text to the speech at once and queues the rest. Each finish() then starts
// the next queued text, until both saying() and queued() are empty.
void TestCaller::theTextsOfACallAreSaidOneAfterAnother()
{
    FakeSpeech speech;
    Caller caller(&speech);
    caller.setOn(true);
    caller.call({QStringLiteral("Game shot, and the leg!"), QStringLiteral("Ann leads by one leg to nil")});
    QCOMPARE(speech.said, QStringList{QStringLiteral("Game shot, and the leg!")});
    QCOMPARE(caller.queued(), QStringList{QStringLiteral("Ann leads by one leg to nil")});
    QVERIFY(speech.finish());
    QCOMPARE(speech.said.size(), 2);
    QCOMPARE(speech.said.last(), QStringLiteral("Ann leads by one leg to nil"));
    QVERIFY(speech.finish());
    QVERIFY(caller.saying().isEmpty());
    QVERIFY(caller.queued().isEmpty());
}

void TestCaller::aNewCallReplacesWhatAnOlderOneHasNotBegun()
{
    FakeSpeech speech;
    Caller caller(&speech);
    caller.setOn(true);
    caller.call({QStringLiteral("Sixty"), QStringLiteral("You require 141")});
    // The next turn is confirmed while "Sixty" is still being said: it is
    // said to its end, but "You require 141" is no longer true.
    caller.call({QStringLiteral("Forty-one"), QStringLiteral("You require 100")});
    QCOMPARE(speech.said, QStringList{QStringLiteral("Sixty")});
    // No stop was sent, so the text already begun is not cut short by the new call.
    QCOMPARE(speech.stops, 0);
    QCOMPARE(caller.queued(), (QStringList{QStringLiteral("Forty-one"), QStringLiteral("You require 100")}));
    // The first finish() ends "Sixty" and starts "Forty-one"; the second ends that and starts "You
    // require 100". "You require 141" was dropped from the queue and is not said.
    QVERIFY(speech.finish());
    QVERIFY(speech.finish());
    QCOMPARE(speech.said,
             (QStringList{QStringLiteral("Sixty"), QStringLiteral("Forty-one"), QStringLiteral("You require 100")}));
}

// available() and speaks() differ here: the engine can be used, but the caller speaks only when it
// is also switched on. A call made while off does not reach the speech.
void TestCaller::theCallerOffSaysNothing()
{
    FakeSpeech speech;
    Caller caller(&speech);
    caller.setOn(false);
    QVERIFY(caller.available());
    QVERIFY(!caller.speaks());
    caller.call({QStringLiteral("One hundred and eighty!")});
    QVERIFY(speech.said.isEmpty());
}

// Unlike a new call, switching off interrupts the text being said and also empties the queue.
void TestCaller::turningTheCallerOffStopsTheVoice()
{
    FakeSpeech speech;
    Caller caller(&speech);
    caller.setOn(true);
    caller.call({QStringLiteral("Game shot!"), QStringLiteral("Ann wins!")});
    caller.setOn(false);
    QCOMPARE(speech.stops, 1);
    QVERIFY(caller.queued().isEmpty());
    // finish() returns false because nothing is being said any more. "Ann wins!" must not start
    // afterwards, so the count of said texts stays at 1.
    QVERIFY(!speech.finish());
    QCOMPARE(speech.said.size(), 1);
}

// A null engine is a valid argument. Switching on is then accepted but has no effect, and a call
// leaves nothing being said.
void TestCaller::withoutAnEngineTheCallerIsOffAndSaysWhy()
{
    Caller caller(nullptr);
    caller.setOn(true);
    QVERIFY(!caller.available());
    QVERIFY(!caller.speaks());
    QVERIFY(!caller.unavailableReason().isEmpty());
    caller.call({QStringLiteral("Twenty-six")});
    QVERIFY(caller.saying().isEmpty());
}

void TestCaller::aVoiceWithoutAudioOutputLeavesTheCallerOff()
{
    FakeSpeech speech;
    // Set before the caller is built, so the caller meets a voice that is already unavailable. Its
    // reason is passed on word for word.
    speech.setAvailable(false, QStringLiteral("There is no audio output."));
    Caller caller(&speech);
    caller.setOn(true);
    caller.call({QStringLiteral("Twenty-six")});
    QVERIFY(speech.said.isEmpty());
    QCOMPARE(caller.unavailableReason(), QStringLiteral("There is no audio output."));
}

// A failure drops the queue as well: "You require 141" is not tried after "Sixty" fails. The
// failure's message becomes the reason that is shown.
void TestCaller::aVoiceThatFailsTurnsTheCallerOffOnce()
{
    FakeSpeech speech;
    Caller caller(&speech);
    // Connected before setOn(), so the single signal counted below also shows that switching on
    // does not send one.
    QSignalSpy changed(&caller, &Caller::availabilityChanged);
    caller.setOn(true);
    caller.call({QStringLiteral("Sixty"), QStringLiteral("You require 141")});
    speech.fail(QStringLiteral("Audio device does not support format"));
    QCOMPARE(changed.size(), 1);
    QVERIFY(!caller.available());
    QCOMPARE(caller.unavailableReason(), QStringLiteral("Audio device does not support format"));
    // Later turns are not tried again, and say nothing more of it.
    caller.call({QStringLiteral("Forty-one")});
    // A second failure, with the caller already unavailable, must neither send the signal again
    // nor bring a text to the speech.
    speech.fail(QStringLiteral("again"));
    QCOMPARE(speech.said, QStringList{QStringLiteral("Sixty")});
    QCOMPARE(changed.size(), 1);
}

void TestCaller::anotherEngineIsTriedAgainAfterAFailure()
{
    FakeSpeech speech;
    Caller caller(&speech);
    caller.setOn(true);
    caller.call({QStringLiteral("Sixty")});
    speech.fail(QStringLiteral("broken"));
    QVERIFY(!caller.available());
    speech.setEngine(QStringLiteral("speechd"));
    // The caller has to be told that the engine was changed. setOn() is not called again, so the
    // switch must have stayed on through the failure for speaks() to be true here.
    caller.speechRestarted();
    QVERIFY(caller.speaks());
    caller.call({QStringLiteral("Forty-one")});
    QCOMPARE(speech.said.last(), QStringLiteral("Forty-one"));
}

void TestCaller::everyTextHasABoundForAVoiceThatNeverEnds()
{
    // Long enough for the slowest rate, and never unbounded.
    const QString text = QStringLiteral("You require one hundred and twenty-one");
    // The text has 38 characters, so its bound must lie above 3800 ms and below the 60000 ms
    // checked next. The cast keeps the sum in int, as size() may be a wider type.
    QVERIFY(Caller::boundMs(text) > int(text.size()) * 100);
    QVERIFY(Caller::boundMs(text) < 60000);
}

// The queue needs no window, so a QCoreApplication is enough to run these tests.
QTEST_GUILESS_MAIN(TestCaller)
#include "tst_caller.moc"
