#include "store/backgroundwork.h"

#include "store/database.h"

#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

namespace tavlo {

namespace {

// Long enough that quick work shows no box at all.
constexpr int progressDelayMs = 150;

// Work on a second connection: its outcome, and the failure as the user is
// told it.
void onSecondConnection(const QString& fileName, const std::function<bool(Database&)>& work, bool& done,
                        QString& failure)
{
    Database second;
    QString reason;
    if (!second.open(fileName, &reason)) {
        failure = Database::openFailureText(fileName, reason, second.fileLeftAsItWas());
        return;
    }
    // Room for the indexes of a lifetime of darts, which removing them walks
    // in no useful order.
    second.run(QStringLiteral("pragma cache_size = -65536"));
    done = work(second);
    if (!done)
        failure = second.lastFailureText();
    second.close();
}

QList<QPointer<QThread>>& startedThreads()
{
    static QList<QPointer<QThread>> threads;
    return threads;
}

} // namespace

void startInBackground(Database& db, QObject* context, std::function<bool(Database&)> work,
                       std::function<void(bool done, const QString& failure)> done)
{
    struct Outcome {
        bool done = false;
        QString failure;
    };
    auto outcome = std::make_shared<Outcome>();
    QThread* thread = QThread::create([fileName = db.fileName(), work = std::move(work), outcome] {
        onSecondConnection(fileName, work, outcome->done, outcome->failure);
    });
    QObject::connect(thread, &QThread::finished, context,
                     [outcome, done = std::move(done)] { done(outcome->done, outcome->failure); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    startedThreads().removeAll(nullptr);
    startedThreads().append(thread);
    thread->start();
}

namespace {

QList<std::weak_ptr<BackgroundJob>>& startedJobs()
{
    static QList<std::weak_ptr<BackgroundJob>> jobs;
    return jobs;
}

} // namespace

void BackgroundJob::cancel()
{
    m_cancelled.store(true, std::memory_order_relaxed);
}

std::shared_ptr<BackgroundJob> startJob(Database& db, QObject* context,
                                        std::function<bool(Database&, const BackgroundJob&)> work,
                                        std::function<void(bool done, const QString& failure)> done)
{
    auto job = std::make_shared<BackgroundJob>();
    startedJobs().removeIf([](const std::weak_ptr<BackgroundJob>& j) { return j.expired(); });
    startedJobs().append(job);
    // The work holds the job until it ends; done looks at it on the window's
    // thread, where cancel() is called, so a cancelled job never shows.
    startInBackground(
        db, context, [job, work = std::move(work)](Database& second) { return work(second, *job); },
        [job, done = std::move(done)](bool succeeded, const QString& failure) {
            if (!job->cancelled())
                done(succeeded, failure);
        });
    return job;
}

void cancelBackgroundWork()
{
    for (const std::weak_ptr<BackgroundJob>& started : std::as_const(startedJobs())) {
        if (const std::shared_ptr<BackgroundJob> job = started.lock())
            job->cancel();
    }
    startedJobs().clear();
}

void waitForBackgroundWork()
{
    for (const QPointer<QThread>& thread : std::as_const(startedThreads())) {
        if (thread)
            thread->wait();
    }
}

void waitWithProgress(QWidget* parent, const QString& label, const std::function<void()>& work)
{
    std::unique_ptr<QThread> thread(QThread::create(work));
    QProgressDialog progress(label, QString(), 0, 0, parent);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(progressDelayMs);
    progress.setAutoClose(false);
    progress.setAutoReset(false);

    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer show;
    show.setSingleShot(true);
    QObject::connect(&show, &QTimer::timeout, &progress, &QProgressDialog::show);
    thread->start();
    show.start(progressDelayMs);
    if (!thread->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    show.stop();
    progress.hide();
}

bool runInBackground(Database& db, QWidget* parent, const QString& label,
                     const std::function<bool(Database&)>& work)
{
    bool done = false;
    QString failure;
    const QString fileName = db.fileName();
    waitWithProgress(parent, label, [&] { onSecondConnection(fileName, work, done, failure); });
    if (!done && !failure.isEmpty())
        db.reportFailureText(failure);
    return done;
}

} // namespace tavlo
