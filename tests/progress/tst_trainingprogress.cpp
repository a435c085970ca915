// The Training tab of the Progress window: the score of each finished
// training game of one kind and variant with its moving average, the game
// last finished shown first, another chosen above the chart.

#include "progress/progressfigures.h"
#include "progress/progresswindow.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

QString written(const QList<ProgressPoint>& points)
{
    QStringList parts;
    for (const ProgressPoint& p : points)
        parts << p.at.date().toString(Qt::ISODate) + QLatin1Char('=') + QString::number(p.value, 'f', 2);
    return parts.join(QLatin1Char(' '));
}

QStringList itemsOf(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

class TestTrainingProgress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachFinishedGameIsAPointAndTheAverageTakesItsLastFourWeeks_data();
    void eachFinishedGameIsAPointAndTheAverageTakesItsLastFourWeeks();
    void theTabShowsTheGameLastFinishedAndAnotherWhenItIsChosen();

private:
    // A game of the kind and variant begun at the time, with its score or
    // none (quit).
    void addGame(int kind, int variant, const char* when, std::optional<int> score);

    std::unique_ptr<TestEnvironment> m_env;
    FakePrompter m_prompter;
    std::unique_ptr<Database> m_db;
    int m_kim = 0;
};

void TestTrainingProgress::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestTrainingProgress::init()
{
    m_prompter.clear();
    m_db = freshDatabase(*m_env, m_prompter);
    QVERIFY(m_db);
    m_kim = PlayerStore(*m_db).addPlayer(QStringLiteral("Kim")).value_or(0);
}

void TestTrainingProgress::cleanup()
{
    QVERIFY2(m_prompter.shown.isEmpty(), qPrintable(m_prompter.texts().join(QLatin1Char('\n'))));
    m_db.reset();
}

void TestTrainingProgress::addGame(int kind, int variant, const char* when, std::optional<int> score)
{
    QVERIFY(runFixture(*m_db, QStringLiteral("insert into trainings (creationdate, players_id, kind, variant, score, "
                                             "darts) values (?, ?, ?, ?, ?, 30)"),
                       {QString::fromLatin1(when), m_kim, kind, variant,
                        score ? QVariant(*score) : QVariant(QMetaType(QMetaType::Int))})
                .isActive());
}

void TestTrainingProgress::eachFinishedGameIsAPointAndTheAverageTakesItsLastFourWeeks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("average");
    // Around the Clock (Any): 60 and 50 darts in March, 40 in May, when the
    // games of March are more than four weeks old.
    QTest::newRow("Around the Clock counts the darts needed")
        << 1 << "2026-03-02=60.00 2026-03-09=50.00 2026-05-04=40.00"
        << "2026-03-02=60.00 2026-03-09=55.00 2026-05-04=40.00";
    // Bob's 27: a game lost below nothing counts as its score.
    QTest::newRow("Bob's 27 counts the points, below nothing too")
        << 2 << "2026-03-02=-27.00 2026-03-09=81.00 2026-05-04=120.00"
        << "2026-03-02=-27.00 2026-03-09=27.00 2026-05-04=120.00";
}

void TestTrainingProgress::eachFinishedGameIsAPointAndTheAverageTakesItsLastFourWeeks()
{
    QFETCH(int, kind);
    QFETCH(QString, values);
    QFETCH(QString, average);
    const QList<int> scores = kind == 1 ? QList<int>{60, 50, 40} : QList<int>{-27, 81, 120};
    addGame(kind, 0, "2026-03-02 19:00:00", scores[0]);
    addGame(kind, 0, "2026-03-09 19:00:00", scores[1]);
    // A game quit and a game of another variant are no points.
    addGame(kind, 0, "2026-03-10 19:00:00", std::nullopt);
    addGame(kind, 1, "2026-03-11 19:00:00", 99);
    addGame(kind, 0, "2026-05-04 19:00:00", scores[2]);

    ProgressData data;
    QVERIFY(loadProgress(*m_db, m_kim, std::nullopt, false, &data, StoredTrainingKind{kind, 0}));
    QCOMPARE(written(data.training.line.values), values);
    QCOMPARE(written(data.training.line.movingAverage), average);
    QVERIFY(data.training.perGame);
}

void TestTrainingProgress::theTabShowsTheGameLastFinishedAndAnotherWhenItIsChosen()
{
    // Bob's 27 twice, then Doubles (Favourite Doubles) once, finished last.
    addGame(2, 0, "2026-03-02 19:00:00", 150);
    addGame(2, 0, "2026-03-09 19:00:00", 210);
    addGame(4, 1, "2026-03-10 19:00:00", 7);

    ProgressWindow window(*m_db, m_kim, QStringLiteral("Kim"), false);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(!window.reading(), 10000);
    const int tab = window.trainingTab();
    QCOMPARE(window.tabs()->tabText(tab), QStringLiteral("Training"));
    QComboBox* games = window.trainingList();
    QCOMPARE(itemsOf(games), (QStringList{"Bob's 27", "Doubles: Favourite Doubles"}));
    QCOMPARE(games->currentIndex(), 1);
    QVERIFY(!window.showsChart(tab));
    QCOMPARE(window.message(tab), QStringLiteral("Not enough training games to draw this chart yet: it needs at "
                                                 "least two finished games of Doubles: Favourite Doubles."));

    games->setCurrentIndex(0);
    QVERIFY(window.reading());
    QTRY_VERIFY_WITH_TIMEOUT(!window.reading(), 10000);
    QVERIFY(window.showsChart(tab));
    QCOMPARE(games->currentIndex(), 0);
    // The other charts are as they were read first.
    QCOMPARE(window.message(0), QStringLiteral("Not enough practice to draw this chart yet: it needs darts from "
                                               "at least two weeks."));
}

QTEST_MAIN(TestTrainingProgress)
#include "tst_trainingprogress.moc"
