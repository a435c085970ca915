// The personal checkout advice through the real window: the line beside
// the chart's "Best Out" while the player at this board marks a '01 turn,
// the Coach's Checkouts page filled by a finished job, and quitting while a
// job runs. The advice in Play comes from a fixed thrower: perfect, except
// that every dart aimed at treble 20 misses the board.

#include "app/application.h"
#include "app/mainwindow.h"
#include "base/look.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "match/typedturnentry.h"
#include "net/opponentdialog.h"
#include "review/advicekeeper.h"
#include "review/aimoutcomes.h"
#include "review/coachcheckouts.h"
#include "review/coachpanel.h"
#include "review/reviewpanel.h"
#include "store/backgroundwork.h"
#include "support/backgroundjobs.h"
#include "support/modal.h"
#include "support/windowundertest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <random>
#include <thread>

using namespace tavlo;
using namespace tavlo::test;

namespace {

const BoardPoint T20{0, 118};
const BoardPoint T17 = aimPoint(TargetRing::Triple, 17);
const BoardPoint S1{46, 143};
const BoardPoint D20 = aimPoint(TargetRing::Double, 20);

// A thrower of one pixel whose treble 20 is never hit: the chart's T20
// set-ups are no good to them, its other routes are.
std::shared_ptr<const CheckoutAdvice> noTreble20Advice()
{
    Scatter s;
    s.darts = 1000;
    s.xx = s.yy = 1.0;
    std::vector<AimOutcomes> aims = aimOutcomes(s);
    for (AimOutcomes& a : aims)
        if (a.target.bed == DartScore{3, 20})
            a.outcomes = {{DartScore{0, 0}, 1.0}};
    CheckoutAdviceOptions chart;
    chart.chartRoute = [](int score) { return standardCheckout(score); };
    return std::make_shared<const CheckoutAdvice>(solveCheckoutAdvice(std::move(aims), chart));
}

} // namespace

class TestPlayAdvice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theLineShowsWhereTheAdviceLeavesTheChartAndFollowsEachDart();
    void theCoachsCheckoutsPageFillsFromAFinishedJob();
    void quittingWhileTheAdviceIsWorkedOutCancelsIt();

private:
    PlayPanel* panel() { return m_w.main->parts().play; }
    BoardPicture* board() { return m_w.main->parts().board; }
    ReviewPanel* review() { return m_w.main->parts().review; }
    AdviceKeeper* keeper() { return m_w.main->findChild<AdviceKeeper*>(QStringLiteral("adviceKeeper")); }
    MatchPhase phase() { return m_w.main->parts().match.phase; }
    QLabel* line() { return panel()->adviceLabel(); }
    void choose(QAbstractButton* option) { QTest::mouseClick(option, Qt::LeftButton); }
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    void click(BoardPoint p) { QTest::mouseClick(board(), Qt::LeftButton, {}, boardToPicture(p).toPoint()); }
    void type(const QString& total);
    // Practice darts at treble 20 in a round spread of 4 pixels.
    void addPractice(int darts);

    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestPlayAdvice::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestPlayAdvice::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    m_w.main->parts().flow->setThrowInterval(1);
    m_w.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.main.get()));
    QVERIFY(keeper());
}

void TestPlayAdvice::cleanup()
{
    m_w.reset();
}

void TestPlayAdvice::type(const QString& total)
{
    QCoreApplication::processEvents();
    QWidget* target = QApplication::focusWidget();
    QCOMPARE(target, static_cast<QWidget*>(panel()->typedTurnEntry()->totalEdit()));
    QTest::keyClicks(target, total);
    QTest::keyClick(target, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void TestPlayAdvice::addPractice(int darts)
{
    std::mt19937 gen(7);
    std::normal_distribution<double> normal;
    const BoardPoint aim = aimPoint(TargetRing::Triple, 20);
    int targetId = 0;
    for (int i = 0; i < darts; ++i) {
        if (i % 3 == 0)
            targetId = runFixture(*m_w.db,
                                  "insert into statstargets (creationdate, players_id, targetValue, targetRing)"
                                  " values (?, ?, ?, ?)",
                                  {QDateTime::currentDateTime(), m_w.state->currentPlayerId, 20, 3})
                           .lastInsertId()
                           .toInt();
        const BoardPoint miss{4.0 * normal(gen), 4.0 * normal(gen)};
        const BoardPoint at{aim.x + miss.x, aim.y + miss.y};
        const DartScore s = pointScore(at.x, at.y);
        runFixture(*m_w.db,
                   "insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
                   " values (?, ?, ?, ?, ?, ?, ?, ?)",
                   {m_w.state->currentPlayerId, targetId, i % 3, at.x, at.y, std::hypot(miss.x, miss.y), s.number,
                    s.multiplier});
    }
}

void TestPlayAdvice::theLineShowsWhereTheAdviceLeavesTheChartAndFollowsEachDart()
{
    const auto advice = noTreble20Advice();
    std::atomic<int> jobs{0};
    keeper()->setMaker([advice, &jobs](Database&, int player, const PlayerAdvice*, const std::function<bool()>&) {
        ++jobs;
        PlayerAdvice made;
        made.player = player;
        made.darts = 1000;
        made.advice = advice;
        return std::optional(made);
    });
    // 501 with Double Out against Bob at this board, who types his totals.
    choose(panel()->gameButton(2));
    choose(panel()->opponentButton(1));
    choose(panel()->typeOpponentScoreBox());
    whenModal<OpponentNameDialog>([](OpponentNameDialog* d) {
        d->nameEdit()->setText(QStringLiteral("Bob"));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    press();
    m_w.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.main.get()));
    click({0, 30});
    press();
    click({0, 5});
    press();
    press(); // "Ann goes first."
    QCOMPARE(phase(), MatchPhase::Marking);
    letBackgroundWorkEnd();
    QCOMPARE(jobs.load(), 1);
    // No finish from 501: no line.
    QVERIFY(!line()->isVisible());

    for (int turn = 0; turn < 2; ++turn) {
        click(T20);
        click(T20);
        click(T20);
        QVERIFY(!line()->isVisible());
        press();
        // Bob's turn: the advice is the player's alone.
        QCOMPARE(phase(), MatchPhase::Typing);
        QVERIFY(!line()->isVisible());
        type(QStringLiteral("0"));
    }
    // 141 left: the chart says T20, T19, D12; these darts go elsewhere.
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n321\n141"));
    QCOMPARE(m_w.chart.route(OutRule::Double, 141).first(), (DartScore{3, 20}));
    QVERIFY(line()->isVisible());
    const DartScore first = advice->at(141).firstAim;
    QVERIFY(first != (DartScore{3, 20}));
    QCOMPARE(line()->text(), QStringLiteral("For your darts: aim %1 (finish now 100%, chart route 0%)").arg(aimName(first)));
    // The line fits the panel: wrapped, never wider than it.
    QVERIFY(line()->wordWrap());
    QVERIFY(line()->geometry().left() >= panel()->contentsRect().left());
    QVERIFY(line()->geometry().right() <= panel()->contentsRect().right());
    QVERIFY(line()->height() >= line()->heightForWidth(line()->width()));

    // After a double 20, 101 left with two darts: the chart's T20 again,
    // the advice another aim; the line follows the dart.
    const QString before = line()->text();
    click(D20);
    QVERIFY(line()->isVisible());
    const DartScore second = advice->aims()[std::size_t(advice->aimIndexAt(101, 2, 141))].target.bed;
    QVERIFY(second != first);
    QCOMPARE(line()->text(), QStringLiteral("For your darts: aim %1 (finish now 100%, chart route 0%)").arg(aimName(second)));
    // After a single 1 instead, 140 left: no finish in two darts either
    // way, and the chart's dart (a dart lost) costs no turn: no line.
    QTest::mouseClick(panel()->takeBackButton(), Qt::LeftButton);
    QCOMPARE(line()->text(), before);
    click(S1);
    QVERIFY(!line()->isVisible());
    // Taken back, the line is the turn's first again.
    QTest::mouseClick(panel()->takeBackButton(), Qt::LeftButton);
    QCOMPARE(line()->text(), before);
    // After a treble 17, 90 left: T18 by either, no line.
    click(T17);
    QVERIFY(!line()->isVisible());
    QCOMPARE(m_w.chart.route(OutRule::Double, 90).first(), (DartScore{3, 18}));
    // No new job for the darts of the game: the advice is kept.
    QCOMPARE(jobs.load(), 1);
}

void TestPlayAdvice::theCoachsCheckoutsPageFillsFromAFinishedJob()
{
    addPractice(300);
    m_w.main->menus().reviewMode->trigger();
    QTest::mouseClick(review()->coachButton(), Qt::LeftButton);
    CoachPanel* coach = review()->coachPanel();
    // The fit first, then the advice: both from jobs of their own.
    QTRY_VERIFY_WITH_TIMEOUT(coach->checkoutsButton()->isVisible(), 10000);
    QTest::mouseClick(coach->checkoutsButton(), Qt::LeftButton);
    QVERIFY(coach->checkoutsPageShown());
    CoachCheckouts* page = coach->checkoutsPage();
    QTRY_VERIFY_WITH_TIMEOUT(page->table()->isVisible(), 20000);
    QVERIFY(!page->noticeLabel()->isVisible());
    QVERIFY2(QRegularExpression(QStringLiteral("^From 501: \\d+\\.\\d turns on average \\(\\d+\\.\\d darts\\)$"))
                 .match(page->fromStartLabel()->text())
                 .hasMatch(),
             qPrintable(page->fromStartLabel()->text()));
    QCOMPARE(page->realLegsLabel()->text(), QStringLiteral("You have not won a leg of 501 yet."));
    // A window of the desktop's, not of the panels': its texts read on the
    // desktop's ground.
    QCOMPARE(page->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    for (QLabel* l : page->findChildren<QLabel*>()) {
        if (l->isVisible() && !l->text().isEmpty())
            QVERIFY2(look::contrastRatio(l->palette().color(l->foregroundRole()), page->palette().color(QPalette::Window))
                         >= look::readableContrast,
                     qPrintable(l->text()));
    }
    QTableWidget* table = page->table();
    QCOMPARE(table->rowCount(), 169);
    // The first row is 2, the last 170, with the chart's route beside it.
    QCOMPARE(table->item(0, CoachCheckouts::ScoreColumn)->text(), QStringLiteral("2"));
    QCOMPARE(table->item(0, CoachCheckouts::RouteColumn)->text(), QStringLiteral("D1"));
    QCOMPARE(table->item(168, CoachCheckouts::ScoreColumn)->text(), QStringLiteral("170"));
    QCOMPARE(table->item(168, CoachCheckouts::RouteColumn)->text(), QStringLiteral("T20 T20 Bull"));
    const QRegularExpression percent(QStringLiteral("^(0%|<1%|>99%|\\d{1,3}%)$"));
    for (int row = 0; row < table->rowCount(); ++row) {
        QVERIFY(!table->item(row, CoachCheckouts::AimColumn)->text().isEmpty());
        QVERIFY2(percent.match(table->item(row, CoachCheckouts::FinishColumn)->text()).hasMatch(),
                 qPrintable(table->item(row, CoachCheckouts::FinishColumn)->text()));
        QVERIFY(percent.match(table->item(row, CoachCheckouts::ChartFinishColumn)->text()).hasMatch());
        QVERIFY(table->item(row, CoachCheckouts::TurnsColumn)->text().toDouble() >= 1.0);
    }
    // Every column fits the panel's width, and every text its column.
    QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(table->horizontalHeader()->length()).arg(table->viewport()->width())));
    for (int column = 0; column < table->columnCount(); ++column) {
        const int shown = table->columnWidth(column);
        table->resizeColumnToContents(column);
        QVERIFY(table->columnWidth(column) <= shown);
    }
    // A tight thrower at 40 aims at double 20, as the chart does.
    QCOMPARE(table->item(38, CoachCheckouts::AimColumn)->text(), QStringLiteral("D20"));
    // Back to the scoring areas, the window goes.
    QTest::mouseClick(review()->coachButton(), Qt::LeftButton);
    QVERIFY(!page->isVisible());
    QVERIFY(m_w.prompter->shown.isEmpty());
}

void TestPlayAdvice::quittingWhileTheAdviceIsWorkedOutCancelsIt()
{
    std::atomic<bool> started{false};
    std::atomic<bool> stopped{false};
    keeper()->setMaker([&](Database&, int, const PlayerAdvice*, const std::function<bool()>& stop) {
        started = true;
        // Work that would go on for ever unless it is stopped.
        while (!stop())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stopped = true;
        return std::optional<PlayerAdvice>();
    });
    QSignalSpy ready(keeper(), &AdviceKeeper::adviceReady);
    keeper()->refresh(m_w.state->currentPlayerId);
    QVERIFY(keeper()->working(m_w.state->currentPlayerId));
    QTRY_VERIFY(started.load());
    // What quitting does: every job is cancelled, then waited for.
    m_w.main.reset();
    QVERIFY(stopped.load());
    QCoreApplication::processEvents();
    QCOMPARE(ready.count(), 0);
    QVERIFY(m_w.prompter->shown.isEmpty());
}

QTEST_MAIN(TestPlayAdvice)
#include "tst_playadvice.moc"
