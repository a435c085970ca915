#include "store/backgroundwork.h"

#include "store/database.h"

#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace tavlo {

namespace {

// How often a progress box looks at how far its job is.
constexpr int progressTickMs = 50;
// The engine's steps between two looks of a running statement at its job:
// some tens of microseconds, so a cancelled read of a lifetime of darts
// stops at once rather than when it would have ended.
constexpr int stepsBetweenLooks = 1000;

struct StartedJob {
    std::weak_ptr<BackgroundJob> job;
    QPointer<QThread> thread;
    // Work in a box that offers no way to cancel goes on to its end.
    bool cancelledOnQuit = true;
};

QList<StartedJob>& startedJobs()
{
    static QList<StartedJob> jobs;
    return jobs;
}

void keep(const std::shared_ptr<BackgroundJob>& job, QThread* thread, bool cancelledOnQuit)
{
    startedJobs().removeIf([](const StartedJob& started) { return !started.thread; });
    startedJobs().append({job, thread, cancelledOnQuit});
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
    m_cancelled.store(true, std::memory_order_relaxed);
}

void BackgroundJob::setProgress(qint64 done, qint64 total)
{
    m_done.store(done, std::memory_order_relaxed);
    m_total.store(total, std::memory_order_relaxed);
}

std::shared_ptr<BackgroundJob> startJob(Database& db, QObject* context,
                                        std::function<bool(Database&, BackgroundJob&)> work,
                                        std::function<void(bool done, const QString& failure)> done,
                                        JobAccess access)
{
    struct Outcome {
        bool done = false;
        QString failure;
    };
    auto outcome = std::make_shared<Outcome>();
    auto job = std::make_shared<BackgroundJob>();
    // The work holds the job until it ends; done looks at it on the window's
    // thread, where cancel() is called, so a cancelled job never shows.
    QThread* thread = QThread::create([fileName = db.fileName(), access, job, work = std::move(work), outcome] {
        outcome->done = onOwnConnection(
            fileName, access, *job, [&](Database& second) { return work(second, *job); }, outcome->failure);
        JobRunner::ended(*job);
    });
    QObject::connect(thread, &QThread::finished, context, [job, outcome, done = std::move(done)] {
        if (!job->cancelled())
            done(outcome->done, outcome->failure);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    keep(job, thread, true);
    thread->start();
    return job;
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
        if (!started.cancelledOnQuit)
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

void waitWithProgress(QWidget* parent, const ProgressBox& box, const std::function<void(BackgroundJob&)>& work)
{
    const bool cancellable = !box.cancelText.isEmpty();
    auto job = std::make_shared<BackgroundJob>();
    std::unique_ptr<QThread> thread(QThread::create([&work, job] {
        work(*job);
        JobRunner::ended(*job);
    }));
    keep(job, thread.get(), cancellable);

    QProgressDialog progress(box.label, box.cancelText, 0, cancellable ? 1000 : 0, parent);
    if (!box.objectName.isEmpty())
        progress.setObjectName(box.objectName);
    if (!box.title.isEmpty())
        progress.setWindowTitle(box.title);
    progress.setWindowModality(cancellable ? Qt::WindowModal : Qt::ApplicationModal);
    if (!cancellable)
        progress.setCancelButton(nullptr);
    progress.setMinimumDuration(box.delayMs);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    if (cancellable) {
        progress.setValue(0);
        QObject::connect(&progress, &QProgressDialog::canceled, [job] { job->cancel(); });
    }

    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer show;
    show.setSingleShot(true);
    QObject::connect(&show, &QTimer::timeout, &progress, &QProgressDialog::show);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        const qint64 total = job->total();
        if (total <= 0)
            return;
        if (progress.maximum() == 0)
            progress.setRange(0, 1000);
        progress.setValue(int(std::min<qint64>(1000, job->done() * 1000 / total)));
    });
    thread->start();
    show.start(box.delayMs);
    tick.start(progressTickMs);
    // Without a way to cancel, nothing but the work may change the file
    // meanwhile; with one, the box's button must answer.
    if (!thread->isFinished())
        loop.exec(cancellable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    show.stop();
    tick.stop();
    // Quick work ends before the box has shown, with the box's own timer
    // still set to show it: hiding alone would leave that timer to bring up
    // a stuck box over what follows. reset() stops the timer.
    progress.reset();
    progress.hide();
}

void waitWithProgress(QWidget* parent, const QString& label, const std::function<void()>& work)
{
    waitWithProgress(parent, ProgressBox{label, {}, {}, {}}, [&work](BackgroundJob&) { work(); });
}

bool runInBackground(Database& db, QWidget* parent, const QString& label,
                     const std::function<bool(Database&)>& work)
{
    bool done = false;
    QString failure;
    const QString fileName = db.fileName();
    waitWithProgress(parent, ProgressBox{label, {}, {}, {}}, [&](BackgroundJob& job) {
        done = onOwnConnection(fileName, JobAccess::Writes, job, work, failure);
    });
    if (!done && !failure.isEmpty())
        db.reportFailureText(failure);
    return done;
}

} // namespace tavlo
