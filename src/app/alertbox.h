#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tavlo {

// The small modal alert box through which game and practice
// messages are shown. It is hidden and reused, never rebuilt.
class AlertBox : public QDialog {
    Q_OBJECT
public:
    explicit AlertBox(QWidget* owner);

    // Shows one message modally, placed near the bottom-left of the owner.
    void alert(const QString& text, const QString& title);

    // Lays out the message and places the box for its owner; alert() does
    // both before showing.
    void prepare(const QString& text, const QString& title);

    QLabel* messageLabel() const { return m_messageLabel; }
    QPushButton* okButton() const { return m_okButton; }

private:
    QLabel* m_messageLabel;
    QPushButton* m_okButton;
};

} // namespace tavlo
