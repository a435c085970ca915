// A chat flood: a peer sends 100,000 chat lines of 60 bytes in one burst.
// They come through the connection's real reading and parsing into the chat
// window beside a main window. Measured: the longest single step of the
// window's thread (one event handled, painting included), how many steps
// took longer than a frame of 16.7 ms, the time until the last line shows,
// and the process's peak memory (VmHWM).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_chatflood [lines]
//
// It ends with status 1 when a step took longer than a frame or the peak
// memory passed 80 MB.

#include "app/widgetprompter.h"
#include "net/chatwindow.h"
#include "net/connection.h"
#include "net/protocol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// Every event the thread handles, timed from its start to its end; events
// sent from inside an event count with the one that sent them.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        QElapsedTimer step;
        step.start();
        const bool handled = QApplication::notify(receiver, event);
        const qint64 ns = step.nsecsElapsed();
        --m_depth;
        if (measuring) {
            ++steps;
            if (ns > longestNs) {
                longestNs = ns;
                longestType = int(event->type());
            }
            if (ns > 16'700'000)
                ++overFrame;
        }
        return handled;
    }
    bool measuring = false;
    qint64 steps = 0;
    qint64 longestNs = 0;
    int longestType = 0;
    qint64 overFrame = 0;

private:
    int m_depth = 0;
};

double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QString lineText(int i)
{
    // "REM|" + 55 characters + the terminator: 60 bytes on the wire.
    return QStringLiteral("line %1 ").arg(i, 6, 10, QLatin1Char('0')).leftJustified(55, QLatin1Char('x'));
}

} // namespace

int main(int argc, char* argv[])
{
    TimedApplication app(argc, argv);
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    QWidget mainWindow;
    mainWindow.setFixedSize(751, 560);
    auto* board = new QWidget(&mainWindow);
    board->setGeometry(0, 0, 520, 520);
    mainWindow.show();

    tavlo::WidgetPrompter prompter;
    tavlo::net::NetConnection net(prompter, &mainWindow);
    net.setListenAddress(QHostAddress::LocalHost);
    tavlo::net::ChatWindow chat(&mainWindow);
    chat.keepClearOf(board);
    chat.setEnabled(true);
    QObject::connect(&net, &tavlo::net::NetConnection::messageReceived, &chat, [&](const tavlo::net::Message& m) {
        if (const auto* line = std::get_if<tavlo::net::ChatLine>(&m))
            chat.displayMessage(QStringLiteral("Pia"), line->text);
    });

    const quint16 port = freePort();
    if (!net.listen(QStringLiteral("Pia"), QString::number(port)))
        return 2;

    QByteArray burst;
    burst.reserve(qsizetype(lines) * 60);
    for (int i = 1; i <= lines; ++i)
        burst += tavlo::net::encodeMessage(tavlo::net::ChatLine{lineText(i)});

    // The peer writes from a thread of its own, as fast as the line takes it.
    std::atomic<bool> done{false};
    std::thread peer([&] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return;
        qsizetype sent = 0;
        while (sent < burst.size()) {
            const ssize_t n = ::send(fd, burst.constData() + sent, size_t(burst.size() - sent), 0);
            if (n <= 0)
                break;
            sent += n;
        }
        while (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(fd);
    });

    QObject::connect(&net, &tavlo::net::NetConnection::connected, &net, [&] {
        net.established();
        app.measuring = true;
    });
    const QString last = QStringLiteral("Pia: ") + lineText(lines);
    QElapsedTimer flood;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (!flood.isValid() && app.measuring)
            flood.start();
        const QTextDocument* document = chat.transcriptBox()->document();
        if (document->lastBlock().text() == last)
            app.quit();
    });
    watch.start();
    app.exec();
    const qint64 floodMs = flood.elapsed();
    done = true;
    peer.join();

    const QTextDocument* document = chat.transcriptBox()->document();
    const double peak = peakMegabytes();
    const double longestMs = double(app.longestNs) / 1e6;
    std::printf("%d chat lines of 60 bytes: all shown after %lld ms in %lld steps\n", lines,
                static_cast<long long>(floodMs), static_cast<long long>(app.steps));
    std::printf("longest step %.2f ms (event type %d), steps over 16.7 ms: %lld\n", longestMs, app.longestType,
                static_cast<long long>(app.overFrame));
    std::printf("transcript box: %d blocks, first \"%s\"\n", document->blockCount(),
                qPrintable(document->firstBlock().text()));
    std::printf("peak memory (VmHWM) %.1f MB\n", peak);
    return (app.overFrame == 0 && peak < 80.0) ? 0 : 1;
}
