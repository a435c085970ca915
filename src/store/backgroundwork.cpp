#include "store/backgroundwork.h"

#include "store/database.h"

#include <QList>
#include <QPointer>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace tavlo {

namespace {

// The engine's steps between two looks of a running statement at its job:
// some tens of microseconds, so a cancelled read of a lifetime of darts
// stops at once rather than when it would have ended.
constexpr int stepsBetweenLooks = 1000;

struct StartedJob {
    std::weak_ptr<BackgroundJob> job;
    QPointer<QThread> thread;
    // Work that rewrites the file goes on to its end.
    OnQuit onQuit = OnQuit::Cancel;
};

QList<StartedJob>& startedJobs()
{
    static QList<StartedJob> jobs;
    return jobs;
}

void keep(const std::shared_ptr<BackgroundJob>& job, QThread* thread, OnQuit onQuit)
{
    startedJobs().removeIf([](const StartedJob& started) { return !started.thread; });
    startedJobs().append({job, thread, onQuit});
}

int stopWhenCancelled(void* job)
{
    return static_cast<const BackgroundJob*>(job)->cancelled() ? 1 : 0;
}

// Work on a connection of its own, which a cancel of the job interrupts in
// the middle of a statement: its outcome, and the failure as the user is
// told it.
bool onOwnConnection(const QString& fileName, JobAccess access, BackgroundJob& job,
                     const std::function<bool(Database&)>& work, QString& failure)
{
    Database second;
    QString reason;
    if (!second.openForWork(fileName, access == JobAccess::Writes, &reason)) {
        failure = Database::openFailureText(fileName, reason);
        return false;
    }
    // Room for the indexes of a lifetime of darts, which removing them walks
    // in no useful order. A setting of this connection only, so announced to
    // nobody.
    QSqlQuery(second.connection()).exec(QStringLiteral("pragma cache_size = -65536"));
    if (sqlite3* handle = engineHandle(second.connection()))
        sqlite3_progress_handler(handle, stepsBetweenLooks, &stopWhenCancelled, &job);
    const bool done = work(second);
    if (!done)
        failure = second.lastFailureText();
    if (sqlite3* handle = engineHandle(second.connection()))
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    second.close();
    return done;
}

} // namespace

// Marks the end of a job's work.
class JobRunner {
public:
    static void ended(BackgroundJob& job) { job.m_ended.store(true, std::memory_order_release); }
};

void BackgroundJob::cancel()
{
    m_silenced.store(true, std::memory_order_relaxed);
    m_cancelled.store(true, std::memory_order_relaxed);
}

void BackgroundJob::stop()
{
    m_cancelled.store(true, std::memory_order_relaxed);
}

void BackgroundJob::setProgress(qint64 done, qint64 total)
{
    m_done.store(done, std::memory_order_relaxed);
    m_total.store(total, std::memory_order_relaxed);
}

std::shared_ptr<BackgroundJob> startWork(QObject* context, std::function<bool(BackgroundJob&)> work,
                                         std::function<void(bool done)> done, OnQuit onQuit)
{
    auto outcome = std::make_shared<bool>(false);
    auto job = std::make_shared<BackgroundJob>();
    // The work holds the job until it ends; done looks at it on the window's
    // thread, where cancel() is called, so a cancelled job never answers.
    QThread* thread = QThread::create([job, work = std::move(work), outcome] {
        *outcome = work(*job);
        JobRunner::ended(*job);
    });
    QObject::connect(thread, &QThread::finished, context, [job, outcome, done = std::move(done)] {
        if (job->answered())
            done(*outcome);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    keep(job, thread, onQuit);
    thread->start();
    return job;
}

std::shared_ptr<BackgroundJob> startJob(Database& db, QObject* context,
                                        std::function<bool(Database&, BackgroundJob&)> work,
                                        std::function<void(bool done, const QString& failure)> done,
                                        JobAccess access, OnQuit onQuit)
{
    auto failure = std::make_shared<QString>();
    return startWork(
        context,
        [fileName = db.fileName(), access, work = std::move(work), failure](BackgroundJob& job) {
            return onOwnConnection(
                fileName, access, job, [&](Database& second) { return work(second, job); }, *failure);
        },
        [failure, done = std::move(done)](bool worked) { done(worked, *failure); }, onQuit);
}

void startInBackground(Database& db, QObject* context, std::function<bool(Database&)> work,
                       std::function<void(bool done, const QString& failure)> done)
{
    startJob(
        db, context, [work = std::move(work)](Database& second, BackgroundJob&) { return work(second); },
        std::move(done));
}

void cancelBackgroundWork()
{
    for (const StartedJob& started : std::as_const(startedJobs())) {
        if (started.onQuit == OnQuit::RunToEnd)
            continue;
        if (const std::shared_ptr<BackgroundJob> job = started.job.lock())
            job->cancel();
    }
}

void waitForBackgroundWork()
{
    // A copy: a thread that ends may be removed from the list meanwhile.
    const QList<StartedJob> started = startedJobs();
    for (const StartedJob& one : started) {
        if (one.thread)
            one.thread->wait();
    }
}

} // namespace tavlo
