// Bringing an older file up to date on a disk without room for it: the
// upgrade is not begun when the disk lacks the room it needs, and one that
// fails midway because a write finds no room leaves the file exactly as it
// was, with no journal beside it, before the failure is told. The writes
// fail for real: the opener runs in a process whose files cannot grow past
// a limit.

#include "store/database.h"
#include "store/schemacheck.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// A file as the first version wrote it: its schema, no mark, and some
// 50,000 darts of two players spread over the board.
bool writeVersionOneFile(const QString& fileName)
{
    OtherConnection db(fileName);
    QStringList statements;
    for (const SchemaEntry& entry : schemaOfVersion(1)) {
        if (!entry.name.startsWith(QLatin1String("sqlite_")))
            statements << entry.sql;
    }
    statements << QStringLiteral("pragma user_version = 1") << QStringLiteral("begin")
               << QStringLiteral("insert into players (id, creationdate, name) values"
                                 " (1, '2019-03-01 10:00:00', 'Ann'), (2, '2019-03-01 10:00:00', 'Bo')")
               << QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 15000)"
                                 " insert into statstargets (creationdate, players_id, targetValue, targetRing)"
                                 " select datetime('2019-03-04 18:00:00', '+' || (i / 40) || ' days'), 1 + i % 7 / 6,"
                                 " 1 + i % 20, 1 + i % 3 from n")
               << QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
                                 " select t.players_id, t.id, k.seq, (t.id * 7919 + k.seq * 104729) % 4001 / 10.0 - 200,"
                                 " (t.id * 6007 + k.seq * 7727) % 4001 / 10.0 - 200, (t.id * 31 + k.seq) % 800 / 8.0,"
                                 " (t.id + k.seq) % 21, 1 + (t.id + k.seq) % 3"
                                 " from statstargets t cross join (select 0 as seq union all select 1"
                                 " union all select 2) k")
               << QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 120)"
                                 " insert into games (creationdate, players_id, gametype, skill, opponent)"
                                 " select datetime('2019-03-04 21:00:00', '+' || i || ' days'), 1, 1 + i % 3, 3,"
                                 " 'Computer' from n")
               << QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i < 44)"
                                 " insert into gamesdarts (creationDate, games_id, players_id, setseq, dartseq, x, y,"
                                 " dist, score, ring, targetscore, targetring)"
                                 " select g.creationdate, g.id, 1, n.i / 3, n.i % 3,"
                                 " (g.id * 131 + n.i * 977) % 3001 / 10.0 - 150, (g.id * 71 + n.i * 389) % 3001 / 10.0"
                                 " - 150, (g.id + n.i) % 600 / 6.0, (g.id + n.i) % 21, 1 + n.i % 3, 20, 3"
                                 " from games g cross join n")
               << QStringLiteral("commit");
    for (const QString& sql : statements) {
        if (!db.exec(sql))
            return false;
    }
    return true;
}

int versionOf(const QString& fileName)
{
    OtherConnection db(fileName);
    QSqlQuery query(db.connection());
    return query.exec(QStringLiteral("pragma user_version")) && query.next() ? query.value(0).toInt() : -1;
}

} // namespace

class TestUpgradeSafety : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void aWriteThatFindsNoRoomLeavesTheFileAsItWasBeforeSayingSo_data();
    void aWriteThatFindsNoRoomLeavesTheFileAsItWasBeforeSayingSo();
    void anUpgradeTheDiskHasNoRoomForIsNotBegun();

private:
    QString pristineFile() const { return QDir(m_env->root()).filePath(QStringLiteral("version1.db")); }

    std::unique_ptr<TestEnvironment> m_env;
};

void TestUpgradeSafety::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    QVERIFY(writeVersionOneFile(pristineFile()));
    const qint64 size = QFileInfo(pristineFile()).size();
    QVERIFY2(size > 1'000'000 && size < 8'000'000, qPrintable(QString::number(size)));
}

void TestUpgradeSafety::init()
{
    m_env->wipe();
    QVERIFY(QDir().mkpath(m_env->dataFolder()));
    QVERIFY(QFile::copy(pristineFile(), m_env->databaseFile()));
}

void TestUpgradeSafety::aWriteThatFindsNoRoomLeavesTheFileAsItWasBeforeSayingSo_data()
{
    // How far the file may grow, as a share of its size; brought up to date
    // it grows by about two thirds.
    QTest::addColumn<double>("growth");
    QTest::newRow("no room at all beyond the file") << 0.0;
    QTest::newRow("room for a tenth more") << 0.1;
    QTest::newRow("room for a third more") << 0.33;
    QTest::newRow("room for half as much again") << 0.5;
}

void TestUpgradeSafety::aWriteThatFindsNoRoomLeavesTheFileAsItWasBeforeSayingSo()
{
    QFETCH(double, growth);
    const QString file = m_env->databaseFile();
    const QByteArray before = hashOf(file);
    const qint64 size = QFileInfo(file).size();

    QProcess opener;
    opener.start(QStringLiteral(LIMITED_OPENER), {file, QString::number(qint64(size * (1.0 + growth)))});
    QVERIFY(opener.waitForFinished(60000));
    QCOMPARE(opener.exitCode(), 0);
    const QString output = QString::fromLocal8Bit(opener.readAllStandardOutput());
    QVERIFY2(output.startsWith(QLatin1String("refused\n")), qPrintable(output));

    // Once told, the file is as it was, with no journal to replay.
    QCOMPARE(companions(file), QStringList());
    QCOMPARE(QFileInfo(file).size(), size);
    QCOMPARE(hashOf(file), before);
    QVERIFY2(output.contains(QLatin1String("could not be brought up to date")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("disk")), qPrintable(output));
    QVERIFY2(output.endsWith(QLatin1String("The file has not been changed.")), qPrintable(output));

    // With room, the same file is brought up to date.
    Database db;
    QString reason;
    QVERIFY2(db.open(file, &reason), qPrintable(reason));
    QVERIFY(db.upgradedFromOlderVersion());
    db.close();
    QCOMPARE(versionOf(file), Database::schemaVersion);
}

void TestUpgradeSafety::anUpgradeTheDiskHasNoRoomForIsNotBegun()
{
    // A file larger than the room left on its disk: the room its upgrade
    // would need is more than there is. The file is made so by a hole at its
    // end, which takes no room and which the engine does not read.
    const QString file = m_env->databaseFile();
    const QByteArray before = hashOf(file);
    const qint64 size = QFileInfo(file).size();
    const qint64 free = QStorageInfo(m_env->dataFolder()).bytesAvailable();
    QVERIFY(free > 0);
    {
        QFile grown(file);
        QVERIFY(grown.open(QIODevice::ReadWrite));
        QVERIFY(grown.resize(2 * free));
    }
    QCOMPARE(Database::upgradeNeeded(file), Database::Upgrade::OlderVersion);

    Database db;
    QString reason;
    QVERIFY(!db.open(file, &reason));
    QVERIFY2(reason.startsWith(QLatin1String("There is not enough room on the disk to bring the file up to date")),
             qPrintable(reason));
    QVERIFY2(reason.contains(QLatin1String(" are needed, and ")) && reason.contains(QLatin1String(" are free.")),
             qPrintable(reason));
    QVERIFY(db.fileLeftAsItWas());
    QVERIFY(Database::openFailureText(file, reason).endsWith(QLatin1String("The file has not been changed.")));
    QCOMPARE(companions(file), QStringList());
    QCOMPARE(versionOf(file), 1);
    // Nothing was written: cut back to its size, the file is the same.
    {
        QFile grown(file);
        QVERIFY(grown.open(QIODevice::ReadWrite));
        QVERIFY(grown.resize(size));
    }
    QCOMPARE(hashOf(file), before);
}

QTEST_GUILESS_MAIN(TestUpgradeSafety)
#include "tst_upgradesafety.moc"
