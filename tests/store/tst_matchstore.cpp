// Matches of legs and sets: each leg's figures of both sides read back as
// they were stored, the score and the player's sums follow the legs, the
// list of matches pages newest first, the games of older files become
// single-game matches, and a cleared player's matches go with the player.

#include "store/database.h"
#include "store/matchstore.h"
#include "store/playerstore.h"
#include "store/schemasteps.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// A leg's figures, different for each leg and side so that a mix-up shows.
StoredLeg legOf(int gameId, int set, int leg, bool playerWon, int n)
{
    // Side 1 is the player and side 0 the opponent, as sideIndex gives them. The numbers need not
    // make a playable leg, only differ: for n = 0 with the player winning, side 0 gets 15 darts
    // and 400 points, side 1 gets 18 darts and 501 points.
    StoredLeg l;
    l.gameId = gameId;
    l.set = set;
    l.leg = leg;
    l.starter = n % 2 ? Side::Player : Side::Opponent;
    l.winner = playerWon ? Side::Player : Side::Opponent;
    for (int side = 0; side < 2; ++side) {
        X01Statistics& s = l.x01[side];
        // True for the winner's side whoever won: with playerWon false, side 0 gives false ==
        // false, so the opponent gets the 501 points and the checkout.
        const bool won = (side == 1) == playerWon;
        s.darts = 15 + n + side * 3;
        s.points = won ? 501 : 400 + n;
        s.firstNineDarts = 9;
        // The weekly test counts on this sum and on dartsAtDouble below: the player's side gives
        // 181 + n points and 3 darts at a double. Changing either formula changes the figures
        // expected there.
        s.firstNinePoints = 180 + n + side;
        s.checkouts = won ? 1 : 0;
        s.dartsAtDouble = 2 + side;
        s.sixtyPlus = 3;
        s.tonPlus = 1 + side;
        s.tonFortyPlus = side;
        s.oneEighties = n % 3 == 0 ? 1 : 0;
        s.highestTurn = 140 + n;
        s.highestCheckout = won ? 40 + n : 0;
        // The losing side keeps the defaults of these three, so the comparison of whole legs also
        // covers a side that has no best leg.
        if (won) {
            s.bestLeg = s.darts;
            s.legsWon = 1;
            s.dartsInLegsWon = s.darts;
        }
    }
    return l;
}

// Gives the first column of the first row. A query without a row gives -1, which no count can
// equal, so it is not mistaken for a count of 0.
int scalar(Database& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = runFixture(db, sql, values);
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every case starts
// from its own database, while the environment is made once and shared. The slot ending in _data
// feeds the slot of the same name.
class TestMatchStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aMatchReadsBackEveryLegOfBothSidesWithItsScore_data();
    void aMatchReadsBackEveryLegOfBothSidesWithItsScore();
    void takingTheLastLegBackLeavesTheMatchAsItWasBeforeIt();
    void aWriteForAPlayerWhoIsGoneStoresNothing();
    void pagesListEveryMatchNewestFirstOnce();
    void weeklyFiguresCountTheFirstNineAndCheckoutsOfX01Legs();
    void theFinishedGamesOfAVersionNineFileBecomeSingleGameMatches();
    void aClearedPlayersMatchesAreRemovedWithTheirLegs();

private:
    int addPlayer(const QString& name);

    // Members are destroyed in reverse order, so the database goes before the prompter it reports
    // failures to and before the environment that names its file. Keep m_db last.
    std::unique_ptr<TestEnvironment> m_env;
    FakePrompter m_prompter;
    std::unique_ptr<Database> m_db;
};

void TestMatchStore::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestMatchStore::init()
{
    // Messages left over from a failed test would otherwise fail this one in cleanup as well.
    m_prompter.clear();
    m_db = freshDatabase(*m_env, m_prompter);
    QVERIFY(m_db);
}

void TestMatchStore::cleanup()
{
    // Any message the test did not expect fails it, with the message texts as the reason. A test
    // that provokes messages has to clear them before it ends.
    QVERIFY2(m_prompter.shown.isEmpty(), qPrintable(m_prompter.texts().join(QLatin1Char('\n'))));
    m_db.reset();
}

int TestMatchStore::addPlayer(const QString& name)
{
    // A failed add comes back as 0, since QVERIFY returns without a value and cannot be used in a
    // function returning int.
    return PlayerStore(*m_db).addPlayer(name).value_or(0);
}

void TestMatchStore::aMatchReadsBackEveryLegOfBothSidesWithItsScore_data()
{
    QTest::addColumn<int>("legs");
    QTest::addColumn<int>("sets");
    // Each leg as its set and the side that won it: W the player, L the
    // opponent.
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<QList<int>>("score"); // legs won, lost, sets won, lost
    // With 0 sets in the format no set is counted, although the player reaches the 3 legs within
    // set 1.
    QTest::newRow("first to 3 legs") << 3 << 0 << QStringList{"1W", "1L", "1W", "1W"} << QList<int>{3, 1, 0, 0};
    // Set 1 goes to the player 2-0, set 2 to the opponent 2-1 and set 3 to the player 2-0, which
    // makes 5 legs to 2 and 2 sets to 1.
    QTest::newRow("first to 2 sets of 2 legs")
        << 2 << 2 << QStringList{"1W", "1W", "2L", "2W", "2L", "3W", "3W"} << QList<int>{5, 2, 2, 1};
    // The opponent takes set 1 with 3 legs; the player's 2 legs in set 2 are one short of the 3
    // needed, so the sets stand at 0-1.
    QTest::newRow("a set under way counts no set")
        << 3 << 2 << QStringList{"1L", "1L", "1L", "2W", "2W"} << QList<int>{2, 3, 0, 1};
}

void TestMatchStore::aMatchReadsBackEveryLegOfBothSidesWithItsScore()
{
    QFETCH(int, legs);
    QFETCH(int, sets);
    QFETCH(QStringList, played);
    QFETCH(QList<int>, score);
    const int kim = addPlayer(QStringLiteral("Kim"));
    MatchStore store(*m_db);
    const std::optional<int> id =
        store.insertMatch(kim, GameType::Game501, SkillLevel::Master, QStringLiteral("Computer"), {legs, sets});
    QVERIFY(id);
    QList<StoredLeg> added;
    int legInSet = 0;
    for (int i = 0; i < played.size(); ++i) {
        const int set = played[i].left(1).toInt();
        // Numbers the legs from 1 again whenever the set changes: sets 1 1 2 2 2 3 3 give legs 1 2
        // 1 2 3 1 2. The test of i comes first because last() must not be called on an empty list.
        legInSet = i > 0 && added.last().set == set ? legInSet + 1 : 1;
        added << legOf(100 + i, set, legInSet, played[i].endsWith(QLatin1Char('W')), i);
        QCOMPARE(store.addLeg(*id, kim, added.last()), WriteResult::Stored);
    }
    // The result is stored as given and not worked out from the score: the third row trails by a
    // set and still has to read back as won.
    QCOMPARE(store.finishMatch(*id, kim, MatchResult::Won), WriteResult::Stored);

    const std::optional<StoredMatch> match = store.readMatch(*id);
    QVERIFY(match);
    // Compares whole legs, so both sides' figures and the order of play have to match.
    QCOMPARE(match->legs, added);
    const MatchEntry& e = match->entry;
    QCOMPARE(e.matchId, *id);
    QCOMPARE(e.game, GameType::Game501);
    QCOMPARE(e.skill, SkillLevel::Master);
    QCOMPARE(e.opponent, QStringLiteral("Computer"));
    QCOMPARE(e.format, (MatchFormat{legs, sets}));
    QCOMPARE(e.result, MatchResult::Won);
    QCOMPARE(e.started.date(), QDate::currentDate());
    QCOMPARE((QList<int>{e.legsWon, e.legsLost, e.setsWon, e.setsLost}), score);
    // Only the player's side goes into the match's sums. In the first row that is 18 + 19 + 20 +
    // 21 = 78 darts, 3 checkouts and 4 times 3 = 12 darts at a double.
    X01Statistics player;
    for (const StoredLeg& leg : std::as_const(added))
        player += leg.x01[sideIndex(Side::Player)];
    QCOMPARE(e.darts, player.darts);
    QCOMPARE(e.points, player.points);
    QCOMPARE(e.checkouts, std::optional(player.checkouts));
    QCOMPARE(e.dartsAtDouble, std::optional(player.dartsAtDouble));
}

void TestMatchStore::takingTheLastLegBackLeavesTheMatchAsItWasBeforeIt()
{
    const int kim = addPlayer(QStringLiteral("Kim"));
    MatchStore store(*m_db);
    const std::optional<int> id =
        store.insertMatch(kim, GameType::Cricket, SkillLevel::APlayer, QStringLiteral("Computer"), {2, 0});
    QVERIFY(id);
    StoredLeg first = legOf(1, 1, 1, true, 0);
    // Turns the X01 leg into a cricket leg: the X01 figures are emptied and only the cricket ones
    // filled in, the opponent's first.
    first.x01 = {};
    first.cricket = {CricketStatistics{10, 25, 2}, CricketStatistics{11, 20, 1}};
    QCOMPARE(store.addLeg(*id, kim, first), WriteResult::Stored);
    // Read while one leg is stored, as the state that taking the second leg back has to restore.
    const std::optional<StoredMatch> before = store.readMatch(*id);
    QVERIFY(before);
    StoredLeg second = first;
    second.gameId = 2;
    second.leg = 2;
    second.cricket = {CricketStatistics{8, 21, 3}, CricketStatistics{9, 12, 0}};
    QCOMPARE(store.addLeg(*id, kim, second), WriteResult::Stored);
    // The match is finished before the leg is taken back, so that the removal also has to reopen
    // it.
    QCOMPARE(store.finishMatch(*id, kim, MatchResult::Won), WriteResult::Stored);
    const std::optional<StoredMatch> after = store.readMatch(*id);
    QVERIFY(after);
    QCOMPARE(after->entry.legsWon, 2);
    // The player's side: the second of each leg's figures.
    QCOMPARE(after->entry.rounds, 20);
    QCOMPARE(after->entry.marks, 32);

    QCOMPARE(store.removeLastLeg(*id, kim), WriteResult::Stored);
    const std::optional<StoredMatch> back = store.readMatch(*id);
    QVERIFY(back);
    QCOMPARE(back->legs, before->legs);
    // The result has to go along with the leg, and the sums have to shrink by the player's figures
    // in it: 20 - 9 = 11 rounds and 32 - 12 = 20 marks.
    QCOMPARE(back->entry.result, MatchResult::UnderWay);
    QCOMPARE(back->entry.legsWon, 1);
    QCOMPARE(back->entry.rounds, 11);
    QCOMPARE(back->entry.marks, 20);
}

void TestMatchStore::aWriteForAPlayerWhoIsGoneStoresNothing()
{
    const int kim = addPlayer(QStringLiteral("Kim"));
    MatchStore store(*m_db);
    // Inserted while the player is still there, so that the later writes have a real match to be
    // refused on.
    const std::optional<int> id =
        store.insertMatch(kim, GameType::Game301, SkillLevel::BPlayer, QStringLiteral("Computer"), {3, 0});
    QVERIFY(id);
    // Cleared by another copy of Tavlo!, whose purge has not reached the
    // player's rows yet.
    QVERIFY(runFixture(*m_db, QStringLiteral("insert into retiredplayers (players_id) values (?)"), {kim}).isActive());
    // The entry in retiredplayers alone is enough for a refusal; the player's own row is still in
    // place.
    QCOMPARE(store.addLeg(*id, kim, legOf(1, 1, 1, true, 0)), WriteResult::PlayerGone);
    QCOMPARE(store.finishMatch(*id, kim, MatchResult::Won), WriteResult::PlayerGone);
    QVERIFY(!store.insertMatch(kim, GameType::Game301, SkillLevel::BPlayer, QStringLiteral("Computer"), {3, 0}));
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from matchlegs")), 0);
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from matches where result <> ''")), 0);
    // The one match is the one inserted before the player was retired; the refused insert added
    // none.
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from matches")), 1);
    // One message for each of the three refused writes. They are expected here, so they are
    // cleared below before cleanup looks for stray ones.
    QCOMPARE(m_prompter.shown.size(), 3);
    QVERIFY(m_prompter.texts().first().contains(playerGoneMessage()));
    m_prompter.clear();
}

void TestMatchStore::pagesListEveryMatchNewestFirstOnce()
{
    const int kim = addPlayer(QStringLiteral("Kim"));
    const int bo = addPlayer(QStringLiteral("Bo"));
    MatchStore store(*m_db);
    QList<int> ids;
    // Bo's matches alternate with Kim's, so Kim's ids have gaps and a page that ignored the player
    // would show. Inserts this close together may share a creation time, and the order has to hold
    // even then.
    for (int i = 0; i < 8; ++i) {
        const std::optional<int> id =
            store.insertMatch(kim, GameType::Game501, SkillLevel::APlayer, QStringLiteral("Computer"), {1, 0});
        QVERIFY(id);
        // Prepending builds the expected order, newest first.
        ids.prepend(*id);
        QVERIFY(store.insertMatch(bo, GameType::Game501, SkillLevel::APlayer, QStringLiteral("Computer"), {1, 0}));
    }
    QCOMPARE(store.matchCount(kim), std::optional(8));
    QList<int> listed;
    std::optional<int> after;
    // Each page starts after the last match of the one before, so 8 matches come as 3, 3 and 2. A
    // short page ends the loop, even an empty one, so last() is only reached on a full page.
    for (;;) {
        const std::optional<QList<MatchEntry>> page = store.matchPage(kim, after, 3);
        QVERIFY(page);
        for (const MatchEntry& entry : *page)
            listed << entry.matchId;
        if (page->size() < 3)
            break;
        after = page->last().matchId;
    }
    QCOMPARE(listed, ids);
}

void TestMatchStore::weeklyFiguresCountTheFirstNineAndCheckoutsOfX01Legs()
{
    const int kim = addPlayer(QStringLiteral("Kim"));
    MatchStore store(*m_db);
    // Stores a match with its legs and then moves it to the given time. Each call passes at least
    // one leg, as a failed insert is caught inside the loop over them.
    const auto match = [&](GameType game, const QString& when, const QList<StoredLeg>& legs) {
        const std::optional<int> id = store.insertMatch(kim, game, SkillLevel::APlayer, {}, {3, 0});
        for (const StoredLeg& leg : legs) {
            if (!id || store.addLeg(*id, kim, leg) != WriteResult::Stored)
                return false;
        }
        // insertMatch takes no date, so the creation date is set directly in the table.
        return runFixture(*m_db, QStringLiteral("update matches set creationdate = ? where id = ?"), {when, *id})
            .isActive();
    };
    // Two matches in the week of Monday 2 March 2026, one the week after; a
    // cricket match and a single game kept before legs were count nothing.
    QVERIFY(match(GameType::Game501, QStringLiteral("2026-03-02 10:00:00"),
                  {legOf(1, 1, 1, true, 0), legOf(2, 1, 2, false, 1)}));
    // Late on Sunday 8 March, still in the week of 2 March, while the next match on Monday morning
    // opens a new one. Games of 301 and 501 count together.
    QVERIFY(match(GameType::Game301, QStringLiteral("2026-03-08 22:00:00"), {legOf(3, 1, 1, true, 2)}));
    QVERIFY(match(GameType::Game501, QStringLiteral("2026-03-09 08:00:00"), {legOf(4, 1, 1, false, 3)}));
    // legOf fills in X01 figures here too, so this leg can only be left out because of the match's
    // game.
    QVERIFY(match(GameType::Cricket, QStringLiteral("2026-03-09 09:00:00"), {legOf(5, 1, 1, true, 4)}));
    QVERIFY(runFixture(*m_db, QStringLiteral("insert into matches (creationdate, players_id, gametype, skill, opponent,"
                                             " result, legswon, darts, points, firstninedarts, firstninepoints,"
                                             " checkouts, dartsatdouble) values ('2026-03-03 10:00:00', ?, 3, 2, '',"
                                             " 'W', 1, 30, 501, null, null, null, null)"),
                       {kim})
                .isActive());
    // The first week has three legs of the player's: 27 darts, 546 points, 2 checkouts as the leg
    // with n = 1 was lost, and 3 times 3 = 9 darts at a double. The second week's one leg was
    // lost, hence no checkout.
    const std::optional<QList<X01Week>> weeks = store.x01Weeks(kim);
    QVERIFY(weeks);
    // legOf: the player's first nine is 9 darts for 181 + n points, two
    // darts at a double and a checkout in a leg won.
    QCOMPARE(*weeks, (QList<X01Week>{{QDate(2026, 3, 2), 27, 181 + 182 + 183, 2, 9},
                                     {QDate(2026, 3, 9), 9, 184, 0, 3}}));
}

void TestMatchStore::theFinishedGamesOfAVersionNineFileBecomeSingleGameMatches()
{
    // The database is closed before its file is removed and written anew.
    m_db.reset();
    const QString file = m_env->databaseFile();
    QFile::remove(file);
    {
        // A file as version 9 wrote it, with Kim's games of every kind.
        OtherConnection older(file);
        // Declared after the connection and so destroyed before it. Both are gone at the end of
        // the block, before the Database opens the file.
        QSqlQuery query(older.connection());
        // The steps stop once the file is at version 9.
        writeSchemaStepByStep(query, [](int version) { return version < 9; });
        QVERIFY(query.exec(QStringLiteral("pragma user_version = 9")));
        QVERIFY(query.exec(QStringLiteral("pragma application_id = %1").arg(Database::applicationId)));
        QVERIFY(query.exec(QStringLiteral("insert into players (id, creationdate, name) values"
                                          " (1, '2025-01-01 10:00:00', 'Kim')")));
        QVERIFY(query.exec(QStringLiteral(
            "insert into games (creationdate, players_id, gametype, skill, opponent, result, throws, points, bestset,"
            " outset, marks) values"
            " ('2025-02-03 20:00:00', 1, 3, 2, 'Computer', 'W', 45, 501, 45, 40, null),"
            " ('2025-02-04 20:00:00', 1, 2, 3, 'Ann', 'L', 31, 250, 0, 0, null),"
            " ('2025-02-05 20:00:00', 1, 1, 1, 'Computer', 'W', 50, 0, 0, 0, 40),"
            " ('2025-02-06 20:00:00', 1, 1, 1, 'Computer', 'L', 60, 0, 0, 0, null),"
            " ('2025-02-07 20:00:00', 1, 3, 2, 'Computer', '', 12, 180, 0, 0, null)")));
    }
    // Opened by hand, since the file just written has to be upgraded, not replaced by a fresh one.
    // The failure report is set before open so that trouble during the upgrade reaches the
    // prompter.
    m_db = std::make_unique<Database>();
    m_db->setFailureReport(&m_prompter);
    QString reason;
    QVERIFY2(m_db->open(file, &reason), qPrintable(reason));
    QVERIFY(m_db->upgradedFromOlderVersion());
    MatchStore store(*m_db);
    // The limit of 10 exceeds the five games, so an unfinished one taken over by mistake would
    // show in the size.
    const std::optional<QList<MatchEntry>> page = store.matchPage(1, std::nullopt, 10);
    QVERIFY(page);
    // Newest first; the unfinished game has none. Cricket rounds are its
    // darts in threes, where its marks were kept.
    struct Expected {
        GameType game;
        QString opponent;
        MatchResult result;
        int darts, points, rounds, marks;
    };
    // The won cricket game's 50 darts make 17 rounds, the last one of two darts. The lost one has
    // null marks and so reads 0 for both rounds and marks.
    const QList<Expected> expected{
        {GameType::Cricket, QStringLiteral("Computer"), MatchResult::Lost, 0, 0, 0, 0},
        {GameType::Cricket, QStringLiteral("Computer"), MatchResult::Won, 0, 0, 17, 40},
        {GameType::Game301, QStringLiteral("Ann"), MatchResult::Lost, 31, 250, 0, 0},
        {GameType::Game501, QStringLiteral("Computer"), MatchResult::Won, 45, 501, 0, 0},
    };
    QCOMPARE(page->size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const MatchEntry& e = page->at(i);
        QCOMPARE(e.game, expected[i].game);
        QCOMPARE(e.opponent, expected[i].opponent);
        QCOMPARE(e.result, expected[i].result);
        QCOMPARE(e.format, MatchFormat{});
        QCOMPARE(e.legsWon, expected[i].result == MatchResult::Won ? 1 : 0);
        QCOMPARE(e.legsLost, expected[i].result == MatchResult::Lost ? 1 : 0);
        QCOMPARE(e.darts, expected[i].darts);
        QCOMPARE(e.points, expected[i].points);
        QCOMPARE(e.rounds, expected[i].rounds);
        QCOMPARE(e.marks, expected[i].marks);
        // Empty rather than 0: the older games kept no such figures, and unknown must stay
        // distinct from none.
        QCOMPARE(e.checkouts, std::nullopt);
        QCOMPARE(e.dartsAtDouble, std::nullopt);
        // There are no legs to read, so the score of 1-0 or 0-1 is the match's own.
        QCOMPARE(store.readMatch(e.matchId)->legs.size(), 0);
    }
    QCOMPARE(page->at(3).started, QDateTime(QDate(2025, 2, 3), QTime(20, 0), Qt::UTC));
    // The three-dart average of the 501 game, as its games row gives it.
    QCOMPARE(3.0 * page->at(3).points / page->at(3).darts, 33.4);
    // The 501 and 301 games have no first nine to count, so the list is empty, but it is there: a
    // failed read would give no list at all.
    QCOMPARE(store.x01Weeks(1), std::optional(QList<X01Week>{}));
}

void TestMatchStore::aClearedPlayersMatchesAreRemovedWithTheirLegs()
{
    const int kim = addPlayer(QStringLiteral("Kim"));
    const int bo = addPlayer(QStringLiteral("Bo"));
    MatchStore store(*m_db);
    for (const int player : {kim, bo}) {
        for (int i = 0; i < 30; ++i) {
            const std::optional<int> id =
                store.insertMatch(player, GameType::Game501, SkillLevel::APlayer, {}, {2, 0});
            QVERIFY(id);
            // The same game id serves both legs and both players, and each leg still has to be
            // stored.
            QCOMPARE(store.addLeg(*id, player, legOf(i, 1, 1, true, i)), WriteResult::Stored);
            QCOMPARE(store.addLeg(*id, player, legOf(i, 1, 2, true, i)), WriteResult::Stored);
        }
    }
    // The count for the id that resetStats returns is 0 at once, before the purge removes the old
    // rows.
    const std::optional<int> kept = PlayerStore(*m_db).resetStats(kim);
    QVERIFY(kept);
    QCOMPARE(store.matchCount(*kept), std::optional(0));
    QCOMPARE(purgeRetiredPlayers(*m_db, 7), PurgeOutcome::Finished);
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from matches where players_id = ?"), {kim}), 0);
    // Counts legs whose match is gone, which a purge of the matches table alone would leave
    // behind.
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from matchlegs where matches_id not in"
                                          " (select id from matches)")),
             0);
    QCOMPARE(store.matchCount(bo), std::optional(30));
    // Bo's 30 matches have 2 legs each and every leg takes two rows, one for each side, which
    // makes 120. Nothing of Kim's is left among them.
    QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from matchlegs")), 30 * 4);
}

QTEST_GUILESS_MAIN(TestMatchStore)
#include "tst_matchstore.moc"
