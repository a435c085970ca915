#pragma once

#include <QPalette>

#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "match/checkoutchart.h"
#include "sound/sounds.h"
#include "store/database.h"
#include "store/playerstore.h"

#include <QObject>
#include <QSize>

#include <memory>

class QApplication;

namespace tavlo {

class DatabaseLock;
class MainWindow;
class Prompter;
class Speech;

// How start-up ended: the program runs on, the user chose no player, or
// start-up could not go on (screen too small, database refused or failing).
// Upgrading: start-up goes on once the statistics file has been brought up
// to date in the background, and started() then tells how it ended.
enum class StartOutcome { Running, Cancelled, Failed, Upgrading };

// The program's start-up and shutdown, and the owner of the shared state, the
// database connection and the main window.
class Application : public QObject {
    Q_OBJECT
public:
    // Sounds go to the given backend and the caller's voice to the given
    // speech; without a sound backend both go to the machine's audio output
    // (flite or speech-dispatcher for the voice). A backend given without
    // a speech leaves the caller without a voice.
    explicit Application(Prompter& prompter, SoundBackend* sound = nullptr, Speech* speech = nullptr,
                         QObject* parent = nullptr);
    ~Application() override;

    // Process-wide set-up of the Qt application: names (which place the
    // settings and the database), fonts, style sheet and icon.
    static void prepare(QApplication& app);

    // A dark palette for the windows other than the main one's panels, as a
    // dark desktop gives (for TAVLO_PALETTE=dark and the tests).
    static QPalette darkPalette();

    // Runs start-up on a screen of the given size. True when a player was
    // chosen and the program runs on; false when it has already ended (screen
    // too small, statistics file in use by another running copy, database
    // unusable, no player chosen) or goes on later (startOutcome() is
    // Upgrading). started() tells how it ended, before this returns or,
    // after an upgrade, from the event loop.
    bool start(QSize screenSize);
    StartOutcome startOutcome() const { return m_outcome; }
    // The process's exit status after a start-up that did not run on: 1 when
    // it failed, 0 when the user cancelled.
    static int exitStatus(StartOutcome outcome) { return outcome == StartOutcome::Failed ? 1 : 0; }
    // Closes the database and every window; runs once.
    void shutDown();

    SharedState& state() { return m_state; }
    Database& database() { return m_db; }
    MainWindow* mainWindow() const { return m_main.get(); }

signals:
    // Emitted once, when start-up has ended.
    void started(StartOutcome outcome);
    // Emitted once, when shutdown begins.
    void shuttingDown();

private:
    StartOutcome startUp(QSize screenSize);
    // Brings the file up to date in the background, then goes on.
    void upgradeThenOpen(const QString& fileName, Database::Upgrade upgrade);
    // Start-up from the opening of the file on.
    StartOutcome openAndShow(const QString& fileName);
    // False when the players could not be counted.
    bool choosePlayer();
    void loadCheckoutChart();

    Prompter& m_prompter;
    std::unique_ptr<SoundBackend> m_ownedSound;
    SoundBackend& m_sound;
    Sounds m_sounds;
    std::unique_ptr<Speech> m_ownedSpeech;
    Speech* m_speech = nullptr;
    RandomSource m_random = RandomSource::fromClock();
    SharedState m_state;
    Database m_db;
    CheckoutChart m_chart;
    PlayerStore m_players{m_db};
    // Keeps the statistics file to this copy until the program ends: given
    // up after the main window, whose end waits for every background write.
    std::unique_ptr<DatabaseLock> m_lock;
    // Declared after everything the main window refers to, so it goes first.
    std::unique_ptr<MainWindow> m_main;
    StartOutcome m_outcome = StartOutcome::Failed;
};

} // namespace tavlo
