// The training flow with a game and a view of the test's own: what the
// button says and allows in each phase and a set the game ends before its
// third dart, without any window.

#include "base/sharedstate.h"
#include "board/geometry.h"
#include "board/markerpictures.h"
#include "board/markers.h"
#include "practice/trainingflow.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// A game of `sets` sets at the 20; a set ends at its first dart in the
// treble ring, and its score is the darts thrown.
class FakeGame : public TrainingGame {
public:
    // The choice handed to the base is the one init() passes to choose(), so the game and the flow
    // agree on what is played.
    explicit FakeGame(int sets) : TrainingGame({TrainingKind::AroundTheClock, 0}), m_setsLeft(sets) {}
    TrainingTarget target(const QList<BoardPoint>&) const override { return {20, TargetRing::Single}; }
    // A treble closes the set and is itself counted: a single and a treble give 2, three singles
    // give 3. An open set gives the darts marked so far, so one single gives 1, just as one treble
    // does.
    int countedDarts(const QList<BoardPoint>& marked) const override
    {
        int counted = 0;
        for (const BoardPoint& p : marked) {
            ++counted;
            if (pointScore(p.x, p.y).multiplier == 3 || counted == 3)
                break;
        }
        return counted;
    }
    QList<TrainingDart> confirmSet(const QList<BoardPoint>& darts) override
    {
        QList<TrainingDart> counted;
        // countedDarts() is at most the number of darts given, which keeps darts[i] in range.
        // Darts after a treble are left out of the record and out of m_darts. The target is the
        // single 20 for each of them, since target() ignores what is marked.
        for (int i = 0; i < countedDarts(darts); ++i)
            counted.append({target({}), darts[i]});
        m_darts += int(counted.size());
        --m_setsLeft;
        return counted;
    }
    bool over() const override { return m_setsLeft <= 0; }
    // Score and dart count are the same number here: two sets of three darts give 6 for both.
    TrainingScore score() const override { return {m_darts, m_darts, false}; }
    QString statusText() const override { return QStringLiteral("%1 sets left").arg(m_setsLeft); }

private:
    int m_setsLeft;
    int m_darts = 0;
};

// Keeps the latest value the flow sent for each thing it stores, so a test reads the state after a
// step and not the calls that led to it. Route, figures, summary and doubles calls are accepted
// and dropped.
class FakeView : public TrainingView {
public:
    void setTrainingButton(const QString& caption, bool enabled) override
    {
        button = caption;
        buttonEnabled = enabled;
    }
    void setInstruction(const QString& text) override { instruction = text; }
    void setTrainingStatus(const QString& text) override { status = text; }
    void setTrainingRoute(const QString&) override {}
    void setTrainingBest(const QString& text) override { best = text; }
    void setQuitEnabled(bool enabled) override { quitEnabled = enabled; }
    void setTrainingTakeBackEnabled(bool enabled) override { takeBackEnabled = enabled; }
    void setTrainingDartFigures(int, const QString&, const QString&, const QString&) override {}
    void setTrainingSummary(const QString&, const QString&, const QString&) override {}
    void showTrainingNotice(const QString& text, bool) override { notice = text; }
    void showDoublesDarts(const QList<TrainingDart>&, bool) override {}
    void hideDoubles() override {}

    QString button, instruction, status, best, notice;
    bool buttonEnabled = false;
    bool quitEnabled = false;
    bool takeBackEnabled = false;
};

// Both points lie on the upright line through the 20. FakeGame depends on the second one reading
// as a treble and the first one not.
constexpr BoardPoint single20{0, 150};
constexpr BoardPoint treble20{0, 118};

} // namespace

class TestTrainingFlow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void eachPhaseShowsItsButton();
    void aSetTheGameEndsEarlyCanBeConfirmedBeforeItsThirdDart();

private:
    void place(BoardPoint p);
    int rows(const QString& sql);

    std::unique_ptr<TestEnvironment> m_env;
    FakePrompter m_prompter;
    std::unique_ptr<Database> m_db;
    SharedState m_state;
    MarkerSets m_markers;
    FakeView m_view;
    // Declared last and so destroyed first, before the view, the markers and the database it was
    // built on.
    std::unique_ptr<TrainingFlow> m_flow;
    bool m_boardTakesClicks = false;
};

void TestTrainingFlow::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestTrainingFlow::init()
{
    m_prompter.clear();
    // A new database for each test, so the counts and scores read with rows() come from that
    // test's darts alone.
    m_db = freshDatabase(*m_env, m_prompter);
    QVERIFY(m_db);
    m_state.reset();
    // 0 stands for a player that could not be added, which the next check catches.
    m_state.currentPlayerId = PlayerStore(*m_db).addPlayer(QStringLiteral("Ann")).value_or(0);
    QVERIFY(m_state.currentPlayerId != 0);
    m_markers = MarkerSets{};
    m_view = FakeView{};
    // Two sets are the fewest that show both outcomes of a confirm: on to another set, and game
    // over.
    m_flow = std::make_unique<TrainingFlow>(
        m_state, m_markers, *m_db, [](TrainingChoice) { return std::make_unique<FakeGame>(2); }, m_view);
    m_flow->setBoardEnabler([this](bool takes) { m_boardTakesClicks = takes; });
    m_flow->choose(TrainingChoice{TrainingKind::AroundTheClock, 0});
}

// As the board places a dart: the marker, then the flow, then the sound's end.
void TestTrainingFlow::place(BoardPoint p)
{
    // The index is read before the flow counts this dart, so the first dart of a set takes marker
    // 0. dartPlaced() is given no point, so the marker must be filled in first.
    Marker& m = m_markers.playerDarts[m_flow->dartsPlaced()];
    m.rect = markerRect(p, dartMarkerSize, dartMarkerSize);
    m.visible = true;
    m_flow->dartPlaced();
    m_flow->dartSettled();
}

int TestTrainingFlow::rows(const QString& sql)
{
    // A failed query or an empty result gives -1, which no expected count or score here equals. A
    // null value would read as 0.
    auto q = m_db->run(sql);
    return q && q->next() ? q->value(0).toInt() : -1;
}

void TestTrainingFlow::eachPhaseShowsItsButton()
{
    using Phase = TrainingFlow::Phase;
    // A failed QCOMPARE returns from the lambda only: the failure is recorded and the test goes on
    // with its next step.
    const auto shows = [this](Phase phase, const QString& caption, bool enabled, bool board, bool quit) {
        QCOMPARE(m_flow->phase(), phase);
        QCOMPARE(m_view.button, caption);
        QCOMPARE(m_view.buttonEnabled, enabled);
        QCOMPARE(m_boardTakesClicks, board);
        QCOMPARE(m_view.quitEnabled, quit);
    };
    shows(Phase::Chosen, "Go", true, false, false);
    QCOMPARE(m_view.best, QStringLiteral("Best: none yet"));
    m_flow->goPressed();
    shows(Phase::Marking, "Confirm Darts", false, true, true);
    place(single20);
    QVERIFY(m_view.takeBackEnabled);
    place(single20);
    place(single20);
    shows(Phase::SetReady, "Confirm Darts", true, true, true);
    // Taking back the third dart reopens the set and frees its marker, which the next place()
    // fills again.
    m_flow->takeBackDart();
    shows(Phase::Marking, "Confirm Darts", false, true, true);
    place(single20);
    m_flow->goPressed();
    shows(Phase::Marking, "Confirm Darts", false, true, true);
    QCOMPARE(m_view.status, QStringLiteral("1 sets left"));
    for (int i = 0; i < 3; ++i)
        place(single20);
    // The second confirm brings the sets left to 0, so the game is over and its 3 + 3 darts are
    // stored as the score.
    m_flow->goPressed();
    shows(Phase::Over, "Go", true, false, false);
    QCOMPARE(m_view.best, QStringLiteral("Best: 6 darts"));
    QCOMPARE(rows("select score from trainings"), 6);
}

void TestTrainingFlow::aSetTheGameEndsEarlyCanBeConfirmedBeforeItsThirdDart()
{
    m_flow->goPressed();
    place(single20);
    QCOMPARE(m_flow->phase(), TrainingFlow::Phase::Marking);
    // The treble makes countedDarts() stop at 2, so the set is ready with one dart unthrown.
    place(treble20);
    QCOMPARE(m_flow->phase(), TrainingFlow::Phase::SetReady);
    QVERIFY(m_view.buttonEnabled);
    // The target marker has no next dart to show.
    QVERIFY(!m_markers.targets[0].visible);
    m_flow->goPressed();
    // One row for each dart confirmSet() returned. One of the two sets is still left, so the darts
    // are cleared and the target marker comes back for the next set.
    QCOMPARE(rows("select count(*) from statsthrows"), 2);
    QCOMPARE(m_flow->dartsPlaced(), 0);
    QVERIFY(m_markers.targets[0].visible);
}


QTEST_MAIN(TestTrainingFlow)
#include "tst_trainingflow.moc"
