#include "app/aboutdialog.h"

#include "base/look.h"
#include "base/prompter.h"
#include "base/version.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tavlo {

namespace {

// Each call makes a new line without a parent; adding it to the dialog's grid hands it to the
// dialog, which deletes it.
QFrame* rule()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    // Drawn in the desktop's shades, as the rest of the box.
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

QString AboutDialog::versionText()
{
    return tr("Version %1").arg(QLatin1String(versionString));
}

const QStringList& AboutDialog::systemInfoPrograms()
{
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const QStringList programs{QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
                                      QStringLiteral("kinfocenter"), QStringLiteral("gnome-system-monitor")};
    return programs;
}

AboutDialog::AboutDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About %1").arg(applicationTitle));
    // Closing deletes the object, by OK as well as from the title bar, so it must be created with
    // new, and pointers to its buttons end with it.
    setAttribute(Qt::WA_DeleteOnClose);
    look::markDialog(this);
    setFixedSize(382, 237);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("iconLabel"));
    // No icon is set on the dialog itself, so Qt hands back the application's.
    icon->setPixmap(windowIcon().pixmap(48, 48));
    icon->setFixedSize(52, 52);

    auto* title = new QLabel(applicationTitle);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFont(look::greetingFont());
    auto* version = new QLabel(versionText());
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setFont(look::messageFont());

    auto* description
        = new QLabel(tr("Tavlo! turns the darts you throw at your own board into accuracy figures: mark where each "
                        "dart landed, and Tavlo! scores it, records it and shows how your aim improves. Practise on "
                        "chosen targets, play Cricket, 301 or 501, and review every dart you have recorded."));
    description->setObjectName(QStringLiteral("descriptionLabel"));
    description->setFont(look::controlFont());
    description->setWordWrap(true);
    auto* copyright = new QLabel(tr("Copyright \u00a9 Quorvane. All rights reserved."));
    copyright->setFont(look::controlFont());

    m_okButton = new QPushButton(tr("OK"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_okButton->setAutoDefault(true);
    m_systemInfoButton = new QPushButton(tr("&System Info..."));
    m_systemInfoButton->setObjectName(QStringLiteral("systemInfoButton"));
    // An auto-default button takes over Enter when it gets the focus; with that off, Enter still
    // means OK.
    m_systemInfoButton->setAutoDefault(false);
    for (QPushButton* b : {m_okButton, m_systemInfoButton})
        b->setMinimumWidth(90);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(title, 0, 1);
    grid->addWidget(version, 1, 1);
    grid->addWidget(rule(), 2, 0, 1, 2);
    grid->addWidget(description, 3, 0, 1, 2);
    grid->addWidget(rule(), 4, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(copyright, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_systemInfoButton);
    bottom->addLayout(buttons);
    grid->addLayout(bottom, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // OK answers Enter and Escape; both simply close the box.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_systemInfoButton, &QPushButton::clicked, this, &AboutDialog::startSystemInfo);
}

void AboutDialog::startSystemInfo()
{
    for (const QString& program : systemInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(program);
        // A missing program gives an empty path and one that fails to start gives false; either
        // way the next name is tried. With hardinfo2 absent and hardinfo started, the loop ends at
        // the second name and no message shows. A detached program keeps running after Tavlo!
        // quits.
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    m_prompter.message(applicationTitle, systemInfoUnavailable());
}

} // namespace tavlo
