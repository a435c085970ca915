#include "net/chatwindow.h"

#include "net/protocol.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace tavlo::net {

namespace {

QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

ChatWindow::ChatWindow(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("chatWindow"));
    setWindowTitle(tr("Chat Window"));
    // A line that arrives during a game must not take the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    m_transcriptBox = new QPlainTextEdit(this);
    m_transcriptBox->setReadOnly(true);
    m_transcriptBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_transcriptBox->setUndoRedoEnabled(false);
    m_messageBox = new QLineEdit(this);
    m_sendButton = new QPushButton(tr("Send Message"), this);
    m_sendButton->setDefault(true);
    m_sendButton->setAutoDefault(true);
    layout->addWidget(m_transcriptBox);
    layout->addWidget(m_messageBox);
    layout->addWidget(m_sendButton);
    setFixedSize(360, 260);
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setInterval(0);
    connect(&m_stepTimer, &QTimer::timeout, this, &ChatWindow::nextStep);
    connect(m_sendButton, &QPushButton::clicked, this, &ChatWindow::sendPressed);
    connect(m_messageBox, &QLineEdit::returnPressed, this, &ChatWindow::sendPressed);
}

QString ChatWindow::droppedNote()
{
    return tr("(Earlier lines are no longer shown.)");
}

void ChatWindow::displayMessage(const QString& name, const QString& text)
{
    // Peer texts are plain text, never markup, and one line each.
    const QString line = name + QStringLiteral(": ") + cleanChatLine(text);
    m_kept.push_back(line);
    if (m_kept.size() > keptLines) {
        m_kept.pop_front();
        m_dropped = true;
    }
    if (m_waiting.empty() && m_addedThisStep < linesPerStep) {
        addToBox(line, 1);
        ++m_addedThisStep;
    } else {
        m_waiting.push_back(line);
        // What waits beyond a box full would only scroll away unseen.
        if (m_waiting.size() > keptLines)
            m_waiting.pop_front();
    }
    if (!m_stepTimer.isActive())
        m_stepTimer.start();
    if (isHidden())
        openBeside();
    // In a window that is not active this only marks where typing goes
    // once the player turns to it.
    m_messageBox->setFocus();
}

void ChatWindow::nextStep()
{
    m_addedThisStep = 0;
    if (m_waiting.empty())
        return;
    const int count = int(std::min<std::size_t>(m_waiting.size(), linesPerStep));
    QString lines;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            lines += QLatin1Char('\n');
        lines += m_waiting.front();
        m_waiting.pop_front();
    }
    addToBox(lines, count);
    m_addedThisStep = count;
    m_stepTimer.start();
}

void ChatWindow::addToBox(const QString& lines, int count)
{
    // Each line is added once; the box never takes its whole text again.
    QTextDocument* document = m_transcriptBox->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (m_linesInBox > 0 || m_noteInBox)
        cursor.insertBlock();
    cursor.insertText(lines);
    m_linesInBox += count;
    const int excess = m_linesInBox - keptLines;
    if (excess > 0) {
        // The oldest lines go from the top; the note takes their place once.
        const int first = m_noteInBox ? 1 : 0;
        cursor.setPosition(document->findBlockByNumber(first).position());
        cursor.setPosition(document->findBlockByNumber(first + excess).position(), QTextCursor::KeepAnchor);
        if (m_noteInBox) {
            cursor.removeSelectedText();
        } else {
            cursor.insertText(droppedNote() + QLatin1Char('\n'));
            m_noteInBox = true;
        }
        m_linesInBox = keptLines;
    }
    QScrollBar* bar = m_transcriptBox->verticalScrollBar();
    bar->setValue(bar->maximum());
}

QString ChatWindow::transcript() const
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString text;
    if (m_dropped)
        text += droppedNote() + lineBreak;
    for (const QString& line : m_kept)
        text += line + lineBreak;
    return text;
}

QPoint ChatWindow::placeBeside(const QRect& ownerFrame, const QRect& keptClear, QSize frameSize,
                               const QRect& screenArea)
{
    const QRect beside[] = {
        QRect(QPoint(ownerFrame.right() + 1, ownerFrame.top()), frameSize),
        QRect(QPoint(ownerFrame.left() - frameSize.width(), ownerFrame.top()), frameSize),
        QRect(QPoint(ownerFrame.left(), ownerFrame.bottom() + 1), frameSize),
        QRect(QPoint(ownerFrame.left(), ownerFrame.top() - frameSize.height()), frameSize),
    };
    for (const QRect& place : beside) {
        if (screenArea.contains(place))
            return place.topLeft();
    }
    // Beside the owner with a part past the screen's edge, if most of it
    // shows: that covers nothing of the owner.
    auto shownArea = [&](const QRect& place) {
        const QRect shown = place.intersected(screenArea);
        return qint64(shown.width()) * shown.height();
    };
    for (const QRect& place : beside) {
        if (3 * shownArea(place) >= 2 * qint64(frameSize.width()) * frameSize.height())
            return place.topLeft();
    }
    // No room beside the owner: pushed into the screen, where that keeps
    // off what must stay clear, covering as little of the owner as can be.
    auto inside = [&](const QRect& place) {
        const int x = std::clamp(place.left(), screenArea.left(),
                                 std::max(screenArea.left(), screenArea.right() + 1 - frameSize.width()));
        const int y = std::clamp(place.top(), screenArea.top(),
                                 std::max(screenArea.top(), screenArea.bottom() + 1 - frameSize.height()));
        return QRect(QPoint(x, y), frameSize);
    };
    auto covered = [&](const QRect& place) {
        const QRect common = place.intersected(ownerFrame);
        return qint64(common.width()) * common.height();
    };
    std::optional<QRect> best;
    for (const QRect& place : beside) {
        const QRect pushed = inside(place);
        if (pushed.intersects(keptClear))
            continue;
        if (!best || covered(pushed) < covered(*best))
            best = pushed;
    }
    if (best)
        return best->topLeft();
    // A screen too small for that: right beside what must stay clear, even
    // if part of the window lies past the screen's edge.
    return QPoint(keptClear.right() + 1, keptClear.top());
}

void ChatWindow::openBeside()
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner) {
        const QRect ownerFrame = owner->frameGeometry();
        // The frame this window gets is taken to be as wide as the owner's.
        const QSize frameMargins = ownerFrame.size() - owner->size();
        const QSize frameSize = size() + frameMargins;
        QScreen* screen = owner->screen() ? owner->screen() : QApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : ownerFrame.united(QRect(ownerFrame.topRight(), frameSize));
        const QRect clear = m_keptClear ? globalRect(m_keptClear) : QRect();
        move(placeBeside(ownerFrame, clear, frameSize, area));
    }
    // Some platforms make every window that appears the active one; the
    // window the player was using gets the keyboard back at once.
    QWidget* active = QApplication::activeWindow();
    show();
    if (active && active != this)
        active->activateWindow();
}

void ChatWindow::showForTyping()
{
    if (isHidden())
        openBeside();
    raise();
    activateWindow();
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
