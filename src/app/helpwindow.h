#pragma once

#include <QDialog>

class QTextBrowser;

namespace tavlo {

// Shows the help page.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads the page; when the file is missing the window says so.
    void open(const QString& fileName);
    QString fileName() const { return m_fileName; }
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
    QString m_fileName;
};

// The installed help page in the language of the program's texts (German or
// English), or the one built into the program when none is installed (see
// findHelpFile).
QString defaultHelpFile();

} // namespace tavlo
