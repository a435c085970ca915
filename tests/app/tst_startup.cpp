// Start-up and shutdown through the real main window and player dialogs.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/playerdialogs.h"
#include "app/screencheck.h"
#include "app/settings.h"
#include "match/checkoutchart.h"
#include "match/playpanel.h"
#include "store/backgroundwork.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "support/fakeprompter.h"
#include "support/modal.h"
#include "support/silentsound.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>

#include <unistd.h>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Creates the folder too, so a test can write into a wiped environment. A failed write returns -1
// and a short one fewer bytes, and both compare unequal to the size; zero bytes are a success.
bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// SHA-256 of the file's bytes; empty when it cannot be read.
QByteArray checksum(const QString& fileName)
{
    QFile file(fileName);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData() reads the device to its end and reports a read error as false, so a file read in
    // part does not yield a checksum of that part.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

} // namespace

namespace {

// Start-up, and, where it goes on once the file is up to date, its end.
bool startedOnceDone(Application& app, QSize screen)
{
    // The spy is connected before start(), so the signal cannot slip past between the return of
    // start() and the wait.
    QSignalSpy started(&app, &Application::started);
    if (app.start(screen))
        return true;
    // Upgrading is the one outcome that is not final. The wait runs the event loop, which the rest
    // of start-up needs in order to go on, and gives up after 20 seconds.
    if (app.startOutcome() == StartOutcome::Upgrading && !started.wait(20000))
        return false;
    // The signal says that start-up has ended, not how: the player may still have cancelled, so
    // the outcome is asked again.
    return app.startOutcome() == StartOutcome::Running;
}

} // namespace

// Each test gets a wiped environment, a new FakePrompter and a new Application. A test first
// plants its settings and database file, then hands whenModal() the answer to any dialog it
// expects, and then starts the program; the answer has to be in place beforehand, because start()
// does not return while a modal dialog waits. Messages end up in the prompter's list instead of on
// the screen, so an empty list shows that nothing was told.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aScreenTooSmallEndsWithItsMessageAndTouchesNothing_data();
    void aScreenTooSmallEndsWithItsMessageAndTouchesNothing();
    void firstStartCreatesTheSettingsAndAsksForTheFirstPlayer();
    void cancellingTheFirstPlayerEndsWithoutStoringAPlayer();
    void aSinglePlayerStartsWithoutAnyDialog();
    void severalPlayersAreOfferedForSelectionEveryStart();
    void cancellingTheSelectionEndsTheProgram();
    void theUnitsSettingChoosesCentimetresOnlyForExactlyCm_data();
    void theUnitsSettingChoosesCentimetresOnlyForExactlyCm();
    void aBadFileIsToldAndLeftAsItWasOrIsAdopted_data();
    void aBadFileIsToldAndLeftAsItWasOrIsAdopted();
    void startUpTellsAFailureFromACancel_data();
    void startUpTellsAFailureFromACancel();
    void aFileWithAnOlderChartGetsTheProgramsCheckoutChart_data();
    void aFileWithAnOlderChartGetsTheProgramsCheckoutChart();
    void aFileThatNeedsWorkIsMendedWhileEventsAreHandled_data();
    void aFileThatNeedsWorkIsMendedWhileEventsAreHandled();
    void closingTheMainWindowShutsDownOnce();
    void fileExitShutsDownLikeTheCloseBox();
    void shuttingDownStopsTheWorkStillRunningAndLeavesTheFileWhole();

private:
    // Stores players in a fresh database before the program starts.
    void seedPlayers(const QStringList& names);
    // Gives -1 when the file cannot be opened or counted, so a failure is not mistaken for a file
    // without players.
    int playerCount();

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    SilentSound m_sound;
    // Declared last and so destroyed first: the Application was given the prompter by reference
    // and the sound by pointer, and both must outlive it.
    std::unique_ptr<Application> m_app;
};

void TestStartup::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    // Done once on the one QApplication of the run, before init() makes the first Application.
    Application::prepare(*qApp);
}

void TestStartup::init()
{
    // The Application of the test before is gone by now, since cleanup() destroyed it, so the
    // files are wiped without it holding them.
    m_env->wipe();
    m_prompter = std::make_unique<FakePrompter>();
    m_app = std::make_unique<Application>(*m_prompter, &m_sound);
}

void TestStartup::cleanup()
{
    // The Application goes before the prompter it refers to.
    m_app.reset();
    m_prompter.reset();
}

// Opening a missing file creates it with its schema, and the players are added through the same
// store the program uses. The connection ends with this function, so start-up finds the file free.
// A failed check in here is recorded but leaves just this function, and the calling test goes on.
void TestStartup::seedPlayers(const QStringList& names)
{
    Database db;
    QString reason;
    QVERIFY2(db.open(m_env->databaseFile(), &reason), qPrintable(reason));
    PlayerStore store(db);
    for (const QString& name : names)
        QVERIFY(store.addPlayer(name));
}

// Uses a connection of its own, because the tests that call it have seen the program shut down and
// its database closed.
int TestStartup::playerCount()
{
    Database db;
    if (!db.open(m_env->databaseFile(), nullptr))
        return -1;
    return PlayerStore(db).countPlayers().value_or(-1);
}

void TestStartup::aScreenTooSmallEndsWithItsMessageAndTouchesNothing_data()
{
    QTest::addColumn<QSize>("screen");
    // Each row is one pixel short in one direction and ample in the other, so neither limit can
    // hide behind the other.
    QTest::newRow("799 wide") << QSize(799, 1200);
    QTest::newRow("599 high") << QSize(1920, 599);
}

void TestStartup::aScreenTooSmallEndsWithItsMessageAndTouchesNothing()
{
    QFETCH(QSize, screen);
    QVERIFY(!startedOnceDone(*m_app, screen));

    QCOMPARE(m_prompter->shown.size(), 1);
    QCOMPARE(m_prompter->last().title, QStringLiteral("800 x 600 required"));
    QCOMPARE(m_prompter->last().text,
             QStringLiteral("Sorry.\n\nTavlo! Requires 800x600 screen resolution or higher to work properly.\n\n"
                            "Please use the Display Settings Control Panel to increase your screen resolution"));
    // The screen is judged before anything is stored, so a refused start leaves no settings and no
    // database behind.
    QVERIFY(!QFile::exists(m_env->configFile()));
    QVERIFY(!QFile::exists(m_env->databaseFile()));
    QVERIFY(!m_app->mainWindow());
}

void TestStartup::firstStartCreatesTheSettingsAndAsksForTheFirstPlayer()
{
    QString dialogTitle;
    // Runs while start() waits in the dialog. The title is copied out and compared later, because
    // a failing QCOMPARE in here would leave just the lambda and not the test.
    whenModal<NewUserDialog>([&](NewUserDialog* d) {
        dialogTitle = d->windowTitle();
        // The blanks around the name are deliberate: the state and the table are both expected to
        // hold " Ann " untrimmed.
        QTest::keyClicks(d->nameEdit(), QStringLiteral(" Ann "));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    // Exactly 800 x 600 is enough.
    QVERIFY(startedOnceDone(*m_app, QSize(800, 600)));

    QCOMPARE(dialogTitle, QStringLiteral("New Player"));
    QVERIFY(m_app->state().currentPlayerId > 0);
    QCOMPARE(m_app->state().currentPlayerName, QStringLiteral(" Ann "));
    QCOMPARE(m_app->state().currentMode, Mode::Play);
    QVERIFY(!m_app->state().useCentimeters);
    QVERIFY(m_app->mainWindow()->isVisible());
    QVERIFY(m_prompter->shown.isEmpty());

    // Read with a QSettings of its own and not through the settings functions, so a mistake shared
    // by their writing and reading would show.
    QSettings stored(m_env->configFile(), QSettings::IniFormat);
    QCOMPARE(stored.value("Units").toString(), QStringLiteral("in"));
    QVERIFY(m_app->mainWindow()->menus().useInches->isChecked());
    QVERIFY(!m_app->mainWindow()->menus().useCentimeters->isChecked());

    QSqlQuery q(m_app->database().connection());
    // A new database comes with its checkout chart.
    QVERIFY(q.exec("select count(*) from outchart where points between 1 and 180"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 180);
    QVERIFY(q.exec("select id, name from players"));
    QVERIFY(q.next());
    QCOMPARE(q.value("id").toInt(), m_app->state().currentPlayerId);
    QCOMPARE(q.value("name").toString(), QStringLiteral(" Ann "));
    // Exactly one player is stored, the one whose id the state holds.
    QVERIFY(!q.next());
}

void TestStartup::cancellingTheFirstPlayerEndsWithoutStoringAPlayer()
{
    // Connected before the start, because here the shutdown happens inside start().
    QSignalSpy shutdowns(m_app.get(), &Application::shuttingDown);
    whenModal<NewUserDialog>([](NewUserDialog* d) { QTest::mouseClick(d->cancelButton(), Qt::LeftButton); });
    QVERIFY(!startedOnceDone(*m_app, QSize(1024, 768)));

    QCOMPARE(m_app->state().currentPlayerId, 0);
    QCOMPARE(shutdowns.count(), 1);
    QVERIFY(!m_app->database().isOpen());
    // Unlike after a refused database, the main window exists by the time the player is asked for,
    // so it is there to be examined and must be hidden.
    QVERIFY(!m_app->mainWindow()->isVisible());
    QCOMPARE(playerCount(), 0);
}

void TestStartup::aSinglePlayerStartsWithoutAnyDialog()
{
    // The apostrophe would end a string literal if the name were pasted into the text of an SQL
    // statement.
    seedPlayers({QStringLiteral("O'Brien")});
    bool dialogShown = false;
    // Catches a dialog of whatever kind and dismisses it, so an unexpected one fails the check
    // below instead of blocking the start.
    whenModal<QDialog>([&](QDialog* d) { dialogShown = true; d->reject(); }, 300);
    QVERIFY(startedOnceDone(*m_app, QSize(1024, 768)));
    // Events go on being handled for a moment, so a dialog that opens shortly after start-up is
    // noticed too.
    QTest::qWait(350);

    QVERIFY(!dialogShown);
    QCOMPARE(m_app->state().currentPlayerName, QStringLiteral("O'Brien"));
    QVERIFY(m_app->state().currentPlayerId > 0);
}

void TestStartup::severalPlayersAreOfferedForSelectionEveryStart()
{
    seedPlayers({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    for (int run = 0; run < 2; ++run) {
        QStringList offered;
        whenModal<UserSelectDialog>([&](UserSelectDialog* d) {
            for (int i = 0; i < d->playerList()->count(); ++i)
                offered << d->playerList()->itemText(i);
            // The first name is preselected in both runs, although Bob was chosen in the run
            // before: the last choice is not remembered.
            QCOMPARE(d->playerList()->currentIndex(), 0);
            d->playerList()->setCurrentIndex(1);
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        });
        QVERIFY(startedOnceDone(*m_app, QSize(1024, 768)));
        QCOMPARE(offered, (QStringList{"Ann", "Bob", "Cy"}));
        QCOMPARE(m_app->state().currentPlayerName, QStringLiteral("Bob"));
        QCOMPARE(m_app->mainWindow()->parts().play->playerCricketName()->text(), QStringLiteral("Bob"));
        // The new Application is constructed before the assignment destroys the old one, so the
        // old one has to let go of the file first.
        m_app->shutDown();
        // The next start of the program, with the same player last used.
        m_app = std::make_unique<Application>(*m_prompter, &m_sound);
    }
}

void TestStartup::cancellingTheSelectionEndsTheProgram()
{
    seedPlayers({QStringLiteral("Ann"), QStringLiteral("Bob")});
    whenModal<UserSelectDialog>([](UserSelectDialog* d) { QTest::mouseClick(d->cancelButton(), Qt::LeftButton); });
    QVERIFY(!startedOnceDone(*m_app, QSize(1024, 768)));
    QCOMPARE(m_app->state().currentPlayerId, 0);
    QVERIFY(m_app->state().quitting);
    // Cancelling removes nobody: both seeded players are still in the file.
    QCOMPARE(playerCount(), 2);
}

void TestStartup::theUnitsSettingChoosesCentimetresOnlyForExactlyCm_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<bool>("centimetres");
    QTest::newRow("cm") << "cm" << true;
    QTest::newRow("CM") << "CM" << false;
    QTest::newRow("in") << "in" << false;
    QTest::newRow("empty") << "" << false;
}

void TestStartup::theUnitsSettingChoosesCentimetresOnlyForExactlyCm()
{
    QFETCH(QString, units);
    QFETCH(bool, centimetres);
    // Written before the start, so start-up finds an existing store and has no reason to create
    // one with "in".
    settings::writeSetting("Units", units);
    seedPlayers({QStringLiteral("Ann")});
    QVERIFY(startedOnceDone(*m_app, QSize(1024, 768)));
    QCOMPARE(m_app->state().useCentimeters, centimetres);
    QCOMPARE(m_app->mainWindow()->menus().useCentimeters->isChecked(), centimetres);
    // The two menu entries exclude each other: for "CM" inches is checked and centimetres is not.
    QCOMPARE(m_app->mainWindow()->menus().useInches->isChecked(), !centimetres);
    // An existing store is read, never reset to its default.
    QCOMPARE(settings::readSetting("Units"), units);
}

void TestStartup::aBadFileIsToldAndLeftAsItWasOrIsAdopted_data()
{
    QTest::addColumn<QString>("kind");
    // Empty: the file is adopted and start-up asks for the first player.
    QTest::addColumn<QStringList>("reasonWords");
    // An adopted file ends with 0 because the test then cancels the first-player dialog, and a
    // cancel is no failure.
    QTest::addColumn<int>("exitStatus");
    const QStringList adopted;
    const QStringList damaged{"not a database, or it is damaged"};
    const QStringList foreign{"not a Tavlo! statistics database"};
    QTest::newRow("a file of zero bytes is given the schema") << "zero bytes" << adopted << 0;
    // Such a file has a valid SQLite header and pages but no tables, a different case from a file
    // of zero bytes.
    QTest::newRow("a database whose only table was dropped is given the schema") << "no tables" << adopted << 0;
    QTest::newRow("a file of random bytes is refused") << "random bytes" << damaged << 1;
    QTest::newRow("a file of text is refused") << "text" << damaged << 1;
    QTest::newRow("a SQLite header followed by garbage is refused") << "header and garbage" << damaged << 1;
    QTest::newRow("another program's database with tables is refused") << "foreign" << foreign << 1;
    // Counting tables alone would take this file for an empty one and adopt it.
    QTest::newRow("another program's database holding only a view is refused") << "foreign view" << foreign << 1;
    QTest::newRow("another program's database with our tables and its own mark is refused")
        << "foreign mark" << foreign << 1;
    QTest::newRow("a Tavlo! file of a newer schema version is refused")
        << "newer" << QStringList{"newer version of Tavlo!"} << 1;
    QTest::newRow("a Tavlo! file lacking a table is refused")
        << "missing table" << QStringList{"damaged", "the table outchart"} << 1;
    QTest::newRow("a Tavlo! file lacking a column is refused")
        << "missing column" << QStringList{"damaged", "the column statsthrows.seq"} << 1;
    QTest::newRow("a Tavlo! file holding another program's trigger is refused")
        << "foreign trigger" << QStringList{"altered by another program", "the trigger keeplast"} << 1;
    // An older file would normally be upgraded; the foreign index has to be found before the
    // upgrade changes anything.
    QTest::newRow("an older Tavlo! file holding another program's index is refused")
        << "old foreign index" << QStringList{"altered by another program", "the index throwsbyscore"} << 1;
    QTest::newRow("an older Tavlo! file lacking a column is refused")
        << "old missing column" << QStringList{"the column games.outset"} << 1;
    QTest::newRow("a read-only file is refused") << "read-only" << QStringList{"read-only"} << 1;
    QTest::newRow("a file in a folder that cannot be written is refused")
        << "unwritable folder" << QStringList{"folder", "cannot be written"} << 1;
    QTest::newRow("a file locked by another program is refused")
        << "locked" << QStringList{"locked by another program"} << 1;
    QTest::newRow("a file where the folder belongs is refused")
        << "no folder" << QStringList{"folder", "cannot be created"} << 1;
}

// Prepares the file named by the row, takes its checksum, starts the program and compares. An
// adopted file must end up with the schema; a refused one must be told once, with its reason, and
// keep its bytes. The first half hands the two permission cases to a child process when the test
// runs as the superuser, whom permissions do not stop.
void TestStartup::aBadFileIsToldAndLeftAsItWasOrIsAdopted()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, reasonWords);
    QFETCH(int, exitStatus);
    const bool needsPermissions = kind == QLatin1String("read-only") || kind == QLatin1String("unwritable folder");
    if (needsPermissions && geteuid() == 0) {
        // The superuser may write any file: this case runs as nobody.
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Removed so that the child does not inherit folders belonging to this user, which it
        // could not write.
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.remove(QLatin1String(folder));
        child.setProcessEnvironment(environment);
        // Runs this same test program under an unprivileged user. The argument "function:row"
        // makes Qt Test run just this function with just this row, and the child, no longer the
        // superuser, goes past this branch.
        child.start(QStringLiteral("setpriv"),
                    {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                     QCoreApplication::applicationFilePath(),
                     QStringLiteral("aBadFileIsToldAndLeftAsItWasOrIsAdopted:") + QLatin1String(QTest::currentDataTag())});
        // A setpriv that cannot be started passes here, to be skipped below; a child still running
        // after a minute fails.
        QVERIFY(child.waitForFinished(60000) || child.error() == QProcess::FailedToStart);
        const QString output = QString::fromLocal8Bit(child.readAll());
        // Qt Test prints these words as it begins. Without them the test program did not run,
        // which says something about this machine and nothing about the case, so the row is
        // skipped.
        if (!output.contains(QLatin1String("Start testing")))
            QSKIP(qPrintable(QStringLiteral("cannot run as an unprivileged user here: ") + output.left(300)));
        // The exit code of a Qt Test program counts its failures, so 0 means that the row passed
        // in the child. A crash is caught by the exit status.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        return;
    }

    const QString fileName = m_env->databaseFile();
    QString guarded = fileName; // the file whose bytes must survive
    // Declared out here so that the connection lives past the block that opens it and is still
    // there during the start.
    std::unique_ptr<OtherConnection> locker;
    QString lockedPath; // given back its permissions whatever happens
    // A failing QVERIFY returns from the middle of the function, and a folder left without write
    // permission could not be emptied by the next wipe. The guard runs on each way out; with no
    // path set it does nothing.
    auto giveBack = qScopeGuard([&] {
        if (!lockedPath.isEmpty())
            QFile::setPermissions(lockedPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(m_env->dataFolder());
    if (kind == QLatin1String("zero bytes")) {
        QVERIFY(writeFile(fileName, QByteArray()));
    } else if (kind == QLatin1String("no tables")) {
        OtherConnection other(fileName);
        // Merely opening a new file leaves it at zero bytes. Creating and dropping a table forces
        // SQLite to write its header and pages.
        QVERIFY(other.exec(QStringLiteral("create table scratch (id integer)")));
        QVERIFY(other.exec(QStringLiteral("drop table scratch")));
    } else if (kind == QLatin1String("random bytes")) {
        // The fixed seed gives the same bytes in each run, so a failure can be repeated.
        QRandomGenerator random(16);
        QByteArray bytes(8192, Qt::Uninitialized);
        // fillRange() counts 32-bit numbers: 8192 bytes make 2048 of them, which fills the
        // uninitialized array completely.
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        QVERIFY(writeFile(fileName, bytes));
    } else if (kind == QLatin1String("text")) {
        QVERIFY(writeFile(fileName, QByteArray("this is not a database, but somebody's precious file\n").repeated(100)));
    } else if (kind == QLatin1String("header and garbage")) {
        // The length 16 takes in the terminating zero after the 15 characters, which belongs to
        // the header. With it the file passes a look at its first bytes and has to be refused for
        // what follows.
        QVERIFY(writeFile(fileName, QByteArray("SQLite format 3", 16) + QByteArray("garbage ").repeated(1000)));
    } else if (kind == QLatin1String("foreign")) {
        OtherConnection other(fileName);
        QVERIFY(other.exec(QStringLiteral("create table notes (id integer primary key, body text)")));
        QVERIFY(other.exec(QStringLiteral("insert into notes (body) values ('keep me')")));
    } else if (kind == QLatin1String("foreign view")) {
        OtherConnection other(fileName);
        QVERIFY(other.exec(QStringLiteral("create view answer as select 42 as value")));
    } else {
        // The remaining kinds begin as a proper file with one player, which a second connection
        // then alters. The kinds not named in the inner chain leave it as it is here and are dealt
        // with further down.
        seedPlayers({QStringLiteral("Ann")});
        OtherConnection other(fileName);
        if (kind == QLatin1String("foreign mark")) {
            // The tables stay as they were and just the marks change, so the file must be judged
            // by its mark and not by table names that happen to fit.
            QVERIFY(other.exec(QStringLiteral("pragma application_id = 305419896")));
            QVERIFY(other.exec(QStringLiteral("pragma user_version = 7")));
        } else if (kind == QLatin1String("newer")) {
            // Relies on 99 staying above Database::schemaVersion.
            QVERIFY(other.exec(QStringLiteral("pragma user_version = 99")));
        } else if (kind == QLatin1String("missing table")) {
            QVERIFY(other.exec(QStringLiteral("drop table outchart")));
        } else if (kind == QLatin1String("missing column")) {
            QVERIFY(other.exec(QStringLiteral("alter table statsthrows drop column seq")));
        } else if (kind == QLatin1String("foreign trigger")) {
            // This trigger would keep just the newest throw and delete the others, so recording
            // into such a file would lose statistics.
            QVERIFY(other.exec(QStringLiteral("create trigger keeplast after insert on statsthrows begin"
                                              " delete from statsthrows where id <> new.id; end")));
        } else if (kind == QLatin1String("old foreign index")) {
            QVERIFY(other.exec(QStringLiteral("create index throwsbyscore on statsthrows (score)")));
            // A lower version number sends the file down the path for older files, where foreign
            // additions must be noticed as well.
            QVERIFY(other.exec(QStringLiteral("pragma user_version = 3")));
        } else if (kind == QLatin1String("old missing column")) {
            QVERIFY(other.exec(QStringLiteral("alter table games drop column outset")));
            // An application id of 0 together with version 1 is how these tests mark a file of the
            // first version.
            QVERIFY(other.exec(QStringLiteral("pragma application_id = 0")));
            QVERIFY(other.exec(QStringLiteral("pragma user_version = 1")));
        }
    }
    // A separate chain, because the file had to be written first, and the connection that altered
    // it is closed by now.
    if (kind == QLatin1String("read-only")) {
        lockedPath = fileName;
        QVERIFY(QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (kind == QLatin1String("unwritable folder")) {
        lockedPath = m_env->dataFolder();
        // The file itself stays writable, but SQLite could not create its journal beside it, so a
        // change could not be made.
        QVERIFY(QFile::setPermissions(lockedPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else if (kind == QLatin1String("locked")) {
        locker = std::make_unique<OtherConnection>(fileName);
        // Begun and not ended: the transaction is still open when start-up tries the file.
        QVERIFY(locker->exec(QStringLiteral("begin exclusive")));
    } else if (kind == QLatin1String("no folder")) {
        // Removes the folder seeded above, so that a plain file can take its path. That file is
        // then the one whose bytes must survive.
        m_env->wipe();
        guarded = m_env->dataFolder();
        QVERIFY(writeFile(guarded, "a file where the folder belongs\n"));
    }
    // Taken after the preparations, so that just what start-up does can make a difference.
    const QByteArray before = checksum(guarded);

    const bool adopted = reasonWords.isEmpty();
    // A refused file gets no further than its message, so for those rows no dialog is expected and
    // no answer is prepared.
    if (adopted)
        whenModal<NewUserDialog>([](NewUserDialog* d) { QTest::mouseClick(d->cancelButton(), Qt::LeftButton); });
    // Neither case ends up running: an adopted file is cancelled at the first player and a refused
    // one fails. The exit status tells them apart.
    QVERIFY(!startedOnceDone(*m_app, QSize(1024, 768)));
    QCOMPARE(Application::exitStatus(m_app->startOutcome()), exitStatus);
    locker.reset();

    if (adopted) {
        QVERIFY(m_prompter->shown.isEmpty());
        Database db;
        QString reason;
        // The adopted file has to open like any other, and then hold the six tables counted below.
        QVERIFY2(db.open(fileName, &reason), qPrintable(reason));
        QSqlQuery q(db.connection());
        QVERIFY(q.exec(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name in "
                                      "('players', 'games', 'gamesdarts', 'statstargets', 'statsthrows', 'outchart')")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 6);
        return;
    }
    // One problem is told once, not again by each part of start-up that meets it.
    QCOMPARE(m_prompter->shown.size(), 1);
    const Shown told = m_prompter->last();
    QCOMPARE(told.kind, Shown::Error);
    QCOMPARE(told.title, applicationTitle);
    QVERIFY2(told.text.startsWith(QLatin1String("Tavlo! cannot open its statistics database\n")
                                  + QDir::toNativeSeparators(fileName) + QLatin1Char('\n')),
             qPrintable(told.text));
    // Each word has to appear, so for the missing table the message must say both "damaged" and
    // which table.
    for (const QString& word : reasonWords)
        QVERIFY2(told.text.contains(word, Qt::CaseInsensitive), qPrintable(told.text));
    QVERIFY2(told.text.endsWith(QLatin1String("The file has not been changed.")), qPrintable(told.text));
    QVERIFY(!m_app->mainWindow());
    QCOMPARE(checksum(guarded), before);
    // A journal left behind would show that a change had been begun, even where the bytes of the
    // file are the same.
    QVERIFY(!QFileInfo::exists(fileName + QStringLiteral("-journal")));
    if (kind == QLatin1String("no folder"))
        QVERIFY(QFileInfo(guarded).isFile());
}

void TestStartup::startUpTellsAFailureFromACancel_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("exitStatus");
    QTest::newRow("a screen too small is a failure") << "small screen" << int(StartOutcome::Failed) << 1;
    QTest::newRow("a database refused is a failure") << "bad database" << int(StartOutcome::Failed) << 1;
    QTest::newRow("cancelling the first player is a cancel") << "cancel new" << int(StartOutcome::Cancelled) << 0;
    QTest::newRow("cancelling the selection is a cancel") << "cancel select" << int(StartOutcome::Cancelled) << 0;
    QTest::newRow("a chosen player runs on") << "one player" << int(StartOutcome::Running) << 0;
}

// Each row sets up one way for start-up to end. The outcome and the exit status are both checked,
// because a cancel and a failure alike make the helper return false, yet a cancel must exit with 0
// and a failure with 1.
void TestStartup::startUpTellsAFailureFromACancel()
{
    QFETCH(QString, situation);
    QFETCH(int, outcome);
    QFETCH(int, exitStatus);
    QSize screen(1024, 768);
    if (situation == QLatin1String("small screen")) {
        screen = QSize(640, 480);
    } else if (situation == QLatin1String("bad database")) {
        QDir().mkpath(m_env->dataFolder());
        QFile f(m_env->databaseFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is closed at the end of this block, which puts the buffered text on disk before
        // the start.
        f.write(QByteArray("not a database\n").repeated(300));
    } else if (situation == QLatin1String("cancel new")) {
        whenModal<NewUserDialog>([](NewUserDialog* d) { QTest::mouseClick(d->cancelButton(), Qt::LeftButton); });
    } else if (situation == QLatin1String("cancel select")) {
        seedPlayers({QStringLiteral("Ann"), QStringLiteral("Bob")});
        whenModal<UserSelectDialog>([](UserSelectDialog* d) { QTest::mouseClick(d->cancelButton(), Qt::LeftButton); });
    } else {
        seedPlayers({QStringLiteral("Ann")});
    }
    // True is expected just for the running row; the next line tells the other outcomes apart.
    QCOMPARE(startedOnceDone(*m_app, screen), outcome == int(StartOutcome::Running));
    QCOMPARE(int(m_app->startOutcome()), outcome);
    QCOMPARE(Application::exitStatus(m_app->startOutcome()), exitStatus);
}

void TestStartup::aFileWithAnOlderChartGetsTheProgramsCheckoutChart_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("chartOfThisVersion");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("a file of the first version gets the program's chart") << 1 << false << 180;
    // The 2 is not written anywhere: just version 1 changes the file below, so this row stands for
    // the file as seeding leaves it.
    QTest::newRow("a file of this version with an older chart gets the program's chart") << 2 << false << 180;
    // The one row planted below is all that remains; 180 would mean that the chart had been
    // replaced in spite of its version.
    QTest::newRow("a file of this version keeps a chart of this version") << 2 << true << 1;
}

void TestStartup::aFileWithAnOlderChartGetsTheProgramsCheckoutChart()
{
    QFETCH(int, version);
    QFETCH(bool, chartOfThisVersion);
    QFETCH(int, rowsAfter);
    seedPlayers({QStringLiteral("Ann")});
    {
        Database db;
        QVERIFY(db.open(m_env->databaseFile(), nullptr));
        QSqlQuery q(db.connection());
        // Seeding leaves the chart empty, so this is its one row. The route is one the program
        // would not give for 40, so a replaced chart can be told from a kept one.
        QVERIFY(q.exec(QStringLiteral("insert into outchart (points, singleout, doubleout) values (40, 'S1', 'S1')")));
        if (chartOfThisVersion) {
            QVERIFY(q.prepare(QStringLiteral("insert into chartversion (id, version) values (1, ?)")));
            // Bound from the program's constant, so the row goes on meaning "this version" when
            // the constant changes.
            q.addBindValue(checkoutChartVersion);
            QVERIFY(q.exec());
        }
        if (version == 1) {
            QVERIFY(q.exec(QStringLiteral("pragma application_id = 0")));
            QVERIFY(q.exec(QStringLiteral("pragma user_version = 1")));
        }
    }
    QVERIFY(startedOnceDone(*m_app, QSize(1024, 768)));

    QSqlQuery q(m_app->database().connection());
    QVERIFY(q.exec(QStringLiteral("select count(*) from outchart")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), rowsAfter);
    QVERIFY(q.exec(QStringLiteral("select singleout, doubleout from outchart where points = 40")));
    QVERIFY(q.next());
    if (!chartOfThisVersion) {
        // The expected routes come from the functions that work them out, so the test follows them
        // and does not repeat their results.
        QCOMPARE(q.value(0).toString(), routeCode(solveCheckout(40, OutRule::Single)));
        QCOMPARE(q.value(1).toString(), standardCheckoutCode(40));
    } else {
        QCOMPARE(q.value(0).toString(), QStringLiteral("S1"));
    }
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestStartup::aFileThatNeedsWorkIsMendedWhileEventsAreHandled_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("upgrade");
    // The first row calls for an upgrade and the second for a repair at the current version. Both
    // must take the same path through Upgrading, but just the first may be reported as an upgrade.
    QTest::newRow("a file of an older version is brought up to date")
        << QStringLiteral("pragma user_version = 2") << true;
    QTest::newRow("a file lacking a trigger of its own gets it back")
        << QStringLiteral("drop trigger statsthrows_added") << false;
}

void TestStartup::aFileThatNeedsWorkIsMendedWhileEventsAreHandled()
{
    QFETCH(QString, change);
    QFETCH(bool, upgrade);
    seedPlayers({QStringLiteral("Ann")});
    {
        Database db;
        QVERIFY(db.open(m_env->databaseFile(), nullptr));
        // The connection closes with this block, so that the holder below is the one thing in the
        // way.
        QVERIFY(QSqlQuery(db.connection()).exec(change));
    }
    // Another connection holds the file for longer than an open waits for
    // it, and lets go only when a timer of this thread fires: the work gets
    // the file only if events are handled while it waits.
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(m_env->databaseFile());
    QVERIFY(holder.open());
    // An immediate transaction takes the write lock at once, without waiting for its first change.
    QVERIFY(QSqlQuery(holder).exec(QStringLiteral("begin immediate")));
    bool released = false;
    QTimer::singleShot(500, [&] {
        QSqlQuery(holder).exec(QStringLiteral("rollback"));
        released = true;
    });

    // Start-up returns at once and goes on from the event loop once the
    // file is up to date: no event loop of its own runs meanwhile.
    QSignalSpy started(m_app.get(), &Application::started);
    // False does not mean failure here: the outcome has to be Upgrading, with the work still to
    // come.
    QVERIFY(!m_app->start(QSize(1024, 768)));
    QCOMPARE(m_app->startOutcome(), StartOutcome::Upgrading);
    // The timer needs the event loop, so its not having fired shows that start() ran no loop of
    // its own before returning.
    QVERIFY(!released);
    QVERIFY(!m_app->mainWindow());
    // The wait runs the event loop: the timer releases the file, the work goes through, and
    // start-up continues to its signal.
    QVERIFY(started.wait(20000));
    QCOMPARE(started.count(), 1);
    // The signal carries the outcome as its first argument, so a listener need not ask the
    // Application for it.
    QCOMPARE(started.at(0).at(0).value<StartOutcome>(), StartOutcome::Running);
    QVERIFY(m_app->mainWindow() && m_app->mainWindow()->isVisible());
    QVERIFY(released);
    // The message may be evaluated even when the check passes, so last() is not called on an empty
    // list.
    QVERIFY2(m_prompter->shown.isEmpty(), qPrintable(m_prompter->shown.isEmpty() ? QString() : m_prompter->last().text));
    QSqlQuery q(m_app->database().connection());
    QVERIFY(q.exec(QStringLiteral("pragma user_version")) && q.next());
    QCOMPARE(q.value(0).toInt(), Database::schemaVersion);
    QVERIFY(q.exec(QStringLiteral("select count(*) from sqlite_master where name = 'statsthrows_added'")) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    // Only an upgrade is told as one, which gives the file this version's
    // checkout chart; a mended file keeps its own.
    QCOMPARE(m_app->database().upgradedFromOlderVersion(), upgrade);
    QVERIFY(q.exec(QStringLiteral("select count(*) from outchart")) && q.next());
    QCOMPARE(q.value(0).toInt(), 180);
    // An active query would keep using its connection while the test ends.
    q.finish();
    holder.close();
    // removeDatabase() expects that no QSqlDatabase object still refers to the connection, so the
    // local copy is emptied first.
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}

void TestStartup::closingTheMainWindowShutsDownOnce()
{
    seedPlayers({QStringLiteral("Ann")});
    QVERIFY(startedOnceDone(*m_app, QSize(1024, 768)));
    MainWindow* main = m_app->mainWindow();
    main->showHelp(); // a second window that shutdown must close too
    QSignalSpy shutdowns(m_app.get(), &Application::shuttingDown);

    // True means that the window accepted the close; the shutdown has run by the time close()
    // returns, with no event loop in between.
    QVERIFY(main->close());
    QCOMPARE(shutdowns.count(), 1);
    QVERIFY(m_app->state().quitting);
    QVERIFY(!m_app->database().isOpen());
    // Covers the help window opened above as well as the main window, and names the one left open
    // if there is one.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));

    // Asking again, directly or through the window, must not announce a second shutdown. The
    // window object outlives the first one, so it can still be told to close.
    m_app->shutDown();
    main->close();
    QCOMPARE(shutdowns.count(), 1);
}

void TestStartup::fileExitShutsDownLikeTheCloseBox()
{
    seedPlayers({QStringLiteral("Ann")});
    QVERIFY(startedOnceDone(*m_app, QSize(1024, 768)));
    QSignalSpy shutdowns(m_app.get(), &Application::shuttingDown);
    // Triggering the action runs the shutdown to its end before returning, so the results are
    // checked at once.
    m_app->mainWindow()->menus().exit->trigger();
    QCOMPARE(shutdowns.count(), 1);
    QVERIFY(!m_app->database().isOpen());
    QVERIFY(!m_app->mainWindow()->isVisible());
    // Everything recorded is in the file itself, which can be copied alone.
    QVERIFY(!QFileInfo::exists(m_env->databaseFile() + QStringLiteral("-wal")));
}

void TestStartup::shuttingDownStopsTheWorkStillRunningAndLeavesTheFileWhole()
{
    seedPlayers({QStringLiteral("Ann")});
    QVERIFY(startedOnceDone(*m_app, QSize(1024, 768)));
    std::atomic<bool> reading{false};
    // Begins as true, so the false expected at the end can come just from the job, after its read
    // was cut short. Both flags are atomic because the job sets them while this thread looks at
    // them.
    std::atomic<bool> read{true};
    QObject context;
    // The work refers to the local variables here, so it must have ended before this function
    // returns; that is part of what the shutdown is tested for.
    const std::shared_ptr<BackgroundJob> job = startJob(
        m_app->database(), &context,
        [&](Database& db, BackgroundJob&) {
            reading = true;
            // A read that would go on for minutes.
            auto query = db.run(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n"
                                               " where i < 10000000000) select count(*) from n"));
            // An interrupted statement yields no row, or no query at all, and both become false.
            read = query && query->next();
            return read.load();
        },
        [](bool, const QString&) {});
    // Exiting earlier could cancel the job before its work began. Then read would keep its first
    // value and say nothing about an interrupted statement.
    QTRY_VERIFY(reading.load());
    m_app->mainWindow()->menus().exit->trigger();
    // The shutdown has returned, with the read stopped short.
    QVERIFY(job->cancelled());
    // Cancelled says that the job was asked to stop, ended that it did: the shutdown must wait for
    // it before closing the database.
    QVERIFY(job->ended());
    QVERIFY(!read.load());
    QVERIFY(!m_app->database().isOpen());
    // A connection still open in the job would keep the write-ahead log beside the file, and the
    // file could not be copied alone.
    QVERIFY(!QFileInfo::exists(m_env->databaseFile() + QStringLiteral("-wal")));
}

// These tests show real windows and dialogs, so this main creates a full QApplication, which
// initTestCase() reaches as qApp.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
