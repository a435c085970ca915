#pragma once

// A main window over a fresh database, with a FakePrompter for its message
// boxes, for the widget tests that do not go through start-up.

#include "app/mainwindow.h"
#include "base/sharedstate.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "base/randomsource.h"
#include "match/checkoutchart.h"
#include "sound/sounds.h"
#include "support/fakeprompter.h"
#include "support/silentsound.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QTest>

#include <memory>

namespace tavlo::test {

struct WindowUnderTest {
    std::unique_ptr<FakePrompter> prompter;
    std::unique_ptr<SilentSound> sound;
    std::unique_ptr<Sounds> sounds;
    // Seeded, so every run draws the same targets and flight pictures.
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<Database> db;
    std::unique_ptr<PlayerStore> store;
    std::unique_ptr<SharedState> state;
    std::unique_ptr<MainWindow> main;
    CheckoutChart chart;

    // Wipes the test folders and opens a new, empty database.
    bool openDatabase(const TestEnvironment& env)
    {
        prompter = std::make_unique<FakePrompter>();
        sound = std::make_unique<SilentSound>();
        sounds = std::make_unique<Sounds>(*sound, QStringLiteral("resources"));
        random = std::make_unique<RandomSource>(20261218);
        db = freshDatabase(env, *prompter);
        if (!db)
            return false;
        store = std::make_unique<PlayerStore>(*db);
        state = std::make_unique<SharedState>();
        return ensureCheckoutChart(*db) && chart.load(*db);
    }

    // Builds the main window, puts it in its starting state and shows it.
    void showMainWindow()
    {
        main = std::make_unique<MainWindow>(*state, *db, *store, *prompter, *random, *sounds, chart);
        main->load();
        main->show();
    }

    // The start of most window tests: a new database whose one player, the
    // current one, is named `player`, and the main window shown on screen.
    bool showWindowWithPlayer(const TestEnvironment& env, const QString& player = QStringLiteral("Ann"))
    {
        if (!openDatabase(env))
            return false;
        state->currentPlayerId = store->addPlayer(player).value_or(0);
        state->currentPlayerName = player;
        showMainWindow();
        return QTest::qWaitForWindowExposed(main.get());
    }

    void reset()
    {
        main.reset();
        state.reset();
        store.reset();
        db.reset();
        prompter.reset();
        sounds.reset();
        sound.reset();
        random.reset();
    }
};

} // namespace tavlo::test
