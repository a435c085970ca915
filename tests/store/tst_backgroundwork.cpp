// Work that takes longer than a frame runs on a connection and in a thread
// of its own while the window keeps handling its events.

#include "progress/progressbox.h"
#include "store/backgroundwork.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <optional>
#include <memory>
#include <vector>

using namespace tavlo;
using namespace tavlo::test;

// The work runs in other threads and writes its findings into locals of the test by reference. A
// test therefore waits for its work before it returns, and uses atomics where both threads touch a
// value while the work is still running.
class TestBackgroundWork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void slowWorkLeavesTheWindowAnsweringAndShowsProgress();
    void workThatFailsChangesNothingAndIsReported();
    void workInABoxReturnsAtOnceAndHoldsTheWindowsInputUntilItEnds();
    void workStartedWithoutWaitingHandsItsOutcomeBack();
    void aJobHandsItsOutcomeBackOnTheWindowsThread();
    void aCancelledJobStopsAndHandsNothingBack_data();
    void aCancelledJobStopsAndHandsNothingBack();
    void quittingStopsALongReadInTheMiddleOfItsStatement();
    void aJobThatReadsCannotWrite();
    void aJobsConnectionReadsWhileTheFileIsHeldForWriting();
    void aProgressBoxShowsHowFarItsJobIs();
    void quittingCancelsOnlyWorkThatOffersACancel_data();
    void quittingCancelsOnlyWorkThatOffersACancel();

private:
    // Members go in reverse order, so the database goes before the prompter and the environment it
    // was made with.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
};

// The environment and the prompter serve the whole run; init() makes a new database for each test.
void TestBackgroundWork::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    m_prompter = std::make_unique<FakePrompter>();
}

void TestBackgroundWork::init()
{
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    // Messages from making the database would otherwise count in the tests that expect none, or
    // exactly one.
    m_prompter->clear();
}

void TestBackgroundWork::cleanup()
{
    m_db.reset();
}

void TestBackgroundWork::slowWorkLeavesTheWindowAnsweringAndShowsProgress()
{
    QWidget window;
    window.show();
    int ticks = 0;
    QTimer timer;
    // Ticks come only while the window's thread runs its event loop. The work takes 400 ms, room
    // for about 40 of them; asking for 10 leaves slack for a busy machine.
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    bool progressShown = false;
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        // The test has no pointer to the box, so it looks for a visible progress dialog with this
        // label among the top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible()
                && static_cast<QProgressDialog*>(w)->labelText() == "Deleting...")
                progressShown = true;
    });
    look.start(20);

    QThread* worker = nullptr;
    // Empty until the outcome arrives, which keeps "not ended yet" apart from "ended and failed".
    std::optional<bool> done;
    startWritingWithBox(
        *m_db, &window, "Deleting...",
        [&](Database& db) {
            worker = QThread::currentThread();
            // Long enough for the box to appear and for the timer above to see it.
            QThread::msleep(400);
            return PlayerStore(db).addPlayer("Ann").has_value();
        },
        [&](bool worked) { done = worked; });
    // Started, not waited for: the outcome comes from the event loop.
    QVERIFY(!done);
    QTRY_VERIFY_WITH_TIMEOUT(done.has_value(), 20000);
    QVERIFY(*done);
    QVERIFY(worker && worker != QThread::currentThread());
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    QVERIFY(progressShown);
    // What the other connection stored is in the file.
    QCOMPARE(PlayerStore(*m_db).countPlayers(), 1);
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestBackgroundWork::workInABoxReturnsAtOnceAndHoldsTheWindowsInputUntilItEnds()
{
    QWidget window;
    auto* button = new QPushButton("Delete", &window);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Set by the test and read by the worker, so that the work is certain to be running while the
    // click is made.
    std::atomic<bool> goOn{false};
    std::optional<bool> done;
    startWritingWithBox(
        *m_db, &window, "Deleting...",
        [&](Database& db) {
            // Until the test lets it end, or for long.
            for (int i = 0; i < 20000 && !goOn; ++i)
                QThread::msleep(1);
            return PlayerStore(db).addPlayer("Ann").has_value();
        },
        [&](bool worked) { done = worked; });
    // Started, not waited for: the function has returned with the work
    // still running, and no event loop of its own runs meanwhile.
    QVERIFY(!done);
    // A second action asked for meanwhile waits: the click is held.
    QTest::mouseClick(button, Qt::LeftButton);
    // A click that was merely queued would get through here, so a count still at 0 shows that it
    // is held.
    QCoreApplication::processEvents();
    QCOMPARE(clicks, 0);
    QVERIFY(!done);

    goOn = true;
    QTRY_VERIFY_WITH_TIMEOUT(done.has_value(), 20000);
    QVERIFY(*done);
    // Once the work has ended, the held click is acted on.
    QTRY_COMPARE_WITH_TIMEOUT(clicks, 1, 5000);
    QCOMPARE(PlayerStore(*m_db).countPlayers(), 1);
}

// The first statement of the transaction works and the second fails on a missing table. The player
// just added must be gone again, and the failure must be shown as exactly one error, since work in
// a box reports it itself.
void TestBackgroundWork::workThatFailsChangesNothingAndIsReported()
{
    std::optional<bool> done;
    startWritingWithBox(
        *m_db, nullptr, "Deleting...",
        [](Database& db) {
            return db.inTransaction([&] {
                // The delete runs only once the player has been added, so there is something to
                // undo.
                return PlayerStore(db).addPlayer("Ann") && db.run("delete from nosuchtable");
            });
        },
        [&](bool worked) { done = worked; });
    QTRY_VERIFY_WITH_TIMEOUT(done.has_value(), 20000);
    QVERIFY(!*done);
    QCOMPARE(PlayerStore(*m_db).countPlayers(), 0);
    QCOMPARE(m_prompter->shown.size(), 1);
    QCOMPARE(m_prompter->last().kind, Shown::Error);
    QVERIFY(m_prompter->last().text.contains("nosuchtable"));
}

void TestBackgroundWork::workStartedWithoutWaitingHandsItsOutcomeBack()
{
    QObject context;
    bool called = false;
    bool outcome = false;
    QThread* worker = nullptr;
    startInBackground(
        *m_db, &context,
        [&](Database& db) {
            worker = QThread::currentThread();
            return PlayerStore(db).countPlayers().has_value();
        },
        [&](bool done, const QString&) {
            called = true;
            outcome = done;
            // Runs in the handler, so a mismatch leaves only the handler; it is still recorded as
            // a failure of the test.
            QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
        });
    QTRY_VERIFY(called);
    QVERIFY(outcome);
    QVERIFY(worker != QThread::currentThread());
    // Having the outcome doesn't by itself say that the thread is done; wait before the locals it
    // used go away.
    waitForBackgroundWork();
}

void TestBackgroundWork::aJobHandsItsOutcomeBackOnTheWindowsThread()
{
    QObject context;
    bool called = false;
    bool outcome = false;
    const std::shared_ptr<BackgroundJob> job = startJob(
        *m_db, &context,
        [](Database& db, const BackgroundJob& self) {
            // The checks made in the worker are folded into its result, so any of them failing
            // arrives as a false outcome.
            return !self.cancelled() && QThread::currentThread() != QCoreApplication::instance()->thread()
                && PlayerStore(db).countPlayers().has_value();
        },
        [&](bool done, const QString&) {
            called = true;
            outcome = done;
            QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
        });
    QVERIFY(job);
    QTRY_VERIFY(called);
    QVERIFY(outcome);
    waitForBackgroundWork();
}

void TestBackgroundWork::aCancelledJobStopsAndHandsNothingBack_data()
{
    QTest::addColumn<bool>("quitting");
    QTest::newRow("the window cancels its own job") << false;
    QTest::newRow("quitting cancels every job") << true;
}

void TestBackgroundWork::aCancelledJobStopsAndHandsNothingBack()
{
    QFETCH(bool, quitting);
    QObject context;
    // Two workers count at once, so these are atomic. The count of outcomes below can be a plain
    // int, as handlers belong to the window's thread.
    std::atomic<int> started{0};
    std::atomic<int> stopped{0};
    int handedBack = 0;
    // Kept so that the test can cancel each job itself.
    std::vector<std::shared_ptr<BackgroundJob>> jobs;
    for (int i = 0; i < 2; ++i)
        jobs.push_back(startJob(
            *m_db, &context,
            [&](Database&, const BackgroundJob& self) {
                ++started;
                // Work that only ends when it is told to.
                while (!self.cancelled())
                    QThread::msleep(1);
                ++stopped;
                // Returns success, so an outcome held back is due to the cancelling and not to a
                // failure.
                return true;
            },
            [&](bool, const QString&) { ++handedBack; }));
    // Neither job ends by itself, so reaching 2 means that both are running at the same time when
    // they are cancelled.
    QTRY_COMPARE(started.load(), 2);
    if (quitting) {
        cancelBackgroundWork();
    } else {
        for (const auto& job : jobs)
            job->cancel();
    }
    waitForBackgroundWork();
    QCOMPARE(stopped.load(), 2);
    // Runs the event loop after the threads have ended, to let through any outcome still queued.
    QTest::qWait(50);
    QCOMPARE(handedBack, 0);
}

// The work never looks at cancelled(), so it can end early only if cancelling interrupts the
// statement that is running on the job's connection.
void TestBackgroundWork::quittingStopsALongReadInTheMiddleOfItsStatement()
{
    QObject context;
    std::atomic<bool> reading{false};
    std::atomic<bool> ended{false};
    // Starts as true, so that false can only come from the query having been cut short.
    std::atomic<bool> read{true};
    bool handedBack = false;
    const std::shared_ptr<BackgroundJob> job = startJob(
        *m_db, &context,
        [&](Database& db, BackgroundJob&) {
            reading = true;
            // One statement that would count for minutes.
            auto query = db.run("with recursive n(i) as (select 1 union all select i + 1 from n"
                                " where i < 10000000000) select count(*) from n");
            read = query && query->next();
            ended = true;
            return read.load();
        },
        [&](bool, const QString&) { handedBack = true; });
    QTRY_VERIFY(reading.load());
    // The flag is set just before the query, so give the statement time to get going. The check
    // that follows makes sure it hasn't ended by itself.
    QThread::msleep(50);
    QVERIFY(!ended.load());
    cancelBackgroundWork();
    QTRY_VERIFY_WITH_TIMEOUT(ended.load(), 20000);
    QVERIFY(!read.load());
    QVERIFY(job->cancelled());
    // The work's own flag is set before its function returns, so the job may count as ended a
    // little later.
    QTRY_VERIFY(job->ended());
    waitForBackgroundWork();
    QTest::qWait(20);
    QVERIFY(!handedBack);
    // A read interrupted by quitting is no error to the user.
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestBackgroundWork::aJobThatReadsCannotWrite()
{
    QObject context;
    bool called = false;
    // Starts as true, so the refused write has to turn it to false.
    bool outcome = true;
    QString failure;
    std::optional<int> counted;
    startJob(
        *m_db, &context,
        [&](Database& db, BackgroundJob&) {
            counted = PlayerStore(db).countPlayers();
            return PlayerStore(db).addPlayer("Ann").has_value();
        },
        [&](bool done, const QString& why) {
            called = true;
            outcome = done;
            failure = why;
        });
    QTRY_VERIFY(called);
    waitForBackgroundWork();
    // The count succeeded on the same connection, so only writing is refused, not the connection
    // as a whole.
    QCOMPARE(counted, 0);
    QVERIFY(!outcome);
    QVERIFY2(failure.contains("read-only"), qPrintable(failure));
    QCOMPARE(PlayerStore(*m_db).countPlayers(), 0);
    // The job hands its failure back rather than showing it.
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestBackgroundWork::aJobsConnectionReadsWhileTheFileIsHeldForWriting()
{
    QVERIFY(PlayerStore(*m_db).addPlayer("Ann"));
    OtherConnection writer(m_db->fileName());
    // Takes SQLite's write lock at once rather than at the first change, and holds it until the
    // rollback below.
    QVERIFY(writer.exec("begin immediate"));
    QVERIFY(writer.exec("insert into players (creationdate, name) values ('2026-01-01', 'Bo')"));
    // Start-up's checks take the write lock, which the writer holds.
    {
        Database checked;
        QString reason;
        // Shows that the lock really is in the way of an ordinary opening; without this, the job's
        // success below would prove little.
        QVERIFY(!checked.open(m_db->fileName(), &reason));
    }
    QObject context;
    bool called = false;
    bool outcome = false;
    std::optional<int> counted;
    startJob(
        *m_db, &context,
        [&](Database& db, BackgroundJob&) {
            counted = PlayerStore(db).countPlayers();
            return counted.has_value();
        },
        [&](bool done, const QString&) {
            called = true;
            outcome = done;
        });
    QTRY_VERIFY(called);
    waitForBackgroundWork();
    // Only after the job has ended, so the lock was held throughout its read. The count is 1 for
    // Ann; Bo was never committed.
    QVERIFY(writer.exec("rollback"));
    QVERIFY(outcome);
    // What the writer has not committed is not read.
    QCOMPARE(counted, 1);
}

void TestBackgroundWork::aProgressBoxShowsHowFarItsJobIs()
{
    QWidget window;
    window.show();
    int shownValue = -1;
    // Set by the timer on the window's thread and read by the worker, which stays alive until the
    // value has been seen.
    std::atomic<bool> shown{false};
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) {
                shownValue = box->value();
                shown = shownValue == 250;
            }
    });
    look.start(20);
    ProgressBoxLook boxLook;
    boxLook.label = "Exporting...";
    boxLook.cancelText = "Cancel";
    // The box should show at once, as the work lasts no longer than it takes to see the value.
    boxLook.delayMs = 0;
    bool ended = false;
    const std::shared_ptr<BackgroundJob> job = startWork(
        &window,
        [&](BackgroundJob& job) {
            // 250 of 1000 steps; the box is expected to show the same 250 as its value. This may
            // run before the box exists, so the box must also pick up progress made earlier.
            job.setProgress(250, 1000);
            // Until the box has shown the quarter, or for long.
            for (int i = 0; i < 5000 && !shown; ++i)
                QThread::msleep(1);
            return true;
        },
        [&](bool) { ended = true; });
    // A QPointer, because the box may be deleted before the test gets to it; finish() is called
    // only if it is still there.
    QPointer<ProgressBox> box = new ProgressBox(&window, boxLook, job);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
    if (box)
        box->finish();
    look.stop();
    QCOMPARE(shownValue, 250);
}

void TestBackgroundWork::quittingCancelsOnlyWorkThatOffersACancel_data()
{
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("an export the box offers to cancel") << QString("Cancel") << true;
    QTest::newRow("deleting statistics, which goes on to its end") << QString() << false;
}

// Cancelling comes 30 ms in, from the event loop that the wait below runs. Work that offers a
// cancel loops until it sees this. The other kind goes on for at least 400 ms, well past that
// moment, and must never see itself cancelled.
void TestBackgroundWork::quittingCancelsOnlyWorkThatOffersACancel()
{
    QFETCH(QString, cancelText);
    QFETCH(bool, cancelled);
    QTimer quit;
    quit.setSingleShot(true);
    connect(&quit, &QTimer::timeout, [] { cancelBackgroundWork(); });
    quit.start(30);
    bool seen = false;
    // Work that may be cancelled waits for it as long as it takes.
    const int longestMs = cancelled ? 20000 : 400;
    const std::shared_ptr<BackgroundJob> job = startWork(
        this,
        [&](BackgroundJob& job) {
            for (int i = 0; i < longestMs && !job.cancelled(); ++i)
                QThread::msleep(1);
            // Written by the worker and read by the test only once the job has ended.
            seen = job.cancelled();
            return true;
        },
        [](bool) {}, cancelText.isEmpty() ? OnQuit::RunToEnd : OnQuit::Cancel);
    // Longer than the 20000 rounds of at least 1 ms that the work may take, so a cancel that never
    // came shows as a wrong value rather than a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(job->ended(), 30000);
    QCOMPARE(seen, cancelled);
}

QTEST_MAIN(TestBackgroundWork)

#include "tst_backgroundwork.moc"
