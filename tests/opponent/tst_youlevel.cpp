// The skill level "You" through the real window: when it is offered, and a
// game against it, the computer throwing with the player's own scatter.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/modeswitch.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "support/backgroundjobs.h"
#include "support/windowundertest.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

using namespace tavlo;
using namespace tavlo::test;

namespace {

const BoardPoint T20{0, 118};
const BoardPoint Miss{0, 240};

// Room for the arithmetic between a dart's landing point and its marker.
constexpr double markerRounding = 1.0;

double distance(BoardPoint a, BoardPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

class TestYouLevel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void youIsOfferedFromTwoHundredRecordedDarts_data();
    void youIsOfferedFromTwoHundredRecordedDarts();
    void anotherPlayerIsOfferedYouByTheirOwnRecord();
    void resetStatsTakesYouAwayAtOnce();
    void theComputerAtYouThrowsWithThePlayersScatter();
    void youGivesWayWhenItIsNoLongerAvailable_data();
    void youGivesWayWhenItIsNoLongerAvailable();
    void aGameAtYouWhoseProfileIsGoneIsAnAPlayersGame();
    void youIsOfferedByTheSameRuleAsTheOtherLevels_data();
    void youIsOfferedByTheSameRuleAsTheOtherLevels();

private:
    // A new database with Ann as the current player and `darts` practice
    // darts of hers recorded before the window opens, as at start-up.
    bool openWithDarts(int darts, double spread);
    void addPracticeDarts(int playerId, int count, double spread);
    PlayPanel* panel() { return m_w.main->parts().play; }
    QString text() { return panel()->gameText()->text(); }
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    void click(BoardPoint p)
    {
        QTest::mouseClick(m_w.main->parts().board, Qt::LeftButton, {}, boardToPicture(p).toPoint());
    }
    int value(const QString& sql, const QVariantList& values = {});

    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestYouLevel::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestYouLevel::cleanup()
{
    m_w.reset();
}

bool TestYouLevel::openWithDarts(int darts, double spread)
{
    if (!m_w.openDatabase(*m_env))
        return false;
    m_w.state->currentPlayerId = m_w.store->addPlayer(QStringLiteral("Ann")).value_or(0);
    m_w.state->currentPlayerName = QStringLiteral("Ann");
    addPracticeDarts(m_w.state->currentPlayerId, darts, spread);
    m_w.showMainWindow();
    m_w.main->parts().flow->setThrowInterval(1);
    return QTest::qWaitForWindowExposed(m_w.main.get());
}

// Darts from 0 up to `spread` pixels from their target, the same distances
// again and again: equal distances are separate darts.
void TestYouLevel::addPracticeDarts(int playerId, int count, double spread)
{
    QVERIFY(m_w.db->run("insert into statstargets (creationdate, players_id, targetValue, targetRing) "
                        "values ('2026-12-18 10:00:00', ?, 20, 1)",
                        {playerId}));
    const int target = value("select max(id) from statstargets");
    QVERIFY(m_w.db->inTransaction([&] {
        for (int i = 0; i < count; ++i) {
            if (!m_w.db->run("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring) "
                             "values (?, ?, 0, 0, 150, ?, 20, 1)",
                             {playerId, target, spread * (i % 10) / 9.0}))
                return false;
        }
        return true;
    }));
}

int TestYouLevel::value(const QString& sql, const QVariantList& values)
{
    auto q = m_w.db->run(sql, values);
    return q && q->next() ? q->value(0).toInt() : -1;
}

void TestYouLevel::youIsOfferedFromTwoHundredRecordedDarts_data()
{
    QTest::addColumn<int>("darts");
    QTest::newRow("199 darts leave You unavailable, one more sample needed") << 199;
    QTest::newRow("200 darts make You available") << 200;
}

void TestYouLevel::youIsOfferedFromTwoHundredRecordedDarts()
{
    QFETCH(int, darts);
    QVERIFY(openWithDarts(darts, 2.0));
    const bool enough = darts >= 200;
    QCOMPARE(m_w.main->parts().modes->profile().samples, darts);
    QCOMPARE(panel()->skillButton(3)->isEnabled(), enough);
    QCOMPARE(panel()->youSamplesNotice()->isVisible(), !enough);
    if (!enough)
        QCOMPARE(panel()->youSamplesLabel()->text(), QStringLiteral("1 more samples needed."));
    QVERIFY(panel()->skillButton(3)->toolTip().isEmpty());
}

void TestYouLevel::resetStatsTakesYouAwayAtOnce()
{
    QVERIFY(openWithDarts(200, 2.0));
    QVERIFY(panel()->skillButton(3)->isEnabled());
    m_w.prompter->answers = {true};
    m_w.main->menus().resetStats->trigger();
    letBackgroundWorkEnd();
    QVERIFY(!panel()->skillButton(3)->isEnabled());
    QCOMPARE(panel()->youSamplesLabel()->text(), QStringLiteral("200 more samples needed."));
}

void TestYouLevel::anotherPlayerIsOfferedYouByTheirOwnRecord()
{
    QVERIFY(openWithDarts(200, 2.0));
    QVERIFY(panel()->skillButton(3)->isEnabled());
    const int bob = m_w.store->addPlayer(QStringLiteral("Bob")).value_or(0);
    addPracticeDarts(bob, 50, 2.0);
    m_w.state->setCurrentPlayer(bob, QStringLiteral("Bob"));
    QCOMPARE(m_w.main->parts().modes->profile().samples, 50);
    QVERIFY(!panel()->skillButton(3)->isEnabled());
    QCOMPARE(panel()->youSamplesLabel()->text(), QStringLiteral("150 more samples needed."));
}

// Ann's darts all lie within 2 pixels of their targets, so the computer's
// darts at "You" land within 2 pixels of its aim: its cork dart by the bull
// and its first 501 turn in treble 20. An "A-Player" would scatter them over
// up to 62 pixels.
void TestYouLevel::theComputerAtYouThrowsWithThePlayersScatter()
{
    const double spread = 2.0;
    QVERIFY(openWithDarts(200, spread));
    // Darts recorded since Play mode was entered count from the game's start.
    addPracticeDarts(m_w.state->currentPlayerId, 10, spread);

    QTest::mouseClick(panel()->gameButton(2), Qt::LeftButton);
    QTest::mouseClick(panel()->skillButton(3), Qt::LeftButton);
    QVERIFY(panel()->skillButton(3)->isChecked());
    press();
    QCOMPARE(m_w.main->parts().modes->profile().samples, 210);
    QCOMPARE(value("select skill from games where players_id = ?", {m_w.state->currentPlayerId}), 4);
    QVERIFY2(m_w.main->parts().board->roundSummaryLabel()->text().startsWith(QStringLiteral("vs Virtual Ann\n")),
             qPrintable(m_w.main->parts().board->roundSummaryLabel()->text()));
    QVERIFY(m_w.main->parts().board->overallSummaryLabel()->text().startsWith(QStringLiteral("vs Virtual Ann\n")));

    click(Miss); // a cork dart the computer beats
    press();
    QVERIFY(text().startsWith(QStringLiteral("\nMy dart: ")));
    QVERIFY(distance(markerPoint(m_w.main->parts().markers.opponentDarts[0].rect), {0, 0}) <= spread + markerRounding);
    QCOMPARE(m_w.main->parts().match.side, Side::Opponent);
    press();

    QTRY_VERIFY_WITH_TIMEOUT(text().endsWith(QStringLiteral("(Click \"Ok\" to continue)")), 5000);
    QCOMPARE(text(), QStringLiteral("\nI threw: Triple 20, Triple 20, and Triple 20 for 180 points."
                                    "\n\n(Click \"Ok\" to continue)"));
    for (const Marker& m : m_w.main->parts().markers.opponentDarts) {
        QVERIFY(m.visible);
        QVERIFY(distance(markerPoint(m.rect), T20) <= spread + markerRounding);
    }
    press();
    QCOMPARE(panel()->opponentScoreColumn()->text(), QStringLiteral("501\n321"));
}

void TestYouLevel::youGivesWayWhenItIsNoLongerAvailable_data()
{
    QTest::addColumn<int>("levelBefore"); // -1: "You" is the first level chosen
    QTest::addColumn<bool>("resetStats"); // otherwise another player is chosen
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("recordedSkill");
    QTest::newRow("Another player without a profile moves You to A-Player")
        << -1 << false << 1 << QStringLiteral("vs Virtual Player\n") << 2;
    QTest::newRow("Another player without a profile moves You back to Master, chosen before it")
        << 2 << false << 2 << QStringLiteral("vs Virtual Pro\n") << 3;
    QTest::newRow("Reset Stats moves You to A-Player") << -1 << true << 1 << QStringLiteral("vs Virtual Player\n") << 2;
    QTest::newRow("Reset Stats moves You back to B-Player, chosen before it")
        << 0 << true << 0 << QStringLiteral("vs Virtual Beginner\n") << 1;
}

// The checked level, the heading of the game and its record agree: no game
// runs as "You" without a profile.
void TestYouLevel::youGivesWayWhenItIsNoLongerAvailable()
{
    QFETCH(int, levelBefore);
    QFETCH(bool, resetStats);
    QFETCH(int, levelAfter);
    QFETCH(QString, heading);
    QFETCH(int, recordedSkill);
    QVERIFY(openWithDarts(315, 2.0));
    if (levelBefore >= 0)
        QTest::mouseClick(panel()->skillButton(levelBefore), Qt::LeftButton);
    QTest::mouseClick(panel()->skillButton(3), Qt::LeftButton);
    QVERIFY(panel()->skillButton(3)->isChecked());
    QVERIFY(panel()->moodGroup()->isVisible());

    if (resetStats) {
        m_w.prompter->answers = {true};
        m_w.main->menus().resetStats->trigger();
        letBackgroundWorkEnd();
    } else {
        const int cy = m_w.store->addPlayer(QStringLiteral("Cy")).value_or(0);
        m_w.state->setCurrentPlayer(cy, QStringLiteral("Cy"));
    }
    QVERIFY(!panel()->skillButton(3)->isEnabled());
    QVERIFY(!panel()->skillButton(3)->isChecked());
    QVERIFY(panel()->skillButton(levelAfter)->isChecked());
    QVERIFY(!panel()->moodGroup()->isVisible());

    QTest::mouseClick(panel()->gameButton(2), Qt::LeftButton);
    press();
    const QString round = m_w.main->parts().board->roundSummaryLabel()->text();
    QVERIFY2(round.startsWith(heading), qPrintable(round));
    QCOMPARE(value("select skill from games where players_id = ?", {m_w.state->currentPlayerId}), recordedSkill);
}

// The darts go behind the window's back, so the panel still offers "You":
// the game then starts as the "A-Player" the computer throws as, on the
// board and on record.
void TestYouLevel::aGameAtYouWhoseProfileIsGoneIsAnAPlayersGame()
{
    QVERIFY(openWithDarts(200, 2.0));
    QTest::mouseClick(panel()->gameButton(2), Qt::LeftButton);
    QTest::mouseClick(panel()->skillButton(3), Qt::LeftButton);
    QVERIFY(m_w.db->run("delete from statsthrows"));
    press();
    const QString round = m_w.main->parts().board->roundSummaryLabel()->text();
    QVERIFY2(round.startsWith(QStringLiteral("vs Virtual Player\n")), qPrintable(round));
    QCOMPARE(value("select skill from games where players_id = ?", {m_w.state->currentPlayerId}), 2);
}

void TestYouLevel::youIsOfferedByTheSameRuleAsTheOtherLevels_data()
{
    QTest::addColumn<int>("darts");
    QTest::addColumn<bool>("againstPerson");
    QTest::addColumn<bool>("youOffered");
    QTest::addColumn<bool>("levelsOffered");
    QTest::newRow("Against the computer with a profile every level is offered") << 200 << false << true << true;
    QTest::newRow("Against the computer without a profile all but You are offered") << 10 << false << false << true;
    QTest::newRow("Against a person with a profile no level is offered, You neither") << 200 << true << false << false;
    QTest::newRow("Against a person without a profile no level is offered") << 10 << true << false << false;
}

// Play mode entered again, as after a mode switch, shows the options afresh
// and asks the record for the samples again.
void TestYouLevel::youIsOfferedByTheSameRuleAsTheOtherLevels()
{
    QFETCH(int, darts);
    QFETCH(bool, againstPerson);
    QFETCH(bool, youOffered);
    QFETCH(bool, levelsOffered);
    QVERIFY(openWithDarts(darts, 2.0));
    QTest::mouseClick(panel()->opponentButton(againstPerson ? 1 : 0), Qt::LeftButton);
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(panel()->skillButton(3)->isEnabled(), youOffered);
        for (int level = 0; level < 3; ++level)
            QCOMPARE(panel()->skillButton(level)->isEnabled(), levelsOffered);
        QCOMPARE(panel()->skillChoiceGroup()->isEnabled(), levelsOffered);
        QCOMPARE(panel()->youSamplesNotice()->isVisible(), levelsOffered && !youOffered);
        m_w.main->menus().practiceMode->trigger();
        m_w.main->menus().playMode->trigger();
    }
}

QTEST_MAIN(TestYouLevel)
#include "tst_youlevel.moc"
