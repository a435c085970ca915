/*
 * Turns a stored match into words and lays them out as a heading over two read-only tables. The
 * free functions word the game, format, result and date, and the MatchSummary constructor joins
 * them into the heading. It then has fillFigures() sum the legs' statistics per side and
 * fillLegs() write a row per leg, once each, so the widget keeps showing the match as it was at
 * that moment. A match without legs falls back on the totals in its MatchEntry, and what those
 * cannot give shows as a dash. MatchSummaryWindow puts the widget in a modeless dialog.
 */
#include "progress/matchsummary.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tavlo {

namespace {

// Fixed notation keeps both decimals on whole values, so 60 reads "60.00". QString::number()
// ignores the locale, so the separator is a point everywhere.
QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// A known zero reads "0", which keeps "none thrown" apart from "not recorded". When known is
// false, value is ignored.
QString countOrUnknown(bool known, int value)
{
    return known ? QString::number(value) : unknownFigure();
}

// The table has no parent yet: it gets one when the constructor adds it to the layout. It is for
// reading only, so it takes no edits, selection or keyboard focus.
QTableWidget* newTable(const QString& name, const QString& accessibleName)
{
    auto* table = new QTableWidget;
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(false);
    return table;
}

// The table takes ownership of the item. setItem() does not grow the table, so the row and column
// counts must be set before this is called. Figures are aligned right so that their digits line
// up, words left.
void setCell(QTableWidget* table, int row, int column, const QString& text, bool figure = true)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(figure ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
    table->setItem(row, column, item);
}

// The table as wide and tall as its cells, so that nothing in it is clipped
// at the window's first size.
void fitToCells(QTableWidget* table, int fewestColumnPixels = 0)
{
    // Sizes come from the cells' text, so every cell must be filled before this runs. The loop
    // below only widens columns that are narrower than fewestColumnPixels.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, std::max(table->columnWidth(c), fewestColumnPixels));
    int width = table->verticalHeader()->isVisible() ? table->verticalHeader()->sizeHint().width() : 0;
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    int height = table->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    // The frame is drawn on both edges, hence twice its width; the other 2 pixels are slack.
    const int frame = 2 * table->frameWidth() + 2;
    table->setMinimumWidth(width + frame);
    // The cap keeps a match of many legs from forcing a tall window: a table that needs 900 pixels
    // asks for only 400.
    table->setMinimumHeight(std::min(height + frame, 400));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

QString gameName(GameType game)
{
    // There is no default label, so a compiler that checks switches can point out a GameType added
    // later. Until it gets a case here, such a value ends in the empty string below.
    switch (game) {
    case GameType::Cricket:
        return QCoreApplication::translate("MatchSummary", "Cricket");
    case GameType::Game301:
        return QStringLiteral("301");
    case GameType::Game501:
        return QStringLiteral("501");
    }
    return {};
}

QString matchFormatText(MatchFormat format)
{
    if (format.singleGame())
        return QCoreApplication::translate("MatchSummary", "Single game");
    // No sets means that legs alone decide the match. Single games have already returned, so they
    // never reach this wording.
    if (format.sets == 0)
        return QCoreApplication::translate("MatchSummary", "First to %n legs", nullptr, format.legs);
    // One translate() call can inflect only one %n, so the legs are worded on their own and then
    // put into the sentence about sets as %1.
    const QString legs = QCoreApplication::translate("MatchSummary", "%n legs", nullptr, format.legs);
    return QCoreApplication::translate("MatchSummary", "First to %n sets of %1", nullptr, format.sets).arg(legs);
}

QString matchResultText(const MatchEntry& entry)
{
    QString result;
    switch (entry.result) {
    case MatchResult::UnderWay:
        result = QCoreApplication::translate("MatchSummary", "Under way");
        break;
    case MatchResult::Won:
        result = QCoreApplication::translate("MatchSummary", "Won");
        break;
    case MatchResult::Lost:
        result = QCoreApplication::translate("MatchSummary", "Lost");
        break;
    case MatchResult::Abandoned:
        result = QCoreApplication::translate("MatchSummary", "Abandoned");
        break;
    }
    // Only the deciding unit is shown: with sets in the format the score counts sets, and the legs
    // won and lost are left out.
    const QString score = entry.format.sets > 0
        ? QCoreApplication::translate("MatchSummary", "Sets %1-%2").arg(entry.setsWon).arg(entry.setsLost)
        : QCoreApplication::translate("MatchSummary", "Legs %1-%2").arg(entry.legsWon).arg(entry.legsLost);
    return QCoreApplication::translate("MatchSummary", "%1, %2").arg(result, score);
}

// The pattern is the same in every locale, on a 24-hour clock. The time is shown in whatever time
// zone started carries, without conversion.
QString matchDateText(const MatchEntry& entry)
{
    return entry.started.isValid() ? entry.started.toString(QStringLiteral("yyyy-MM-dd hh:mm")) : unknownFigure();
}

// An en dash, written as an escape so that it does not depend on the encoding of the source.
QString unknownFigure()
{
    return QStringLiteral("\u2013");
}

MatchSummary::MatchSummary(const StoredMatch& match, const QString& playerName, const QString& opponentName,
                           QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("matchSummary"));
    // The layout is installed on this widget at once, so each addWidget() below also makes this
    // widget the parent of what it adds.
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel;
    m_heading->setObjectName(QStringLiteral("matchSummaryHeading"));
    // Names are shown letter for letter; a name such as "<b>Al</b>" must not be read as markup.
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    const MatchEntry& e = match.entry;
    // arg() with several strings replaces all the places in one pass. In a chain of single calls,
    // a name containing "%3" would itself be filled in by a later one.
    m_heading->setText(tr("%1 against %2, %3, %4: %5")
                           .arg(gameName(e.game), opponentName, matchFormatText(e.format), matchDateText(e),
                                matchResultText(e)));
    m_figures = newTable(QStringLiteral("matchFigures"), tr("Figures of the match"));
    m_figures->setColumnCount(2);
    m_figures->setHorizontalHeaderLabels({playerName, opponentName});
    m_legs = newTable(QStringLiteral("matchLegs"), tr("Legs of the match"));
    m_legs->verticalHeader()->hide();
    fillFigures(match);
    fillLegs(match, playerName, opponentName);
    layout->addWidget(m_heading);
    layout->addWidget(m_figures);
    // The same label serves as the title of the legs or, when there are none, as the reason for
    // their absence.
    auto* legsTitle = new QLabel(match.legs.isEmpty()
                                     ? tr("The legs of a game kept before matches were recorded are not known.")
                                     : tr("Legs"));
    legsTitle->setObjectName(QStringLiteral("matchLegsTitle"));
    legsTitle->setTextFormat(Qt::PlainText);
    legsTitle->setWordWrap(true);
    layout->addWidget(legsTitle);
    layout->addWidget(m_legs, 1);
    // The table is hidden rather than left out, so legs() returns a table for every match. This
    // must follow addWidget(): showing a table that has no parent would open it as a window of its
    // own.
    m_legs->setVisible(!match.legs.isEmpty());
    if (match.legs.isEmpty())
        layout->addStretch(1);
}

// Averages are worked out from the sums over all legs, not as the mean of each leg's average.
// Without legs nothing is added to the sums, so each figure below must check legsKept before it
// shows one.
void MatchSummary::fillFigures(const StoredMatch& match)
{
    const MatchEntry& e = match.entry;
    const bool legsKept = !match.legs.isEmpty();
    std::array<X01Statistics, 2> x01;
    std::array<CricketStatistics, 2> cricket;
    for (const StoredLeg& leg : match.legs) {
        for (int side = 0; side < 2; ++side) {
            x01[side] += leg.x01[side];
            cricket[side] += leg.cricket[side];
        }
    }
    // Columns by side: the player first.
    const int sides[] = {sideIndex(Side::Player), sideIndex(Side::Opponent)};
    QList<std::pair<QString, std::array<QString, 2>>> rows;
    // Calls figure once per column, with the column and the index of that column's side in the
    // statistics. The rows are collected first because the table needs their number before it can
    // take cells.
    const auto row = [&](const QString& name, const auto& figure) {
        std::array<QString, 2> cells;
        for (int c = 0; c < 2; ++c)
            cells[c] = figure(c, sides[c]);
        rows.append({name, cells});
    };
    if (isX01(e.game)) {
        // Both branches test for darts before dividing. In the fallback, 501 points in 18 darts
        // give 3.0 * 501 / 18 = 83.50, and the opponent's column keeps the dash.
        row(tr("Three-dart average"), [&](int c, int side) {
            if (legsKept)
                return x01[side].darts > 0 ? twoDecimals(x01[side].threeDartAverage()) : unknownFigure();
            // A game kept before matches: the player's darts and points only.
            return c == 0 && e.darts > 0 ? twoDecimals(3.0 * e.points / e.darts) : unknownFigure();
        });
        row(tr("First-nine average"), [&](int, int side) {
            return legsKept && x01[side].firstNineDarts > 0 ? twoDecimals(x01[side].firstNineAverage())
                                                            : unknownFigure();
        });
        row(tr("Checkouts"), [&](int, int side) { return legsKept ? x01[side].checkoutText() : unknownFigure(); });
        row(tr("60+"), [&](int, int side) { return countOrUnknown(legsKept, x01[side].sixtyPlus); });
        row(tr("100+"), [&](int, int side) { return countOrUnknown(legsKept, x01[side].tonPlus); });
        row(tr("140+"), [&](int, int side) { return countOrUnknown(legsKept, x01[side].tonFortyPlus); });
        row(tr("180s"), [&](int, int side) { return countOrUnknown(legsKept, x01[side].oneEighties); });
        row(tr("Highest turn"), [&](int, int side) { return countOrUnknown(legsKept, x01[side].highestTurn); });
        row(tr("Highest checkout"),
            [&](int, int side) { return countOrUnknown(legsKept, x01[side].highestCheckout); });
        // bestLeg can be unset even when legs were kept; that side then gets the dash rather than
        // a count of darts.
        row(tr("Best leg"), [&](int, int side) {
            return legsKept && x01[side].bestLeg
                ? QCoreApplication::translate("MatchSummary", "%n darts", nullptr, *x01[side].bestLeg)
                : unknownFigure();
        });
        row(tr("Darts per leg won"), [&](int, int side) {
            const std::optional<double> perLeg = x01[side].dartsPerLegWon();
            return legsKept && perLeg ? twoDecimals(*perLeg) : unknownFigure();
        });
    } else {
        row(tr("Marks per round"), [&](int c, int side) {
            if (legsKept)
                return cricket[side].rounds > 0 ? twoDecimals(cricket[side].marksPerRound()) : unknownFigure();
            // Without the cast this would be a whole-number division: 45 marks in 18 rounds must
            // give 2.50, not 2.
            return c == 0 && e.rounds > 0 ? twoDecimals(double(e.marks) / e.rounds) : unknownFigure();
        });
        row(tr("Rounds of 5+ marks"),
            [&](int, int side) { return countOrUnknown(legsKept, cricket[side].roundsOfFivePlus); });
    }
    // Must come before setCell() and the row labels, which need the rows to exist.
    m_figures->setRowCount(int(rows.size()));
    QStringList names;
    for (int r = 0; r < rows.size(); ++r) {
        names << rows[r].first;
        for (int c = 0; c < 2; ++c)
            setCell(m_figures, r, c, rows[r].second[c]);
    }
    m_figures->setVerticalHeaderLabels(names);
    // Both sides' columns as wide as each other, whatever their names.
    int widest = m_figures->fontMetrics().horizontalAdvance(QStringLiteral("000.00")) + 24;
    // This first sizing only measures. If the contents need 90 and 140 pixels, widest becomes 140,
    // and fitToCells() then raises the narrower column to match.
    m_figures->resizeColumnsToContents();
    for (int c = 0; c < 2; ++c)
        widest = std::max(widest, m_figures->columnWidth(c));
    fitToCells(m_figures, widest);
    // As wide as its columns, not the window: the two sides stay together.
    m_figures->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_figures->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_figures->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

void MatchSummary::fillLegs(const StoredMatch& match, const QString& playerName, const QString& opponentName)
{
    const bool x01 = isX01(match.entry.game);
    const bool sets = match.entry.format.sets > 0;
    const QString count = x01 ? tr("darts") : tr("rounds");
    const QString average = x01 ? tr("average") : tr("marks per round");
    m_legs->setColumnCount(7);
    // The order must match the column numbers used below: three columns about the leg, then count
    // and average for the player, then the same pair for the opponent.
    m_legs->setHorizontalHeaderLabels({tr("Leg"), tr("Threw first"), tr("Winner"),
                                       tr("%1 %2").arg(playerName, count), tr("%1 %2").arg(playerName, average),
                                       tr("%1 %2").arg(opponentName, count), tr("%1 %2").arg(opponentName, average)});
    m_legs->setRowCount(int(match.legs.size()));
    const auto name = [&](Side side) { return side == Side::Player ? playerName : opponentName; };
    for (int r = 0; r < match.legs.size(); ++r) {
        const StoredLeg& leg = match.legs[r];
        setCell(m_legs, r, 0,
                sets ? tr("Set %1, leg %2").arg(leg.set).arg(leg.leg) : tr("Leg %1").arg(leg.leg), false);
        setCell(m_legs, r, 1, name(leg.starter), false);
        setCell(m_legs, r, 2, name(leg.winner), false);
        const Side columns[] = {Side::Player, Side::Opponent};
        // Side c fills columns 3 + 2c and 4 + 2c: the player 3 and 4, the opponent 5 and 6.
        for (int c = 0; c < 2; ++c) {
            const int side = sideIndex(columns[c]);
            if (x01) {
                const X01Statistics& s = leg.x01[side];
                setCell(m_legs, r, 3 + 2 * c, QString::number(s.darts));
                // A side that threw nothing in the leg shows 0 darts and a dash, since there is
                // nothing to divide by.
                setCell(m_legs, r, 4 + 2 * c, s.darts > 0 ? twoDecimals(s.threeDartAverage()) : unknownFigure());
            } else {
                const CricketStatistics& s = leg.cricket[side];
                setCell(m_legs, r, 3 + 2 * c, QString::number(s.rounds));
                setCell(m_legs, r, 4 + 2 * c, s.rounds > 0 ? twoDecimals(s.marksPerRound()) : unknownFigure());
            }
        }
    }
    // No least width is given, so each column keeps the width of its own text.
    fitToCells(m_legs);
}

MatchSummaryWindow::MatchSummaryWindow(const StoredMatch& match, const QString& playerName,
                                       const QString& opponentName, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("matchSummaryWindow"));
    // The window must be created with new, and a pointer kept to it dangles once it has closed
    // unless it is a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QCoreApplication::translate("MatchSummary", "Match of %1 against %2").arg(playerName, opponentName));
    auto* layout = new QVBoxLayout(this);
    m_summary = new MatchSummary(match, playerName, opponentName);
    layout->addWidget(m_summary);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // No default button: Enter in the window that opened this one (a dialog
    // too, which looks for a default button among all its children) must
    // not close it.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    // The Close button has the reject role, so a click arrives as rejected(); close() then sets
    // off the deletion asked for above.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    // Comes last, so that the size takes in the filled tables and the button.
    adjustSize();
}

} // namespace tavlo
