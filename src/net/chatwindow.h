#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include <deque>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tavlo::net {

// "Chat Window": short lines between the two players while a connection is
// open. The transcript is kept for the whole run, across connections, as
// its last keptLines lines; a note at its top says when earlier ones went.
//
// However fast lines arrive, the window stays responsive: each line is added
// to the transcript box once, and lines that come faster than the box takes
// them wait and are added together, at most linesPerStep in one step of the
// event loop. Lines that would scroll away before they were ever shown are
// not kept waiting either.
class ChatWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int keptLines = 1000;
    static constexpr int linesPerStep = 200;

    explicit ChatWindow(QWidget* owner);

    // Adds "name: text" to the transcript as one line. A hidden window opens
    // beside its owner without taking the keyboard from it.
    void displayMessage(const QString& name, const QString& text);
    // "Show Chat Window": opens the window and puts the keyboard into the
    // message box.
    void showForTyping();
    // The kept lines, each ending in CR LF, the note first when there is one.
    QString transcript() const;
    static QString droppedNote();

    // The window opens beside its owner and never over this widget.
    void keepClearOf(QWidget* widget) { m_keptClear = widget; }
    // Where a window of frameSize opens beside ownerFrame on the screen
    // area: to its right if there is room, else to its left, else below,
    // else above; where none fits whole, the first of these places with two
    // thirds of it on the screen. Failing that it is pushed into the
    // screen off keptClear, covering as little of the owner as it can; on
    // a screen too small even for that it lies right beside keptClear.
    static QPoint placeBeside(const QRect& ownerFrame, const QRect& keptClear, QSize frameSize,
                              const QRect& screenArea);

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
    void openBeside();
    void nextStep();
    void addToBox(const QString& lines, int count);

    std::deque<QString> m_kept;
    bool m_dropped = false;
    std::deque<QString> m_waiting;
    int m_addedThisStep = 0;
    int m_linesInBox = 0;
    bool m_noteInBox = false;
    QTimer m_stepTimer;
    QPointer<QWidget> m_keptClear;
    QString m_playerName;
    QPlainTextEdit* m_transcriptBox = nullptr;
    QLineEdit* m_messageBox = nullptr;
    QPushButton* m_sendButton = nullptr;
};

} // namespace tavlo::net
