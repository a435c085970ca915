// Two copies of the program, each in its own process with its own settings
// and data folders, play over the loopback address. The test starts this same
// executable twice with "--copy": each copy runs the program's own start-up
// (Application::start, the new-player dialog, the main window, the database in
// its data folder), plays its side of a scripted game through its widgets and
// checks what its own window shows; it reports its score board on standard
// output. The test then compares the two boards and reads both databases.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/playerdialogs.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "net/chatwindow.h"
#include "net/connection.h"
#include "net/opponentdialog.h"
#include "support/copyprocess.h"
#include "support/fakeprompter.h"
#include "support/modal.h"
#include "support/silentsound.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

using namespace tavlo;

namespace {

const BoardPoint T20{0, 118};
const BoardPoint T19{-37, -112};
const BoardPoint S1{46, 143};
const BoardPoint D12{-115, 159};
const BoardPoint S20{0, 150};
const BoardPoint T15{96, -70};

// ---- One copy, in its own process ----------------------------------------

class Copy {
public:
    Copy(QString name, bool server, quint16 port)
        : m_name(std::move(name)), m_server(server), m_port(port)
    {
    }

    bool start()
    {
        Application::prepare(*qApp);
        m_app = std::make_unique<Application>(m_prompter, &m_sound);
        // The first start on a new machine asks for the player's name.
        const QString name = m_name;
        test::whenModal<NewUserDialog>([name](NewUserDialog* d) {
            d->nameEdit()->setText(name);
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        }, 40000);
        if (!m_app->start(QSize(1280, 1024)))
            return fail(QStringLiteral("start-up failed"));
        main()->parts().flow->setThrowInterval(1);
        main()->parts().flow->setReplayInterval(1);
        main()->parts().net->setListenAddress(QHostAddress::LocalHost);
        main()->parts().net->setRetryInterval(100);
        return QTest::qWaitForWindowExposed(main()) || fail(QStringLiteral("window not shown"));
    }

    MainWindow* main() const { return m_app->mainWindow(); }
    PlayPanel* panel() const { return main()->parts().play; }
    QString text() const { return panel()->gameText()->text(); }
    QString button() const { return panel()->startButton()->text(); }
    test::FakePrompter& prompter() { return m_prompter; }

    // Each step either holds or ends the copy with a message on standard
    // error naming what it waited for and what the window showed instead.
    bool fail(const QString& what)
    {
        std::fprintf(stderr, "%s: %s\n  text: %s\n  button: %s\n", qPrintable(m_name), qPrintable(what),
                     m_app && main() ? qPrintable(text()) : "", m_app && main() ? qPrintable(button()) : "");
        return false;
    }
    // Generous: under the sanitizers on a busy two-core machine a copy
    // starts and answers several times slower than here.
    bool waitFor(const std::function<bool()>& condition, const QString& what, int timeoutMs = 40000)
    {
        return QTest::qWaitFor(condition, timeoutMs) || fail(QStringLiteral("waited for ") + what);
    }
    bool textIs(const QString& expected)
    {
        return waitFor([&] { return text() == expected; }, QStringLiteral("the text \"%1\"").arg(expected));
    }

    void chooseGame(int button) { QTest::mouseClick(panel()->gameButton(button), Qt::LeftButton); }
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    void click(BoardPoint p)
    {
        QTest::mouseClick(main()->parts().board, Qt::LeftButton, {}, boardToPicture(p).toPoint());
    }

    // "Human Opponent", "Network Play", this copy's role, "Start Game"; both
    // copies then wait in the cork throw.
    bool connect()
    {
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
        return waitFor([&] { return button() == QLatin1String("Confirm Dart"); }, QStringLiteral("the cork throw"))
            && waitFor([&] { return main()->parts().net->isConnected(); }, QStringLiteral("the connection"));
    }

    bool corkDart(BoardPoint p)
    {
        click(p);
        if (!waitFor([&] { return panel()->startButton()->isEnabled(); }, QStringLiteral("the cork dart")))
            return false;
        press();
        return true;
    }

    // This copy's turn: mark the darts and confirm them.
    bool throwDarts(const QList<BoardPoint>& darts)
    {
        if (!waitFor([&] { return text().contains(QStringLiteral("Throw your darts")); }, QStringLiteral("my turn")))
            return false;
        for (const BoardPoint& p : darts)
            click(p);
        if (!waitFor([&] { return panel()->startButton()->isEnabled(); }, QStringLiteral("the darts confirmable")))
            return false;
        press();
        return true;
    }

    // The peer's turn, replayed on this copy's board: what it said before
    // "Ok" was pressed, or nothing when the replay never ended.
    std::optional<QString> watchTurn()
    {
        if (!waitFor([&] { return text().contains(QStringLiteral("(Click \"Ok\" to continue)")); },
                     QStringLiteral("the peer's turn replayed")))
            return std::nullopt;
        const QString shown = text();
        press();
        return shown;
    }

    bool sendChat(const QString& line)
    {
        main()->menus().showChat->trigger();
        main()->chatWindow()->messageBox()->setText(line);
        QTest::mouseClick(main()->chatWindow()->sendButton(), Qt::LeftButton);
        return true;
    }
    bool chatReceived(const QString& transcript)
    {
        return waitFor([&] { return main()->chatWindow()->transcript() == transcript; },
                       QStringLiteral("the chat transcript \"%1\"").arg(transcript));
    }

    // What the parent compares: both score boards as this copy shows them.
    void reportScores() const
    {
        QStringList fields;
        if (panel()->x01ScoreGroup()->isVisible()) {
            fields << panel()->playerScoreColumn()->text() << panel()->opponentScoreColumn()->text();
        } else {
            for (int i = 0; i < 7; ++i)
                fields << panel()->playerMarks(i)->text() + QLatin1Char('/') + panel()->playerPoints(i)->text();
            fields << panel()->playerTotal()->text();
            for (int i = 0; i < 7; ++i)
                fields << panel()->opponentMarks(i)->text() + QLatin1Char('/') + panel()->opponentPoints(i)->text();
            fields << panel()->opponentTotal()->text();
        }
        for (QString& f : fields)
            f.replace(QLatin1Char('\n'), QLatin1Char(','));
        std::printf("SCORES %s\n", qPrintable(fields.join(QLatin1Char(';'))));
        std::fflush(stdout);
    }

private:
    QString m_name;
    bool m_server;
    quint16 m_port;
    test::FakePrompter m_prompter;
    test::SilentSound m_sound;
    std::unique_ptr<Application> m_app;
};

#define STEP(condition)                                                                                       \
    do {                                                                                                      \
        if (!(condition)) {                                                                                   \
            std::fprintf(stderr, "failed at line %d: %s\n", __LINE__, #condition);                            \
            return false;                                                                                     \
        }                                                                                                     \
    } while (false)

const QString okPrompt = QStringLiteral("(Click \"Ok\")");

// 501, Ann at the server against Bob: Ann wins on her fourth turn, then both
// agree to play again; Bob sends a chat line and closes the connection.
bool play501(Copy& me, bool ann)
{
    // Bob picks 501 too, for its statistics box; the server's game rules.
    me.chooseGame(2);
    // Ticked for every new player.
    STEP(me.panel()->keepX01StatsBox()->isChecked());
    STEP(me.connect());
    STEP(me.panel()->x01ScoreGroup()->isVisible());
    STEP(me.panel()->opponentX01Name()->text() == (ann ? "Bob" : "Ann"));
    STEP(me.main()->parts().board->networkActiveLabel()->isVisible());

    STEP(me.corkDart(ann ? BoardPoint{0, 5} : BoardPoint{0, 30}));
    STEP(me.textIs(ann ? "\nBob's dart: 0.965\"\nAnn's dart: 0.16\"\n\nAnn goes first.\n" + okPrompt
                       : "\nAnn's dart: 0.16\"\nBob's dart: 0.965\"\n\nAnn goes first.\n" + okPrompt));
    me.press();

    const QString annFirst = QStringLiteral(
        "\nAnn threw: Triple 20, Triple 20, and Triple 20 for 180 points.\n\n(Click \"Ok\" to continue)");
    if (ann) {
        STEP(me.throwDarts({T20, T20, T20}));
        const auto bob1 = me.watchTurn();
        STEP(bob1 && bob1->startsWith("\nBob threw: "));
        STEP(me.throwDarts({T20, T20, T20}));
        const auto bob2 = me.watchTurn();
        STEP(bob2 && bob2->contains(" (dart(s) withheld)"));
        STEP(me.throwDarts({T20, T19, D12}));
        STEP(me.prompter().last().text == "Ann won!");
        STEP(me.button() == "Play Again");
    } else {
        STEP(me.watchTurn() == annFirst);
        STEP(me.panel()->opponentScoreColumn()->text() == "501\n321");
        STEP(me.throwDarts({S1, S1, S1}));
        const auto ann2 = me.watchTurn();
        STEP(ann2 && ann2->startsWith("\nAnn threw: "));
        STEP(me.throwDarts({S1}));
        const auto ann3 = me.watchTurn();
        STEP(ann3 && ann3->startsWith("\nAnn threw: "));
        STEP(me.prompter().last().text == "Ann won!");
        // Ann may already have asked to play again.
        STEP(me.text() == "\nAnn won that one.\n\nClick \"Play Again\" to play the same game, or "
                          "\"Quit Game\" to change options."
             || me.text() == "\nAnn wants to play again.\n\nClick \"Play Again\" to consent.");
    }
    me.reportScores();

    // Play again: Ann asks, Bob consents.
    if (ann) {
        me.press();
        STEP(me.text() == "\nStand By...\n\nWaiting for Bob to consent.");
    } else {
        STEP(me.textIs("\nAnn wants to play again.\n\nClick \"Play Again\" to consent."));
        me.press();
    }
    STEP(me.waitFor([&] { return me.button() == "Confirm Dart"; }, "the second game"));
    STEP(me.panel()->playerScoreColumn()->text() == "501");
    STEP(me.panel()->opponentScoreColumn()->text() == "501");

    if (ann) {
        STEP(me.chatReceived("Bob: see you\r\n"));
        STEP(me.textIs("Bob disconnected.  Click \"Quit Game\"."));
        STEP(!me.main()->parts().board->networkActiveLabel()->isVisible());
        QTest::mouseClick(me.panel()->quitButton(), Qt::LeftButton);
        STEP(me.button() == "Start Game");
    } else {
        STEP(me.sendChat("see you"));
        me.main()->menus().closeNet->trigger();
        STEP(me.button() == "Start Game");
        STEP(!me.main()->parts().net->isConnected());
    }
    return true;
}

// Cricket, Ann at the server: Bob begins, each throws one turn, then Bob
// quits; the connection stays open until Bob has seen Ann's chat line.
bool playCricket(Copy& me, bool ann)
{
    me.chooseGame(0);
    // Each player keeps the statistics of this game's darts, as every new
    // player does.
    STEP(me.panel()->keepCricketStatsBox()->isChecked());
    STEP(me.connect());
    STEP(me.panel()->cricketScoreGroup()->isVisible());
    STEP(me.corkDart(ann ? BoardPoint{0, 40} : BoardPoint{0, 4}));
    STEP(me.waitFor([&] { return me.text().endsWith("Bob goes first.\n" + okPrompt); }, "the cork result"));
    me.press();
    if (ann) {
        const auto bob = me.watchTurn();
        STEP(bob && bob->startsWith("\nBob threw: ") && !bob->contains("withheld"));
        STEP(me.throwDarts({T15, T15}));
        STEP(me.waitFor([&] { return me.button() == "Start Game"; }, "the game reset after Bob quit"));
        STEP(me.prompter().last().title == "Bob quit!");
        STEP(me.prompter().last().text
             == "\nBob quit the game abruptly.\n\nSet up another game, or use chat to sync up.");
        STEP(me.main()->parts().net->isConnected());
        STEP(me.sendChat("bye"));
        STEP(me.waitFor([&] { return !me.main()->parts().net->isConnected(); }, "Bob closing"));
    } else {
        STEP(me.throwDarts({T20, S20, S20}));
        const auto ann1 = me.watchTurn();
        STEP(ann1 && ann1->contains(" (dart(s) withheld)"));
        STEP(me.waitFor([&] { return me.text().contains("Throw your darts"); }, "my second turn"));
        me.reportScores();
        me.prompter().answers = {true};
        QTest::mouseClick(me.panel()->quitButton(), Qt::LeftButton);
        STEP(me.button() == "Start Game");
        STEP(me.main()->parts().net->isConnected());
        STEP(me.chatReceived("Ann: bye\r\n"));
        me.main()->menus().closeNet->trigger();
    }
    return true;
}

int runCopy(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString name = args.value(2);
    const bool server = args.value(3) == QLatin1String("server");
    const quint16 port = quint16(args.value(4).toUInt());
    const QString game = args.value(5);
    Copy me(name, server, port);
    if (!me.start())
        return 2;
    const bool ann = name == QLatin1String("Ann");
    const bool ok = game == QLatin1String("501") ? play501(me, ann) : playCricket(me, ann);
    return ok ? 0 : 1;
}

// ---- The test: two processes ----------------------------------------------

using Process = test::CopyProcess;

// The games rows of a copy's database: "type opponent result throws points",
// and how many of each game's darts lie in turns, oldest game first.
QStringList gameRows(const QString& file)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("select g.gametype, g.opponent, g.result, g.throws, g.points,"
                                  " (select count(*) from gamesdarts d where d.games_id = g.id and d.setseq > 0)"
                                  " from games g order by g.id"));
            while (q.next())
                rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString(), q.value(4).toString(), q.value(5).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    return rows;
}

} // namespace

class TestNetProcesses : public QObject {
    Q_OBJECT
private slots:
    void twoProgramsPlay501ToTheEndAndAgreeToPlayAgain();
    void twoProgramsPlayCricketUntilOneQuits();

private:
    bool play(const QString& game, Process& ann, Process& bob);
};

bool TestNetProcesses::play(const QString& game, Process& ann, Process& bob)
{
    const QString port = QString::number(test::freePort());
    ann.start({QStringLiteral("Ann"), QStringLiteral("server"), port, game});
    bob.start({QStringLiteral("Bob"), QStringLiteral("client"), port, game});
    const bool annDone = ann.finish();
    const bool bobDone = bob.finish();
    if (!annDone || !bobDone)
        qWarning("Ann:\n%s\nBob:\n%s", qPrintable(ann.errors), qPrintable(bob.errors));
    return annDone && bobDone;
}

void TestNetProcesses::twoProgramsPlay501ToTheEndAndAgreeToPlayAgain()
{
    Process ann, bob;
    QVERIFY(play(QStringLiteral("501"), ann, bob));
    // Each board, as its copy showed it at the end of the first game: the
    // same two columns, each on its own side.
    const QStringList annBoard = ann.reportedText(QStringLiteral("SCORES")).split(QLatin1Char(';'));
    const QStringList bobBoard = bob.reportedText(QStringLiteral("SCORES")).split(QLatin1Char(';'));
    QCOMPARE(annBoard, (QStringList{QStringLiteral("501,321,141,Winner!"), QStringLiteral("501,498,497")}));
    QCOMPARE(bobBoard, (QStringList{annBoard.at(1), annBoard.at(0)}));
    // Each database holds its own player's games against the other: the won
    // or lost game with its figures and darts, then the second game begun.
    QCOMPARE(gameRows(ann.database()),
             (QStringList{QStringLiteral("3 Bob W 9 501 9"), QStringLiteral("3 Bob  0 0 0")}));
    QCOMPARE(gameRows(bob.database()),
             (QStringList{QStringLiteral("3 Ann L 4 4 4"), QStringLiteral("3 Ann  0 0 0")}));
}

void TestNetProcesses::twoProgramsPlayCricketUntilOneQuits()
{
    Process ann, bob;
    QVERIFY(play(QStringLiteral("cricket"), ann, bob));
    QVERIFY(!bob.reportedText(QStringLiteral("SCORES")).isEmpty());
    QCOMPARE(gameRows(ann.database()), (QStringList{QStringLiteral("1 Bob  0 0 2")}));
    QCOMPARE(gameRows(bob.database()), (QStringList{QStringLiteral("1 Ann  0 0 3")}));
}

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--copy") == 0)
        return runCopy(argc, argv);
    QApplication app(argc, argv);
    TestNetProcesses test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_netprocesses.moc"
