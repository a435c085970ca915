#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace tavlo {

class Database;

// Runs work on a connection of its own to db's file, in a thread of its own,
// while the window keeps painting; when it takes longer than a moment a
// progress box over parent shows label. Input to the window waits until the
// work is done, so nothing else writes meanwhile. Returns what work returned;
// a failure is reported through db.
bool runInBackground(Database& db, QWidget* parent, const QString& label,
                     const std::function<bool(Database&)>& work);

// Runs work in a thread of its own while the windows keep painting; when it
// takes longer than a moment a progress box over parent (or on its own)
// shows label. Input waits until the work is done.
void waitWithProgress(QWidget* parent, const QString& label, const std::function<void()>& work);

// Starts work on a connection of its own to db's file in another thread and
// returns at once; done then runs on context's thread with whether work
// succeeded and, if not, what went wrong as the text to tell the user. When
// context is gone by then, done does not run.
void startInBackground(Database& db, QObject* context, std::function<bool(Database&)> work,
                       std::function<void(bool done, const QString& failure)> done);
// Waits until every work that startInBackground started has ended.
void waitForBackgroundWork();

// A job started with startJob: what the window holds to stop it, and what
// its work looks at now and then to know whether it is still wanted.
class BackgroundJob {
public:
    // The work stops at its next look and the job's done does not run.
    // Only on the thread that started the job.
    void cancel();
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_cancelled{false};
};

// Starts work on a connection of its own to db's file in another thread and
// returns at once, as startInBackground does; the work is handed the job to
// look at, and done runs on context's thread unless the job was cancelled
// meanwhile or context is gone. Quitting (cancelBackgroundWork) cancels
// every job still running.
std::shared_ptr<BackgroundJob> startJob(Database& db, QObject* context,
                                        std::function<bool(Database&, const BackgroundJob&)> work,
                                        std::function<void(bool done, const QString& failure)> done);
// Cancels every job that has not ended; waitForBackgroundWork then waits
// only for each to reach its next look.
void cancelBackgroundWork();

} // namespace tavlo
