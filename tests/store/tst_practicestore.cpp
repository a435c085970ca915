// The practice targets and darts as the store writes them, and the record it
// reads back for one player.

#include "store/database.h"
#include "store/practicestore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

constexpr int ann = 1;
constexpr int bob = 2;

} // namespace

class TestPracticeStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aTargetRowHoldsThePlayerTheTargetAndTheTime();
    void theDartsOfASetAreNumberedFromZeroWithEveryColumn();
    void aSetWhoseDartCannotBeStoredLeavesNoDart();
    void theRecordHoldsEachTargetWithItsOwnDarts();
    void aPlayerWithoutTargetsHasAnEmptyRecord();
    void aFailedReadGivesNothingAndIsReported();

private:
    // Every row of the table, oldest first, as text.
    QStringList rows(const QString& table);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<PracticeStore> m_store;
    // Failures a test provokes on purpose.
    int m_expectedFailures = 0;
};

void TestPracticeStore::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestPracticeStore::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    m_store = std::make_unique<PracticeStore>(*m_db);
    m_expectedFailures = 0;
}

void TestPracticeStore::cleanup()
{
    if (m_prompter)
        QCOMPARE(m_prompter->texts().size(), m_expectedFailures);
    m_store.reset();
    m_db.reset();
    m_prompter.reset();
}

QStringList TestPracticeStore::rows(const QString& table)
{
    QSqlQuery query = runFixture(*m_db, QStringLiteral("select * from %1 order by rowid").arg(table));
    QStringList out;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

void TestPracticeStore::aTargetRowHoldsThePlayerTheTargetAndTheTime()
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const auto first = m_store->insertTarget(ann, 20, 3);
    const auto second = m_store->insertTarget(bob, 25, 1);
    QVERIFY(first && second);
    QVERIFY(*second > *first);

    QSqlQuery query = runFixture(*m_db, QStringLiteral("select * from statstargets where id = ?"), {*first});
    QVERIFY(query.next());
    const QDateTime created =
        QDateTime::fromString(column(query, "creationdate").toString(), "yyyy-MM-dd hh:mm:ss");
    QVERIFY(created >= before && created <= QDateTime::currentDateTime());
    QCOMPARE(column(query, "players_id").toInt(), ann);
    QCOMPARE(column(query, "targetValue").toInt(), 20);
    QCOMPARE(column(query, "targetRing").toInt(), 3);
}

void TestPracticeStore::theDartsOfASetAreNumberedFromZeroWithEveryColumn()
{
    const auto target = m_store->insertTarget(ann, 20, 3);
    QVERIFY(target);
    QVERIFY(m_store->insertDarts(ann, *target,
                                 {{BoardPoint{-4.5, 112.25}, 6.5, 20, 3},
                                  {BoardPoint{10.0, 140.0}, 24.0, 20, 1},
                                  {BoardPoint{0.0, 300.0}, 182.0, 0, 0}}));
    const QString t = QString::number(*target);
    QCOMPARE(rows(QStringLiteral("statsthrows")),
             (QStringList{QStringLiteral("1|1|%1|0|-4.5|112.25|6.5|20|3").arg(t),
                          QStringLiteral("2|1|%1|1|10|140|24|20|1").arg(t),
                          QStringLiteral("3|1|%1|2|0|300|182|0|0").arg(t)}));
}

void TestPracticeStore::aSetWhoseDartCannotBeStoredLeavesNoDart()
{
    const auto target = m_store->insertTarget(ann, 20, 1);
    QVERIFY(target);
    QVERIFY(runFixture(*m_db, QStringLiteral("create trigger no_third_dart before insert on statsthrows "
                                             "when new.seq = 2 begin select raise(abort, 'no third dart'); end"))
                .isActive());
    QVERIFY(!m_store->insertDarts(ann, *target,
                                  {{BoardPoint{0, 0}, 1.0, 20, 1},
                                   {BoardPoint{0, 0}, 1.0, 20, 1},
                                   {BoardPoint{0, 0}, 1.0, 20, 1}}));
    m_expectedFailures = 1;
    QVERIFY(m_prompter->last().text.contains(QStringLiteral("Nothing of this request was stored.")));
    QCOMPARE(rows(QStringLiteral("statsthrows")), QStringList());
    QCOMPARE(rows(QStringLiteral("statstargets")).size(), 1);
}

void TestPracticeStore::theRecordHoldsEachTargetWithItsOwnDarts()
{
    const auto annT20 = m_store->insertTarget(ann, 20, 3);
    const auto bobD16 = m_store->insertTarget(bob, 16, 2);
    const auto annBull = m_store->insertTarget(ann, 25, 1);
    const auto annD5 = m_store->insertTarget(ann, 5, 2); // no darts
    QVERIFY(annT20 && bobD16 && annBull && annD5);
    QVERIFY(m_store->insertDarts(ann, *annT20,
                                 {{BoardPoint{1.5, 118.0}, 1.5, 20, 3}, {BoardPoint{2, 150}, 32, 20, 1}}));
    QVERIFY(m_store->insertDarts(bob, *bobD16, {{BoardPoint{7, 8}, 3, 16, 2}}));
    QVERIFY(m_store->insertDarts(ann, *annBull, {{BoardPoint{-3, 4}, 5, 25, 1}}));
    // A dart under another player's id counts for neither target's owner.
    QVERIFY(m_store->insertDarts(bob, *annT20, {{BoardPoint{0, 118}, 0, 20, 3}}));

    const auto record = m_store->record(ann);
    QVERIFY(record);
    QStringList seen;
    for (const PracticeRecordRow& r : *record) {
        seen << (r.hasDart ? QStringLiteral("%1 %2/%3 at %4,%5 scored %6/%7")
                                 .arg(r.targetId)
                                 .arg(r.targetValue)
                                 .arg(r.targetRing)
                                 .arg(r.dart.x)
                                 .arg(r.dart.y)
                                 .arg(r.score)
                                 .arg(r.ring)
                           : QStringLiteral("%1 %2/%3 no dart").arg(r.targetId).arg(r.targetValue).arg(r.targetRing));
    }
    // The darts of one target come one after another.
    for (int i = 1; i < record->size(); ++i) {
        for (int j = 0; j + 1 < i; ++j) {
            if (record->at(j).targetId == record->at(i).targetId)
                QCOMPARE(record->at(i - 1).targetId, record->at(i).targetId);
        }
    }
    seen.sort();
    const QString t20 = QString::number(*annT20);
    const QString bull = QString::number(*annBull);
    const QString d5 = QString::number(*annD5);
    QStringList expected{t20 + QStringLiteral(" 20/3 at 1.5,118 scored 20/3"),
                         t20 + QStringLiteral(" 20/3 at 2,150 scored 20/1"),
                         bull + QStringLiteral(" 25/1 at -3,4 scored 25/1"),
                         d5 + QStringLiteral(" 5/2 no dart")};
    expected.sort();
    QCOMPARE(seen, expected);
}

void TestPracticeStore::aPlayerWithoutTargetsHasAnEmptyRecord()
{
    const auto target = m_store->insertTarget(bob, 20, 1);
    QVERIFY(target);
    QVERIFY(m_store->insertDarts(ann, *target, {{BoardPoint{0, 150}, 0, 20, 1}}));
    const auto record = m_store->record(ann);
    QVERIFY(record);
    QVERIFY(record->isEmpty());
}

void TestPracticeStore::aFailedReadGivesNothingAndIsReported()
{
    QVERIFY(QSqlQuery(m_db->connection()).exec(QStringLiteral("drop table statsthrows")));
    QVERIFY(!m_store->record(ann).has_value());
    m_expectedFailures = 1;
    QCOMPARE(m_prompter->last().kind, Shown::Error);
}

QTEST_GUILESS_MAIN(TestPracticeStore)
#include "tst_practicestore.moc"
