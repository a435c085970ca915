#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QObject;
class QWidget;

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
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    // The work has ended, whether or not done is to run.
    bool ended() const { return m_ended.load(std::memory_order_acquire); }

    // From the work: how much of how much is done, for a progress box.
    void setProgress(qint64 done, qint64 total);
    qint64 done() const { return m_done.load(std::memory_order_relaxed); }
    qint64 total() const { return m_total.load(std::memory_order_relaxed); }

private:
    friend class JobRunner;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_ended{false};
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
};

// What a job does with the file. A job that only reads has a connection that
// cannot write.
enum class JobAccess { Reads, Writes };

// Starts work on a connection of its own to db's file in another thread and
// returns at once. The connection is opened without the checks of start-up,
// which the window's connection has made already. done then runs on
// context's thread with whether work succeeded and, if not, what went wrong
// as the text to tell the user; unless the job was cancelled meanwhile or
// context is gone. Quitting (cancelBackgroundWork) cancels every job still
// running.
std::shared_ptr<BackgroundJob> startJob(Database& db, QObject* context,
                                        std::function<bool(Database&, BackgroundJob&)> work,
                                        std::function<void(bool done, const QString& failure)> done,
                                        JobAccess access = JobAccess::Reads);
// A job whose work only reads and never looks at its job.
void startInBackground(Database& db, QObject* context, std::function<bool(Database&)> work,
                       std::function<void(bool done, const QString& failure)> done);

// Cancels every job that has not ended (the work in a progress box that
// offers no way to cancel excepted); waitForBackgroundWork then waits only
// for each to reach its next look or the end of its statement's step.
void cancelBackgroundWork();
// Waits until every job has ended.
void waitForBackgroundWork();

// The box that shows while the window waits for work.
struct ProgressBox {
    QString label;
    // Empty: the box offers no way to cancel, and input to the windows waits
    // until the work is done, so nothing else writes meanwhile. Otherwise
    // the box's button cancels the job, as quitting does, and only input to
    // parent waits.
    QString cancelText;
    QString title;
    QString objectName;
    // Quick work shows no box at all.
    int delayMs = 150;
};

// Runs work in a thread of its own as a job while the windows keep
// painting; when it takes longer than box.delayMs a progress box over parent
// (or on its own) shows how far the job says it is. Returns once the work has
// ended.
void waitWithProgress(QWidget* parent, const ProgressBox& box, const std::function<void(BackgroundJob&)>& work);
void waitWithProgress(QWidget* parent, const QString& label, const std::function<void()>& work);

// Runs work on a connection of its own to db's file that may write, waiting
// with a progress box that offers no way to cancel. Returns what work
// returned; a failure is reported through db.
bool runInBackground(Database& db, QWidget* parent, const QString& label,
                     const std::function<bool(Database&)>& work);

} // namespace tavlo
