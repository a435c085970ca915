// The targets darts are recorded against, and the win/loss summary.

#include "board/geometry.h"
#include "match/gamerecords.h"
#include "store/gamestore.h"

#include <QTest>

using namespace tavlo;

// Needed before the summary rows can carry a whole set of figures in one column.
Q_DECLARE_METATYPE(tavlo::GameStats)

namespace {

// Short names that keep the rows of the summary table readable.
constexpr GameType cricket = GameType::Cricket;
constexpr GameType game301 = GameType::Game301;
constexpr GameType game501 = GameType::Game501;

} // namespace

class TestGameRecords : public QObject {
    Q_OBJECT

private slots:
    void dartsAreRecordedAgainstTheirTargetOrTheBull_data();
    void dartsAreRecordedAgainstTheirTargetOrTheBull();
    void theStoredFiguresReplaceOnlyTheOverallOnes();
    void summaryTextsNameTheOpponentAndTheFigures_data();
    void summaryTextsNameTheOpponentAndTheFigures();
    void skillWordsNameTheLevelOrThePlayer_data();
    void skillWordsNameTheLevelOrThePlayer();
};

void TestGameRecords::dartsAreRecordedAgainstTheirTargetOrTheBull_data()
{
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("recordedMultiplier");
    QTest::addColumn<int>("recordedNumber");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The recorded point is the middle of the target on the board, measured from the centre with y
    // upwards. The 20 is at the top, so its triple is at (0, 118).
    QTest::newRow("triple 20") << 3 << 20 << 3 << 20 << 0.0 << 118.0;
    // The 6 is at the right, which puts its double at 196 on the x axis.
    QTest::newRow("double 6") << 2 << 6 << 2 << 6 << 196.0 << 0.0;
    // The 3 is at the bottom, hence the negative y.
    QTest::newRow("single 3") << 1 << 3 << 1 << 3 << 0.0 << -150.0;
    // From here on no dart lies on a numbered field. All of them are recorded as a single 25 at
    // the centre, whether the multiplier or the number was 0.
    QTest::newRow("wire wedge") << 3 << 0 << 1 << 25 << 0.0 << 0.0;
    QTest::newRow("wire ring") << 0 << 20 << 1 << 25 << 0.0 << 0.0;
    QTest::newRow("off the board") << 0 << 0 << 1 << 25 << 0.0 << 0.0;
    QTest::newRow("outer bull") << 1 << 25 << 1 << 25 << 0.0 << 0.0;
    // The inner bull loses its multiplier of 2: both bulls are recorded as the same target.
    QTest::newRow("inner bull") << 2 << 25 << 1 << 25 << 0.0 << 0.0;
}

void TestGameRecords::dartsAreRecordedAgainstTheirTargetOrTheBull()
{
    QFETCH(int, multiplier);
    QFETCH(int, number);
    QFETCH(int, recordedMultiplier);
    QFETCH(int, recordedNumber);
    QFETCH(double, x);
    QFETCH(double, y);
    const RecordedTarget r = recordedTarget(DartScore{multiplier, number});
    QCOMPARE(r.target, (DartScore{recordedMultiplier, recordedNumber}));
    // The coordinates are floating-point numbers, so they are compared with a small margin instead
    // of exactly.
    QVERIFY2(qAbs(r.point.x - x) < 1e-9 && qAbs(r.point.y - y) < 1e-9,
             qPrintable(QStringLiteral("(%1, %2)").arg(r.point.x).arg(r.point.y)));
}

void TestGameRecords::theStoredFiguresReplaceOnlyTheOverallOnes()
{
    GameStats stats;
    // The local and overall figures start out different from one another and from the new ones, so
    // a value that is copied to the wrong field shows.
    stats.localWins = 5;
    stats.localLosses = 6;
    stats.localBestLeg = 21;
    stats.localBestOut = 100;
    stats.overallWins = stats.overallLosses = 40;
    stats.overallBestLeg = 3;
    stats.overallBestOut = 180;
    // The order is wins, losses, best leg, best out. The new figures simply take the place of the
    // old: 24 replaces 3 and 60 replaces 180, with no choice of the better one and no adding to
    // the 40 wins.
    stats.setOverall(GameOverall{2, 1, 24, 60});
    QCOMPARE(stats.overallWins, 2);
    QCOMPARE(stats.overallLosses, 1);
    QCOMPARE(stats.overallBestLeg, 24);
    QCOMPARE(stats.overallBestOut, 60);
    // The local figures are not the database's.
    QCOMPARE(stats.localWins, 5);
    QCOMPARE(stats.localLosses, 6);
    QCOMPARE(stats.localBestLeg, 21);
    QCOMPARE(stats.localBestOut, 100);
}

void TestGameRecords::summaryTextsNameTheOpponentAndTheFigures_data()
{
    QTest::addColumn<GameStats>("stats");
    QTest::addColumn<GameType>("gameType");
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<QString>("round");
    QTest::addColumn<QString>("overall");

    // Figures nobody has changed yet: a best leg of 99 and a best out of 0 are the starting
    // values, and they appear in the text as they are.
    const GameStats first;
    QTest::newRow("first 501 against the computer")
        << first << game501 << "Virtual Player" << "vs Virtual Player\nWon: 0  Lost: 0\nBest Leg: 99\nBest out: 0"
        << "vs Virtual Player\nWon: 0  Lost: 0\nBest Leg: 99\nBest out: 0";
    // Cricket leaves out the two lines on best leg and best out, even though the figures exist.
    QTest::newRow("first cricket game") << first << cricket << "Virtual Player" << "vs Virtual Player\nWon: 0  Lost: 0"
                                        << "vs Virtual Player\nWon: 0  Lost: 0";

    // All eight figures are in play here, with local and overall values that differ except where a
    // local 0 was left, so each text proves which set it was made from.
    GameStats wonOnce;
    wonOnce.localWins = 1;
    wonOnce.localBestLeg = 27;
    wonOnce.localBestOut = 81;
    wonOnce.overallWins = 12;
    wonOnce.overallLosses = 30;
    wonOnce.overallBestLeg = 19;
    wonOnce.overallBestOut = 121;
    // The name appears exactly as it was passed, with its prefix.
    QTest::newRow("a won 501 over the network")
        << wonOnce << game501 << "e-Bob" << "vs e-Bob\nWon: 1  Lost: 0\nBest Leg: 27\nBest out: 81"
        << "vs e-Bob\nWon: 12  Lost: 30\nBest Leg: 19\nBest out: 121";
    // A 301 gives the same four lines as a 501.
    QTest::newRow("301 at the same board") << wonOnce << game301 << "Bob"
                                           << "vs Bob\nWon: 1  Lost: 0\nBest Leg: 27\nBest out: 81"
                                           << "vs Bob\nWon: 12  Lost: 30\nBest Leg: 19\nBest out: 121";
    QTest::newRow("cricket at the same board")
        << wonOnce << cricket << "Bob" << "vs Bob\nWon: 1  Lost: 0" << "vs Bob\nWon: 12  Lost: 30";
}

void TestGameRecords::summaryTextsNameTheOpponentAndTheFigures()
{
    QFETCH(GameStats, stats);
    QFETCH(GameType, gameType);
    QFETCH(QString, opponent);
    QFETCH(QString, round);
    QFETCH(QString, overall);
    // The first text is built from the local figures and stands for the round, the second from the
    // overall ones.
    const auto texts = summaryTexts(stats, gameType, opponent);
    QCOMPARE(texts.first, round);
    QCOMPARE(texts.second, overall);
}

void TestGameRecords::skillWordsNameTheLevelOrThePlayer_data()
{
    QTest::addColumn<SkillLevel>("skill");
    QTest::addColumn<QString>("word");
    // The words for the levels are not the names of the enumeration: BPlayer reads "Beginner",
    // APlayer reads "Player".
    QTest::newRow("B-Player") << SkillLevel::BPlayer << "Beginner";
    QTest::newRow("A-Player") << SkillLevel::APlayer << "Player";
    QTest::newRow("Master") << SkillLevel::Master << "Pro";
    // The blanks around the name must survive, since the name is returned untrimmed.
    QTest::newRow("You") << SkillLevel::You << " Ann ";
}

void TestGameRecords::skillWordsNameTheLevelOrThePlayer()
{
    QFETCH(SkillLevel, skill);
    QFETCH(QString, word);
    // The name is passed for every level, which also shows that the three fixed levels ignore it.
    QCOMPARE(skillWord(skill, QStringLiteral(" Ann ")), word);
}

// Targets, figures and texts need no window, so a plain application object is enough.
QTEST_GUILESS_MAIN(TestGameRecords)
#include "tst_gamerecords.moc"
