// How long quitting waits for the work still running in the background, on
// a lifetime of one million darts: a Coach view, the Progress window's
// charts, the drift of the busiest area and a dart export, each cancelled at moments into
// its read, against how long the read takes when it is left to end (which is
// how long quitting waited while a read could not be stopped).
//
//   TAVLO_BENCH_DB=lifetime-1m.db QT_QPA_PLATFORM=offscreen build/bench/bench_closing
//
// Without TAVLO_BENCH_DB the file is built first (about a minute); with it,
// a copy of the file is used and the file itself left as it is.

#include "lifetimedb.h"

#include "progress/dartcsv.h"
#include "progress/progresswindow.h"
#include "review/coaching.h"
#include "review/reviewfigures.h"
#include "store/backgroundwork.h"
#include "store/reviewstore.h"

#include <QApplication>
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
    ProgressBox box;
    box.label = QStringLiteral("Exporting darts");
    box.cancelText = QStringLiteral("Cancel");
    waitWithProgress(nullptr, box, [&](BackgroundJob& job) {
        exportDarts(file, lifetimePlayer, QStringLiteral("Regular"), false, target, [&](qint64 done, qint64 total) {
            job.setProgress(done, total);
            return !job.cancelled();
        }, [&] { return job.cancelled(); });
    });
    return clock.isValid() ? clock.nsecsElapsed() / 1e6 : 0.0;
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
    return 0;
}
