#include "app/application.h"
#include "app/mainwindow.h"
#include "app/widgetprompter.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tavlo::Application::prepare(app);

    tavlo::WidgetPrompter prompter;
    tavlo::Application tavlo(prompter);
    QObject::connect(&tavlo, &tavlo::Application::shuttingDown, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize();
    if (!tavlo.start(screenSize))
        return tavlo::Application::exitStatus(tavlo.startOutcome());
    prompter.setMainWindow(tavlo.mainWindow());
    return app.exec();
}
