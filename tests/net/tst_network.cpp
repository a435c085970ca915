#include "net/connection.h"
#include "net/protocol.h"
#include "support/fakeprompter.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace tavlo;
using namespace tavlo::net;

namespace {
QString code(const Message& m)
{
    return QString::fromUtf8(encodeMessage(m)).left(3);
}
} // namespace

class TestNetwork : public QObject {
    Q_OBJECT
private slots:
    void badPortsAreRefusedWithTheReason();
    void aPortInUseCannotBeListenedOn();
    void serverTakesACallerAndReadsSplitAndJoinedMessages();
    void malformedMessagesAreIgnored();
    void anOverlongMessageDisconnects();
    void aSecondCallerIsRefused();
    void serverTimesOut();
    void clientRetriesThenTimesOut();
    void clientReachesAServer();
    void cancelEndsTheAttempt();
    void peerClosingIsReported();
};

void TestNetwork::badPortsAreRefusedWithTheReason()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("65536"), QString()}) {
        prompter.clear();
        QVERIFY(!net.listen(QStringLiteral("Computer"), bad));
        QCOMPARE(prompter.shown.size(), 1);
        QVERIFY(prompter.last().text.contains(QStringLiteral("\"%1\"").arg(bad)));
        QVERIFY(prompter.last().text.contains(QStringLiteral("1 to 65535")));
        prompter.clear();
        QVERIFY(!net.call(QStringLiteral("Computer"), QStringLiteral("127.0.0.1"), bad));
        QCOMPARE(prompter.shown.size(), 1);
        QVERIFY(prompter.last().text.contains(QStringLiteral("client port")));
    }
    QVERIFY(!net.isConnected());
}

void TestNetwork::aPortInUseCannotBeListenedOn()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    QVERIFY(!net.listen(QStringLiteral("Computer"), QString::number(taken.serverPort())));
    QCOMPARE(prompter.shown.size(), 1);
    QVERIFY(prompter.last().text.startsWith(QStringLiteral("Cannot listen on port %1: ").arg(taken.serverPort())));
    QVERIFY(prompter.last().text.size() > QStringLiteral("Cannot listen on port 1: ").size() + 4);
}

static quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void TestNetwork::serverTakesACallerAndReadsSplitAndJoinedMessages()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QCOMPARE(net.progressLabel()->text(), QStringLiteral("Waiting for connection from Computer on port %1").arg(port));
    QCOMPARE(net.progressWindow()->windowTitle(), QStringLiteral("Establishing Network Connection"));
    QCOMPARE(net.progressButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(net.progressWindow()->isVisible());

    QSignalSpy connectedSpy(&net, &NetConnection::connected);
    QList<Message> received;
    connect(&net, &NetConnection::messageReceived, &net, [&](const Message& m) { received << m; });
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer.waitForConnected(3000));
    QTRY_COMPARE(connectedSpy.size(), 1);
    QVERIFY(net.isConnected());

    // Joined: a greeting and the settings in one piece, greeting first.
    peer.write(QByteArray("HEL Ann\x03GAM 501|0|1\x03"));
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received.at(0), Message(Hello{QStringLiteral("Ann")}));
    QCOMPARE(received.at(1), Message(GameSettings{GameType::Game501, false, false, true}));
    net.established();
    QVERIFY(!net.progressWindow()->isVisible());

    // Split: two letters, then the rest.
    peer.write(QByteArray("BU"));
    peer.flush();
    QTest::qWait(50);
    QCOMPARE(received.size(), 2);
    peer.write(QByteArray("L|236|190\x03"));
    QTRY_COMPARE(received.size(), 3);
    QCOMPARE(received.at(2), Message(CorkDart{{236, 190}}));

    // Sending reaches the peer framed.
    net.send(ChatLine{QStringLiteral("hi")});
    QTRY_VERIFY(peer.bytesAvailable() > 0 || peer.waitForReadyRead(50));
    QCOMPARE(peer.readAll(), QByteArray("REM|hi\x03"));
}

void TestNetwork::malformedMessagesAreIgnored()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QList<Message> received;
    connect(&net, &NetConnection::messageReceived, &net, [&](const Message& m) { received << m; });
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer.waitForConnected(3000));
    peer.write(QByteArray("XYZ what\x03" "BUL|a|b\x03" "GAM 999\x03" "BYE\x03" "REM|\x03" "BOK\x03"));
    QTRY_COMPARE(received.size(), 1);
    QTest::qWait(50);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.at(0), Message(CorkConfirmed{}));
    QVERIFY(net.isConnected());
}

void TestNetwork::anOverlongMessageDisconnects()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QSignalSpy closedSpy(&net, &NetConnection::closed);
    QList<Message> received;
    connect(&net, &NetConnection::messageReceived, &net, [&](const Message& m) { received << m; });
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer.waitForConnected(3000));
    QTRY_VERIFY(net.isConnected());
    net.established();
    peer.write(QByteArray("BOK\x03") + QByteArray(maxMessageBytes + 10, 'x'));
    QTRY_COMPARE(closedSpy.size(), 1);
    QCOMPARE(received.size(), 1);
    QVERIFY(!net.isConnected());
    QTRY_COMPARE(peer.state(), QAbstractSocket::UnconnectedState);
}

void TestNetwork::aSecondCallerIsRefused()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QTcpSocket first;
    first.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(first.waitForConnected(3000));
    QTRY_VERIFY(net.isConnected());
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, port);
    // Either the call is never taken or it is taken and dropped at once.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QAbstractSocket::UnconnectedState, 3000);
    QCOMPARE(first.state(), QAbstractSocket::ConnectedState);
    QVERIFY(net.isConnected());
}

void TestNetwork::serverTimesOut()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    net.setServerTimeout(100);
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(freePort())));
    QTRY_COMPARE(net.progressLabel()->text(), QStringLiteral("Connection attempt timed out."));
    QCOMPARE(net.progressButton()->text(), QStringLiteral("Close"));
    QVERIFY(net.progressWindow()->isVisible());
    QCOMPARE(net.listeningPort(), quint16(0));
    QSignalSpy abandoned(&net, &NetConnection::abandoned);
    net.progressButton()->click();
    QCOMPARE(abandoned.size(), 1);
    QVERIFY(!net.progressWindow()->isVisible());
}

void TestNetwork::clientRetriesThenTimesOut()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setRetryInterval(30);
    const quint16 port = freePort();
    QStringList labels;
    connect(&net, &NetConnection::connected, [] { QFAIL("nobody listens"); });
    QVERIFY(net.call(QStringLiteral("Ann"), QStringLiteral("127.0.0.1"), QString::number(port)));
    labels << net.progressLabel()->text();
    QElapsedTimer clock;
    clock.start();
    while (net.progressLabel()->text() != QStringLiteral("Connection attempt timed out.") && clock.elapsed() < 5000) {
        QTest::qWait(2);
        if (labels.last() != net.progressLabel()->text())
            labels << net.progressLabel()->text();
    }
    QCOMPARE(labels.size(), 12);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(labels.at(i), QStringLiteral("Connecting to Ann at host 127.0.0.1 on port %1 (attempt #%2)")
                                   .arg(port).arg(i + 1));
    QCOMPARE(labels.last(), QStringLiteral("Connection attempt timed out."));
    QCOMPARE(net.progressButton()->text(), QStringLiteral("Close"));
    QCOMPARE(prompter.shown.size(), 0);
}

void TestNetwork::clientReachesAServer()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    QSignalSpy connectedSpy(&net, &NetConnection::connected);
    QVERIFY(net.call(QStringLiteral("Computer"), QStringLiteral("127.0.0.1"), QString::number(server.serverPort())));
    QTRY_COMPARE(connectedSpy.size(), 1);
    QVERIFY(net.isConnected());
    QVERIFY(net.progressWindow()->isVisible());
    net.established();
    QVERIFY(!net.progressWindow()->isVisible());
    QVERIFY(server.waitForNewConnection(1000) || server.hasPendingConnections());
}

void TestNetwork::cancelEndsTheAttempt()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QSignalSpy abandoned(&net, &NetConnection::abandoned);
    net.progressButton()->click();
    QCOMPARE(abandoned.size(), 1);
    QCOMPARE(net.listeningPort(), quint16(0));
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!peer.waitForConnected(500) || !net.isConnected());
}

void TestNetwork::peerClosingIsReported()
{
    test::FakePrompter prompter;
    NetConnection net(prompter, nullptr);
    net.setListenAddress(QHostAddress::LocalHost);
    const quint16 port = freePort();
    QVERIFY(net.listen(QStringLiteral("Computer"), QString::number(port)));
    QSignalSpy closedSpy(&net, &NetConnection::closed);
    auto* peer = new QTcpSocket(this);
    peer->connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(peer->waitForConnected(3000));
    QTRY_VERIFY(net.isConnected());
    net.established();
    peer->disconnectFromHost();
    QTRY_COMPARE(closedSpy.size(), 1);
    QVERIFY(!net.isConnected());
    delete peer;
    Q_UNUSED(code);
}

QTEST_MAIN(TestNetwork)
#include "tst_network.moc"
