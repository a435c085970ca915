// The computer as an opponent: one dart per tick, reported one by one, and
// the end of its turn.

#include "base/randomsource.h"
#include "opponent/opponent.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

// Runs opponents through single turns and checks what they report. A test hands throwTurn() a
// plan, lets the event loop deliver a tick, sees the dart arrive as dartThrown with its index from
// 0, and answers with dartShown(). That answer either lets the next tick go ahead or ends the turn
// with turnThrown and the number of darts thrown. The tests share no state: each builds its own
// opponent and attaches signal spies to it. The last test throws nothing and compares the scatter
// model chosen at construction.
class TestOpponent : public QObject {
    Q_OBJECT

private slots:
    void theComputerThrowsADartPerTickOnceTheLastIsShown();
    void theComputerWithholdsTheRestWhenNothingIsLeftToAimAt();
    void aTurnOverEarlyEndsRightAfterItsDart();
    void aStoppedTurnReportsNothingMore();
    void aPersonAtTheBoardThrowsNothingItself();
    void onlyTheLevelYouThrowsWithTheProfile_data();
    void onlyTheLevelYouThrowsWithTheProfile();
};

namespace {

// The plan's over() stays false, so a turn with it ends by the third dart or by aim() giving no
// target. The default of 3 gives a target for darts 0, 1 and 2.
Opponent::TurnPlan aimAtTheBull(int withholdFrom = 3)
{
    Opponent::TurnPlan plan;
    plan.aim = [withholdFrom](int thrown) -> std::optional<BoardPoint> {
        // With withholdFrom 1, aim(0) gives the centre and aim(1) gives nothing, so one dart
        // flies.
        if (thrown >= withholdFrom)
            return std::nullopt;
        return BoardPoint{};
    };
    plan.over = [](int) { return false; };
    return plan;
}

} // namespace

void TestOpponent::theComputerThrowsADartPerTickOnceTheLastIsShown()
{
    RandomSource random(7);
    ComputerOpponent computer(SkillLevel::Master, random);
    computer.setThrowInterval(5);
    QSignalSpy darts(&computer, &Opponent::dartThrown);
    QSignalSpy ended(&computer, &Opponent::turnThrown);
    computer.throwTurn(aimAtTheBull());
    QVERIFY(computer.throwing());
    QVERIFY(darts.isEmpty()); // the first dart follows a tick later
    for (int i = 0; i < 3; ++i) {
        QTRY_COMPARE(darts.size(), i + 1);
        QCOMPARE(darts.last().at(0).toInt(), i);
        // No further dart while the last one is being shown.
        QTest::qWait(30);
        // The wait spans about six throw intervals of 5 ms, so a dart that didn't wait for
        // dartShown() would be counted here.
        QCOMPARE(darts.size(), i + 1);
        computer.dartShown();
    }
    // Compared without waiting: the third dartShown() has to emit turnThrown before it returns.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.last().at(0).toInt(), 3);
    QVERIFY(!computer.throwing());
}

void TestOpponent::theComputerWithholdsTheRestWhenNothingIsLeftToAimAt()
{
    RandomSource random(7);
    ComputerOpponent computer(SkillLevel::APlayer, random);
    computer.setThrowInterval(5);
    QSignalSpy darts(&computer, &Opponent::dartThrown);
    QSignalSpy ended(&computer, &Opponent::turnThrown);
    computer.throwTurn(aimAtTheBull(1));
    QTRY_COMPARE(darts.size(), 1);
    computer.dartShown();
    QVERIFY(ended.isEmpty()); // decided at the next tick
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(ended.last().at(0).toInt(), 1);
    QCOMPARE(darts.size(), 1);
}

void TestOpponent::aTurnOverEarlyEndsRightAfterItsDart()
{
    RandomSource random(7);
    ComputerOpponent computer(SkillLevel::BPlayer, random);
    computer.setThrowInterval(5);
    QSignalSpy ended(&computer, &Opponent::turnThrown);
    Opponent::TurnPlan plan = aimAtTheBull();
    // over() gets the number of darts thrown so far: 1 lets the turn go on, 2 ends it with a dart
    // unused.
    plan.over = [](int thrown) { return thrown >= 2; };
    computer.throwTurn(plan);
    // Attaching this spy after throwTurn() loses nothing, as the first dart needs a tick and the
    // event loop hasn't run yet.
    QSignalSpy darts(&computer, &Opponent::dartThrown);
    QTRY_COMPARE(darts.size(), 1);
    computer.dartShown();
    QTRY_COMPARE(darts.size(), 2);
    computer.dartShown();
    QCOMPARE(ended.size(), 1); // at once, not a tick later
    QCOMPARE(ended.last().at(0).toInt(), 2);
}

void TestOpponent::aStoppedTurnReportsNothingMore()
{
    RandomSource random(7);
    ComputerOpponent computer(SkillLevel::Master, random);
    computer.setThrowInterval(5);
    QSignalSpy darts(&computer, &Opponent::dartThrown);
    QSignalSpy ended(&computer, &Opponent::turnThrown);
    computer.throwTurn(aimAtTheBull());
    computer.stop();
    QTest::qWait(40);
    // A late dartShown() must not revive the stopped turn, hence the second wait.
    computer.dartShown();
    QTest::qWait(40);
    QVERIFY(darts.isEmpty());
    QVERIFY(ended.isEmpty());
    QVERIFY(!computer.throwing());
}

void TestOpponent::aPersonAtTheBoardThrowsNothingItself()
{
    PersonOpponent person;
    QSignalSpy darts(&person, &Opponent::dartThrown);
    QVERIFY(person.marksAtThisBoard());
    QVERIFY(!person.speaksAsI());
    QVERIFY(!person.throwCork());
    person.throwTurn(aimAtTheBull());
    QTest::qWait(20);
    QVERIFY(darts.isEmpty());
    QVERIFY(!person.throwing());
}

void TestOpponent::onlyTheLevelYouThrowsWithTheProfile_data()
{
    QTest::addColumn<SkillLevel>("level");
    QTest::addColumn<bool>("given");
    QTest::addColumn<SkillLevel>("throwsAs"); // "You": the profile
    QTest::newRow("You throws with the profile it is given") << SkillLevel::You << true << SkillLevel::You;
    QTest::newRow("You without a profile throws as an A-Player") << SkillLevel::You << false << SkillLevel::APlayer;
    QTest::newRow("Master keeps its own scatter beside a profile") << SkillLevel::Master << true << SkillLevel::Master;
}

void TestOpponent::onlyTheLevelYouThrowsWithTheProfile()
{
    QFETCH(SkillLevel, level);
    QFETCH(bool, given);
    QFETCH(SkillLevel, throwsAs);
    SkillModel profile;
    // Neither these bands nor the wildness match a fixed level, so a mix-up of profile and level
    // shows.
    profile.bands = {{{0, 1}, {1, 2}, {2, 3}, {3, 4}}};
    profile.wildness = 0.25;
    RandomSource random(7);
    ComputerOpponent computer(level, random, given ? std::optional<SkillModel>(profile) : std::nullopt);
    // The profile is picked here because fixedSkillModel() has no model of its own for You and
    // answers with the A-Player's.
    const SkillModel expected = throwsAs == SkillLevel::You ? profile : fixedSkillModel(throwsAs);
    for (std::size_t k = 0; k < 4; ++k) {
        QCOMPARE(computer.model().bands[k].inner, expected.bands[k].inner);
        QCOMPARE(computer.model().bands[k].outer, expected.bands[k].outer);
    }
    QCOMPARE(computer.model().wildness, expected.wildness);
}

QTEST_GUILESS_MAIN(TestOpponent)
#include "tst_opponent.moc"
