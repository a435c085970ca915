#include "app/waitedinput.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace tavlo {

HeldInput::Rule inputHeldFor(QWidget* window)
{
    return [window = QPointer<QWidget>(window)](QObject* receiver) {
        if (!window)
            return false;
        if (receiver->isWidgetType())
            return static_cast<QWidget*>(receiver)->window() == window;
        // A shortcut goes to its action, which belongs to no one window.
        if (qobject_cast<QAction*>(receiver) || qobject_cast<QShortcut*>(receiver))
            return QApplication::activeWindow() == window;
        return false;
    };
}

} // namespace tavlo
