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
struct SharedState;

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
    int dockShow();

    QLineEdit* NameText = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void ok();

    SharedState& m_state;
    PlayerStore& m_store;
    Prompter& m_prompter;
};

// Select Player: chooses the current player.
class UserSelectDialog : public QDialog {
    Q_OBJECT
public:
    UserSelectDialog(SharedState& state, PlayerStore& store, QWidget* parent);

    // Places the dialog below the owner's menu and shows it modally.
    int dockShow();
    // Fills the list with every player and selects the first.
    void loadControls();

    QComboBox* userDrop = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

signals:
    // OK was pressed: the chosen player is current (even when it already was).
    void playerChosen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();

    SharedState& m_state;
    PlayerStore& m_store;
};

// Manage Players: creates players, deletes players other
// than the current one and renames the current player.
class UserEditDialog : public QDialog {
    Q_OBJECT
public:
    UserEditDialog(SharedState& state, PlayerStore& store, Prompter& prompter, QWidget* parent);

    int dockShow();
    // Refills the delete list (every player but the current one), puts the
    // current name into the edit box and sets whether Delete can be chosen.
    void loadControls();
    // Shows the group of an operation: 0 Create, 1 Delete, 2 Edit.
    void chooseOperation(int index);

    // The number of players seen by the last fill of the lists.
    int playerCount() const { return m_playerCount; }

    std::array<QRadioButton*, 3> opOperation{};
    QButtonGroup* operationGroup = nullptr;
    QLabel* lblSelectOperation = nullptr;
    QGroupBox* fraCreate = nullptr;
    QLineEdit* txtPlayerName = nullptr;
    QPushButton* btnCreatePlayer = nullptr;
    QGroupBox* fraDelete = nullptr;
    QComboBox* deletePlayerDrop = nullptr;
    QPushButton* btnDeletePlayer = nullptr;
    QGroupBox* fraEdit = nullptr;
    QLineEdit* txtPlayerNameEdit = nullptr;
    QPushButton* btnChangeName = nullptr;
    QPushButton* btnDone = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createPlayer();
    void changeName();
    void deletePlayer();
    void clearOperation();
    void updateGroups();

    SharedState& m_state;
    PlayerStore& m_store;
    Prompter& m_prompter;
    int m_playerCount = 0;
};

} // namespace tavlo
