#pragma once

// Drives modal dialogs in widget tests: the action runs once the next modal
// dialog of the given type is open (its exec() loop is running), so a test can
// fill it in and press its buttons exactly as a user would.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace tavlo::test {

template <typename Dialog>
void whenModal(std::function<void(Dialog*)> action, int timeoutMs = 5000)
{
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action, timeoutMs] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            // Nothing to drive: close whatever modal window is in the way so
            // the test fails on its assertions instead of hanging.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    timer->start();
}

} // namespace tavlo::test
