// One copy of Tavlo! per statistics file, tried with real processes: this
// executable started with "--copy" runs the program's own start-up on the
// test's data folder and stays running until it reads "quit" on its standard
// input (or is killed, as by a crash). A second copy, in this process or in
// another one, then starts or is told that the file is in use.

#include "app/application.h"
#include "base/prompter.h"
#include "store/database.h"
#include "store/databaselock.h"
#include "store/playerstore.h"
#include "support/fakeprompter.h"
#include "support/silentsound.h"
#include "support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// ---- A copy in a process of its own ----------------------------------------

int runCopy(int argc, char* argv[])
{
    // The QApplication has to exist first, since prepare() works on it. The prompter records
    // messages instead of showing them, so no dialog waits for an answer in a process that nobody
    // sees.
    QApplication app(argc, argv);
    Application::prepare(app);
    FakePrompter prompter;
    SilentSound sound;
    Application tavlo(prompter, &sound);
    // Queued, so that quit() runs from the event loop after the code that announced the shutdown
    // has returned, not in the middle of it.
    QObject::connect(&tavlo, &Application::shuttingDown, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // A refused start never reaches the event loop: the process prints what it told the user and
    // ends with the exit status for that outcome. Returning from main flushes the output.
    if (!tavlo.start(QSize(1024, 768))) {
        // simplified() turns line feeds into single blanks, so a message of several lines arrives
        // as one TOLD line. The test therefore looks for "database " followed by the path, with a
        // blank between them.
        for (const Shown& s : prompter.shown)
            std::printf("TOLD %s\n", qUtf8Printable(s.text.simplified()));
        return Application::exitStatus(tavlo.startOutcome());
    }
    std::printf("RUNNING\n");
    // Standard output is a pipe here and so fully buffered. Without the flush the parent would see
    // nothing and wait until its time ran out.
    std::fflush(stdout);
    // A notifier instead of a blocking read, so that the copy's event loop goes on while it waits
    // for the word.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &tavlo, [&] {
        char line[64];
        // A read of 0 bytes means that the parent closed the pipe or died, so the copy ends by
        // itself then too. Only four bytes are compared, so the line feed after "quit" does not
        // matter.
        if (::read(STDIN_FILENO, line, sizeof line) <= 0 || qstrncmp(line, "quit", 4) == 0) {
            // At the end of the input the descriptor stays readable, and an enabled notifier would
            // fire again and shut down twice.
            input.setEnabled(false);
            tavlo.shutDown();
        }
    });
    return app.exec();
}

// Use in this order: start(), waitUntilRunning() for a copy that should run, then "quit" or
// kill(), then finish(). If a failed check leaves the test early, the destructor of QProcess kills
// the process, so no copy is left holding the lock.
struct Copy {
    QProcess process;

    void start() { process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--copy")}); }
    // True once the copy has said that it runs.
    bool waitUntilRunning()
    {
        // The word may come in pieces, so the output is gathered until the whole line is there.
        // The minute counts for each wait, not for the sum. A copy that ends without the word
        // makes the wait fail, which gives false.
        QByteArray said;
        while (!said.contains("RUNNING\n")) {
            if (!process.waitForReadyRead(60000))
                return false;
            said += process.readAllStandardOutput();
        }
        return true;
    }
    bool finish()
    {
        // The result is taken before any kill, so a copy that had to be killed here still counts
        // as not finished. QProcess also gives false for a process already known to have ended, so
        // call this once for each copy.
        const bool done = process.waitForFinished(60000);
        if (!done)
            process.kill();
        // Collects the process after a kill; after a normal end it returns at once.
        process.waitForFinished(5000);
        return done;
    }
};

} // namespace

class TestOneCopy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void howTheFirstCopyEndedDecidesWhetherASecondStarts_data();
    void howTheFirstCopyEndedDecidesWhetherASecondStarts();
    void aSecondCopyInAProcessOfItsOwnSaysWhyAndEndsWithAFailure();

private:
    // One data folder serves all tests; init() empties it before each test and each data row.
    std::unique_ptr<TestEnvironment> m_env;
};

void TestOneCopy::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestOneCopy::init()
{
    // One player, so that each copy starts straight into the main window.
    m_env->wipe();
    // Local, so this database object is gone before a test starts a copy.
    Database db;
    QString reason;
    QVERIFY2(db.open(m_env->databaseFile(), &reason), qPrintable(reason));
    QVERIFY(PlayerStore(db).addPlayer(QStringLiteral("Ann")));
}

void TestOneCopy::howTheFirstCopyEndedDecidesWhetherASecondStarts_data()
{
    // The test body compares these words, so a new kind of ending needs a branch there as well as
    // a row here.
    QTest::addColumn<QString>("firstCopy");
    QTest::addColumn<bool>("secondStarts");
    QTest::newRow("a copy still running keeps a second copy out") << "running" << false;
    QTest::newRow("a copy that ended gave its file up") << "ended" << true;
    QTest::newRow("a copy that crashed left a lock that is taken over") << "crashed" << true;
}

void TestOneCopy::howTheFirstCopyEndedDecidesWhetherASecondStarts()
{
    QFETCH(QString, firstCopy);
    QFETCH(bool, secondStarts);
    const QString lockFile = DatabaseLock::lockFileName(m_env->databaseFile());

    Copy first;
    first.start();
    QVERIFY(first.waitUntilRunning());
    QVERIFY(QFileInfo::exists(lockFile));
    if (firstCopy == QLatin1String("ended")) {
        first.process.write("quit\n");
        QVERIFY(first.finish());
        QCOMPARE(first.process.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(lockFile));
    } else if (firstCopy == QLatin1String("crashed")) {
        // kill() gives the copy no chance to tidy up, so its lock file must still be there.
        // finish() also collects the dead process; until then its id would still exist and could
        // pass for a live owner.
        first.process.kill();
        QVERIFY(first.finish());
        QVERIFY(QFileInfo::exists(lockFile));
    }

    FakePrompter prompter;
    SilentSound sound;
    {
        Application second(prompter, &sound);
        QCOMPARE(second.start(QSize(1024, 768)), secondStarts);
        if (secondStarts) {
            QVERIFY(prompter.shown.isEmpty());
            QCOMPARE(second.startOutcome(), StartOutcome::Running);
            qint64 owner = 0;
            QString host;
            QString program;
            // The lock file must now name this process: the lock left by the crash was really
            // taken over, not just ignored.
            QVERIFY(QLockFile(lockFile).getLockInfo(&owner, &host, &program));
            QCOMPARE(owner, QCoreApplication::applicationPid());
        } else {
            QCOMPARE(Application::exitStatus(second.startOutcome()), 1);
            QVERIFY(!second.mainWindow());
            QCOMPARE(prompter.shown.size(), 1);
            QCOMPARE(prompter.last().kind, Shown::Error);
            QCOMPARE(prompter.last().title, applicationTitle);
            QVERIFY2(prompter.last().text.startsWith(QLatin1String("Tavlo! is already running with the statistics "
                                                                   "database\n")
                                                     + QDir::toNativeSeparators(m_env->databaseFile()) + u'\n'),
                     qPrintable(prompter.last().text));
        }
        // Called after a refused start too. That must leave the running copy's lock file in place,
        // as the check after this block shows.
        second.shutDown();
    }
    // Each copy leaves the file to the next one when it ends.
    QCOMPARE(QFileInfo::exists(lockFile), firstCopy == QLatin1String("running"));

    // The first copy ran all through the refused start and must still end normally and remove its
    // own lock.
    if (firstCopy == QLatin1String("running")) {
        first.process.write("quit\n");
        QVERIFY(first.finish());
        QCOMPARE(first.process.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(lockFile));
    }
}

void TestOneCopy::aSecondCopyInAProcessOfItsOwnSaysWhyAndEndsWithAFailure()
{
    Copy first;
    first.start();
    QVERIFY(first.waitUntilRunning());

    Copy second;
    second.start();
    QVERIFY(second.finish());
    // The exit code means something only after a normal end, so this comes first; a crash must not
    // pass for the refusal.
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 1);
    const QString said = QString::fromUtf8(second.process.readAllStandardOutput());
    // runCopy() itself writes to standard output only, so the text found here comes from the
    // program's own start-up.
    const QString errors = QString::fromUtf8(second.process.readAllStandardError());
    const QString file = QDir::toNativeSeparators(m_env->databaseFile());
    QVERIFY2(said.contains(QStringLiteral("TOLD Tavlo! is already running with the statistics database ") + file),
             qPrintable(said));
    // A start from a terminal reads it there too.
    QVERIFY2(errors.contains(QStringLiteral("Tavlo! is already running with the statistics database\n") + file + u'\n'),
             qPrintable(errors));

    first.process.write("quit\n");
    QVERIFY(first.finish());
    QCOMPARE(first.process.exitCode(), 0);
}

int main(int argc, char* argv[])
{
    // Looked at before QTest sees the arguments, as it would refuse an option it does not know.
    // runCopy() makes its own QApplication, and a process may have only one.
    if (argc > 1 && qstrcmp(argv[1], "--copy") == 0)
        return runCopy(argc, argv);
    QApplication app(argc, argv);
    TestOneCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onecopy.moc"
