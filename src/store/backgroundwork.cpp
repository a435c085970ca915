#include "store/backgroundwork.h"

#include "store/database.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

namespace tavlo {

namespace {

// Long enough that quick work shows no box at all.
constexpr int progressDelayMs = 150;

} // namespace

bool runInBackground(Database& db, QWidget* parent, const QString& label,
                     const std::function<bool(Database&)>& work)
{
    bool done = false;
    QString failure;
    const QString fileName = db.fileName();
    std::unique_ptr<QThread> thread(QThread::create([&] {
        Database second;
        QString reason;
        if (!second.open(fileName, &reason)) {
            failure = Database::openFailureText(fileName, reason);
            return;
        }
        // Room for the indexes of a lifetime of darts, which removing
        // them walks in no useful order.
        second.run(QStringLiteral("pragma cache_size = -65536"));
        done = work(second);
        if (!done)
            failure = second.lastFailureText();
        second.close();
    }));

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
    if (!done && !failure.isEmpty())
        db.reportFailureText(failure);
    return done;
}

} // namespace tavlo
