// The rows of the checkout chart as the store writes and reads them.

#include "store/chartstore.h"
#include "store/database.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace tavlo {
// QCOMPARE finds this overload through the namespace of ChartRow, so it has to stand in tavlo. A
// failed comparison of two lists then prints the row that differs, such as 40|S20,S20|D20. QTest
// frees the text it gets back.
char* toString(const ChartRow& row)
{
    // The two routes go in with one call to arg, so a percent sign and a digit inside the first
    // route would not be taken for the place of the second.
    return QTest::toString(QStringLiteral("%1|%2|%3").arg(row.points).arg(row.singleOut, row.doubleOut));
}
} // namespace tavlo

// Rows go in by plain SQL and are read through ChartStore, or the other way round, so that a
// mistake shared by the store's reading and writing cannot hide itself.
class TestChartStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsComeBackByScoreWithBothRoutes();
    void theRowCountCountsEveryRow();
    void insertedRowsAreStoredWithNoRouteAsEmptyText();
    void insertedRowsAreStoredAllOrNone();
    void replacingRemovesEveryOldRow();
    void aFailedReplacementLeavesTheOldRows();
    void aReplacedChartRecordsItsVersion();
    void aFailedChartReplacementLeavesTheRowsAndTheVersion();

private:
    void insertRow(int points, const QString& singleout, const QString& doubleout);
    QStringList storedRows();

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<ChartStore> m_store;
    // Failures a test provokes on purpose.
    int m_expectedFailures = 0;
};

void TestChartStore::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestChartStore::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    // The QVERIFY above leaves init() when there is no database, so the pointer is not null here.
    m_store = std::make_unique<ChartStore>(*m_db);
    m_expectedFailures = 0;
}

void TestChartStore::cleanup()
{
    // A message nobody announced fails the test here, even when the test's own checks passed.
    if (m_prompter)
        QCOMPARE(m_prompter->texts().size(), m_expectedFailures);
    // Taken down in the reverse order of init(), since the store was built on the database and the
    // database was given the prompter.
    m_store.reset();
    m_db.reset();
    m_prompter.reset();
}

// A QVERIFY in a helper leaves only the helper: the test is marked as failed but runs on.
void TestChartStore::insertRow(int points, const QString& singleout, const QString& doubleout)
{
    QVERIFY(runFixture(*m_db, QStringLiteral("insert into outchart (points, singleout, doubleout) values (?, ?, ?)"),
                       {points, singleout, doubleout})
                .isActive());
}

// Null and empty text look the same in these lines, so a test that must tell them apart asks the
// table itself.
QStringList TestChartStore::storedRows()
{
    QStringList rows;
    QSqlQuery query =
        runFixture(*m_db, QStringLiteral("select points, singleout, doubleout from outchart order by points"));
    while (query.next())
        rows << QStringLiteral("%1|%2|%3").arg(query.value(0).toInt()).arg(query.value(1).toString(),
                                                                           query.value(2).toString());
    return rows;
}

void TestChartStore::rowsComeBackByScoreWithBothRoutes()
{
    insertRow(170, QStringLiteral("T20,T20,D25"), QStringLiteral("T20,T20,D25"));
    insertRow(2, QStringLiteral("S2"), QStringLiteral("D1"));
    // Empty but not null: Qt binds a null QString as an SQL null.
    insertRow(169, QString(""), QString(""));
    // The rows go in out of order on purpose. Sorted as text, 169 and 170 would come before 2; the
    // expected order is by number, with -5 first.
    insertRow(-5, QStringLiteral("S5"), QStringLiteral("D5"));
    const auto rows = m_store->rows();
    QVERIFY(rows);
    const QList<ChartRow> expected{{-5, QStringLiteral("S5"), QStringLiteral("D5")},
                                   {2, QStringLiteral("S2"), QStringLiteral("D1")},
                                   {169, QString(""), QString("")},
                                   {170, QStringLiteral("T20,T20,D25"), QStringLiteral("T20,T20,D25")}};
    QCOMPARE(*rows, expected);
}

void TestChartStore::theRowCountCountsEveryRow()
{
    QCOMPARE(m_store->rowCount(), std::optional<int>(0));
    insertRow(40, QStringLiteral("S20,S20"), QStringLiteral("D20"));
    // A score of 0 without routes is a row like the others.
    insertRow(0, QString(""), QString(""));
    QCOMPARE(m_store->rowCount(), std::optional<int>(2));
}

void TestChartStore::insertedRowsAreStoredWithNoRouteAsEmptyText()
{
    // The routes of 169 are null strings here, and the store has to turn them into empty text.
    QVERIFY(m_store->insertRows({{40, QStringLiteral("S20,S20"), QStringLiteral("D20")}, {169, QString(), QString()}}));
    QCOMPARE(storedRows(), (QStringList{QStringLiteral("40|S20,S20|D20"), QStringLiteral("169||")}));
    QSqlQuery nulls = runFixture(*m_db, QStringLiteral("select count(*) from outchart where singleout is null "
                                                       "or doubleout is null"));
    QVERIFY(nulls.next());
    QCOMPARE(nulls.value(0).toInt(), 0);
}

void TestChartStore::insertedRowsAreStoredAllOrNone()
{
    insertRow(40, QStringLiteral("S20,S20"), QStringLiteral("D20"));
    // The second row's score is taken: nothing of the request is stored.
    QVERIFY(!m_store->insertRows({{39, QStringLiteral("S19,S20"), QStringLiteral("S19,D10")},
                                  {40, QStringLiteral("D20"), QStringLiteral("D20")},
                                  {41, QStringLiteral("S1,D20"), QStringLiteral("S1,D20")}}));
    m_expectedFailures = 1;
    QCOMPARE(m_prompter->texts().size(), 1);
    QVERIFY(m_prompter->last().text.contains(QStringLiteral("Nothing of this request was stored.")));
    // 39 stands before the clash in the request, so its absence shows that the request is undone
    // as a whole.
    QCOMPARE(storedRows(), QStringList{QStringLiteral("40|S20,S20|D20")});
}

void TestChartStore::replacingRemovesEveryOldRow()
{
    insertRow(40, QStringLiteral("S20,S20"), QStringLiteral("D10,D10"));
    // 200 is not among the new scores and must go, while the old 40 must make room for the new 40.
    insertRow(200, QStringLiteral("T20"), QStringLiteral("T20"));
    QVERIFY(m_store->replaceRows({{40, QStringLiteral("D20"), QStringLiteral("D20")},
                                  {41, QStringLiteral("S1,D20"), QStringLiteral("S1,D20")}}));
    QCOMPARE(storedRows(), (QStringList{QStringLiteral("40|D20|D20"), QStringLiteral("41|S1,D20|S1,D20")}));
}

void TestChartStore::aFailedReplacementLeavesTheOldRows()
{
    insertRow(40, QStringLiteral("S20,S20"), QStringLiteral("D10,D10"));
    // The two new rows share the score 41, so the second cannot be stored. By then the old row may
    // be deleted already, and must come back.
    QVERIFY(!m_store->replaceRows({{41, QStringLiteral("S1,D20"), QStringLiteral("S1,D20")},
                                   {41, QStringLiteral("S1,D20"), QStringLiteral("S1,D20")}}));
    m_expectedFailures = 1;
    QCOMPARE(storedRows(), QStringList{QStringLiteral("40|S20,S20|D10,D10")});
}

void TestChartStore::aReplacedChartRecordsItsVersion()
{
    // A file that names no chart.
    QCOMPARE(m_store->chartVersion(), std::optional<int>(0));
    insertRow(40, QStringLiteral("S20,S20"), QStringLiteral("D10,D10"));
    QVERIFY(m_store->replaceChart({{41, QStringLiteral("S1,D20"), QStringLiteral("S9,D16")}}, 3));
    QCOMPARE(m_store->chartVersion(), std::optional<int>(3));
    QVERIFY(m_store->replaceChart({{40, QStringLiteral("D20"), QStringLiteral("D20")}}, 4));
    QCOMPARE(m_store->chartVersion(), std::optional<int>(4));
    QCOMPARE(storedRows(), QStringList{QStringLiteral("40|D20|D20")});
    // After versions 3 and 4 the table holds one row: a new version takes the place of the old
    // one.
    QSqlQuery versions = runFixture(*m_db, QStringLiteral("select count(*) from chartversion"));
    QVERIFY(versions.next());
    QCOMPARE(versions.value(0).toInt(), 1);
}

void TestChartStore::aFailedChartReplacementLeavesTheRowsAndTheVersion()
{
    QVERIFY(m_store->replaceChart({{40, QStringLiteral("S20,S20"), QStringLiteral("D20")}}, 2));
    // Version 3 comes with rows that clash, so version 2 and its row both have to stay: the two
    // change together or not at all.
    QVERIFY(!m_store->replaceChart({{41, QStringLiteral("S1,D20"), QStringLiteral("S9,D16")},
                                    {41, QStringLiteral("S1,D20"), QStringLiteral("S9,D16")}},
                                   3));
    m_expectedFailures = 1;
    QCOMPARE(storedRows(), QStringList{QStringLiteral("40|S20,S20|D20")});
    QCOMPARE(m_store->chartVersion(), std::optional<int>(2));
}

QTEST_GUILESS_MAIN(TestChartStore)
#include "tst_chartstore.moc"
