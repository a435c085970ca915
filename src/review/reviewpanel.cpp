#include "review/reviewpanel.h"

#include "app/look.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tavlo {

namespace {

// The small dots of the legend, in the colours the plots use.
QLabel* dot(const QColor& colour)
{
    QPixmap pm(8, 8);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, 5, 5));
    p.end();
    auto* l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setPixmap(pm);
    l->setFixedSize(10, 12);
    return l;
}

} // namespace

ReviewPanel::ReviewPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Review Mode"), parent)
{
    QVBoxLayout* box = look::setUpModePanel(this, QStringLiteral("ReviewModeFrame"));
    nameLabel = look::greetingLabel(QStringLiteral("lblReviewName"));
    box->addWidget(nameLabel);

    auto* hint = new QLabel(QStringLiteral(
        "Select scoring area to view by clicking on the corresponding section of the dartboard image."));
    hint->setObjectName(QStringLiteral("lblReviewHint"));
    hint->setTextFormat(Qt::PlainText);
    hint->setFont(look::controlFont());
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    box->addWidget(hint);

    const QString frameNames[] = {QStringLiteral("fraPracticeStats"), QStringLiteral("fraPlayStats"),
                                  QStringLiteral("FraTotalStats")};
    for (int i = 0; i < 3; ++i) {
        QGroupBox* frame = look::optionGroup(QStringLiteral("Scoring Area"), frameNames[i]);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(6, 4, 4, 3);
        grid->setVerticalSpacing(0);
        numThrowsText[i] = look::textLabel(QStringLiteral("??"), QStringLiteral("numThrowsText_%1").arg(i));
        numHitsText[i] = look::textLabel(QStringLiteral("??"), QStringLiteral("numHitsText_%1").arg(i));
        pctHitsText[i] = look::textLabel(QStringLiteral("??"), QStringLiteral("pctHitsText_%1").arg(i));
        avgDistText_review[i] = look::textLabel(QStringLiteral("??"), QStringLiteral("avgDistText_review_%1").arg(i));
        const std::pair<const char*, QLabel*> rows[] = {{"# darts thrown:", numThrowsText[i]},
                                                        {"# Hits:", numHitsText[i]},
                                                        {"Hit Pctg:", pctHitsText[i]},
                                                        {"Avg. Dist to Target:", avgDistText_review[i]}};
        int row = 0;
        for (const auto& [caption, value] : rows) {
            grid->addWidget(look::textLabel(QString::fromLatin1(caption)), row, 0);
            grid->addWidget(value, row++, 1);
        }
        grid->setColumnStretch(1, 1);
        areaFrames[i] = frame;
        box->addWidget(frame);
    }

    moreInfoFrame = look::optionGroup(QStringLiteral("More Info"), QStringLiteral("fraMoreInfo"));
    auto* info = new QGridLayout(moreInfoFrame);
    info->setContentsMargins(6, 4, 4, 4);
    info->setVerticalSpacing(1);
    info->setHorizontalSpacing(3);
    int row = 0;
    auto legend = [&](const QColor& colour, const QString& text) {
        auto* l = look::textLabel(text);
        l->setWordWrap(true);
        info->addWidget(dot(colour), row, 0, Qt::AlignTop);
        info->addWidget(l, row++, 1, 1, 2);
    };
    legend(QColor(240, 0, 0), QStringLiteral("Red pips mark darts thrown during game play."));
    legend(Qt::black, QStringLiteral("Black pips mark darts thrown during practice."));

    auto* skillHeading = new QLabel(QStringLiteral("Your Skill factors"));
    skillHeading->setTextFormat(Qt::PlainText);
    skillHeading->setFont(look::captionFont());
    info->addWidget(skillHeading, row, 0, 1, 2);
    lblNsamp = look::textLabel(QStringLiteral("(nnnnn samples)"), QStringLiteral("lblNsamp"));
    info->addWidget(lblNsamp, row++, 2, Qt::AlignRight);

    // The radii and the wildness, with the "too few samples" notice lying
    // over them in the same place.
    auto* factors = new QWidget;
    m_factors = factors;
    auto* factorGrid = new QGridLayout(factors);
    factorGrid->setContentsMargins(0, 0, 0, 0);
    factorGrid->setVerticalSpacing(0);
    for (int i = 0; i < 4; ++i) {
        lblSkillRadii[i] = look::textLabel(QString(), QStringLiteral("lblSkillRadii_%1").arg(i));
        factorGrid->addWidget(look::textLabel(QStringLiteral("r%1: ").arg(i + 1)), i % 2, (i / 2) * 2);
        factorGrid->addWidget(lblSkillRadii[i], i % 2, (i / 2) * 2 + 1);
    }
    lblWildness = look::textLabel(QString(), QStringLiteral("lblWildness"));
    factorGrid->addWidget(look::textLabel(QStringLiteral("Wildness: ")), 2, 0, 1, 2);
    factorGrid->addWidget(lblWildness, 2, 2, 1, 2);
    factorGrid->setColumnStretch(1, 1);
    factorGrid->setColumnStretch(3, 1);
    info->addWidget(factors, row, 0, 1, 3);

    fraLowSamples = new QWidget;
    fraLowSamples->setObjectName(QStringLiteral("fraLowSamples"));
    look::markGroup(fraLowSamples);
    auto* lowBox = new QHBoxLayout(fraLowSamples);
    lowBox->setContentsMargins(2, 2, 2, 2);
    auto* low = new QLabel(QStringLiteral("Insufficent to create profile."));
    low->setTextFormat(Qt::PlainText);
    low->setFont(look::captionFont());
    low->setAlignment(Qt::AlignCenter);
    lowBox->addWidget(low);
    info->addWidget(fraLowSamples, row++, 0, 1, 3);
    info->setColumnStretch(2, 1);
    box->addWidget(moreInfoFrame);
    box->addStretch(1);
}

void ReviewPanel::showSkillFactors(bool enoughSamples)
{
    m_factors->setVisible(enoughSamples);
    fraLowSamples->setVisible(!enoughSamples);
    fraLowSamples->setEnabled(!enoughSamples);
}

void ReviewPanel::setPlayerName(const QString& name)
{
    nameLabel->setText(QStringLiteral("Hey, %1!").arg(name));
}

} // namespace tavlo
