/*
 * Lays out a page with one table row for each finish from 2 to 170 and fills it from a player's
 * advice. The constructor builds the widgets and the rows once and ends in showWorking, so the
 * page starts with just a notice. showAdvice then either changes that notice to the number of
 * darts still wanted, or hides it, writes the two texts above the table and puts new cells in all
 * the rows. The notice and the rest of the page take turns: where one is shown, the other is
 * hidden.
 */
#include "review/coachcheckouts.h"

#include "base/look.h"
#include "review/advicekeeper.h"
#include "review/aimoutcomes.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavlo {

namespace {

// Both ends count. Finish s sits in row s - lowestFinish, so 2 is row 0 and 170 is row 168; the
// table's size and the loop in showAdvice both rest on these bounds.
constexpr int lowestFinish = 2;
constexpr int highestFinish = 170;

// An empty route gives an empty string, which is why showAdvice puts a dash in its place.
QString routeText(const Route& route)
{
    QStringList darts;
    for (const DartScore& d : route)
        darts << aimName(d);
    return darts.join(QLatin1Char(' '));
}

// The item is made without an owner: setItem hands it to the table, which deletes the item it
// replaces. The flags leave out editing.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

CoachCheckouts::CoachCheckouts(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("coachCheckouts"));
    setWindowTitle(tr("Checkouts for Your Darts"));
    look::markDialog(this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(2, 2, 2, 2);
    box->setSpacing(3);

    m_notice = look::textLabel(QString(), QStringLiteral("checkoutsNotice"), look::captionFont());
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    box->addWidget(m_notice);

    m_fromStart = look::textLabel(QString(), QStringLiteral("checkoutsFromStart"));
    m_fromStart->setWordWrap(true);
    box->addWidget(m_fromStart);
    m_realLegs = look::textLabel(QString(), QStringLiteral("checkoutsRealLegs"));
    m_realLegs->setWordWrap(true);
    box->addWidget(m_realLegs);

    // 170 - 2 + 1 = 169 rows. ColumnCount stands last in the enum and so gives the number of
    // columns.
    m_table = new QTableWidget(highestFinish - lowestFinish + 1, ColumnCount);
    m_table->setObjectName(QStringLiteral("checkoutsTable"));
    m_table->setFont(look::controlFont());
    m_table->horizontalHeader()->setFont(look::controlFont());
    m_table->setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 2px; margin: 0px; border: none; }"
                                          "QHeaderView::section { padding: 0px 2px; margin: 0px; }"));
    // With no bar to scroll sideways, fitColumns has to make the table wide enough for its
    // columns.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The labels go in by position, so they must follow the order of the Column enum. They also
    // create the header items that the tool tips below are set on.
    m_table->setHorizontalHeaderLabels(
        {tr("Left"), tr("Chart route"), tr("Your aim"), tr("Finish now"), tr("With chart"), tr("Turns")});
    m_table->horizontalHeaderItem(ScoreColumn)->setToolTip(tr("The score left at the start of a turn"));
    m_table->horizontalHeaderItem(RouteColumn)->setToolTip(tr("The route of the checkout chart"));
    m_table->horizontalHeaderItem(AimColumn)->setToolTip(tr("Where your first dart should go, for your darts"));
    m_table->horizontalHeaderItem(FinishColumn)->setToolTip(tr("Your chance to finish in this turn with the advice"));
    m_table->horizontalHeaderItem(ChartFinishColumn)
        ->setToolTip(tr("Your chance to finish in this turn keeping to the chart's route"));
    m_table->horizontalHeaderItem(TurnsColumn)->setToolTip(tr("The turns you take on average to finish from here"));
    m_table->verticalHeader()->hide();
    // The row height comes from the table's font, so setFont has to come before this.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 2);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->setMinimumHeight(300);
    box->addWidget(m_table, 1);
    m_legend = look::textLabel(tr("Finish now: your chance to finish in this turn with the advice; with chart: "
                                  "keeping to the chart's route. Turns: the turns you take on average from there. "
                                  "Bold: where the advice leaves the chart."),
                               QStringLiteral("checkoutsLegend"));
    m_legend->setWordWrap(true);
    box->addWidget(m_legend);
    showWorking();
    resize(320, 620);
}

// The header's length is the sum of the column widths. The scroll bar and the frame on both sides
// take their room on top of it.
void CoachCheckouts::fitColumns()
{
    // Each column as wide as its widest text, the caption's included, and
    // the table as wide as its columns: nothing is cut.
    m_table->resizeColumnsToContents();
    m_table->setMinimumWidth(m_table->horizontalHeader()->length() + m_table->verticalScrollBar()->sizeHint().width()
                             + 2 * m_table->frameWidth());
}

// The cells of an earlier advice stay in the hidden table until showAdvice writes over them.
void CoachCheckouts::showWorking()
{
    m_notice->setText(tr("Working out your checkouts..."));
    m_notice->show();
    m_fromStart->hide();
    m_realLegs->hide();
    m_table->hide();
    m_legend->hide();
}

void CoachCheckouts::showAdvice(const PlayerAdvice& player)
{
    if (!player.advice) {
        // With 12 darts, 18 more are needed. The floor of 1 covers a player with 30 darts or more
        // but no advice, where the difference would be 0 or negative.
        const int more = std::max(coachDartsNeeded - player.darts, 1);
        m_notice->setText(more == 1 ? tr("The checkout advice needs 1 more dart.")
                                    : tr("The checkout advice needs %1 more darts.").arg(more));
        m_notice->show();
        m_fromStart->hide();
        m_realLegs->hide();
        m_table->hide();
        m_legend->hide();
        return;
    }
    const CheckoutAdvice& advice = *player.advice;
    m_notice->hide();
    m_fromStart->setText(advice.fromStartText());
    m_fromStart->show();
    // Without a won leg the average would divide by zero, so that case has its own sentence. 90
    // darts over 4 legs show as 22.5; the cast keeps the fraction.
    if (player.legs.legs > 0) {
        const double perLeg = double(player.legs.darts) / player.legs.legs;
        m_realLegs->setText(player.legs.legs == 1
                                ? tr("Your won leg of 501 took %1 darts.").arg(perLeg, 0, 'f', 1)
                                : tr("Your %1 won legs of 501 took %2 darts on average.")
                                      .arg(player.legs.legs)
                                      .arg(perLeg, 0, 'f', 1));
    } else {
        m_realLegs->setText(tr("You have not won a leg of 501 yet."));
    }
    m_realLegs->show();

    // Holds back repainting while about a thousand cells are replaced. A return added before
    // updates are turned on again would leave the table frozen.
    m_table->setUpdatesEnabled(false);
    for (int s = lowestFinish; s <= highestFinish; ++s) {
        const int row = s - lowestFinish;
        const ScoreAdvice& a = advice.at(s);
        const Route route = player.chartRoute(s);
        m_table->setItem(row, ScoreColumn, cell(QString::number(s)));
        m_table->setItem(row, RouteColumn, cell(route.isEmpty() ? QStringLiteral("-") : routeText(route),
                                                Qt::AlignLeft | Qt::AlignVCenter));
        m_table->setItem(row, AimColumn, cell(aimName(a.firstAim), Qt::AlignLeft | Qt::AlignVCenter));
        m_table->setItem(row, FinishColumn, cell(chanceText(a.finishChance)));
        // A negative chance means there is no figure for the chart and shows as a dash; 0 is a
        // real chance and goes through chanceText.
        m_table->setItem(row, ChartFinishColumn,
                         cell(a.chartFinishChance < 0.0 ? QStringLiteral("-") : chanceText(a.chartFinishChance)));
        m_table->setItem(row, TurnsColumn, cell(QString::number(a.aimTurns, 'f', 2)));
        // The rows where the advice leaves the chart stand out.
        if (!route.isEmpty() && route.first() != a.firstAim) {
            // The test looks at the first dart alone, so a finish without a chart route stays
            // plain. The bold font is a copy of the table's, which keeps its size.
            QFont bold = m_table->font();
            bold.setBold(true);
            m_table->item(row, AimColumn)->setFont(bold);
        }
    }
    // Has to wait until the texts and bold fonts are in, since bold text needs a wider column.
    fitColumns();
    m_table->setCurrentCell(-1, -1);
    m_table->setUpdatesEnabled(true);
    m_table->show();
    m_legend->show();
}

} // namespace tavlo
