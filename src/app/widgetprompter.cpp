/*
 * Shows the program's modal messages as Qt message boxes and passes alerts to the alert box of the
 * main window. Each box runs through one helper that waits in a nested event loop until it is
 * answered, so the caller gets the answer as a return value. Alerts reach the alert box once
 * setMainWindow has been given a window; before that they appear as ordinary message boxes.
 */
#include "app/widgetprompter.h"

#include "app/alertbox.h"

#include <QApplication>
#include <QMessageBox>

namespace tavlo {

namespace {

// A message box whose text is shown as plain text: it may carry names and
// other typed texts, which must never be read as markup.
QMessageBox::StandardButton showBox(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void WidgetPrompter::setMainWindow(QWidget* mainWindow)
{
    m_mainWindow = mainWindow;
    // An alert box already among the window's children is reused rather than doubled. A null
    // window clears both pointers.
    m_alertBox = mainWindow ? mainWindow->findChild<AlertBox*>() : nullptr;
    if (mainWindow && !m_alertBox)
        m_alertBox = new AlertBox(mainWindow);
}

QWidget* WidgetPrompter::owner() const
{
    // An open modal dialog comes first, since it blocks the other windows and the box must lie
    // above it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_mainWindow;
}

void WidgetPrompter::message(const QString& title, const QString& text)
{
    showBox(owner(), QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void WidgetPrompter::error(const QString& title, const QString& text)
{
    showBox(owner(), QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool WidgetPrompter::askYesNo(const QString& title, const QString& text)
{
    // No is the default button and also the one Escape picks, so only a deliberate Yes returns
    // true.
    return showBox(owner(), QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void WidgetPrompter::reportFailure(const QString& title, const QString& text)
{
    error(title, text);
}

void WidgetPrompter::alert(const QString& text, const QString& title)
{
    // The QPointer turns null when the alert box is destroyed along with its window; the text then
    // still reaches the user.
    if (m_alertBox)
        m_alertBox->alert(text, title);
    else
        message(title, text);
}

} // namespace tavlo
