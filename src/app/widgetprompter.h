#pragma once

#include "base/prompter.h"

#include <QPointer>
#include <QWidget>

namespace tavlo {

class AlertBox;

// The Prompter of the running program: Qt message boxes over the active
// window, and the alert box of the main window. A failure reported to it is
// shown as an error box.
class WidgetPrompter : public Prompter {
public:
    void setMainWindow(QWidget* mainWindow);

    void message(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    void alert(const QString& text, const QString& title) override;
    void reportFailure(const QString& title, const QString& text) override;

private:
    QWidget* owner() const;

    QPointer<QWidget> m_mainWindow;
    QPointer<AlertBox> m_alertBox;
};

} // namespace tavlo
