#pragma once

#include <QCoreApplication>
#include <QDialog>

class QPushButton;

namespace tavlo {

class Prompter;

// The About box, rebuilt for each showing.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(Prompter& prompter, QWidget* parent);

    // "Version " + major.minor.patch.
    static QString versionText();

    // Programs that show the machine's system information, looked for on PATH
    // in this order.
    static const QStringList& systemInfoPrograms();

    // Starts the first system-information program found on PATH; says so when
    // there is none or it cannot be started.
    void startSystemInfo();

    QPushButton* okButton() const { return m_okButton; }
    QPushButton* systemInfoButton() const { return m_systemInfoButton; }

private:
    Prompter& m_prompter;
    QPushButton* m_okButton;
    QPushButton* m_systemInfoButton;
};

inline QString systemInfoUnavailable()
{
    return QCoreApplication::translate("tavlo::AboutDialog", "System Information Is Unavailable At This Time");
}

} // namespace tavlo
