/*
 * Builds and runs the modal dialog in which the user either names a person at the same board or
 * sets up network play. The constructor makes the controls part by part, fixes the window size,
 * connects the signals and then applies the enabling and role rules once, so the first showing
 * obeys the same rules as later clicks. After showInPlace() returns, the outcome is read through
 * the getters: the network ones look straight at the controls, while the name is a copy taken when
 * OK goes through. Only ok() writes to SharedState; the Cancel button and reject() both end in
 * cancel().
 */
#include "net/opponentdialog.h"

#include "base/look.h"
#include "base/prompter.h"
#include "base/sharedstate.h"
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

#include <algorithm>

namespace tavlo {

namespace {

constexpr int dialogWidth = 330;
constexpr int dialogHeight = 260;

const QString defaultPort = QStringLiteral("13999");
const QString defaultHost = QStringLiteral("192.168.0.2");

// The box starts without a parent; the layout it is added to later gives it one, and that parent
// then deletes it.
QLineEdit* textBox(const QString& text, const QString& objectName)
{
    auto* box = new QLineEdit(text);
    box->setObjectName(objectName);
    box->setFont(look::controlFont());
    return box;
}

// The buddy is handed over at once, so callers must create the line edit before its caption.
QLabel* caption(const QString& text, const QString& objectName, QWidget* buddy)
{
    QLabel* label = look::textLabel(text, objectName);
    label->setBuddy(buddy);
    return label;
}

QRadioButton* roleButton(const QString& text, const QString& objectName)
{
    auto* button = new QRadioButton(text);
    button->setObjectName(objectName);
    button->setFont(look::controlFont());
    return button;
}

} // namespace

OpponentNameDialog::OpponentNameDialog(SharedState& state, Prompter& prompter, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_state(state)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("OpponentNameDialog"));
    setWindowTitle(tr("Human Opponent"));
    setModal(true);
    look::markDialog(this);

    // Has to run before the layout below, which adds the m_networkGroup made here.
    buildNetworkSettings();

    m_nameEdit = textBox(QString(), QStringLiteral("nameEdit"));
    m_nameEdit->setMaxLength(maxNameLength);
    m_nameLabel = caption(tr("Enter opponent's name:"), QStringLiteral("nameLabel"), m_nameEdit);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(6);
    box->addWidget(m_networkGroup);
    box->addWidget(m_nameLabel);
    box->addWidget(m_nameEdit);
    box->addStretch(1);
    box->addLayout(buildButtons());

    // Never smaller than its texts need, whatever fonts the machine has.
    const QSize needed = box->totalMinimumSize();
    // Measured before showRoleSettings() hides one of the two settings frames, so the fixed size
    // has room for either role. Each direction is settled by itself: texts needing 360 x 240 give
    // a dialog of 360 x 260.
    setFixedSize(std::max(dialogWidth, needed.width()), std::max(dialogHeight, needed.height()));

    connect(m_networkPlayBox, &QCheckBox::toggled, this, &OpponentNameDialog::applyNetworkRule);
    connect(m_clientButton, &QRadioButton::toggled, this, &OpponentNameDialog::showRoleSettings);
    connect(m_serverButton, &QRadioButton::toggled, this, &OpponentNameDialog::showRoleSettings);
    connect(m_okButton, &QPushButton::clicked, this, &OpponentNameDialog::ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &OpponentNameDialog::cancel);

    // No role is ticked at this point, so this call picks the client. The call after it sets the
    // visible frame outright, whether or not a toggle has already done so.
    applyNetworkRule();
    showRoleSettings();
    m_cancelled = false;
}

void OpponentNameDialog::buildNetworkSettings()
{
    m_networkGroup = look::optionGroup(tr("Network Settings"), QStringLiteral("networkGroup"));
    m_networkPlayBox = new QCheckBox(tr("Network Play"));
    m_networkPlayBox->setObjectName(QStringLiteral("networkPlayBox"));
    m_networkPlayBox->setFont(look::controlFont());
    // The three frames must exist before the grid below can place them.
    buildRoleChoice();
    buildClientSettings();
    buildServerSettings();

    // The two settings frames share one place; the role shows one of them.
    auto* networkGrid = new QGridLayout(m_networkGroup);
    networkGrid->addWidget(m_networkPlayBox, 0, 0, 1, 2);
    networkGrid->addWidget(m_roleGroup, 1, 0);
    networkGrid->addWidget(m_clientSettingsGroup, 1, 1);
    networkGrid->addWidget(m_serverSettingsGroup, 1, 1);
    networkGrid->setColumnStretch(1, 1);
}

void OpponentNameDialog::buildRoleChoice()
{
    m_roleGroup = look::optionGroup(tr("Client/Server"), QStringLiteral("roleGroup"));
    m_clientButton = roleButton(tr("Be Client (\"call\")"), QStringLiteral("clientButton"));
    m_serverButton = roleButton(tr("Be Server (\"answer\")"), QStringLiteral("serverButton"));
    // The dialog owns the button group, which keeps a single role ticked; the buttons themselves
    // become children of m_roleGroup through its layout.
    auto* roles = new QButtonGroup(this);
    roles->addButton(m_clientButton);
    roles->addButton(m_serverButton);
    auto* roleBox = new QVBoxLayout(m_roleGroup);
    roleBox->addWidget(m_clientButton);
    roleBox->addWidget(m_serverButton);
    roleBox->addStretch(1);
}

void OpponentNameDialog::buildClientSettings()
{
    m_clientSettingsGroup = look::optionGroup(tr("Client Settings"), QStringLiteral("clientSettingsGroup"));
    m_clientHostEdit = textBox(defaultHost, QStringLiteral("clientHostEdit"));
    m_clientPortEdit = textBox(defaultPort, QStringLiteral("clientPortEdit"));
    m_clientHostLabel = caption(tr("Host:"), QStringLiteral("clientHostLabel"), m_clientHostEdit);
    m_clientPortLabel = caption(tr("Port:"), QStringLiteral("clientPortLabel"), m_clientPortEdit);
    auto* clientGrid = new QGridLayout(m_clientSettingsGroup);
    clientGrid->addWidget(m_clientHostLabel, 0, 0);
    clientGrid->addWidget(m_clientHostEdit, 0, 1);
    clientGrid->addWidget(m_clientPortLabel, 1, 0);
    clientGrid->addWidget(m_clientPortEdit, 1, 1);
    // The empty row 2 takes the spare height, so the two fields stay together at the top of the
    // frame.
    clientGrid->setRowStretch(2, 1);
}

void OpponentNameDialog::buildServerSettings()
{
    m_serverSettingsGroup = look::optionGroup(tr("Server Settings"), QStringLiteral("serverSettingsGroup"));
    m_serverPortEdit = textBox(defaultPort, QStringLiteral("serverPortEdit"));
    m_serverPortLabel = caption(tr("Port:"), QStringLiteral("serverPortLabel"), m_serverPortEdit);
    auto* serverGrid = new QGridLayout(m_serverSettingsGroup);
    serverGrid->addWidget(m_serverPortLabel, 0, 0);
    serverGrid->addWidget(m_serverPortEdit, 0, 1);
    serverGrid->setRowStretch(1, 1);
}

// Hands back a layout that nothing owns yet; the constructor's addLayout() takes it over. The two
// buttons must exist before the constructor connects their signals.
QHBoxLayout* OpponentNameDialog::buildButtons()
{
    m_okButton = look::dialogButton(tr("OK"), QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_cancelButton = look::dialogButton(tr("Cancel"), QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    return buttons;
}

int OpponentNameDialog::showInPlace()
{
    look::placeOnOwner(this, look::nearBottomLeft);
    // Focus asked for before exec() takes effect when the dialog opens. If Network Play is still
    // ticked from an earlier showing, the name box is disabled and Qt gives it no focus.
    m_nameEdit->setFocus();
    return exec();
}

bool OpponentNameDialog::networkPlay() const
{
    return m_networkPlayBox->isChecked();
}

// Tells the ticked role even while Network Play is off, when the client is ticked by default, so
// it means something only together with networkPlay().
bool OpponentNameDialog::asClient() const
{
    return m_clientButton->isChecked();
}

bool OpponentNameDialog::asServer() const
{
    return m_serverButton->isChecked();
}

QString OpponentNameDialog::clientHost() const
{
    return m_clientHostEdit->text();
}

QString OpponentNameDialog::clientPort() const
{
    return m_clientPortEdit->text();
}

QString OpponentNameDialog::serverPort() const
{
    return m_serverPortEdit->text();
}

// QDialog calls this for Escape; sending it through cancel() makes sure m_cancelled and m_name are
// set there too.
void OpponentNameDialog::reject()
{
    cancel();
}

// Runs at construction and at each toggle of Network Play. The network controls and the name box
// are enabled in opposition: a peer across the network brings its own name, so none is typed here.
// Disabled boxes keep their texts.
void OpponentNameDialog::applyNetworkRule()
{
    const bool n = m_networkPlayBox->isChecked();
    QWidget* network[] = {m_roleGroup, m_clientButton, m_serverButton, m_clientSettingsGroup,
                          m_serverSettingsGroup, m_clientHostEdit, m_clientPortEdit, m_serverPortEdit,
                          m_clientHostLabel, m_clientPortLabel};
    for (QWidget* w : network)
        w->setEnabled(n);
    m_nameEdit->setEnabled(!n);
    m_nameLabel->setEnabled(!n);
    // Holds the rule that one role is ticked at all times, which asClient() and asServer() rely
    // on; a choice already made is left alone.
    if (!m_clientButton->isChecked() && !m_serverButton->isChecked())
        m_clientButton->setChecked(true);
}

// Changing the role toggles both buttons, so this runs twice for one click. It works only from the
// current state of the server button, so the repeat does no harm and the last run sees the settled
// choice.
void OpponentNameDialog::showRoleSettings()
{
    const bool server = m_serverButton->isChecked();
    m_clientSettingsGroup->setVisible(!server);
    m_serverSettingsGroup->setVisible(server);
}

void OpponentNameDialog::ok()
{
    // A blank name is left to the game start, which then goes back to the
    // options; every other name a player could not have is refused here.
    const NameCheck check = checkNameText(m_nameEdit->text());
    if (check != NameCheck::Accepted && check != NameCheck::Blank) {
        // Nothing has been stored yet, so a refused name leaves m_name and the shared state as
        // they were, and the dialog stays open.
        m_prompter.message(applicationTitle, nameCheckMessage(check));
        return;
    }
    m_name = m_nameEdit->text();
    // In network play the displayed name is left untouched here; only humanOpponentName takes the
    // text of the box.
    if (!m_networkPlayBox->isChecked())
        m_state.opponentDisplayName = m_name;
    m_state.humanOpponentName = m_name;
    m_cancelled = false;
    accept();
}

void OpponentNameDialog::cancel()
{
    // Only the result is cleared. The edit box keeps its text for the next showing, and
    // SharedState keeps what the last OK stored.
    m_name.clear();
    m_cancelled = true;
    // The base class must be named: a plain reject() would reach the override above, which calls
    // cancel() again without end.
    QDialog::reject();
}

} // namespace tavlo
