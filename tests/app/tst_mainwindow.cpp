// The main window: its look, panels, menus, mode switching, units, Reset
// Stats, the alert box and the About box, through the real widgets.

#include "app/aboutdialog.h"
#include "app/alertbox.h"
#include "app/application.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "base/look.h"
#include "app/modeswitch.h"
#include "board/elidedlabel.h"
#include "app/settings.h"
#include "app/widgetprompter.h"
#include "base/sharedstate.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/playpanel.h"
#include "net/opponentdialog.h"
#include "opponent/skillprofile.h"
#include "practice/practicepanel.h"
#include "review/reviewpanel.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "support/backgroundjobs.h"
#include "support/fakeprompter.h"
#include "support/modal.h"
#include "support/testenv.h"
#include "support/windowundertest.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Takes the caption by value because QString::remove edits in place, so the caller's string stays
// as it was. "&File" becomes "File".
QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// Lists the menu's own entries in order, leaving out separators. A submenu appears as its caption
// alone, since its entries are not descended into.
QStringList captionsOf(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions()) {
        if (!a->isSeparator())
            out << plain(a->text());
    }
    return out;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each row of its data, so
// every row gets a freshly shown window with a player. Only the environment made in initTestCase()
// lasts for the whole run, and what a test leaves there can be met by a later one.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theWindowHasItsCaptionFixedSizeAndLayout();
    void theMenusHaveTheirCaptionsInOrder();
    // A slot ending in _data is not run as a test: Qt Test pairs it by name with the slot without
    // the ending, so the two must be renamed together.
    void everyPanelHasItsCaptionsAndNamedControls_data();
    void everyPanelHasItsCaptionsAndNamedControls();
    void everyControlIsNamedForAssistiveTools();
    void eachModeShowsExactlyItsPanel();
    void theSkillYouNeedsTwoHundredSamples_data();
    void theSkillYouNeedsTwoHundredSamples();
    void leavingAGameForPracticeNeedsAYes();
    void reviewFromPracticeAsksNothing();
    void unitsChangeTheSettingAndTheNextModeSwitch();
    void resetStatsAnsweredNoDeletesNothing();
    void resetStatsDeletesOnlyTheCurrentPlayersRecords();
    void resetStatsOfAPlayerAnotherCopyDeletedSaysSoOnceAndDeletesNothing();
    void rowsLeftByAPurgeThatEndedWithTheProgramGoAtTheNextStart();
    void theAlertBoxShowsItsMessageNearTheBottomLeft();
    void typedNamesAreShownAsPlainTextExactly_data();
    void typedNamesAreShownAsPlainTextExactly();
    void everyLabelOfTheWindowAndItsDialogsIsPlainText();
    void messageBoxesShowTheirTextsAsPlainText_data();
    void messageBoxesShowTheirTextsAsPlainText();
    void theAboutBoxShowsTheVersionAndCloses();
    void systemInfoStartsAProgramFoundOnThePath();
    void systemInfoWithoutAProgramSaysSo();
    void helpOpensTheHelpPage();

private:
    // Returns the new player's id, or 0 if the store could not add the name.
    int addPlayer(const QString& name);
    void addPracticeDistances(int playerId, int count);
    // Gives the first column of the first row as a number, which suits counts and ids. See the
    // definition for what failure returns.
    int rows(const QString& sql, const QVariantList& values = {});

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the window is set up from this environment.
    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestMainWindow::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestMainWindow::init()
{
    // If this fails, Qt Test skips the test function, so the tests can use the window and its
    // player without checking for them again.
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
}

void TestMainWindow::cleanup()
{
    m_w.reset();
}

int TestMainWindow::addPlayer(const QString& name)
{
    return m_w.store->addPlayer(name).value_or(0);
}

// Practice darts with count distinct distances (one target holds them all).
void TestMainWindow::addPracticeDistances(int playerId, int count)
{
    // The asserts in this helper return only from the helper. A failure is still recorded against
    // the running test, but the caller goes on with its next line. With a count of 0 the target
    // row is still written, only without darts.
    QVERIFY(m_w.db->run("insert into statstargets (creationdate, players_id, targetValue, targetRing) "
                      "values ('2026-12-18 10:00:00', ?, 20, 1)", {playerId}));
    // Takes the highest id as that of the row just inserted, which holds as long as ids grow and
    // nothing else adds a target in between.
    const int target = rows("select max(id) from statstargets");
    // One transaction for all the darts spares a commit for each of up to 200 rows. The first
    // insert that fails stops the loop and returns false.
    QVERIFY(m_w.db->inTransaction([&] {
        for (int i = 0; i < count; ++i) {
            // The distances rise in steps of one eighth: i = 0 gives 1.0, i = 1 gives 1.125 and i
            // = 199 gives 25.875. Eighths are exact in binary, so no two of them can round to the
            // same value. The position stays the same for each dart.
            if (!m_w.db->run("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring) "
                           "values (?, ?, 0, 0, 150, ?, 20, 1)", {playerId, target, 1.0 + i / 8.0}))
                return false;
        }
        return true;
    }));
}

int TestMainWindow::rows(const QString& sql, const QVariantList& values)
{
    // A failed query and a result without rows both give -1, which no count can equal, so a broken
    // statement cannot pass for "nothing found". A null value reads as 0, as with max(id) over an
    // empty table.
    auto q = m_w.db->run(sql, values);
    return q && q->next() ? q->value(0).toInt() : -1;
}

void TestMainWindow::theWindowHasItsCaptionFixedSizeAndLayout()
{
    QCOMPARE(m_w.main->windowTitle(), QStringLiteral("Quorvane Tavlo!"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(m_w.main->minimumSize(), m_w.main->maximumSize());
    // The central widget is measured rather than the window, whose height can also include the
    // menu bar.
    QCOMPARE(m_w.main->centralWidget()->size(), QSize(751, 531));

    const QRect panel(4, 4, 215, 523);
    // All three panels share one rectangle, so they lie on top of each other and the modes must
    // show just one at a time.
    QCOMPARE(m_w.main->parts().play->geometry(), panel);
    QCOMPARE(m_w.main->parts().practice->geometry(), panel);
    QCOMPARE(m_w.main->parts().review->geometry(), panel);
    const QRect board = m_w.main->parts().board->geometry();
    QCOMPARE(board.size(), QSize(520, 520));
    // QRect::right() is left + width - 1, here 4 + 215 - 1 = 218. The board's left edge must
    // therefore be at 219 or more, and with a width of 520 at most at 231 to end before 751.
    QVERIFY(board.left() > panel.right());
    QVERIFY(board.right() < 751 && board.bottom() < 531);

    const auto* brand = m_w.main->parts().board->findChild<QLabel*>("brandLabel");
    const auto* version = m_w.main->parts().board->findChild<QLabel*>("versionLabel");
    QVERIFY(brand && version);
    QCOMPARE(brand->text(), QStringLiteral("\"Tavlo!\""));
    QCOMPARE(version->text(), QStringLiteral("v1.0.4"));
    QVERIFY(brand->font().bold() && brand->font().italic());
    QVERIFY(brand->geometry().top() < version->geometry().top());
    QVERIFY(brand->geometry().right() < 120 && version->geometry().bottom() < 60);

    // The colours as the user sees them.
    const QImage shot = m_w.main->grab().toImage();
    // The picture covers the whole window, so points given in the central widget's coordinates
    // have to be shifted by where that widget begins.
    const QPoint offset = m_w.main->centralWidget()->mapTo(m_w.main.get(), QPoint(0, 0));
    // This point lies outside the panels, which start at (4, 4), so it shows the window's own
    // background. The next one lies inside the panel rectangle, which spans 4 to 218 across and 4
    // to 526 down.
    QCOMPARE(shot.pixelColor(offset + QPoint(1, 1)), QColor(0x40, 0x00, 0x00));
    QCOMPARE(shot.pixelColor(offset + QPoint(100, 480)), QColor(0x40, 0x40, 0x00));
    const QWidget* game = m_w.main->parts().play->gameChoiceGroup();
    // Sampled close to the lower right corner of the group, where its background shows.
    QCOMPARE(shot.pixelColor(game->mapTo(m_w.main.get(), QPoint(game->width() - 4, game->height() - 3))),
             look::groupBackground);
    const QWidget* start = m_w.main->parts().play->startButton();
    // Sampled near the left edge at half height, away from the centred caption, whose pixels would
    // give another colour.
    QCOMPARE(shot.pixelColor(start->mapTo(m_w.main.get(), QPoint(5, start->height() / 2))), QColor(0xff, 0xc0, 0x80));
}

void TestMainWindow::theMenusHaveTheirCaptionsInOrder()
{
    QStringList menus;
    QList<QMenu*> popups;
    // Captions and popups are gathered in the same pass, so popups[n] belongs to the n-th caption.
    for (QAction* a : m_w.main->menuBar()->actions()) {
        menus << plain(a->text());
        popups << a->menu();
        // Checked on the raw text, because plain() takes the ampersand away.
        QVERIFY2(a->text().contains('&'), "every menu has a keyboard mnemonic");
    }
    // Comes before the popups are indexed: a failing compare returns here, so popups[4] is not
    // reached with fewer than five menus.
    QCOMPARE(menus, (QStringList{"File", "Edit", "Mode", "Options", "Help"}));
    QCOMPARE(captionsOf(popups[0]), (QStringList{"Export Darts...", "Exit"}));
    QCOMPARE(captionsOf(popups[1]), (QStringList{"Undo Turn", "Redo Turn"}));
    QCOMPARE(captionsOf(popups[2]), (QStringList{"Practice Mode", "Review Mode", "Play Mode", "Progress...",
                                                "Match Summary..."}));
    // This window has no voice: the caller's note says so.
    QCOMPARE(captionsOf(popups[3]), (QStringList{"Change Player...", "Add/Edit Players...", "Use Inches",
                                                "Use Centimeters", "Language", "Call Scores", "Caller Voice...",
                                                "(Caller off: No speech engine is installed.)", "Sound Effects",
                                                "Reset Stats", "Close Net Connection", "Show Chat Window"}));
    QCOMPARE(captionsOf(popups[4]), (QStringList{"Tavlo! Help", "About Tavlo!"}));
    // Undo follows the platform's standard key, while Redo below is fixed at Ctrl+Shift+Z whatever
    // the platform's own redo key is.
    QCOMPARE(m_w.main->menus().undoTurn->shortcut(), QKeySequence(QKeySequence::Undo));
    QVERIFY(!m_w.main->menus().undoTurn->isEnabled());
    QCOMPARE(m_w.main->menus().redoTurn->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QVERIFY(!m_w.main->menus().redoTurn->isEnabled());

    // The item of the current mode is both ticked and disabled, and the window starts in Play
    // mode. The same rule is checked for each mode in eachModeShowsExactlyItsPanel().
    QVERIFY(m_w.main->menus().playMode->isChecked() && !m_w.main->menus().playMode->isEnabled());
    QVERIFY(!m_w.main->menus().practiceMode->isChecked() && m_w.main->menus().practiceMode->isEnabled());
    QVERIFY(!m_w.main->menus().closeNet->isEnabled());
    QVERIFY(!m_w.main->menus().showChat->isEnabled());
    QCOMPARE(m_w.main->menus().showChat->shortcut(), QKeySequence(Qt::Key_F8));
    // One key bound both to this item and to the platform's standard Copy would be ambiguous, so
    // all the Copy bindings are looked through, not just the first.
    QVERIFY(!QKeySequence::keyBindings(QKeySequence::Copy).contains(m_w.main->menus().showChat->shortcut()));
    QVERIFY(m_w.main->menus().useInches->isChecked() && !m_w.main->menus().useCentimeters->isChecked());
}

void TestMainWindow::everyPanelHasItsCaptionsAndNamedControls_data()
{
    // "panel" is the object name of the group box and "caption" its title. "texts" are captions
    // that must appear somewhere inside it, and "names" are object names of widgets that must
    // exist in it.
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("play") << "playPanel" << "Play Mode"
                          << QStringList{"Game", "Cricket", "301", "501", "Cricket Options", "Simple", "Standard",
                                         "Keep Target Stats", "'01 Options", "Double In", "Double Out", "Opponent",
                                         "Computer", "Human/Network", "Skill", "B-Player", "A-Player", "Master",
                                         "\"You\"", "Mood Factor", "-50%", "+50%", "Cricket Score", "301 Score",
                                         "Bull", "20", "15", "Total Pts:", "Start Game", "Quit Game"}
                          << QStringList{"gameChoiceGroup", "cricketOptionsGroup", "x01OptionsGroup",
                                         "opponentChoiceGroup", "skillChoiceGroup", "youSamplesNotice",
                                         "youSamplesLabel", "moodGroup", "moodSlider", "cricketScoreGroup",
                                         "x01ScoreGroup", "opponentCricketName", "playerCricketName",
                                         "opponentMarks_6", "playerPoints_0", "opponentTotal", "opponentX01Name",
                                         "opponentScoreColumn", "playerScoreColumn", "gameText", "greetingLabel",
                                         "startButton", "quitButton", "doubleInBox", "keepX01StatsBox",
                                         "skillButton_3"};
    QTest::newRow("practice") << "practicePanel" << "Practice Mode"
                              << QStringList{"Set Results", "Radial dist:", "Angle:", "Score:", "3-Dart avg. dist:",
                                             "Geom. Avg. dist:", "Grouping dist:", "Running Totals",
                                             "Pct. all targets hit:", "Pct. \"Anys\" hit:", "Pct. doubles hit:",
                                             "Pct. triples hit:", "Pct. this target hit:",
                                             "Avg. dist. to any target:", "Avg. dist. to this target:",
                                             "Select Target or use \"Random\"", "Ring:", "Go"}
                              << QStringList{"instructionLabel", "ringList", "numberList", "goButton",
                                             "distanceLabel_2", "angleLabel_0", "scoreLabel_1",
                                             "averageDistanceLabel", "geometricDistanceLabel",
                                             "groupingDistanceLabel", "allHitLabel", "averageToThisLabel"};
    QTest::newRow("review") << "reviewPanel" << "Review Mode"
                            << QStringList{"Select scoring area to view by clicking on the corresponding section "
                                           "of the dartboard image.",
                                           "Scoring Area", "# darts thrown:", "# Hits:", "Hit Pctg:",
                                           "Avg. Dist to Target:", "More Info",
                                           "Red pips mark darts thrown during game play.",
                                           "Black pips mark darts thrown during practice.", "Your Skill factors",
                                           "r1: ", "r4: ", "Wildness: ", "Insufficent to create profile."}
                            << QStringList{"areaGroup_0", "areaGroup_1", "areaGroup_2", "dartCountLabel_0",
                                           "hitCountLabel_1", "hitPercentLabel_2", "areaDistanceLabel_0",
                                           "sampleCountLabel", "skillRadiusLabel_3", "wildnessLabel",
                                           "lowSamplesNotice"};
}

void TestMainWindow::everyPanelHasItsCaptionsAndNamedControls()
{
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, names);
    // Looked up by object name at any depth, so the test does not depend on how the panels are
    // nested or on whether the panel is visible now.
    auto* frame = m_w.main->findChild<QGroupBox*>(panel);
    QVERIFY(frame);
    QCOMPARE(frame->title(), caption);

    QStringList shown;
    // Labels, buttons and group titles go into one list, so a row need not say which kind of
    // widget carries a text. The texts are taken raw, with any ampersand still in them.
    for (const QLabel* l : frame->findChildren<QLabel*>())
        shown << l->text();
    for (const QAbstractButton* b : frame->findChildren<QAbstractButton*>())
        shown << b->text();
    for (const QGroupBox* g : frame->findChildren<QGroupBox*>())
        shown << g->title();
    // The list is searched for whole entries, not for parts of them, which is why a text such as
    // "r1: " carries its trailing space. Further texts in the panel do no harm, and a repeated
    // text needs to be found only once.
    for (const QString& text : texts)
        QVERIFY2(shown.contains(text), qPrintable(text));
    for (const QString& name : names)
        QVERIFY2(frame->findChild<QWidget*>(name), qPrintable(name));
}

void TestMainWindow::everyControlIsNamedForAssistiveTools()
{
    // Asks for the name through the accessibility interface, which is what a screen reader is
    // told, instead of reading the widget's property. An object without an interface gives an
    // empty name.
    const auto nameOf = [](QObject* o) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
        return iface ? iface->text(QAccessible::Name) : QString();
    };
    QCOMPARE(nameOf(m_w.main->parts().board), QStringLiteral("Dartboard"));
    // The casts give the braced list a single element type, without which the loop could not
    // deduce one from three different panel classes.
    for (QWidget* panel : {static_cast<QWidget*>(m_w.main->parts().play), static_cast<QWidget*>(m_w.main->parts().practice),
                           static_cast<QWidget*>(m_w.main->parts().review)}) {
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            QCOMPARE(nameOf(b), plain(b->text()));
        for (QGroupBox* g : panel->findChildren<QGroupBox*>())
            QCOMPARE(nameOf(g), g->title());
        // A drop-down list is announced with its caption label (on Linux
        // through the label relation, its name being its current entry).
        for (QComboBox* c : panel->findChildren<QComboBox*>()) {
            // Follows the label relation from the list to the widgets that describe it and
            // collects their names, since the list's own name may be its current entry.
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
            QStringList labels;
            for (const auto& [other, relation] : iface->relations(QAccessible::Label))
                labels << other->text(QAccessible::Name);
            // The second condition matters because an empty accessible name could match a label
            // that is empty too.
            QVERIFY2(labels.contains(c->accessibleName()) && !c->accessibleName().isEmpty(),
                     qPrintable(c->objectName()));
        }
        // A slider has no text of its own to compare with, so the expected name is written out.
        for (QSlider* s : panel->findChildren<QSlider*>())
            QCOMPARE(nameOf(s), QStringLiteral("Mood Factor"));
    }
    QCOMPARE(m_w.main->parts().practice->ringList()->accessibleName(), QStringLiteral("Ring:"));
}

void TestMainWindow::eachModeShowsExactlyItsPanel()
{
    struct Case {
        QAction* item;
        Mode mode;
        QWidget* panel;
    };
    // Play comes last because the window starts in Play mode: in this order each trigger is a real
    // change of mode, and the loop ends where it began.
    const Case cases[] = {{m_w.main->menus().practiceMode, Mode::Practice, m_w.main->parts().practice},
                          {m_w.main->menus().reviewMode, Mode::Review, m_w.main->parts().review},
                          {m_w.main->menus().playMode, Mode::Play, m_w.main->parts().play}};
    QWidget* panels[] = {m_w.main->parts().practice, m_w.main->parts().review, m_w.main->parts().play};
    for (const Case& c : cases) {
        c.item->trigger();
        QCOMPARE(m_w.state->currentMode, c.mode);
        // Every panel is looked at after each switch, not just the new one, so a panel left
        // visible or enabled from the mode before is caught.
        for (QWidget* p : panels) {
            QCOMPARE(p->isVisible(), p == c.panel);
            QCOMPARE(p->isEnabled(), p == c.panel);
        }
        for (const Case& other : cases) {
            QCOMPARE(other.item->isChecked(), other.mode == c.mode);
            QCOMPARE(other.item->isEnabled(), other.mode != c.mode);
        }
        // Right after a switch the board takes clicks only in Review, where they choose a scoring
        // area. In Practice the darts start with the Go button, as
        // unitsChangeTheSettingAndTheNextModeSwitch() does it.
        QCOMPARE(m_w.main->parts().board->takesClicks(), c.mode == Mode::Review);
        QVERIFY(!m_w.main->parts().board->hoverLabel()->isVisible());
        QVERIFY(!m_w.main->parts().board->roundTitleLabel()->isVisible());
    }
    // The loop has visited Practice once and ended in Play, so this second entry checks that the
    // starting texts and counters are in place again.
    m_w.main->menus().practiceMode->trigger();
    QCOMPARE(m_w.main->parts().practice->instructionLabel()->text(), QStringLiteral("Click \"Go\" to begin"));
    QCOMPARE(m_w.main->parts().practice->ringList()->currentText(), QStringLiteral("-- Random --"));
    QCOMPARE(m_w.main->parts().practice->numberList()->currentText(), QStringLiteral("-- Random --"));
    QCOMPARE(m_w.main->parts().counting.countdownNext, 21);
    QCOMPARE(m_w.main->parts().counting.countupNext, 1);
}

void TestMainWindow::theSkillYouNeedsTwoHundredSamples_data()
{
    QTest::addColumn<int>("samples");
    // The rows sit on both sides of the limit: 199 must still be refused and 200 must be enough.
    // The row with 0 covers a player without any darts.
    QTest::newRow("none") << 0;
    QTest::newRow("199") << 199;
    QTest::newRow("200") << 200;
}

void TestMainWindow::theSkillYouNeedsTwoHundredSamples()
{
    QFETCH(int, samples);
    // The darts go straight into the database, so the window learns of them only through the mode
    // switches below. They have to be written before the first switch.
    addPracticeDistances(m_w.state->currentPlayerId, samples);
    // Another player's darts never count.
    addPracticeDistances(addPlayer("Bob"), 50);
    const bool enough = samples >= 200;

    m_w.main->menus().reviewMode->trigger();
    PlayPanel* play = m_w.main->parts().play;
    ReviewPanel* review = m_w.main->parts().review;
    QCOMPARE(review->sampleCountLabel()->text(), QStringLiteral("(%1 samples)").arg(samples));
    QCOMPARE(review->lowSamplesNotice()->isVisible(), !enough);

    // The window was in Play before the darts existed, so the test goes to Review and comes back
    // to have the Play panel show the new count.
    m_w.main->menus().playMode->trigger();
    QCOMPARE(play->skillButton(3)->isEnabled(), enough);
    QCOMPARE(play->youSamplesNotice()->isVisible(), !enough);
    // With 199 samples the notice reads "1 more samples needed." and with none "200 more samples
    // needed."
    if (!enough)
        QCOMPARE(play->youSamplesLabel()->text(), QStringLiteral("%1 more samples needed.").arg(200 - samples));
}

void TestMainWindow::leavingAGameForPracticeNeedsAYes()
{
    QTest::mouseClick(m_w.main->parts().play->startButton(), Qt::LeftButton);
    // Kept so that the phase can be compared after the refusal: the game must stand exactly where
    // it was, not merely still be running.
    const MatchPhase underWay = m_w.main->parts().match.phase;
    QVERIFY(m_w.main->parts().match.gameUnderWay());
    // The answer has to be in place before the trigger, since the question is asked and answered
    // while the trigger runs.
    m_w.prompter->answers = {false};
    m_w.main->menus().practiceMode->trigger();
    QCOMPARE(m_w.prompter->last().title, QStringLiteral("Quit Game?"));
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("Quit game in progress?"));
    QCOMPARE(m_w.state->currentMode, Mode::Play);
    QCOMPARE(m_w.main->parts().match.phase, underWay);
    // A checkable action changes its own tick when triggered, so after a "no" the ticks have to be
    // put back to match the mode that stayed.
    QVERIFY(m_w.main->menus().playMode->isChecked() && !m_w.main->menus().practiceMode->isChecked());
    QVERIFY(m_w.main->parts().play->isVisible());

    m_w.prompter->answers = {true};
    m_w.main->menus().practiceMode->trigger();
    QCOMPARE(m_w.state->currentMode, Mode::Practice);
    QVERIFY(!m_w.main->parts().match.gameUnderWay());
    QVERIFY(m_w.main->parts().practice->isVisible());
    // Two questions in all, one for each attempt: saying yes brings up no further message.
    QCOMPARE(m_w.prompter->shown.size(), 2);
}

void TestMainWindow::reviewFromPracticeAsksNothing()
{
    m_w.main->menus().practiceMode->trigger();
    m_w.main->menus().reviewMode->trigger();
    QCOMPARE(m_w.state->currentMode, Mode::Review);
    // No game is under way here, so neither the switch to Practice nor the one to Review may ask;
    // the empty list covers both.
    QVERIFY(m_w.prompter->shown.isEmpty());
}

void TestMainWindow::unitsChangeTheSettingAndTheNextModeSwitch()
{
    // The choice is checked in three places: the shared state, the ticks in the menu and the
    // stored setting. Any one of them could be right while the others lag behind.
    m_w.main->menus().useCentimeters->trigger();
    QVERIFY(m_w.state->useCentimeters);
    QVERIFY(m_w.main->menus().useCentimeters->isChecked() && !m_w.main->menus().useInches->isChecked());
    QCOMPARE(settings::readSetting("Units"), QStringLiteral("cm"));
    // A dart thrown in the mode switched to afterwards reads its distance in cm.
    m_w.main->menus().practiceMode->trigger();
    PracticePanel* practice = m_w.main->parts().practice;
    // Go starts the set, so that the click on the board below counts as a thrown dart.
    QTest::mouseClick(practice->goButton(), Qt::LeftButton);
    BoardPicture* board = m_w.main->parts().board;
    // Turns a position in board coordinates into a pixel of the picture, rounded to whole pixels,
    // so the test does not depend on the picture's scale.
    const QPoint dart = boardToPicture({0, 150}).toPoint();
    QTest::mouseMove(board, dart);
    QTest::mouseClick(board, Qt::LeftButton, {}, dart);
    // Only the unit is compared. The target is left at "-- Random --", so the distance itself
    // differs from run to run.
    QVERIFY2(practice->distanceLabel(0)->text().endsWith(QStringLiteral(" cm")),
             qPrintable(practice->distanceLabel(0)->text()));

    // Switching back shows that the choice works in both directions and that the stored value is
    // overwritten.
    m_w.main->menus().useInches->trigger();
    QVERIFY(!m_w.state->useCentimeters);
    QVERIFY(m_w.main->menus().useInches->isChecked() && !m_w.main->menus().useCentimeters->isChecked());
    QCOMPARE(settings::readSetting("Units"), QStringLiteral("in"));
}

void TestMainWindow::resetStatsAnsweredNoDeletesNothing()
{
    addPracticeDistances(m_w.state->currentPlayerId, 3);
    m_w.prompter->answers = {false};
    m_w.main->menus().resetStats->trigger();
    // Gives any deletion that had been started time to finish, so that it would show in the count
    // below.
    letBackgroundWorkEnd();
    QCOMPARE(m_w.prompter->shown.size(), 1);
    QCOMPARE(m_w.prompter->last().title, QStringLiteral("Delete All Statistics?"));
    // The line break and the two spaces after the full stop are part of the expected text.
    QCOMPARE(m_w.prompter->last().text,
             QStringLiteral("This action will permanently delete all the statistics collected\nfor Ann and cannot "
                            "be undone.  Are you sure you want to do this?"));
    QCOMPARE(rows("select count(*) from statsthrows"), 3);
}

void TestMainWindow::resetStatsDeletesOnlyTheCurrentPlayersRecords()
{
    const int bob = addPlayer("Bob");
    const int ann = m_w.state->currentPlayerId;
    addPracticeDistances(ann, 3);
    addPracticeDistances(bob, 4);
    m_w.prompter->answers = {true};
    m_w.main->menus().resetStats->trigger();
    letBackgroundWorkEnd();
    // The question came first; the last thing shown must be the plain message that follows a
    // successful deletion, not an error.
    QCOMPARE(m_w.prompter->last().kind, Shown::Message);
    QCOMPARE(m_w.prompter->last().text, QStringLiteral("All statistics deleted for Ann"));
    // Ann goes on, under a new id with nothing recorded; the rows of her
    // old one are removed while the window goes on.
    const int annNow = m_w.state->currentPlayerId;
    // The new id must not be Bob's either, or Ann would take over his records.
    QVERIFY(annNow != ann && annNow != bob);
    QCOMPARE(m_w.state->currentPlayerName, QStringLiteral("Ann"));
    QCOMPARE(rows("select count(*) from players where id = ? and name = 'Ann'", {annNow}), 1);
    QCOMPARE(rows("select count(*) from statsthrows where players_id = ?", {annNow}), 0);
    // These counts are polled because the old rows are removed in the background. The checks above
    // are not polled: the new player record must be in place at once.
    QTRY_COMPARE(rows("select count(*) from statsthrows where players_id = ?", {ann}), 0);
    QTRY_COMPARE(rows("select count(*) from statstargets where players_id = ?", {ann}), 0);
    QTRY_COMPARE(rows("select count(*) from retiredplayers"), 0);
    // Checked after the removal has ended, since an earlier look could pass before a wrong
    // deletion reached Bob's rows.
    QCOMPARE(rows("select count(*) from statsthrows where players_id = ?", {bob}), 4);
    // Still two players: Ann's new record replaces the old one and does not stand beside it.
    QCOMPARE(rows("select count(*) from players"), 2);
}

void TestMainWindow::resetStatsOfAPlayerAnotherCopyDeletedSaysSoOnceAndDeletesNothing()
{
    const int bob = addPlayer("Bob");
    const int ann = m_w.state->currentPlayerId;
    addPracticeDistances(bob, 4);
    {
        // Another copy of Tavlo! on the same file deletes Ann, who is still
        // current here.
        Database other;
        // A second connection to the same file plays the other copy. It is closed at the end of
        // the block, before the window is asked to reset anything.
        QVERIFY(other.open(m_env->databaseFile(), nullptr));
        PlayerStore otherStore(other);
        // An empty starter keeps this store from launching the background removal of the deleted
        // player's rows.
        otherStore.setPurgeStarter([] {});
        QVERIFY(otherStore.deletePlayer(ann));
    }
    m_w.prompter->answers = {true};
    m_w.main->menus().resetStats->trigger();
    letBackgroundWorkEnd();
    QCOMPARE(m_w.prompter->shown.size(), 2); // the question, then why nothing was done
    QCOMPARE(m_w.prompter->last().kind, Shown::Error);
    QCOMPARE(m_w.prompter->last().text, playerGoneMessage());
    // The window keeps the id it had: the refusal gives Ann no new one.
    QCOMPARE(m_w.state->currentPlayerId, ann);
    // Only Bob is left. The reset must not bring Ann back by writing a new record for her.
    QCOMPARE(rows("select count(*) from players"), 1);
    QCOMPARE(rows("select count(*) from statsthrows where players_id = ?", {bob}), 4);
}

void TestMainWindow::rowsLeftByAPurgeThatEndedWithTheProgramGoAtTheNextStart()
{
    const int bob = addPlayer("Bob");
    addPracticeDistances(bob, 4);
    // The window goes first while the database stays open, as if the program had ended and only
    // its data remained.
    m_w.main.reset();
    {
        PlayerStore deferred(*m_w.db);
        // The deletion is done but its removal of rows never begins, which leaves the same state
        // as a program that ended in between.
        deferred.setPurgeStarter([] {});
        QVERIFY(deferred.deletePlayer(bob));
    }
    // Makes sure that the darts are really still there; otherwise the checks after the new start
    // would prove nothing.
    QCOMPARE(rows("select count(*) from statsthrows where players_id = ?", {bob}), 4);
    // Opening the main window again stands for the next start, which has to pick up the unfinished
    // removal by itself.
    m_w.showMainWindow();
    QTRY_COMPARE(rows("select count(*) from statsthrows where players_id = ?", {bob}), 0);
    QTRY_COMPARE(rows("select count(*) from retiredplayers"), 0);
}

void TestMainWindow::theAlertBoxShowsItsMessageNearTheBottomLeft()
{
    AlertBox box(m_w.main.get());
    QCOMPARE(box.windowTitle(), QStringLiteral("Quorvane"));
    QString shownText, shownTitle;
    QPoint shownAt;
    QSize shownSize;
    int shownOuterHeight = 0;
    // Has to be set up before alert(), which does not return until the box is closed. The function
    // runs while the box is open, notes what can be seen and then clicks OK, which lets alert()
    // return.
    whenModal<AlertBox>([&](AlertBox* b) {
        shownText = b->messageLabel()->text();
        shownTitle = b->windowTitle();
        // The position and outer height include the frame drawn by the window system, while size()
        // is the inside alone.
        shownAt = b->frameGeometry().topLeft();
        shownSize = b->size();
        shownOuterHeight = b->frameGeometry().height();
        QTest::mouseClick(b->okButton(), Qt::LeftButton);
    });
    // The message comes first and the title second, and the title replaces the "Quorvane" checked
    // above for this showing.
    box.alert(QStringLiteral("Darts Confirmed."), QStringLiteral("Thank You"));
    QCOMPARE(shownText, QStringLiteral("Darts Confirmed."));
    QCOMPARE(shownTitle, QStringLiteral("Thank You"));
    QVERIFY(!box.isVisible());
    QCOMPARE(shownSize, QSize(176, 88));
    const QRect main = m_w.main->frameGeometry();
    QCOMPARE(shownAt.x(), main.left() + 23);
    // The lower outer edge of the box lies 60 pixels above that of the window. With a window at
    // top 100 and 600 high, that is 640. Top plus height is used because QRect::bottom() is one
    // less.
    QCOMPARE(shownAt.y() + shownOuterHeight, main.top() + main.height() - 60);
    QVERIFY(box.messageLabel()->wordWrap());
    // Masked, because the alignment can also hold a vertical flag, which is not of interest here.
    QCOMPARE(box.messageLabel()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

namespace {

// Names that read as markup, to be shown exactly as typed.
const QString markupPlayer = QStringLiteral("<u>Bob</u> &lt;3");
// Read as rich text this would lose its tags, show "&amp;" as "&" and break the line before "co",
// so any interpretation changes what is seen.
const QString markupOpponent = QStringLiteral("<i>Cy</i> &amp; <br>co");

} // namespace

void TestMainWindow::typedNamesAreShownAsPlainTextExactly_data()
{
    // "label" is the object name of the label and "shown" a text it must contain, not necessarily
    // all of its text.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the Practice greeting names the player") << "practiceGreeting" << "Hey, " + markupPlayer + "!";
    QTest::newRow("the Review greeting names the player") << "reviewGreeting" << "Hey, " + markupPlayer + "!";
    // The line breaks are worth a check because rich text treats a newline as ordinary white space
    // and would run the lines together.
    QTest::newRow("the Play greeting keeps its line breaks")
        << "greetingLabel" << "\nHey, " + markupPlayer + "!\nThrow a game of darts!\n\nSelect";
    QTest::newRow("the cricket board heads the player's column") << "playerCricketName" << markupPlayer;
    QTest::newRow("the '01 board heads the player's column") << "playerX01Name" << markupPlayer;
    QTest::newRow("the cricket board heads the opponent's column") << "opponentCricketName" << markupOpponent;
    QTest::newRow("the '01 board heads the opponent's column") << "opponentX01Name" << markupOpponent;
    QTest::newRow("the game text names the opponent and keeps its line breaks")
        << "gameText" << "\n" + markupOpponent + ": Throw the cork.";
    QTest::newRow("the This Round summary names the opponent")
        << "roundSummaryLabel" << "vs " + markupOpponent + "\nWon: 0";
    QTest::newRow("the Overall summary names the opponent")
        << "overallSummaryLabel" << "vs " + markupOpponent + "\nWon: 0";
}

void TestMainWindow::typedNamesAreShownAsPlainTextExactly()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    // The name is put straight into the shared state, without renaming the player in the database,
    // and setPlayerName() then carries it to the widgets.
    m_w.state->currentPlayerName = markupPlayer;
    m_w.main->parts().modes->setPlayerName();
    m_w.main->parts().modes->switchMode(Mode::Play);
    QTest::mouseClick(m_w.main->parts().play->opponentButton(1), Qt::LeftButton);
    // Set up before Start Game is clicked, because that click opens the dialog asking for the
    // opponent's name and does not return until it is closed.
    whenModal<OpponentNameDialog>([](OpponentNameDialog* d) {
        d->nameEdit()->setText(markupOpponent);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(m_w.main->parts().play->startButton(), Qt::LeftButton);

    auto* l = m_w.main->findChild<QLabel*>(label);
    QVERIFY(l);
    // The format has to be checked as well as the text: text() returns the string as it was set,
    // even when the label draws it as markup.
    QCOMPARE(l->textFormat(), Qt::PlainText);
    // A name label too narrow for the name shows its beginning and "…".
    if (auto* elided = qobject_cast<ElidedLabel*>(l)) {
        // The full name is looked for in what the label was given, since what it displays may have
        // been cut to fit.
        QVERIFY2(elided->fullText().contains(shown), qPrintable(elided->fullText()));
        const QString text = l->text();
        // Accepts the whole text or a true beginning of it. "<i>Cy…" passes, because without its
        // last character it is "<i>Cy", with which the full text starts.
        QVERIFY2(text == elided->fullText()
                     || (text.endsWith(QStringLiteral("…")) && elided->fullText().startsWith(text.chopped(1))),
                 qPrintable(text));
        // Ends here for a name label, whose visible text need not contain the whole name that the
        // last check asks for.
        return;
    }
    QVERIFY2(l->text().contains(shown), qPrintable(l->text()));
}

void TestMainWindow::everyLabelOfTheWindowAndItsDialogsIsPlainText()
{
    WidgetPrompter prompter;
    prompter.setMainWindow(m_w.main.get()); // builds the alert box
    // These calls are made for their effect: the dialogs then belong to the window, so the search
    // below finds their labels too although none of them is on screen.
    m_w.main->newUserDialog();
    m_w.main->userSelectDialog();
    m_w.main->userEditDialog();
    m_w.main->opponentDialog();
    // Collects all offending labels before comparing, so that a failure tells which label it was
    // instead of only that there is one.
    QStringList rich;
    for (const QLabel* l : m_w.main->findChildren<QLabel*>()) {
        // A label left at Qt's default of AutoText is reported too, so a new label has to be set
        // to plain text explicitly.
        if (l->textFormat() != Qt::PlainText)
            rich << l->objectName() + ": " + l->text();
    }
    QCOMPARE(rich, QStringList());
}

void TestMainWindow::messageBoxesShowTheirTextsAsPlainText_data()
{
    // The kind travels as an int, a type Qt Test can store without any further registration.
    QTest::addColumn<int>("kind");
    QTest::newRow("a message box") << int(Shown::Message);
    QTest::newRow("an error box") << int(Shown::Error);
    QTest::newRow("a Yes/No question") << int(Shown::Question);
    QTest::newRow("the alert box") << int(Shown::Alert);
}

void TestMainWindow::messageBoxesShowTheirTextsAsPlainText()
{
    QFETCH(int, kind);
    const QString title = "Delete" + markupPlayer + "?";
    const QString text = "Changed name to \"" + markupPlayer + "\".\n\nSecond line";
    WidgetPrompter prompter;
    prompter.setMainWindow(m_w.main.get());
    QString shownTitle, shownText;
    // Starts at a value the test does not accept, so it fails if no label is found in the box.
    Qt::TextFormat format = Qt::AutoText;
    // Waits for any QDialog, the common base of the alert box and Qt's message boxes, so one
    // function serves all four kinds.
    whenModal<QDialog>([&](QDialog* d) {
        shownTitle = d->windowTitle();
        // The alert box offers its label directly. For the others the label is found by the object
        // name that Qt itself gives to the text of a QMessageBox.
        if (auto* alert = qobject_cast<AlertBox*>(d)) {
            format = alert->messageLabel()->textFormat();
            shownText = alert->messageLabel()->text();
        } else if (auto* l = d->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            format = l->textFormat();
            shownText = l->text();
        }
        // Closes the box without choosing a button, which a question must take as "no"; the check
        // on askYesNo() below relies on that.
        d->reject();
    });
    switch (kind) {
    case Shown::Message: prompter.message(title, text); break;
    case Shown::Error: prompter.error(title, text); break;
    case Shown::Question: QVERIFY(!prompter.askYesNo(title, text)); break;
    // alert() takes the text before the title, the other way round from the calls above.
    case Shown::Alert: prompter.alert(text, title); break;
    }
    QCOMPARE(shownTitle, title);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shownText, text);
}

void TestMainWindow::theAboutBoxShowsTheVersionAndCloses()
{
    QString title, version;
    bool closedByEscape = false;
    whenModal<AboutDialog>([&](AboutDialog* d) {
        title = d->windowTitle();
        version = d->findChild<QLabel*>("versionLabel")->text();
        QCOMPARE(d->findChild<QLabel*>("titleLabel")->text(), QStringLiteral("Quorvane Tavlo!"));
        QCOMPARE(plain(d->systemInfoButton()->text()), QStringLiteral("System Info..."));
        // Visibility is read while still inside the function, right after the key, so the flag
        // says that Escape itself closed the box.
        QTest::keyClick(d, Qt::Key_Escape);
        closedByEscape = !d->isVisible();
    });
    m_w.main->menus().about->trigger();
    QCOMPARE(title, QStringLiteral("About Quorvane Tavlo!"));
    QCOMPARE(version, QStringLiteral("Version 1.0.4"));
    QVERIFY(closedByEscape);

    // The box is opened a second time for the OK button, with a flag of its own, since each way of
    // closing needs its own showing.
    bool closedByOk = false;
    whenModal<AboutDialog>([&](AboutDialog* d) {
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        closedByOk = !d->isVisible();
    });
    m_w.main->menus().about->trigger();
    QVERIFY(closedByOk);
}

void TestMainWindow::systemInfoStartsAProgramFoundOnThePath()
{
    const QString bin = QDir(m_env->root()).filePath("bin");
    QDir().mkpath(bin);
    const QString marker = QDir(m_env->root()).filePath("started");
    // The script takes the name of the last program in the list, so the search has to go past all
    // the others to find it.
    const QString program = QDir(bin).filePath(AboutDialog::systemInfoPrograms().last());
    {
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script needs nothing from the PATH: the shell is given by its full path and echo is
        // built into it. The file it writes is the proof that it ran.
        script.write(QStringLiteral("#!/bin/sh\necho yes > '%1'\n").arg(marker).toUtf8());
    }
    // The right to execute has to be set by hand; without it the file could not be started. The
    // block above has already closed it, so its contents are written out.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Replaces the PATH instead of adding to it, so that no real program of the machine can be
    // found and started.
    qputenv("PATH", bin.toLocal8Bit());
    AboutDialog about(*m_w.prompter, m_w.main.get());
    QTest::mouseClick(about.systemInfoButton(), Qt::LeftButton);
    // Put back before the checks, since a failing check returns at once and would leave later
    // tests with the narrowed PATH.
    qputenv("PATH", oldPath);
    // Polled, because the program runs as a process of its own and writes its file some time after
    // the click.
    QTRY_VERIFY(QFile::exists(marker));
    QVERIFY(m_w.prompter->shown.isEmpty());
}

void TestMainWindow::systemInfoWithoutAProgramSaysSo()
{
    const QByteArray oldPath = qgetenv("PATH");
    // The directory is never created, so the search finds none of the programs whatever the
    // machine has installed.
    qputenv("PATH", QDir(m_env->root()).filePath("nothing-here").toLocal8Bit());
    AboutDialog about(*m_w.prompter, m_w.main.get());
    about.startSystemInfo();
    qputenv("PATH", oldPath);
    // Compares all the texts shown, so a second message would fail the test as well as a missing
    // one.
    QCOMPARE(m_w.prompter->texts(), QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    QCOMPARE(m_w.prompter->last().title, QStringLiteral("Quorvane Tavlo!"));
}

void TestMainWindow::helpOpensTheHelpPage()
{
    // The English page, whatever the language of the machine the test runs on.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Restores the locale however the test ends, including the early return of a failing check, so
    // the other tests do not run under the wrong one.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    m_w.main->menus().helpContents->trigger();
    HelpWindow* help = m_w.main->helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->fileName(), QStringLiteral(":/help/tavlo.html"));
    const QString page = help->browser()->toPlainText();
    // The page must carry the same version as the board's label and the About box, so a new
    // version number has to be changed in all of these tests.
    for (const char* topic : {"Practice", "Review", "Cricket", "501", "Reset Stats", "version 1.0.4"})
        QVERIFY2(page.contains(QLatin1String(topic)), topic);

    // A page that does not exist must give a notice in the browser itself, in place of the page
    // shown before.
    help->open(QDir(m_env->root()).filePath("missing.html"));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("cannot be found")));
}

// Creates the application object before any slot runs, which the widgets and the use of qApp in
// initTestCase() need. The moc file is included below because the class with Q_OBJECT is defined
// in a source file, not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
