#pragma once

// A main window over a fresh database, with a FakePrompter for its message
// boxes, for the widget tests that do not go through start-up.

#include "app/mainwindow.h"
#include "app/sharedstate.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "support/fakeprompter.h"
#include "support/testenv.h"

#include <QTest>

#include <memory>

namespace tavlo::test {

struct WindowUnderTest {
    std::unique_ptr<FakePrompter> prompter;
    std::unique_ptr<Database> db;
    std::unique_ptr<PlayerStore> store;
    std::unique_ptr<SharedState> state;
    std::unique_ptr<MainWindow> main;

    // Wipes the test folders and opens a new, empty database.
    bool openDatabase(const TestEnvironment& env)
    {
        env.wipe();
        prompter = std::make_unique<FakePrompter>();
        db = std::make_unique<Database>();
        QString reason;
        if (!db->open(env.databaseFile(), &reason)) {
            qWarning("database: %s", qPrintable(reason));
            return false;
        }
        db->setPrompter(prompter.get());
        store = std::make_unique<PlayerStore>(*db);
        state = std::make_unique<SharedState>();
        return true;
    }

    // Builds the main window, runs its load step and shows it.
    void showMainWindow()
    {
        main = std::make_unique<MainWindow>(*state, *db, *store, *prompter);
        main->load();
        main->show();
    }

    void reset()
    {
        main.reset();
        state.reset();
        store.reset();
        db.reset();
        prompter.reset();
    }
};

} // namespace tavlo::test
