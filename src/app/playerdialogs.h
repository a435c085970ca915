#pragma once

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tavlo {

class PlayerStore;
class Prompter;
class SharedState;

// Runs the shared name checks and shows their messages. True when the name
// may be stored.
bool acceptName(PlayerStore& store, Prompter& prompter, const QString& typed);

// New Player: asks for the first player's name at start-up.
class NewUserDialog : public QDialog {
    Q_OBJECT
public:
    NewUserDialog(SharedState& state, PlayerStore& store, Prompter& prompter, QWidget* parent);

    // Places the dialog just right of and below the owner's top-left corner
    // and shows it modally.
    int showInPlace();

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

private:
    void ok();

    SharedState& m_state;
    PlayerStore& m_store;
    Prompter& m_prompter;

    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

// Select Player: chooses the current player.
class UserSelectDialog : public QDialog {
    Q_OBJECT
public:
    UserSelectDialog(SharedState& state, PlayerStore& store, QWidget* parent);

    // Places the dialog below the owner's menu and shows it modally.
    int showInPlace();
    // Fills the list with every player and selects the first.
    void loadControls();

    QComboBox* playerList() const { return m_playerList; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

signals:
    // OK was pressed: the chosen player is current (even when it already was).
    void playerChosen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();

    SharedState& m_state;
    PlayerStore& m_store;

    QComboBox* m_playerList = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

// What Manage Players is asked to do, in the order of its buttons.
enum class PlayerOperation { Create, Delete, Edit };
inline constexpr std::array<PlayerOperation, 3> playerOperations{PlayerOperation::Create, PlayerOperation::Delete,
                                                                 PlayerOperation::Edit};

// Manage Players: creates players, deletes players other
// than the current one and renames the current player.
class UserEditDialog : public QDialog {
    Q_OBJECT
public:
    UserEditDialog(SharedState& state, PlayerStore& store, Prompter& prompter, QWidget* parent);

    int showInPlace();
    // Refills the delete list (every player but the current one), puts the
    // current name into the edit box and sets whether Delete can be chosen.
    void loadControls();
    // Shows the group of an operation.
    void chooseOperation(PlayerOperation operation);

    // The number of players seen by the last fill of the lists.
    int playerCount() const { return m_playerCount; }

    // The option buttons of the operations, indexed as chooseOperation.
    QRadioButton* operationButton(PlayerOperation operation) const { return m_operationButtons[indexOf(operation)]; }
    QLabel* operationHint() const { return m_operationHint; }
    QGroupBox* createGroup() const { return m_createGroup; }
    QLineEdit* newNameEdit() const { return m_newNameEdit; }
    QPushButton* createButton() const { return m_createButton; }
    QGroupBox* deleteGroup() const { return m_deleteGroup; }
    QComboBox* deleteList() const { return m_deleteList; }
    QPushButton* deleteButton() const { return m_deleteButton; }
    QGroupBox* editGroup() const { return m_editGroup; }
    QLineEdit* currentNameEdit() const { return m_currentNameEdit; }
    QPushButton* changeNameButton() const { return m_changeNameButton; }
    QPushButton* doneButton() const { return m_doneButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr std::size_t indexOf(PlayerOperation operation) { return static_cast<std::size_t>(operation); }
    void createPlayer();
    void changeName();
    void deletePlayer();
    void clearOperation();
    void updateGroups();

    SharedState& m_state;
    PlayerStore& m_store;
    Prompter& m_prompter;
    int m_playerCount = 0;

    // In the order of PlayerOperation; the button group knows each by its
    // index there.
    std::array<QRadioButton*, 3> m_operationButtons{};
    QButtonGroup* m_operationButtonGroup = nullptr;
    QLabel* m_operationHint = nullptr;
    QGroupBox* m_createGroup = nullptr;
    QLineEdit* m_newNameEdit = nullptr;
    QPushButton* m_createButton = nullptr;
    QGroupBox* m_deleteGroup = nullptr;
    QComboBox* m_deleteList = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QGroupBox* m_editGroup = nullptr;
    QLineEdit* m_currentNameEdit = nullptr;
    QPushButton* m_changeNameButton = nullptr;
    QPushButton* m_doneButton = nullptr;
};

} // namespace tavlo
