// Two copies of the program play over a relay that forwards their messages
// and, drawn from a seeded random source, slips valid messages of every kind
// in between, while both users do whatever their windows offer. After every
// message and every action both copies must still offer a way on, their
// stored games must agree with what they show, and a peer's turn is shown
// only when it came while it was awaited.

#include "app/application.h"
#include "app/mainwindow.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "board/markerpictures.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "net/chatwindow.h"
#include "net/connection.h"
#include "net/opponentdialog.h"
#include "net/protocol.h"
#include "support/modal.h"
#include "support/testdatabase.h"
#include "support/windowundertest.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <memory>
#include <random>
#include <tuple>

using namespace tavlo;
using namespace tavlo::net;

namespace {

// Waits for the condition while the event loop runs, looking again at once
// rather than every ten milliseconds as QTest::qWaitFor does: a message on
// the local line is there within a fraction of that.
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs = 5000)
{
    // The condition may be evaluated twice in one pass, so it has to be harmless to repeat. It is
    // also tried before the clock is looked at, so something already true succeeds even with a
    // timeout of zero.
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Objects given to deleteLater() are not reliably deleted by processEvents() alone when no
        // outer event loop runs, so their deletion is asked for here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!condition())
            QThread::usleep(100);
    }
    return true;
}

// Port 0 lets the system pick an unused port. The probe stops listening when it leaves scope, so
// that Ann can listen on the number herself.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// What a user sees of one copy, read from its widgets.
enum class Shown { Idle, Starting, Cork, InGame, Over, Lost };

// These words go only into the failure texts that Seen::describe() builds. The step names that are
// counted come from Seen::stage().
const char* shownName(Shown s)
{
    switch (s) {
    case Shown::Idle: return "options";
    case Shown::Starting: return "starting";
    case Shown::Cork: return "cork";
    case Shown::InGame: return "game";
    case Shown::Over: return "game over";
    case Shown::Lost: return "connection lost";
    }
    return "?";
}

// A snapshot of one copy, filled by Copy::look(). The checks compare two of them, the one before
// an event and the one after, so it holds plain values and nothing that changes with the widgets.
struct Seen {
    Shown kind = Shown::Idle;
    QString caption;
    bool start = false;
    bool quit = false;
    QString text;
    bool board = false;
    bool closeNet = false;
    bool progress = false;
    // Can be true only while progress is true, as look() does not ask for the button otherwise.
    bool progressButton = false;
    bool connected = false;
    QString own;
    QString peer;
    // The cpip arrays are about the opponent's darts and the pip arrays about the user's own. The
    // index is the dart's place in the turn, 0 to 2.
    std::array<bool, 3> cpipShown{};
    std::array<QRectF, 3> opponentDarts;
    std::array<bool, 3> pipShown{};
    std::array<QRectF, 3> playerDarts;

    // The text has to match as a whole, with its leading line break, and no marker of the opponent
    // may be visible. A copy that shows the same text with a dart already on the board no longer
    // counts as waiting.
    bool waitingForTurn() const
    {
        return kind == Shown::InGame && text == QStringLiteral("\nWaiting for %1's darts...").arg(peer)
            && !cpipShown[0] && !cpipShown[1] && !cpipShown[2];
    }
    // Both the beginning and the closing prompt are required, so a text that names the peer's
    // darts but does not yet ask for the click is not taken for the finished display.
    bool peerTurnShown() const
    {
        return kind == Shown::InGame && text.startsWith(QStringLiteral("\n%1 threw").arg(peer))
            && text.endsWith(QStringLiteral("(Click \"Ok\" to continue)"));
    }
    // The enabled button is part of the condition: the text without a button to confirm it is not
    // a result the user can act on.
    bool corkResult() const
    {
        return kind == Shown::InGame && start && text.contains(QStringLiteral(" goes first"))
            && text.endsWith(QStringLiteral("(Click \"Ok\")"));
    }
    bool marking() const { return kind == Shown::InGame && board; }
    // These are the two kinds for which check() demands that the newest games row has no result
    // yet.
    bool inProgress() const { return kind == Shown::Cork || kind == Shown::InGame; }
    int darts() const { return int(pipShown[0]) + int(pipShown[1]) + int(pipShown[2]); }
    // The step of the game a user would say the copy is at.
    QString stage() const
    {
        // The returned names are the keys of the stage counts, and the list at the end of the test
        // repeats them letter by letter. A name changed here has to be changed there too.
        switch (kind) {
        case Shown::Idle: return QStringLiteral("options");
        case Shown::Starting: return QStringLiteral("setting up");
        case Shown::Cork: return start ? QStringLiteral("cork to confirm") : QStringLiteral("cork to throw");
        case Shown::Lost: return QStringLiteral("peer gone");
        case Shown::Over:
            if (text.contains(QStringLiteral("Stand By")))
                return QStringLiteral("play again awaited");
            if (text.contains(QStringLiteral("wants to play again")))
                return QStringLiteral("peer asks to play again");
            return QStringLiteral("game over");
        case Shown::InGame: break;
        }
        // From here on the kind is InGame and the text decides. The first match wins, so a cork
        // result is named as such even if the board should take clicks at that moment.
        if (waitingForTurn())
            return QStringLiteral("peer's turn awaited");
        if (peerTurnShown())
            return QStringLiteral("peer's turn shown");
        if (corkResult())
            return QStringLiteral("cork result");
        if (marking())
            return QStringLiteral("own turn");
        if (text.contains(QStringLiteral("cork dart...")))
            return QStringLiteral("peer's cork awaited");
        if (text.contains(QStringLiteral("to click \"Ok\"...")))
            return QStringLiteral("peer's cork Ok awaited");
        // Counted like the rest, but not among the steps the test demands.
        return QStringLiteral("other");
    }
    QString describe() const
    {
        const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
        // All values go in with a single arg() call, which fills every place at once. A percent
        // sign followed by a digit in the game text is therefore left alone. Line breaks are
        // written out as \n to keep the description on one line.
        return QStringLiteral("[%1, button \"%2\"%3, quit %4, board %5, close %6, progress %7, text %8]")
            .arg(QLatin1String(shownName(kind)), caption, start ? QStringLiteral(" enabled") : QString(), onOff(quit),
                 onOff(board), onOff(closeNet), progress ? QStringLiteral("up") : QStringLiteral("down"),
                 QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
    }
};

// One row of the games table. An empty result means that the game is unfinished, and "W" or "L"
// tells how it ended for this copy's own user.
struct GameRow {
    int id = 0;
    QString result;
    friend bool operator==(const GameRow&, const GameRow&) = default;
};
// One row of the gamesdarts table. Turn 0 marks the cork dart, and dart counts from 0 to 2 within
// a turn. Comparing the coordinates exactly is right here, since an untouched row reads back with
// the same values.
struct DartRow {
    int id = 0;
    int game = 0;
    int turn = 0;
    int dart = 0;
    double x = 0;
    double y = 0;
    friend bool operator==(const DartRow&, const DartRow&) = default;
};

// One copy of the program with its own folders, database and window, and
// what the test has seen of it so far.
struct Copy {
    QString name;
    bool server = false;
    // Members are destroyed in reverse order: first the spy, then the window, and the environment
    // with its folders last. Keep env above w and received.
    std::unique_ptr<test::TestEnvironment> env;
    test::WindowUnderTest w;
    // Its size is the number of messages this copy has handled. deliver() watches it grow to know
    // when a message has been dealt with.
    std::unique_ptr<QSignalSpy> received;

    // The snapshot and the rows as check() last found them. The next check uses them as the state
    // before the event.
    Seen seen;
    QList<GameRow> games;
    QList<DartRow> darts;
    // The turn the copy now waits for: whether a SET came for it yet.
    bool turnSent = false;
    // The turn the copy still owes its user. deliver() sets it, and check() takes it away when the
    // turn is shown or the peer is gone.
    std::optional<TurnDarts> expectedTurn;
    // The darts of the user's turn as confirmed by the last action.
    std::optional<Seen> confirmed;
    // Counters for the coverage line only. No check depends on them.
    int replays = 0;
    int gamesOver = 0;
    int gamesBegun = 0;

    bool open()
    {
        env = std::make_unique<test::TestEnvironment>();
        if (!w.showWindowWithPlayer(*env, name))
            return false;
        // The peer's darts are replayed at once rather than one a second.
        w.main->parts().flow->setReplayInterval(1);
        // Every dart of the user's own turns is stored with its target.
        panel()->keepX01StatsBox()->setChecked(true);
        // The spy needs the connection object of an existing window, so it is made only after the
        // window has been shown.
        received = std::make_unique<QSignalSpy>(net(), &NetConnection::messageReceived);
        return true;
    }
    PlayPanel* panel() const { return w.main->parts().play; }
    NetConnection* net() const { return w.main->parts().net; }
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    void click(BoardPoint p)
    {
        // The point is turned into picture coordinates and rounded to a whole pixel, so the dart
        // lands close to the given point but rarely exactly on it.
        QTest::mouseClick(w.main->parts().board, Qt::LeftButton, {}, boardToPicture(p).toPoint());
    }
    // "Start Game" against a network peer in the copy's role.
    void startNetwork(quint16 port)
    {
        QTest::mouseClick(panel()->opponentButton(1), Qt::LeftButton);
        const bool asServer = server;
        // The handler that fills in the dialog is set up before press(), because the dialog is
        // opened by that click. The role and the port are captured by value, so the handler
        // depends on no local variable.
        test::whenModal<OpponentNameDialog>([asServer, port](OpponentNameDialog* d) {
            // A click on a box that is already checked would switch network play off.
            if (!d->networkPlayBox()->isChecked())
                d->networkPlayBox()->click();
            (asServer ? d->serverButton() : d->clientButton())->click();
            // The ports of both roles are filled in, so the same lines serve the server and the
            // client.
            d->serverPortEdit()->setText(QString::number(port));
            d->clientHostEdit()->setText(QStringLiteral("127.0.0.1"));
            d->clientPortEdit()->setText(QString::number(port));
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        });
        press();
    }

    // Only reads the widgets and changes nothing, so it may be called at any time, also inside a
    // wait condition.
    Seen look() const
    {
        Seen s;
        PlayPanel* p = panel();
        s.caption = p->startButton()->text();
        s.start = p->startButton()->isEnabled();
        s.quit = p->quitButton()->isEnabled();
        s.text = p->gameText()->text();
        s.board = w.main->parts().board->takesClicks();
        s.closeNet = w.main->menus().closeNet->isEnabled();
        s.progress = net()->progressWindow() && net()->progressWindow()->isVisible();
        s.progressButton = s.progress && net()->progressButton()->isEnabled();
        s.connected = net()->isConnected();
        s.own = p->sideName(Side::Player);
        s.peer = p->sideName(Side::Opponent);
        for (int i = 0; i < 3; ++i) {
            s.cpipShown[i] = w.main->parts().markers.opponentDarts[i].visible;
            s.opponentDarts[i] = w.main->parts().markers.opponentDarts[i].rect;
            s.pipShown[i] = w.main->parts().markers.playerDarts[i].visible;
            s.playerDarts[i] = w.main->parts().markers.playerDarts[i].rect;
        }
        // A lost connection is recognised by its text and not by the button's caption, so it has
        // to be tested before the captions, which would otherwise sort it under another kind.
        if (p->gameText()->isVisible() && s.text.endsWith(QStringLiteral("Click \"Quit Game\".")) && !s.start)
            s.kind = Shown::Lost;
        else if (s.caption == QLatin1String("Start Game"))
            s.kind = s.start ? Shown::Idle : Shown::Starting;
        else if (s.caption == QLatin1String("Confirm Dart"))
            s.kind = Shown::Cork;
        else if (s.caption == QLatin1String("Play Again"))
            s.kind = Shown::Over;
        else
            s.kind = Shown::InGame;
        return s;
    }

    QList<GameRow> storedGames() const
    {
        QList<GameRow> rows;
        // Ordering by id puts the newest game last, and the checks rely on that whenever they use
        // last(). A null result reads as an empty string and so as an unfinished game.
        QSqlQuery q = test::runFixture(*w.db, QStringLiteral("select id, result from games order by id"));
        while (q.next())
            rows.append({q.value(0).toInt(), q.value(1).toString()});
        return rows;
    }
    QList<DartRow> storedDarts() const
    {
        QList<DartRow> rows;
        // The columns are selected in the order of DartRow's members, because the rows are built
        // by position below.
        QSqlQuery q = test::runFixture(
            *w.db, QStringLiteral("select id, games_id, setseq, dartseq, x, y from gamesdarts order by id"));
        while (q.next())
            rows.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                         q.value(4).toDouble(), q.value(5).toDouble()});
        return rows;
    }
    QString lastWinner() const
    {
        // Searched from the newest message back, so an earlier game's winner is not reported.
        // Cutting the five characters of " won!" from "Ann won!" leaves "Ann". Without any such
        // message the result is empty.
        for (auto it = w.prompter->shown.crbegin(); it != w.prompter->shown.crend(); ++it) {
            if (it->kind == test::Shown::Alert && it->text.endsWith(QStringLiteral(" won!")))
                return it->text.chopped(5);
        }
        return {};
    }
};

bool near(BoardPoint a, BoardPoint b)
{
    // A dart's position is derived from its marker's rectangle and back, so tiny rounding
    // differences are allowed for.
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6;
}

// The relay's two ends: Bea calls it, and it calls Ann. What each copy sends
// waits in the relay until the test hands it on.
struct Relay {
    // Listens for Bea during the whole run, while Ann gets a new port for every session.
    QTcpServer server;
    // Null while there is no connection. The relay owns both sockets, and drop() is what releases
    // them.
    QTcpSocket* toAnn = nullptr;
    QTcpSocket* toBea = nullptr;
    // One reader for each direction, so that an unfinished message from one copy cannot run
    // together with what the other sends.
    MessageReader fromAnnReader, fromBeaReader;
    QStringList fromAnn, fromBea;

    // Takes what has come; true when anything did.
    bool poll()
    {
        bool came = false;
        for (auto [s, reader, box] : {std::tuple{toAnn, &fromAnnReader, &fromAnn},
                                      std::tuple{toBea, &fromBeaReader, &fromBea}}) {
            // The socket pointers are copied into the tuples, while reader and box point at the
            // members, so what is read ends up in the relay itself.
            if (!s)
                continue;
            // With a timeout of 0 this fetches what has already arrived without waiting and
            // without a turn of the event loop.
            if (!s->bytesAvailable() && s->state() == QAbstractSocket::ConnectedState)
                s->waitForReadyRead(0);
            // The state is not asked here, so bytes that were received before the other side
            // closed are still taken.
            if (s->bytesAvailable()) {
                *box << reader->feed(s->readAll());
                came = true;
            }
        }
        return came;
    }
    static bool open(QTcpSocket* s) { return s && s->state() == QAbstractSocket::ConnectedState; }
    // Takes the pointer by reference to set the owner's variable to null. A second call then does
    // nothing, and open() answers false from then on.
    void drop(QTcpSocket*& s)
    {
        if (!s)
            return;
        // abort() closes at once and discards what was not yet written. deleteLater() leaves the
        // object alive until pending events for it are done with.
        s->abort();
        s->deleteLater();
        s = nullptr;
    }
    void reset()
    {
        drop(toAnn);
        drop(toBea);
        // Half a message or an undelivered one from the old session must not turn up in the next.
        fromAnnReader.reset();
        fromBeaReader.reset();
        fromAnn.clear();
        fromBea.clear();
    }
};

BoardPoint randomPoint(std::mt19937& rng)
{
    // Triple 20 half the time, else single 20, single 1, triple 19,
    // double 12, the bull, triple 15 and double 20.
    static const QList<BoardPoint> good = {{0, 118},   {0, 118},    {0, 118}, {0, 118},   {0, 118},
                                           {0, 118},   {0, 118},    {0, 150}, {46, 143},  {-37, -112},
                                           {-115, 159}, {0, 3},     {96, -70}, {0, 165}};
    // Values 0 to 6 take a point from the list, 7 a point off the board and 8 or 9 any point of a
    // square around the board. Triple 20 thus comes up in about 35 of 100 draws, half of the 70
    // that use the list.
    std::uniform_int_distribution<int> pick(0, 9);
    const int kind = pick(rng);
    if (kind < 7)
        return good.at(std::uniform_int_distribution<int>(0, int(good.size()) - 1)(rng));
    if (kind == 7) // off the board, on the picture
        return {std::uniform_real_distribution<double>(-250, 250)(rng), 235};
    std::uniform_real_distribution<double> coord(-175, 175);
    // Inside braces the two draws are made from left to right. That fixes x before y, and with it
    // the course a seed takes.
    return {coord(rng), coord(rng)};
}

// Where a user who plays to win aims the next dart of the turn: at the
// open cricket numbers, or at what finishes the '01 score shown.
BoardPoint aimedPoint(const Copy& c, std::mt19937& rng)
{
    const auto at = [](int multiplier, int number) { return aimPoint(DartScore{multiplier, number}); };
    // Without the '01 scores on show the game is cricket, and the aim is the triple of a random
    // number from 15 to 20.
    if (!c.panel()->x01ScoreGroup()->isVisible())
        return at(3, 15 + std::uniform_int_distribution<int>(0, 5)(rng));
    int left = c.panel()->playerScoreColumn()->text().section(QLatin1Char('\n'), -1).toInt();
    if (left <= 0)
        return at(3, 20);
    const Markers& playerDarts = c.w.main->parts().markers.playerDarts;
    // The column does not yet count the darts marked in this turn, so their points are taken off
    // here. With 181 left and one triple 20 marked, the next dart is aimed for 121.
    for (const Marker& m : playerDarts) {
        if (m.visible)
            left -= markerScore(m.rect).points();
    }
    const bool doubleOut = c.panel()->doubleOutBox()->isChecked();
    // Until the user has doubled in, only a double counts, so the score left does not matter.
    if (c.panel()->gameText()->text().contains(QStringLiteral("not yet doubled in")))
        return at(2, 20);
    if (left == 50)
        return at(2, bullNumber);
    // Any even rest up to 40 can be finished with one double, for example 32 with double 16. This
    // holds with and without the double-out rule.
    if (left <= 40 && left % 2 == 0 && left > 0)
        return at(2, left / 2);
    // Even rests were dealt with above, so this meets odd ones only, such as 17 with the single
    // 17.
    if (!doubleOut && left <= 20 && left > 0)
        return at(1, left);
    // Finishes with a triple where possible: 57 with triple 19, 45 with triple 15.
    if (!doubleOut && left <= 60 && left % 3 == 0 && left > 0)
        return at(3, left / 3);
    if (left > 60)
        return at(3, 20);
    // Leave a double.
    const int rest = left - 32;
    if (rest > 0 && rest <= 20)
        return at(1, rest);
    // Other rests lose one point: 9 becomes 8, which double 4 finishes. With 1 or less nothing
    // useful can be hit, and the dart goes at the single 20.
    return at(1, left > 1 ? 1 : 20);
}

// Holds both copies, the relay and the random source, and plays sessions until enough events have
// passed or a check fails. Every check reports through fail(), and every loop looks at m_failure,
// so the run stops soon after the first failure.
class Run {
public:
    explicit Run(quint32 seed) : m_seed(seed), m_rng(seed)
    {
        m_ann.name = QStringLiteral("Ann");
        m_ann.server = true;
        m_bea.name = QStringLiteral("Bea");
    }

    // Plays until `steps` events have been checked; empty when every check
    // held, else what failed and the events before it.
    QString play(int steps)
    {
        // Evaluated from left to right, so the relay starts to listen only when both windows are
        // open.
        if (!m_ann.open() || !m_bea.open() || !m_relay.server.listen(QHostAddress::LocalHost, 0))
            return QStringLiteral("the copies did not open");
        // check() treats this snapshot as the state before the first event.
        m_ann.seen = m_ann.look();
        m_bea.seen = m_bea.look();
        while (m_step < steps && m_failure.isEmpty()) {
            if (!startSession())
                break;
            // Some sessions end soon after they start, some run long.
            static const double closing[] = {0.1, 0.6, 3.0};
            // Scales the weights of closing, giving up and breaking the line. It is drawn once per
            // session, so a session is short or long as a whole.
            m_closeWeight = closing[below(3)];
            while (m_step < steps && m_failure.isEmpty() && !m_sessionOver)
                step();
            // When the steps run out in the middle of a session, one of the users still closes it.
            // The way out is then checked for the last session too.
            if (m_failure.isEmpty() && !m_sessionOver)
                closeBy(below(2) ? m_ann : m_bea);
            if (m_failure.isEmpty())
                endSession();
        }
        if (!m_failure.isEmpty())
            return QStringLiteral("seed %1, step %2: %3\nlast events:\n%4")
                .arg(m_seed).arg(m_step).arg(m_failure, m_log.join(QLatin1Char('\n')));
        return {};
    }

    QString coverage() const
    {
        return QStringLiteral("seed %1: %2 steps, %3 sessions, games begun %4/%5, peer turns shown %6/%7, "
                              "games over %8/%9, connections lost %10, injected %11, trace %12")
            .arg(m_seed).arg(m_step).arg(m_sessions)
            .arg(m_ann.gamesBegun).arg(m_bea.gamesBegun).arg(m_ann.replays).arg(m_bea.replays)
            .arg(m_ann.gamesOver).arg(m_bea.gamesOver).arg(m_lost).arg(m_injected)
            .arg(QString::fromLatin1(m_trace.result().toHex().left(8)))
            + stageCounts();
    }
    QString stageCounts() const
    {
        QString out;
        // QMap keeps its keys sorted, so the lists of two runs can be compared line by line.
        for (auto it = m_stages.cbegin(); it != m_stages.cend(); ++it)
            out += QStringLiteral("\n  %1: %2").arg(it.key()).arg(it.value());
        return out;
    }
    // How often the copies came to each step of a game, out of all there are.
    const QMap<QString, int>& stages() const { return m_stages; }

private:
    // Returns 0 to n - 1, so n must be at least 1. All chance in the run comes from m_rng: one
    // draw more, or two in another order, changes everything that follows for the same seed.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(m_rng); }

    void log(const QString& line)
    {
        m_log << QStringLiteral("%1: %2").arg(m_step).arg(line);
        // The line goes into the digest before older ones are dropped, so the digest covers the
        // whole run although only the last 40 lines are kept.
        m_trace.addData(m_log.last().toUtf8());
        if (m_log.size() > 40)
            m_log.removeFirst();
    }
    void fail(const QString& why)
    {
        // Keeps the first reason. Later ones are often only its consequences.
        if (m_failure.isEmpty())
            m_failure = why;
    }
    Copy& other(Copy& c) { return &c == &m_ann ? m_bea : m_ann; }
    // Returns a reference to the relay's own pointer, so that dropping a copy's end also clears it
    // there.
    QTcpSocket*& end(Copy& c) { return &c == &m_ann ? m_relay.toAnn : m_relay.toBea; }
    // These are the messages waiting to be handed to c, not those it sent: for Ann it is what came
    // from Bea.
    QStringList& outbox(Copy& c) { return &c == &m_ann ? m_relay.fromBea : m_relay.fromAnn; }

    // Lets what the copies did reach the relay.
    void pump()
    {
        // What a copy wrote is on the line once its socket is flushed, small
        // messages are not held back for the acknowledgement of earlier
        // ones, and what is on the line the relay reads at once: the same
        // seed takes the same course however busy the machine is.
        for (int quiet = 0, round = 0; quiet < 2 && round < 100; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            for (Copy* c : {&m_ann, &m_bea}) {
                // The copies' sockets are found as children of their main windows, so the flushing
                // needs no access to the connection's internals.
                for (QTcpSocket* s : c->w.main->findChildren<QTcpSocket*>()) {
                    if (s->state() != QAbstractSocket::ConnectedState)
                        continue;
                    if (s->socketOption(QAbstractSocket::LowDelayOption).toInt() != 1)
                        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                    s->flush();
                }
            }
            bool came = false;
            while (m_relay.poll())
                came = true;
            quiet = came ? 0 : quiet + 1;
        }
    }

    // ---- A session: one connection through the relay --------------------

    bool startSession()
    {
        // The order is fixed: Ann has to listen before the relay can call her, and the relay is
        // connected to her before Bea calls it. Every wait that fails ends the run with its own
        // message.
        ++m_sessions;
        m_sessionOver = false;
        // Also drops sockets left from the session before, so both pointers are null when the new
        // ones are made.
        m_relay.reset();
        chooseGame(m_ann);
        const quint16 port = freePort();
        m_ann.net()->setListenAddress(QHostAddress::LocalHost);
        m_ann.startNetwork(port);
        log(QStringLiteral("session %1: Ann serves").arg(m_sessions));
        m_relay.toAnn = new QTcpSocket;
        m_relay.toAnn->connectToHost(QHostAddress::LocalHost, port);
        m_relay.toAnn->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The system completes the connection as soon as Ann's port listens. Ann herself takes it
        // only when her events run, which is what the second wait provides.
        if (!m_relay.toAnn->waitForConnected(3000)
            || !waitFor([&] { return m_ann.net()->isConnected(); }, 5000)) {
            fail(QStringLiteral("the relay could not reach Ann"));
            return false;
        }
        m_bea.startNetwork(m_relay.server.serverPort());
        if (!waitFor([&] { return m_relay.server.hasPendingConnections(); }, 5000)) {
            fail(QStringLiteral("Bea did not call the relay"));
            return false;
        }
        m_relay.toBea = m_relay.server.nextPendingConnection();
        // A socket from nextPendingConnection() belongs to the server. Without its parent it
        // belongs to the relay alone, as the one to Ann does, and drop() can treat both alike.
        m_relay.toBea->setParent(nullptr);
        m_relay.toBea->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (!waitFor([&] { return m_bea.net()->isConnected(); }, 5000)) {
            fail(QStringLiteral("Bea's call did not go through"));
            return false;
        }
        // Checks both copies once before the first random event, so a fault in connecting is not
        // blamed on that event.
        afterEvent();
        return m_failure.isEmpty();
    }

    // The options of the next game the user starts: mostly a short 301.
    void chooseGame(Copy& c)
    {
        const int pick = below(10);
        // Of ten values 0 gives cricket, 1 the third game button and the other eight the second
        // one.
        const int game = pick == 0 ? 0 : pick == 1 ? 2 : 1;
        QTest::mouseClick(c.panel()->gameButton(game), Qt::LeftButton);
        if (game == 0) {
            QTest::mouseClick(c.panel()->cricketFormButton(below(2)), Qt::LeftButton);
            return;
        }
        const bool doubleIn = below(8) == 0;
        const bool doubleOut = below(8) == 0;
        // The boxes keep their state between games, so a click is made only where the wanted state
        // differs.
        if (c.panel()->doubleInBox()->isChecked() != doubleIn)
            c.panel()->doubleInBox()->click();
        if (c.panel()->doubleOutBox()->isChecked() != doubleOut)
            c.panel()->doubleOutBox()->click();
    }

    // The user closes the connection, or gives the attempt up.
    void closeBy(Copy& c)
    {
        const Seen s = c.look();
        // The order matters: with the progress window up the attempt is given up there, and the
        // menu is used only otherwise.
        if (s.progress && s.progressButton) {
            log(c.name + QStringLiteral(" gives the attempt up"));
            c.net()->progressButton()->click();
        } else if (s.closeNet) {
            log(c.name + QStringLiteral(" closes the connection"));
            c.w.main->menus().closeNet->trigger();
        } else {
            // Nothing to close from here: the line breaks.
            breakLine();
            return;
        }
        QTcpSocket*& mine = end(c);
        // Pumping inside the condition lets the copy's socket really close and the relay notice
        // it. mine is a reference, so it shows the relay's current pointer.
        if (!waitFor([&] { pump(); return !Relay::open(mine); }, 5000)) {
            fail(c.name + QStringLiteral(" closed, but the connection stayed open"));
            return;
        }
        afterEvent();
        if (!m_failure.isEmpty())
            return;
        // The user who closed has to be back at the options at once, with no connection, no entry
        // to close one and no sign of a network game on the board.
        const Seen now = c.look();
        if (now.kind != Shown::Idle || now.closeNet || now.connected
            || c.w.main->parts().board->networkActiveLabel()->isVisible())
            fail(c.name + QStringLiteral(" closed and is not back at the options: ") + now.describe());
        // A relay hands on what was sent before the close, or the line
        // loses it.
        Copy& peer = other(c);
        if (below(2)) {
            // What waits for the peer here was sent by the copy that closed. It is delivered in
            // order and checked message by message, just as during the session.
            while (m_failure.isEmpty() && !outbox(peer).isEmpty() && Relay::open(end(peer))) {
                deliver(peer, outbox(peer).takeFirst(), false);
                if (m_failure.isEmpty())
                    afterEvent();
            }
        }
        if (!m_failure.isEmpty())
            return;
        log(QStringLiteral("the relay closes on ") + peer.name);
        m_relay.drop(end(peer));
        // endSession() passes over this copy: it closed on purpose and must not report a lost
        // peer.
        m_closer = &c;
        m_sessionOver = true;
    }

    void breakLine()
    {
        log(QStringLiteral("the line breaks"));
        m_relay.drop(m_relay.toAnn);
        m_relay.drop(m_relay.toBea);
        // Nobody closed, so endSession() expects both copies to report the loss.
        m_closer = nullptr;
        m_sessionOver = true;
    }

    // Each copy whose peer went shows so and leads back to the options.
    void endSession()
    {
        // Counts every session that ended, whether by a user's hand or by a broken line.
        ++m_lost;
        for (Copy* c : {&m_ann, &m_bea}) {
            if (c == m_closer)
                continue;
            const QString ending = QStringLiteral(" disconnected.  Click \"Quit Game\".");
            if (!waitFor([&] { return c->look().kind == Shown::Lost; }, 5000)) {
                // The general checks run first here. If they find something, their more exact
                // reason is kept, because fail() ignores later ones.
                afterEvent();
                fail(c->name + QStringLiteral(" was not told that its peer went: ") + c->look().describe());
                return;
            }
            afterEvent();
            if (!m_failure.isEmpty())
                return;
            const Seen s = c->look();
            // The loss has to leave exactly one way: the message on show and "Quit Game" enabled,
            // while closing, chat, progress and the network sign are all gone.
            if (!s.text.endsWith(ending) || !c->panel()->gameText()->isVisible() || !s.quit || s.closeNet
                || c->w.main->menus().showChat->isEnabled() || c->w.main->parts().board->networkActiveLabel()->isVisible()
                || s.progress || s.connected) {
                fail(c->name + QStringLiteral(" has no clean way out after the peer went: ") + s.describe());
                return;
            }
            log(c->name + QStringLiteral(" clicks Quit Game after the loss"));
            QTest::mouseClick(c->panel()->quitButton(), Qt::LeftButton);
            afterEvent();
            const Seen back = c->look();
            if (back.kind != Shown::Idle || c->panel()->gameText()->isVisible())
                fail(c->name + QStringLiteral(" did not get back to the options: ") + back.describe());
        }
        m_closer = nullptr;
        m_relay.reset();
    }

    // ---- One random event --------------------------------------------------

    struct Choice {
        // Weights are relative to each other and need not add up to anything.
        double weight;
        std::function<void()> act;
    };

    void step()
    {
        ++m_step;
        // Brings in what the copies have sent, so that the choices below are made from complete
        // outboxes.
        pump();
        QList<Choice> choices;
        for (Copy* c : {&m_ann, &m_bea}) {
            // The message is taken out when the choice is carried out, not when it is listed.
            // Those not chosen stay in the outbox in their order.
            if (!outbox(*c).isEmpty() && Relay::open(end(*c)))
                choices.append({6, [this, c] { deliver(*c, outbox(*c).takeFirst(), false); }});
            if (Relay::open(end(*c)))
                choices.append({0.6, [this, c] { inject(*c); }});
            userChoices(*c, choices);
        }
        // Always on the list, so there is at least one choice and the total is above zero.
        choices.append({0.03 * m_closeWeight, [this] { breakLine(); }});
        double total = 0;
        for (const Choice& ch : choices)
            total += ch.weight;
        // A point is drawn on a line as long as all weights together, and the weights are taken
        // off until it is used up. With weights 6, 0.6 and 5 a draw of 8 goes to 2, then 1.4, then
        // below zero: the third is chosen.
        double at = uniform() * total;
        for (const Choice& ch : choices) {
            at -= ch.weight;
            if (at <= 0) {
                ch.act();
                break;
            }
        }
        // After a session has ended the copies are checked in closeBy() and endSession(), which
        // wait for the loss to be shown.
        if (m_failure.isEmpty() && !m_sessionOver)
            afterEvent();
        // Only a user closes a connection here; nothing else may end it.
        if (m_failure.isEmpty() && !m_sessionOver) {
            for (Copy* c : {&m_ann, &m_bea}) {
                if (!Relay::open(end(*c)) && !m_sessionOver)
                    fail(c->name + QStringLiteral("'s connection ended by itself: ") + c->look().describe());
            }
        }
    }

    void userChoices(Copy& c, QList<Choice>& choices)
    {
        const Seen s = c.look();
        // While the progress window is up, giving up is the only thing offered to the user, and
        // only if its button is enabled.
        if (s.progress) {
            if (s.progressButton)
                choices.append({0.3 * m_closeWeight, [this, &c] { closeBy(c); }});
            return;
        }
        Copy* cp = &c;
        if (s.start) {
            double weight = 5;
            // Three marked darts are mostly confirmed at once. The smaller weight for fewer lets
            // some turns be confirmed early, even with no dart at all.
            if (s.kind == Shown::InGame && s.board)
                weight = s.darts() >= 3 ? 10 : 2;
            if (s.kind == Shown::Idle) {
                // A user whose peer has begun a game waits for it, mostly.
                const Seen peer = other(c).look();
                // A message waiting for this copy counts as well, as the peer's game may be
                // announced in it.
                const bool peerBegan = peer.inProgress() || !outbox(c).isEmpty();
                if (s.connected)
                    choices.append({peerBegan ? 0.2 : 3.0, [this, cp] {
                        chooseGame(*cp);
                        log(cp->name + QStringLiteral(" starts a game"));
                        // Connected already: the dialog's port is not called.
                        cp->startNetwork(1);
                    }});
            } else {
                choices.append({weight, [this, cp] { pressStart(*cp); }});
            }
        }
        // With three darts marked in a turn there are no more clicks on the board. In the cork a
        // second click stays possible but rarer once a dart can be confirmed.
        if (s.board && !(s.kind == Shown::InGame && s.darts() >= 3))
            choices.append({s.kind == Shown::Cork && s.start ? 1.0 : 10.0, [this, cp] {
                // In an own turn three of four darts are aimed, so that games come to an end. The
                // random quarter brings misses and odd scores.
                const BoardPoint p = below(4) != 0 && cp->seen.marking() ? aimedPoint(*cp, m_rng) : randomPoint(m_rng);
                log(cp->name + QStringLiteral(" clicks the board at %1,%2").arg(p.x).arg(p.y));
                cp->click(p);
            }});
        // A user whom nothing lets go on loses patience and quits.
        const auto waits = [this](Copy& x) {
            const Seen seen = x.look();
            // Waiting means that the user can do nothing and no message is on its way to change
            // that.
            return !seen.start && !seen.board && outbox(x).isEmpty();
        };
        const bool stuck = waits(c) && waits(other(c));
        // Normally quitting is rare. When both copies wait it becomes likely, or the session would
        // stand still. After a loss the click belongs to endSession().
        if (s.quit && s.kind != Shown::Lost)
            choices.append({stuck ? 1.0 : 0.08, [this, cp] {
                const bool yes = below(8) != 0;
                log(cp->name + QStringLiteral(" clicks Quit Game and answers %1").arg(yes ? "yes" : "no"));
                // The answer is laid ready before the click, which brings up the question.
                // Clearing it afterwards keeps an answer nobody asked for from serving a later
                // question.
                cp->w.prompter->answers = {yes};
                QTest::mouseClick(cp->panel()->quitButton(), Qt::LeftButton);
                cp->w.prompter->answers.clear();
            }});
        if (s.closeNet)
            choices.append({0.15 * m_closeWeight, [this, cp] { closeBy(*cp); }});
        if (c.w.main->menus().showChat->isEnabled())
            choices.append({0.1, [this, cp] {
                log(cp->name + QStringLiteral(" chats"));
                cp->w.main->chatWindow()->messageBox()->setText(QStringLiteral("hello %1").arg(m_step));
                QTest::mouseClick(cp->w.main->chatWindow()->sendButton(), Qt::LeftButton);
            }});
    }

    void pressStart(Copy& c)
    {
        const Seen s = c.look();
        log(c.name + QStringLiteral(" clicks \"%1\"").arg(s.caption));
        // The darts have to be noted before the press, which may clear them. check() compares the
        // rows written for the turn with this snapshot.
        if (s.marking())
            c.confirmed = s;
        c.press();
    }

    // A valid message of any kind, as a peer out of step might send it.
    Message randomMessage(const Copy& to)
    {
        const QString peerName = &to == &m_ann ? m_bea.name : m_ann.name;
        // Half of the markers belong to points from randomPoint(). The rest are the pair -1, -1 or
        // lie to the left, above or to the right of the picture, within the limits the protocol
        // sets.
        const auto marker = [this]() -> MarkerPosition {
            switch (below(8)) {
            case 0:
                return {-1, -1};
            case 1:
                return {std::uniform_real_distribution<double>(minMarkerCoordinate, -31)(m_rng),
                        std::uniform_real_distribution<double>(0, 460)(m_rng)};
            case 2:
                return {std::uniform_real_distribution<double>(0, 460)(m_rng),
                        std::uniform_real_distribution<double>(minMarkerCoordinate, -31)(m_rng)};
            case 3:
                return {std::uniform_real_distribution<double>(460, maxMarkerCoordinate)(m_rng),
                        std::uniform_real_distribution<double>(0, 460)(m_rng)};
            default: {
                const QPointF corner = markerRect(randomPoint(m_rng), markerSize, markerSize).topLeft();
                return {corner.x(), corner.y()};
            }
            }
        };
        // Every kind, the ones that end or replace a game less often.
        static const std::discrete_distribution<int>::param_type kinds({10, 5, 10, 10, 25, 0, 7, 3, 7});
        switch (std::discrete_distribution<int>(kinds)(m_rng)) {
        case 0:
            // Half the time the peer greets with its real name, otherwise with one the copy has
            // not seen.
            return Hello{below(2) ? peerName : QStringLiteral("Zed")};
        case 1: {
            static const GameType games[] = {GameType::Cricket, GameType::Game301, GameType::Game501};
            const GameType game = games[below(3)];
            // The form goes with cricket only and the two double rules with the '01 games only, so
            // the unused fields stay false.
            if (game == GameType::Cricket)
                return GameSettings{game, bool(below(2)), false, false};
            return GameSettings{game, false, bool(below(2)), bool(below(2))};
        }
        case 2:
            return CorkDart{marker()};
        case 3:
            return CorkConfirmed{};
        case 4: {
            TurnDarts turn;
            // A turn may hold no dart at all and three at most.
            const int n = below(4);
            for (int i = 0; i < n; ++i)
                turn.markers.append(marker());
            return turn;
        }
        case 6:
            return PlayAgain{};
        case 7:
            return QuitGame{};
        default:
            return ChatLine{QStringLiteral("line %1").arg(m_step)};
        }
    }

    void inject(Copy& c)
    {
        const Message m = randomMessage(c);
        // The run is about valid messages only. A refused one would mean that the drawing above is
        // wrong, not the program.
        if (!isValid(m)) {
            fail(QStringLiteral("the test drew an invalid message"));
            return;
        }
        ++m_injected;
        QByteArray bytes = encodeMessage(m);
        // The end character is taken off because deliver() adds it to every message, relayed or
        // injected.
        bytes.chop(1);
        deliver(c, QString::fromUtf8(bytes), true);
    }

    // Hands one message to the copy and waits until it has been handled.
    void deliver(Copy& c, const QString& text, bool injected)
    {
        // The test reads the message itself to know whether it is a turn. Text that cannot be
        // parsed is still sent on, but sets no expectation.
        const std::optional<Message> message = parseMessage(text);
        log(QStringLiteral("%1 %2 to %3").arg(injected ? QStringLiteral("injects") : QStringLiteral("relays"), text,
                                             c.name));
        const Seen before = c.look();
        // The copy may have begun to wait after its last check, so a new wait is recognised here
        // as well.
        if (before.waitingForTurn() && !c.seen.waitingForTurn())
            c.turnSent = false;
        if (const auto* turn = message ? std::get_if<TurnDarts>(&*message) : nullptr) {
            // Only the first turn during a wait is expected. If turns A and B come one after the
            // other, A is the one to be shown, and B must not take its place.
            if (before.waitingForTurn() && !c.turnSent)
                c.expectedTurn = *turn;
            if (before.waitingForTurn())
                c.turnSent = true;
        }
        // Noted before the message is written, so that an earlier message cannot pass for this
        // one.
        const qsizetype handled = c.received->size();
        QTcpSocket* s = end(c);
        s->write(text.toUtf8() + messageEnd);
        s->flush();
        // A closed connection also ends the wait, since the message can then no longer be counted.
        if (!waitFor([&] { return c.received->size() > handled || !Relay::open(end(c)); }, 5000)) {
            fail(c.name + QStringLiteral(" never received ") + text);
            return;
        }
        pump();
        // The darts are replayed by a timer, so an expected turn may take a moment to appear. A
        // lost connection excuses the copy from showing it.
        if (c.expectedTurn
            && !waitFor([&] { const Seen s = c.look(); return s.peerTurnShown() || s.kind == Shown::Lost; },
                                5000))
            fail(c.name + QStringLiteral(" waited for this turn and did not show it: ") + c.look().describe());
    }

    // ---- The checks after every event -------------------------------------

    void afterEvent()
    {
        // Everything under way is brought in first, so that both copies are looked at when they
        // have settled.
        pump();
        for (Copy* c : {&m_ann, &m_bea}) {
            check(*c);
            if (!m_failure.isEmpty())
                return;
        }
    }

    void check(Copy& c)
    {
        const Seen was = c.seen;
        const Seen now = c.look();
        c.seen = now;
        // Counts each arrival at a step and not every event spent in it.
        if (now.stage() != was.stage())
            ++m_stages[now.stage()];
        const QString where = QStringLiteral("\n  %1 now %2\n  before %3").arg(c.name, now.describe(), was.describe());
        // Adds the states before and after to every message. It returns nothing, so a check can
        // report and leave in one statement.
        const auto bad = [&](const QString& why) { fail(c.name + QStringLiteral(": ") + why + where); };

        // 1. A way on.
        const bool wayOn = now.start || now.quit || now.board || now.closeNet || now.progressButton;
        if (!wayOn) {
            bad(QStringLiteral("nothing offers a way on"));
            return;
        }

        // 3. A peer's turn shows only as sent while it was awaited.
        if (now.waitingForTurn() && !was.waitingForTurn())
            c.turnSent = false;
        // A changed text counts as a new showing too, so one turn directly following another is
        // not overlooked.
        const bool turnShownNow = now.peerTurnShown() && (!was.peerTurnShown() || was.text != now.text);
        if (turnShownNow) {
            if (!c.expectedTurn) {
                bad(QStringLiteral("a turn was shown that no SET brought while it was awaited"));
                return;
            }
            // Taken and cleared in one go: if a turn is shown again without a new one having been
            // sent, the check above fails.
            const TurnDarts sent = *std::exchange(c.expectedTurn, std::nullopt);
            QList<BoardPoint> darts;
            for (const MarkerPosition& m : sent.markers) {
                const QRectF rect(m.left, m.top, dartMarkerSize, dartMarkerSize);
                // Markers without a dart are skipped. If the middle one of three is empty, two
                // points remain, and they are compared with the first two darts shown.
                if (!markerHoldsNoDart(rect))
                    darts.append(markerPoint(rect));
            }
            int shown = 0;
            while (shown < 3 && now.cpipShown[shown])
                ++shown;
            for (int i = shown; i < 3; ++i) {
                if (now.cpipShown[i])
                    return bad(QStringLiteral("the peer's darts are shown with a gap"));
            }
            // Showing fewer darts than were sent is accepted, but none may be shown only if none
            // were sent.
            if (shown > darts.size() || (shown == 0) != darts.isEmpty())
                return bad(QStringLiteral("%1 darts shown of the %2 sent").arg(shown).arg(darts.size()));
            qsizetype from = 0;
            for (int i = 0; i < shown; ++i) {
                if (!near(markerPoint(now.opponentDarts[i]), darts.at(i)))
                    return bad(QStringLiteral("dart %1 is not where it was sent").arg(i + 1));
                const QString name = pointText(darts.at(i).x, darts.at(i).y);
                // The search goes on behind the previous find, so two darts in the same field have
                // to be named twice and the names must come in the order thrown.
                const qsizetype at = now.text.indexOf(name, from);
                if (at < 0)
                    return bad(QStringLiteral("the text does not name dart %1 (%2)").arg(i + 1).arg(name));
                from = at + name.size();
            }
            ++c.replays;
        } else if (c.expectedTurn && !now.waitingForTurn() && now.kind != Shown::Lost) {
            return bad(QStringLiteral("the turn sent while it was awaited was not shown"));
        } else if (c.expectedTurn && now.kind == Shown::Lost) {
            // The peer is gone, so its last turn need not be shown any more.
            c.expectedTurn.reset();
        }

        // 2. The stored games agree with what is shown.
        const QList<GameRow> games = c.storedGames();
        const QList<DartRow> darts = c.storedDarts();
        // The new rows are stored and the old ones kept for comparison in one step. The confirmed
        // darts are cleared at every check, so they can explain rows only right after the click.
        const QList<GameRow> oldGames = std::exchange(c.games, games);
        const QList<DartRow> oldDarts = std::exchange(c.darts, darts);
        const std::optional<Seen> confirmed = std::exchange(c.confirmed, std::nullopt);
        // One event may add one game at most and may never remove any.
        if (games.size() < oldGames.size() || games.size() > oldGames.size() + 1)
            return bad(QStringLiteral("games rows went from %1 to %2").arg(oldGames.size()).arg(games.size()));
        const bool newGame = games.size() == oldGames.size() + 1;
        const bool mayBegin = was.kind == Shown::Idle || was.kind == Shown::Starting || was.kind == Shown::Over;
        // The next two checks belong together: a row may appear only along with the cork of a new
        // game, and such a cork may appear only with its row.
        if (newGame && !(now.kind == Shown::Cork && mayBegin))
            return bad(QStringLiteral("a games row began while no new game could begin"));
        if (!newGame && now.kind == Shown::Cork && mayBegin)
            return bad(QStringLiteral("a new game is shown without its games row"));
        if (newGame)
            ++c.gamesBegun;
        const bool ended = now.kind == Shown::Over && was.kind != Shown::Over;
        for (qsizetype i = 0; i < oldGames.size(); ++i) {
            if (games.at(i).id != oldGames.at(i).id)
                return bad(QStringLiteral("a games row was replaced"));
            // Only the newest row may get a result, and only in the event that shows the game as
            // over.
            const bool newest = i == oldGames.size() - 1 && !newGame;
            if (games.at(i).result != oldGames.at(i).result && !(newest && ended))
                return bad(QStringLiteral("games row %1 changed from \"%2\" to \"%3\"")
                                        .arg(games.at(i).id).arg(oldGames.at(i).result, games.at(i).result));
        }
        if (ended) {
            ++c.gamesOver;
            // Each copy stores the game from its own user's side, so the same game is a "W" in one
            // database and an "L" in the other.
            const QString expected = c.lastWinner() == now.own ? QStringLiteral("W") : QStringLiteral("L");
            if (games.isEmpty() || games.last().result != expected)
                return bad(QStringLiteral("the game shown won by %1 is stored as \"%2\"")
                                        .arg(c.lastWinner(), games.isEmpty() ? QString() : games.last().result));
        }
        if (now.inProgress() && (games.isEmpty() || !games.last().result.isEmpty()))
            return bad(QStringLiteral("a game is shown in progress without an unfinished games row"));
        if (now.kind == Shown::Over && (games.isEmpty() || games.last().result.isEmpty()))
            return bad(QStringLiteral("a game is shown over and its row is unfinished"));

        // The darts rows: once written they stay; new ones are the user's
        // own cork dart as its result shows, or the darts of the turn the
        // user just confirmed, in the game now shown.
        if (darts.size() < oldDarts.size())
            return bad(QStringLiteral("darts rows went away"));
        for (qsizetype i = 0; i < oldDarts.size(); ++i) {
            if (!(darts.at(i) == oldDarts.at(i)))
                return bad(QStringLiteral("darts row %1 changed").arg(oldDarts.at(i).id));
        }
        const bool corkShown = now.corkResult() && !was.corkResult();
        // Rows come sorted by id and the old ones were found unchanged above, so everything behind
        // them is new.
        for (qsizetype i = oldDarts.size(); i < darts.size(); ++i) {
            const DartRow& d = darts.at(i);
            if (games.isEmpty() || d.game != games.last().id)
                return bad(QStringLiteral("darts row %1 is not of the game shown").arg(d.id));
            const BoardPoint at{d.x, d.y};
            if (d.turn == 0) {
                // A cork row is accepted only in the event in which the result appears, and only
                // at the place of the user's own first marker.
                if (!corkShown || !now.pipShown[0] || !near(markerPoint(now.playerDarts[0]), at))
                    return bad(QStringLiteral("cork row %1 at %2,%3 is not the cork dart shown")
                                            .arg(d.id).arg(d.x).arg(d.y));
            } else if (!confirmed || d.dart < 0 || d.dart > 2 || !confirmed->pipShown[d.dart]
                       || !near(markerPoint(confirmed->playerDarts[d.dart]), at)) {
                return bad(QStringLiteral("darts row %1 (turn %2, dart %3 at %4,%5) is no dart the user "
                                                   "confirmed")
                                        .arg(d.id).arg(d.turn).arg(d.dart).arg(d.x).arg(d.y));
            }
        }
    }

    quint32 m_seed;
    std::mt19937 m_rng;
    Copy m_ann, m_bea;
    Relay m_relay;
    // The copy whose user closed the connection, or null when the line broke. It has a meaning
    // only between the end of a session and endSession().
    Copy* m_closer = nullptr;
    bool m_sessionOver = false;
    double m_closeWeight = 1;
    int m_step = 0;
    int m_sessions = 0;
    int m_lost = 0;
    QMap<QString, int> m_stages;
    int m_injected = 0;
    // Empty as long as every check has held.
    QString m_failure;
    QStringList m_log;
    // A digest of every event, printed with the counts: the same seed gives
    // the same digest however busy the machine is.
    QCryptographicHash m_trace{QCryptographicHash::Sha1};
};

} // namespace

class TestNetSequences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomValidMessagesNeverLeaveACopyStuck_data();
    void randomValidMessagesNeverLeaveACopyStuck();
};

namespace {
// The handler that was installed before. It lives outside the function because only a lambda
// without captures can be passed as a message handler.
QtMessageHandler testLog = nullptr;
} // namespace

void TestNetSequences::initTestCase()
{
    // Done once for the whole program, before any test opens a window.
    Application::prepare(*qApp);
    // The chat window asks the offscreen platform for what it cannot do,
    // hundreds of times a run; the rest of the log is kept.
    testLog = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            testLog(type, context, text);
    });
}

void TestNetSequences::randomValidMessagesNeverLeaveACopyStuck_data()
{
    QTest::addColumn<quint32>("seed");
    // Each seed is a row of its own and can be run alone by its name to repeat a failure.
    for (quint32 seed : {1u, 2u, 3u, 4u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestNetSequences::randomValidMessagesNeverLeaveACopyStuck()
{
    QFETCH(quint32, seed);
    Run run(seed);
    const QString failure = run.play(1400);
    // Printed before the verdict, so the counts and the digest are there for a failed run as well.
    qInfo("%s", qPrintable(run.coverage()));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The run went through every step of a game, more than once.
    for (const char* stage : {"options", "setting up", "cork to throw", "cork to confirm", "peer's cork awaited",
                              "cork result", "peer's cork Ok awaited", "own turn", "peer's turn awaited",
                              "peer's turn shown", "game over", "play again awaited", "peer asks to play again",
                              "peer gone"}) {
        // A step never reached reads as 0 and fails too. Without this a run that got stuck at the
        // options could pass without having tested a game.
        QVERIFY2(run.stages().value(QLatin1String(stage)) >= 2,
                 qPrintable(QStringLiteral("seed %1 came to \"%2\" %3 times").arg(seed).arg(QLatin1String(stage))
                                .arg(run.stages().value(QLatin1String(stage)))));
    }
}

// The class is declared in a source file, so the code that moc generates for it has to be included
// below.
QTEST_MAIN(TestNetSequences)
#include "tst_netsequences.moc"
