// The Options menu's items for the caller and the sound effects, clicked as
// a user does, the voice window beside the game, and what is kept in the
// settings for the next start; with a fake speech or none at all.
#include "app/callervoice.h"
#include "app/settings.h"
#include "sound/caller.h"
#include "support/fakespeech.h"
#include "support/windowundertest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

// Every test starts from the window and the fake speech that init() builds. The speech is not
// handed over there: a test passes it with setSpeech(), or passes nullptr to run without a voice,
// or does neither where only the sound effects matter.
class TestCallerVoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theCallerIsOnWhereAVoiceCanSpeak();
    void clickingTheItemsTurnsTheCallerAndTheEffectsOffAndKeepsIt();
    void soundEffectsOffPlayNothingAndHoldNoInput();
    void theVoiceWindowOpensBesideTheGameAndKeepsWhatIsChosen();
    void whatWasKeptIsUsedAtTheNextStart();
    void withoutAVoiceTheOptionsSayOnceThatTheCallerIsOff();
    void aVoiceThatFailsIsShownOffInTheOptions();

private:
    // Dereferences the window's caller without a check, so it may be used only between init() and
    // cleanup().
    CallerVoice& voice() { return *m_w.main->callerVoice(); }
    QMenu* optionsMenu() const { return m_w.main->menuBar()->findChild<QMenu*>(QStringLiteral("optionsMenu")); }
    // Opens the Options menu and clicks the item, as a user does.
    void click(QAction* item);

    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
    std::unique_ptr<FakeSpeech> m_speech;
};

void TestCallerVoice::initTestCase()
{
    // Made once and shared by all tests here; init() wipes it before each one.
    m_env = std::make_unique<TestEnvironment>();
}

void TestCallerVoice::init()
{
    // The wipe comes before the window is built. Otherwise what one test keeps, such as the caller
    // and the effects switched off in whatWasKeptIsUsedAtTheNextStart(), could be read by the next
    // test's window as its starting state.
    m_env->wipe();
    m_speech = std::make_unique<FakeSpeech>();
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
}

void TestCallerVoice::cleanup()
{
    // The window goes first: its caller was given a plain pointer to the speech, which therefore
    // has to outlive it.
    m_w.reset();
    m_speech.reset();
}

void TestCallerVoice::click(QAction* item)
{
    // The checks in this helper return from the helper alone. A failed one marks the test as
    // failed, but the calling test runs on with its next line.
    QMenu* menu = optionsMenu();
    QVERIFY(menu);
    // popup() returns at once, where exec() would block here until the menu closed and the click
    // below would never be sent.
    menu->popup(m_w.main->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The item's place is known only once the menu is laid out, hence the wait above. An item that
    // this menu does not show fails the check on the rectangle instead of sending a click to
    // nowhere.
    const QRect where = menu->actionGeometry(item);
    QVERIFY(where.isValid());
    QTest::mouseClick(menu, Qt::LeftButton, {}, where.center());
    // Choosing the item closes the menu. Waiting for that lets a test call click() twice in a row
    // without the second popup meeting the first.
    QTRY_VERIFY(!menu->isVisible());
}

void TestCallerVoice::theCallerIsOnWhereAVoiceCanSpeak()
{
    voice().setSpeech(m_speech.get());
    const CallerVoice::Items items = voice().items();
    QVERIFY(items.callScores->isEnabled());
    QVERIFY(items.callScores->isChecked());
    QVERIFY(!items.unavailable->isVisible());
    QVERIFY(items.soundEffects->isChecked());
    QVERIFY(voice().caller().speaks());
}

void TestCallerVoice::clickingTheItemsTurnsTheCallerAndTheEffectsOffAndKeepsIt()
{
    voice().setSpeech(m_speech.get());
    // The items are pointers to the live actions, so this one copy shows the new state after every
    // click below.
    const CallerVoice::Items items = voice().items();
    click(items.callScores);
    QVERIFY(!items.callScores->isChecked());
    QVERIFY(!voice().caller().speaks());
    QVERIFY(!settings::callerOn());
    // Reads the stored text as well as the typed getter, which pins the form in which the choice
    // is kept: "0" for off.
    QCOMPARE(settings::readSetting(QStringLiteral("Caller/On")), QStringLiteral("0"));

    click(items.soundEffects);
    QVERIFY(!items.soundEffects->isChecked());
    QVERIFY(!m_w.sounds->effectsOn());
    QVERIFY(!settings::soundEffectsOn());

    // The second click on each item has to bring back both the kept setting and the running state,
    // not just the tick.
    click(items.callScores);
    click(items.soundEffects);
    QVERIFY(settings::callerOn() && voice().caller().speaks());
    QVERIFY(settings::soundEffectsOn() && m_w.sounds->effectsOn());
}

void TestCallerVoice::soundEffectsOffPlayNothingAndHoldNoInput()
{
    click(voice().items().soundEffects);
    m_w.sounds->play(Sound::Applause60);
    bool went = false;
    // With the effects off the continuation runs before playAndWait() returns, so "went" is
    // already true on the next line. Nothing is waited for, no input is held back, and the fake
    // output has been asked for neither of the two sounds.
    m_w.sounds->playAndWait(Sound::Splat, this, [&went] { went = true; });
    QVERIFY(went);
    QVERIFY(!m_w.sounds->waiting());
    QVERIFY(!m_w.sounds->heldInput().holding());
    QVERIFY(m_w.sound->played.isEmpty());

    // Turned off while a sound is waited for: the player goes on at once.
    click(voice().items().soundEffects);
    // Keeps the fake sound from ending by itself. Without it the wait could be over before the
    // effects are switched off, and the case would not be tested.
    m_w.sound->endsLate = true;
    went = false;
    m_w.sounds->playAndWait(Sound::Splat, this, [&went] { went = true; });
    QVERIFY(m_w.sounds->waiting());
    m_w.sounds->setEffectsOn(false);
    QVERIFY(went);
    QVERIFY(!m_w.sounds->waiting());
}

void TestCallerVoice::theVoiceWindowOpensBesideTheGameAndKeepsWhatIsChosen()
{
    voice().setSpeech(m_speech.get());
    click(voice().items().voice);
    CallerVoiceDialog* dialog = voice().dialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("callerNote"))->text().contains(QLatin1String("each turn")));

    auto* voices = dialog->findChild<QComboBox*>(QStringLiteral("callerVoice"));
    QCOMPARE(voices->currentText(), QStringLiteral("slt"));
    // A name missing from the list makes findText() return -1, which clears the selection, so the
    // comparisons below would fail.
    voices->setCurrentIndex(voices->findText(QStringLiteral("rms")));
    QCOMPARE(m_speech->voice(), QStringLiteral("rms"));
    QCOMPARE(settings::callerVoice(), QStringLiteral("rms"));

    // The sliders count in hundredths of what the speech and the settings take: -50 becomes a rate
    // of -0.5, and 80 below a volume of 0.8.
    dialog->findChild<QSlider*>(QStringLiteral("callerRate"))->setValue(-50);
    QCOMPARE(m_speech->rate, -0.5);
    QCOMPARE(settings::callerRate(), -0.5);
    dialog->findChild<QSlider*>(QStringLiteral("callerVolume"))->setValue(80);
    QCOMPARE(m_speech->volume, 0.8);
    QCOMPARE(settings::callerVolume(), 0.8);

    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("callerTest")), Qt::LeftButton);
    // Compares the whole list, so one press must speak exactly one phrase, and moving the sliders
    // before it must have spoken nothing.
    QCOMPARE(m_speech->said, QStringList{QStringLiteral("One hundred and eighty!")});

    auto* engines = dialog->findChild<QComboBox*>(QStringLiteral("callerEngine"));
    engines->setCurrentIndex(engines->findText(QStringLiteral("speechd")));
    QCOMPARE(m_speech->engine(), QStringLiteral("speechd"));
    QCOMPARE(settings::callerEngine(), QStringLiteral("speechd"));
    // The voices belong to the engine: choosing another one refills the list, and "rms" gives way
    // to a voice of the new engine.
    QCOMPARE(voices->currentText(), QStringLiteral("english"));
    // The rate and volume chosen stay with the new engine.
    QCOMPARE(m_speech->rate, -0.5);
    QCOMPARE(m_speech->volume, 0.8);

    // The game goes on meanwhile: the main window takes its input.
    QVERIFY(m_w.main->isEnabled());
}

void TestCallerVoice::whatWasKeptIsUsedAtTheNextStart()
{
    // The settings are written before the second caller is built, as they would be by an earlier
    // run.
    settings::setCallerOn(false);
    settings::setCallerVoice(QStringLiteral("rms"));
    settings::setCallerRate(0.3);
    settings::setCallerVolume(0.6);
    settings::setSoundEffectsOn(false);
    // The caller and its items as the next start builds them.
    CallerVoice next(*m_w.sounds, m_w.main.get());
    QMenu options;
    next.addMenuItems(&options);
    next.setSpeech(m_speech.get());
    QCOMPARE(m_speech->voice(), QStringLiteral("rms"));
    QCOMPARE(m_speech->rate, 0.3);
    QCOMPARE(m_speech->volume, 0.6);
    // Off by choice differs from off for want of a voice: the item stays enabled here, so that the
    // player can tick it again.
    QVERIFY(!next.caller().speaks());
    QVERIFY(next.items().callScores->isEnabled());
    QVERIFY(!next.items().callScores->isChecked());
    QVERIFY(!next.items().soundEffects->isChecked());
    // The sounds object is the window's own, which was playing effects until the new caller
    // applied the kept setting to it.
    QVERIFY(!m_w.sounds->effectsOn());
}

void TestCallerVoice::withoutAVoiceTheOptionsSayOnceThatTheCallerIsOff()
{
    voice().setSpeech(nullptr);
    const CallerVoice::Items items = voice().items();
    QVERIFY(!items.callScores->isEnabled());
    QVERIFY(!items.callScores->isChecked());
    QVERIFY(items.unavailable->isVisible());
    // The item is a line to read, not one to choose, so it is visible but disabled.
    QVERIFY(!items.unavailable->isEnabled());
    QCOMPARE(items.unavailable->text(), QStringLiteral("(Caller off: No speech engine is installed.)"));
    // The effects do not depend on the voice.
    QVERIFY(items.soundEffects->isEnabled());
    // No box, at start or when the window opens.
    click(items.voice);
    // The dialog pointer is tested first because it may still be null while the condition is being
    // retried.
    QTRY_VERIFY(voice().dialog() && voice().dialog()->isVisible());
    QVERIFY(voice().dialog()->findChild<QLabel*>(QStringLiteral("callerNote"))->text().contains(
        QLatin1String("No speech engine is installed.")));
    QVERIFY(!voice().dialog()->findChild<QPushButton*>(QStringLiteral("callerTest"))->isEnabled());
    QVERIFY(m_w.prompter->shown.isEmpty());
}

void TestCallerVoice::aVoiceThatFailsIsShownOffInTheOptions()
{
    voice().setSpeech(m_speech.get());
    // The voice is accepted and put to use first, so the failure below arrives in the middle of a
    // session and not at the start.
    voice().caller().call({QStringLiteral("Sixty")});
    m_speech->fail(QStringLiteral("There is no audio output."));
    const CallerVoice::Items items = voice().items();
    QVERIFY(!items.callScores->isEnabled());
    QVERIFY(items.unavailable->isVisible());
    // The reason given by the speech appears word for word in the same item that reports a missing
    // engine.
    QCOMPARE(items.unavailable->text(), QStringLiteral("(Caller off: There is no audio output.)"));
    QVERIFY(m_w.prompter->shown.isEmpty());
}

QTEST_MAIN(TestCallerVoice)
#include "tst_callervoice.moc"
