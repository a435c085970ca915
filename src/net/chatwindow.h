#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tavlo::net {

// "Chat Window": short lines between the two players while a connection is
// open. The transcript is kept for the whole run, across connections.
class ChatWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChatWindow(QWidget* owner);

    // Adds "name: text" to the transcript, shows the window and puts the
    // focus into the message box.
    void displayMessage(const QString& name, const QString& text);
    QString transcript() const { return m_transcript; }

    // The local player's name, for the own lines.
    void setPlayerName(const QString& name) { m_playerName = name; }

    QPlainTextEdit* transcriptBox() const { return m_transcriptBox; }
    QLineEdit* messageBox() const { return m_messageBox; }
    QPushButton* sendButton() const { return m_sendButton; }

signals:
    // "Send Message": the text to go to the peer.
    void sendRequested(const QString& text);

private:
    void sendPressed();

    QString m_transcript;
    QString m_playerName;
    QPlainTextEdit* m_transcriptBox = nullptr;
    QLineEdit* m_messageBox = nullptr;
    QPushButton* m_sendButton = nullptr;
};

} // namespace tavlo::net
