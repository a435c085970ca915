#pragma once

#include "net/peerwatch.h"
#include "net/protocol.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QDialog;
class QLabel;
class QPushButton;
class QTcpServer;
class QTcpSocket;
class QWidget;

namespace tavlo {

class Prompter;

namespace net {

// The one connection to the other copy of the program: listening as the
// server, calling as the client, the progress window while it is being set
// up, and the messages once it is open. All on the UI thread.
class NetConnection : public QObject {
    Q_OBJECT
public:
    NetConnection(Prompter& prompter, QWidget* window, QObject* parent = nullptr);
    ~NetConnection() override;

    // The server waits this long for a caller; the client calls again at
    // this interval and gives up on the eleventh tick. Tests shorten them.
    void setServerTimeout(int ms) { m_serverTimeout = ms; }
    void setRetryInterval(int ms) { m_retryInterval = ms; }
    // How long nothing may come while the peer is awaited before the peer
    // is taken to be gone (five minutes; tests shorten it).
    void setSilenceLimit(int ms) { m_watch.setLimit(ms); }
    static constexpr int maxRetries = 10;
    // How long a closed connection may take to hand its last bytes over.
    static constexpr int closeGrace = 2000;
    // The most bytes read and handled in one step of the event loop.
    static constexpr qint64 readChunk = 16 * 1024;
    // Where the server listens: every address unless told otherwise.
    void setListenAddress(const QHostAddress& address) { m_listenAddress = address; }

    // Starts listening on the port given as text; false (with a message
    // naming the port and the reason) when it is no port or cannot be used.
    bool listen(const QString& peerName, const QString& portText);
    // Starts calling host:port; false with a message when the port is no
    // port.
    bool call(const QString& peerName, const QString& host, const QString& portText);

    bool isConnected() const;
    // The port listened on, once listening.
    quint16 listeningPort() const;

    void send(const Message& message);
    // The set-up is done (the greeting arrived): the progress window goes.
    void established();
    // Ends the connection or the attempt from this side; no closed() follows.
    void close();

    // Whether this copy waits for the peer to act; only then does a silent
    // peer end the connection.
    void setPeerAwaited(bool awaited);
    const PeerWatch& peerWatch() const { return m_watch; }
    // The open socket asks the system to probe an idle connection.
    bool keepsAlive() const;

    // The peer's name, for the disconnect text.
    void setPeerName(const QString& name) { m_peerName = name; }

    // The progress window, for the tests.
    QDialog* progressWindow() const { return m_progress; }
    QLabel* progressLabel() const { return m_progressLabel; }
    QPushButton* progressButton() const { return m_progressButton; }

    static bool parsePort(const QString& text, quint16& port);
    // A host the client may call: an IPv4 or IPv6 address or a well-formed
    // host name. Whether the name exists is left to the calls themselves.
    static bool isHostName(const QString& host);

signals:
    void messageReceived(const tavlo::net::Message& message);
    // The TCP connection is open (greetings not yet exchanged).
    void connected();
    // The peer closed the connection, or it broke.
    void closed();
    // The progress window was closed by its button: no connection.
    void abandoned();
    // Nothing came from an awaited peer for the silence limit: this side
    // closed the connection.
    void stoppedAnswering();

private:
    void ensureProgress();
    void showProgress(const QString& text);
    void callAgain();
    void tick();
    void timedOut();
    void adopt(QTcpSocket* socket);
    // Stops the attempt's timer and listener and hides its progress window.
    void endSetUp();
    void readArrived();
    void peerClosed();
    void peerSilent();
    void dropSocket();
    void progressButtonPressed();

    Prompter& m_prompter;
    QPointer<QWidget> m_window;
    QTcpServer* m_listener = nullptr;
    QTcpSocket* m_socket = nullptr;
    MessageReader m_reader;
    PeerWatch m_watch;
    QTimer m_timer;
    QHostAddress m_listenAddress{QHostAddress::Any};
    int m_serverTimeout = 60000;
    int m_retryInterval = 6000;
    bool m_server = false;
    int m_attempts = 0;
    QString m_peerName;
    QString m_host;
    quint16 m_port = 0;
    QDialog* m_progress = nullptr;
    QLabel* m_progressLabel = nullptr;
    QPushButton* m_progressButton = nullptr;
};

} // namespace net
} // namespace tavlo
