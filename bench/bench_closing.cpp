// How long quitting waits for the work still running in the background, on
// a lifetime of one million darts: a Coach view, the Progress window's
// charts, the drift of the busiest area and a dart export, each cancelled at
// moments into its read, against how long the read takes when it is left to
// end (which is how long quitting waited while a read could not be stopped).
//
//   TAVLO_BENCH_DB=lifetime-1m.db QT_QPA_PLATFORM=offscreen build/bench/bench_closing
//
// Then the whole program over a copy of the file: File > Exit while its
// Coach view reads, from the menu item until the program's objects are gone.
//
// Without TAVLO_BENCH_DB the file is built first (about a minute); with it,
// a copy of the file is used and the file itself left as it is.

#include "lifetimedb.h"

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/widgetprompter.h"

#include "progress/dartcsv.h"
#include "progress/progresswindow.h"
#include "review/coachpanel.h"
#include "review/coaching.h"
#include "review/reviewfigures.h"
#include "store/backgroundwork.h"
#include "store/reviewstore.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tavlo;
using namespace tavlo::bench;

namespace {

using Read = std::function<bool(Database&, BackgroundJob&)>;

struct Kind {
    const char* name;
    Read read;
};

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Milliseconds from the start until done has run.
double wholeRead(Database& db, const Read& read)
{
    QObject context;
    bool ended = false;
    QElapsedTimer clock;
    clock.start();
    startJob(db, &context, read, [&](bool, const QString&) { ended = true; });
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = clock.nsecsElapsed() / 1e6;
    waitForBackgroundWork();
    return ms;
}

// Milliseconds that quitting waits for the job, cancelled intoMs after it
// started.
double quitAfter(Database& db, const Read& read, int intoMs)
{
    QObject context;
    startJob(db, &context, read, [](bool, const QString&) {});
    runEventsFor(intoMs);
    QElapsedTimer clock;
    clock.start();
    cancelBackgroundWork();
    waitForBackgroundWork();
    return clock.nsecsElapsed() / 1e6;
}

// The same for a dart export, whose box offers to cancel it.
double exportWhole(const QString& file, const QString& target)
{
    QElapsedTimer clock;
    clock.start();
    exportDarts(file, lifetimePlayer, QStringLiteral("Regular"), false, target, {});
    return clock.nsecsElapsed() / 1e6;
}

double exportQuitAfter(const QString& file, const QString& target, int intoMs)
{
    QElapsedTimer clock;
    QTimer quit;
    quit.setSingleShot(true);
    QObject::connect(&quit, &QTimer::timeout, [&] {
        clock.start();
        cancelBackgroundWork();
    });
    quit.start(intoMs);
    const std::shared_ptr<BackgroundJob> job = startWork(
        QCoreApplication::instance(),
        [&](BackgroundJob& job) {
            exportDarts(file, lifetimePlayer, QStringLiteral("Regular"), false, target, [&](qint64 done, qint64 total) {
                job.setProgress(done, total);
                return !job.cancelled();
            }, [&] { return job.cancelled(); });
            return true;
        },
        [](bool) {});
    // The window's thread goes on handling events until the export has ended.
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (job->ended())
            loop.quit();
    });
    look.start(1);
    loop.exec();
    waitForBackgroundWork();
    return clock.isValid() ? clock.nsecsElapsed() / 1e6 : 0.0;
}

// Milliseconds from File > Exit until the program's objects are gone, with
// the Coach view opened intoMs before on the only player's lifetime and
// still reading (-1 when it was not); the program's statistics file is the
// one in the data folder.
double quitTheProgramAfter(int intoMs)
{
    WidgetPrompter prompter;
    auto program = std::make_unique<Application>(prompter);
    if (!program->start(QSize(1280, 1024)))
        return -1;
    MainWindow* main = program->mainWindow();
    auto* review = main->findChild<QAction*>(QStringLiteral("reviewModeAction"));
    auto* exit = main->findChild<QAction*>(QStringLiteral("exitAction"));
    if (!review || !exit)
        return -1;
    review->trigger();
    runEventsFor(300);
    auto* coach = main->findChild<QPushButton*>(QStringLiteral("coachButton"));
    if (!coach)
        return -1;
    coach->click();
    runEventsFor(intoMs);
    // Only an exit while the Coach still reads is counted.
    auto* notice = main->findChild<CoachPanel*>(QStringLiteral("coachPanel"));
    if (!notice || !notice->noticeLabel()->isVisible()
        || notice->noticeLabel()->text() != CoachPanel::tr("Reading your darts..."))
        return -1;
    QElapsedTimer clock;
    clock.start();
    exit->trigger();
    program.reset();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LifetimeDatabase lifetime;
    if (!lifetime.ok()) {
        std::fprintf(stderr, "cannot build the database: %s\n", qPrintable(lifetime.error()));
        return 1;
    }
    Database& db = lifetime.db();
    const ReviewArea busiest{TargetRing::Triple, 20};
    const std::vector<Kind> kinds = {
        {"Coach view",
         [](Database& second, BackgroundJob& job) {
             return makeCoaching(second, lifetimePlayer, [&job] { return job.cancelled(); }).has_value();
         }},
        {"Progress charts",
         [](Database& second, BackgroundJob&) {
             ProgressData data;
             return loadProgress(second, lifetimePlayer, std::nullopt, false, &data);
         }},
        {"drift of treble 20",
         [busiest](Database& second, BackgroundJob& job) {
             const std::optional<AreaRecord> record = ReviewStore(second).areaRecord(lifetimePlayer, busiest);
             if (!record || job.cancelled())
                 return false;
             const std::vector<BoardPoint> misses = areaMisses(busiest, *record);
             return fitScatter(misses).has_value();
         }},
    };
    constexpr int tries = 5;
    std::printf("%-20s %12s %10s %12s %12s\n", "read", "whole ms", "quit at", "longest ms", "median ms");
    for (const Kind& kind : kinds) {
        // The first read warms the file's pages for the others.
        wholeRead(db, kind.read);
        const double whole = wholeRead(db, kind.read);
        for (int into : {0, 10, 30, 100, 300}) {
            if (into > 0 && into >= whole)
                break;
            std::vector<double> waits;
            for (int i = 0; i < tries; ++i)
                waits.push_back(quitAfter(db, kind.read, into));
            std::sort(waits.begin(), waits.end());
            std::printf("%-20s %12.1f %8d ms %12.2f %12.2f\n", kind.name, whole, into, waits.back(),
                        waits[waits.size() / 2]);
        }
    }
    const QString target = QFileInfo(lifetime.fileName()).absolutePath() + QStringLiteral("/export.csv");
    exportWhole(lifetime.fileName(), target);
    const double whole = exportWhole(lifetime.fileName(), target);
    for (int into : {0, 10, 30, 100, 300, 1000}) {
        std::vector<double> waits;
        for (int i = 0; i < tries; ++i)
            waits.push_back(exportQuitAfter(lifetime.fileName(), target, into));
        std::sort(waits.begin(), waits.end());
        std::printf("%-20s %12.1f %8d ms %12.2f %12.2f\n", "dart export", whole, into, waits.back(),
                    waits[waits.size() / 2]);
    }

    // The whole program over a copy of the file whose only player is the
    // one with the lifetime of darts, so that it starts without a dialog.
    QTemporaryDir data;
    const QString folder = data.path() + QStringLiteral("/Quorvane/Tavlo!");
    db.close();
    if (!QDir().mkpath(folder) || !QFile::copy(lifetime.fileName(), folder + QStringLiteral("/tavlo.db"))) {
        std::fprintf(stderr, "cannot copy the database into %s\n", qPrintable(folder));
        return 1;
    }
    {
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-copy"));
        copy.setDatabaseName(folder + QStringLiteral("/tavlo.db"));
        if (!copy.open() || !QSqlQuery(copy).exec(QStringLiteral("delete from players where id = 2")))
            std::fprintf(stderr, "cannot leave one player in the copy\n");
        copy.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-copy"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(data.path()));
    Application::prepare(app);
    for (int into : {0, 50, 150, 300}) {
        std::vector<double> waits;
        for (int i = 0; i < tries; ++i)
            waits.push_back(quitTheProgramAfter(into));
        std::sort(waits.begin(), waits.end());
        std::printf("%-20s %12s %8d ms %12.2f %12.2f\n", "exit during Coach", "", into, waits.back(),
                    waits[waits.size() / 2]);
    }
    return 0;
}
