// A match's summary (both sides' figures side by side and a row per leg),
// the Progress window's list of matches that opens it, and the weekly '01
// figures of legs.

#include "progress/matchlist.h"
#include "progress/matchsummary.h"
#include "progress/progresswindow.h"
#include "store/backgroundwork.h"
#include "store/database.h"
#include "store/matchstore.h"
#include "store/playerstore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// A won '01 leg of the player's: darts, points, first nine, darts at a
// double; the opponent's figures beside it.
X01Statistics x01(int darts, int points, int firstNinePoints, int atDouble, bool won, int highest = 100)
{
    // Counts not passed in are fixed, so totals over a match are easy to work out: three legs give
    // 6 turns of 60+ and 3 of 100+. The first nine are taken as nine full darts, so `darts` should
    // be at least 9.
    X01Statistics s;
    s.darts = darts;
    s.points = points;
    s.firstNineDarts = 9;
    s.firstNinePoints = firstNinePoints;
    s.dartsAtDouble = atDouble;
    s.checkouts = won ? 1 : 0;
    s.sixtyPlus = 2;
    s.tonPlus = 1;
    // The turn bands overlap: a highest turn of 180 counts under 140+ as well as 180s, while 140
    // counts under 140+ alone.
    s.tonFortyPlus = highest >= 140 ? 1 : 0;
    s.oneEighties = highest == 180 ? 1 : 0;
    s.highestTurn = highest;
    s.highestCheckout = won ? 36 : 0;
    // A lost leg leaves these three at the defaults of X01Statistics, so it adds nothing to the
    // best leg or to the darts per leg won.
    if (won) {
        s.bestLeg = darts;
        s.legsWon = 1;
        s.dartsInLegsWon = darts;
    }
    return s;
}

// Builds one leg with both sides' figures. The opponent's come before the player's, and as both
// have the same type, swapping them would still compile and only show up as wrong figures.
StoredLeg leg(int set, int number, Side starter, bool playerWon, X01Statistics opponent, X01Statistics player)
{
    StoredLeg l;
    l.gameId = number;
    l.set = set;
    l.leg = number;
    l.starter = starter;
    l.winner = playerWon ? Side::Player : Side::Opponent;
    // The order here is opponent, then player, the same as in the parameters.
    l.x01 = {opponent, player};
    return l;
}

// Kim beat the Computer 2-1 in a first to 2 legs of 501.
StoredMatch twoLegsToOne()
{
    StoredMatch m;
    m.entry.game = GameType::Game501;
    // Two legs and no sets, which the heading is expected to word as "First to 2 legs".
    m.entry.format = {2, 0};
    m.entry.result = MatchResult::Won;
    m.entry.legsWon = 2;
    m.entry.legsLost = 1;
    m.entry.started = QDateTime(QDate(2026, 5, 4), QTime(19, 30), Qt::UTC);
    m.entry.opponent = QStringLiteral("Computer");
    // The winner of each leg scores exactly 501 and the loser less. Only leg 1 (Kim's 140) and leg
    // 2 (the Computer's 180) set a highest turn other than 100, so each side ends with a single
    // 140+ and the 180 belongs to the Computer alone.
    m.legs = {leg(1, 1, Side::Player, true, x01(15, 380, 200, 0, false), x01(18, 501, 240, 3, true, 140)),
              leg(1, 2, Side::Opponent, false, x01(12, 501, 270, 1, true, 180), x01(12, 301, 150, 0, false)),
              leg(1, 3, Side::Player, true, x01(21, 460, 180, 0, false), x01(24, 501, 160, 5, true))};
    return m;
}

// Reads a column from top to bottom. A cell without an item gives an empty string, so a missing
// cell fails the comparison in the test rather than crashing it.
QStringList column(QTableWidget* table, int c)
{
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return cells;
}

// Takes the row names from the vertical header, and needs a header item on each row. The legs
// table is read through its column 0 instead.
QStringList rowNames(QTableWidget* table)
{
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->verticalHeaderItem(r)->text();
    return names;
}

// Whether every cell's text fits its column at the widget's size.
bool nothingClipped(QTableWidget* table)
{
    // First each cell on its own: the text's width in the table's font must not exceed its column.
    // Cells without an item are skipped.
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            if (item && table->fontMetrics().horizontalAdvance(item->text()) > table->columnWidth(c))
                return false;
        }
    }
    // Then the table as a whole: the columns together must fit without scrolling sideways. The
    // viewport does not include the row header, so the header's width is counted on both sides of
    // the comparison.
    int width = table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0;
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    return width <= table->viewport()->width() + table->verticalHeader()->width();
}

} // namespace

// Qt Test runs init() before and cleanup() after each test slot, so no test sees rows stored by
// another; only the environment is shared by them all.
class TestMatchSummary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theSummaryShowsBothSidesFiguresAndEachLeg();
    void aGameKeptBeforeMatchesShowsWhatIsNotKnownAsADash();
    void theMatchesPageListsMatchesNewestFirstAndOpensTheirSummary();
    void theFirstNineAndCheckoutsAreChartedByWeek();

private:
    // Members are destroyed in reverse order, so the database goes before the prompter and the
    // environment it was created with.
    std::unique_ptr<TestEnvironment> m_env;
    FakePrompter m_prompter;
    std::unique_ptr<Database> m_db;
};

void TestMatchSummary::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestMatchSummary::init()
{
    // Cleared before the database is opened, so that anything shown while opening it is still
    // there for cleanup() to find.
    m_prompter.clear();
    m_db = freshDatabase(*m_env, m_prompter);
    QVERIFY(m_db);
}

void TestMatchSummary::cleanup()
{
    // Background work has to end first: it could still be using the database that is closed below,
    // or show a message after the check.
    waitForBackgroundWork();
    // No test here expects a message, so any that was shown fails the test, with its text in the
    // output.
    QVERIFY2(m_prompter.shown.isEmpty(), qPrintable(m_prompter.texts().join(QLatin1Char('\n'))));
    m_db.reset();
}

void TestMatchSummary::theSummaryShowsBothSidesFiguresAndEachLeg()
{
    MatchSummary summary(twoLegsToOne(), QStringLiteral("Kim"), QStringLiteral("Computer"));
    summary.show();
    // The column widths checked by nothingClipped() depend on the layout, so the window has to be
    // on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&summary));
    QCOMPARE(summary.heading()->text(),
             QStringLiteral("501 against Computer, First to 2 legs, 2026-05-04 19:30: Won, Legs 2-1"));
    QTableWidget* figures = summary.figures();
    QCOMPARE(figures->horizontalHeaderItem(0)->text(), QStringLiteral("Kim"));
    QCOMPARE(figures->horizontalHeaderItem(1)->text(), QStringLiteral("Computer"));
    QCOMPARE(rowNames(figures),
             (QStringList{"Three-dart average", "First-nine average", "Checkouts", "60+", "100+", "140+", "180s",
                          "Highest turn", "Highest checkout", "Best leg", "Darts per leg won"}));
    // Kim: 1303 points in 54 darts, first nine 550 in 27, 2 of 8 at a
    // double; the Computer 1341 in 48, 650 in 27, 1 of 1.
    QCOMPARE(column(figures, 0), (QStringList{"72.39", "61.11", "2 / 8 (25.0%)", "6", "3", "1", "0", "140", "36",
                                              "18 darts", "21.00"}));
    // The 83.81 is 1341 / 48 * 3. Only the leg won counts for the last two rows, so both come from
    // the 12 darts of leg 2; Kim's 21.00 is (18 + 24) / 2.
    QCOMPARE(column(figures, 1), (QStringList{"83.81", "72.22", "1 / 1 (100.0%)", "6", "3", "1", "1", "180", "36",
                                              "12 darts", "12.00"}));
    QCOMPARE(figures->item(0, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(nothingClipped(figures));

    QTableWidget* legs = summary.legs();
    QCOMPARE(legs->rowCount(), 3);
    QCOMPARE(column(legs, 0), (QStringList{"Leg 1", "Leg 2", "Leg 3"}));
    QCOMPARE(column(legs, 1), (QStringList{"Kim", "Computer", "Kim"}));
    QCOMPARE(column(legs, 2), (QStringList{"Kim", "Computer", "Kim"}));
    QCOMPARE(column(legs, 3), (QStringList{"18", "12", "24"}));
    // Each leg's own average, here for leg 1: 501 / 18 * 3 = 83.50. The lost leg 2 counts the
    // points actually scored, 301 / 12 * 3 = 75.25.
    QCOMPARE(column(legs, 4), (QStringList{"83.50", "75.25", "62.63"}));
    QCOMPARE(column(legs, 5), (QStringList{"15", "12", "21"}));
    QCOMPARE(column(legs, 6), (QStringList{"76.00", "125.25", "65.71"}));
    QVERIFY(nothingClipped(legs));
}

void TestMatchSummary::aGameKeptBeforeMatchesShowsWhatIsNotKnownAsADash()
{
    // No legs are added, so the only figures to show are the totals in the entry itself.
    StoredMatch game;
    game.entry.game = GameType::Game301;
    game.entry.result = MatchResult::Lost;
    game.entry.legsLost = 1;
    game.entry.darts = 30;
    game.entry.points = 250;
    MatchSummary summary(game, QStringLiteral("Kim"), QStringLiteral("Ann"));
    QVERIFY(summary.heading()->text().contains(QStringLiteral("Single game")));
    QVERIFY(summary.heading()->text().endsWith(QStringLiteral("Lost, Legs 0-1")));
    const QString dash = QStringLiteral("\u2013");
    // One dash for each of the 11 rows of '01 figures. Darts and points are known for the player
    // alone, so just the first row has a value: 250 / 30 * 3 = 25.00.
    QStringList kim(11, dash);
    kim[0] = QStringLiteral("25.00");
    QCOMPARE(column(summary.figures(), 0), kim);
    QCOMPARE(column(summary.figures(), 1), QStringList(11, dash));
    QCOMPARE(summary.legs()->rowCount(), 0);

    StoredMatch cricket;
    cricket.entry.game = GameType::Cricket;
    cricket.entry.rounds = 20;
    cricket.entry.marks = 45;
    MatchSummary cricketSummary(cricket, QStringLiteral("Kim"), QStringLiteral("Ann"));
    QCOMPARE(rowNames(cricketSummary.figures()), (QStringList{"Marks per round", "Rounds of 5+ marks"}));
    // 45 marks in 20 rounds make 2.25; the rounds of 5+ marks cannot be told from totals, hence
    // the dash.
    QCOMPARE(column(cricketSummary.figures(), 0), (QStringList{"2.25", dash}));
}

void TestMatchSummary::theMatchesPageListsMatchesNewestFirstAndOpensTheirSummary()
{
    const int kim = *PlayerStore(*m_db).addPlayer(QStringLiteral("Kim"));
    MatchStore store(*m_db);
    // More than a page of single games, then the match of two legs to one.
    const int games = MatchListModel::pageSize + 30;
    // The recursive query counts from 1 to `games` and inserts a row for each number. The values
    // are bound in the order of the question marks: the limit first, then the player.
    QVERIFY(runFixture(*m_db, QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < ?)"
                                             " insert into matches (creationdate, players_id, gametype, skill, opponent,"
                                             " result, legswon, darts, points) select '2026-01-01 10:00:00', ?, 3, 2,"
                                             " 'Bo', 'W', 1, 30, 501 from n"),
                       {games, kim})
                .isActive());
    const std::optional<int> id =
        store.insertMatch(kim, GameType::Game501, SkillLevel::APlayer, QStringLiteral("Computer"), {2, 0});
    QVERIFY(id);
    // The loop's reference to `legs` keeps the whole temporary match alive until the loop ends,
    // because `legs` is a plain data member.
    for (const StoredLeg& l : twoLegsToOne().legs)
        QCOMPARE(store.addLeg(*id, kim, l), WriteResult::Stored);
    QCOMPARE(store.finishMatch(*id, kim, MatchResult::Won), WriteResult::Stored);

    ProgressWindow window(*m_db, kim, QStringLiteral("Kim"), false);
    window.show();
    window.tabs()->setCurrentIndex(window.tabs()->count() - 1);
    QCOMPARE(window.tabs()->tabText(window.tabs()->currentIndex()), QStringLiteral("Matches"));
    QTableView* list = window.matchList();
    // The rows may arrive after the tab is chosen, so the test waits for the first of them before
    // counting.
    QTRY_VERIFY(list->model()->rowCount() > 0);
    // One page first; the rest as the list scrolls to its end.
    QCOMPARE(list->model()->rowCount(), MatchListModel::pageSize);
    const auto cell = [&](int row, int c) { return list->model()->index(row, c).data().toString(); };
    QCOMPARE(cell(0, MatchListModel::OpponentColumn), QStringLiteral("Computer"));
    QCOMPARE(cell(0, MatchListModel::FormatColumn), QStringLiteral("501, First to 2 legs"));
    QCOMPARE(cell(0, MatchListModel::ResultColumn), QStringLiteral("Won, Legs 2-1"));
    QCOMPARE(cell(0, MatchListModel::AverageColumn), QStringLiteral("72.39"));
    QCOMPARE(cell(0, MatchListModel::CheckoutColumn), QStringLiteral("25.0%"));
    QCOMPARE(cell(1, MatchListModel::FormatColumn), QStringLiteral("501, Single game"));
    // 501 points in 30 darts make 50.10. The fixture gives no darts at a double, so the checkout
    // cell shows a dash.
    QCOMPARE(cell(1, MatchListModel::AverageColumn), QStringLiteral("50.10"));
    QCOMPARE(cell(1, MatchListModel::CheckoutColumn), QStringLiteral("\u2013"));
    list->scrollToBottom();
    QTRY_COMPARE(list->model()->rowCount(), games + 1);
    // A second scroll to the end must add nothing; the wait lets pending events run, so a surplus
    // fetch would show in the count.
    list->scrollToBottom();
    QTest::qWait(0);
    QCOMPARE(list->model()->rowCount(), games + 1);
    QVERIFY(!list->model()->canFetchMore({}));

    // Enter on the newest opens its summary in a window beside the list.
    list->scrollToTop();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    MatchSummaryWindow* opened = window.findChild<MatchSummaryWindow*>();
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    QVERIFY(!opened->isModal());
    QCOMPARE(opened->summary()->legs()->rowCount(), 3);
    QCOMPARE(opened->summary()->figures()->item(0, 0)->text(), QStringLiteral("72.39"));
    opened->close();
    // The closed window is deleted only once events have run. Waiting for that makes sure the next
    // search finds the new window and not this one; `opened` must not be used until it is set
    // again.
    QTRY_VERIFY(!window.findChild<MatchSummaryWindow*>());
    // So does the Open button, for the game chosen.
    list->setCurrentIndex(list->model()->index(1, 0));
    window.openMatchButton()->click();
    opened = window.findChild<MatchSummaryWindow*>();
    QVERIFY(opened);
    // Row 1 is one of the single games, which were stored without legs.
    QCOMPARE(opened->summary()->legs()->rowCount(), 0);
    QVERIFY(opened->summary()->heading()->text().contains(QStringLiteral("501 against Bo, Single game")));
}

void TestMatchSummary::theFirstNineAndCheckoutsAreChartedByWeek()
{
    const int kim = *PlayerStore(*m_db).addPlayer(QStringLiteral("Kim"));
    MatchStore store(*m_db);
    // A match in each of two weeks, and a game kept before matches that
    // counts in neither line.
    const char* const days[] = {"2026-03-03 20:00:00", "2026-03-12 20:00:00"};
    for (const char* day : days) {
        const std::optional<int> id = store.insertMatch(kim, GameType::Game501, SkillLevel::APlayer, {}, {2, 0});
        QVERIFY(id);
        for (const StoredLeg& l : twoLegsToOne().legs)
            QCOMPARE(store.addLeg(*id, kim, l), WriteResult::Stored);
        // The match is stored first and then moved to the wanted day, as insertMatch() takes no
        // date.
        QVERIFY(runFixture(*m_db, QStringLiteral("update matches set creationdate = ? where id = ?"),
                           {QString::fromLatin1(day), *id})
                    .isActive());
    }
    QVERIFY(runFixture(*m_db, QStringLiteral("insert into matches (creationdate, players_id, gametype, skill, opponent,"
                                             " result, darts, points, firstninedarts, firstninepoints, checkouts,"
                                             " dartsatdouble) values ('2026-03-20 10:00:00', ?, 3, 2, '', 'W', 30,"
                                             " 501, null, null, null, null)"),
                       {kim})
                .isActive());
    ProgressData data;
    QVERIFY(loadProgress(*m_db, kim, std::nullopt, false, &data));
    // Writes a line's points as "date=value" with two decimals, so that a whole line can be
    // compared, and read on failure, as one string.
    const auto written = [](const QList<ProgressPoint>& points) {
        QStringList parts;
        for (const ProgressPoint& p : points)
            parts << p.at.date().toString(Qt::ISODate) + QLatin1Char('=') + QString::number(p.value, 'f', 2);
        return parts.join(QLatin1Char(' '));
    };
    // Kim's first nine: 550 points in 27 darts a week; 2 checkouts of 8.
    QCOMPARE(written(data.x01FirstNine.line.values), QStringLiteral("2026-03-02=61.11 2026-03-09=61.11"));
    QCOMPARE(written(data.x01Checkouts.line.values), QStringLiteral("2026-03-02=25.00 2026-03-09=25.00"));
    // Both weeks have the same value, so their moving average is 25.00 as well.
    QCOMPARE(written(data.x01Checkouts.line.movingAverage), QStringLiteral("2026-03-02=25.00 2026-03-09=25.00"));

    ProgressWindow window(*m_db, kim, QStringLiteral("Kim"), false);
    // The window reads its data on its own, apart from the loadProgress() call above, and the
    // charts can only be checked once that has finished.
    QTRY_VERIFY_WITH_TIMEOUT(!window.reading(), 10000);
    QCOMPARE(window.tabs()->tabText(5), QStringLiteral("'01 First Nine"));
    QCOMPARE(window.tabs()->tabText(6), QStringLiteral("'01 Checkouts"));
    QVERIFY(window.showsChart(5));
    QVERIFY(window.showsChart(6));
}

// Supplies main() with the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMatchSummary)
#include "tst_matchsummary.moc"
