// The statistics database file, its schema, and the statements on players.

#include "base/prompter.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "store/practicestore.h"
#include "opponent/skillprofile.h"
#include "store/profilestore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Two players with games, game darts, practice targets and practice darts,
// and one checkout chart row.
struct Fixture {
    // Ids as the database gave them. SQLite counts from 1, so 0 marks an insertion that failed.
    int ann = 0;
    int bob = 0;
    int annGame1 = 0;
    int annGame2 = 0;
    int bobGame = 0;
};

} // namespace

namespace tavlo {
// QTest releases the text with delete[], which is why each name is a copy made by qstrdup and not
// the literal itself. The switch has no default, so a compiler can warn when a new value of the
// enumeration is left out.
char* toString(NameCheck check)
{
    switch (check) {
    case NameCheck::Accepted: return qstrdup("Accepted");
    case NameCheck::Blank: return qstrdup("Blank");
    case NameCheck::TooLong: return qstrdup("TooLong");
    case NameCheck::ControlCharacters: return qstrdup("ControlCharacters");
    case NameCheck::HiddenCharacters: return qstrdup("HiddenCharacters");
    case NameCheck::NothingVisible: return qstrdup("NothingVisible");
    case NameCheck::InUse: return qstrdup("InUse");
    case NameCheck::Failed: return qstrdup("Failed");
    }
    return qstrdup("?");
}
// Found by QCOMPARE in the same way as the one above, and under the same rule for the text's
// memory.
char* toString(WriteResult result)
{
    switch (result) {
    case WriteResult::Stored: return qstrdup("Stored");
    case WriteResult::PlayerGone: return qstrdup("PlayerGone");
    case WriteResult::Failed: return qstrdup("Failed");
    }
    return qstrdup("?");
}
} // namespace tavlo

// The helpers insert and read by plain SQL, past the stores under test, so that what a store
// claims is held against what the file contains. The prompter records each box instead of showing
// it, and a test that expects a box, or none, looks at it itself.
class TestDatabase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aFirstOpenCreatesTheFolderTheFileAndAnEmptySchema();
    // Qt Test calls the function ending in _data first and then runs the test once for each row it
    // added, with init() and cleanup() around each run. So each row starts with its own new
    // database.
    void everyTableHasExactlyItsColumns_data();
    void everyTableHasExactlyItsColumns();
    void filteredAndJoinedColumnsAreSearchedThroughAnIndex_data();
    void filteredAndJoinedColumnsAreSearchedThroughAnIndex();
    void reopeningADatabaseKeepsItsRows();
    void namesInStatementsCompareIgnoringCase();
    void resultColumnsAreFoundWhateverTheLetterCaseAskedFor();

    void typedNamesAreCheckedWithoutCaseOrSurroundingBlanks_data();
    void typedNamesAreCheckedWithoutCaseOrSurroundingBlanks();
    void acceptedNamesAreStoredExactlyAsTyped_data();
    void acceptedNamesAreStoredExactlyAsTyped();
    void namesAreBoundedInLengthAndHoldNoControlCharacters_data();
    void namesAreBoundedInLengthAndHoldNoControlCharacters();
    void longStoredNamesAreShownCutWithAnEllipsis_data();
    void longStoredNamesAreShownCutWithAnEllipsis();
    void renamingStoresApostrophesAndFreesTheOldName();

    void clearingAPlayerRemovesOnlyThatPlayersRecords_data();
    void clearingAPlayerRemovesOnlyThatPlayersRecords();
    void aFailureMidwayDeletesNothingAndIsReportedOnce_data();
    void aFailureMidwayDeletesNothingAndIsReportedOnce();

    void aVersionOneFileIsStampedAndUpgradedKeepingItsRows();
    void aPathTooLongForTheEngineIsToldWithItsFolder_data();
    void aPathTooLongForTheEngineIsToldWithItsFolder();
    void failuresDuringARunAreToldInTheProgramsOwnWords_data();
    void failuresDuringARunAreToldInTheProgramsOwnWords();
    void aFailingStatementIsReportedOnceAndTheConnectionStaysUsable();
    void aSetIsStoredAndFiguresReadWhileAnotherConnectionReadsOrWrites();

    void theProfileCountsEveryRecordedDartOfOnePlayerOnce();

private:
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    // Every row of the table, oldest first, as text.
    QStringList rows(const QString& table, const QString& where = {}, const QVariantList& values = {});
    int insert(const QString& sql, const QVariantList& values);
    int insertGame(int playerId, const QString& opponent);
    void insertGameDart(int gameId, int playerId, double dist);
    int insertTarget(int playerId, int value, int ring);
    void insertPracticeDart(int playerId, int targetId, double dist);
    Fixture seed();

    // Declared in the order of need: the database is made from the other two, and members are
    // destroyed from the last to the first.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
};

void TestDatabase::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestDatabase::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
}

void TestDatabase::cleanup()
{
    // The database was given the prompter to report to, so it has to go first.
    m_db.reset();
    m_prompter.reset();
}

QVariant TestDatabase::scalar(const QString& sql, const QVariantList& values)
{
    QSqlQuery query = runFixture(*m_db, sql, values);
    return query.next() ? query.value(0) : QVariant();
}

QStringList TestDatabase::rows(const QString& table, const QString& where, const QVariantList& values)
{
    // A table's name cannot be a bound value in SQL, so it goes into the text together with the
    // condition, while the values of the condition are bound. The order is fixed by rowid because
    // SQLite promises none without it, and the tests compare these lists before and after.
    QSqlQuery query = runFixture(*m_db, QStringLiteral("select * from %1 %2 order by rowid").arg(table, where), values);
    QStringList out;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

// Gives the new row's id, or 0 when the statement did not run. Callers that need no id ignore it.
int TestDatabase::insert(const QString& sql, const QVariantList& values)
{
    const QSqlQuery query = runFixture(*m_db, sql, values);
    return query.isActive() ? query.lastInsertId().toInt() : 0;
}

int TestDatabase::insertGame(int playerId, const QString& opponent)
{
    return insert(QStringLiteral("insert into games (creationdate, players_id, gametype, skill, opponent) "
                                 "values (?, ?, 3, 1, ?)"),
                  {localTimestamp(), playerId, opponent});
}

// Only the distance differs from dart to dart, so it serves as the mark by which a dart is known
// in the rows read back.
void TestDatabase::insertGameDart(int gameId, int playerId, double dist)
{
    insert(QStringLiteral("insert into gamesdarts (creationDate, games_id, players_id, setseq, dartseq, "
                          "x, y, dist, score, ring, targetscore, targetring) "
                          "values (?, ?, ?, 1, 0, 10.5, -3.25, ?, 20, 1, 20, 3)"),
           {localTimestamp(), gameId, playerId, dist});
}

int TestDatabase::insertTarget(int playerId, int value, int ring)
{
    return insert(QStringLiteral("insert into statstargets (creationdate, players_id, targetValue, targetRing) "
                                 "values (?, ?, ?, ?)"),
                  {localTimestamp(), playerId, value, ring});
}

// The target's id is not checked here, which lets a test record a dart for a target that does not
// exist.
void TestDatabase::insertPracticeDart(int playerId, int targetId, double dist)
{
    insert(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring) "
                          "values (?, ?, 0, 1.5, 2.5, ?, 20, 1)"),
           {playerId, targetId, dist});
}

// Counts the tests rely on: two players, three games, five game darts, two targets, three practice
// darts and one chart row. Two of the game darts are recorded for one player in the other's game,
// which separates the rule "by game" from the rule "by player".
Fixture TestDatabase::seed()
{
    PlayerStore players(*m_db);
    Fixture f;
    f.ann = players.addPlayer(QStringLiteral("Ann")).value_or(0);
    f.bob = players.addPlayer(QStringLiteral("Bob")).value_or(0);
    f.annGame1 = insertGame(f.ann, QStringLiteral("Computer"));
    f.annGame2 = insertGame(f.ann, QStringLiteral("Bob"));
    f.bobGame = insertGame(f.bob, QStringLiteral("Computer"));
    insertGameDart(f.annGame1, f.ann, 1.0);
    insertGameDart(f.annGame2, f.ann, 2.0);
    insertGameDart(f.annGame1, f.bob, 3.0); // recorded for Bob, in Ann's game
    insertGameDart(f.bobGame, f.bob, 4.0);
    insertGameDart(f.bobGame, f.ann, 5.0); // recorded for Ann, in Bob's game
    const int annTarget = insertTarget(f.ann, 20, 1);
    const int bobTarget = insertTarget(f.bob, 19, 3);
    insertPracticeDart(f.ann, annTarget, 11.0);
    insertPracticeDart(f.ann, annTarget, 12.0);
    insertPracticeDart(f.bob, bobTarget, 13.0);
    insert(QStringLiteral("insert into outchart (points, singleout, doubleout) values (40, 'D20', 'D20')"), {});
    return f;
}

void TestDatabase::aFirstOpenCreatesTheFolderTheFileAndAnEmptySchema()
{
    // init() has made a database already, so it is closed and its folder removed to get back to a
    // first start.
    m_db->close();
    m_env->wipe();
    QVERIFY(!QFileInfo::exists(m_env->dataFolder()));
    // The default name must lie inside the test's own environment, or the next lines would open a
    // file outside it.
    QCOMPARE(Database::defaultFileName(), m_env->databaseFile());

    QString reason;
    QVERIFY2(m_db->open(Database::defaultFileName(), &reason), qPrintable(reason));
    QVERIFY(m_db->isOpen());
    QVERIFY(QFileInfo(m_env->databaseFile()).isFile());
    QCOMPARE(scalar(QStringLiteral("pragma user_version")).toInt(), Database::schemaVersion);
    // application_id is a field in the header of an SQLite file by which a program can mark its
    // own files. The same number is expected after an upgrade.
    QCOMPARE(scalar(QStringLiteral("pragma application_id")).toInt(), 0x5441564C);
    // A file just made has nothing to upgrade, though it too was brought to the current version.
    QVERIFY(!m_db->upgradedFromOlderVersion());
    for (const char* table : {"players", "games", "gamesdarts", "statstargets", "statsthrows", "outchart"})
        QCOMPARE(scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt(), 0);
}

// counterKey says that the key is a number the database counts up by itself. Where it is false,
// nothing is asked about the key.
void TestDatabase::everyTableHasExactlyItsColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<bool>("counterKey");
    QTest::newRow("players") << "players" << QStringList{"id", "creationdate", "name"} << true;
    QTest::newRow("games") << "games"
                           << QStringList{"id", "creationdate", "players_id", "gametype", "skill", "opponent",
                                          "result", "throws", "points", "bestset", "outset", "marks"}
                           << true;
    // Nothing names a key of gamesdarts, so it may or may not have one.
    QTest::newRow("gamesdarts") << "gamesdarts"
                                << QStringList{"creationDate", "games_id", "players_id", "setseq", "dartseq",
                                               "x", "y", "dist", "score", "ring", "targetscore", "targetring"}
                                << false;
    QTest::newRow("statstargets") << "statstargets"
                                  << QStringList{"id", "creationdate", "players_id", "targetValue", "targetRing"}
                                  << true;
    QTest::newRow("statsthrows") << "statsthrows"
                                 << QStringList{"id", "players_id", "statstargets_id", "seq", "x", "y", "dist",
                                                "score", "ring"}
                                 << true;
    QTest::newRow("outchart") << "outchart" << QStringList{"points", "singleout", "doubleout"} << false;
}

void TestDatabase::everyTableHasExactlyItsColumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QFETCH(bool, counterKey);

    QSqlQuery info(m_db->connection());
    QVERIFY(info.exec(QStringLiteral("pragma table_info(%1)").arg(table)));
    QStringList present;
    QString key;
    while (info.next()) {
        present << info.value("name").toString();
        if (info.value("pk").toInt() == 1)
            key = info.value("name").toString() + QLatin1Char(' ') + info.value("type").toString().toLower();
    }
    if (table == QLatin1String("gamesdarts"))
        present.removeAll(QStringLiteral("id"));
    // Both lists are sorted because the order of the columns is no part of what is asked. Their
    // spelling is, down to the letter case: gamesdarts has creationDate, the other tables
    // creationdate.
    present.sort();
    columns.sort();
    QCOMPARE(present, columns);

    if (counterKey) {
        // A counter the database assigns and never hands out twice.
        QCOMPARE(key, QStringLiteral("id integer"));
        // table_info does not tell whether a key is autoincrement, so the statement that made the
        // table is searched for the word. Without it SQLite may give the id of a deleted last row
        // to a new one, and a dart left behind by a deleted player could fall to a stranger.
        const QString sql =
            scalar(QStringLiteral("select sql from sqlite_master where type = 'table' and name = ?"), {table})
                .toString();
        QVERIFY2(sql.contains(QLatin1String("autoincrement"), Qt::CaseInsensitive), qPrintable(sql));
    }
}

void TestDatabase::filteredAndJoinedColumnsAreSearchedThroughAnIndex_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("constraints");
    QTest::newRow("players by name") << "select id from players where name = ?" << QStringList{"name=?"};
    QTest::newRow("games by player") << "select * from games where players_id = ?" << QStringList{"players_id=?"};
    // The result is filtered too but not listed as a constraint: the index has to lead to player,
    // type and skill, and the rest may be read from the rows found.
    QTest::newRow("games by player, type and skill")
        << "select count(*) from games where players_id = ? and gametype = ? and skill = ? and result = 'W'"
        << QStringList{"players_id=?", "gametype=?", "skill=?"};
    QTest::newRow("game darts by player") << "select dist from gamesdarts where players_id = ?"
                                          << QStringList{"players_id=?"};
    QTest::newRow("game darts by game") << "select * from gamesdarts where games_id = ?"
                                        << QStringList{"games_id=?"};
    QTest::newRow("game darts by player and target")
        << "select x, y from gamesdarts where players_id = ? and targetscore = ? and targetring = ?"
        << QStringList{"players_id=?", "targetscore=?", "targetring=?"};
    QTest::newRow("targets by player and target")
        << "select id from statstargets where players_id = ? and targetValue = ? and targetRing = ?"
        << QStringList{"players_id=?", "targetValue=?", "targetRing=?"};
    QTest::newRow("practice darts by player") << "select dist from statsthrows where players_id = ?"
                                              << QStringList{"players_id=?"};
    QTest::newRow("practice darts of a target") << "select * from statsthrows where statstargets_id = ?"
                                                << QStringList{"statstargets_id=?"};
    // Two steps are asked for: the targets by player, value and ring, then the darts of each
    // target by its id. A missing index on either side would show as a scan.
    QTest::newRow("targets joined to their darts")
        << "select s.x, s.y from statstargets t join statsthrows s on s.statstargets_id = t.id "
           "where t.players_id = ? and t.targetValue = ? and t.targetRing = ?"
        << QStringList{"players_id=?", "targetValue=?", "targetRing=?", "statstargets_id=?"};
}

// SQLite is asked for its plan instead of being timed, so the test gives the same answer on a slow
// machine and with empty tables.
void TestDatabase::filteredAndJoinedColumnsAreSearchedThroughAnIndex()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, constraints);

    QSqlQuery plan(m_db->connection());
    QVERIFY(plan.prepare(QStringLiteral("explain query plan ") + sql));
    // Each placeholder needs a value before the statement can run. Which one does not matter, as
    // the plan is described and no row is looked up.
    for (qsizetype i = 0; i < sql.count(QLatin1Char('?')); ++i)
        plan.addBindValue(1);
    QVERIFY2(plan.exec(), qPrintable(plan.lastError().text()));
    QStringList steps;
    while (plan.next())
        steps << plan.value("detail").toString();
    const QString all = steps.join(QLatin1String("; "));
    // SCAN means that a table or an index is read from end to end. SEARCH goes straight to the
    // matching rows and names the columns it uses in brackets.
    for (const QString& step : steps)
        QVERIFY2(!step.startsWith(QLatin1String("SCAN")), qPrintable(all));
    // A search alone is not enough: an index on players_id only would pass the loop above, but its
    // step would not mention skill=?.
    for (const QString& constraint : constraints)
        QVERIFY2(all.contains(constraint, Qt::CaseInsensitive), qPrintable(all));
}

void TestDatabase::reopeningADatabaseKeepsItsRows()
{
    seed();
    const QStringList tables{"players", "games", "gamesdarts", "statstargets", "statsthrows", "outchart"};
    QMap<QString, QStringList> before;
    // Taken before closing, as text, so that values are compared and not just numbers of rows.
    for (const QString& table : tables)
        before[table] = rows(table);
    m_db->close();
    QVERIFY(!m_db->isOpen());

    QString reason;
    QVERIFY2(m_db->open(m_env->databaseFile(), &reason), qPrintable(reason));
    for (const QString& table : tables)
        QCOMPARE(rows(table), before[table]);
    QCOMPARE(PlayerStore(*m_db).countPlayers(), std::optional<int>(2));
}

void TestDatabase::namesInStatementsCompareIgnoringCase()
{
    const int id = PlayerStore(*m_db).addPlayer(QStringLiteral("Ann")).value_or(0);
    QVERIFY(id > 0);
    // The statement itself asks for no special comparison, and SQLite compares text exactly by
    // default, so ignoring case has to come from how the column was declared.
    auto query = m_db->run(QStringLiteral("select id from players where name = ?"), {QStringLiteral("ANN")});
    QVERIFY(query && query->next());
    QCOMPARE(column(*query, QStringLiteral("id")).toInt(), id);
}

void TestDatabase::resultColumnsAreFoundWhateverTheLetterCaseAskedFor()
{
    seed();
    auto count = m_db->run(QStringLiteral("select count(*) as nplayers from players"));
    QVERIFY(count && count->next());
    QCOMPARE(column(*count, QStringLiteral("NPlayers")).toInt(), 2);

    // An aggregate without group by gives one row, and SQLite lets plain columns stand beside it.
    // Each game of the fixture has type 3 and skill 1, so it does not matter which game they are
    // taken from.
    auto game = m_db->run(QStringLiteral("select gametype, skill as Skill, max(outset) as maxBestOut from games"));
    QVERIFY(game && game->next());
    QCOMPARE(column(*game, QStringLiteral("gameType")).toInt(), 3);
    QCOMPARE(column(*game, QStringLiteral("SKILL")).toInt(), 1);
    QCOMPARE(column(*game, QStringLiteral("maxbestout")).toInt(), 0);
    // A name that is not in the result gives an invalid value and no wrong column.
    QVERIFY(!column(*game, QStringLiteral("nosuchcolumn")).isValid());
}

void TestDatabase::typedNamesAreCheckedWithoutCaseOrSurroundingBlanks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<NameCheck>("expected");
    QTest::newRow("empty") << "" << NameCheck::Blank;
    QTest::newRow("blanks only") << "   " << NameCheck::Blank;
    // Blank is decided before the control characters: a tab among nothing but blanks is Blank,
    // while a tab between letters is refused as a control character.
    QTest::newRow("tab and blank") << "\t " << NameCheck::Blank;
    QTest::newRow("same name") << "Ann" << NameCheck::InUse;
    QTest::newRow("other case") << "aNN" << NameCheck::InUse;
    QTest::newRow("surrounding blanks") << "  Ann " << NameCheck::InUse;
    // The stored name is "  Cy  ", so the blanks are ignored on the stored side as well as on the
    // typed one.
    QTest::newRow("stored with blanks") << "cy" << NameCheck::InUse;
    // SQLite's own nocase comparison folds only the letters A to Z, so the check on Å cannot be
    // left to it.
    QTest::newRow("non-ASCII in other case") << "åsa" << NameCheck::InUse;
    QTest::newRow("non-ASCII in capitals") << "ÅSA" << NameCheck::InUse;
    QTest::newRow("longer name") << "Anna" << NameCheck::Accepted;
    // Only blanks around a name are ignored. One inside makes it another name.
    QTest::newRow("inner blank differs") << "A nn" << NameCheck::Accepted;
    QTest::newRow("apostrophe") << "O'Brien" << NameCheck::Accepted;
    QTest::newRow("double quotes") << "The \"Arrow\"" << NameCheck::Accepted;
}

void TestDatabase::typedNamesAreCheckedWithoutCaseOrSurroundingBlanks()
{
    QFETCH(QString, typed);
    QFETCH(NameCheck, expected);
    PlayerStore players(*m_db);
    for (const QString& name : {QStringLiteral("Ann"), QStringLiteral("Åsa"), QStringLiteral("  Cy  ")})
        QVERIFY(players.addPlayer(name));
    QCOMPARE(players.checkName(typed), expected);
    // A refused name is told by the value returned; no box may open for it.
    QVERIFY(m_prompter->shown.isEmpty());
}

void TestDatabase::acceptedNamesAreStoredExactlyAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("apostrophes") << "O'Brien's 'Darts'";
    QTest::newRow("double quotes") << "The \"Arrow\"";
    QTest::newRow("surrounding blanks") << "  Bob  ";
    // Text that would end the statement if it were pasted into it. Bound as a value, it is a name
    // like the others.
    QTest::newRow("statement text") << "x'); drop table players; --";
}

void TestDatabase::acceptedNamesAreStoredExactlyAsTyped()
{
    QFETCH(QString, typed);
    PlayerStore players(*m_db);
    QCOMPARE(players.checkName(typed), NameCheck::Accepted);
    const std::optional<int> id = players.addPlayer(typed);
    QVERIFY(id);

    const auto all = players.allPlayers();
    QVERIFY(all);
    QCOMPARE(all->size(), 1);
    QCOMPARE(all->first().id, *id);
    // Kept with its blanks and its case, although the check for names in use ignores both.
    QCOMPARE(all->first().name, typed);
    auto found = m_db->run(QStringLiteral("select id from players where name = ?"), {typed});
    QVERIFY(found && found->next());
    QCOMPARE(column(*found, QStringLiteral("id")).toInt(), *id);
    // The counterpart of storing it as typed: "  Bob  " is in the file, and BOB is in use all the
    // same.
    QCOMPARE(players.checkName(typed.trimmed().toUpper()), NameCheck::InUse);
}

void TestDatabase::namesAreBoundedInLengthAndHoldNoControlCharacters_data()
{
    // Lengths are counted in UTF-16 units, as QString counts them, so this character adds 2.
    const QString dart = QStringLiteral("\U0001F3AF"); // one character, two UTF-16 units
    QTest::addColumn<QString>("typed");
    QTest::addColumn<NameCheck>("expected");
    QTest::newRow("fifty characters are accepted") << QString(50, 'a') << NameCheck::Accepted;
    QTest::newRow("fifty-one characters are too long") << QString(51, 'a') << NameCheck::TooLong;
    // One blank and fifty letters make 51: the length is taken before any trimming, because the
    // blanks are stored too.
    QTest::newRow("surrounding blanks count towards the length") << " " + QString(50, 'a') << NameCheck::TooLong;
    QTest::newRow("a million characters are too long") << QString(1000000, 'a') << NameCheck::TooLong;
    // 48 and 2 make 50, just within the bound; the next row has 49 and 2, which is 51, though a
    // reader would count 50 characters.
    QTest::newRow("a surrogate pair within the bound is accepted") << QString(48, 'a') + dart << NameCheck::Accepted;
    QTest::newRow("a surrogate pair counts as the text boxes count it") << QString(49, 'a') + dart
                                                                        << NameCheck::TooLong;
    QTest::newRow("a line feed is refused") << "Bob\nSmith" << NameCheck::ControlCharacters;
    // Trimming would take this one away unseen, so the characters have to be checked in the text
    // as typed.
    QTest::newRow("a carriage return at the end is refused") << "Bob\r" << NameCheck::ControlCharacters;
    QTest::newRow("a tab is refused") << "Bob\tSmith" << NameCheck::ControlCharacters;
    // U+2028 is no control character by its Unicode category, but it breaks a line like one and is
    // refused with them.
    QTest::newRow("a line separator is refused") << "Bob\u2028Smith" << NameCheck::ControlCharacters;
    // Accepted as it is, so whoever shows a name must treat it as plain text.
    QTest::newRow("markup is an ordinary name") << "<u>Bob</u> &lt;3" << NameCheck::Accepted;
}

void TestDatabase::namesAreBoundedInLengthAndHoldNoControlCharacters()
{
    QFETCH(QString, typed);
    QFETCH(NameCheck, expected);
    PlayerStore players(*m_db);
    QVERIFY(players.addPlayer(QStringLiteral("Ann")));
    QCOMPARE(players.checkName(typed), expected);
    // checkNameText() judges the text without a look at the database. Both checks agree here
    // because none of the typed names is Ann, the one name in use.
    QCOMPARE(checkNameText(typed), expected);
    // There is a message for each refusal in the table and an empty text for an accepted name, so
    // a caller may take an empty message to mean yes.
    QCOMPARE(nameCheckMessage(expected).isEmpty(), expected == NameCheck::Accepted);
}

void TestDatabase::longStoredNamesAreShownCutWithAnEllipsis_data()
{
    const QString dart = QStringLiteral("\U0001F3AF");
    const QString ellipsis = QStringLiteral("\u2026");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a name of fifty characters is shown whole") << QString(50, 'a') << QString(50, 'a');
    // The ellipsis comes on top of the fifty characters, so the name shown has 51.
    QTest::newRow("fifty-one characters are cut to fifty and an ellipsis") << QString(50, 'a') + "b"
                                                                           << QString(50, 'a') + ellipsis;
    QTest::newRow("ten thousand characters are cut to fifty and an ellipsis") << QString(10000, 'x')
                                                                              << QString(50, 'x') + ellipsis;
    // The cut at 50 would fall between the two halves of the pair and leave half a character. It
    // moves back to 49, and the ellipsis follows there.
    QTest::newRow("a surrogate pair across the cut is left out whole") << QString(49, 'a') + dart + "b"
                                                                       << QString(49, 'a') + ellipsis;
    // Here the pair fills places 49 and 50 and ends right at the cut, so it stays, and only "bc"
    // is lost.
    QTest::newRow("a surrogate pair before the cut is kept") << QString(48, 'a') + dart + "bc"
                                                             << QString(48, 'a') + dart + ellipsis;
    QTest::newRow("a short name keeps its blanks") << "  Bob  " << "  Bob  ";
}

void TestDatabase::longStoredNamesAreShownCutWithAnEllipsis()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(displayName(stored), shown);
}

void TestDatabase::renamingStoresApostrophesAndFreesTheOldName()
{
    PlayerStore players(*m_db);
    const int ann = players.addPlayer(QStringLiteral("Ann")).value_or(0);
    const int bob = players.addPlayer(QStringLiteral("Bob")).value_or(0);
    // Apostrophes, quotes and a blank at the end: the renaming has to keep all of them, as adding
    // a player does.
    const QString newName = QStringLiteral("D'Arcy \"Dart\" O'Neil ");

    QCOMPARE(players.renamePlayer(ann, newName), WriteResult::Stored);

    const auto all = players.allPlayers();
    QVERIFY(all);
    QCOMPARE(all->size(), 2);
    // Ann's row stays first although her new name would sort after Bob, so the list does not
    // follow the alphabet.
    QCOMPARE(all->at(0).id, ann);
    QCOMPARE(all->at(0).name, newName);
    QCOMPARE(all->at(1).id, bob);
    QCOMPARE(all->at(1).name, QStringLiteral("Bob"));
    QCOMPARE(players.checkName(QStringLiteral("d'arcy \"dart\" o'neil")), NameCheck::InUse);
    // Names in use are those in the table now, and a name given up may be taken again.
    QCOMPARE(players.checkName(QStringLiteral("Ann")), NameCheck::Accepted);
}

void TestDatabase::clearingAPlayerRemovesOnlyThatPlayersRecords_data()
{
    QTest::addColumn<bool>("deletesPlayer");
    // The one row left pointing at nobody is the fixture's dart recorded for
    // Ann in Bob's game, which stays with Bob's game.
    QTest::addColumn<int>("orphansLeft");
    // A reset moves Ann's dart in Bob's game to her new id, so no dart is left without its player.
    // Deleting her leaves that one dart behind.
    QTest::newRow("reset stats") << false << 0;
    QTest::newRow("delete player") << true << 1;
}

void TestDatabase::clearingAPlayerRemovesOnlyThatPlayersRecords()
{
    QFETCH(bool, deletesPlayer);
    QFETCH(int, orphansLeft);
    const Fixture f = seed();
    QCOMPARE(rows(QStringLiteral("gamesdarts")).size(), 5);
    // The fixture starts without orphans, so those counted at the end come from the clearing
    // alone.
    QCOMPARE(orphanDartRows(*m_db), 0);

    // What must remain: every other player's rows, taking game darts by the
    // game they belong to, whoever they are recorded for.
    QMap<QString, QStringList> expected;
    expected["players"] = deletesPlayer ? rows("players", "where id = ?", {f.bob}) : rows("players");
    expected["games"] = rows("games", "where players_id = ?", {f.bob});
    // The darts 4.0 and 5.0. Dart 5.0 is Ann's but stays with Bob's game, while 3.0 is Bob's and
    // goes with Ann's game.
    expected["gamesdarts"] = rows("gamesdarts", "where games_id = ?", {f.bobGame});
    expected["statstargets"] = rows("statstargets", "where players_id = ?", {f.bob});
    expected["statsthrows"] = rows("statsthrows", "where players_id = ?", {f.bob});
    expected["outchart"] = rows("outchart");
    // Guards the expectation itself: a condition that matched nothing would let an emptied table
    // pass.
    QCOMPARE(expected["gamesdarts"].size(), 2);
    // Read before the reset, since no row has the old id afterwards.
    const QStringList annRow = rows("players", "where id = ?", {f.ann});

    PlayerStore players(*m_db);
    if (deletesPlayer) {
        QVERIFY(players.deletePlayer(f.ann));
    } else {
        // Ann goes on under a new id, with her name, and keeps her dart in
        // Bob's game.
        const std::optional<int> kept = players.resetStats(f.ann);
        // In a new file Ann is 1 and Bob is 2, so the new id is 3 at least. Being greater than
        // Bob's also proves that it is not the old one.
        QVERIFY(kept && *kept > f.bob);
        // Rewrites one field in the rows noted earlier, and only where it holds Ann's old id. In
        // Bob's game the row of dart 5.0 changes and that of dart 4.0 does not. Everything else in
        // a row has to come back unaltered.
        const auto renumbered = [&](QStringList rows, int column) {
            for (QString& row : rows) {
                QStringList fields = row.split(QLatin1Char('|'));
                if (fields[column] == QString::number(f.ann))
                    fields[column] = QString::number(*kept);
                row = fields.join(QLatin1Char('|'));
            }
            return rows;
        };
        // (The new id comes last in the file's own order.)
        expected["players"] = rows("players", "where id = ?", {f.bob})
            + renumbered(annRow, 0);
        // Counted from 0 in the table's own order, where id, creationDate and games_id come before
        // players_id.
        expected["gamesdarts"] = renumbered(expected["gamesdarts"], 3);
    }

    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(rows(it.key()), it.value());
    QCOMPARE(orphanDartRows(*m_db), orphansLeft);
    QVERIFY(m_prompter->shown.isEmpty());
}

// The deletion is made to fail at different tables, so that whatever was deleted earlier in the
// same request has to be brought back. A reset can fail on players too, because it removes Ann's
// old row there.
void TestDatabase::aFailureMidwayDeletesNothingAndIsReportedOnce_data()
{
    QTest::addColumn<bool>("deletesPlayer");
    QTest::addColumn<QString>("failingTable");
    QTest::newRow("reset stats, game darts") << false << "gamesdarts";
    QTest::newRow("reset stats, players") << false << "players";
    QTest::newRow("delete player, game darts") << true << "gamesdarts";
    QTest::newRow("delete player, players") << true << "players";
}

void TestDatabase::aFailureMidwayDeletesNothingAndIsReportedOnce()
{
    QFETCH(bool, deletesPlayer);
    QFETCH(QString, failingTable);
    const Fixture f = seed();
    const QStringList tables{"players", "games", "gamesdarts", "statstargets", "statsthrows", "outchart"};
    QMap<QString, QStringList> before;
    for (const QString& table : tables)
        before[table] = rows(table);
    {
        // The braces close this connection before the request under test begins, so the trigger is
        // the only cause of its failure.
        OtherConnection other(m_env->databaseFile());
        // raise(abort) undoes the one statement but leaves the transaction open. Undoing the
        // deletions before it is therefore left to the program's own rollback.
        QVERIFY(other.exec(QStringLiteral("create trigger refuse before delete on %1 "
                                          "begin select raise(abort, 'boom'); end;")
                               .arg(failingTable)));
    }

    // While the box is open, the file is free: the failed request has been
    // rolled back already.
    bool othersCouldWrite = false;
    m_prompter->onShow = [&](const Shown&) {
        // With a busy timeout of 0 the attempt fails at once instead of waiting until the file
        // comes free, which would hide a lock that is still held. begin immediate takes the lock
        // for writing without changing anything.
        OtherConnection other(m_env->databaseFile(), QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        othersCouldWrite = other.exec(QStringLiteral("begin immediate")) && other.exec(QStringLiteral("rollback"));
    };

    PlayerStore players(*m_db);
    QVERIFY(!(deletesPlayer ? players.deletePlayer(f.ann) : players.resetStats(f.ann).has_value()));

    for (const QString& table : tables)
        QCOMPARE(rows(table), before[table]);
    QVERIFY(othersCouldWrite);
    // One box for the whole request, although several statements belong to it.
    QCOMPARE(m_prompter->shown.size(), 1);
    QCOMPARE(m_prompter->last().kind, Shown::Error);
    QCOMPARE(m_prompter->last().title, applicationTitle);
    QVERIFY2(m_prompter->last().text.contains(QLatin1String("boom")), qPrintable(m_prompter->last().text));

    // The connection is left without an open transaction: later statements
    // are stored for good.
    QVERIFY(players.addPlayer(QStringLiteral("Cy")));
    m_db->close();
    // A file holding a trigger of another's is not opened again.
    QVERIFY(OtherConnection(m_env->databaseFile()).exec(QStringLiteral("drop trigger refuse")));
    QString reason;
    QVERIFY2(m_db->open(m_env->databaseFile(), &reason), qPrintable(reason));
    QCOMPARE(PlayerStore(*m_db).countPlayers(), std::optional<int>(3));
}

void TestDatabase::aVersionOneFileIsStampedAndUpgradedKeepingItsRows()
{
    seed();
    // What the first version left: no mark of its own, user_version 1.
    runFixture(*m_db, QStringLiteral("pragma application_id = 0"));
    runFixture(*m_db, QStringLiteral("pragma user_version = 1"));
    const QStringList tables{"players", "games", "gamesdarts", "statstargets", "statsthrows", "outchart"};
    QMap<QString, QStringList> before;
    for (const QString& table : tables)
        before[table] = rows(table);
    m_db->close();

    QString reason;
    QVERIFY2(m_db->open(m_env->databaseFile(), &reason), qPrintable(reason));
    // The mark and the version must both be current after this open, and the flag tells the caller
    // that the file was changed on the way.
    QVERIFY(m_db->upgradedFromOlderVersion());
    QCOMPARE(scalar(QStringLiteral("pragma application_id")).toInt(), 0x5441564C);
    QCOMPARE(scalar(QStringLiteral("pragma user_version")).toInt(), Database::schemaVersion);
    for (const QString& table : tables)
        QCOMPARE(rows(table), before[table]);
    {
        // The upgrade is committed: no lock is left behind.
        OtherConnection other(m_env->databaseFile(), QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(other.exec(QStringLiteral("begin immediate")));
        QVERIFY(other.exec(QStringLiteral("rollback")));
    }
    QVERIFY(m_prompter->shown.isEmpty());

    // Once upgraded, the file opens as it is.
    m_db->close();
    // The flag speaks of the latest opening and not of the file's history: true after the upgrade,
    // false after this one.
    QVERIFY2(m_db->open(m_env->databaseFile(), &reason), qPrintable(reason));
    QVERIFY(!m_db->upgradedFromOlderVersion());
}

void TestDatabase::aPathTooLongForTheEngineIsToldWithItsFolder_data()
{
    // SQLite keeps a whole path in 512 bytes, the journal's name (the
    // file's with "-journal") included.
    QTest::addColumn<int>("length");
    // 504 bytes and the 8 of "-journal" make exactly 512. With 505 the sum is 513.
    QTest::newRow("a path of the longest length opens") << 504;
    QTest::newRow("a path one byte longer is refused, naming its folder") << 505;
    QTest::newRow("a path far longer is refused, naming its folder") << 900;
}

void TestDatabase::aPathTooLongForTheEngineIsToldWithItsFolder()
{
    QFETCH(int, length);
    // Folders of up to 100 bytes each, to the length asked for.
    QString folder = m_env->root();
    const QString name = QStringLiteral("/tavlo.db");
    // Each round adds a slash and up to 99 letters, as a single folder's name may not be as long
    // as the whole path. The file's own name is counted in from the start, so the loop ends with
    // the full path at the length wanted.
    while (folder.size() + name.size() < length) {
        const int rest = length - int(folder.size() + name.size());
        // With 101 bytes to go, a full folder of 100 would leave 1, room for a slash without a
        // name. So 99 are added, and the next round fills the last 2 with "/f". In the last round
        // rest - 1 letters and the slash use up the rest exactly.
        folder += QLatin1Char('/') + QString(std::min(rest == 101 ? 98 : 99, rest - 1), QLatin1Char('f'));
    }
    const QString fileName = folder + name;
    // The limit is in bytes and size() counts UTF-16 units, so the length is checked again in the
    // form the file system gets.
    QCOMPARE(QFile::encodeName(fileName).size(), length);

    // A database of its own, apart from the one init() opened. The failure is read from the
    // reason, not from a box.
    Database db;
    QString reason;
    const bool opened = db.open(fileName, &reason);
    QCOMPARE(opened, length <= 504);
    if (opened)
        return;
    QVERIFY2(reason.contains(QLatin1String("The path of the folder that holds the file is too long")),
             qPrintable(reason));
    // The reason ends with the folder, because that is what the user can change. It is written
    // with the separators of the platform.
    QVERIFY2(reason.endsWith(QLatin1String("Folder: ") + QDir::toNativeSeparators(folder)), qPrintable(reason));
    QVERIFY2(reason.contains(QStringLiteral("has %1.").arg(length)), qPrintable(reason));
    // The refusal must leave no file behind at that path.
    QVERIFY(!QFileInfo::exists(fileName));
}

void TestDatabase::failuresDuringARunAreToldInTheProgramsOwnWords_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("reasonWords");
    // hex() writes two characters for each byte, so the name has 200,000. That cannot fit into the
    // pages the file already has, and the insertion needs new ones.
    const QString insert = QStringLiteral(
        "insert into players (creationdate, name) values ('2026-12-18 10:00:00', hex(randomblob(100000)))");
    QTest::newRow("a write while another program holds the file")
        << "lock" << insert << true << "locked by another program";
    QTest::newRow("a write to a full disk") << "full" << insert << true << "disk is full";
}

void TestDatabase::failuresDuringARunAreToldInTheProgramsOwnWords()
{
    QFETCH(QString, trouble);
    QFETCH(QString, sql);
    QFETCH(bool, write);
    QFETCH(QString, reasonWords);
    seed();
    // Declared outside the branch because the lock lasts as long as this connection: it has to be
    // held while the statement runs.
    std::unique_ptr<OtherConnection> locker;
    if (trouble == QLatin1String("lock")) {
        locker = std::make_unique<OtherConnection>(m_env->databaseFile());
        QVERIFY(locker->exec(QStringLiteral("begin exclusive")));
    } else {
        const int pages = scalar(QStringLiteral("pragma page_count")).toInt();
        QVERIFY(pages > 0);
        // The file may have no more pages than it has now, which for SQLite is the same as a full
        // disk. The limit belongs to this connection and is not written to the file.
        scalar(QStringLiteral("pragma max_page_count = %1").arg(pages));
    }

    QVERIFY(!m_db->run(sql));

    QCOMPARE(m_prompter->shown.size(), 1);
    const QString text = m_prompter->last().text;
    QCOMPARE(m_prompter->last().kind, Shown::Error);
    QVERIFY2(text.contains(reasonWords), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(m_env->databaseFile())), qPrintable(text));
    // The sentence is for requests that write. For reading it would make no sense.
    QCOMPARE(text.contains(QLatin1String("Nothing of this request was stored.")), write);
    // Not the driver's own words.
    QVERIFY2(!text.contains(QLatin1String("Unable to")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("database is locked")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("database or disk is full")), qPrintable(text));
}

void TestDatabase::aFailingStatementIsReportedOnceAndTheConnectionStaysUsable()
{
    // Fails when the statement is prepared, before anything runs; run() answers with an empty
    // optional and has shown the box by then.
    QVERIFY(!m_db->run(QStringLiteral("select * from nosuchtable")));
    QCOMPARE(m_prompter->shown.size(), 1);
    QCOMPARE(m_prompter->last().kind, Shown::Error);
    QCOMPARE(m_prompter->last().title, applicationTitle);
    QVERIFY2(m_prompter->last().text.contains(QLatin1String("nosuchtable")), qPrintable(m_prompter->last().text));

    QVERIFY(m_db->isOpen());
    PlayerStore players(*m_db);
    QVERIFY(players.addPlayer(QStringLiteral("Ann")));
    QCOMPARE(players.countPlayers(), std::optional<int>(1));
    // Still the one box from the start: the statements after the failure worked and added none.
    QCOMPARE(m_prompter->shown.size(), 1);
}

void TestDatabase::aSetIsStoredAndFiguresReadWhileAnotherConnectionReadsOrWrites()
{
    const Fixture f = seed();
    // A connection of the kind the Coach, a drift or the export reads a
    // lifetime of darts on, stopped between two rows of its reading.
    Database reader;
    // Both connections report to the same prompter, so the checks for an empty list below cover
    // failures on either side.
    reader.setFailureReport(m_prompter.get());
    QString reason;
    QVERIFY2(reader.open(m_env->databaseFile(), &reason), qPrintable(reason));
    std::optional<QSqlQuery> reading = reader.run(QStringLiteral("select dist from statsthrows order by id"));
    QVERIFY(reading);
    reading->setForwardOnly(true);
    // One row is fetched and the statement left unfinished, which keeps this connection's reading
    // open while the other one writes.
    QVERIFY(reading->next());

    PracticeStore practice(*m_db);
    const std::optional<int> target = practice.insertTarget(f.ann, 20, TargetRing::Triple);
    QVERIFY(target);
    const QList<PracticeDart> darts{{{259.5, 49.5}, 1.5, {}}, {{262.0, 48.0}, 3.0, {}}, {{255.0, 47.0}, 4.5, {}}};
    QVERIFY(practice.insertDarts(f.ann, *target, darts));
    QVERIFY2(m_prompter->shown.isEmpty(), qPrintable(m_prompter->last().text));

    // The reading goes on with the darts it began with, and the next one
    // finds the set.
    int read = 1;
    while (reading->next())
        ++read;
    // The three practice darts of the fixture. The three new ones are in the file by now but not
    // in what this reading sees.
    QCOMPARE(read, 3);
    // An unfinished statement keeps the connection on the state it began with, so the reading has
    // to end before the next count can find the new darts.
    reading.reset();
    std::optional<QSqlQuery> count = reader.run(QStringLiteral("select count(*) from statsthrows"));
    QVERIFY(count && count->next());
    QCOMPARE(count->value(0).toInt(), 6);
    count.reset();

    // And the other way round: the window reads while another connection
    // holds the file to write, as a purge does, and sees what was committed.
    QVERIFY(reader.run(QStringLiteral("begin exclusive")));
    // Removes five of Ann's darts, two from the fixture and three from the set, but does not
    // commit. Had the profile seen it, 3 samples would be left and not 8.
    QVERIFY(reader.run(QStringLiteral("delete from statsthrows where players_id = ?"), {f.ann}));
    const std::optional<SkillProfile> profile = readSkillProfile(*m_db, f.ann);
    QVERIFY(profile);
    QCOMPARE(profile->samples, 8); // three game darts, two practice darts and the set
    QVERIFY(reader.run(QStringLiteral("commit")));
    QVERIFY2(m_prompter->shown.isEmpty(), qPrintable(m_prompter->last().text));
}

void TestDatabase::theProfileCountsEveryRecordedDartOfOnePlayerOnce()
{
    PlayerStore players(*m_db);
    const int ann = players.addPlayer(QStringLiteral("Ann")).value_or(0);
    const int bob = players.addPlayer(QStringLiteral("Bob")).value_or(0);
    const int cy = players.addPlayer(QStringLiteral("Cy")).value_or(0);
    const int annGame = insertGame(ann, QStringLiteral("Computer"));
    const int bobGame = insertGame(bob, QStringLiteral("Computer"));
    const int annTarget = insertTarget(ann, 20, 1);
    const int bobTarget = insertTarget(bob, 20, 1);
    // The distance 2.0 occurs twice here and once more among the practice darts. An SQL union
    // without "all" would melt the three into one.
    for (double dist : {1.0, 2.0, 2.0})
        insertGameDart(annGame, ann, dist);
    for (double dist : {2.0, 3.0, 4.5})
        insertPracticeDart(ann, annTarget, dist);
    // Bob's longer distance is in the games and the shorter in practice, so the expected 1.0, 9.0
    // shows that the order runs across both tables.
    insertGameDart(bobGame, bob, 9.0);
    insertPracticeDart(bob, bobTarget, 1.0);
    // A practice dart whose target is gone belongs to no record.
    insertPracticeDart(ann, annTarget + 100, 0.5);

    ProfileStore profile(*m_db);
    // Equal distances are separate darts, within one table and across both.
    QCOMPARE(profile.distances(ann), (std::optional<std::vector<double>>({1.0, 2.0, 2.0, 2.0, 3.0, 4.5})));
    QCOMPARE(profile.sampleCount(ann), std::optional<int>(6));
    QCOMPARE(profile.distances(bob), (std::optional<std::vector<double>>({1.0, 9.0})));
    QCOMPARE(profile.sampleCount(bob), std::optional<int>(2));
    // A player without darts gets an empty list and a count of 0, which is not the empty optional
    // of a reading that failed.
    QCOMPARE(profile.distances(cy), (std::optional<std::vector<double>>(std::vector<double>{})));
    QCOMPARE(profile.sampleCount(cy), std::optional<int>(0));
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
