#include "net/connection.h"

#include "base/prompter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVBoxLayout>

#include <algorithm>

namespace tavlo::net {

NetConnection::NetConnection(Prompter& prompter, QWidget* window, QObject* parent)
    : QObject(parent), m_prompter(prompter), m_window(window)
{
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &NetConnection::tick);
    connect(&m_watch, &PeerWatch::silent, this, &NetConnection::peerSilent);
}

NetConnection::~NetConnection()
{
    close();
    delete m_progress;
}

bool NetConnection::parsePort(const QString& text, quint16& port)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1 || value > 65535)
        return false;
    port = static_cast<quint16>(value);
    return true;
}

bool NetConnection::isHostName(const QString& host)
{
    if (QHostAddress(host).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        return true;
    // A name: dot-separated labels of letters, digits and hyphens (after the
    // conversion of any international letters), none empty or longer than 63.
    const QString ace = QString::fromLatin1(QUrl::toAce(host));
    if (ace.isEmpty() || ace.size() > 253)
        return false;
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    const QStringList labels = ace.endsWith(QLatin1Char('.')) ? ace.chopped(1).split(QLatin1Char('.'))
                                                               : ace.split(QLatin1Char('.'));
    return std::all_of(labels.begin(), labels.end(), [](const QString& l) { return label.match(l).hasMatch(); });
}

void NetConnection::ensureProgress()
{
    if (m_progress)
        return;
    m_progress = new QDialog(m_window);
    m_progress->setObjectName(QStringLiteral("progressWindow"));
    m_progress->setWindowTitle(tr("Establishing Network Connection"));
    m_progress->setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(m_progress);
    m_progressLabel = new QLabel(tr("Connecting...."), m_progress);
    m_progressLabel->setWordWrap(true);
    m_progressButton = new QPushButton(tr("Cancel"), m_progress);
    layout->addWidget(m_progressLabel);
    layout->addWidget(m_progressButton);
    connect(m_progressButton, &QPushButton::clicked, this, &NetConnection::progressButtonPressed);
    // Escape or the close box mean the same as the button.
    connect(m_progress, &QDialog::rejected, this, [this] {
        if (m_progress->isHidden() && !isConnected())
            progressButtonPressed();
    });
}

void NetConnection::showProgress(const QString& text)
{
    ensureProgress();
    m_progressLabel->setText(text);
    m_progressButton->setText(tr("Cancel"));
    // Open, not exec: socket events and ticks go on while it is shown, and
    // the code that opened it is not re-entered by them.
    if (!m_progress->isVisible())
        m_progress->open();
}

bool NetConnection::listen(const QString& peerName, const QString& portText)
{
    close();
    quint16 port = 0;
    if (!parsePort(portText, port)) {
        m_prompter.error(applicationTitle, tr("The server port \"%1\" is not a port number: give a number from 1 to 65535.")
                                    .arg(portText));
        return false;
    }
    m_server = true;
    m_peerName = peerName;
    m_listener = new QTcpServer(this);
    m_listener->setMaxPendingConnections(1);
    if (!m_listener->listen(m_listenAddress, port)) {
        const QString reason = m_listener->errorString();
        delete m_listener;
        m_listener = nullptr;
        m_prompter.error(applicationTitle, tr("Cannot listen on port %1: %2").arg(QString::number(port), reason));
        return false;
    }
    connect(m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* incoming = m_listener ? m_listener->nextPendingConnection() : nullptr) {
            if (isConnected()) {
                incoming->abort();
                incoming->deleteLater();
                continue;
            }
            adopt(incoming);
        }
    });
    m_timer.setInterval(m_serverTimeout);
    m_timer.start();
    showProgress(tr("Waiting for connection from %1 on port %2").arg(peerName, QString::number(port)));
    return true;
}

bool NetConnection::call(const QString& peerName, const QString& host, const QString& portText)
{
    close();
    quint16 port = 0;
    if (!parsePort(portText, port)) {
        m_prompter.error(applicationTitle, tr("The client port \"%1\" is not a port number: give a number from 1 to 65535.")
                                    .arg(portText));
        return false;
    }
    if (!isHostName(host.trimmed())) {
        m_prompter.error(applicationTitle,
                         tr("The host \"%1\" is neither a host name nor an address: give a name such as "
                            "\"darts-pc\" or an address such as \"192.168.1.20\".")
                             .arg(host.trimmed()));
        return false;
    }
    m_server = false;
    m_peerName = peerName;
    m_host = host.trimmed();
    m_port = port;
    m_attempts = 0;
    callAgain();
    return true;
}

void NetConnection::callAgain()
{
    showProgress(tr("Connecting to %1 at host %2 on port %3 (attempt #%4)")
                     .arg(m_peerName, m_host, QString::number(m_port), QString::number(m_attempts + 1)));
    dropSocket();
    auto* socket = new QTcpSocket(this);
    adopt(socket);
    m_timer.setInterval(m_retryInterval);
    m_timer.start();
    socket->connectToHost(m_host, m_port);
}

void NetConnection::adopt(QTcpSocket* socket)
{
    socket->setParent(this);
    m_socket = socket;
    m_reader.reset();
    // What the peer sends beyond this waits on its side of the line.
    socket->setReadBufferSize(readChunk);
    connect(socket, &QTcpSocket::readyRead, this, &NetConnection::readArrived);
    connect(socket, &QTcpSocket::disconnected, this, &NetConnection::peerClosed);
    // A peer that vanishes without closing (a cable pulled) is noticed by
    // the system's probes of an idle connection, where it makes them.
    const auto keepAlive = [socket] { socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1); };
    if (socket->state() == QAbstractSocket::ConnectedState) {
        keepAlive();
        // The server keeps its first caller; later callers are turned away
        // until the greeting closes the listener.
        QMetaObject::invokeMethod(this, [this, socket] {
            if (m_socket == socket)
                emit connected();
        }, Qt::QueuedConnection);
    } else {
        connect(socket, &QTcpSocket::connected, this, [this, socket, keepAlive] {
            if (m_socket != socket)
                return;
            keepAlive();
            // A call that went through is not repeated: a new attempt would
            // drop the connection while the server is still answering. The
            // server's answer is awaited as long as a server awaits a caller.
            m_attempts = maxRetries;
            m_timer.setInterval(m_serverTimeout);
            m_timer.start();
            emit connected();
        });
    }
}

void NetConnection::tick()
{
    if (m_server || m_attempts >= maxRetries) {
        timedOut();
        return;
    }
    ++m_attempts;
    callAgain();
}

void NetConnection::timedOut()
{
    m_timer.stop();
    dropSocket();
    if (m_listener) {
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    ensureProgress();
    m_progressLabel->setText(tr("Connection attempt timed out."));
    m_progressButton->setText(tr("Close"));
}

void NetConnection::progressButtonPressed()
{
    close();
    emit abandoned();
}

bool NetConnection::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

quint16 NetConnection::listeningPort() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

void NetConnection::send(const Message& message)
{
    if (isConnected())
        m_socket->write(encodeMessage(message));
}

void NetConnection::established()
{
    endSetUp();
}

void NetConnection::endSetUp()
{
    m_timer.stop();
    if (m_listener) {
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    if (m_progress)
        m_progress->hide();
}

void NetConnection::readArrived()
{
    QTcpSocket* socket = m_socket;
    if (!socket)
        return;
    if (socket->bytesAvailable() > 0)
        m_watch.arrived();
    // A bounded piece per step, so that a flood of messages leaves the
    // window time to draw between the pieces.
    const QStringList texts = m_reader.feed(socket->read(readChunk));
    for (const QString& text : texts) {
        if (m_socket != socket)
            return;
        if (std::optional<Message> message = parseMessage(text))
            emit messageReceived(*message);
    }
    if (m_reader.overflowed() && m_socket == socket) {
        // Not this protocol: the connection ends as if the peer had closed it.
        socket->abort();
    }
    // Bytes that came while a message was being handled raise no readyRead
    // of their own: the socket does not signal again from inside its handler.
    if (m_socket == socket && socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &NetConnection::readArrived, Qt::QueuedConnection);
}

void NetConnection::peerClosed()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket || socket != m_socket)
        return;
    m_socket = nullptr;
    socket->deleteLater();
    m_watch.stop();
    // A peer that leaves while the connection is being set up ends the
    // attempt: the progress window goes, and the window tells what happened.
    endSetUp();
    emit closed();
}

void NetConnection::peerSilent()
{
    close();
    emit stoppedAnswering();
}

void NetConnection::setPeerAwaited(bool awaited)
{
    m_watch.setAwaited(awaited && isConnected());
}

bool NetConnection::keepsAlive() const
{
    return m_socket && m_socket->socketOption(QAbstractSocket::KeepAliveOption).toInt() == 1;
}

void NetConnection::dropSocket()
{
    m_watch.stop();
    if (!m_socket)
        return;
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void NetConnection::close()
{
    m_timer.stop();
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        // What was sent last (a turn, a chat line) still reaches the peer:
        // the socket writes what it holds before it closes, and is given up
        // after a while if the peer never takes it.
        QTcpSocket* socket = m_socket;
        m_socket = nullptr;
        socket->disconnect(this);
        socket->flush();
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(closeGrace, socket, [socket] { socket->abort(); socket->deleteLater(); });
        socket->disconnectFromHost();
    }
    dropSocket();
    if (m_listener) {
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    if (m_progress)
        m_progress->hide();
}

} // namespace tavlo::net
