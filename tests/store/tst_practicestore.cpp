// The practice targets and darts as the store writes them, and the record it
// reads back for one player.

#include "store/database.h"
#include "store/playerstore.h"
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

// Writes practice targets and darts through PracticeStore into a fresh database for each test,
// then looks at them from two sides: SQL on statstargets and statsthrows shows the stored numbers,
// and record() shows what one player gets back. A target is inserted first, because insertDarts
// files its darts under the id that insertTarget returns. Failures are reported to a fake
// prompter, and cleanup compares the number of its texts with m_expectedFailures. A test that
// provokes a failure therefore has to count it there, and an unexpected report fails the test.
constexpr int ann = 1;
// init adds Ann before Bob and checks that they get exactly these ids, so the tests can use the
// constants without asking the store.
constexpr int bob = 2;

// Rings are compared as text, so that a failed comparison prints the name of the ring.
QString nameOf(Ring ring)
{
    switch (ring) {
    case Ring::InnerBull:
        return QStringLiteral("InnerBull");
    case Ring::OuterBull:
        return QStringLiteral("OuterBull");
    case Ring::Single:
        return QStringLiteral("Single");
    case Ring::Double:
        return QStringLiteral("Double");
    case Ring::Triple:
        return QStringLiteral("Triple");
    case Ring::Wire:
        return QStringLiteral("Wire");
    case Ring::OffBoard:
        return QStringLiteral("OffBoard");
    }
    // Reached only by a value outside the cases above. With no default in the switch, a compiler
    // can still warn when a new ring is not handled.
    return QStringLiteral("?");
}

// An absent ring gives "none", which keeps it apart from the "?" of an unknown value.
QString nameOf(std::optional<TargetRing> ring)
{
    if (!ring)
        return QStringLiteral("none");
    switch (*ring) {
    case TargetRing::Single:
        return QStringLiteral("Single");
    case TargetRing::Double:
        return QStringLiteral("Double");
    case TargetRing::Triple:
        return QStringLiteral("Triple");
    }
    return QStringLiteral("?");
}

} // namespace

class TestPracticeStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aTargetRowHoldsThePlayerTheTargetAndTheTime();
    void targetRingsAreStoredAsOneTwoAndThree();
    void theDartsOfASetAreNumberedFromZeroWithEveryColumn();
    void eachLandingIsStoredUnderItsRingAndScoreNumbers_data();
    void eachLandingIsStoredUnderItsRingAndScoreNumbers();
    void aSetWhoseDartCannotBeStoredLeavesNoDart();
    void theRecordHoldsEachTargetWithItsOwnDarts();
    void aPlayerWithoutTargetsHasAnEmptyRecord();
    void aFailedReadGivesNothingAndIsReported();

private:
    // Every row of the table, oldest first, as text.
    QStringList rows(const QString& table);

    // Made once for the whole run, while the prompter, database and store are renewed before each
    // test. Being declared first, it is destroyed last.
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
    // Rows are recorded only for players in the file.
    QCOMPARE(PlayerStore(*m_db).addPlayer(QStringLiteral("Ann")), std::optional<int>(ann));
    QCOMPARE(PlayerStore(*m_db).addPlayer(QStringLiteral("Bob")), std::optional<int>(bob));
    // Qt Test runs all the tests on one object, so the count of the test before has to be cleared.
    m_expectedFailures = 0;
}

void TestPracticeStore::cleanup()
{
    if (m_prompter)
        QCOMPARE(m_prompter->texts().size(), m_expectedFailures);
    // Taken down in the reverse of the order in init: the store was built on the database, and the
    // database was given the prompter.
    m_store.reset();
    m_db.reset();
    m_prompter.reset();
}

QStringList TestPracticeStore::rows(const QString& table)
{
    // SQL cannot bind a table name as a value, so it is put into the text; the callers pass fixed
    // names. Sorting by rowid gives the order of insertion here.
    QSqlQuery query = runFixture(*m_db, QStringLiteral("select * from %1 order by rowid").arg(table));
    QStringList out;
    while (query.next()) {
        QStringList fields;
        // Takes every column the table has, so a column added to the schema changes these texts
        // and the expected rows must follow.
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

void TestPracticeStore::aTargetRowHoldsThePlayerTheTargetAndTheTime()
{
    // The stored time has whole seconds only. A row written at 12:00:00.700 reads back as
    // 12:00:00, which would lie before a start taken at 12:00:00.600; the second taken off allows
    // for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const auto first = m_store->insertTarget(ann, 20, TargetRing::Triple);
    const auto second = m_store->insertTarget(bob, 25, TargetRing::Single);
    QVERIFY(first && second);
    // A later target gets a higher id, even when it belongs to another player.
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

void TestPracticeStore::targetRingsAreStoredAsOneTwoAndThree()
{
    QVERIFY(m_store->insertTarget(ann, 20, TargetRing::Single));
    QVERIFY(m_store->insertTarget(ann, 20, TargetRing::Double));
    QVERIFY(m_store->insertTarget(ann, 20, TargetRing::Triple));
    QStringList stored;
    QSqlQuery query = runFixture(*m_db, QStringLiteral("select targetRing from statstargets order by id"));
    while (query.next())
        stored << query.value(0).toString();
    QCOMPARE(stored, (QStringList{"1", "2", "3"}));

    // A ring number this program never writes reads as no ring at all.
    QVERIFY(runFixture(*m_db, QStringLiteral("insert into statstargets (creationdate, players_id, targetValue, "
                                             "targetRing) values ('2024-05-01 20:15:00', ?, 20, 4)"),
                       {bob})
                .isActive());
    // Bob has no other target, so the one row must be the one inserted by hand. It is kept in the
    // record without a ring, rather than dropped or turned into a failure.
    const auto record = m_store->record(bob);
    QVERIFY(record);
    QCOMPARE(record->size(), 1);
    QCOMPARE(record->at(0).targetRing, std::nullopt);
}

void TestPracticeStore::theDartsOfASetAreNumberedFromZeroWithEveryColumn()
{
    const auto target = m_store->insertTarget(ann, 20, TargetRing::Triple);
    QVERIFY(target);
    QVERIFY(m_store->insertDarts(ann, *target,
                                 {{BoardPoint{-4.5, 112.25}, 6.5, {Ring::Triple, 20}},
                                  {BoardPoint{10.0, 140.0}, 24.0, {Ring::Single, 20}},
                                  {BoardPoint{0.0, 300.0}, 182.0, {Ring::Wire, 0}}}));
    const QString t = QString::number(*target);
    // The fields are the row id, player, target, number in the set, x, y, the value given after
    // the point, score and ring. The score is the number hit and not the points: a triple 20 ends
    // in 20|3, not in 60.
    QCOMPARE(rows(QStringLiteral("statsthrows")),
             (QStringList{QStringLiteral("1|1|%1|0|-4.5|112.25|6.5|20|3").arg(t),
                          QStringLiteral("2|1|%1|1|10|140|24|20|1").arg(t),
                          QStringLiteral("3|1|%1|2|0|300|182|0|0").arg(t)}));
}

void TestPracticeStore::eachLandingIsStoredUnderItsRingAndScoreNumbers_data()
{
    QTest::addColumn<Ring>("ring");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("storedRing");
    QTest::addColumn<int>("storedScore");
    QTest::addColumn<Ring>("readRing");
    QTest::addColumn<int>("readNumber");

    // Both bulls are stored under ring 1, and only the score of 50 or 25 tells them apart when
    // they are read.
    QTest::newRow("inner bull") << Ring::InnerBull << 25 << 1 << 50 << Ring::InnerBull << 25;
    QTest::newRow("outer bull") << Ring::OuterBull << 25 << 1 << 25 << Ring::OuterBull << 25;
    // The one landing in this table that does not come back as it went in: ring 1 with score 0
    // reads as a single of number 0.
    QTest::newRow("wire between the bulls") << Ring::Wire << 25 << 1 << 0 << Ring::Single << 0;
    QTest::newRow("single 5") << Ring::Single << 5 << 1 << 5 << Ring::Single << 5;
    QTest::newRow("double 16") << Ring::Double << 16 << 2 << 16 << Ring::Double << 16;
    QTest::newRow("triple 20") << Ring::Triple << 20 << 3 << 20 << Ring::Triple << 20;
    QTest::newRow("triple ring on a wire wedge") << Ring::Triple << 0 << 3 << 0 << Ring::Triple << 0;
    // A ring wire keeps the number of its wedge: 0 in the ring column marks the wire, and 20 stays
    // in the score.
    QTest::newRow("ring wire") << Ring::Wire << 20 << 0 << 20 << Ring::Wire << 20;
    QTest::newRow("ring wire on a wire wedge") << Ring::Wire << 0 << 0 << 0 << Ring::Wire << 0;
    // Stored as 0 and 0, a miss would read as a ring wire on a wire wedge, the row above; the ring
    // of -999 keeps the two apart.
    QTest::newRow("off the board") << Ring::OffBoard << 0 << -999 << 0 << Ring::OffBoard << 0;
}

void TestPracticeStore::eachLandingIsStoredUnderItsRingAndScoreNumbers()
{
    QFETCH(Ring, ring);
    QFETCH(int, number);
    QFETCH(int, storedRing);
    QFETCH(int, storedScore);
    QFETCH(Ring, readRing);
    QFETCH(int, readNumber);
    // The target is the same for each row of the table, so the stored numbers can differ only
    // through the landing.
    const auto target = m_store->insertTarget(ann, 20, TargetRing::Single);
    QVERIFY(target);
    QVERIFY(m_store->insertDarts(ann, *target, {{BoardPoint{1, 2}, 3, {ring, number}}}));
    QSqlQuery query = runFixture(*m_db, QStringLiteral("select ring, score from statsthrows"));
    QVERIFY(query.next());
    QCOMPARE(column(query, "ring").toInt(), storedRing);
    QCOMPARE(column(query, "score").toInt(), storedScore);

    const auto record = m_store->record(ann);
    QVERIFY(record);
    // The target and its single dart come back joined in one row, not as two.
    QCOMPARE(record->size(), 1);
    QCOMPARE(nameOf(record->at(0).landed.ring), nameOf(readRing));
    QCOMPARE(record->at(0).landed.number, readNumber);
}

void TestPracticeStore::aSetWhoseDartCannotBeStoredLeavesNoDart()
{
    const auto target = m_store->insertTarget(ann, 20, TargetRing::Single);
    QVERIFY(target);
    // Darts are numbered from zero, so seq 2 is the third. The first two inserts get through
    // before the trigger aborts, and the empty table checked below shows that they were undone
    // with it.
    QVERIFY(runFixture(*m_db, QStringLiteral("create trigger no_third_dart before insert on statsthrows "
                                             "when new.seq = 2 begin select raise(abort, 'no third dart'); end"))
                .isActive());
    QVERIFY(!m_store->insertDarts(ann, *target,
                                  {{BoardPoint{0, 0}, 1.0, {Ring::Single, 20}},
                                   {BoardPoint{0, 0}, 1.0, {Ring::Single, 20}},
                                   {BoardPoint{0, 0}, 1.0, {Ring::Single, 20}}}));
    m_expectedFailures = 1;
    QVERIFY(m_prompter->last().text.contains(QStringLiteral("Nothing of this request was stored.")));
    QCOMPARE(rows(QStringLiteral("statsthrows")), QStringList());
    // The target was stored by a call of its own before the darts, so their failure leaves it in
    // place.
    QCOMPARE(rows(QStringLiteral("statstargets")).size(), 1);
}

void TestPracticeStore::theRecordHoldsEachTargetWithItsOwnDarts()
{
    const auto annT20 = m_store->insertTarget(ann, 20, TargetRing::Triple);
    // Bob's target is inserted between two of Ann's, so Ann's targets do not have neighbouring
    // ids.
    const auto bobD16 = m_store->insertTarget(bob, 16, TargetRing::Double);
    const auto annBull = m_store->insertTarget(ann, 25, TargetRing::Single);
    const auto annD5 = m_store->insertTarget(ann, 5, TargetRing::Double); // no darts
    QVERIFY(annT20 && bobD16 && annBull && annD5);
    QVERIFY(m_store->insertDarts(ann, *annT20,
                                 {{BoardPoint{1.5, 118.0}, 1.5, {Ring::Triple, 20}},
                                  {BoardPoint{2, 150}, 32, {Ring::Single, 20}}}));
    QVERIFY(m_store->insertDarts(bob, *bobD16, {{BoardPoint{7, 8}, 3, {Ring::Double, 16}}}));
    QVERIFY(m_store->insertDarts(ann, *annBull, {{BoardPoint{-3, 4}, 5, {Ring::OuterBull, 25}}}));
    // A dart under another player's id counts for neither target's owner.
    QVERIFY(m_store->insertDarts(bob, *annT20, {{BoardPoint{0, 118}, 0, {Ring::Triple, 20}}}));

    const auto record = m_store->record(ann);
    QVERIFY(record);
    QStringList seen;
    for (const PracticeRecordRow& r : *record) {
        // A target without darts still gives one row; its dart and landing are not looked at, only
        // its own value and ring.
        seen << (r.hasDart ? QStringLiteral("%1 %2/%3 at %4,%5 scored %6/%7")
                                 .arg(r.targetId)
                                 .arg(r.targetValue)
                                 .arg(nameOf(r.targetRing))
                                 .arg(r.dart.x)
                                 .arg(r.dart.y)
                                 .arg(nameOf(r.landed.ring))
                                 .arg(r.landed.number)
                           : QStringLiteral("%1 %2/%3 no dart")
                                 .arg(r.targetId)
                                 .arg(r.targetValue)
                                 .arg(nameOf(r.targetRing)));
    }
    // The darts of one target come one after another.
    for (int i = 1; i < record->size(); ++i) {
        // If a row before the previous one has the target of row i, the previous row must have it
        // too. Targets A, A, B pass; A, B, A fail at i = 2, where row 0 matches but row 1 is B.
        // The loop stops short of i - 1, since that is the row compared.
        for (int j = 0; j + 1 < i; ++j) {
            if (record->at(j).targetId == record->at(i).targetId)
                QCOMPARE(record->at(i - 1).targetId, record->at(i).targetId);
        }
    }
    // The order of the targets among themselves is not laid down, so both lists are sorted. This
    // has to come after the grouping check, which needs the order as read.
    seen.sort();
    const QString t20 = QString::number(*annT20);
    const QString bull = QString::number(*annBull);
    const QString d5 = QString::number(*annD5);
    // Three darts and one target without any make four rows; the dart Bob threw at Ann's target
    // must not appear as a fifth.
    QStringList expected{t20 + QStringLiteral(" 20/Triple at 1.5,118 scored Triple/20"),
                         t20 + QStringLiteral(" 20/Triple at 2,150 scored Single/20"),
                         bull + QStringLiteral(" 25/Single at -3,4 scored OuterBull/25"),
                         d5 + QStringLiteral(" 5/Double no dart")};
    expected.sort();
    QCOMPARE(seen, expected);
}

void TestPracticeStore::aPlayerWithoutTargetsHasAnEmptyRecord()
{
    const auto target = m_store->insertTarget(bob, 20, TargetRing::Single);
    QVERIFY(target);
    // Ann has a dart in the file, but it hangs on Bob's target. A record starts from the player's
    // own targets, so this dart alone gives no row.
    QVERIFY(m_store->insertDarts(ann, *target, {{BoardPoint{0, 150}, 0, {Ring::Single, 20}}}));
    const auto record = m_store->record(ann);
    // No targets is a successful read with an empty list, which callers can tell from the missing
    // value of a failed one.
    QVERIFY(record);
    QVERIFY(record->isEmpty());
}

void TestPracticeStore::aFailedReadGivesNothingAndIsReported()
{
    // Only the table of darts goes. The targets could still be read, but the record must give no
    // value rather than targets that seem to have no darts.
    QVERIFY(QSqlQuery(m_db->connection()).exec(QStringLiteral("drop table statsthrows")));
    QVERIFY(!m_store->record(ann).has_value());
    m_expectedFailures = 1;
    QCOMPARE(m_prompter->last().kind, Shown::Error);
}

QTEST_GUILESS_MAIN(TestPracticeStore)
#include "tst_practicestore.moc"
