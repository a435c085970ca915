// Two copies of the program, each in its own process with its own settings
// and data folders, play over the loopback address until the test kills one
// of them outright (SIGKILL) at a moment drawn from a fixed seed. The copy
// left behind must tell that its peer disconnected, give the player a way
// out, and keep a sound database: every game it finished completed, the one
// it was playing left begun and not ended, as when a player quits.
//
// The test starts this same executable twice with "--copy"; each copy plays
// by itself, answering whatever its window asks for, as fast as it can.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/playerdialogs.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/matchstate.h"
#include "match/playpanel.h"
#include "net/connection.h"
#include "net/opponentdialog.h"
#include "support/copyprocess.h"
#include "support/fakeprompter.h"
#include "support/modal.h"
#include "support/silentsound.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

using namespace tavlo;

namespace {

const QString disconnectedTail = QStringLiteral(" disconnected.  Click \"Quit Game\".");

QString phaseName(MatchPhase phase)
{
    switch (phase) {
    case MatchPhase::Idle: return QStringLiteral("Idle");
    case MatchPhase::Starting: return QStringLiteral("Starting");
    case MatchPhase::Connecting: return QStringLiteral("Connecting");
    case MatchPhase::CorkAwaited: return QStringLiteral("CorkAwaited");
    case MatchPhase::CorkPlaced: return QStringLiteral("CorkPlaced");
    case MatchPhase::OpponentCork: return QStringLiteral("OpponentCork");
    case MatchPhase::PeerCork: return QStringLiteral("PeerCork");
    case MatchPhase::CorkResult: return QStringLiteral("CorkResult");
    case MatchPhase::PeerOk: return QStringLiteral("PeerOk");
    case MatchPhase::Marking: return QStringLiteral("Marking");
    case MatchPhase::Typing: return QStringLiteral("Typing");
    case MatchPhase::OpponentThrowing: return QStringLiteral("OpponentThrowing");
    case MatchPhase::TurnReview: return QStringLiteral("TurnReview");
    case MatchPhase::LegOver: return QStringLiteral("LegOver");
    case MatchPhase::GameOver: return QStringLiteral("GameOver");
    case MatchPhase::RematchAwaited: return QStringLiteral("RematchAwaited");
    case MatchPhase::RematchOffered: return QStringLiteral("RematchOffered");
    }
    return {};
}

// ---- One copy, in its own process ----------------------------------------

// Plays by itself: each tick it does the one thing its window waits for.
// Each of the first player's turns is scripted to win quickly: 501 in three
// turns, cricket closed in three.
class AutoCopy {
public:
    AutoCopy(QString name, bool server, quint16 port, bool cricket)
        : m_name(std::move(name)), m_server(server), m_port(port), m_cricket(cricket)
    {
    }

    bool start()
    {
        Application::prepare(*qApp);
        m_app = std::make_unique<Application>(m_prompter, &m_sound);
        const QString name = m_name;
        test::whenModal<NewUserDialog>([name](NewUserDialog* d) {
            d->nameEdit()->setText(name);
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        }, 40000);
        if (!m_app->start(QSize(1280, 1024)))
            return false;
        main()->parts().flow->setThrowInterval(1);
        main()->parts().flow->setReplayInterval(1);
        main()->parts().net->setListenAddress(QHostAddress::LocalHost);
        main()->parts().net->setRetryInterval(50);
        if (!QTest::qWaitForWindowExposed(main()))
            return false;

        panel()->gameButton(m_cricket ? 0 : 2)->click();
        const bool server = m_server;
        const quint16 port = m_port;
        QTest::mouseClick(panel()->opponentButton(1), Qt::LeftButton);
        test::whenModal<OpponentNameDialog>([server, port](OpponentNameDialog* d) {
            if (!d->networkPlayBox()->isChecked())
                d->networkPlayBox()->click();
            (server ? d->serverButton() : d->clientButton())->click();
            d->serverPortEdit()->setText(QString::number(port));
            d->clientHostEdit()->setText(QStringLiteral("127.0.0.1"));
            d->clientPortEdit()->setText(QString::number(port));
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        }, 40000);
        press();
        return true;
    }

    MainWindow* main() const { return m_app->mainWindow(); }
    PlayPanel* panel() const { return main()->parts().play; }
    QString text() const { return panel()->gameText()->text(); }
    MatchPhase phase() const { return main()->parts().match.phase; }
    test::FakePrompter& prompter() { return m_prompter; }

    // One step of the game; false once the peer is reported gone.
    bool step()
    {
        if (text().endsWith(disconnectedTail))
            return false;
        QPushButton* start = panel()->startButton();
        switch (phase()) {
        case MatchPhase::CorkAwaited:
            if (!m_ready) {
                // The game is under way: the parent may now strike.
                std::printf("READY\n");
                std::fflush(stdout);
                m_ready = true;
            }
            m_turn = 0;
            click(m_server ? BoardPoint{0, 5} : BoardPoint{0, 30});
            break;
        case MatchPhase::Marking:
            if (main()->parts().match.dartsPlaced < 3) {
                const QList<DartScore> turn = scriptedTurn(m_turn);
                click(aimPoint(turn.at(main()->parts().match.dartsPlaced)));
            } else if (start->isEnabled()) {
                ++m_turn;
                press();
            }
            break;
        case MatchPhase::CorkPlaced:
        case MatchPhase::CorkResult:
        case MatchPhase::TurnReview:
        case MatchPhase::GameOver:
        case MatchPhase::RematchOffered:
            if (start->isEnabled())
                press();
            break;
        default:
            break;
        }
        return true;
    }

    // What the copy saw when its peer was gone, checked in its own window:
    // the text, "Quit Game" enabled and, after it, the options with "Start
    // Game" enabled. Reported as "LOST <phase> <game id> <games won or lost>".
    bool reportLoss()
    {
        const MatchPhase lostIn = phase();
        const int gameId = main()->parts().flow->gameId();
        int ended = 0;
        for (const test::Shown& s : m_prompter.shown)
            ended += s.kind == test::Shown::Alert && s.text.endsWith(QStringLiteral(" won!"));
        const QString peer = m_name == QLatin1String("Ann") ? QStringLiteral("Bob") : QStringLiteral("Ann");
        bool ok = true;
        const auto check = [&](bool holds, const char* what) {
            if (!holds)
                std::fprintf(stderr, "%s: %s\n  text: %s\n", qPrintable(m_name), what, qPrintable(text()));
            ok = ok && holds;
        };
        check(text() == peer + disconnectedTail, "the disconnected text names the peer");
        check(panel()->quitButton()->isEnabled(), "Quit Game enabled");
        check(!panel()->startButton()->isEnabled(), "the main button disabled while the peer is gone");
        QTest::mouseClick(panel()->quitButton(), Qt::LeftButton);
        check(panel()->startButton()->text() == MatchFlow::startGameCaption(), "Start Game after Quit Game");
        check(panel()->startButton()->isEnabled(), "Start Game enabled");
        check(panel()->gameButton(0)->isVisible(), "the options shown");
        check(phase() == MatchPhase::Idle, "no game after Quit Game");
        std::printf("LOST %s %d %d\n", qPrintable(phaseName(lostIn)), gameId, ended);
        std::fflush(stdout);
        return ok;
    }

private:
    // 501: 180, 180, then 141 out. Cricket: 20 to 15, then the bull.
    QList<DartScore> scriptedTurn(int turn) const
    {
        if (m_cricket) {
            switch (turn) {
            case 0: return {{3, 20}, {3, 19}, {3, 18}};
            case 1: return {{3, 17}, {3, 16}, {3, 15}};
            default: return {{2, 25}, {1, 25}, {3, 20}};
            }
        }
        if (turn < 2)
            return {{3, 20}, {3, 20}, {3, 20}};
        return {{3, 20}, {3, 19}, {2, 12}};
    }
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    void click(BoardPoint p) { QTest::mouseClick(main()->parts().board, Qt::LeftButton, {}, boardToPicture(p).toPoint()); }

    QString m_name;
    bool m_server;
    quint16 m_port;
    bool m_cricket;
    bool m_ready = false;
    int m_turn = 0;
    test::FakePrompter m_prompter;
    test::SilentSound m_sound;
    std::unique_ptr<Application> m_app;
};

// args: --copy <name> server|client <port> 501|cricket
int runCopy(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    AutoCopy me(args.value(2), args.value(3) == QLatin1String("server"), quint16(args.value(4).toUInt()),
                args.value(5) == QLatin1String("cricket"));
    if (!me.start())
        return 2;
    int result = 3; // never told that the peer was gone
    QTimer ticks;
    ticks.setInterval(2);
    QObject::connect(&ticks, &QTimer::timeout, &app, [&] {
        if (me.step())
            return;
        ticks.stop();
        result = me.reportLoss() ? 0 : 1;
        app.quit();
    });
    ticks.start();
    // The copy killed never gets this far; the one left gives up in time.
    QTimer::singleShot(60000, &app, [&] { app.quit(); });
    app.exec();
    return result;
}

// ---- The test: two processes, one killed -----------------------------------

using Process = test::CopyProcess;

struct GameRow {
    int id = 0;
    QString result;
    int throws = 0;
    int points = 0;
};

// SQLite's own check of the file, and the games rows, oldest first.
QString integrity(const QString& file, QList<GameRow>* rows = nullptr)
{
    QString verdict;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("pragma integrity_check"));
            while (q.next())
                verdict += q.value(0).toString();
            if (rows) {
                q.exec(QStringLiteral("select id, result, throws, points from games order by id"));
                while (q.next())
                    rows->append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt()});
            }
        } else {
            verdict = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return verdict;
}

} // namespace

class TestNetKill : public QObject {
    Q_OBJECT
private slots:
    void theCopyLeftBehindHasAWayOutAndASoundDatabase_data();
    void theCopyLeftBehindHasAWayOutAndASoundDatabase();
};

void TestNetKill::theCopyLeftBehindHasAWayOutAndASoundDatabase_data()
{
    QTest::addColumn<bool>("killServer");
    QTest::addColumn<bool>("cricket");
    QTest::addColumn<int>("delayMs");
    // A fixed seed: the same twenty moments on every run.
    QRandomGenerator random(22);
    for (int round = 1; round <= 20; ++round) {
        const bool killServer = random.bounded(2) == 1;
        const bool cricket = random.bounded(2) == 1;
        const int delayMs = int(random.bounded(800));
        QTest::addRow("%02d: the %s is killed %d ms into a %s game", round, killServer ? "server" : "client", delayMs,
                      cricket ? "cricket" : "501")
            << killServer << cricket << delayMs;
    }
}

void TestNetKill::theCopyLeftBehindHasAWayOutAndASoundDatabase()
{
    QFETCH(bool, killServer);
    QFETCH(bool, cricket);
    QFETCH(int, delayMs);
    const QString port = QString::number(test::freePort());
    const QString game = cricket ? QStringLiteral("cricket") : QStringLiteral("501");
    Process ann, bob;
    ann.start({QStringLiteral("Ann"), QStringLiteral("server"), port, game});
    bob.start({QStringLiteral("Bob"), QStringLiteral("client"), port, game});
    Process& victim = killServer ? ann : bob;
    Process& survivor = killServer ? bob : ann;

    const bool ready = victim.waitForLine(QStringLiteral("READY"), 60000);
    if (!ready) {
        victim.process.kill();
        survivor.process.kill();
    }
    QVERIFY2(ready, qPrintable(victim.errors + QString::fromLocal8Bit(victim.process.readAllStandardError())));
    QTest::qWait(delayMs);
    victim.process.kill(); // SIGKILL: no goodbye, no flush
    victim.process.waitForFinished(5000);
    const bool survived = survivor.finish(60000);
    QVERIFY2(survived, qPrintable(QStringLiteral("exit %1: %2").arg(survivor.process.exitCode()).arg(survivor.errors)));

    // LOST <phase> <game id> <games ended>
    const QStringList lost = survivor.reported(QStringLiteral("LOST"));
    QCOMPARE(lost.size(), 3);
    const QString phase = lost.at(0);
    const int gameId = lost.at(1).toInt();
    const int ended = lost.at(2).toInt();

    QCOMPARE(integrity(victim.database()), QStringLiteral("ok"));
    QList<GameRow> rows;
    QCOMPARE(integrity(survivor.database(), &rows), QStringLiteral("ok"));
    // Every game that ended is completed; the one under way when the peer
    // went is left begun, with no result, as a game quit in its middle. No
    // row exists before the first game has begun.
    const bool over = phase == QLatin1String("GameOver") || phase == QLatin1String("RematchAwaited")
        || phase == QLatin1String("RematchOffered");
    const bool underWay = gameId != 0 && !over;
    QCOMPARE(rows.size(), ended + (underWay ? 1 : 0));
    if (gameId != 0)
        QCOMPARE(rows.last().id, gameId);
    for (int i = 0; i < rows.size(); ++i) {
        const GameRow& row = rows.at(i);
        if (underWay && i == rows.size() - 1) {
            QCOMPARE(row.result, QString());
            QCOMPARE(row.throws, 0);
            QCOMPARE(row.points, 0);
        } else {
            QVERIFY2(row.result == QLatin1String("W") || row.result == QLatin1String("L"), qPrintable(row.result));
            QVERIFY(row.throws > 0);
        }
    }
    qInfo("lost in %s after %d game(s) ended", qPrintable(phase), ended);
}

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--copy") == 0)
        return runCopy(argc, argv);
    QApplication app(argc, argv);
    TestNetKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_netkill.moc"
