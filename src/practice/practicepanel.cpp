#include "practice/practicepanel.h"

#include "app/look.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo {

namespace {

QLabel* valueLabel(const QString& objectName, const QString& text = QStringLiteral("??"))
{
    return look::textLabel(text, objectName);
}

QLabel* captionLabel(const QString& text)
{
    return look::textLabel(text);
}

QGridLayout* tightGrid(QGroupBox* g)
{
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(6, 4, 4, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    return grid;
}

} // namespace

PracticePanel::PracticePanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Practice Mode"), parent)
{
    QVBoxLayout* box = look::setUpModePanel(this, QStringLiteral("practiceModeFrame"));
    nameLabel = look::greetingLabel(QStringLiteral("lblPracticeName"));
    box->addWidget(nameLabel);

    GeneralText = new QLabel(QStringLiteral("Click \"Go\" To Begin"));
    GeneralText->setObjectName(QStringLiteral("GeneralText"));
    GeneralText->setTextFormat(Qt::PlainText);
    GeneralText->setFont(look::messageFont());
    GeneralText->setAlignment(Qt::AlignCenter);
    box->addWidget(GeneralText);

    resultsFrame = look::optionGroup(QStringLiteral("Set Results"), QStringLiteral("resultsFrame"));
    auto* results = tightGrid(resultsFrame);
    int row = 0;
    for (int i = 0; i < 3; ++i) {
        auto* dart = captionLabel(QStringLiteral("Dart %1").arg(i + 1));
        dart->setFont(look::captionFont());
        results->addWidget(dart, row++, 0, 1, 2);
        rdisttext[i] = valueLabel(QStringLiteral("rdisttext_%1").arg(i));
        angleText[i] = valueLabel(QStringLiteral("angleText_%1").arg(i));
        scoreText[i] = valueLabel(QStringLiteral("scoreText_%1").arg(i));
        const std::pair<const char*, QLabel*> rows[] = {
            {"Radial dist:", rdisttext[i]}, {"Angle:", angleText[i]}, {"Score:", scoreText[i]}};
        for (const auto& [caption, value] : rows) {
            auto* c = captionLabel(QString::fromLatin1(caption));
            c->setIndent(10);
            results->addWidget(c, row, 0);
            results->addWidget(value, row++, 1);
        }
    }
    avgDistText = valueLabel(QStringLiteral("avgDistText"));
    geomDistText = valueLabel(QStringLiteral("geomDistText"));
    groupingDistText = valueLabel(QStringLiteral("groupingDistText"));
    const std::pair<const char*, QLabel*> summary[] = {
        {"3-Dart avg. dist:", avgDistText}, {"Geom. Avg. dist:", geomDistText}, {"Grouping dist:", groupingDistText}};
    for (const auto& [caption, value] : summary) {
        results->addWidget(captionLabel(QString::fromLatin1(caption)), row, 0);
        results->addWidget(value, row++, 1);
    }
    results->setColumnStretch(1, 1);
    box->addWidget(resultsFrame);

    runningTotalsFrame = look::optionGroup(QStringLiteral("Running Totals"), QStringLiteral("runningTotalsFrame"));
    auto* totals = tightGrid(runningTotalsFrame);
    PctAllHitText = valueLabel(QStringLiteral("PctAllHitText"), QString());
    pctAnysHitText = valueLabel(QStringLiteral("pctAnysHitText"), QString());
    PctDoublesHitText = valueLabel(QStringLiteral("PctDoublesHitText"), QString());
    PctTriplesHitText = valueLabel(QStringLiteral("PctTriplesHitText"), QString());
    PctThisHitText = valueLabel(QStringLiteral("PctThisHitText"), QString());
    AvgDistAnyText = valueLabel(QStringLiteral("AvgDistAnyText"), QString());
    AvgDistThisText = valueLabel(QStringLiteral("AvgDistThisText"), QString());
    const std::pair<const char*, QLabel*> totalRows[] = {
        {"Pct. all targets hit:", PctAllHitText},        {"Pct. \"Anys\" hit:", pctAnysHitText},
        {"Pct. doubles hit:", PctDoublesHitText},        {"Pct. triples hit:", PctTriplesHitText},
        {"Pct. this target hit:", PctThisHitText},       {"Avg. dist. to any target:", AvgDistAnyText},
        {"Avg. dist. to this target:", AvgDistThisText},
    };
    row = 0;
    for (const auto& [caption, value] : totalRows) {
        totals->addWidget(captionLabel(QString::fromLatin1(caption)), row, 0);
        totals->addWidget(value, row++, 1);
    }
    totals->setColumnStretch(1, 1);
    box->addWidget(runningTotalsFrame);

    targetFrame = look::optionGroup(QStringLiteral("Select Target or use \"Random\""), QStringLiteral("targetFrame"));
    auto* target = new QGridLayout(targetFrame);
    target->setContentsMargins(6, 6, 6, 5);
    target->setHorizontalSpacing(4);
    target->setVerticalSpacing(3);
    RingDrop = new QComboBox;
    RingDrop->setObjectName(QStringLiteral("RingDrop"));
    RingDrop->setFont(look::controlFont());
    RingDrop->addItem(QStringLiteral("-- Random --"), 0);
    RingDrop->addItem(QStringLiteral("Any"), 1);
    RingDrop->addItem(QStringLiteral("Double"), 2);
    RingDrop->addItem(QStringLiteral("Triple"), 3);
    ScoreDrop = new QComboBox;
    ScoreDrop->setObjectName(QStringLiteral("ScoreDrop"));
    ScoreDrop->setFont(look::controlFont());
    ScoreDrop->addItem(QStringLiteral("-- Random --"), 0);
    ScoreDrop->addItem(QStringLiteral("-- Count Down  --"), -1);
    ScoreDrop->addItem(QStringLiteral("-- Count Up --"), -2);
    ScoreDrop->addItem(QStringLiteral("Bull"), 21);
    for (int n = 20; n >= 1; --n)
        ScoreDrop->addItem(QString::number(n), n);
    ScoreDrop->setMaxVisibleItems(24);

    auto* ringCaption = captionLabel(QStringLiteral("Ring:"));
    ringCaption->setBuddy(RingDrop);
    RingDrop->setAccessibleName(ringCaption->text());
    auto* scoreCaption = captionLabel(QStringLiteral("Score:"));
    scoreCaption->setBuddy(ScoreDrop);
    ScoreDrop->setAccessibleName(scoreCaption->text());
    goButton = new QPushButton(QStringLiteral("Go"));
    goButton->setObjectName(QStringLiteral("goButton"));
    goButton->setFont(look::captionFont());
    goButton->setMinimumHeight(46);
    target->addWidget(ringCaption, 0, 0);
    target->addWidget(RingDrop, 0, 1);
    target->addWidget(scoreCaption, 1, 0);
    target->addWidget(ScoreDrop, 1, 1);
    target->addWidget(goButton, 2, 0, 1, 2);
    target->setColumnStretch(1, 1);
    box->addWidget(targetFrame);
    box->addStretch(1);

    connect(goButton, &QPushButton::clicked, this, &PracticePanel::goPressed);
}

void PracticePanel::setPlayerName(const QString& name)
{
    nameLabel->setText(QStringLiteral("Hey, %1!").arg(name));
}

void PracticePanel::setGeneralText(const QString& text)
{
    GeneralText->setText(text);
}

void PracticePanel::setGoButton(const QString& caption, bool enabled)
{
    goButton->setText(caption);
    goButton->setEnabled(enabled);
    goButton->setAccessibleName(QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void PracticePanel::setListsEnabled(bool enabled)
{
    RingDrop->setEnabled(enabled);
    ScoreDrop->setEnabled(enabled);
}

void PracticePanel::setTargetFrameEnabled(bool enabled)
{
    targetFrame->setEnabled(enabled);
}

void PracticePanel::showResults()
{
    resultsFrame->show();
}

void PracticePanel::setDartFigures(int index, const QString& distance, const QString& angle, const QString& score)
{
    rdisttext[index]->setText(distance);
    angleText[index]->setText(angle);
    scoreText[index]->setText(score);
}

void PracticePanel::setSummary(const QString& average, const QString& geometric, const QString& grouping)
{
    avgDistText->setText(average);
    geomDistText->setText(geometric);
    groupingDistText->setText(grouping);
}

void PracticePanel::setRunningTotals(const RunningTotals& totals)
{
    PctAllHitText->setText(totals.allHit);
    pctAnysHitText->setText(totals.anysHit);
    PctDoublesHitText->setText(totals.doublesHit);
    PctTriplesHitText->setText(totals.triplesHit);
    PctThisHitText->setText(totals.thisHit);
    AvgDistAnyText->setText(totals.avgDistAny);
    AvgDistThisText->setText(totals.avgDistThis);
}

int PracticePanel::selectedRing() const
{
    return RingDrop->currentData().toInt();
}

int PracticePanel::selectedNumber() const
{
    return ScoreDrop->currentData().toInt();
}

} // namespace tavlo
