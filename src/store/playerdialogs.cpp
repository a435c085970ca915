/*
 * Builds the modal dialogs that add, choose, rename and delete players, and carries their buttons
 * through to the player store. A typed name passes acceptName before the store is asked to write
 * it, and the shared state follows only once that write has succeeded. That state holds the
 * current player's id and name: New Player and Select Player set both, while Manage Players uses
 * the id to keep that player out of the delete list and updates the name after a rename. Lists are
 * read from the store when a dialog is shown and, in Manage Players, again after a change.
 */
#include "store/playerdialogs.h"

#include "app/look.h"
#include "app/prompter.h"
#include "app/sharedstate.h"
#include "store/playerstore.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <tuple>

namespace tavlo {

namespace {

// Dialog offsets from the owner's top-left corner: Select and Manage Players
// open below the menu bar, New Player near the corner.
constexpr int dockLeft = 7;
constexpr int dockTopBelowMenu = 47;
constexpr int dockTopNewPlayer = 7;

// The list entries show a player's name as the windows show it; the name as
// stored travels with the entry.
constexpr int storedNameRole = Qt::UserRole + 1;

// The id sits under the combo box's default data role, so a plain currentData() returns it; the
// stored name needs storedNameRole. Readers must take the name from that role when they want it as
// stored, since the entry's text is the display form.
void addPlayerEntry(QComboBox* list, const Player& p)
{
    list->addItem(displayName(p.name), p.id);
    // addItem appends, so the entry just added is the last one.
    list->setItemData(list->count() - 1, p.name, storedNameRole);
}

// The box has no parent yet; the layout it is later added to hands it to the dialog. The length
// limit also cuts text set by code, not just what is typed.
QLineEdit* nameBox(const QString& objectName)
{
    auto* box = new QLineEdit;
    box->setObjectName(objectName);
    box->setMaxLength(maxNameLength);
    return box;
}

// The owner's frame is measured with its title bar, in screen coordinates. With a frame at (100,
// 50), New Player opens at (107, 57) and the other two at (107, 97). Without an owner the dialog
// isn't moved and the window system places it.
void dock(QDialog* dialog, int top)
{
    if (QWidget* owner = dialog->parentWidget()) {
        const QRect main = owner->frameGeometry();
        dialog->move(main.left() + dockLeft, main.top() + top);
    }
}

QLabel* textLabel(const QString& text)
{
    QLabel* l = look::textLabel(text);
    l->setWordWrap(true);
    return l;
}

// Run from the constructors, before the dialog is first shown, because changing window flags hides
// a window that is already visible.
void prepareDialog(QDialog* d, const QString& objectName, const QString& caption)
{
    d->setObjectName(objectName);
    d->setWindowTitle(caption);
    d->setModal(true);
    // CustomizeWindowHint drops the default title bar buttons, leaving just the title, so the
    // dialog is left through its own buttons or Escape.
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    look::markDialog(d);
}

// The layout of New Player and Select Player: a prompt, one field, and OK
// (the default button) with Cancel.
std::pair<QPushButton*, QPushButton*> layOutPrompt(QDialog* d, const QString& promptText, QWidget* field)
{
    // Constructing the layout on the dialog installs it, and the widgets added below become the
    // dialog's children, which then deletes them.
    auto* box = new QVBoxLayout(d);
    box->setContentsMargins(10, 10, 10, 10);
    auto* prompt = textLabel(promptText);
    prompt->setFont(look::messageFont());
    box->addWidget(prompt);
    box->addWidget(field);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = look::dialogButton(QStringLiteral("OK"), QStringLiteral("OKButton"));
    // Being the default button, OK also answers Enter pressed in the field.
    ok->setDefault(true);
    QPushButton* cancel = look::dialogButton(QStringLiteral("Cancel"), QStringLiteral("CancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    d->setFixedSize(330, 130);
    // Callers unpack this pair by position with std::tie, so OK must stay first.
    return {ok, cancel};
}

} // namespace

bool acceptName(PlayerStore& store, Prompter& prompter, const QString& typed)
{
    const NameCheck check = store.checkName(typed);
    if (check == NameCheck::Accepted)
        return true;
    // A failed look-up has been reported by the database already.
    if (const QString message = nameCheckMessage(check); !message.isEmpty())
        prompter.message(applicationTitle, message);
    // Reached for every refusal, with or without a message, so callers can simply return and leave
    // the dialog open for another try.
    return false;
}

// ---- New Player -----------------------------------------------------------

NewUserDialog::NewUserDialog(SharedState& state, PlayerStore& store, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_store(store)
    , m_prompter(prompter)
{
    prepareDialog(this, QStringLiteral("NewUserDialog"), QStringLiteral("New Player"));

    NameText = nameBox(QStringLiteral("NameText"));
    NameText->setAccessibleName(QStringLiteral("Name"));
    // NameText must exist before this call, which puts it in the layout and fills both button
    // members that the connections below rely on.
    std::tie(okButton, cancelButton) = layOutPrompt(
        this, QStringLiteral("Please enter your name name below and click \"OK\".  You will not need to do this again."),
        NameText);

    connect(okButton, &QPushButton::clicked, this, &NewUserDialog::ok);
    // Cancel, like Escape, closes the dialog with nothing changed.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int NewUserDialog::dockShow()
{
    // The position is set before exec() shows the dialog, so it doesn't appear elsewhere first.
    dock(this, dockTopNewPlayer);
    NameText->setFocus();
    return exec();
}

// A refused name or a failed insert returns early, leaving the dialog open with the typed text and
// the shared state untouched. The state is set before accept() ends exec(), so the caller of
// dockShow() finds the new player already current.
void NewUserDialog::ok()
{
    const QString typed = NameText->text();
    if (!acceptName(m_store, m_prompter, typed))
        return;
    const auto id = m_store.addPlayer(typed);
    if (!id)
        return;
    m_state.currentPlayerId = *id;
    m_state.currentPlayerName = typed;
    accept();
}

// ---- Select Player --------------------------------------------------------

UserSelectDialog::UserSelectDialog(SharedState& state, PlayerStore& store, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_store(store)
{
    prepareDialog(this, QStringLiteral("UserSelectDialog"), QStringLiteral("Select Player"));

    userDrop = new QComboBox;
    userDrop->setObjectName(QStringLiteral("userDrop"));
    userDrop->setEditable(false);
    userDrop->setAccessibleName(QStringLiteral("Player"));
    std::tie(okButton, cancelButton) = layOutPrompt(
        this, QStringLiteral("Select the player you wish to use from the list below and click \"OK\"."), userDrop);

    connect(okButton, &QPushButton::clicked, this, &UserSelectDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int UserSelectDialog::dockShow()
{
    dock(this, dockTopBelowMenu);
    return exec();
}

void UserSelectDialog::showEvent(QShowEvent* event)
{
    // Filled when shown, never on a repaint, so the selection stays put
    // while the dialog is open.
    loadControls();
    QDialog::showEvent(event);
}

// If the players can't be read, the list stays empty, the index becomes -1 and OK is disabled,
// just as when there are no players.
void UserSelectDialog::loadControls()
{
    userDrop->clear();
    if (const auto players = m_store.allPlayers()) {
        for (const Player& p : *players)
            addPlayerEntry(userDrop, p);
    }
    userDrop->setCurrentIndex(userDrop->count() > 0 ? 0 : -1);
    okButton->setEnabled(userDrop->count() > 0);
}

// The index test keeps an empty list from making id 0 with an empty name the current player.
void UserSelectDialog::ok()
{
    if (userDrop->currentIndex() < 0)
        return;
    m_state.currentPlayerId = userDrop->currentData().toInt();
    m_state.currentPlayerName = userDrop->currentData(storedNameRole).toString();
    // Sent after both state fields are set, so directly connected slots already see the new
    // player, and before accept(), so the dialog is still open while they run.
    emit playerChosen();
    accept();
}

// ---- Manage Players -------------------------------------------------------

UserEditDialog::UserEditDialog(SharedState& state, PlayerStore& store, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_store(store)
    , m_prompter(prompter)
{
    prepareDialog(this, QStringLiteral("UserEditDialog"), QStringLiteral("Manage Players"));

    auto* operation = look::optionGroup(QStringLiteral("Operation"), QStringLiteral("fraOperation"));
    auto* opBox = new QVBoxLayout(operation);
    operationGroup = new QButtonGroup(this);
    const char* operations[] = {"Create Player", "Delete Player", "Edit Player Name"};
    for (int i = 0; i < 3; ++i) {
        opOperation[i] = new QRadioButton(QString::fromLatin1(operations[i]));
        opOperation[i]->setObjectName(QStringLiteral("opOperation_%1").arg(i));
        opOperation[i]->setFont(look::controlFont());
        // The ids 0, 1 and 2 are what idClicked delivers and what updateGroups uses as an index
        // into its groups, so the captions, these ids and that array must keep the same order.
        operationGroup->addButton(opOperation[i], i);
        opBox->addWidget(opOperation[i]);
    }
    opBox->addStretch(1);

    // The three groups and the hint share one place.
    auto* place = new QWidget;
    // A stacked layout shows one of its widgets at a time. updateGroups finds it again as the
    // layout of fraCreate's parent, so fraCreate has to stay directly inside this widget.
    auto* stack = new QStackedLayout(place);
    lblSelectOperation = textLabel(QStringLiteral("Select operation to perform from list on left."));
    lblSelectOperation->setObjectName(QStringLiteral("lblSelectOperation"));
    lblSelectOperation->setAlignment(Qt::AlignCenter);
    stack->addWidget(lblSelectOperation);

    fraCreate = look::optionGroup(QStringLiteral("Create New Player"), QStringLiteral("fraCreate"));
    auto* createBox = new QVBoxLayout(fraCreate);
    auto* createCaption = textLabel(QStringLiteral("Enter New Player's name:"));
    txtPlayerName = nameBox(QStringLiteral("txtPlayerName"));
    createCaption->setBuddy(txtPlayerName);
    btnCreatePlayer = look::dialogButton(QStringLiteral("Create Player"), QStringLiteral("btnCreatePlayer"));
    createBox->addWidget(createCaption);
    createBox->addWidget(txtPlayerName);
    createBox->addWidget(btnCreatePlayer, 0, Qt::AlignRight);
    stack->addWidget(fraCreate);

    fraDelete = look::optionGroup(QStringLiteral("Delete Player"), QStringLiteral("fraDelete"));
    auto* deleteBox = new QVBoxLayout(fraDelete);
    auto* deleteCaption = textLabel(QStringLiteral("Select Player to delete from list:"));
    deletePlayerDrop = new QComboBox;
    deletePlayerDrop->setObjectName(QStringLiteral("deletePlayerDrop"));
    deletePlayerDrop->setEditable(false);
    deleteCaption->setBuddy(deletePlayerDrop);
    btnDeletePlayer = look::dialogButton(QStringLiteral("Delete Player"), QStringLiteral("btnDeletePlayer"));
    deleteBox->addWidget(deleteCaption);
    deleteBox->addWidget(deletePlayerDrop);
    deleteBox->addWidget(btnDeletePlayer, 0, Qt::AlignRight);
    stack->addWidget(fraDelete);

    fraEdit = look::optionGroup(QStringLiteral("Edit Player Name"), QStringLiteral("fraEdit"));
    auto* editBox = new QVBoxLayout(fraEdit);
    auto* editCaption = textLabel(QStringLiteral("Edit current player's name:"));
    txtPlayerNameEdit = nameBox(QStringLiteral("txtPlayerNameEdit"));
    editCaption->setBuddy(txtPlayerNameEdit);
    btnChangeName = look::dialogButton(QStringLiteral("Change Name"), QStringLiteral("btnChangeName"));
    editBox->addWidget(editCaption);
    editBox->addWidget(txtPlayerNameEdit);
    editBox->addWidget(btnChangeName, 0, Qt::AlignRight);
    stack->addWidget(fraEdit);

    btnDone = look::dialogButton(QStringLiteral("Done / Close Window"), QStringLiteral("btnDone"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(operation, 0, 0);
    grid->addWidget(place, 0, 1);
    grid->addWidget(btnDone, 1, 0, 1, 2, Qt::AlignHCenter);
    grid->setColumnStretch(1, 1);
    setFixedSize(440, 190);

    // idClicked comes from clicks and not from setChecked, so the checks set in clearOperation and
    // chooseOperation don't call back into this slot.
    connect(operationGroup, &QButtonGroup::idClicked, this, &UserEditDialog::chooseOperation);
    connect(btnCreatePlayer, &QPushButton::clicked, this, &UserEditDialog::createPlayer);
    connect(btnChangeName, &QPushButton::clicked, this, &UserEditDialog::changeName);
    connect(btnDeletePlayer, &QPushButton::clicked, this, &UserEditDialog::deletePlayer);
    // Each operation is written as soon as its own button is pressed, so Done has nothing left to
    // save and just closes.
    connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);

    // On load: lists filled, no operation chosen, so no group shows.
    loadControls();
    clearOperation();
}

int UserEditDialog::dockShow()
{
    dock(this, dockTopBelowMenu);
    return exec();
}

void UserEditDialog::showEvent(QShowEvent* event)
{
    // A later showing keeps the operation chosen last time and the typed
    // texts, but the lists and the current name are read afresh.
    loadControls();
    QDialog::showEvent(event);
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
// buttons are cleared and then restored. updateGroups then finds nothing checked and brings back
// the hint.
void UserEditDialog::clearOperation()
{
    operationGroup->setExclusive(false);
    for (QRadioButton* b : opOperation)
        b->setChecked(false);
    operationGroup->setExclusive(true);
    updateGroups();
}

// After a click the button is checked already; the setChecked call matters when code calls this
// directly. An index outside 0 to 2 is ignored, and so is Delete while it is disabled.
void UserEditDialog::chooseOperation(int index)
{
    if (index < 0 || index > 2 || !opOperation[index]->isEnabled())
        return;
    opOperation[index]->setChecked(true);
    updateGroups();
}

// checkedId() is -1 when nothing is chosen, which disables all three groups and shows the hint.
// With 1, for example, only fraDelete is enabled and brought to the front.
void UserEditDialog::updateGroups()
{
    const int chosen = operationGroup->checkedId();
    QGroupBox* groups[] = {fraCreate, fraDelete, fraEdit};
    for (int i = 0; i < 3; ++i)
        groups[i]->setEnabled(i == chosen);
    auto* stack = static_cast<QStackedLayout*>(fraCreate->parentWidget()->layout());
    stack->setCurrentWidget(chosen >= 0 ? static_cast<QWidget*>(groups[chosen]) : lblSelectOperation);
}

// The count includes the current player while the delete list doesn't. A failed read leaves the
// count at 0, which disables Delete just as a single player does. Text in the edit box that hasn't
// been applied is replaced by the current name.
void UserEditDialog::loadControls()
{
    m_playerCount = 0;
    deletePlayerDrop->clear();
    if (const auto players = m_store.allPlayers()) {
        for (const Player& p : *players) {
            ++m_playerCount;
            if (p.id != m_state.currentPlayerId)
                addPlayerEntry(deletePlayerDrop, p);
        }
    }
    // A name stored before names were bounded is offered cut to the bound,
    // as the box would cut it, but never inside a character.
    const QString current = m_state.currentPlayerName;
    txtPlayerNameEdit->setText(current.size() > maxNameLength ? displayName(current).chopped(1) : current);
    if (m_playerCount <= 1) {
        // Happens when, of two players, one has just been deleted: the count drops to 1 with
        // Delete still chosen, so the choice is cleared instead of leaving a disabled operation on
        // show.
        if (opOperation[1]->isChecked())
            clearOperation();
        opOperation[1]->setEnabled(false);
    } else {
        deletePlayerDrop->setCurrentIndex(0);
        opOperation[1]->setEnabled(true);
    }
}

// Unlike New Player, this leaves the current player as it is. The reload adds the new player to
// the delete list and can make Delete available again.
void UserEditDialog::createPlayer()
{
    const QString typed = txtPlayerName->text();
    if (!acceptName(m_store, m_prompter, typed))
        return;
    if (!m_store.addPlayer(typed))
        return;
    m_prompter.message(applicationTitle, QStringLiteral("Player \"%1\" added.").arg(typed));
    loadControls();
}

// The rename applies to the player who is current in the shared state, not to one picked from a
// list. Each outcome other than Renamed returns before the state is touched, so the old name stays
// current.
void UserEditDialog::changeName()
{
    const QString typed = txtPlayerNameEdit->text();
    if (!acceptName(m_store, m_prompter, typed))
        return;
    switch (m_store.renamePlayer(m_state.currentPlayerId, typed)) {
    case RenameResult::Renamed:
        break;
    case RenameResult::PlayerGone:
        m_prompter.error(applicationTitle, renamedPlayerGoneMessage);
        return;
    case RenameResult::Failed:
        return;
    }
    m_prompter.message(applicationTitle, QStringLiteral("Changed name to \"%1\".").arg(typed));
    // Must come before loadControls(), which fills the edit box from this field and would
    // otherwise put the old name back.
    m_state.currentPlayerName = typed;
    loadControls();
}

void UserEditDialog::deletePlayer()
{
    if (deletePlayerDrop->currentIndex() < 0)
        return;
    const int id = deletePlayerDrop->currentData().toInt();
    const QString name = deletePlayerDrop->currentText();
    // The list was filled without the current player, but the shared state can change after that,
    // so the id is compared again at the moment of deletion.
    if (id == m_state.currentPlayerId) {
        m_prompter.message(applicationTitle,
                           QStringLiteral("You cannot delete the player you are currently using.\n\n"
                                          "Change to a different player first, and then delete this one."));
        return;
    }
    if (!m_prompter.askYesNo(QStringLiteral("Delete%1?").arg(name),
                             QStringLiteral("Delete player %1 and all statistics?").arg(name)))
        return;
    // Reached only after a yes. The list is then read back from the store instead of having the
    // entry removed by hand, so it shows the players the store holds after the call.
    m_store.deletePlayer(id);
    loadControls();
}

} // namespace tavlo
