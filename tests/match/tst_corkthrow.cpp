// Who begins a game: the cork darts compared as their distances are shown.

#include "match/corkthrow.h"

#include <QTest>

using namespace tavlo;

// Both tests are table driven and call corkVerdict, one looking at the side that begins and the
// other at the message shown.
class TestCorkThrow : public QObject {
    Q_OBJECT

private slots:
    void theNearerDartBeginsAndTiesFollowTheOpponent_data();
    void theNearerDartBeginsAndTiesFollowTheOpponent();
    void theTextsNameTheDartsAndWhoBegins_data();
    void theTextsNameTheDartsAndWhoBegins();
};

// The opponent's dart comes before the player's in each row. The tie rows use {0, 40} and {40, 0},
// equally far from the centre in different directions, so only the distance may count; who wins
// the tie depends on whether the opponent is the computer.
void TestCorkThrow::theNearerDartBeginsAndTiesFollowTheOpponent_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<BoardPoint>("opponent");
    QTest::addColumn<BoardPoint>("player");
    QTest::addColumn<bool>("cm");
    QTest::addColumn<Side>("first");
    QTest::newRow("the player nearer the bull begins against the computer")
        << true << BoardPoint{0, 30} << BoardPoint{0, 5} << false << Side::Player;
    QTest::newRow("the computer nearer the bull begins") << true << BoardPoint{0, 5} << BoardPoint{0, 30} << false
                                                          << Side::Opponent;
    QTest::newRow("a tie goes to the computer") << true << BoardPoint{0, 40} << BoardPoint{40, 0} << false
                                                << Side::Opponent;
    QTest::newRow("a tie between persons goes to the player")
        << false << BoardPoint{0, 40} << BoardPoint{40, 0} << false << Side::Player;
    QTest::newRow("a person nearer the bull begins") << false << BoardPoint{0, 5} << BoardPoint{0, 30} << false
                                                     << Side::Opponent;
    // 1 and 1.02 pixels both show as 0.032", but as 0.081 and 0.083 cm: the
    // shown figures decide.
    QTest::newRow("darts apart only past the shown decimals tie in inches")
        << false << BoardPoint{1, 0} << BoardPoint{1.02, 0} << false << Side::Player;
    // In centimetres the opponent's 0.081 is less than the player's 0.083, so the tie rule no
    // longer applies and the opponent begins.
    QTest::newRow("the same darts differ in centimetres") << false << BoardPoint{1, 0} << BoardPoint{1.02, 0} << true
                                                          << Side::Opponent;
}

void TestCorkThrow::theNearerDartBeginsAndTiesFollowTheOpponent()
{
    QFETCH(bool, computer);
    QFETCH(BoardPoint, opponent);
    QFETCH(BoardPoint, player);
    QFETCH(bool, cm);
    QFETCH(Side, first);
    // Bob is the opponent and Ann the player, matching the order of the two darts.
    QCOMPARE(corkVerdict(opponent, player, {"Bob", "Ann", computer}, cm).first, first);
}

void TestCorkThrow::theTextsNameTheDartsAndWhoBegins_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<QString>("text");
    // Against the computer the message speaks in its voice, with "My dart" for the opponent's and
    // "Your dart" for the player's, and uses no names.
    QTest::newRow("against the computer")
        << true << "\nMy dart: 3.217\"\nYour dart: 0.16\"\n\nYou go first.\n(Click \"Ok\")";
    QTest::newRow("between persons") << false
                                     << "\nBob's dart: 3.217\"\nAnn's dart: 0.16\"\n\nAnn goes first.\n(Click \"Ok\")";
}

void TestCorkThrow::theTextsNameTheDartsAndWhoBegins()
{
    QFETCH(bool, computer);
    QFETCH(QString, text);
    // The player's dart is the nearer one in both rows, at 5 against 100, so only the wording
    // differs between them.
    QCOMPARE(corkVerdict({0, 100}, {0, 5}, {"Bob", "Ann", computer}, false).text, text);
}

QTEST_GUILESS_MAIN(TestCorkThrow)
#include "tst_corkthrow.moc"
