// Training games played through the real window: choose the game, press
// the button, click the board where the target marker stands or beside it,
// confirm with the button or Enter; then read the panel, the Doubles
// window and the database.

#include "app/application.h"
#include "app/mainwindow.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "board/markers.h"
#include "practice/doublespicture.h"
#include "practice/practicepanel.h"
#include "practice/trainingflow.h"
#include "support/fakeprompter.h"
#include "support/windowundertest.h"
#include "support/writetrouble.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

QPoint picture(BoardPoint p)
{
    return boardToPicture(p).toPoint();
}

// Where no dart scores.
constexpr BoardPoint miss{0, -240};

} // namespace

class TestTraining : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aWholeAroundTheClockGameIsScoredStoredAndItsBestShown();
    void aSetWhoseTargetChangesMidSetRecordsBothTargets();
    void quittingAGameKeepsItsDartsAndStoresNoScore_data();
    void quittingAGameKeepsItsDartsAndStoresNoScore();
    void bobs27EndsAtOnceBelowOne();
    void theDoublesWindowShowsEachDoublesFigures();
    void aSetThatIsNotStoredCanBeConfirmedAgain_data();
    void aSetThatIsNotStoredCanBeConfirmedAgain();

private:
    PracticePanel* panel() { return m_w.main->parts().practice; }
    BoardPicture* board() { return m_w.main->parts().board; }
    TrainingFlow* flow() { return m_w.main->parts().training; }
    void chooseGame(const QString& name, int variant = 0);
    void pressGo();
    void click(BoardPoint p);
    // Where the target marker stands: the aim point of the next dart.
    BoardPoint target();
    void hitTarget() { click(target()); }
    int rows(const QString& sql);

    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestTraining::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestTraining::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    m_w.main->menus().practiceMode->trigger();
}

void TestTraining::cleanup()
{
    m_w.reset();
}

void TestTraining::chooseGame(const QString& name, int variant)
{
    QComboBox* games = panel()->trainingList();
    const int index = games->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    games->setCurrentIndex(index);
    panel()->variantList()->setCurrentIndex(variant);
}

void TestTraining::pressGo()
{
    QVERIFY(panel()->goButton()->isEnabled());
    QTest::mouseClick(panel()->goButton(), Qt::LeftButton);
}

void TestTraining::click(BoardPoint p)
{
    QTest::mouseMove(board(), picture(p));
    QTest::mouseClick(board(), Qt::LeftButton, {}, picture(p));
}

BoardPoint TestTraining::target()
{
    const Marker& marker = m_w.main->parts().markers.targets[0];
    [&] { QVERIFY(marker.visible); }();
    return markerPoint(marker.rect);
}

int TestTraining::rows(const QString& sql)
{
    auto q = m_w.db->run(sql);
    return q && q->next() ? q->value(0).toInt() : -1;
}

void TestTraining::aWholeAroundTheClockGameIsScoredStoredAndItsBestShown()
{
    chooseGame(QStringLiteral("Around the Clock"));
    QVERIFY(panel()->trainingStatusLabel()->isVisible());
    QVERIFY(!panel()->ringList()->isVisible());
    QVERIFY(panel()->variantList()->isVisible());
    QCOMPARE(panel()->trainingBestLabel()->text(), QStringLiteral("Best: none yet"));
    pressGo();
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Confirm Darts"));
    QCOMPARE(panel()->instructionLabel()->text(), QStringLiteral("Shoot for 1"));
    QVERIFY(board()->takesClicks());
    // The 1 to the 20 and the bull, three at a time; one miss on the way,
    // and one dart taken back with Backspace and thrown again.
    int thrown = 0;
    for (int set = 0; flow()->phase() != TrainingFlow::Phase::Over; ++set) {
        QVERIFY(set < 9);
        for (int dart = 0; dart < 3 && flow()->phase() == TrainingFlow::Phase::Marking; ++dart) {
            if (set == 2 && dart == 0) {
                click(miss);
                ++thrown;
                continue;
            }
            hitTarget();
            ++thrown;
            if (set == 1 && dart == 1) {
                QTest::keyClick(m_w.main.get(), Qt::Key_Backspace);
                QCOMPARE(flow()->dartsPlaced(), 1);
                hitTarget();
            }
        }
        QCOMPARE(flow()->phase(), TrainingFlow::Phase::SetReady);
        if (set % 2 == 0)
            pressGo();
        else
            QTest::keyClick(board(), Qt::Key_Return);
    }
    QCOMPARE(thrown, 22);
    // Said on the panel, with no box to close.
    QVERIFY(m_w.prompter->shown.isEmpty());
    QVERIFY(panel()->trainingNoticeLabel()->isVisible());
    QCOMPARE(panel()->trainingNoticeLabel()->text(), QStringLiteral("Game over: 22 darts.\nA new personal best!"));
    QCOMPARE(panel()->trainingBestLabel()->text(), QStringLiteral("Best: 22 darts"));
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Go"));
    QVERIFY(!board()->takesClicks());
    QCOMPARE(rows("select score from trainings where kind = 1 and variant = 0"), 22);
    QCOMPARE(rows("select count(*) from statsthrows"), 22);
    QCOMPARE(rows("select count(*) from trainingtargets"), 21);

    // A slower game keeps the best where it was.
    pressGo();
    for (int i = 0; i < 3; ++i)
        click(miss);
    pressGo();
    QVERIFY(flow()->game());
    flow()->quit();
    QCOMPARE(panel()->trainingBestLabel()->text(), QStringLiteral("Best: 22 darts"));
}

void TestTraining::aSetWhoseTargetChangesMidSetRecordsBothTargets()
{
    chooseGame(QStringLiteral("Around the Clock"));
    pressGo();
    const BoardPoint one = target();
    hitTarget();
    // On the target marker, a fraction of a pixel from its aim point.
    QCOMPARE(panel()->distanceLabel(0)->text(), QStringLiteral("0.015\""));
    QCOMPARE(panel()->scoreLabel(0)->text(), QStringLiteral("Single 1"));
    // The marker moves on to the 2 with the first dart's hit.
    QVERIFY(target() != one);
    QCOMPARE(panel()->instructionLabel()->text(), QStringLiteral("Shoot for 2"));
    click(miss);
    hitTarget();
    pressGo();
    QCOMPARE(panel()->instructionLabel()->text(), QStringLiteral("Shoot for 3"));
    auto q = m_w.db->run("select t.targetValue, count(d.id) from statstargets t join statsthrows d "
                         "on d.statstargets_id = t.id group by t.id order by t.id");
    QList<std::pair<int, int>> targets;
    while (q && q->next())
        targets.append({q->value(0).toInt(), q->value(1).toInt()});
    QCOMPARE(targets, (QList<std::pair<int, int>>{{1, 1}, {2, 2}}));
}

void TestTraining::quittingAGameKeepsItsDartsAndStoresNoScore_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("with the Quit Game button") << "button";
    QTest::newRow("by choosing no training game") << "none";
    QTest::newRow("by leaving Practice mode") << "mode";
}

void TestTraining::quittingAGameKeepsItsDartsAndStoresNoScore()
{
    QFETCH(QString, how);
    chooseGame(QStringLiteral("Bob's 27"));
    QVERIFY(!panel()->variantList()->isVisible()); // Bob's 27 has no variants
    pressGo();
    for (int i = 0; i < 3; ++i)
        click(miss);
    pressGo();
    click(miss); // an open set is dropped
    QVERIFY(panel()->quitGameButton()->isEnabled());
    if (how == "button") {
        QTest::mouseClick(panel()->quitGameButton(), Qt::LeftButton);
    } else if (how == "none") {
        panel()->trainingList()->setCurrentIndex(0);
    } else {
        m_w.main->menus().reviewMode->trigger();
        m_w.main->menus().practiceMode->trigger();
    }
    // Said in the training frame, or under the instruction once no game is chosen.
    QLabel* notice = how == "none" ? panel()->noticeLabel() : panel()->trainingNoticeLabel();
    QCOMPARE(notice->text(), QStringLiteral("Game quit: darts kept, no score."));
    QVERIFY(notice->isVisible());
    QCOMPARE(rows("select count(*) from trainings where score is null"), 1);
    QCOMPARE(rows("select count(*) from trainings where score is not null"), 0);
    QCOMPARE(rows("select count(*) from statsthrows"), 3);
    QVERIFY(!flow()->game());
    QVERIFY(!panel()->quitGameButton()->isEnabled());
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Go"));
    QVERIFY(!board()->takesClicks());
    for (const Marker& m : m_w.main->parts().markers.playerDarts)
        QVERIFY(!m.visible);
    QVERIFY(!m_w.main->parts().markers.targets[0].visible);
}

void TestTraining::bobs27EndsAtOnceBelowOne()
{
    chooseGame(QStringLiteral("Bob's 27"));
    pressGo();
    QCOMPARE(panel()->instructionLabel()->text(), QStringLiteral("Shoot for Double 1"));
    // 27 - 2 - 4 - 6 - 8 = 7, and the fifth round without a hit leaves -3.
    for (int round = 0; round < 5; ++round) {
        QVERIFY(flow()->game());
        for (int i = 0; i < 3; ++i)
            click(miss);
        pressGo();
    }
    QCOMPARE(flow()->phase(), TrainingFlow::Phase::Over);
    QCOMPARE(rows("select score from trainings"), -3);
    QCOMPARE(rows("select darts from trainings"), 15);
    QCOMPARE(panel()->trainingNoticeLabel()->text(), QStringLiteral("Game over: -3.\nA new personal best!"));
    QCOMPARE(panel()->trainingBestLabel()->text(), QStringLiteral("Best: -3"));
    QVERIFY(panel()->trainingStatusLabel()->text().contains(QLatin1String("round 5")));
}

void TestTraining::theDoublesWindowShowsEachDoublesFigures()
{
    m_w.main->menus().useCentimeters->trigger();
    m_w.main->menus().reviewMode->trigger();
    m_w.main->menus().practiceMode->trigger();
    chooseGame(QStringLiteral("Doubles"));
    pressGo();
    DoublesWindow* window = panel()->doublesWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->table()->rowCount(), 0);
    // At D20 (aimed at 0, 196): a hit, one in the single bed below, one
    // off the board above; their mean lies 4 pixels below the aim point.
    const BoardPoint aim = target();
    QVERIFY(std::abs(aim.x) < 1e-9 && std::abs(aim.y - aimPoint(TargetRing::Double, 20).y) < 1e-9);
    click({0, 196});
    click({0, 160});
    click({0, 220});
    pressGo();
    QTableWidget* table = window->table();
    QCOMPARE(table->rowCount(), 1);
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << table->item(0, c)->text();
    QCOMPARE(cells, (QStringList{"D20", "3", "1", "50%", "50%", "0%", "0.326 cm at 270 deg."}));
    const QList<DoubleAnalysis> figures = window->picture()->figures();
    QCOMPARE(figures.size(), 1);
    // The arrow runs down from the aim point, three times the offset.
    const QPointF from = DoublesPicture::toPicture(aimPoint(TargetRing::Double, 20));
    const QPointF to = DoublesPicture::arrowEnd(figures[0]);
    QCOMPARE(to.x(), from.x());
    QVERIFY(to.y() > from.y());
    // The window stays with the game's figures when another game is not chosen.
    QVERIFY(window->isVisible());
    panel()->trainingList()->setCurrentIndex(0);
    QVERIFY(!window->isVisible());
}

void TestTraining::aSetThatIsNotStoredCanBeConfirmedAgain_data()
{
    QTest::addColumn<int>("trouble");
    QTest::newRow("a full disk") << int(WriteTrouble::FullDisk);
    QTest::newRow("a file locked by another program") << int(WriteTrouble::Lock);
}

void TestTraining::aSetThatIsNotStoredCanBeConfirmedAgain()
{
    QFETCH(int, trouble);
    chooseGame(QStringLiteral("Around the Clock"));
    pressGo();
    hitTarget();
    hitTarget();
    click(miss);
    WriteTrouble failing(*m_w.db, WriteTrouble::Kind(trouble));
    QVERIFY(failing.begin(QStringLiteral("statsthrows")));
    m_w.prompter->clear();
    pressGo();
    // Told once; nothing stored; the set waits, darts and all.
    QCOMPARE(m_w.prompter->shown.size(), 1);
    QVERIFY(m_w.prompter->last().text.contains(failing.reasonWords()));
    // Ann's rows only: a full disk is made of rows of no player.
    const QString dartsOfAnn
        = QStringLiteral("select count(*) from statsthrows where players_id = %1").arg(m_w.state->currentPlayerId);
    QCOMPARE(rows(dartsOfAnn), 0);
    QCOMPARE(flow()->phase(), TrainingFlow::Phase::SetReady);
    QCOMPARE(panel()->goButton()->text(), QStringLiteral("Confirm Darts"));
    for (const Marker& m : m_w.main->parts().markers.playerDarts)
        QVERIFY(m.visible);

    failing.end();
    m_w.prompter->clear();
    pressGo();
    QVERIFY(m_w.prompter->shown.isEmpty());
    QCOMPARE(rows(dartsOfAnn), 3);
    QCOMPARE(panel()->instructionLabel()->text(), QStringLiteral("Shoot for 3"));
}

QTEST_MAIN(TestTraining)
#include "tst_training.moc"
