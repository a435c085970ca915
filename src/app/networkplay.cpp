/*
 * Joins the network connection to the opponent object that the match flow plays against, and keeps
 * the chat window, the two menu items and the board's label in step with it. Incoming chat lines
 * go to the chat window and other messages to the opponent; outgoing ones leave through callbacks
 * or the chat window's signal. The items come on when the flow reports the network game
 * established, and go off when the connection is closed here, is lost or stops answering.
 */
#include "app/networkplay.h"

#include "base/sharedstate.h"
#include "board/boardpicture.h"
#include "match/matchflow.h"
#include "net/chatwindow.h"
#include "net/connection.h"
#include "net/networkopponent.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>

namespace tavlo {

NetworkPlay::NetworkPlay(SharedState& state, const MatchState& match, Prompter& prompter, MatchFlow& flow,
                         BoardPicture& board, QWidget* window)
    : QObject(window)
    , m_state(state)
    , m_flow(flow)
    , m_board(board)
    , m_window(window)
{
    m_net = new net::NetConnection(prompter, window, this);
    m_peer = new net::NetworkOpponent(state, match, this);
    net::PeerLink link;
    link.connected = [this] { return m_net->isConnected(); };
    link.send = [this](const net::Message& message) { m_net->send(message); };
    // The name is read when the connection is opened, not when the link is made, so the shared
    // state must hold it by then. As server it listens on serverPort; otherwise it calls
    // clientHost at clientPort.
    link.open = [this](const OpponentChoice& choice) {
        const QString name = m_state.opponentDisplayName;
        return choice.asServer ? m_net->listen(name, choice.serverPort)
                               : m_net->call(name, choice.clientHost, choice.clientPort);
    };
    m_peer->setLink(std::move(link));
    m_flow.setRemoteOpponent(m_peer);

    m_closeAction = new QAction(tr("Close &Net Connection"), this);
    m_closeAction->setObjectName(QStringLiteral("closeNetAction"));
    connect(m_closeAction, &QAction::triggered, this, &NetworkPlay::closeConnection);
    m_chatAction = new QAction(tr("Show C&hat Window"), this);
    m_chatAction->setObjectName(QStringLiteral("showChatAction"));
    connect(m_chatAction, &QAction::triggered, this, [this] { chatWindow()->showForTyping(); });
    // Not Ctrl+C, which is Copy everywhere else.
    m_chatAction->setShortcut(QKeySequence(Qt::Key_F8));
    m_closeAction->setEnabled(false);
    m_chatAction->setEnabled(false);

    connect(m_net, &net::NetConnection::connected, m_peer, &net::NetworkOpponent::connectionOpened);
    connect(m_net, &net::NetConnection::messageReceived, this, [this](const net::Message& message) {
        if (const auto* line = std::get_if<net::ChatLine>(&message)) {
            // A chat line that arrives while the item is off is dropped. The test comes before
            // chatWindow(), which would otherwise create the window.
            if (m_chatAction->isEnabled())
                chatWindow()->displayMessage(m_state.opponentDisplayName, line->text);
            return;
        }
        m_peer->messageReceived(message);
    });
    connect(m_net, &net::NetConnection::closed, this, &NetworkPlay::closed);
    connect(m_net, &net::NetConnection::abandoned, m_peer, &net::NetworkOpponent::connectionAbandoned);
    // An open connection alone does not turn the items on; that waits for this signal from the
    // flow.
    connect(&m_flow, &MatchFlow::networkEstablished, this, &NetworkPlay::established);
    connect(&m_flow, &MatchFlow::peerAwaited, m_net, &net::NetConnection::setPeerAwaited);
    connect(m_net, &net::NetConnection::stoppedAnswering, this, &NetworkPlay::stoppedAnswering);
}

void NetworkPlay::closeConnection()
{
    m_net->close();
    m_peer->connectionClosedHere();
    disableItems();
    m_board.networkActiveLabel()->hide();
    // Last, once the connection is closed and the opponent has been told. The other two endings do
    // not reset the game from here.
    m_flow.resetGame();
}

net::ChatWindow* NetworkPlay::chatWindow()
{
    // The pointer clears itself if the window is destroyed, so the next call makes a new one.
    if (!m_chat) {
        m_chat = new net::ChatWindow(m_window);
        // Beside the main window, never over the board's clicks.
        m_chat->keepClearOf(&m_board);
        // A window first made with no game established starts disabled, like its menu item.
        m_chat->setEnabled(m_chatAction->isEnabled());
        connect(m_chat, &net::ChatWindow::sendRequested, this,
                [this](const QString& text) { m_net->send(net::ChatLine{text}); });
    }
    // Set on every call, so a change of player shows the next time the window is asked for.
    m_chat->setPlayerName(m_state.currentPlayerName);
    return m_chat;
}

void NetworkPlay::established()
{
    m_net->established();
    m_net->setPeerName(m_state.opponentDisplayName);
    m_board.networkActiveLabel()->show();
    // This may create the window, which copies the item's state, still off at this point; hence
    // the explicit enabling.
    chatWindow()->setEnabled(true);
    m_chatAction->setEnabled(true);
    m_closeAction->setEnabled(true);
}

void NetworkPlay::closed()
{
    m_board.networkActiveLabel()->hide();
    disableItems();
    m_peer->connectionLost();
}

void NetworkPlay::stoppedAnswering()
{
    m_board.networkActiveLabel()->hide();
    disableItems();
    m_peer->peerStoppedAnswering();
}

void NetworkPlay::disableItems()
{
    // Tests the pointer instead of calling chatWindow(), so no window is made just to be hidden.
    if (m_chat) {
        m_chat->setEnabled(false);
        m_chat->hide();
    }
    // Turning this off also stops the F8 shortcut and the display of further chat lines.
    m_chatAction->setEnabled(false);
    m_closeAction->setEnabled(false);
}

} // namespace tavlo
