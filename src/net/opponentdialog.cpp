#include "net/opponentdialog.h"

#include "app/look.h"
#include "app/prompter.h"
#include "app/sharedstate.h"
#include "store/playerstore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace tavlo {

namespace {

// Where the dialog sits over its owner: its left edge this far right of the
// owner's, its bottom edge this far above the owner's.
constexpr int leftOffset = 23;
constexpr int bottomOffset = 60;
constexpr int dialogWidth = 330;
constexpr int dialogHeight = 260;

const QString defaultPort = QStringLiteral("13999");
const QString defaultHost = QStringLiteral("192.168.0.2");

QLineEdit* textBox(const QString& text, const QString& objectName)
{
    auto* box = new QLineEdit(text);
    box->setObjectName(objectName);
    box->setFont(look::controlFont());
    return box;
}

QLabel* caption(const QString& text, const QString& objectName, QWidget* buddy)
{
    QLabel* label = look::textLabel(text, objectName);
    label->setBuddy(buddy);
    return label;
}

} // namespace

OpponentNameDialog::OpponentNameDialog(SharedState& state, Prompter& prompter, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_state(state)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("OpponentNameDialog"));
    setWindowTitle(QStringLiteral("Human Opponent"));
    setModal(true);
    look::markDialog(this);

    fraNetwork = look::optionGroup(QStringLiteral("Network Settings"), QStringLiteral("fraNetwork"));
    Check1 = new QCheckBox(QStringLiteral("Network Play"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setFont(look::controlFont());

    fraClientServer = look::optionGroup(QStringLiteral("Client/Server"), QStringLiteral("fraClientServer"));
    opBeClient = new QRadioButton(QStringLiteral("Be Client (\"call\")"));
    opBeClient->setObjectName(QStringLiteral("opBeClient"));
    opBeClient->setFont(look::controlFont());
    opBeServer = new QRadioButton(QStringLiteral("Be Server (\"answer\")"));
    opBeServer->setObjectName(QStringLiteral("opBeServer"));
    opBeServer->setFont(look::controlFont());
    auto* roles = new QButtonGroup(this);
    roles->addButton(opBeClient);
    roles->addButton(opBeServer);
    auto* roleBox = new QVBoxLayout(fraClientServer);
    roleBox->addWidget(opBeClient);
    roleBox->addWidget(opBeServer);
    roleBox->addStretch(1);

    fraClientSettings = look::optionGroup(QStringLiteral("Client Settings"), QStringLiteral("fraClientSettings"));
    txtClientHost = textBox(defaultHost, QStringLiteral("txtClientHost"));
    txtClientPort = textBox(defaultPort, QStringLiteral("txtClientPort"));
    lblClientHost = caption(QStringLiteral("Host:"), QStringLiteral("lblClientHost"), txtClientHost);
    lblClientPort = caption(QStringLiteral("Port:"), QStringLiteral("lblClientPort"), txtClientPort);
    auto* clientGrid = new QGridLayout(fraClientSettings);
    clientGrid->addWidget(lblClientHost, 0, 0);
    clientGrid->addWidget(txtClientHost, 0, 1);
    clientGrid->addWidget(lblClientPort, 1, 0);
    clientGrid->addWidget(txtClientPort, 1, 1);
    clientGrid->setRowStretch(2, 1);

    fraServerSettings = look::optionGroup(QStringLiteral("Server Settings"), QStringLiteral("fraServerSettings"));
    txtServerPort = textBox(defaultPort, QStringLiteral("txtServerPort"));
    lblServerPort = caption(QStringLiteral("Port:"), QStringLiteral("lblServerPort"), txtServerPort);
    auto* serverGrid = new QGridLayout(fraServerSettings);
    serverGrid->addWidget(lblServerPort, 0, 0);
    serverGrid->addWidget(txtServerPort, 0, 1);
    serverGrid->setRowStretch(1, 1);

    // The two settings frames share one place; the role shows one of them.
    auto* networkGrid = new QGridLayout(fraNetwork);
    networkGrid->addWidget(Check1, 0, 0, 1, 2);
    networkGrid->addWidget(fraClientServer, 1, 0);
    networkGrid->addWidget(fraClientSettings, 1, 1);
    networkGrid->addWidget(fraServerSettings, 1, 1);
    networkGrid->setColumnStretch(1, 1);

    Text1 = textBox(QString(), QStringLiteral("Text1"));
    Text1->setMaxLength(maxNameLength);
    Label1 = caption(QStringLiteral("Enter opponent's name:"), QStringLiteral("Label1"), Text1);

    okButton = look::dialogButton(QStringLiteral("OK"), QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = look::dialogButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(6);
    box->addWidget(fraNetwork);
    box->addWidget(Label1);
    box->addWidget(Text1);
    box->addStretch(1);
    box->addLayout(buttons);

    // Never smaller than its texts need, whatever fonts the machine has.
    const QSize needed = box->totalMinimumSize();
    setFixedSize(std::max(dialogWidth, needed.width()), std::max(dialogHeight, needed.height()));

    connect(Check1, &QCheckBox::toggled, this, &OpponentNameDialog::applyNetworkRule);
    connect(opBeClient, &QRadioButton::toggled, this, &OpponentNameDialog::showRoleSettings);
    connect(opBeServer, &QRadioButton::toggled, this, &OpponentNameDialog::showRoleSettings);
    connect(okButton, &QPushButton::clicked, this, &OpponentNameDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &OpponentNameDialog::cancel);

    applyNetworkRule();
    showRoleSettings();
    m_cancelled = false;
}

int OpponentNameDialog::dockShow()
{
    place();
    Text1->setFocus();
    return exec();
}

bool OpponentNameDialog::networkPlay() const
{
    return Check1->isChecked();
}

bool OpponentNameDialog::beClient() const
{
    return opBeClient->isChecked();
}

bool OpponentNameDialog::beServer() const
{
    return opBeServer->isChecked();
}

QString OpponentNameDialog::clientHost() const
{
    return txtClientHost->text();
}

QString OpponentNameDialog::clientPort() const
{
    return txtClientPort->text();
}

QString OpponentNameDialog::serverPort() const
{
    return txtServerPort->text();
}

void OpponentNameDialog::reject()
{
    cancel();
}

void OpponentNameDialog::applyNetworkRule()
{
    const bool n = Check1->isChecked();
    QWidget* network[] = {fraClientServer, opBeClient,    opBeServer,    fraClientSettings, fraServerSettings,
                          txtClientHost,   txtClientPort, txtServerPort, lblClientHost,     lblClientPort};
    for (QWidget* w : network)
        w->setEnabled(n);
    Text1->setEnabled(!n);
    Label1->setEnabled(!n);
    if (!opBeClient->isChecked() && !opBeServer->isChecked())
        opBeClient->setChecked(true);
}

void OpponentNameDialog::showRoleSettings()
{
    const bool server = opBeServer->isChecked();
    fraClientSettings->setVisible(!server);
    fraServerSettings->setVisible(server);
}

void OpponentNameDialog::ok()
{
    // A blank name is left to the game start, which then goes back to the
    // options; a name too long or with control characters is refused here.
    const NameCheck check = checkNameText(Text1->text());
    if (check == NameCheck::TooLong || check == NameCheck::ControlCharacters) {
        m_prompter.message(applicationTitle, nameCheckMessage(check));
        return;
    }
    m_name = Text1->text();
    if (!Check1->isChecked())
        m_state.opponentDisplayName = m_name;
    m_state.humanOpponentName = m_name;
    m_cancelled = false;
    accept();
}

void OpponentNameDialog::cancel()
{
    m_name.clear();
    m_cancelled = true;
    QDialog::reject();
}

void OpponentNameDialog::place()
{
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    // The placement counts the dialog's outer height, frame included; the
    // native window is made now so that its frame is known.
    winId();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int outerHeight = height() + frame.top() + frame.bottom();
    const QRect main = owner->frameGeometry();
    move(main.left() + leftOffset, main.top() + main.height() - (outerHeight + bottomOffset));
}

} // namespace tavlo
