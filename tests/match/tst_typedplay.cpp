// '01 games whose turns are typed as totals, played through the real window
// from the keyboard: the entry and its questions, refused totals, busts and
// checkouts, the score columns, and what the database keeps of a typed
// turn.

#include "app/application.h"
#include "app/mainwindow.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/playpanel.h"
#include "match/typedturnentry.h"
#include "net/opponentdialog.h"
#include "support/modal.h"
#include "support/windowundertest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

const BoardPoint T20{0, 118};
const BoardPoint S20{0, 150};
const BoardPoint S1{46, 143};

} // namespace

class TestTypedPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theOpponentsScoreIsTypedOnlyByAPerson();
    void bothSidesType501ToTheEnd();
    void thePlayerMarksAndThePersonOpposingTypes();
    void aDoubleInGameAsksWhetherTheTurnDoubledIn();
    void theComputersTurnsAreThrownAsBefore();
    void everyLegOfAMatchIsTyped();

private:
    PlayPanel* panel() { return m_w.main->parts().play; }
    TypedTurnEntry* entry() { return panel()->typedTurnEntry(); }
    BoardPicture* board() { return m_w.main->parts().board; }
    MatchFlow* flow() { return m_w.main->parts().flow; }
    MatchPhase phase() { return m_w.main->parts().match.phase; }
    QString text() { return panel()->gameText()->text(); }
    QString refusal() { return entry()->refusalLabel()->isVisible() ? entry()->refusalLabel()->text() : QString(); }
    QWidget* focused()
    {
        QCoreApplication::processEvents();
        return QApplication::focusWidget();
    }
    void choose(QAbstractButton* option) { QTest::mouseClick(option, Qt::LeftButton); }
    void press() { QTest::mouseClick(panel()->startButton(), Qt::LeftButton); }
    void click(BoardPoint p) { QTest::mouseClick(board(), Qt::LeftButton, {}, boardToPicture(p).toPoint()); }
    // A total typed where the focus is, the total's box, and Enter.
    void type(const QString& total);
    void startAgainst(const QString& name);
    // Both cork darts of a game between persons, side 1 first; Ann begins.
    void corkAnnFirst();
    int value(const QString& sql);

    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestTypedPlay::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestTypedPlay::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    flow()->setThrowInterval(1);
    m_w.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.main.get()));
}

void TestTypedPlay::cleanup()
{
    m_w.reset();
}

void TestTypedPlay::type(const QString& total)
{
    QWidget* target = focused();
    QCOMPARE(target, static_cast<QWidget*>(entry()->totalEdit()));
    QTest::keyClicks(target, total);
    QTest::keyClick(target, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void TestTypedPlay::startAgainst(const QString& name)
{
    choose(panel()->opponentButton(1));
    whenModal<OpponentNameDialog>([name](OpponentNameDialog* d) {
        d->nameEdit()->setText(name);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    press();
    // The window is active again once the dialog has closed, as a window
    // system makes the owner of a closed dialog.
    m_w.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.main.get()));
}

void TestTypedPlay::corkAnnFirst()
{
    click({0, 30});
    press();
    click({0, 5});
    press();
    press(); // "Ann goes first."
}

int TestTypedPlay::value(const QString& sql)
{
    auto q = m_w.db->run(sql, {});
    return q && q->next() ? q->value(0).toInt() : -1;
}

void TestTypedPlay::theOpponentsScoreIsTypedOnlyByAPerson()
{
    choose(panel()->gameButton(2));
    QVERIFY(panel()->typePlayerScoreBox()->isVisible() && panel()->typePlayerScoreBox()->isEnabled());
    QVERIFY(!panel()->typeOpponentScoreBox()->isEnabled());
    choose(panel()->typePlayerScoreBox());
    QCOMPARE(panel()->gameOptions().typedScores, (std::array<bool, 2>{false, true}));
    choose(panel()->opponentButton(1));
    QVERIFY(panel()->typeOpponentScoreBox()->isEnabled());
    choose(panel()->typeOpponentScoreBox());
    QCOMPARE(panel()->gameOptions().typedScores, (std::array<bool, 2>{true, true}));
    // Back to the computer, whose darts are thrown on the board.
    choose(panel()->opponentButton(0));
    QVERIFY(!panel()->typeOpponentScoreBox()->isEnabled());
    QCOMPARE(panel()->gameOptions().typedScores, (std::array<bool, 2>{false, true}));
    // Cricket is always marked.
    choose(panel()->gameButton(0));
    QVERIFY(!panel()->typePlayerScoreBox()->isVisible());
    QCOMPARE(panel()->gameOptions().typedScores, (std::array<bool, 2>{false, false}));
}

void TestTypedPlay::bothSidesType501ToTheEnd()
{
    choose(panel()->gameButton(2)); // Double Out
    QVERIFY(panel()->keepX01StatsBox()->isChecked()); // as for every new player
    choose(panel()->typePlayerScoreBox());
    choose(panel()->opponentButton(1));
    choose(panel()->typeOpponentScoreBox());
    startAgainst("Bob");
    corkAnnFirst();

    QCOMPARE(phase(), MatchPhase::Typing);
    QCOMPARE(text(), QStringLiteral("\nAnn: Throw your darts, type the points they scored, and click \"Ok\"\n\n"
                                    "Recommend T20 next."));
    QVERIFY(entry()->isVisible());
    QVERIFY(!entry()->doubledInQuestion()->isVisible() && !entry()->lastDoubleQuestion()->isVisible()
            && !entry()->dartsQuestion()->isVisible());
    QCOMPARE(panel()->startButton()->text(), QStringLiteral("Ok"));
    QVERIFY(panel()->startButton()->isEnabled());
    // The board takes no darts in a typed turn.
    QVERIFY(!board()->takesClicks());
    click(S20);
    QVERIFY(!m_w.main->parts().markers.playerDarts[0].visible);

    type("179");
    QCOMPARE(refusal(), QStringLiteral("Three darts cannot score 179."));
    QCOMPARE(phase(), MatchPhase::Typing);
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501"));
    m_w.sound->played.clear();
    type("180"); // the refused total was selected: typing replaces it
    QCOMPARE(m_w.sound->files(), QStringList{"applause140.wav"});
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n321"));

    QVERIFY(text().startsWith(QStringLiteral("\nBob: Throw your darts, type the points")));
    QVERIFY(entry()->totalEdit()->text().isEmpty());
    QVERIFY(!entry()->refusalLabel()->isVisible());
    type("100");
    QCOMPARE(panel()->opponentScoreColumn()->text(), QStringLiteral("501\n401"));
    type("140"); // Ann: 181 left
    type("0");   // Bob
    QCOMPARE(panel()->opponentScoreColumn()->text(), QStringLiteral("501\n401*"));
    type("141"); // Ann: 40 left
    type("60");  // Bob: 341
    QVERIFY2(text().endsWith(QStringLiteral("\n\nBest Out: ") + m_w.chart.text(OutRule::Double, 40)), qPrintable(text()));
    m_w.sound->played.clear();
    type("50");  // more than is left
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann busted."));
    QVERIFY(m_w.sound->files().contains(QStringLiteral("awwww.wav")));
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n321\n181\n40*"));
    type("26"); // Bob: 315
    // The leg's averages count typed turns as three darts each, a bust as
    // three darts and no points.
    QCOMPARE(panel()->legFigure(Side::Player)->text(), QStringLiteral("115.25"));
    QCOMPARE(panel()->legFigure(Side::Opponent)->text(), QStringLiteral("46.50"));

    // The checkout: was the last dart a double, and how many darts?
    QTest::keyClicks(focused(), QStringLiteral("40"));
    QVERIFY(entry()->lastDoubleQuestion()->isVisible());
    QVERIFY(!entry()->dartsQuestion()->isVisible());
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(refusal(), QStringLiteral("Say whether the last dart was a double."));
    choose(entry()->lastDoubleAnswer(true));
    QVERIFY(entry()->dartsQuestion()->isVisible());
    for (int darts = 1; darts <= 3; ++darts)
        QVERIFY(entry()->dartsAnswer(darts)->isVisible());
    press();
    QCOMPARE(refusal(), QStringLiteral("Say how many darts the checkout took."));
    choose(entry()->dartsAnswer(2));
    QTest::keyClick(entry()->dartsAnswer(2), Qt::Key_Return);
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann won!"));
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n321\n181\n40*\nWinner!"));
    QVERIFY(!entry()->isVisible());
    QCOMPARE(panel()->startButton()->text(), QStringLiteral("Play Again"));

    // Four turns of three darts and a checkout of two; nothing of them is
    // stored dart by dart, only the cork dart.
    QCOMPARE(flow()->throws(), 14);
    auto row = m_w.db->run("select result, throws, points, bestset, outset from games", {});
    QVERIFY(row && row->next());
    QCOMPARE(row->value(0).toString(), QStringLiteral("W"));
    QCOMPARE(row->value(1).toInt(), 14);
    QCOMPARE(row->value(2).toInt(), 501);
    QCOMPARE(row->value(3).toInt(), 180);
    QCOMPARE(row->value(4).toInt(), 40);
    QCOMPARE(value("select count(*) from gamesdarts where setseq > 0"), 0);
    QCOMPARE(value("select count(*) from gamesdarts"), 1);
}

void TestTypedPlay::thePlayerMarksAndThePersonOpposingTypes()
{
    choose(panel()->gameButton(2));
    QVERIFY(panel()->keepX01StatsBox()->isChecked()); // as for every new player
    choose(panel()->opponentButton(1));
    choose(panel()->typeOpponentScoreBox());
    startAgainst("Bob");
    corkAnnFirst();

    QCOMPARE(phase(), MatchPhase::Marking);
    QVERIFY(!entry()->isVisible());
    QVERIFY(board()->takesClicks());
    click(T20);
    click(T20);
    click(S1);
    press();
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n380"));

    QCOMPARE(phase(), MatchPhase::Typing);
    QVERIFY(entry()->isVisible());
    QVERIFY(!board()->takesClicks());
    QVERIFY(text().startsWith(QStringLiteral("\nBob: Throw your darts, type the points they scored")));
    type("45");
    QCOMPARE(panel()->opponentScoreColumn()->text(), QStringLiteral("501\n456"));

    QCOMPARE(phase(), MatchPhase::Marking);
    QVERIFY(!entry()->isVisible());
    QVERIFY(board()->takesClicks());
    click(S20);
    press();
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n380\n360"));
    // Ann's marked darts are kept with the cork dart; Bob's typed turn
    // leaves no row.
    QCOMPARE(value("select count(*) from gamesdarts"), 1 + 3 + 1);
    QCOMPARE(flow()->throws(), 4);
}

void TestTypedPlay::aDoubleInGameAsksWhetherTheTurnDoubledIn()
{
    choose(panel()->gameButton(1)); // 301, Double In and Double Out
    choose(panel()->typePlayerScoreBox());
    choose(panel()->opponentButton(1));
    choose(panel()->typeOpponentScoreBox());
    startAgainst("Bob");
    corkAnnFirst();

    QVERIFY(entry()->doubledInQuestion()->isVisible());
    QVERIFY(text().endsWith(QStringLiteral("\n\nYou have not yet doubled in.")));
    type("26");
    QCOMPARE(refusal(), QStringLiteral("Say whether the turn doubled in."));
    // "No": nothing counted, and the total says so.
    choose(entry()->doubledInAnswer(false));
    QCOMPARE(entry()->totalEdit()->text(), QStringLiteral("0"));
    QVERIFY(!entry()->totalEdit()->isEnabled());
    press();
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann didn't double in."));
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("301*"));

    // Bob is asked afresh, his total box open.
    QVERIFY(entry()->doubledInQuestion()->isVisible());
    QVERIFY(!entry()->doubledInAnswer(false)->isChecked());
    QVERIFY(entry()->totalEdit()->isEnabled());
    choose(entry()->doubledInAnswer(true));
    QTest::keyClicks(entry()->totalEdit(), QStringLiteral("40"));
    press();
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Bob doubled in!"));
    QCOMPARE(panel()->opponentScoreColumn()->text(), QStringLiteral("301\n261"));

    choose(entry()->doubledInAnswer(true));
    QTest::keyClicks(entry()->totalEdit(), QStringLiteral("26"));
    press();
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Ann doubled in!"));
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("301*\n275"));
    QCOMPARE(flow()->bestSetThisGame(), 26);
    // In, Bob is asked no more.
    QVERIFY(!entry()->doubledInQuestion()->isVisible());
}

void TestTypedPlay::theComputersTurnsAreThrownAsBefore()
{
    choose(panel()->gameButton(2));
    choose(panel()->typePlayerScoreBox());
    press();
    click({0, 5}); // Ann's cork dart
    press();
    QTRY_COMPARE_WITH_TIMEOUT(phase(), MatchPhase::CorkResult, 5000);
    press();
    if (phase() == MatchPhase::OpponentThrowing || phase() == MatchPhase::TurnReview) {
        QTRY_COMPARE_WITH_TIMEOUT(phase(), MatchPhase::TurnReview, 5000);
        press();
    }
    QCOMPARE(phase(), MatchPhase::Typing);
    type("60");
    QCOMPARE(panel()->playerScoreColumn()->text(), QStringLiteral("501\n441"));
    // The computer's darts come onto the board and wait for "Ok".
    QVERIFY(!entry()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(phase(), MatchPhase::TurnReview, 5000);
    QVERIFY(text().endsWith(QStringLiteral("(Click \"Ok\" to continue)")));
    press();
    QCOMPARE(phase(), MatchPhase::Typing);
    QVERIFY(entry()->isVisible());
}

void TestTypedPlay::everyLegOfAMatchIsTyped()
{
    choose(panel()->gameButton(2));
    panel()->doubleOutBox()->setChecked(false);
    panel()->legsSpin()->setValue(2);
    choose(panel()->typePlayerScoreBox());
    choose(panel()->opponentButton(1));
    choose(panel()->typeOpponentScoreBox());
    startAgainst("Bob");
    corkAnnFirst();
    for (const char* total : {"180", "0", "180", "0"})
        type(QString::fromLatin1(total));
    type("141"); // without Double Out; only three darts can score it
    QCOMPARE(phase(), MatchPhase::LegOver);
    QVERIFY(!entry()->isVisible());
    QCOMPARE(flow()->throws(), 9);
    press(); // "Next Leg": Bob begins it, typing
    QCOMPARE(phase(), MatchPhase::Typing);
    QVERIFY(entry()->isVisible() && entry()->totalEdit()->text().isEmpty());
    QVERIFY(text().startsWith(QStringLiteral("\nBob: Throw your darts, type the points")));
    QCOMPARE(panel()->opponentScoreColumn()->text(), QStringLiteral("501"));
}

QTEST_MAIN(TestTypedPlay)
#include "tst_typedplay.moc"
