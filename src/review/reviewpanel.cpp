/*
 * Builds the side panel of Review mode and puts texts into it; the dart figures arrive already
 * formatted. The constructor stacks the scoring-area page and the Coach view in one place, with a
 * button below that switches between them. The build functions create the labels once and keep
 * them in members, one array slot per figure column, and later calls only replace their text. The
 * button itself changes nothing: it emits coachRequested, and ReviewMode answers by calling
 * showCoach when it has started or stopped its own work.
 */
#include "review/reviewpanel.h"

#include "base/look.h"
#include "board/geometry.h"
#include "opponent/skillprofile.h"
#include "review/coachpanel.h"
#include "review/reviewfigures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tavlo {

namespace {

// The small dots of the legend, in the colours and rings the plots use,
// painted for the screen's device pixel ratio.
QLabel* dot(const QColor& colour)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The pixmap holds 8 x 8 logical pixels at the screen's ratio, so 16 x 16 real ones at ratio
    // 2. Setting the ratio on it before painting lets the coordinates below stay logical.
    QPixmap pm(QSize(8, 8) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(dotOutlineColour(colour));
    // The wider disc has to come first: the dot of radius 2 then covers its middle and leaves a
    // ring one pixel wide. Around 3.5 the outer disc reaches from 0.5 to 6.5, inside the 8 pixels.
    p.drawEllipse(QPointF(3.5, 3.5), areaDotOutlineRadius, areaDotOutlineRadius);
    p.setBrush(colour);
    p.drawEllipse(QPointF(3.5, 3.5), areaDotRadius, areaDotRadius);
    p.end();
    auto* l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setPixmap(pm);
    l->setFixedSize(10, 12);
    return l;
}

} // namespace

ReviewPanel::ReviewPanel(QWidget* parent)
    : QGroupBox(tr("Review Mode"), parent)
{
    QVBoxLayout* box = look::setUpModePanel(this, QStringLiteral("reviewPanel"));
    m_reviewGreeting = look::greetingLabel(QStringLiteral("reviewGreeting"));
    box->addWidget(m_reviewGreeting);

    // The scoring-area figures and the Coach view take turns in one place.
    m_pages = new QStackedWidget;
    m_areaPage = new QWidget;
    // From here box is the layout of the scoring-area page, while outer stays that of the whole
    // panel. What goes into box disappears with the page in the Coach view; what goes into outer
    // stays in sight.
    auto* outer = box;
    box = new QVBoxLayout(m_areaPage);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(outer->spacing());
    m_pages->addWidget(m_areaPage);
    m_coach = new CoachPanel;
    m_pages->addWidget(m_coach);
    outer->addWidget(m_pages, 1);

    auto* hint = new QLabel(
        tr("Select scoring area to view by clicking on the corresponding section of the dartboard image."));
    hint->setObjectName(QStringLiteral("hintLabel"));
    hint->setTextFormat(Qt::PlainText);
    hint->setFont(look::controlFont());
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    box->addWidget(hint);

    // Every column needs its frame built here, as showFigures and clearPlot use the labels without
    // checking them.
    for (FigureColumn column : figureColumns)
        box->addWidget(buildAreaFrame(column));
    box->addWidget(buildMoreInfo());
    box->addWidget(buildDrift());
    box->addStretch(1);

    m_coachButton = new QPushButton(tr("Coach"));
    m_coachButton->setObjectName(QStringLiteral("coachButton"));
    m_coachButton->setFont(look::captionFont());
    m_coachButton->setMinimumHeight(26);
    outer->addWidget(m_coachButton);
    // Asks for the view that is not showing. The page changes only through showCoach, which
    // ReviewMode also calls unasked, for instance when an area is clicked or the coaching fails.
    connect(m_coachButton, &QPushButton::clicked, this, [this] { emit coachRequested(!coachShown()); });
}

// One column of the plotted area's figures.
QGroupBox* ReviewPanel::buildAreaFrame(FigureColumn column)
{
    const std::size_t i = indexOf(column);
    QGroupBox* frame = look::optionGroup(tr("Scoring Area"), QStringLiteral("areaGroup_%1").arg(i));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 4, 3);
    grid->setVerticalSpacing(0);
    m_dartCountLabels[i] = look::textLabel(QStringLiteral("??"), QStringLiteral("dartCountLabel_%1").arg(i));
    m_hitCountLabels[i] = look::textLabel(QStringLiteral("??"), QStringLiteral("hitCountLabel_%1").arg(i));
    m_hitPercentLabels[i] = look::textLabel(QStringLiteral("??"), QStringLiteral("hitPercentLabel_%1").arg(i));
    m_areaDistanceLabels[i] = look::textLabel(QStringLiteral("??"), QStringLiteral("areaDistanceLabel_%1").arg(i));
    // The macro only marks the captions for translation; tr(caption) below looks them up at run
    // time. The context written here must therefore stay the class's full name.
    const std::pair<const char*, QLabel*> rows[]
        = {{QT_TRANSLATE_NOOP("tavlo::ReviewPanel", "# darts thrown:"), m_dartCountLabels[i]},
           {QT_TRANSLATE_NOOP("tavlo::ReviewPanel", "# Hits:"), m_hitCountLabels[i]},
           {QT_TRANSLATE_NOOP("tavlo::ReviewPanel", "Hit Pctg:"), m_hitPercentLabels[i]},
           {QT_TRANSLATE_NOOP("tavlo::ReviewPanel", "Avg. Dist to Target:"), m_areaDistanceLabels[i]}};
    int row = 0;
    for (const auto& [caption, value] : rows) {
        grid->addWidget(look::textLabel(tr(caption)), row, 0);
        // The row advances only with the value, so the caption before it lands in the same row.
        grid->addWidget(value, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    m_areaGroups[i] = frame;
    return frame;
}

// "More Info": the legend of the dots and the skill factors.
QGroupBox* ReviewPanel::buildMoreInfo()
{
    m_moreInfoGroup = look::optionGroup(tr("More Info"), QStringLiteral("moreInfoGroup"));
    auto* info = new QGridLayout(m_moreInfoGroup);
    info->setContentsMargins(6, 4, 4, 4);
    info->setVerticalSpacing(1);
    info->setHorizontalSpacing(3);
    int row = 0;
    // Adds one legend line and moves the shared row on, so that whatever is added next comes below
    // it. The text spans columns 1 and 2.
    auto legend = [&](const QColor& colour, const QString& text) {
        auto* l = look::textLabel(text);
        l->setWordWrap(true);
        info->addWidget(dot(colour), row, 0, Qt::AlignTop);
        info->addWidget(l, row++, 1, 1, 2);
    };
    legend(QColor(240, 0, 0), tr("Red pips mark darts thrown during game play."));
    legend(Qt::black, tr("Black pips mark darts thrown during practice."));

    auto* skillHeading = new QLabel(tr("Your Skill factors"));
    skillHeading->setTextFormat(Qt::PlainText);
    skillHeading->setFont(look::captionFont());
    // The row is not advanced here, because the sample count goes into column 2 of the same row.
    info->addWidget(skillHeading, row, 0, 1, 2);
    m_sampleCountLabel = look::textLabel(tr("(nnnnn samples)"), QStringLiteral("sampleCountLabel"));
    info->addWidget(m_sampleCountLabel, row++, 2, Qt::AlignRight);

    // The radii and the wildness, with the "too few samples" notice lying
    // over them in the same place.
    auto* factors = new QWidget;
    m_skillFactors = factors;
    auto* factorGrid = new QGridLayout(factors);
    factorGrid->setContentsMargins(0, 0, 0, 0);
    factorGrid->setVerticalSpacing(0);
    // The radii fill the grid column by column: r1 above r2 at the left, r3 above r4 at the right.
    // For i = 2 that is row 0, with the caption in column 2 and the value in column 3.
    for (int i = 0; i < 4; ++i) {
        m_skillRadiusLabels[i] = look::textLabel(QString(), QStringLiteral("skillRadiusLabel_%1").arg(i));
        factorGrid->addWidget(look::textLabel(tr("r%1: ").arg(i + 1)), i % 2, (i / 2) * 2);
        factorGrid->addWidget(m_skillRadiusLabels[i], i % 2, (i / 2) * 2 + 1);
    }
    m_wildnessLabel = look::textLabel(QString(), QStringLiteral("wildnessLabel"));
    factorGrid->addWidget(look::textLabel(tr("Wildness: ")), 2, 0, 1, 2);
    factorGrid->addWidget(m_wildnessLabel, 2, 2, 1, 2);
    factorGrid->setColumnStretch(1, 1);
    factorGrid->setColumnStretch(3, 1);
    // The row stays the same so that the notice below shares this cell; showSkillFactors chooses
    // which of the two is seen.
    info->addWidget(factors, row, 0, 1, 3);

    m_lowSamplesNotice = new QWidget;
    m_lowSamplesNotice->setObjectName(QStringLiteral("lowSamplesNotice"));
    look::markGroup(m_lowSamplesNotice);
    auto* lowBox = new QHBoxLayout(m_lowSamplesNotice);
    lowBox->setContentsMargins(2, 2, 2, 2);
    auto* low = new QLabel(tr("Insufficent to create profile."));
    low->setTextFormat(Qt::PlainText);
    low->setFont(look::captionFont());
    low->setAlignment(Qt::AlignCenter);
    lowBox->addWidget(low);
    info->addWidget(m_lowSamplesNotice, row++, 0, 1, 3);
    info->setColumnStretch(2, 1);
    return m_moreInfoGroup;
}

// The drift of the plotted area's darts.
QGroupBox* ReviewPanel::buildDrift()
{
    QGroupBox* drift = look::optionGroup(tr("Drift"), QStringLiteral("areaDriftGroup"));
    auto* driftBox = new QVBoxLayout(drift);
    driftBox->setContentsMargins(6, 4, 4, 3);
    m_areaDriftLabel = look::textLabel(QStringLiteral("??"), QStringLiteral("areaDriftLabel"));
    // Wrapping leaves room for sentences, such as the notice ReviewMode writes here while it reads
    // a busy area.
    m_areaDriftLabel->setWordWrap(true);
    driftBox->addWidget(m_areaDriftLabel);
    return drift;
}

// Changes the page and the caption but emits nothing, so a handler of coachRequested can call it
// without starting another request. The caption names the view the button leads to, not the one
// showing.
void ReviewPanel::showCoach(bool shown)
{
    m_pages->setCurrentWidget(shown ? static_cast<QWidget*>(m_coach) : m_areaPage);
    m_coachButton->setText(shown ? tr("Scoring Areas") : tr("Coach"));
}

// The stacked widget's current page is the only record of which view is open, so there is no flag
// to keep in step.
bool ReviewPanel::coachShown() const
{
    return m_pages->currentWidget() == m_coach;
}

// Exactly one of the two widgets sharing the cell is left visible.
void ReviewPanel::showSkillFactors(bool enoughSamples)
{
    m_skillFactors->setVisible(enoughSamples);
    m_lowSamplesNotice->setVisible(!enoughSamples);
    m_lowSamplesNotice->setEnabled(!enoughSamples);
}

// A count equal to profileSamplesNeeded is already enough. With fewer samples the factor labels
// keep their old texts, but are hidden.
void ReviewPanel::showProfile(const SkillProfile& profile, bool useCentimeters)
{
    m_sampleCountLabel->setText(tr("(%1 samples)").arg(profile.samples));
    const bool enough = profile.samples >= profileSamplesNeeded;
    if (enough && profile.model) {
        for (int i = 0; i < 4; ++i)
            m_skillRadiusLabels[i]->setText(formatDistance(profile.model->bands[i].outer, useCentimeters));
        // The wildness is cut to five decimals, not rounded: 0.123456 becomes 12345.6, then 12345,
        // then 0.12345, where rounding would give 0.12346.
        m_wildnessLabel->setText(shortestDecimal(std::floor(100000.0 * profile.model->wildness) / 100000.0, 5));
    }
    showSkillFactors(enough);
}

void ReviewPanel::showArea(const QString& areaName)
{
    areaGroup(FigureColumn::Practice)->setTitle(tr("Practice: %1").arg(areaName));
    areaGroup(FigureColumn::Play)->setTitle(tr("Play: %1").arg(areaName));
    areaGroup(FigureColumn::Totals)->setTitle(tr("Totals: %1").arg(areaName));
}

// Totals are not added up here: the caller passes the texts of each column, with the unit of
// distance already chosen.
void ReviewPanel::showFigures(FigureColumn column, const AreaFigureTexts& texts)
{
    dartCountLabel(column)->setText(texts.darts);
    hitCountLabel(column)->setText(texts.hits);
    hitPercentLabel(column)->setText(texts.hitPercent);
    areaDistanceLabel(column)->setText(texts.distance);
}

// Returns titles, figures and drift to what the constructor set. The skill profile stays, and the
// dots on the board are the caller's to clear.
void ReviewPanel::clearPlot()
{
    const QString unknown = QStringLiteral("??");
    for (QGroupBox* group : m_areaGroups)
        group->setTitle(tr("Scoring Area"));
    for (FigureColumn column : figureColumns)
        showFigures(column, AreaFigureTexts{unknown, unknown, unknown, unknown});
    m_areaDriftLabel->setText(unknown);
}

void ReviewPanel::setPlayerName(const QString& name)
{
    m_reviewGreeting->setText(tr("Hey, %1!").arg(name));
}

} // namespace tavlo
