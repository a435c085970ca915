/*
 * Builds the modal dialogs that add, choose, rename and delete players, working on the player
 * store and on the current player in the shared state. A typed name passes acceptName first, then
 * goes to the store, and only once the store has taken it is success announced or the shared state
 * changed. The two small dialogs share one prompt layout, while the larger one swaps its groups in
 * a single place according to the checked radio button. Player lists are read from the store again
 * when their dialog is shown.
 */
#include "app/playerdialogs.h"

#include "base/look.h"
#include "base/prompter.h"
#include "base/sharedstate.h"
#include "store/playerstore.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <tuple>

namespace tavlo {

namespace {

// Offsets from the owner's top-left corner: Select and Manage Players open
// below the menu bar, New Player near the corner.
constexpr look::DialogPlace belowMenu{7, look::DialogPlace::From::Top, 47};
constexpr look::DialogPlace newPlayerPlace{7, look::DialogPlace::From::Top, 7};

// The list entries show a player's name as the windows show it; the name as
// stored travels with the entry.
constexpr int storedNameRole = Qt::UserRole + 1;

// The id goes into the default user role, where currentData() finds it, and the stored name into a
// role of its own. Select Player needs the second one because the visible text may differ from
// what is stored.
void addPlayerEntry(QComboBox* list, const Player& p)
{
    list->addItem(displayName(p.name), p.id);
    // addItem appends, so the new entry is the last: with two entries there before, count() is now
    // 3 and the name goes to index 2.
    list->setItemData(list->count() - 1, p.name, storedNameRole);
}

// The box has no parent yet; adding it to a dialog's layout gives it one, and with it an owner.
// The limit holds for typing, for pasting and for text set from code.
QLineEdit* nameBox(const QString& objectName)
{
    auto* box = new QLineEdit;
    box->setObjectName(objectName);
    box->setMaxLength(maxNameLength);
    return box;
}

// The dialogs have fixed sizes, so a long or translated text has to break into lines instead of
// asking for more width.
QLabel* textLabel(const QString& text)
{
    QLabel* l = look::textLabel(text);
    l->setWordWrap(true);
    return l;
}

void prepareDialog(QDialog* d, const QString& objectName, const QString& caption)
{
    d->setObjectName(objectName);
    d->setWindowTitle(caption);
    d->setModal(true);
    // CustomizeWindowHint drops the default title bar buttons and only the title is asked for
    // again, so the dialog is meant to be left by its own buttons or Escape. Changing flags hides
    // a visible window, so this belongs before the first showing.
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    look::markDialog(d);
}

// The layout of New Player and Select Player: a prompt, one field, and OK
// (the default button) with Cancel.
std::pair<QPushButton*, QPushButton*> layOutPrompt(QDialog* d, const QString& promptText, QWidget* field)
{
    // Making the dialog the layout's parent installs the layout, so the widgets added below become
    // children of the dialog and are deleted with it.
    auto* box = new QVBoxLayout(d);
    box->setContentsMargins(10, 10, 10, 10);
    auto* prompt = textLabel(promptText);
    prompt->setFont(look::messageFont());
    box->addWidget(prompt);
    box->addWidget(field);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok
        = look::dialogButton(QCoreApplication::translate("PlayerDialogs", "OK"), QStringLiteral("okButton"));
    // Enter in the field presses the default button, so a name can be confirmed from the keyboard.
    ok->setDefault(true);
    QPushButton* cancel
        = look::dialogButton(QCoreApplication::translate("PlayerDialogs", "Cancel"), QStringLiteral("cancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    d->setFixedSize(330, 130);
    // Nothing is connected here; each caller does that. The order, OK then Cancel, must match the
    // std::tie in the constructors.
    return {ok, cancel};
}

} // namespace

// Only checks and reports; nothing is written, so callers must still handle a write that fails
// afterwards. On false they just return, which leaves their dialog open with the typed text in
// place.
bool acceptName(PlayerStore& store, Prompter& prompter, const QString& typed)
{
    const NameCheck check = store.checkName(typed);
    if (check == NameCheck::Accepted)
        return true;
    // A failed look-up has been reported by the database already.
    if (const QString message = nameCheckMessage(check); !message.isEmpty())
        prompter.message(applicationTitle, message);
    return false;
}

// ---- New Player -----------------------------------------------------------

NewUserDialog::NewUserDialog(SharedState& state, PlayerStore& store, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_store(store)
    , m_prompter(prompter)
{
    prepareDialog(this, QStringLiteral("NewUserDialog"), tr("New Player"));

    m_nameEdit = nameBox(QStringLiteral("nameEdit"));
    m_nameEdit->setAccessibleName(tr("Name"));
    std::tie(m_okButton, m_cancelButton) = layOutPrompt(
        this, tr("Please enter your name name below and click \"OK\".  You will not need to do this again."),
        m_nameEdit);

    // OK runs the dialog's own slot instead of accept(), so the dialog closes only after the
    // player has been stored.
    connect(m_okButton, &QPushButton::clicked, this, &NewUserDialog::ok);
    // Cancel, like Escape, closes the dialog with nothing changed.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns Accepted once a player was added and made current, and Rejected after Cancel or Escape.
// Focus is set before exec() because that call blocks until the dialog closes.
int NewUserDialog::showInPlace()
{
    look::placeOnOwner(this, newPlayerPlace);
    m_nameEdit->setFocus();
    return exec();
}

void NewUserDialog::ok()
{
    // The text is not trimmed or altered here: the same string is checked, stored and put into the
    // shared state.
    const QString typed = m_nameEdit->text();
    if (!acceptName(m_store, m_prompter, typed))
        return;
    // A player who was not stored has been told; the dialog stays, to try
    // again.
    const auto id = m_store.addPlayer(typed);
    if (!id)
        return;
    // The id exists only after the store has added the player. The state is set before accept(),
    // so whoever continues after exec() already finds the new player current.
    m_state.setCurrentPlayer(*id, typed);
    accept();
}

// ---- Select Player --------------------------------------------------------

UserSelectDialog::UserSelectDialog(SharedState& state, PlayerStore& store, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_store(store)
{
    prepareDialog(this, QStringLiteral("UserSelectDialog"), tr("Select Player"));

    // Left empty here; showEvent fills it before the dialog appears.
    m_playerList = new QComboBox;
    m_playerList->setObjectName(QStringLiteral("playerList"));
    m_playerList->setEditable(false);
    m_playerList->setAccessibleName(tr("Player"));
    std::tie(m_okButton, m_cancelButton) = layOutPrompt(
        this, tr("Select the player you wish to use from the list below and click \"OK\"."), m_playerList);

    connect(m_okButton, &QPushButton::clicked, this, &UserSelectDialog::ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int UserSelectDialog::showInPlace()
{
    look::placeOnOwner(this, belowMenu);
    return exec();
}

void UserSelectDialog::showEvent(QShowEvent* event)
{
    // Filled when shown, never on a repaint, so the selection stays put
    // while the dialog is open.
    loadControls();
    QDialog::showEvent(event);
}

void UserSelectDialog::loadControls()
{
    // Clearing first keeps a second call from doubling the entries. If the players cannot be read,
    // the list stays empty and is treated like a store without players.
    m_playerList->clear();
    if (const auto players = m_store.allPlayers()) {
        for (const Player& p : *players)
            addPlayerEntry(m_playerList, p);
    }
    // The first entry is selected even when another player is current; -1 stands for no selection,
    // which ok() checks.
    m_playerList->setCurrentIndex(m_playerList->count() > 0 ? 0 : -1);
    m_okButton->setEnabled(m_playerList->count() > 0);
}

void UserSelectDialog::ok()
{
    // Without a selection currentData() converts to id 0, which the shared state takes as no
    // player chosen, so nothing may be set then.
    if (m_playerList->currentIndex() < 0)
        return;
    m_state.setCurrentPlayer(m_playerList->currentData().toInt(),
                             m_playerList->currentData(storedNameRole).toString());
    // Emitted after the state is set, so a slot reads the new player, and before accept(), so a
    // directly connected slot runs while the dialog is still open.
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
    prepareDialog(this, QStringLiteral("UserEditDialog"), tr("Manage Players"));

    auto* operation = look::optionGroup(tr("Operation"), QStringLiteral("operationGroup"));
    auto* opBox = new QVBoxLayout(operation);
    m_operationButtonGroup = new QButtonGroup(this);
    // The order must follow PlayerOperation, because position i becomes both the button's id and
    // its index in m_operationButtons. The macro only marks the texts for translation; tr() looks
    // them up in the loop under the same context.
    const char* operations[] = {QT_TRANSLATE_NOOP("tavlo::UserEditDialog", "Create Player"),
                                QT_TRANSLATE_NOOP("tavlo::UserEditDialog", "Delete Player"),
                                QT_TRANSLATE_NOOP("tavlo::UserEditDialog", "Edit Player Name")};
    for (int i = 0; i < 3; ++i) {
        m_operationButtons[i] = new QRadioButton(tr(operations[i]));
        m_operationButtons[i]->setObjectName(QStringLiteral("operationButton_%1").arg(i));
        m_operationButtons[i]->setFont(look::controlFont());
        // Delete Player gets id 1, so a click on it arrives as idClicked(1) and is turned into
        // playerOperations[1], which is Delete.
        m_operationButtonGroup->addButton(m_operationButtons[i], i);
        opBox->addWidget(m_operationButtons[i]);
    }
    opBox->addStretch(1);

    // The three groups and the hint share one place.
    auto* place = new QWidget;
    // Shows one of its widgets at a time. Widgets added to it become children of the place widget,
    // and updateGroups relies on that to find this layout again.
    auto* stack = new QStackedLayout(place);
    m_operationHint = textLabel(tr("Select operation to perform from list on left."));
    m_operationHint->setObjectName(QStringLiteral("operationHint"));
    m_operationHint->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_operationHint);

    m_createGroup = look::optionGroup(tr("Create New Player"), QStringLiteral("createGroup"));
    auto* createBox = new QVBoxLayout(m_createGroup);
    auto* createCaption = textLabel(tr("Enter New Player's name:"));
    m_newNameEdit = nameBox(QStringLiteral("newNameEdit"));
    createCaption->setBuddy(m_newNameEdit);
    m_createButton = look::dialogButton(tr("Create Player"), QStringLiteral("createButton"));
    createBox->addWidget(createCaption);
    createBox->addWidget(m_newNameEdit);
    createBox->addWidget(m_createButton, 0, Qt::AlignRight);
    stack->addWidget(m_createGroup);

    m_deleteGroup = look::optionGroup(tr("Delete Player"), QStringLiteral("deleteGroup"));
    auto* deleteBox = new QVBoxLayout(m_deleteGroup);
    auto* deleteCaption = textLabel(tr("Select Player to delete from list:"));
    m_deleteList = new QComboBox;
    m_deleteList->setObjectName(QStringLiteral("deleteList"));
    m_deleteList->setEditable(false);
    deleteCaption->setBuddy(m_deleteList);
    m_deleteButton = look::dialogButton(tr("Delete Player"), QStringLiteral("deleteButton"));
    deleteBox->addWidget(deleteCaption);
    deleteBox->addWidget(m_deleteList);
    deleteBox->addWidget(m_deleteButton, 0, Qt::AlignRight);
    stack->addWidget(m_deleteGroup);

    m_editGroup = look::optionGroup(tr("Edit Player Name"), QStringLiteral("editGroup"));
    auto* editBox = new QVBoxLayout(m_editGroup);
    auto* editCaption = textLabel(tr("Edit current player's name:"));
    m_currentNameEdit = nameBox(QStringLiteral("currentNameEdit"));
    editCaption->setBuddy(m_currentNameEdit);
    m_changeNameButton = look::dialogButton(tr("Change Name"), QStringLiteral("changeNameButton"));
    editBox->addWidget(editCaption);
    editBox->addWidget(m_currentNameEdit);
    editBox->addWidget(m_changeNameButton, 0, Qt::AlignRight);
    stack->addWidget(m_editGroup);

    m_doneButton = look::dialogButton(tr("Done / Close Window"), QStringLiteral("doneButton"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(operation, 0, 0);
    grid->addWidget(place, 0, 1);
    grid->addWidget(m_doneButton, 1, 0, 1, 2, Qt::AlignHCenter);
    grid->setColumnStretch(1, 1);
    setFixedSize(440, 190);

    // idClicked is sent for clicks but not for setChecked(), so chooseOperation can check a button
    // without being called again.
    connect(m_operationButtonGroup, &QButtonGroup::idClicked, this,
            [this](int id) { chooseOperation(playerOperations[std::size_t(id)]); });
    connect(m_createButton, &QPushButton::clicked, this, &UserEditDialog::createPlayer);
    connect(m_changeNameButton, &QPushButton::clicked, this, &UserEditDialog::changeName);
    connect(m_deleteButton, &QPushButton::clicked, this, &UserEditDialog::deletePlayer);
    // Each action has written its change by itself, so closing has nothing left to save.
    connect(m_doneButton, &QPushButton::clicked, this, &QDialog::accept);

    // On load: lists filled, no operation chosen, so no group shows.
    loadControls();
    // Has to come after all groups and the hint are built, since it ends in updateGroups, which
    // uses them.
    clearOperation();
}

int UserEditDialog::showInPlace()
{
    look::placeOnOwner(this, belowMenu);
    return exec();
}

void UserEditDialog::showEvent(QShowEvent* event)
{
    // A later showing keeps the operation chosen last time and the typed
    // texts, but the lists and the current name are read afresh.
    loadControls();
    QDialog::showEvent(event);
}

void UserEditDialog::clearOperation()
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // are cleared and then restored.
    m_operationButtonGroup->setExclusive(false);
    for (QRadioButton* b : m_operationButtons)
        b->setChecked(false);
    m_operationButtonGroup->setExclusive(true);
    updateGroups();
}

void UserEditDialog::chooseOperation(PlayerOperation operation)
{
    // A disabled operation, such as Delete with a single player, is ignored and the earlier choice
    // stays on show.
    if (!operationButton(operation)->isEnabled())
        return;
    // After a click the button is checked already; for a call from code this line does it, and the
    // exclusive group unchecks the previous one.
    operationButton(operation)->setChecked(true);
    updateGroups();
}

void UserEditDialog::updateGroups()
{
    // checkedId() is -1 when nothing is checked: no index matches, all three groups are disabled
    // and the hint shows. With id 2 only the edit group is enabled and brought to the front.
    const int chosen = m_operationButtonGroup->checkedId();
    QGroupBox* groups[] = {m_createGroup, m_deleteGroup, m_editGroup};
    for (int i = 0; i < 3; ++i)
        groups[i]->setEnabled(i == chosen);
    // The layout is reached through the group's parent, so the cast holds only while the groups
    // sit directly in the stacked layout's widget.
    auto* stack = static_cast<QStackedLayout*>(m_createGroup->parentWidget()->layout());
    stack->setCurrentWidget(chosen >= 0 ? static_cast<QWidget*>(groups[chosen]) : m_operationHint);
}

void UserEditDialog::loadControls()
{
    // Counts all players, while the list leaves out the current one: with three players, one of
    // them current, the count is 3 and the list has 2 entries. A failed read leaves both at zero.
    m_playerCount = 0;
    m_deleteList->clear();
    if (const auto players = m_store.allPlayers()) {
        for (const Player& p : *players) {
            ++m_playerCount;
            if (p.id != m_state.currentPlayerId)
                addPlayerEntry(m_deleteList, p);
        }
    }
    // A name stored before names were bounded is offered cut to the bound,
    // as the box would cut it, but never inside a character.
    const QString current = m_state.currentPlayerName;
    m_currentNameEdit->setText(current.size() > maxNameLength ? displayName(current).chopped(1) : current);
    if (m_playerCount <= 1) {
        // Cleared before Delete is disabled, so that its group does not stay on show for an
        // operation that can no longer be chosen.
        if (operationButton(PlayerOperation::Delete)->isChecked())
            clearOperation();
        operationButton(PlayerOperation::Delete)->setEnabled(false);
    } else {
        m_deleteList->setCurrentIndex(0);
        operationButton(PlayerOperation::Delete)->setEnabled(true);
    }
}

void UserEditDialog::createPlayer()
{
    const QString typed = m_newNameEdit->text();
    if (!acceptName(m_store, m_prompter, typed))
        return;
    if (!m_store.addPlayer(typed))
        return;
    m_prompter.message(applicationTitle, tr("Player \"%1\" added.").arg(typed));
    // The higher count may enable Delete, and the new player joins the delete list. The current
    // player stays as it was, and the current-name box is reset to that player's name.
    loadControls();
}

void UserEditDialog::changeName()
{
    const QString typed = m_currentNameEdit->text();
    if (!acceptName(m_store, m_prompter, typed))
        return;
    // A name that was not stored has been told; the typed name stays, to be
    // changed again.
    if (m_store.renamePlayer(m_state.currentPlayerId, typed) != WriteResult::Stored)
        return;
    m_prompter.message(applicationTitle, tr("Changed name to \"%1\".").arg(typed));
    // The id stays and only the name changes. This must precede loadControls(), which fills the
    // edit box from the shared state and would otherwise bring back the old name.
    m_state.setCurrentPlayer(m_state.currentPlayerId, typed);
    loadControls();
}

void UserEditDialog::deletePlayer()
{
    if (m_deleteList->currentIndex() < 0)
        return;
    const int id = m_deleteList->currentData().toInt();
    // The name as shown, used only in the question; the deletion itself goes by id.
    const QString name = m_deleteList->currentText();
    // The list is filled without the current player, so this catches a current player that changed
    // after the last fill.
    if (id == m_state.currentPlayerId) {
        m_prompter.message(applicationTitle,
                           tr("You cannot delete the player you are currently using.\n\n"
                              "Change to a different player first, and then delete this one."));
        return;
    }
    if (!m_prompter.askYesNo(tr("Delete%1?").arg(name), tr("Delete player %1 and all statistics?").arg(name)))
        return;
    // A delete that failed has been told and removed nothing: the player
    // stays in the list, to be deleted again. The list is filled again once
    // the player is gone.
    m_store.deletePlayer(id, [dialog = QPointer<UserEditDialog>(this)](bool deleted) {
        // The result comes through a callback that can run after the dialog is destroyed; the
        // QPointer is null by then and the refill is skipped.
        if (deleted && dialog)
            dialog->loadControls();
    });
}

} // namespace tavlo
