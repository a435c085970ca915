#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tavlo {

class Prompter;
struct SharedState;

// "Human Opponent": the name of a second person at the
// board, or network play as client or server with host and ports. Only
// hidden between showings, so its boxes keep their texts within a run.
class OpponentNameDialog : public QDialog {
    Q_OBJECT
public:
    OpponentNameDialog(SharedState& state, Prompter& prompter, QWidget* owner);

    // Places the dialog near the owner's bottom left and shows it modally.
    int dockShow();

    bool cancelled() const { return m_cancelled; }
    QString oppName() const { return m_name; }
    bool networkPlay() const;
    bool beClient() const;
    bool beServer() const;
    QString clientHost() const;
    QString clientPort() const;
    QString serverPort() const;

    // Escape and the title bar's close box cancel, like "Cancel".
    void reject() override;

    QGroupBox* fraNetwork = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* fraClientServer = nullptr;
    QRadioButton* opBeClient = nullptr;
    QRadioButton* opBeServer = nullptr;
    QGroupBox* fraClientSettings = nullptr;
    QLabel* lblClientHost = nullptr;
    QLineEdit* txtClientHost = nullptr;
    QLabel* lblClientPort = nullptr;
    QLineEdit* txtClientPort = nullptr;
    QGroupBox* fraServerSettings = nullptr;
    QLabel* lblServerPort = nullptr;
    QLineEdit* txtServerPort = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void applyNetworkRule();
    void showRoleSettings();
    void ok();
    void cancel();
    void place();

    SharedState& m_state;
    Prompter& m_prompter;
    bool m_cancelled = false;
    QString m_name;
};

} // namespace tavlo
