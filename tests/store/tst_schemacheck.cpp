// A file of this version is opened only with the triggers, views and indexes
// its schema has: one that another program added, or one of ours written
// otherwise, leaves the file refused and untouched, byte for byte; one of
// ours that is missing is written again, with the sums it keeps built
// afresh from the darts. The schema of each version is the one files of
// that version hold, byte for byte, as the numbered files of the steps
// write it.

#include "store/database.h"
#include "store/schemacheck.h"
#include "store/schemasteps.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// The tables whose rows the triggers keep from the darts.
const char* const keptTables[] = {"practicetotals", "gameareatotals", "distcounts", "practiceweeks"};

// Runs one statement with its values bound in order. A failure is printed with the statement and
// returned as false, so callers can chain calls with && and verify the outcome once.
bool exec(const OtherConnection& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(db.connection());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

// Practice sets and a game of darts, the same for the same round: spread
// over the board, some off it, on dates a week apart.
bool addDarts(const QString& fileName, int round)
{
    // Each round adds 60 sets of 3 darts and one game of 45 darts, in one transaction. Nothing is
    // random: rows are computed from ids, counters and the round, so two files with the same ids
    // get the same darts. Round 0 starts on Monday 5 January 2026 and round 1 on 12 January, which
    // puts each round into a week of its own.
    OtherConnection db(fileName);
    const QVariantList values{round};
    // The order matters. The darts go to the sets that have none yet, which are those just
    // inserted, and the game's darts go to the highest game id, the game inserted right before
    // them. A step that fails ends the chain before the commit, and the open transaction is
    // dropped with the connection.
    return exec(db, QStringLiteral("begin"))
        && exec(db, QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 60)"
                                   " insert into statstargets (creationdate, players_id, targetValue, targetRing)"
                                   " select datetime('2026-01-05 18:00:00', '+' || (? * 7 + i % 3) || ' days'),"
                                   " 1 + i % 2, 1 + i % 20, 1 + i % 3 from n"),
                values)
        && exec(db, QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
                                   " select t.players_id, t.id, k.seq, (t.id * 37 + k.seq * 101 + ?) % 400 - 200.5,"
                                   " (t.id * 53 + k.seq * 17) % 360 - 180.25, (t.id * 13 + k.seq) % 90 / 4.0,"
                                   " (t.id + k.seq) % 21, 1 + (t.id + k.seq) % 3"
                                   " from statstargets t cross join (select 0 as seq union all select 1"
                                   " union all select 2) k where t.id not in (select statstargets_id from statsthrows)"),
                values)
        && exec(db, QStringLiteral("insert into games (creationdate, players_id, gametype, skill, opponent)"
                                   " values (datetime('2026-01-05 20:00:00', '+' || (? * 7) || ' days'), 1, 3, 2,"
                                   " 'Computer')"),
                values)
        && exec(db, QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i < 44)"
                                   " insert into gamesdarts (creationDate, games_id, players_id, setseq, dartseq, x, y,"
                                   " dist, score, ring, targetscore, targetring)"
                                   " select g.creationdate, g.id, 1, i / 3, i % 3, (i * 29 + ?) % 300 - 150.5,"
                                   " (i * 41) % 280 - 140.75, (i * 7) % 60 / 3.0, i % 21, 1 + i % 3, 20, 3"
                                   " from n cross join (select max(id) as id, max(creationdate) as creationdate"
                                   " from games) g"),
                values)
        && exec(db, QStringLiteral("commit"));
}

// Every row of the kept tables, distances to six places.
QStringList keptRows(const QString& fileName)
{
    // A query that fails gives a one-line list starting with "error: ", so it shows up in the
    // output of a comparison instead of looking like an empty table.
    OtherConnection db(fileName);
    QStringList rows;
    for (const char* table : keptTables) {
        QSqlQuery query(db.connection());
        if (!query.exec(QStringLiteral("select * from %1").arg(QLatin1String(table))))
            return {QStringLiteral("error: ") + query.lastError().text()};
        QStringList tableRows;
        while (query.next()) {
            QStringList fields{QLatin1String(table)};
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant value = query.value(i);
                // Sums of floating-point distances can differ in their last digits with the order
                // in which they were added, and sums built afresh add in another order than
                // triggers do. Six places hide that difference and still show a missing dart.
                fields << (value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'f', 6)
                                                                 : value.toString());
            }
            tableRows << fields.join(QLatin1Char('|'));
        }
        // The tables are read without an order, so rows are sorted within each table before two
        // files are compared.
        tableRows.sort();
        rows << tableRows;
    }
    return rows;
}

// The schema as files of `version` hold it, each entry's text as the engine
// keeps it in sqlite_master, in the order they were written: one a line,
// ended by a semicolon. Written from files made by that version.
QString referenceFileName(int version)
{
    return QStringLiteral(TAVLO_TEST_DATA "/schema/version%1.sql").arg(version);
}

QStringList referenceSchema(int version)
{
    // A file that cannot be opened gives an empty list, which callers take to mean that no
    // reference is kept for that version.
    QFile file(referenceFileName(version));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The last character of a line is the closing semicolon, which sqlite_master does not
        // keep. The piece after the final line break is empty and skipped.
        if (!line.isEmpty())
            entries << QString::fromUtf8(line.chopped(1));
    }
    return entries;
}

QStringList textsOf(const QList<SchemaEntry>& entries)
{
    QStringList texts;
    for (const SchemaEntry& entry : entries)
        texts << entry.sql;
    return texts;
}

QStringList schemaOfFile(const QString& fileName, const QString& options = {})
{
    OtherConnection db(fileName, options);
    QSqlQuery query(db.connection());
    QStringList texts;
    // The rowid order is the order in which entries were written. Indexes the engine makes by
    // itself for unique columns have no text in sqlite_master and are left out.
    if (!query.exec(QStringLiteral("select sql from sqlite_master where sql is not null order by rowid")))
        return {QStringLiteral("error: ") + query.lastError().text()};
    while (query.next())
        texts << query.value(0).toString();
    return texts;
}

} // namespace

// Each test starts from a closed, current file with darts and from its twin, a byte copy. A test
// alters the file, opens it through Database, and checks the schema with
// differenceFromCurrentSchema and the kept sums against those of the twin, whose triggers were
// never touched.
class TestSchemaCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aNewFileHoldsTheSchemaItsStepsWrite();
    void aFileWithAnEntryNotOursIsRefusedUntouched_data();
    void aFileWithAnEntryNotOursIsRefusedUntouched();
    void anEntryOfOursThatIsMissingIsWrittenAgainWithItsSums_data();
    void anEntryOfOursThatIsMissingIsWrittenAgainWithItsSums();
    void aFileOfVersionEightLosesItsPicturesAndKeepsItsSums();
    void theDotStepSixWroteIsTheOneFilesOfItsVersionsHold();
    void eachVersionsSchemaIsTheOneFilesOfThatVersionHold_data();
    void eachVersionsSchemaIsTheOneFilesOfThatVersionHold();
    void aFileWrittenByVersionSevenHoldsThatVersionsSchemaExactly();
    void aFileOfEachVersionIsTakenAsOursAndBroughtToTheCurrentSchema_data();
    void aFileOfEachVersionIsTakenAsOursAndBroughtToTheCurrentSchema();
    void theStepFilesAreNumberedUpToTheCurrentVersion();
    void everyStepDropsWhatItCreatesBeforeCreatingIt();
    void aStepRunAgainKeepsTheRecordsAndBuildsTheSumsAfresh_data();
    void aStepRunAgainKeepsTheRecordsAndBuildsTheSumsAfresh();

private:
    // The twin shows what the sums should be: it gets the same rounds of darts as the file under
    // test, and its own triggers keep them.
    QString twinFile() const { return QDir(m_env->root()).filePath(QStringLiteral("twin.db")); }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
};

void TestSchemaCheck::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestSchemaCheck::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    // A current file with two players and their darts, closed.
    std::unique_ptr<Database> db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(db);
    QVERIFY(runFixture(*db, QStringLiteral("insert into players (id, creationdate, name) values"
                                           " (1, '2026-01-01 10:00:00', 'Ann'), (2, '2026-01-01 10:00:00', 'Bo')"))
                .isActive());
    // The database is closed before addDarts writes through a connection of its own and before the
    // file is copied, so that the copy is complete without a log beside it.
    db->close();
    QVERIFY(addDarts(m_env->databaseFile(), 0));
    // The environment is shared by all tests and QFile::copy does not overwrite, so the twin of
    // the test before has to go first.
    QFile::remove(twinFile());
    QVERIFY(QFile::copy(m_env->databaseFile(), twinFile()));
}

void TestSchemaCheck::cleanup()
{
    m_prompter.reset();
}

void TestSchemaCheck::aNewFileHoldsTheSchemaItsStepsWrite()
{
    // A fresh file holds exactly the current version's entries.
    Database db;
    QString reason;
    QVERIFY2(db.open(m_env->databaseFile(), &reason), qPrintable(reason));
    // An empty text means that no difference was found. Otherwise the text compared here says what
    // differs.
    QCOMPARE(differenceFromCurrentSchema(db.connection()), QString());
    // The first schema's indexes come before any trigger.
    QVERIFY(schemaOfVersion(0).isEmpty());
    QVERIFY(schemaOfVersion(Database::schemaVersion + 1).isEmpty());
    QVERIFY(std::any_of(schemaOfVersion(1).cbegin(), schemaOfVersion(1).cend(),
                        [](const SchemaEntry& e) { return e.name == QLatin1String("statsthrows_player"); }));
    QVERIFY(std::none_of(schemaOfVersion(2).cbegin(), schemaOfVersion(2).cend(),
                         [](const SchemaEntry& e) { return e.type == QLatin1String("trigger"); }));
}

void TestSchemaCheck::aFileWithAnEntryNotOursIsRefusedUntouched_data()
{
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<QString>("named");
    QTest::newRow("an added trigger that removes darts")
        << QStringList{"create trigger keeplast after insert on statsthrows begin"
                       " delete from statsthrows where id <> new.id; end"}
        << "the trigger keeplast";
    // Write-ahead mode is recorded in the header of the file. An open that switched the journal
    // mode before looking at the entries would already have changed bytes, which the hash in the
    // test would show.
    QTest::newRow("an added trigger, the file set back to a rollback journal")
        << QStringList{"pragma journal_mode = delete",
                       "create trigger keeplast after insert on statsthrows begin"
                       " delete from statsthrows where id <> new.id; end"}
        << "the trigger keeplast";
    QTest::newRow("an added view") << QStringList{"create view allthrows as select * from statsthrows"}
                                   << "the view allthrows";
    QTest::newRow("an added index") << QStringList{"create index throwsbyscore on statsthrows (score)"}
                                    << "the index throwsbyscore";
    // The name is one of ours and the text is not, so comparing names would not be enough to find
    // it.
    QTest::newRow("a trigger of ours written otherwise")
        << QStringList{"drop trigger gamesdarts_added",
                       "create trigger gamesdarts_added after insert on gamesdarts begin"
                       " delete from gamesdarts where id <> new.id; end"}
        << "the trigger gamesdarts_added";
    // The same for an index: it keeps its name but covers score, so its text has to be compared as
    // well.
    QTest::newRow("an index of ours on other columns")
        << QStringList{"drop index statsthrows_player", "create index statsthrows_player on statsthrows (score)"}
        << "the index statsthrows_player";
}

void TestSchemaCheck::aFileWithAnEntryNotOursIsRefusedUntouched()
{
    QFETCH(QStringList, change);
    QFETCH(QString, named);
    const QString file = m_env->databaseFile();
    {
        // The connection closes at the end of this block. After that the file stands alone,
        // without a log or journal, and its hash covers the whole change.
        OtherConnection other(file);
        for (const QString& sql : change)
            QVERIFY(other.exec(sql));
    }
    const QByteArray before = hashOf(file);
    QVERIFY(!before.isEmpty());
    QCOMPARE(companions(file), QStringList());
    // The foreign entry is not reported as something to upgrade or repair. It is open() that
    // refuses the file.
    QCOMPARE(Database::upgradeNeeded(file), Database::Upgrade::None);

    Database db;
    db.setFailureReport(m_prompter.get());
    QString reason;
    QVERIFY(!db.open(file, &reason));
    QVERIFY2(reason.contains(named), qPrintable(reason));
    QVERIFY2(reason.contains(QLatin1String("altered by another program")), qPrintable(reason));
    // The refusal has to be known to the caller as one that left the file alone, since the text
    // for the user on the next line promises just that.
    QVERIFY(db.fileLeftAsItWas());
    QVERIFY(Database::openFailureText(file, reason).contains(QLatin1String("The file has not been changed.")));
    // Not one byte written, no log or journal left; and so on every try.
    QCOMPARE(hashOf(file), before);
    QCOMPARE(companions(file), QStringList());
    // The second try shows that the first left nothing behind that would make the next open go
    // another way.
    QVERIFY(!db.open(file, &reason));
    QCOMPARE(hashOf(file), before);
    QCOMPARE(companions(file), QStringList());
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestSchemaCheck::anEntryOfOursThatIsMissingIsWrittenAgainWithItsSums_data()
{
    QTest::addColumn<QString>("drop");
    // sumsDrift says whether the missing entry lets the sums go wrong while darts are added. A
    // missing trigger does, a missing index does not.
    QTest::addColumn<bool>("sumsDrift");
    QTest::newRow("a dropped trigger of the sums, darts added meanwhile")
        << "drop trigger statsthrows_added" << true;
    QTest::newRow("a dropped trigger of the game darts' sums, darts added meanwhile")
        << "drop trigger gamesdarts_added" << true;
    QTest::newRow("a dropped trigger of the weekly sums, darts added meanwhile")
        << "drop trigger practiceweeks_dart_added" << true;
    QTest::newRow("a dropped index of the sums") << "drop index statsthrows_player_dist" << false;
    QTest::newRow("a dropped index of the first schema") << "drop index players_name" << false;
}

void TestSchemaCheck::anEntryOfOursThatIsMissingIsWrittenAgainWithItsSums()
{
    QFETCH(QString, drop);
    QFETCH(bool, sumsDrift);
    const QString file = m_env->databaseFile();
    // The temporary connection is closed at the end of this statement, before addDarts opens its
    // own.
    QVERIFY(OtherConnection(file).exec(drop));
    // The same darts go into the file and into its twin, whose triggers
    // keep its sums all along.
    QVERIFY(addDarts(file, 1) && addDarts(twinFile(), 1));
    // This checks the setup itself: with a trigger gone the sums must really differ from the
    // twin's by now, or the comparison after the repair would prove nothing.
    QCOMPARE(keptRows(file) != keptRows(twinFile()), sumsDrift);
    QCOMPARE(Database::upgradeNeeded(file), Database::Upgrade::Repair);

    Database db;
    db.setFailureReport(m_prompter.get());
    QString reason;
    QVERIFY2(db.open(file, &reason), qPrintable(reason));
    // Writing a missing entry again is a repair. The file has the current version already and must
    // not be reported as upgraded.
    QVERIFY(!db.upgradedFromOlderVersion());
    QCOMPARE(differenceFromCurrentSchema(db.connection()), QString());
    db.close();
    QCOMPARE(Database::upgradeNeeded(file), Database::Upgrade::None);
    const QStringList kept = keptRows(file);
    // A list this long can be neither empty nor a single error line, so the comparison that
    // follows is one of real rows.
    QVERIFY(kept.size() > 100);
    QCOMPARE(kept, keptRows(twinFile()));
    // From here on the triggers keep the sums again.
    QVERIFY(addDarts(file, 2) && addDarts(twinFile(), 2));
    // Equal sums after another round show that the entry written again works, and not merely that
    // the sums were built once.
    QCOMPARE(keptRows(file), keptRows(twinFile()));
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestSchemaCheck::aFileOfVersionEightLosesItsPicturesAndKeepsItsSums()
{
    // A file of version 8 as its steps wrote it, given the darts of the
    // current file's twin: its triggers keep the plots' squares, cells and
    // tiles as the darts go in.
    const QString file = m_env->databaseFile();
    // The current file made by init is replaced by one built from the steps, while the twin stays
    // as init left it.
    QVERIFY(QFile::remove(file));
    {
        OtherConnection db(file);
        QSqlQuery query(db.connection());
        int reached = 0;
        // The function passed in is called with the version reached and says whether to go on. It
        // returns true up to 7 and false at 8, so the steps after 8 are not run.
        writeSchemaStepByStep(query, [&](int version) {
            reached = version;
            return version < 8;
        });
        QCOMPARE(reached, 8);
        QVERIFY(exec(db, QStringLiteral("pragma application_id = %1").arg(Database::applicationId)));
        QVERIFY(exec(db, QStringLiteral("pragma user_version = 8")));
        // The same two players as in init and, below, the same round 0, so that the sums can be
        // compared with the twin's later on.
        QVERIFY(exec(db, QStringLiteral("insert into players (id, creationdate, name) values"
                                        " (1, '2026-01-01 10:00:00', 'Ann'), (2, '2026-01-01 10:00:00', 'Bo')")));
    }
    QVERIFY(addDarts(file, 0));
    {
        OtherConnection db(file);
        QSqlQuery query(db.connection());
        QVERIFY(query.exec(QStringLiteral("select (select count(*) from areatiles), (select count(*) from gametotals)")));
        QVERIFY(query.next());
        // Proof that the triggers of version 8 did fill these tables. Without rows in them, their
        // removal would be tested on empty tables.
        QVERIFY(query.value(0).toInt() > 100);
        QVERIFY(query.value(1).toInt() > 0);
    }
    QCOMPARE(Database::upgradeNeeded(file), Database::Upgrade::OlderVersion);

    Database db;
    db.setFailureReport(m_prompter.get());
    QString reason;
    QVERIFY2(db.open(file, &reason), qPrintable(reason));
    QVERIFY(db.upgradedFromOlderVersion());
    QCOMPARE(differenceFromCurrentSchema(db.connection()), QString());
    db.close();
    QCOMPARE(Database::upgradeNeeded(file), Database::Upgrade::None);
    {
        OtherConnection other(file);
        QSqlQuery query(other.connection());
        QVERIFY(query.exec(QStringLiteral("select count(*) from sqlite_master where name in ('areaspots', 'areacells',"
                                          " 'areatiles', 'tilestamps', 'tileplaces', 'gametotals')")));
        QVERIFY(query.next());
        // None of the six names may be left in sqlite_master, whether as a table or as another
        // kind of entry.
        QCOMPARE(query.value(0).toInt(), 0);
    }
    // Its sums are those of the file that was current all along, and stay so.
    const QStringList kept = keptRows(file);
    QVERIFY(kept.size() > 100);
    // The upgrade may take the pictures away but not disturb the sums. The next round then checks
    // that the triggers left behind keep them as the twin's do.
    QCOMPARE(kept, keptRows(twinFile()));
    QVERIFY(addDarts(file, 1) && addDarts(twinFile(), 1));
    QCOMPARE(keptRows(file), keptRows(twinFile()));
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestSchemaCheck::eachVersionsSchemaIsTheOneFilesOfThatVersionHold_data()
{
    QTest::addColumn<int>("version");
    // The rows follow schemaVersion, so a new version gets its row here without a change to the
    // test.
    for (int version = 1; version <= Database::schemaVersion; ++version)
        QTest::addRow("version %d", version) << version;
}

void TestSchemaCheck::eachVersionsSchemaIsTheOneFilesOfThatVersionHold()
{
    QFETCH(int, version);
    // The first schema and the steps up to the version, written into a
    // database in memory, against what files of that version hold.
    const QStringList written = textsOf(schemaOfVersion(version));
    const QStringList held = referenceSchema(version);
    // For a version without a reference the test writes the schema into the current directory and
    // then fails, naming both files. The file made has the form referenceSchema reads, one entry a
    // line with a semicolon, so it can be put in place as it is.
    if (held.isEmpty()) {
        // A new step's schema, once released, is what its files hold.
        QFile made(QDir::current().absoluteFilePath(QStringLiteral("version%1.sql").arg(version)));
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.write((written.join(QStringLiteral(";\n")) + QStringLiteral(";\n")).toUtf8());
        QFAIL(qPrintable(QStringLiteral("%1 is missing; the schema this version writes is in %2")
                             .arg(referenceFileName(version), made.fileName())));
    }
    // Compared in order and to the letter: an entry moved or spaced differently within the schema
    // is a difference too.
    QCOMPARE(written, held);
    // For the current version the file that Database created in init is held against the same
    // reference, so the schema built in memory and the one on disk cannot drift apart.
    if (version == Database::schemaVersion)
        QCOMPARE(schemaOfFile(m_env->databaseFile()), held);
}

void TestSchemaCheck::aFileWrittenByVersionSevenHoldsThatVersionsSchemaExactly()
{
    // Read from a copy: even a reader of a file in write-ahead mode leaves
    // its shared-memory file beside it, which must not appear among the
    // sources.
    const QString copy = QDir(m_env->root()).filePath(QStringLiteral("version7-copy.db"));
    QVERIFY(QFile::copy(QStringLiteral(TAVLO_TEST_DATA "/version7.db"), copy));
    // Opened read-only, the copy shows the schema it was written with, as nothing upgrades it on
    // the way.
    QCOMPARE(schemaOfFile(copy, QStringLiteral("QSQLITE_OPEN_READONLY")), referenceSchema(7));
}

void TestSchemaCheck::aFileOfEachVersionIsTakenAsOursAndBroughtToTheCurrentSchema_data()
{
    // The same rows, one for each version, serve both tests.
    eachVersionsSchemaIsTheOneFilesOfThatVersionHold_data();
}

void TestSchemaCheck::aFileOfEachVersionIsTakenAsOursAndBroughtToTheCurrentSchema()
{
    QFETCH(int, version);
    // A file with the schema of the version as its files hold it, marked as
    // that version marked its files.
    if (referenceSchema(version).isEmpty())
        QSKIP("The schema that files of this version hold is not kept yet.");
    // A file of its own name, removed first because the rows of this test share the directory.
    const QString file = QDir(m_env->root()).filePath(QStringLiteral("older.db"));
    QFile::remove(file);
    {
        OtherConnection db(file);
        for (const QString& sql : referenceSchema(version)) {
            // Tables whose names start with sqlite_ belong to the engine. It refuses to have them
            // created by a statement and makes them itself when they are needed.
            if (!sql.startsWith(QLatin1String("CREATE TABLE sqlite_")))
                QVERIFY(exec(db, sql));
        }
        QVERIFY(exec(db, QStringLiteral("pragma user_version = %1").arg(version)));
        // Files of version 1 carry no application id, so one is set from version 2 on. A version 1
        // file has to be recognised as ours without it.
        if (version > 1)
            QVERIFY(exec(db, QStringLiteral("pragma application_id = %1").arg(Database::applicationId)));
    }
    Database db;
    db.setFailureReport(m_prompter.get());
    QString reason;
    QVERIFY2(db.open(file, &reason), qPrintable(reason));
    // A file of the current version goes through the same check but must open without being called
    // upgraded.
    QCOMPARE(db.upgradedFromOlderVersion(), version < Database::schemaVersion);
    QCOMPARE(differenceFromCurrentSchema(db.connection()), QString());
    db.close();
    QStringList upgraded = schemaOfFile(file);
    QStringList current = textsOf(schemaOfVersion(Database::schemaVersion));
    // Entries written again during an upgrade can stand in another place than in a new file, so
    // both lists are sorted and the texts alone are compared.
    upgraded.sort();
    current.sort();
    QCOMPARE(upgraded, current);
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestSchemaCheck::theStepFilesAreNumberedUpToTheCurrentVersion()
{
    // The number of the last step and schemaVersion have to be raised together. A step without the
    // constant, or the constant without its step, fails here.
    QCOMPARE(lastSchemaStepVersion(), Database::schemaVersion);
    for (int version = 1; version <= Database::schemaVersion; ++version) {
        for (const QString& statement : schemaStepStatements(version)) {
            // Each statement as the engine is given it: one, its lines
            // joined, without its semicolon.
            QVERIFY2(!statement.contains(QLatin1Char('\n')) && !statement.endsWith(QLatin1Char(';'))
                         && !statement.startsWith(QLatin1Char(' ')),
                     qPrintable(statement));
        }
    }
    // Step 2 has no statements of its own, and asking for a step past the last gives an empty list
    // as well.
    QVERIFY(schemaStepStatements(2).isEmpty());
    QCOMPARE(schemaStepStatements(Database::schemaVersion + 1), QStringList());
}

void TestSchemaCheck::everyStepDropsWhatItCreatesBeforeCreatingIt()
{
    // Only the tables that hold the program's records are kept as they are
    // when a step runs again.
    const QStringList records{QStringLiteral("retiredplayers"), QStringLiteral("matches"),
                              QStringLiteral("matchlegs"), QStringLiteral("trainings"),
                              QStringLiteral("trainingtargets")};
    // The patterns fit statements in lower case on one line. A drop counts only with "if exists"
    // and with nothing after the name, since a step also runs on files that do not have the entry
    // yet.
    static const QRegularExpression creates(QStringLiteral("^create (table|trigger|view|index) (\\w+)"));
    static const QRegularExpression drops(QStringLiteral("^drop (table|trigger|view|index) if exists (\\w+)$"));
    // Step 1 is the first schema and is left out. From step 2 on, a step may run on a file that
    // already has its entries, where a plain create would fail on the existing name.
    for (int version = 2; version <= Database::schemaVersion; ++version) {
        // The list starts empty for each step and fills as the statements are read in order, so
        // neither a drop in an earlier step nor one after the create is enough.
        QStringList dropped;
        for (const QString& statement : schemaStepStatements(version)) {
            if (const QRegularExpressionMatch drop = drops.match(statement); drop.hasMatch())
                dropped << drop.captured(1) + QLatin1Char(' ') + drop.captured(2);
            const QRegularExpressionMatch create = creates.match(statement);
            if (!create.hasMatch())
                continue;
            const QString what = create.captured(1) + QLatin1Char(' ') + create.captured(2);
            // The exception covers tables alone. A table named matches may be created without a
            // drop, a trigger of that name may not.
            QVERIFY2(dropped.contains(what) || (create.captured(1) == QLatin1String("table")
                                                && records.contains(create.captured(2))),
                     qPrintable(QStringLiteral("step %1 creates the %2 without dropping it first")
                                    .arg(version)
                                    .arg(what)));
        }
    }
}

void TestSchemaCheck::aStepRunAgainKeepsTheRecordsAndBuildsTheSumsAfresh_data()
{
    QTest::addColumn<QString>("change");
    // The version number sends the file through the steps after 3 although it already has
    // everything they write.
    QTest::newRow("a current file marked as of version 3") << QStringLiteral("pragma user_version = 3");
    // Here the version stays current and the missing index makes the steps run, this time as a
    // repair.
    QTest::newRow("a current file lacking an index of step 4") << QStringLiteral("drop index games_player_type_date");
}

void TestSchemaCheck::aStepRunAgainKeepsTheRecordsAndBuildsTheSumsAfresh()
{
    QFETCH(QString, change);
    const QString file = m_env->databaseFile();
    {
        // A cricket game's marks (the column of step 4) and a cleared
        // player whose rows are still being removed (the table of step 7).
        OtherConnection db(file);
        // The file holds one game at this point, with id 1. The round added below brings a second
        // one without marks, so the check asks for id 1 alone.
        QVERIFY(exec(db, QStringLiteral("update games set marks = 7")));
        QVERIFY(exec(db, QStringLiteral("insert into retiredplayers (players_id) values (99)")));
        QVERIFY(exec(db, change));
    }
    // The round goes in after the change, so the sums built by the steps have to take in old and
    // new darts alike to match the twin.
    QVERIFY(addDarts(file, 1) && addDarts(twinFile(), 1));

    Database db;
    db.setFailureReport(m_prompter.get());
    QString reason;
    QVERIFY2(db.open(file, &reason), qPrintable(reason));
    QCOMPARE(differenceFromCurrentSchema(db.connection()), QString());
    db.close();
    {
        OtherConnection other(file);
        QSqlQuery query(other.connection());
        QVERIFY(query.exec(QStringLiteral("select (select group_concat(marks) from games where id = 1),"
                                          " (select group_concat(players_id) from retiredplayers)")));
        QVERIFY(query.next());
        // A step that created the column or the table anew would have lost these values.
        // group_concat would also show a second row for the cleared player.
        QCOMPARE(query.value(0).toString(), QStringLiteral("7"));
        QCOMPARE(query.value(1).toString(), QStringLiteral("99"));
    }
    // Sums that a step added on top of existing ones, instead of clearing them first, would come
    // out higher than the twin's.
    QCOMPARE(keptRows(file), keptRows(twinFile()));
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestSchemaCheck::theDotStepSixWroteIsTheOneFilesOfItsVersionsHold()
{
    // The stamps of a painted dot that step 6 writes, frozen in the program,
    // are those a file of version 7 holds.
    const QString older = QDir(m_env->root()).filePath(QStringLiteral("version7.db"));
    QFile::remove(older);
    QVERIFY(QFile::copy(QStringLiteral(TAVLO_TEST_DATA "/version7.db"), older));
    const QString written = QDir(m_env->root()).filePath(QStringLiteral("version6.db"));
    QFile::remove(written);
    // Reads the stamps of a file as text, one row a line, sorted by the first four columns so that
    // the order of writing plays no part. A failed query gives an empty list.
    const auto stamps = [](const QString& fileName) {
        OtherConnection db(fileName);
        QSqlQuery query(db.connection());
        QStringList rows;
        if (!query.exec(QStringLiteral("select phase, square, across, down, tile, mask0, mask1, mask2, mask3"
                                       " from tilestamps order by 1, 2, 3, 4")))
            return rows;
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < 9; ++i)
                fields << query.value(i).toString();
            rows << fields.join(QLatin1Char(' '));
        }
        return rows;
    };
    {
        OtherConnection db(written);
        QSqlQuery query(db.connection());
        // Stops once step 6 has run. The tables for the pictures are gone from a current file, so
        // the one made by init could not be used here.
        writeSchemaStepByStep(query, [](int version) { return version < 6; });
    }
    const QStringList frozen = stamps(written);
    // This many rows rule out that two empty lists are found equal below.
    QVERIFY(frozen.size() > 1000);
    QCOMPARE(frozen, stamps(older));
}

QTEST_GUILESS_MAIN(TestSchemaCheck)
#include "tst_schemacheck.moc"
