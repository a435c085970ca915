/*
 * Shows a player's figures as line charts, one to a tab, with a last tab listing the matches.
 * load() hands the reading to a worker job, whose finishing callback fills the choice lists and
 * passes the figures to showRead(); that queues them in m_waiting for showNextChart() to draw one
 * at a time. Choosing a practice area or a training game calls load() again for that part and
 * whatever was still pending. m_pages is indexed by tab number, so pages must be added in the
 * order of Tab. m_readings tells a queued drawing step whether a newer reading has replaced its
 * own.
 */
#include "progress/progresswindow.h"

#include "base/look.h"
#include "board/geometry.h"
#include "progress/matchlist.h"
#include "progress/matchsummary.h"
#include "store/backgroundwork.h"
#include "store/database.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStackedWidget>
#include <QTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tavlo {

namespace {

// These values index both m_pages and the tab widget, so they must keep the order in which
// buildTabs() adds the pages. A new chart needs its place here and there, before the list of
// matches, which has no Page.
enum Tab { HitsTab, DistanceTab, X01AverageTab, X01WonTab, CricketTab, X01FirstNineTab, X01CheckoutsTab, TrainingTab };

// The value axis of a training game's chart: what its score counts.
QString trainingValueTitle(int kind)
{
    // The default also serves kind 0, which showTrainingChoice() passes when no game is shown.
    switch (kind) {
    case 1:
        return QCoreApplication::translate("ProgressWindow", "Darts needed (fewer is better)");
    case 2:
        return QCoreApplication::translate("ProgressWindow", "Points");
    case 3:
        return QCoreApplication::translate("ProgressWindow", "Finishes made");
    case 4:
        return QCoreApplication::translate("ProgressWindow", "Doubles hit");
    default:
        return QCoreApplication::translate("ProgressWindow", "Score");
    }
}

QString areaName(PracticeArea area)
{
    // Tested before the ring, so an area on the bull gets the same name whatever its ring says.
    if (area.value == bullNumber)
        return QCoreApplication::translate("ProgressWindow", "25/Bull");
    switch (area.ring) {
    case TargetRing::Single:
        return QCoreApplication::translate("ProgressWindow", "Any %1").arg(area.value);
    case TargetRing::Double:
        return QCoreApplication::translate("ProgressWindow", "Double %1").arg(area.value);
    case TargetRing::Triple:
        return QCoreApplication::translate("ProgressWindow", "Triple %1").arg(area.value);
    }
    // Reached only when the ring is none of the three above; the name is then empty.
    return {};
}

// QDateTimeAxis places points by milliseconds since the epoch, so each date becomes that number as
// x. A double holds such numbers exactly.
QList<QPointF> pointsOf(const QList<ProgressPoint>& points)
{
    QList<QPointF> out;
    out.reserve(points.size());
    for (const ProgressPoint& p : points)
        out.append(QPointF(double(p.at.toMSecsSinceEpoch()), p.value));
    return out;
}

// A round upper end for the value axis, with some room above the highest
// value.
double axisTop(const QList<ProgressPoint>& values, double cap)
{
    // Starting from 0 means negative values have no say here; showChart() handles the lower end by
    // itself.
    double top = 0;
    for (const ProgressPoint& p : values)
        top = std::max(top, p.value);
    // log10 has no finite value at 0, and an axis from 0 to 0 would have no height, so a chart of
    // zeros gets the range up to 1.
    if (top <= 0)
        return 1;
    // The power of ten at or below the top value: 10 for 63, 100 for 180, 0.1 for 0.4.
    const double step = std::pow(10.0, std::floor(std::log10(top)));
    // Adds 5% and rounds up to the next half step. For 63: 66.15 / 10 x 2 = 13.23, rounded up to
    // 14, and 14 x 10 / 2 = 70.
    double nice = std::ceil(top * 1.05 / step * 2.0) * step / 2.0;
    // A cap of 0 means none. With a cap of 100, a top value of 97 would round to 105 and is held
    // at 100.
    return cap > 0 ? std::min(nice, cap) : nice;
}

} // namespace


ProgressWindow::ProgressWindow(Database& db, int playerId, const QString& playerName, bool useCentimeters,
                               QWidget* parent)
    : QDialog(parent), m_db(db), m_playerId(playerId), m_playerName(playerName), m_useCentimeters(useCentimeters)
{
    setObjectName(QStringLiteral("progressWindow"));
    setWindowTitle(tr("Progress of %1").arg(playerName));
    // Closing the window only hides it; destroying it is left to whoever owns it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Wide enough for every tab and every column of the list of matches.
    resize(1000, 620);

    // The pages and both choice lists must exist before load(), which writes the waiting message
    // into the pages and later fills the lists.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildAreaChoice());
    layout->addWidget(buildTabs(), 1);

    // Added before currentIndexChanged is connected: the first item of an empty list becomes the
    // current one, and the signal would start a second reading beside the one below.
    m_areas->addItem(tr("All areas"));
    load(AllParts);
    connect(m_areas, &QComboBox::currentIndexChanged, this, [this] {
        const int index = m_areas->currentIndex();
        // Item 0 is "All areas", so item 3 stands for m_areaList[2]. Index 0, or -1 for no choice,
        // clears the area.
        m_area = index >= 1 && index <= m_areaList.size() ? std::optional(m_areaList[index - 1]) : std::nullopt;
        load(PracticePart);
    });
    connect(m_trainings, &QComboBox::currentIndexChanged, this, [this] {
        const int index = m_trainings->currentIndex();
        // The index is -1 when nothing is chosen; the game shown so far is then kept.
        if (index < 0 || index >= m_trainingKinds.size())
            return;
        m_training = m_trainingKinds[index];
        load(TrainingPart);
    });
}

// The training game and variant of the chart, among those the player has
// finished games of; listed once the first reading has found them.
QHBoxLayout* ProgressWindow::buildTrainingChoice()
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Training game:"));
    label->setTextFormat(Qt::PlainText);
    m_trainings = new QComboBox;
    m_trainings->setObjectName(QStringLiteral("progressTrainingList"));
    m_trainings->setAccessibleName(tr("Training game"));
    m_trainings->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Enabled by showTrainingChoice() once there is a game to choose.
    m_trainings->setEnabled(false);
    label->setBuddy(m_trainings);
    row->addWidget(label);
    row->addWidget(m_trainings);
    row->addStretch();
    return row;
}

// Tab is private to this source file, so callers get the number here to pass to showsChart(),
// message() and note().
int ProgressWindow::trainingTab() const
{
    return TrainingTab;
}

QHBoxLayout* ProgressWindow::buildAreaChoice()
{
    auto* top = new QHBoxLayout;
    auto* areaLabel = new QLabel(tr("Practice area:"));
    areaLabel->setTextFormat(Qt::PlainText);
    m_areas = new QComboBox;
    m_areas->setObjectName(QStringLiteral("progressAreaList"));
    m_areas->setAccessibleName(tr("Practice area"));
    areaLabel->setBuddy(m_areas);
    top->addWidget(areaLabel);
    top->addWidget(m_areas);
    top->addStretch();
    return top;
}

QTabWidget* ProgressWindow::buildTabs()
{
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("progressTabs"));
    // Depends on m_useCentimeters being set before the tabs are built. The worker gets the same
    // flag, so the title and the figures agree on the unit.
    const QString distanceUnit = m_useCentimeters ? tr("cm") : tr("in");
    const struct {
        QString tab;
        QString valueTitle;
    } tabs[] = {
        {tr("Practice Hits"), tr("Hits (% of darts)")},
        {tr("Practice Distance"), tr("Average distance to the target (%1)").arg(distanceUnit)},
        {tr("'01 Average"), tr("Three-dart average (points)")},
        {tr("'01 Games Won"), tr("Games won (%)")},
        {tr("Cricket Marks"), tr("Marks per round of three darts")},
        {tr("'01 First Nine"), tr("First-nine average (points)")},
        {tr("'01 Checkouts"), tr("Checkouts (% of darts at a double)")},
    };
    // The rows stand in the order of Tab, from HitsTab to X01CheckoutsTab; swapping two of them
    // would draw charts under the wrong titles.
    for (const auto& t : tabs)
        addPage(t.tab, t.valueTitle);
    // The value axis of the Training chart is named for the game shown.
    addPage(tr("Training"), QString(), buildTrainingChoice());
    // Comes last because it adds a tab without a Page: any earlier, the tab numbers after it would
    // no longer match the indexes of m_pages.
    addMatchesPage();
    return m_tabs;
}

// One tab's page: the chart, or the message that stands for it, and the note
// under it.
void ProgressWindow::addPage(const QString& tab, const QString& valueTitle, QLayout* above)
{
    // The pages, their texts and charts take the desktop's colours.
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    Page p;
    p.valueTitle = valueTitle;
    p.stack = new QStackedWidget;
    auto* view = new QChartView;
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(palette().color(QPalette::Window));
    view->setAccessibleName(tab);
    p.message = new QLabel;
    p.message->setTextFormat(Qt::PlainText);
    p.message->setWordWrap(true);
    p.message->setAlignment(Qt::AlignCenter);
    // The order counts: showChart() takes the view as widget 0 of the stack, and showsChart()
    // tests for index 0.
    p.stack->addWidget(view);
    p.stack->addWidget(p.message);
    p.note = new QLabel;
    p.note->setTextFormat(Qt::PlainText);
    p.note->setWordWrap(true);
    if (above)
        pageLayout->addLayout(above);
    pageLayout->addWidget(p.stack, 1);
    pageLayout->addWidget(p.note);
    m_tabs->addTab(page, tab);
    // Appended together with the tab above, which keeps tab number and page index equal.
    m_pages.append(p);
}

// The list of matches: its first page is read when the view first asks,
// the next ones as it scrolls to them.
void ProgressWindow::addMatchesPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_matches = new MatchListModel(m_db, m_playerId, this);
    m_matchList = new QTableView;
    m_matchList->setObjectName(QStringLiteral("progressMatchList"));
    m_matchList->setAccessibleName(tr("Matches and games, newest first"));
    m_matchList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_matchList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_matchList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_matchList->setWordWrap(false);
    m_matchList->verticalHeader()->hide();
    // Rows of one height and columns sized once: scrolling a long list
    // measures nothing.
    m_matchList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_matchList->verticalHeader()->setDefaultSectionSize(m_matchList->fontMetrics().height() + 8);
    // The header has no sections until the model is set, so the column widths below can only be
    // given after this.
    m_matchList->setModel(m_matches);
    QHeaderView* header = m_matchList->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    const QFontMetrics metrics = m_matchList->fontMetrics();
    const struct {
        int column;
        QString widest;
    } widths[] = {{MatchListModel::DateColumn, QStringLiteral("8888-88-88 88:88")},
                  {MatchListModel::OpponentColumn, QStringLiteral("MMMMMMMMMM")},
                  {MatchListModel::FormatColumn, tr("Cricket, First to 7 sets of 11 legs")},
                  {MatchListModel::ResultColumn, tr("Abandoned, Legs 10-10")},
                  {MatchListModel::AverageColumn, QStringLiteral("888.88")},
                  {MatchListModel::CheckoutColumn, QStringLiteral("888.8%")}};
    for (const auto& w : widths) {
        const int title = metrics.horizontalAdvance(m_matches->headerData(w.column, Qt::Horizontal).toString());
        // The wider of the sample text and the column's title decides, plus 24 pixels of padding:
        // a sample of 90 and a title of 70 give 114. No row of the list is measured.
        header->resizeSection(w.column, std::max(metrics.horizontalAdvance(w.widest), title) + 24);
    }
    // The room left goes to the opponent's name, the one text of any
    // length; the figures keep their width at the right.
    header->setSectionResizeMode(MatchListModel::OpponentColumn, QHeaderView::Stretch);
    // Enter and a double click both activate a row.
    connect(m_matchList, &QTableView::activated, this, [this](const QModelIndex& index) { openMatch(index.row()); });
    m_openMatch = new QPushButton(tr("Open"));
    m_openMatch->setObjectName(QStringLiteral("progressOpenMatch"));
    // Push buttons in a QDialog are auto-default, so Enter pressed elsewhere in the window could
    // click this one as well.
    m_openMatch->setAutoDefault(false);
    connect(m_openMatch, &QPushButton::clicked, this, [this] {
        const QModelIndex current = m_matchList->currentIndex();
        // With no row current, as in an empty list, the button does nothing.
        if (current.isValid())
            openMatch(current.row());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_openMatch);
    layout->addWidget(m_matchList, 1);
    layout->addLayout(buttons);
    m_tabs->addTab(page, tr("Matches"));
}

void ProgressWindow::openMatch(int row)
{
    // A row without an entry gives null, and nothing is opened.
    const MatchEntry* entry = m_matches->entry(row);
    if (!entry)
        return;
    const std::optional<StoredMatch> match = MatchStore(m_db).readMatch(entry->matchId);
    // A failed read has been told by the database.
    if (!match)
        return;
    const QString opponent = match->entry.opponent.isEmpty() ? tr("Opponent") : match->entry.opponent;
    // The summary is a child of this window and is destroyed with it at the latest. show() returns
    // at once, so several summaries can stand open together.
    auto* window = new MatchSummaryWindow(*match, m_playerName, opponent, this);
    window->show();
}

ProgressWindow::~ProgressWindow()
{
    // A job still running is told to stop; its work checks for this between the parts it reads.
    if (m_job)
        m_job->cancel();
}

// Any tab that is neither a practice chart nor the Training chart counts as a chart of games, so a
// new tab of another part needs a case here.
int ProgressWindow::partOf(int tab)
{
    if (tab == HitsTab || tab == DistanceTab)
        return PracticePart;
    return tab == TrainingTab ? TrainingPart : GamesPart;
}

// Takes a mask of Part values and widens it by what is still owed. If the charts of games are
// being read when an area is chosen, 1 | 2 = 3 is read, so their pages do not keep the waiting
// message for good.
void ProgressWindow::load(int parts)
{
    // What the reading it replaces had not shown yet is read again.
    if (m_job) {
        m_job->cancel();
        parts |= m_readingParts;
    }
    // Covers a reading that is done but not fully drawn: its figures are dropped here and read
    // afresh. With only the Training chart left to draw, choosing an area reads 1 | 4 = 5.
    for (const auto& waiting : std::as_const(m_waiting))
        parts |= partOf(waiting.first);
    m_waiting.clear();
    m_readingParts = parts;
    // Makes a drawing step still queued for the earlier reading recognise that it is out of date.
    ++m_readings;
    m_reading = true;
    // Only pages of the parts being read change to the waiting message; the others keep their
    // charts.
    for (int tab = 0; tab < m_pages.size(); ++tab) {
        if (!(parts & partOf(tab)))
            continue;
        Page& page = m_pages[tab];
        page.message->setText(tr("Reading your darts..."));
        page.stack->setCurrentWidget(page.message);
        page.note->hide();
    }
    // A lifetime of darts takes the store about a tenth of a second to sum:
    // on a worker, with a connection of its own, while the window answers.
    struct Read {
        ProgressData data;
        std::optional<QList<PracticeArea>> areas;
    };
    // Shared by the two functions given to startJob(): the worker fills it, the finishing callback
    // reads it, and it lives as long as either holds it.
    auto read = std::make_shared<Read>();
    // Decided here, on the window's thread, so that the worker need not look at m_areasListed.
    const bool listAreas = !m_areasListed;
    // The worker gets copies of the settings and uses the db handed to it, never the window's
    // members, which may change while it runs.
    m_job = startJob(
        m_db, this,
        [player = m_playerId, area = m_area, training = m_training, centimetres = m_useCentimeters, listAreas, parts,
         read](Database& db, const BackgroundJob& job) {
            if (listAreas) {
                read->areas = ProgressStore(db).practisedAreas(player);
                if (!read->areas)
                    return false;
            }
            // Once cancelled, the job skips the parts not yet begun and still returns true, since
            // nothing has failed.
            if ((parts & PracticePart) && !job.cancelled()
                && !loadPracticeProgress(db, player, area, centimetres, &read->data))
                return false;
            if ((parts & GamesPart) && !job.cancelled() && !loadGameProgress(db, player, &read->data))
                return false;
            if ((parts & TrainingPart) && !job.cancelled()
                && !loadTrainingProgress(db, player, training, &read->data))
                return false;
            return true;
        },
        [this, read, parts](bool done, const QString& failure) {
            // Cleared first, so that the next load() does not take this finished job for a running
            // one and read its parts again.
            m_job.reset();
            m_readingParts = 0;
            if (read->areas) {
                // The areas are kept even if a later part failed. Had listing them failed, the
                // flag would stay false and the next reading would try again.
                m_areasListed = true;
                m_areaList = *read->areas;
                // Filling the list must not reach the handler of currentIndexChanged, which would
                // start another reading.
                const QSignalBlocker quiet(m_areas);
                for (const PracticeArea& practised : std::as_const(m_areaList))
                    m_areas->addItem(areaName(practised));
            }
            if (!done) {
                // Nothing gets queued after a failure, so showNextChart() will not clear the flag;
                // chartsShown() is not emitted either.
                m_reading = false;
                m_db.reportFailureText(failure);
                for (Page& page : m_pages) {
                    if (page.stack->currentWidget() == page.message
                        && page.message->text() == tr("Reading your darts..."))
                        page.message->setText(QStringLiteral("??"));
                }
                return;
            }
            // Runs before showRead(), because showChart() takes the title of the value axis from
            // the page, and this call sets it for the training game read.
            if (parts & TrainingPart)
                showTrainingChoice(read->data);
            showRead(read->data, parts);
        });
}

// The list of training games as the reading found them, the one shown
// chosen; the chart's value axis named for it.
void ProgressWindow::showTrainingChoice(const ProgressData& data)
{
    // Clearing, filling and choosing all change the current index. Unblocked, each could call
    // load(TrainingPart), whose result would come back here and start the next reading.
    const QSignalBlocker quiet(m_trainings);
    m_trainingKinds.clear();
    m_trainings->clear();
    for (const PlayedTraining& played : data.trainings) {
        m_trainingKinds.append(played.kind);
        m_trainings->addItem(trainingChartName(played.kind));
    }
    // Keeps the game picked by the reading, so that later readings ask for the same one rather
    // than picking again.
    m_training = data.trainingShown;
    // A game missing from the list gives -1, which leaves the box with nothing chosen.
    m_trainings->setCurrentIndex(data.trainingShown ? int(m_trainingKinds.indexOf(*data.trainingShown)) : -1);
    m_trainings->setEnabled(!m_trainingKinds.isEmpty());
    m_pages[TrainingTab].valueTitle = trainingValueTitle(data.trainingShown ? data.trainingShown->kind : 0);
}

void ProgressWindow::showRead(const ProgressData& data, int parts)
{
    if (parts & PracticePart)
        m_waiting << std::pair{HitsTab, data.hits} << std::pair{DistanceTab, data.distance};
    if (parts & GamesPart)
        m_waiting << std::pair{X01AverageTab, data.x01Average} << std::pair{X01WonTab, data.x01Won}
                  << std::pair{CricketTab, data.cricketMarks} << std::pair{X01FirstNineTab, data.x01FirstNine}
                  << std::pair{X01CheckoutsTab, data.x01Checkouts};
    if (parts & TrainingPart)
        m_waiting << std::pair{TrainingTab, data.training};
    // Draws the first chart at once; the others follow from the event loop.
    showNextChart();
}

void ProgressWindow::showNextChart()
{
    if (m_waiting.isEmpty())
        return;
    // Taken out of the list by value, since the entry must outlive its removal.
    const auto [tab, data] = m_waiting.takeFirst();
    showChart(tab, data);
    if (!m_waiting.isEmpty()) {
        // A timer of 0 ms lets waiting input and painting go first. Say this is reading 3 and the
        // user picks an area before it fires: m_readings is 4 by then, so the step ends and leaves
        // m_waiting to the new reading. With this as context, the step is dropped if the window is
        // destroyed.
        QTimer::singleShot(0, this, [this, reading = m_readings] {
            // A reading started since draws its own charts.
            if (reading == m_readings)
                showNextChart();
        });
        return;
    }
    // Cleared before the signal, so that a slot asking reading() is told false.
    m_reading = false;
    emit chartsShown();
}

void ProgressWindow::showChart(int tab, const ProgressChartData& data)
{
    Page& page = m_pages[tab];
    page.note->setText(data.note);
    page.note->setVisible(!data.note.isEmpty());
    // Returns before any chart is built. An earlier chart stays in the view behind the message
    // until a later reading replaces it.
    if (data.line.values.size() < fewestPoints) {
        page.message->setText(data.tooLittle);
        page.stack->setCurrentWidget(page.message);
        return;
    }
    auto* view = static_cast<QChartView*>(page.stack->widget(0));
    auto* chart = new QChart;
    // On a dark desktop the chart is dark too; its own lines keep their colours.
    chart->setTheme(look::isDark(palette()) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setMargins(QMargins(6, 6, 12, 6));
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* values = new QLineSeries;
    values->setName(data.perGame ? tr("Each game") : tr("Each week"));
    // Replaces the points in one go, so the series signals one change rather than one for each
    // point.
    values->replace(pointsOf(data.line.values));
    QPen thin(QColor(120, 150, 200));
    thin.setWidthF(1.0);
    values->setPen(thin);
    auto* average = new QLineSeries;
    average->setName(tr("Moving average over four weeks"));
    average->replace(pointsOf(data.line.movingAverage));
    QPen thick(QColor(200, 40, 30));
    thick.setWidthF(2.5);
    average->setPen(thick);
    chart->addSeries(values);
    chart->addSeries(average);

    auto* time = new QDateTimeAxis;
    // The ends of the axis come from the first and last point, so the line must be in order of
    // time. Both exist, as shorter lines have returned above.
    const QDateTime first = data.line.values.first().at;
    const QDateTime last = data.line.values.last().at;
    const qint64 days = first.daysTo(last);
    time->setFormat(days > 3 * 365 ? QStringLiteral("yyyy") : days > 120 ? QStringLiteral("MMM yyyy")
                                                                          : QStringLiteral("d MMM yyyy"));
    time->setTitleText(data.perGame ? tr("Date of the game") : tr("Week"));
    // Beyond three years there is about one tick a year, at most 12: 1461 days give 1461 / 365 + 1
    // = 5 ticks, and twenty years are held at 12.
    time->setTickCount(days > 3 * 365 ? int(std::min<qint64>(days / 365 + 1, 12)) : 6);
    time->setRange(first, last);
    auto* value = new QValueAxis;
    value->setTitleText(page.valueTitle);
    const bool percent = tab == HitsTab || tab == X01WonTab || tab == X01CheckoutsTab;
    // A score below nothing (Bob's 27 lost) takes the axis below 0.
    double lowest = 0;
    for (const ProgressPoint& p : data.line.values)
        lowest = std::min(lowest, p.value);
    // The depth below 0 is rounded like a height and then negated: a lowest score of -27 gives
    // axisTop 30, so the axis starts at -30. Only the percentage charts are capped, at 100.
    value->setRange(lowest < 0 ? -axisTop({{{}, -lowest}}, 0.0) : 0.0, axisTop(data.line.values, percent ? 100.0 : 0.0));
    value->setTickCount(6);
    // May move both ends and change the number of ticks, so it comes after they are set; the label
    // format below then goes by the final maximum.
    value->applyNiceNumbers();
    value->setLabelFormat(percent || value->max() >= 20 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(value, Qt::AlignLeft);
    // A series can only be attached to an axis once both belong to the same chart, hence after
    // addSeries() and addAxis().
    for (QLineSeries* series : {values, average}) {
        series->attachAxis(time);
        series->attachAxis(value);
    }
    // setChart() takes over the new chart but hands the previous one back to the caller, so it
    // must be fetched before and deleted after, or each reading would leak one.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
    page.stack->setCurrentWidget(view);
}

bool ProgressWindow::showsChart(int tab) const
{
    return m_pages[tab].stack->currentIndex() == 0;
}

// Gives the label's last text even while the chart is in front; showsChart() tells which of the
// two is shown.
QString ProgressWindow::message(int tab) const
{
    return m_pages[tab].message->text();
}

QString ProgressWindow::note(int tab) const
{
    // isHidden() tells whether the note itself was hidden. isVisible() would also be false on a
    // tab that is not in front, and the note would seem empty there.
    return m_pages[tab].note->isHidden() ? QString() : m_pages[tab].note->text();
}

} // namespace tavlo
