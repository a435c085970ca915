/*
 * Shows a chat transcript with an input line, and hands outgoing text on through a signal instead
 * of touching the network itself. Lines from either player pass through displayMessage, which
 * extends the stored transcript and redraws the box from it. sendPressed shows the local line
 * first and then emits sendRequested.
 */
#include "net/chatwindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tavlo::net {

ChatWindow::ChatWindow(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("chatWindow"));
    setWindowTitle(tr("Chat Window"));
    auto* layout = new QVBoxLayout(this);
    m_transcriptBox = new QPlainTextEdit(this);
    m_transcriptBox->setReadOnly(true);
    m_transcriptBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_messageBox = new QLineEdit(this);
    m_sendButton = new QPushButton(tr("Send Message"), this);
    m_sendButton->setDefault(true);
    m_sendButton->setAutoDefault(true);
    layout->addWidget(m_transcriptBox);
    layout->addWidget(m_messageBox);
    layout->addWidget(m_sendButton);
    setFixedSize(360, 260);
    connect(m_sendButton, &QPushButton::clicked, this, &ChatWindow::sendPressed);
    connect(m_messageBox, &QLineEdit::returnPressed, this, &ChatWindow::sendPressed);
}

void ChatWindow::displayMessage(const QString& name, const QString& text)
{
    m_transcript += name + QStringLiteral(": ") + text + QStringLiteral("\r\n");
    // Peer texts are plain text, never markup.
    m_transcriptBox->setPlainText(m_transcript);
    // Replacing the whole text puts the view back at the top, so it is scrolled to the end to keep
    // the newest line in sight.
    m_transcriptBox->verticalScrollBar()->setValue(m_transcriptBox->verticalScrollBar()->maximum());
    if (isHidden())
        show();
    m_messageBox->setFocus();
}

void ChatWindow::sendPressed()
{
    // A disabled window neither adds a line nor emits the signal.
    if (!isEnabled())
        return;
    // The box keeps its text; the player edits or deletes it.
    const QString text = m_messageBox->text();
    // The own line goes in before the signal is emitted, so its place in the transcript does not
    // depend on what the receiver does with it.
    displayMessage(m_playerName, text);
    emit sendRequested(text);
}

} // namespace tavlo::net
