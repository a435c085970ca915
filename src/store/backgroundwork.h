#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QObject;

namespace tavlo {

class Database;

// Work that takes longer than a frame runs as a job: in a thread of its
// own, on a connection of its own to the statistics file, while the window
// answers. The job is what the window holds to stop it, what the work looks
// at now and then to know whether it is still wanted, and where the work
// tells how far it is.
class BackgroundJob {
public:
    // The work stops at its next look, a statement it is running stops at
    // once, and the job's done does not run. Only on the thread that started
    // the job.
    void cancel();
    // The user asked the work to stop, with a box's Cancel: it stops as a
    // cancelled job does, but its done still runs, so that what the work
    // left (nothing) can be told. Only on the thread that started the job.
    void stop();
    // Whether the work is to stop: cancelled or stopped.
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    // Whether done is to run once the work has ended: not after cancel().
    bool answered() const { return !m_silenced.load(std::memory_order_relaxed); }

    // The work has ended, whether or not done is to run.
    bool ended() const { return m_ended.load(std::memory_order_acquire); }

    // From the work: how much of how much is done, for a progress box.
    void setProgress(qint64 done, qint64 total);
    qint64 done() const { return m_done.load(std::memory_order_relaxed); }
    qint64 total() const { return m_total.load(std::memory_order_relaxed); }

private:
    friend class JobRunner;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_silenced{false};
    std::atomic<bool> m_ended{false};
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
};

// What a job does with the file. A job that only reads has a connection that
// cannot write.
enum class JobAccess { Reads, Writes };

// What quitting does to a job: it cancels it, or waits for its end. Work
// that rewrites the file (removing a lifetime of darts, bringing a file up
// to date) runs to its end, so that closing never leaves it half done.
enum class OnQuit { Cancel, RunToEnd };

// Starts work on a connection of its own to db's file in another thread and
// returns at once. The connection is opened without the checks of start-up,
// which the window's connection has made already. done then runs on
// context's thread with whether work succeeded and, if not, what went wrong
// as the text to tell the user; unless the job was cancelled meanwhile (a
// stopped job still answers) or context is gone. Quitting
// (cancelBackgroundWork) cancels every job still running that onQuit lets
// it cancel.
std::shared_ptr<BackgroundJob> startJob(Database& db, QObject* context,
                                        std::function<bool(Database&, BackgroundJob&)> work,
                                        std::function<void(bool done, const QString& failure)> done,
                                        JobAccess access = JobAccess::Reads, OnQuit onQuit = OnQuit::Cancel);
// Work that opens what it needs itself, in a thread of its own; done runs
// as startJob's does.
std::shared_ptr<BackgroundJob> startWork(QObject* context, std::function<bool(BackgroundJob&)> work,
                                         std::function<void(bool done)> done, OnQuit onQuit = OnQuit::Cancel);
// A job whose work only reads and never looks at its job.
void startInBackground(Database& db, QObject* context, std::function<bool(Database&)> work,
                       std::function<void(bool done, const QString& failure)> done);

// Cancels every job that has not ended (a job that runs to its end
// excepted); waitForBackgroundWork then waits only for each to reach its
// next look or the end of its statement's step.
void cancelBackgroundWork();
// Waits until every job has ended.
void waitForBackgroundWork();

} // namespace tavlo
