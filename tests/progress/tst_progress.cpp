// The Progress window opened from the Mode menu, and File > Export Darts.

#include "app/application.h"
#include "progress/dartexportflow.h"
#include "progress/progresswindow.h"
#include "store/backgroundwork.h"
#include "support/modal.h"
#include "support/testdatabase.h"
#include "support/testenv.h"
#include "support/windowundertest.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTabWidget>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;
using namespace tavlo::test;

// Drives the Progress window and the dart export from outside, with a new main window and player
// for each test. Most tests call seed() first, whose practice gives one area enough weeks for a
// chart and the other too few. Readings and exports report through the event loop, so several
// tests check the state before that loop has run and then wait with a time limit. For a modal
// dialog the callback has to be set up before the menu item is triggered, because trigger()
// returns only once the dialog has closed.
class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theProgressItemChartsTheCurrentPlayersRecord();
    void withoutRecordsEveryTabSaysWhatItNeeds();
    void choosingAnAreaNarrowsThePracticeCharts();
    void theWindowOpensAtOnceAndShowsTheChartsWhenTheyAreRead();
    void theChartsAreDarkOnADarkDesktop_data();
    void theChartsAreDarkOnADarkDesktop();
    void onlyTheLastAreaChosenWhileReadingIsShown();
    void closingTheWindowWhileItReadsShowsNothing();
    void theExportItemProposesANameAndWritesTheChosenFile();
    void anExportThatCannotBeWrittenSaysWhy();
    void noProgressBoxIsLeftOverTheMessageOfAFinishedExport();
    void theProposedNameHoldsNoCharacterAFileNameMayNot_data();
    void theProposedNameHoldsNoCharacterAFileNameMayNot();

private:
    // Relies on the player made in init() having the id 1, which the rows name directly. The
    // target ids 1 to 3 and 9 are fixed too, so call it at most once in a test.
    void seed();
    void run(const QString& sql, const QVariantList& values = {}) { runFixture(*m_w.db, sql, values); }

    // Declared before m_w so that it is destroyed after it: members go in reverse order, and the
    // window was set up from this environment.
    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestProgress::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestProgress::init()
{
    // QTest runs init() before each data row as well, so two rows of one test do not share a
    // window. If this check fails, the test function is skipped.
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
}

void TestProgress::cleanup()
{
    m_w.reset();
}

// Ann (player 1): Double 16 in three weeks, Any 20 in one; 501 games in two
// weeks; cricket in two weeks, and one game kept before marks were; 501
// matches of legs in two weeks; two games of Bob's 27 (their darts left
// out, so the practice figures stay as they are).
void TestProgress::seed()
{
    // Exactly seven days apart, so the dates fall in three different weeks whichever day a week
    // begins on.
    const char* const weeks[] = {"2025-03-04 20:00:00", "2025-03-11 20:00:00", "2025-03-18 20:00:00"};
    int id = 1;
    for (const char* when : weeks) {
        run(QStringLiteral("insert into statstargets (id, creationdate, players_id, targetValue, targetRing) values "
                           "(?, ?, 1, 16, 2)"),
            {id, QString::fromLatin1(when)});
        // The three darts of a week have the distances 4, 8 and 12, a mean of 8, and just the
        // first has the ring of the target, 2: one hit in three. Three weeks make nine darts, and
        // the one at Any 20 below makes the ten that the export tests count.
        for (int seq = 0; seq < 3; ++seq)
            run(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring) "
                               "values (1, ?, ?, 0, 0, ?, 16, ?)"),
                {id, seq, 4.0 * (seq + 1), seq == 0 ? 2 : 1});
        ++id;
    }
    run(QStringLiteral("insert into statstargets (id, creationdate, players_id, targetValue, targetRing) values "
                       "(9, '2025-03-05 20:00:00', 1, 20, 1)"));
    run(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring) values "
                       "(1, 9, 0, 0, 150, 0, 20, 1)"));
    // The last row has no marks, so it is the one game that the note on the cricket chart reports
    // as left out. The two cricket games with marks lie in different weeks, which is enough to
    // draw that chart.
    const char* const games =
        "insert into games (creationdate, players_id, gametype, skill, opponent, result, throws, points, bestset, "
        "outset, marks) values "
        "('2025-03-04 19:00:00', 1, 3, 2, 'Computer', 'W', 30, 501, 100, 40, null), "
        "('2025-03-12 19:00:00', 1, 3, 2, 'Computer', 'L', 27, 380, 100, 0, null), "
        "('2025-03-04 19:30:00', 1, 1, 2, 'Computer', 'W', 30, 0, 0, 0, 22), "
        "('2025-03-13 19:30:00', 1, 1, 2, 'Computer', 'L', 30, 0, 0, 0, 18), "
        "('2025-01-13 19:30:00', 1, 1, 2, 'Computer', 'L', 30, 0, 0, 0, null)";
    run(QString::fromLatin1(games));
    // Two matches of legs in two weeks, with their first nine and checkouts.
    run(QStringLiteral("insert into matches (creationdate, players_id, gametype, skill, opponent, result, legswon, "
                       "legslost, darts, points, firstninedarts, firstninepoints, checkouts, dartsatdouble) values "
                       "('2025-03-05 19:00:00', 1, 3, 2, 'Computer', 'W', 1, 0, 30, 501, 9, 150, 1, 4), "
                       "('2025-03-13 19:00:00', 1, 3, 2, 'Computer', 'L', 0, 1, 27, 380, 9, 120, 0, 3)"));
    run(QStringLiteral("insert into trainings (creationdate, players_id, kind, variant, score, darts) values "
                       "('2025-03-06 19:00:00', 1, 2, 0, 120, 63), ('2025-03-14 19:00:00', 1, 2, 0, 210, 63)"));
}

void TestProgress::theProgressItemChartsTheCurrentPlayersRecord()
{
    seed();
    // Shows that the callback ran at all: if no window opened, none of the checks inside it would
    // be there to fail.
    bool seen = false;
    whenModal<ProgressWindow>([&](ProgressWindow* window) {
        // A failing check leaves the lambda at once, so the closing sits in a guard. Without it
        // the modal window would stay open and trigger() would not return.
        const auto closeAtTheEnd = qScopeGuard([window] { window->close(); });
        seen = true;
        QTRY_VERIFY_WITH_TIMEOUT(!window->reading(), 10000);
        QStringList tabs;
        for (int i = 0; i < window->tabs()->count(); ++i)
            tabs << window->tabs()->tabText(i);
        QCOMPARE(tabs, (QStringList{"Practice Hits", "Practice Distance", "'01 Average", "'01 Games Won",
                                    "Cricket Marks", "'01 First Nine", "'01 Checkouts", "Training", "Matches"}));
        // Nine tabs but eight charts: the last tab, Matches, has none. An index below chartCount()
        // therefore names a tab and its chart alike, and the tests use 0 and 1 for practice, 2 for
        // the '01 average and 4 for cricket.
        QCOMPARE(window->chartCount(), 8);
        for (int i = 0; i < window->chartCount(); ++i)
            QVERIFY2(window->showsChart(i), qPrintable(tabs[i]));
        QCOMPARE(window->note(0), QString());
        QCOMPARE(window->note(4),
                 QStringLiteral("1 cricket game recorded before marks were kept is left out of this chart."));
        QCOMPARE(window->windowTitle(), QStringLiteral("Progress of Ann"));
    });
    m_w.main->menus().progress->trigger();
    QVERIFY(seen);
    QVERIFY(m_w.prompter->shown.isEmpty());
}

void TestProgress::withoutRecordsEveryTabSaysWhatItNeeds()
{
    bool seen = false;
    whenModal<ProgressWindow>([&](ProgressWindow* window) {
        const auto closeAtTheEnd = qScopeGuard([window] { window->close(); });
        seen = true;
        QTRY_VERIFY_WITH_TIMEOUT(!window->reading(), 10000);
        for (int i = 0; i < window->chartCount(); ++i) {
            QVERIFY(!window->showsChart(i));
            QVERIFY(window->message(i).startsWith(QStringLiteral("Not enough ")));
        }
        QCOMPARE(window->message(0), QStringLiteral("Not enough practice to draw this chart yet: it needs darts "
                                                    "from at least two weeks."));
        // With no practice there is just the entry for all areas; with the seeded records there
        // are three.
        QCOMPARE(window->areaList()->count(), 1);
    });
    m_w.main->menus().progress->trigger();
    QVERIFY(seen);
}

void TestProgress::choosingAnAreaNarrowsThePracticeCharts()
{
    seed();
    bool seen = false;
    whenModal<ProgressWindow>([&](ProgressWindow* window) {
        const auto closeAtTheEnd = qScopeGuard([window] { window->close(); });
        seen = true;
        QTRY_VERIFY_WITH_TIMEOUT(!window->reading(), 10000);
        QComboBox* areas = window->areaList();
        QStringList items;
        for (int i = 0; i < areas->count(); ++i)
            items << areas->itemText(i);
        // The order matters: the index 1 chosen below is Any 20 and 2 is Double 16, and
        // onlyTheLastAreaChosenWhileReadingIsShown() picks them by the same numbers.
        QCOMPARE(items, (QStringList{"All areas", "Any 20", "Double 16"}));
        // Any 20 was practised in one week only.
        areas->setCurrentIndex(1);
        // reading() is already true when setCurrentIndex() returns, so this wait cannot end on the
        // state left by the reading before.
        QTRY_VERIFY(!window->reading());
        QVERIFY(!window->showsChart(0));
        QVERIFY(!window->showsChart(1));
        // The '01 average comes from games, not from practice, so it keeps its chart when the
        // chosen area has too few weeks.
        QVERIFY(window->showsChart(2));
        areas->setCurrentIndex(2);
        QTRY_VERIFY(!window->reading());
        QVERIFY(window->showsChart(0));
        QVERIFY(window->showsChart(1));
    });
    m_w.main->menus().progress->trigger();
    QVERIFY(seen);
}

void TestProgress::theWindowOpensAtOnceAndShowsTheChartsWhenTheyAreRead()
{
    seed();
    // Built directly and shown without a modal loop, so the test decides when events run. Until
    // the first wait below, no result can reach the window.
    ProgressWindow window(*m_w.db, 1, QStringLiteral("Ann"), false, m_w.main.get());
    window.show();
    // Nothing has been read on the window's thread.
    QVERIFY(window.reading());
    for (int i = 0; i < window.chartCount(); ++i) {
        QVERIFY(!window.showsChart(i));
        QCOMPARE(window.message(i), QStringLiteral("Reading your darts..."));
    }
    QCOMPARE(window.areaList()->count(), 1);
    // Made before events are processed again, so the signal cannot be missed. Its count of 1
    // further down shows that all the charts arrive together, not with a signal each.
    QSignalSpy shown(&window, &ProgressWindow::chartsShown);
    for (int i = 0; i < window.chartCount(); ++i)
        QTRY_VERIFY_WITH_TIMEOUT(window.showsChart(i), 10000);
    QCOMPARE(shown.size(), 1);
    QVERIFY(!window.reading());
    QCOMPARE(window.areaList()->count(), 3);
    QVERIFY(m_w.prompter->shown.isEmpty());
}

void TestProgress::theChartsAreDarkOnADarkDesktop_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

void TestProgress::theChartsAreDarkOnADarkDesktop()
{
    QFETCH(bool, dark);
    seed();
    const QPalette before = QApplication::palette();
    // The palette belongs to the whole application and outlives the window, so it is put back even
    // when a check fails; later tests would otherwise run in the colours of this row.
    const auto restore = qScopeGuard([before] { QApplication::setPalette(before); });
    QApplication::setPalette(dark ? Application::darkPalette() : QApplication::style()->standardPalette());
    ProgressWindow window(*m_w.db, 1, QStringLiteral("Ann"), false, m_w.main.get());
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.showsChart(0), 10000);
    int charts = 0;
    for (QChartView* view : window.findChildren<QChartView*>()) {
        // A view without a series shows no chart, so its theme is not compared. The count after
        // the loop keeps the test from passing because every view was skipped.
        if (!view->chart() || view->chart()->series().isEmpty())
            continue;
        ++charts;
        QCOMPARE(view->chart()->theme(), dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    }
    QVERIFY(charts > 0);
    for (QLabel* l : window.findChildren<QLabel*>())
        QCOMPARE(l->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
}

void TestProgress::onlyTheLastAreaChosenWhileReadingIsShown()
{
    seed();
    ProgressWindow window(*m_w.db, 1, QStringLiteral("Ann"), false, m_w.main.get());
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(!window.reading(), 10000);
    // Any 20, one week, then at once Double 16, three weeks.
    window.areaList()->setCurrentIndex(1);
    // No event has been processed since the choice, so the next one is certain to be made while
    // the first reading is still under way.
    QVERIFY(window.reading());
    window.areaList()->setCurrentIndex(2);
    QTRY_VERIFY_WITH_TIMEOUT(!window.reading(), 10000);
    // The window can be done with Double 16 before the overtaken reading of Any 20 has ended.
    // Waiting for the workers and then running events for 50 ms gives that late result its chance
    // to arrive; if it were shown, charts 0 and 1 would be gone.
    waitForBackgroundWork();
    QTest::qWait(50);
    QVERIFY(window.showsChart(0));
    QVERIFY(window.showsChart(1));
    QVERIFY(window.showsChart(2));
}

void TestProgress::closingTheWindowWhileItReadsShowsNothing()
{
    seed();
    {
        // The inner block destroys the window in the middle of its reading. The waits after it let
        // the worker end and its events be delivered while the test is still there to notice a
        // message.
        ProgressWindow window(*m_w.db, 1, QStringLiteral("Ann"), false, m_w.main.get());
        window.show();
        QVERIFY(window.reading());
    }
    waitForBackgroundWork();
    QTest::qWait(50);
    QVERIFY(m_w.prompter->shown.isEmpty());
}

void TestProgress::theExportItemProposesANameAndWritesTheChosenFile()
{
    seed();
    const QString target = QDir(m_env->root()).filePath(QStringLiteral("chosen.csv"));
    QString proposed;
    whenModal<QFileDialog>([&](QFileDialog* dialog) {
        // value(0) gives an empty string when nothing is selected, so a missing proposal fails the
        // comparison after the dialog instead of reading past the list.
        proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // The name is typed, as the user would: the dialog selects the
        // proposed name again once it has read its folder in the background.
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        nameEdit->setText(target);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    m_w.main->menus().exportDarts->trigger();
    QCOMPARE(proposed, QStringLiteral("tavlo-Ann-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    // The export runs on a worker; its message comes once the file is whole.
    QTRY_VERIFY_WITH_TIMEOUT(!m_w.prompter->texts().isEmpty(), 10000);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The header and the ten practice darts.
    QCOMPARE(file.readAll().count("\r\n"), 11);
    QCOMPARE(m_w.prompter->texts(), QStringList{QStringLiteral("10 darts exported to\n%1")
                                                    .arg(QDir::toNativeSeparators(target))});
}

void TestProgress::anExportThatCannotBeWrittenSaysWhy()
{
    seed();
    const QString target = QDir(m_env->root()).filePath(QStringLiteral("no such folder/darts.csv"));
    // Empty until the callback has run, which tells an export still under way from each kind of
    // outcome.
    std::optional<DartExportOutcome> ended;
    startDartExport(m_w.main.get(), *m_w.prompter, m_w.db->fileName(), 1, QStringLiteral("Ann"), false, target,
                    [&](const DartExportOutcome& outcome) { ended = outcome; });
    // The export has started and is not waited for: how it went comes from
    // the event loop.
    QVERIFY(!ended);
    QVERIFY(m_w.prompter->shown.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), 20000);
    const DartExportOutcome outcome = *ended;
    QCOMPARE(outcome.kind, DartExportOutcome::Failed);
    QCOMPARE(m_w.prompter->shown.size(), 1);
    QCOMPARE(m_w.prompter->last().kind, Shown::Error);
    // The reason for the failure stands between the fixed beginning and the fixed end of the text
    // and is left uncompared.
    QVERIFY(m_w.prompter->last().text.startsWith(
        QStringLiteral("The darts could not be exported to\n%1\n\n").arg(QDir::toNativeSeparators(target))));
    QVERIFY(m_w.prompter->last().text.endsWith(QStringLiteral("\n\nNo file was written.")));
    QVERIFY(!QFileInfo::exists(QDir(m_env->root()).filePath(QStringLiteral("no such folder"))));
}

// A quick export ends before its progress box would show; the box must not
// come up later, over the message that tells how it went, while that
// message waits for OK.
void TestProgress::noProgressBoxIsLeftOverTheMessageOfAFinishedExport()
{
    seed();
    // Counts visible boxes only. One that exists but is still waiting to show is not counted,
    // which is why a wait comes before each count.
    const auto shownProgressBoxes = [] {
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible())
                ++shown;
        return shown;
    };
    // No count can be -1, so the later comparison with 0 also fails when the message was never
    // shown.
    int boxesOverTheMessage = -1;
    m_w.prompter->onShow = [&](const Shown&) {
        // Longer than the box waits before it shows.
        QTest::qWait(800);
        boxesOverTheMessage = shownProgressBoxes();
    };
    const QString target = QDir(m_env->root()).filePath(QStringLiteral("quick.csv"));
    std::optional<DartExportOutcome> ended;
    startDartExport(m_w.main.get(), *m_w.prompter, m_w.db->fileName(), 1, QStringLiteral("Ann"), false, target,
                    [&](const DartExportOutcome& outcome) { ended = outcome; });
    // The export has started and is not waited for: how it went comes from
    // the event loop.
    QVERIFY(!ended);
    QVERIFY(m_w.prompter->shown.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), 20000);
    const DartExportOutcome outcome = *ended;
    // The callback refers to locals of this function while the prompter lives on in m_w, so it is
    // removed before they go out of scope.
    m_w.prompter->onShow = {};
    QCOMPARE(outcome.kind, DartExportOutcome::Written);
    QCOMPARE(m_w.prompter->texts(),
             QStringList{QStringLiteral("10 darts exported to\n%1").arg(QDir::toNativeSeparators(target))});
    QCOMPARE(boxesOverTheMessage, 0);
    QTest::qWait(800);
    QCOMPARE(shownProgressBoxes(), 0);
}

void TestProgress::theProposedNameHoldsNoCharacterAFileNameMayNot_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("name");
    QTest::newRow("a plain name is kept") << "Ann" << "tavlo-Ann-2025-03-04.csv";
    // Character by character, the slash, the colon and both quotes each become a dash while the
    // space stays: A/B: "C" gives A-B- -C-. The dash before the date then makes two in a row after
    // the C.
    QTest::newRow("slashes, colons and quotes become dashes") << "A/B: \"C\"" << "tavlo-A-B- -C--2025-03-04.csv";
    QTest::newRow("a name of blanks becomes player") << "  " << "tavlo-player-2025-03-04.csv";
}

void TestProgress::theProposedNameHoldsNoCharacterAFileNameMayNot()
{
    QFETCH(QString, player);
    QFETCH(QString, name);
    QCOMPARE(defaultExportFileName(player, QDate(2025, 3, 4)), name);
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
