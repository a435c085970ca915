#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tavlo {

class Prompter;
class SharedState;

// "Human Opponent": the name of a second person at the
// board, or network play as client or server with host and ports. Only
// hidden between showings, so its boxes keep their texts within a run.
class OpponentNameDialog : public QDialog {
    Q_OBJECT
public:
    OpponentNameDialog(SharedState& state, Prompter& prompter, QWidget* owner);

    // Places the dialog near the owner's bottom left and shows it modally.
    int showInPlace();

    bool cancelled() const { return m_cancelled; }
    QString opponentName() const { return m_name; }
    bool networkPlay() const;
    bool asClient() const;
    bool asServer() const;
    QString clientHost() const;
    QString clientPort() const;
    QString serverPort() const;

    // Escape and the title bar's close box cancel, like "Cancel".
    void reject() override;

    // The controls, for the window's tests.
    QGroupBox* networkGroup() const { return m_networkGroup; }
    QCheckBox* networkPlayBox() const { return m_networkPlayBox; }
    QGroupBox* roleGroup() const { return m_roleGroup; }
    QRadioButton* clientButton() const { return m_clientButton; }
    QRadioButton* serverButton() const { return m_serverButton; }
    QGroupBox* clientSettingsGroup() const { return m_clientSettingsGroup; }
    QLabel* clientHostLabel() const { return m_clientHostLabel; }
    QLineEdit* clientHostEdit() const { return m_clientHostEdit; }
    QLabel* clientPortLabel() const { return m_clientPortLabel; }
    QLineEdit* clientPortEdit() const { return m_clientPortEdit; }
    QGroupBox* serverSettingsGroup() const { return m_serverSettingsGroup; }
    QLabel* serverPortLabel() const { return m_serverPortLabel; }
    QLineEdit* serverPortEdit() const { return m_serverPortEdit; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

private:
    // The dialog is built part by part: the network frame holds the role
    // and the settings of each role.
    void buildNetworkSettings();
    void buildRoleChoice();
    void buildClientSettings();
    void buildServerSettings();
    QHBoxLayout* buildButtons();
    void applyNetworkRule();
    void showRoleSettings();
    void ok();
    void cancel();

    SharedState& m_state;
    Prompter& m_prompter;
    bool m_cancelled = false;
    QString m_name;

    QGroupBox* m_networkGroup = nullptr;
    QCheckBox* m_networkPlayBox = nullptr;
    QGroupBox* m_roleGroup = nullptr;
    QRadioButton* m_clientButton = nullptr;
    QRadioButton* m_serverButton = nullptr;
    QGroupBox* m_clientSettingsGroup = nullptr;
    QLabel* m_clientHostLabel = nullptr;
    QLineEdit* m_clientHostEdit = nullptr;
    QLabel* m_clientPortLabel = nullptr;
    QLineEdit* m_clientPortEdit = nullptr;
    QGroupBox* m_serverSettingsGroup = nullptr;
    QLabel* m_serverPortLabel = nullptr;
    QLineEdit* m_serverPortEdit = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace tavlo
