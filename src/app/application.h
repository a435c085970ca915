#pragma once

#include "app/randomsource.h"
#include "app/sharedstate.h"
#include "match/checkoutchart.h"
#include "sound/sounds.h"
#include "store/database.h"
#include "store/playerstore.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <memory>

class QApplication;

namespace tavlo {

class MainWindow;
class Prompter;

// The program's start-up and shutdown, and the owner of the shared state, the
// database connection and the main window.
class Application : public QObject {
    Q_OBJECT
public:
    // Sounds go to the given backend; without one, to the machine's audio
    // output.
    explicit Application(Prompter& prompter, SoundBackend* sound = nullptr, QObject* parent = nullptr);
    ~Application() override;

    // Process-wide set-up of the Qt application: names (which place the
    // settings and the database), fonts, style sheet and icon.
    static void prepare(QApplication& app);

    // Runs start-up on a screen of the given size. True when a player was
    // chosen and the program runs on; false when it has already ended (screen
    // too small, database unusable, no player chosen).
    bool start(QSize screenSize);
    // Closes the database and every window; runs once.
    void shutDown();

    SharedState& state() { return m_state; }
    Database& database() { return m_db; }
    MainWindow* mainWindow() const { return m_main; }

signals:
    // Emitted once, when shutdown begins.
    void shuttingDown();

private:
    void choosePlayer();
    void loadCheckoutChart();

    Prompter& m_prompter;
    std::unique_ptr<SoundBackend> m_ownedSound;
    SoundBackend& m_sound;
    Sounds m_sounds;
    RandomSource m_random = RandomSource::fromClock();
    SharedState m_state;
    Database m_db;
    CheckoutChart m_chart;
    PlayerStore m_players{m_db};
    QPointer<MainWindow> m_main;
    std::unique_ptr<MainWindow> m_ownedMain;
};

} // namespace tavlo
