#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

namespace tavlo {

class BackgroundJob;
class Database;

// Removes the rows of cleared players (purgeRetiredPlayers) on a connection
// of its own in a thread, a small transaction at a time, each begun only
// when the window is not writing: a practice set confirmed meanwhile waits
// at most for the one transaction under way.
class RetiredRowsPurge : public QObject {
    Q_OBJECT
public:
    explicit RetiredRowsPurge(Database& db, QObject* parent = nullptr);
    ~RetiredRowsPurge() override;

    // Starts, or goes on afterwards if one is under way.
    void start();
    // Starts when the file holds rows to remove.
    void resume();
    // Ends the purge at once, the transaction under way rolled back; the
    // rest is removed at the next start.
    void stop();
    // Until the work has ended, also after stop().
    bool running() const;

signals:
    // Every row of a cleared player is gone.
    void finished();

private:
    void launch();

    Database& m_db;
    bool m_running = false;
    bool m_again = false;
    bool m_stopping = false;
    std::shared_ptr<BackgroundJob> m_job;
    QTimer m_retry;
};

} // namespace tavlo
