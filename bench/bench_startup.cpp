// The CPU time of start-up, from the process's start until the main window
// is shown in Play mode and the events queued by then are handled: run it
// once with a database whose one player has no darts and once with a
// lifetime of darts, each with its own data folder, and compare.
//
//   XDG_DATA_HOME=folder QT_QPA_PLATFORM=offscreen build/bench/bench_startup
//
// The database is folder/Quorvane/Tavlo!/tavlo.db; it needs exactly one
// player, so that no player dialog opens.

#include "app/application.h"
#include "app/widgetprompter.h"

#include <QApplication>
#include <QScreen>

#include <sys/resource.h>

#include <cstdio>

namespace {

double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tavlo::Application::prepare(app);
    tavlo::WidgetPrompter prompter;
    tavlo::Application tavlo(prompter);
    if (!tavlo.start(QSize(1280, 1024)))
        return 1;
    QCoreApplication::processEvents();
    const double cpu = cpuMilliseconds();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start-up CPU %.1f ms, peak %.1f MB\n", cpu, double(usage.ru_maxrss) / 1024.0);
    return 0;
}
