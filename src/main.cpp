#include "app/application.h"
#include "app/commandline.h"
#include "app/mainwindow.h"
#include "app/widgetprompter.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The command line is read before any window system is reached, so
    // --help and --version answer on a machine without a display.
    const tavlo::CommandLine command = [&] {
        QCoreApplication reader(argc, argv);
        return tavlo::readCommandLine(QCoreApplication::arguments());
    }();
    if (command.action != tavlo::CommandLine::Action::Run) {
        std::FILE* out = command.action == tavlo::CommandLine::Action::Print ? stdout : stderr;
        std::fputs(command.text.toLocal8Bit().constData(), out);
        return command.exitStatus;
    }

    QApplication app(argc, argv);
    tavlo::Application::prepare(app);

    tavlo::WidgetPrompter prompter;
    tavlo::Application tavlo(prompter);
    QObject::connect(&tavlo, &tavlo::Application::shuttingDown, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize();
    // Start-up that brings an older file up to date goes on from the event
    // loop once that is done.
    QObject::connect(&tavlo, &tavlo::Application::started, &app, [&](tavlo::StartOutcome outcome) {
        if (outcome == tavlo::StartOutcome::Running)
            prompter.setMainWindow(tavlo.mainWindow());
        else
            QCoreApplication::exit(tavlo::Application::exitStatus(outcome));
    });
    if (!tavlo.start(screenSize) && tavlo.startOutcome() != tavlo::StartOutcome::Upgrading)
        return tavlo::Application::exitStatus(tavlo.startOutcome());
    return app.exec();
}
