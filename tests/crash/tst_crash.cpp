// A writer process is killed at random moments while it stores practice sets
// and game turns; after every kill the file must be sound and hold every
// write the writer reported as committed, whole, and nothing half written.
//
// The kills are drawn from a seeded generator; the seed is printed, and
// TAVLO_CRASH_SEED=<seed> replays a run. TAVLO_CRASH_KILLS sets how many
// kills (200 unless told).

#include "support/testenv.h"

#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <random>

#include <signal.h>

using namespace tavlo::test;

namespace {

// What the writer reported before it was killed.
struct Reported {
    QList<int> sets;
    QList<QPair<int, int>> turns;  // game, turn
    QList<int> games;
};

Reported parse(const QByteArray& output)
{
    Reported r;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words[0] == "set" && words.size() == 2)
            r.sets << words[1].toInt();
        else if (words[0] == "turn" && words.size() == 3)
            r.turns << qMakePair(words[1].toInt(), words[2].toInt());
        else if (words[0] == "game" && words.size() == 2)
            r.games << words[1].toInt();
    }
    return r;
}

// A connection of the test's own, opened afresh for each look at the file.
class Look {
public:
    explicit Look(const QString& fileName)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(fileName);
        db.open();
    }
    ~Look()
    {
        QSqlDatabase::database(name(), false).close();
        QSqlDatabase::removeDatabase(name());
    }
    // The first column of every row, as text; "error: ..." when it fails.
    QStringList values(const QString& sql, const QVariantList& bound = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(name(), false));
        query.prepare(sql);
        for (const QVariant& v : bound)
            query.addBindValue(v);
        if (!query.exec())
            return {QStringLiteral("error: ") + query.lastError().text()};
        QStringList out;
        while (query.next())
            out << query.value(0).toString();
        return out;
    }
    QString value(const QString& sql, const QVariantList& bound = {}) const
    {
        return values(sql, bound).value(0);
    }

private:
    static QString name() { return QStringLiteral("look"); }
};

int envNumber(const char* name, int otherwise)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok ? n : otherwise;
}

} // namespace

class TestCrash : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void killedWritersLeaveEveryReportedWriteWholeAndNothingHalfWritten();

private:
    // Empty when the file is sound and holds all of `reported`; otherwise
    // what is wrong.
    QString problems(const Reported& reported);

    std::unique_ptr<TestEnvironment> m_env;
};

void TestCrash::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    m_env->wipe();
}

QString TestCrash::problems(const Reported& reported)
{
    // A writer killed before it made the file has left nothing to look at.
    if (!QFileInfo::exists(m_env->databaseFile()))
        return reported.sets.isEmpty() && reported.turns.isEmpty() && reported.games.isEmpty()
            ? QString()
            : QStringLiteral("the file is gone");
    Look look(m_env->databaseFile());
    const QString integrity = look.value(QStringLiteral("pragma integrity_check"));
    if (integrity != QLatin1String("ok"))
        return QStringLiteral("integrity_check: ") + integrity;

    // Half-written sets and turns: a target or a turn with some darts, but
    // not three. A target without darts is a "Go" not yet confirmed.
    const QString partialSets = look.value(QStringLiteral(
        "select group_concat(statstargets_id) from (select statstargets_id from statsthrows "
        "group by statstargets_id having count(*) <> 3 or count(distinct seq) <> 3)"));
    if (!partialSets.isEmpty())
        return QStringLiteral("partial practice sets of targets ") + partialSets;
    const QString partialTurns = look.value(QStringLiteral(
        "select group_concat(games_id || '/' || setseq) from (select games_id, setseq from gamesdarts "
        "group by games_id, setseq having count(*) <> 3 or count(distinct dartseq) <> 3)"));
    if (!partialTurns.isEmpty())
        return QStringLiteral("partial game turns ") + partialTurns;

    for (int target : reported.sets) {
        if (look.value(QStringLiteral("select count(*) from statsthrows where statstargets_id = ?"), {target})
            != QLatin1String("3"))
            return QStringLiteral("the reported set of target %1 is not there").arg(target);
    }
    for (const auto& [game, turn] : reported.turns) {
        if (look.value(QStringLiteral("select count(*) from gamesdarts where games_id = ? and setseq = ?"),
                       {game, turn})
            != QLatin1String("3"))
            return QStringLiteral("the reported turn %1 of game %2 is not there").arg(turn).arg(game);
    }
    for (int game : reported.games) {
        if (look.value(QStringLiteral("select result from games where id = ?"), {game}) != QLatin1String("W"))
            return QStringLiteral("the reported end of game %1 is not there").arg(game);
    }
    return {};
}

void TestCrash::killedWritersLeaveEveryReportedWriteWholeAndNothingHalfWritten()
{
    const unsigned seed = unsigned(envNumber("TAVLO_CRASH_SEED", int(std::random_device{}() & 0x7fffffff)));
    const int kills = envNumber("TAVLO_CRASH_KILLS", 200);
    qInfo("seed %u (replay with TAVLO_CRASH_SEED=%u)", seed, seed);
    std::mt19937 random(seed);
    // A tenth of the kills strike while the writer opens the file, a tenth
    // within 30 ms of its being ready, and the rest within 30 ms of its
    // first committed write.
    std::uniform_int_distribution<int> moment(0, 9);
    std::uniform_int_distribution<int> writingMicroseconds(0, 30000);

    Reported all;
    int reportedWrites = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        QProcess writer;
        QByteArray received;
        writer.setProgram(QStringLiteral(CRASH_WRITER));
        writer.setArguments({m_env->databaseFile()});
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start();
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        const int when = moment(random);
        if (when != 0) {
            const int linesBefore = when == 1 ? 1 : 2;
            int lines = 0;
            while (lines < linesBefore && writer.state() == QProcess::Running) {
                if (!writer.canReadLine() && !writer.waitForReadyRead(5000))
                    continue;
                while (writer.canReadLine()) {
                    received += writer.readLine();
                    ++lines;
                }
            }
            QVERIFY2(writer.state() == QProcess::Running, "the writer ended before it was killed");
            QThread::usleep(writingMicroseconds(random));
        }
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(5000));
        QVERIFY2(writer.exitStatus() == QProcess::CrashExit || writer.exitCode() == 0,
                 qPrintable(QStringLiteral("the writer failed at kill %1 (seed %2)").arg(kill).arg(seed)));

        received += writer.readAllStandardOutput();
        const Reported now = parse(received);
        all.sets += now.sets;
        all.turns += now.turns;
        all.games += now.games;
        reportedWrites += int(now.sets.size() + now.turns.size() + now.games.size());
        const QString wrong = problems(all);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after kill %1 of seed %2: %3").arg(kill).arg(seed).arg(wrong)));
    }
    qInfo("%d kills, %d writes reported", kills, reportedWrites);
    // Most kills struck while writing, not before it.
    QVERIFY2(reportedWrites >= kills / 2, qPrintable(QString::number(reportedWrites)));
}

QTEST_GUILESS_MAIN(TestCrash)
#include "tst_crash.moc"
