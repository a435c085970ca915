/*
 * Plays whole matches on the score alone, leg by leg, from strings with one letter for each leg's
 * winner. sides() turns the letters into the sides that are fed to legWon(), and letters() turns
 * the collected starters back into a string, so one comparison covers the order of throw of a
 * whole match. The last test goes the other way and takes back a leg that had closed a set.
 */
#include "match/matchscore.h"

#include <QtTest>

using namespace tavlo;

namespace {

// A side per letter: "P" the player, "O" the opponent.
std::vector<Side> sides(const QString& letters)
{
    std::vector<Side> list;
    for (const QChar c : letters)
        list.push_back(c == u'P' ? Side::Player : Side::Opponent);
    return list;
}

QString letters(const std::vector<Side>& list)
{
    QString s;
    for (const Side side : list)
        s += side == Side::Player ? u'P' : u'O';
    return s;
}

} // namespace

class TestMatchScore : public QObject {
    Q_OBJECT
private slots:
    void aMatchIsPlayedToItsEndWithTheThrowAlternating_data();
    void aMatchIsPlayedToItsEndWithTheThrowAlternating();
    void aLegTakenBackIsPlayedAgainByTheSameThrower();
};

void TestMatchScore::aMatchIsPlayedToItsEndWithTheThrowAlternating_data()
{
    QTest::addColumn<int>("legs");
    QTest::addColumn<int>("sets");
    QTest::addColumn<QString>("corkWinner");
    QTest::addColumn<QString>("winners");
    QTest::addColumn<QString>("starters");
    QTest::addColumn<QString>("finalScore");
    QTest::addColumn<QString>("matchWinner");

    QTest::newRow("a single game ends with its one leg") << 1 << 0 << "P" << "O" << "P" << "Legs 0-1" << "O";
    QTest::newRow("first to three legs alternates from the cork winner")
        << 3 << 0 << "O" << "PPOOP" << "OPOPO" << "Legs 3-2" << "P";
    QTest::newRow("first to two legs can end two to nil") << 2 << 0 << "P" << "PP" << "PO" << "Legs 2-0" << "P";
    // Sets of first to two legs, first to two sets: set 1 opens with the
    // cork winner, set 2 with the other side, set 3 with the cork winner.
    QTest::newRow("sets alternate their first leg as well")
        << 2 << 2 << "P" << "PP" "OPO" "POP" << "PO" "OPO" "POP" << "Sets 2-1, legs 2-1" << "P";
    // The legs part still shows the leg that won the last set, 0-1, as no further set begins once
    // the match is over.
    QTest::newRow("a set of one leg each makes the sets alternate like legs")
        << 1 << 3 << "O" << "OPOO" << "OPOP" << "Sets 1-3, legs 0-1" << "O";
}

void TestMatchScore::aMatchIsPlayedToItsEndWithTheThrowAlternating()
{
    QFETCH(int, legs);
    QFETCH(int, sets);
    QFETCH(QString, corkWinner);
    QFETCH(QString, winners);
    QFETCH(QString, starters);
    QFETCH(QString, finalScore);
    QFETCH(QString, matchWinner);

    MatchScore score(MatchFormat{legs, sets}, sides(corkWinner).front());
    std::vector<Side> thrown;
    for (const Side w : sides(winners)) {
        // Checked before each leg, so a match that ends too early fails here and not just in the
        // final score.
        QVERIFY(!score.over());
        // Must be read before legWon(), which moves on to the next leg and its starter.
        thrown.push_back(score.starter());
        score.legWon(w);
    }
    QCOMPARE(letters(thrown), starters);
    QVERIFY(score.over());
    QCOMPARE(letters({*score.winner()}), matchWinner);
    QCOMPARE(score.scoreText(Side::Player), finalScore);
    // Counts the legs of all sets together, so none may be lost when a set closes.
    QCOMPARE(score.totalLegs(Side::Player) + score.totalLegs(Side::Opponent), int(winners.size()));
}

void TestMatchScore::aLegTakenBackIsPlayedAgainByTheSameThrower()
{
    MatchScore score(MatchFormat{2, 2}, Side::Player);
    score.legWon(Side::Player);
    score.legWon(Side::Player); // set 1 to the player; set 2 opens with the opponent
    QCOMPARE(score.set(), 2);
    QCOMPARE(score.leg(), 1);
    QCOMPARE(score.starter(), Side::Opponent);
    QCOMPARE(score.scoreText(Side::Opponent), QStringLiteral("Sets 0-1, legs 0-0"));

    // Steps back over the end of a set: set 1 is open again at 1-0 and its second leg is the
    // opponent's to begin.
    score.legTakenBack();
    QCOMPARE(score.set(), 1);
    QCOMPARE(score.leg(), 2);
    QCOMPARE(score.starter(), Side::Opponent);
    QCOMPARE(score.scoreText(Side::Player), QStringLiteral("Sets 0-0, legs 1-0"));
    // Counts through the match and not within the set: one leg stands, so this is the second.
    QCOMPARE(score.legNumber(), 2);
}

QTEST_GUILESS_MAIN(TestMatchScore)
#include "tst_matchscore.moc"
