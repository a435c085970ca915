// The options of the Play panel obey the same rules however they are chosen:
// by a click, by the program, or by an accessibility tool's "Toggle" action,
// as a screen reader chooses them.

#include "app/application.h"
#include "match/playpanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace tavlo;

namespace {

// Neither way sends a mouse click, so a rule tied to the clicked() signal alone would not run for
// them, while one tied to toggled() would.
enum class Way { SetChecked, AccessibleToggle };

// Everything the rules of the options set, one line per control.
QStringList optionState(const PlayPanel& panel)
{
    QStringList lines;
    const char* names[] = {"cricketOptionsGroup", "x01OptionsGroup", "doubleInBox",   "doubleOutBox",
                           "keepCricketStatsBox", "keepX01StatsBox", "skillChoiceGroup", "skillButton_0",
                           "skillButton_1",       "skillButton_2",   "skillButton_3", "moodGroup",
                           "youSamplesNotice",    "x01ScoreGroup",   "opponentScoreColumn"};
    for (const char* name : names) {
        const auto* w = panel.findChild<QWidget*>(QString::fromLatin1(name));
        if (!w)
            return {QStringLiteral("no %1").arg(QString::fromLatin1(name))};
        // isVisibleTo() asks whether the control would show if the panel did, so the answer does
        // not depend on the state of the panel's own window.
        QString line = QStringLiteral("%1 shown %2 enabled %3")
                           .arg(QString::fromLatin1(name))
                           .arg(w->isVisibleTo(&panel))
                           .arg(w->isEnabled());
        // Radio buttons and check boxes both derive from QAbstractButton, so one cast covers them;
        // group boxes and labels add their texts below.
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            line += QStringLiteral(" checked %1").arg(b->isChecked());
        if (const auto* g = qobject_cast<const QGroupBox*>(w))
            line += QStringLiteral(" titled ") + g->title();
        if (const auto* l = qobject_cast<const QLabel*>(w))
            line += QStringLiteral(" reads ") + l->text();
        lines << line;
    }
    return lines;
}

} // namespace

// Lets Way be stored in a QVariant, as a test data column needs. The macro has to stand outside
// any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Way)

class TestPlayOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyWayOfChoosingAnOptionAppliesItsRules_data();
    void everyWayOfChoosingAnOptionAppliesItsRules();
};

void TestPlayOptions::initTestCase()
{
    Application::prepare(*qApp);
}

void TestPlayOptions::everyWayOfChoosingAnOptionAppliesItsRules_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Way>("way");
    // The steps are object names of buttons, pressed in order. Earlier steps only prepare the
    // ground; the rule named by the case belongs to the last one.
    const std::pair<const char*, QStringList> cases[] = {
        {"301 hides the Cricket options and presets Double In and Double Out", {"gameButton_1"}},
        {"501 presets Double Out alone", {"gameButton_2"}},
        {"Cricket after 501 brings the Cricket options back", {"gameButton_2", "gameButton_0"}},
        {"Human/Network takes the skill levels away", {"opponentButton_1"}},
        {"Computer after Human/Network gives the skill levels back", {"opponentButton_1", "opponentButton_0"}},
        {"You shows the Mood Factor", {"skillButton_3"}},
        {"Master after You hides the Mood Factor", {"skillButton_3", "skillButton_2"}},
        {"Human/Network after You hides the Mood Factor", {"skillButton_3", "opponentButton_1"}},
        {"Keep Target Stats of Cricket ticks the one of '01 too", {"keepCricketStatsBox"}},
        {"Keep Target Stats of '01 ticks the one of Cricket too", {"gameButton_1", "keepX01StatsBox"}},
    };
    // Each case gives two rows, one for each Way, so the ten cases make twenty rows.
    for (const auto& [name, steps] : cases) {
        QTest::newRow(qPrintable(QStringLiteral("%1, chosen by the program").arg(QString::fromLatin1(name))))
            << steps << Way::SetChecked;
        QTest::newRow(qPrintable(QStringLiteral("%1, chosen by the Toggle action").arg(QString::fromLatin1(name))))
            << steps << Way::AccessibleToggle;
    }
}

// Each step is taken by a click on one panel and the other way on another;
// both panels then show the same, and the last step changed what they show.
void TestPlayOptions::everyWayOfChoosingAnOptionAppliesItsRules()
{
    QFETCH(QStringList, steps);
    QFETCH(Way, way);
    PlayPanel clicked;
    PlayPanel chosen;
    for (PlayPanel* panel : {&clicked, &chosen}) {
        // Ticked for a new player; as for one who unticked them, so that a
        // step can tick them.
        QVERIFY(panel->keepCricketStatsBox()->isChecked() && panel->keepX01StatsBox()->isChecked());
        // Unticking the Cricket box has to clear the '01 box as well. Were that one still ticked,
        // the step that clicks keepX01StatsBox would untick it, and the check after the click
        // would fail.
        panel->keepCricketStatsBox()->setChecked(false);
        panel->showYouAvailability(315);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
    }
    QStringList beforeLastStep;
    for (const QString& step : steps) {
        // Overwritten at each step, so after the loop it holds the state just before the last one:
        // for skillButton_3 then skillButton_2, the panel with skillButton_3 chosen.
        beforeLastStep = optionState(chosen);
        auto* byClick = clicked.findChild<QAbstractButton*>(step);
        auto* otherWay = chosen.findChild<QAbstractButton*>(step);
        QVERIFY(byClick && otherWay);
        QTest::mouseClick(byClick, Qt::LeftButton);
        QVERIFY(byClick->isChecked());
        if (way == Way::SetChecked) {
            otherWay->setChecked(true);
        } else {
            // Qt keeps the interface in its own cache and owns it, so it is not deleted here.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(otherWay);
            QVERIFY(accessible && accessible->actionInterface());
            QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            // The action flips the button, so each step must name one that is not yet checked; the
            // check below catches a step that switched it off.
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QVERIFY(otherWay->isChecked());
    }
    QCOMPARE(optionState(chosen), optionState(clicked));
    // Equal panels prove nothing if the step had no effect on either, so the state must also
    // differ from the one before it.
    QVERIFY(optionState(chosen) != beforeLastStep);
}

QTEST_MAIN(TestPlayOptions)
#include "tst_playoptions.moc"
