#include "app/helpwindow.h"

#include "base/datafolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tavlo {

QString defaultHelpFile()
{
    return findHelpFile(QCoreApplication::applicationDirPath());
}

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_browser(new QTextBrowser)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Tavlo! Help"));
    resize(640, 560);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);
    // The page takes the desktop's colours, light or dark: it sets none of
    // its own but on the few boxes that carry both their text and ground.
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_browser);
}

void HelpWindow::open(const QString& fileName)
{
    m_fileName = fileName;
    if (QFileInfo::exists(fileName)) {
        // The page built into the program is named ":/..." and reached as a qrc: URL.
        m_browser->setSource(fileName.startsWith(QLatin1Char(':'))
                                 ? QUrl(QStringLiteral("qrc") + fileName)
                                 : QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    } else {
        // The name goes into markup, so it is escaped: a "&" or "<" in a path would otherwise be
        // read as HTML.
        m_browser->setHtml(tr("<h2>Help is not available</h2><p>The help file <b>%1</b> cannot be "
                              "found. Reinstall Tavlo! to restore it.</p>")
                               .arg(QDir::toNativeSeparators(fileName).toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
}

} // namespace tavlo
