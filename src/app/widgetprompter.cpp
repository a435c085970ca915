#include "app/widgetprompter.h"

#include "app/alertbox.h"

#include <QApplication>
#include <QMessageBox>

namespace tavlo {

void WidgetPrompter::setMainWindow(QWidget* mainWindow)
{
    m_mainWindow = mainWindow;
    m_alertBox = mainWindow ? mainWindow->findChild<AlertBox*>() : nullptr;
    if (mainWindow && !m_alertBox)
        m_alertBox = new AlertBox(mainWindow);
}

QWidget* WidgetPrompter::owner() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_mainWindow;
}

void WidgetPrompter::message(const QString& title, const QString& text)
{
    QMessageBox::information(owner(), title, text, QMessageBox::Ok);
}

void WidgetPrompter::error(const QString& title, const QString& text)
{
    QMessageBox::critical(owner(), title, text, QMessageBox::Ok);
}

bool WidgetPrompter::askYesNo(const QString& title, const QString& text)
{
    return QMessageBox::question(owner(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void WidgetPrompter::alert(const QString& text, const QString& title)
{
    if (m_alertBox)
        m_alertBox->alert(text, title);
    else
        QMessageBox::information(owner(), title, text, QMessageBox::Ok);
}

} // namespace tavlo
