#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace tavlo {

class BoardPicture;
class MatchFlow;
class Prompter;
class SharedState;
struct MatchState;

namespace net {
class ChatWindow;
class NetConnection;
class NetworkOpponent;
} // namespace net

// Play against a person at another copy, as the main window holds it: the
// connection, the network opponent the match flow plays against, the chat
// window, and the two menu items that follow the connection ("Close Net
// Connection", "Show Chat Window") with the board's network label.
class NetworkPlay : public QObject {
    Q_OBJECT
public:
    NetworkPlay(SharedState& state, const MatchState& match, Prompter& prompter, MatchFlow& flow,
                BoardPicture& board, QWidget* window);

    net::NetConnection* connection() const { return m_net; }
    QAction* closeAction() const { return m_closeAction; }
    QAction* chatAction() const { return m_chatAction; }
    // Made when first asked for: received lines open it.
    net::ChatWindow* chatWindow();
    // "Close Net Connection": ends the connection from this side.
    void closeConnection();

private:
    void established();
    void closed();
    void stoppedAnswering();
    void disableItems();

    SharedState& m_state;
    MatchFlow& m_flow;
    BoardPicture& m_board;
    QWidget* m_window;
    net::NetConnection* m_net = nullptr;
    net::NetworkOpponent* m_peer = nullptr;
    QPointer<net::ChatWindow> m_chat;
    QAction* m_closeAction = nullptr;
    QAction* m_chatAction = nullptr;
};

} // namespace tavlo
