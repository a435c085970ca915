/*
 * Builds the practice panel's frames and keeps their widgets in step with what a drill or a
 * training game reports. The constructor stacks the frames made by the build functions, wires the
 * buttons and lists to signals, and then lets showTrainingChoice decide whether the drill's
 * widgets or the game's are on show. Several training setters forward to the drill's setters, so
 * both uses share the same instruction line, main button, dart figures and take-back button.
 * Choices travel the other way: list items carry typed values, which selectedRing, selectedNumber
 * and selectedTraining read back when asked.
 */
#include "practice/practicepanel.h"

#include "base/look.h"
#include "practice/doublespicture.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>


namespace tavlo {

namespace {

// How long a notice stays.
constexpr int noticeMilliseconds = 4000;

QLabel* valueLabel(const QString& objectName, const QString& text = QStringLiteral("??"))
{
    return look::textLabel(text, objectName);
}

QLabel* captionLabel(const QString& text)
{
    return look::textLabel(text);
}

// Constructing the grid with the group as its parent installs it there, so the group owns it. A
// caller may still change the margins afterwards, as buildSetResults does.
QGridLayout* tightGrid(QGroupBox* g)
{
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(6, 4, 4, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    return grid;
}

} // namespace

// The build functions create the buttons and lists that are connected further down, so they must
// run before the connects and before the first showTrainingChoice.
PracticePanel::PracticePanel(QWidget* parent)
    : QGroupBox(tr("Practice Mode"), parent)
{
    QVBoxLayout* box = look::setUpModePanel(this, QStringLiteral("practicePanel"));
    m_practiceGreeting = look::greetingLabel(QStringLiteral("practiceGreeting"));
    box->addWidget(m_practiceGreeting);

    m_instructionLabel = new QLabel(tr("Click \"Go\" To Begin"));
    m_instructionLabel->setObjectName(QStringLiteral("instructionLabel"));
    m_instructionLabel->setTextFormat(Qt::PlainText);
    m_instructionLabel->setFont(look::messageFont());
    m_instructionLabel->setAlignment(Qt::AlignCenter);
    box->addWidget(m_instructionLabel);
    // Tells that a set's darts were stored; it goes by itself.
    m_noticeLabel = new QLabel;
    m_noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    m_noticeLabel->setTextFormat(Qt::PlainText);
    m_noticeLabel->setFont(look::captionFont());
    m_noticeLabel->setAlignment(Qt::AlignCenter);
    // The label keeps its room while hidden. Without this, the frames below would jump down when a
    // notice appears and up again when it goes.
    QSizePolicy keepsPlace = m_noticeLabel->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    m_noticeLabel->setSizePolicy(keepsPlace);
    m_noticeLabel->hide();
    box->addWidget(m_noticeLabel);
    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(noticeMilliseconds);
    // Clearing goes through showNotice with an empty text, so a notice that times out and one that
    // is cleared by a caller end in the same state.
    connect(m_noticeTimer, &QTimer::timeout, this, [this] { showNotice(QString()); });

    box->addWidget(buildSetResults());
    box->addWidget(buildRunningTotals());
    box->addWidget(buildTrainingGame());
    box->addWidget(buildTargetChoice());
    // Outside the target frame, which is closed while the darts are marked.
    m_takeBackButton = look::takeBackDartButton();
    box->addWidget(m_takeBackButton);
    // This stretch must stay the last item of the layout: showTrainingChoice finds it as item
    // count() - 1 when it moves the spare height.
    box->addStretch(1);

    connect(m_goButton, &QPushButton::clicked, this, &PracticePanel::goPressed);
    connect(m_takeBackButton, &QPushButton::clicked, this, &PracticePanel::takeBackPressed);
    connect(m_quitGameButton, &QPushButton::clicked, this, &PracticePanel::quitGamePressed);
    // The order matters: showTrainingChoice refills the variants first, so a receiver of
    // trainingChosen that calls selectedTraining gets a variant of the new game and not an index
    // left from the old one.
    connect(m_trainingList, &QComboBox::currentIndexChanged, this, [this] {
        showTrainingChoice();
        emit trainingChosen();
    });
    // Picking another variant counts as a new choice too. The refill in showTrainingChoice blocks
    // this signal, so a change of game announces itself once.
    connect(m_variantList, &QComboBox::currentIndexChanged, this, &PracticePanel::trainingChosen);
    // The lists were filled before they were connected, so no signal has set the panel up yet.
    // This call brings it to the state for "None".
    showTrainingChoice();
}

// "Training Game": the game's own lines, the route and the best, and the
// button that quits it. It takes the place of the running totals, which
// are a drill target's.
QGroupBox* PracticePanel::buildTrainingGame()
{
    m_trainingGroup = look::optionGroup(tr("Training Game"), QStringLiteral("trainingGroup"));
    auto* box = new QVBoxLayout(m_trainingGroup);
    box->setContentsMargins(6, 4, 4, 4);
    box->setSpacing(3);
    m_trainingStatusLabel = valueLabel(QStringLiteral("trainingStatusLabel"), QString());
    m_trainingStatusLabel->setWordWrap(true);
    m_trainingRouteLabel = valueLabel(QStringLiteral("trainingRouteLabel"), QString());
    m_trainingRouteLabel->setWordWrap(true);
    // Hidden until setTrainingRoute gets a text, so an absent route takes no line in the frame.
    m_trainingRouteLabel->hide();
    // The end of a game, or that it was quit: it stays until the next game.
    m_trainingNoticeLabel = valueLabel(QStringLiteral("trainingNoticeLabel"), QString());
    m_trainingNoticeLabel->setFont(look::captionFont());
    m_trainingNoticeLabel->setWordWrap(true);
    m_trainingNoticeLabel->hide();
    m_trainingBestLabel = valueLabel(QStringLiteral("trainingBestLabel"), QString());
    m_trainingBestLabel->setFont(look::captionFont());
    m_quitGameButton = new QPushButton(tr("Quit Game"));
    m_quitGameButton->setObjectName(QStringLiteral("quitGameButton"));
    m_quitGameButton->setFont(look::controlFont());
    // There is no game to quit at first; setQuitEnabled changes this later.
    m_quitGameButton->setEnabled(false);
    box->addWidget(m_trainingStatusLabel);
    box->addWidget(m_trainingRouteLabel);
    box->addWidget(m_trainingNoticeLabel);
    box->addWidget(m_trainingBestLabel);
    box->addWidget(m_quitGameButton);
    box->addStretch(1);
    // Hidden while it is built; from then on showTrainingChoice decides whether it shows.
    m_trainingGroup->hide();
    return m_trainingGroup;
}

// "Set Results": each dart's distance, angle and score, and the set's three
// distances.
QGroupBox* PracticePanel::buildSetResults()
{
    m_resultsGroup = look::optionGroup(tr("Set Results"), QStringLiteral("resultsGroup"));
    auto* results = tightGrid(m_resultsGroup);
    // The last caption's descenders need the room the frame's edge takes.
    results->setContentsMargins(6, 4, 4, 6);
    // One counter runs through the whole grid. Each dart takes four rows, a caption and three
    // figures, so the darts fill rows 0 to 3, 4 to 7 and 8 to 11, and the summary follows in rows
    // 12 to 14.
    int row = 0;
    for (int i = 0; i < 3; ++i) {
        auto* dart = captionLabel(tr("Dart %1").arg(i + 1));
        dart->setFont(look::captionFont());
        results->addWidget(dart, row++, 0, 1, 2);
        m_distanceLabels[i] = valueLabel(QStringLiteral("distanceLabel_%1").arg(i));
        m_angleLabels[i] = valueLabel(QStringLiteral("angleLabel_%1").arg(i));
        m_scoreLabels[i] = valueLabel(QStringLiteral("scoreLabel_%1").arg(i));
        // The macro only marks the texts for the translation tools; the tr call in the loop looks
        // them up at run time. The context written here has to match the class's own, or the
        // lookup would miss and show the untranslated text.
        const std::pair<const char*, QLabel*> rows[]
            = {{QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Radial dist:"), m_distanceLabels[i]},
               {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Angle:"), m_angleLabels[i]},
               {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Score:"), m_scoreLabels[i]}};
        for (const auto& [caption, value] : rows) {
            auto* c = captionLabel(tr(caption));
            c->setIndent(10);
            // The row advances only when the value is added, which keeps a caption and its value
            // side by side.
            results->addWidget(c, row, 0);
            results->addWidget(value, row++, 1);
        }
    }
    m_averageDistanceLabel = valueLabel(QStringLiteral("averageDistanceLabel"));
    m_geometricDistanceLabel = valueLabel(QStringLiteral("geometricDistanceLabel"));
    m_groupingDistanceLabel = valueLabel(QStringLiteral("groupingDistanceLabel"));
    const std::pair<const char*, QLabel*> summary[]
        = {{QT_TRANSLATE_NOOP("tavlo::PracticePanel", "3-Dart avg. dist:"), m_averageDistanceLabel},
           {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Geom. Avg. dist:"), m_geometricDistanceLabel},
           {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Grouping dist:"), m_groupingDistanceLabel}};
    for (const auto& [caption, value] : summary) {
        results->addWidget(captionLabel(tr(caption)), row, 0);
        results->addWidget(value, row++, 1);
    }
    // The value column takes the spare width, so the captions stay as narrow as their text.
    results->setColumnStretch(1, 1);
    return m_resultsGroup;
}

// "Running Totals": the hit percentages and average distances.
QGroupBox* PracticePanel::buildRunningTotals()
{
    m_runningTotalsGroup = look::optionGroup(tr("Running Totals"), QStringLiteral("runningTotalsGroup"));
    auto* totals = tightGrid(m_runningTotalsGroup);
    m_allHitLabel = valueLabel(QStringLiteral("allHitLabel"), QString());
    m_anysHitLabel = valueLabel(QStringLiteral("anysHitLabel"), QString());
    m_doublesHitLabel = valueLabel(QStringLiteral("doublesHitLabel"), QString());
    m_triplesHitLabel = valueLabel(QStringLiteral("triplesHitLabel"), QString());
    m_thisHitLabel = valueLabel(QStringLiteral("thisHitLabel"), QString());
    m_averageToAnyLabel = valueLabel(QStringLiteral("averageToAnyLabel"), QString());
    m_averageToThisLabel = valueLabel(QStringLiteral("averageToThisLabel"), QString());
    const std::pair<const char*, QLabel*> totalRows[] = {
        {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Pct. all targets hit:"), m_allHitLabel},
        {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Pct. \"Anys\" hit:"), m_anysHitLabel},
        {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Pct. doubles hit:"), m_doublesHitLabel},
        {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Pct. triples hit:"), m_triplesHitLabel},
        {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Pct. this target hit:"), m_thisHitLabel},
        {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Avg. dist. to any target:"), m_averageToAnyLabel},
        {QT_TRANSLATE_NOOP("tavlo::PracticePanel", "Avg. dist. to this target:"), m_averageToThisLabel},
    };
    int row = 0;
    for (const auto& [caption, value] : totalRows) {
        totals->addWidget(captionLabel(tr(caption)), row, 0);
        totals->addWidget(value, row++, 1);
    }
    totals->setColumnStretch(1, 1);
    return m_runningTotalsGroup;
}

// The ring and number lists and the Go button.
QGroupBox* PracticePanel::buildTargetChoice()
{
    m_targetGroup = look::optionGroup(tr("Select Target or use \"Random\""), QStringLiteral("targetGroup"));
    auto* target = new QGridLayout(m_targetGroup);
    target->setContentsMargins(6, 2, 6, 2);
    target->setHorizontalSpacing(4);
    target->setVerticalSpacing(1);
    m_ringList = new QComboBox;
    m_ringList->setObjectName(QStringLiteral("ringList"));
    m_ringList->setFont(look::controlFont());
    // Each item holds its enum value as data, and selectedRing reads that, so translating a
    // caption or reordering the items does not change what a choice means.
    m_ringList->addItem(tr("-- Random --"), QVariant::fromValue(RingChoice::Random));
    m_ringList->addItem(tr("Any"), QVariant::fromValue(RingChoice::Any));
    m_ringList->addItem(tr("Double"), QVariant::fromValue(RingChoice::Double));
    m_ringList->addItem(tr("Triple"), QVariant::fromValue(RingChoice::Triple));
    m_numberList = new QComboBox;
    m_numberList->setObjectName(QStringLiteral("numberList"));
    m_numberList->setFont(look::controlFont());
    using Kind = NumberChoice::Kind;
    // The number stays 0 for the kinds that name no single number; only Kind::Number passes one.
    const auto numberItem = [this](const QString& caption, Kind kind, int number = 0) {
        m_numberList->addItem(caption, QVariant::fromValue(NumberChoice{kind, number}));
    };
    numberItem(tr("-- Random --"), Kind::Random);
    numberItem(tr("-- Count Down  --"), Kind::CountDown);
    numberItem(tr("-- Count Up --"), Kind::CountUp);
    numberItem(tr("Bull"), Kind::Bull);
    for (int n = 20; n >= 1; --n)
        numberItem(QString::number(n), Kind::Number, n);
    // Four special entries and the numbers 20 to 1 make 24 items, so the limit lets the whole list
    // open at once. Adding an entry means raising it.
    m_numberList->setMaxVisibleItems(24);

    auto* ringCaption = captionLabel(tr("Ring:"));
    ringCaption->setBuddy(m_ringList);
    // The accessible name repeats the visible caption, so a screen reader can tell this list from
    // the others.
    m_ringList->setAccessibleName(ringCaption->text());
    auto* scoreCaption = captionLabel(tr("Score:"));
    scoreCaption->setBuddy(m_numberList);
    m_numberList->setAccessibleName(scoreCaption->text());
    m_goButton = new QPushButton(tr("Go"));
    m_goButton->setObjectName(QStringLiteral("goButton"));
    m_goButton->setFont(look::captionFont());
    // Tall enough for the three lines of a count's caption, and no taller:
    // the panel has no height to spare.
    m_goButton->setFixedHeight(40);
    m_trainingList = new QComboBox;
    m_trainingList->setObjectName(QStringLiteral("trainingList"));
    m_trainingList->setFont(look::controlFont());
    // This item carries no data on purpose: selectedTraining takes the missing value as "no game
    // chosen".
    m_trainingList->addItem(tr("None"));
    for (TrainingKind kind : {TrainingKind::AroundTheClock, TrainingKind::Bobs27, TrainingKind::Checkout,
                              TrainingKind::Doubles})
        m_trainingList->addItem(trainingName(kind), QVariant::fromValue(kind));
    auto* trainingCaption = captionLabel(tr("Game:"));
    trainingCaption->setBuddy(m_trainingList);
    m_trainingList->setAccessibleName(trainingCaption->text());
    m_variantList = new QComboBox;
    m_variantList->setObjectName(QStringLiteral("variantList"));
    m_variantList->setFont(look::controlFont());
    m_variantCaption = captionLabel(tr("Variant:"));
    m_variantCaption->setBuddy(m_variantList);
    m_variantList->setAccessibleName(m_variantCaption->text());
    target->addWidget(trainingCaption, 0, 0);
    target->addWidget(m_trainingList, 0, 1);
    target->addWidget(m_variantCaption, 1, 0);
    target->addWidget(m_variantList, 1, 1);
    target->addWidget(ringCaption, 2, 0);
    target->addWidget(m_ringList, 2, 1);
    target->addWidget(scoreCaption, 3, 0);
    target->addWidget(m_numberList, 3, 1);
    target->addWidget(m_goButton, 4, 0, 1, 2);
    // These are the widgets that showTrainingChoice hides during a game. The Go button is left out
    // because a game uses it too, through setTrainingButton.
    m_drillChoice = {ringCaption, m_ringList, scoreCaption, m_numberList};
    // The lists a little lower than their natural height, so that the
    // frame keeps the height it had before it offered the games.
    for (QComboBox* list : {m_trainingList, m_variantList, m_ringList, m_numberList})
        list->setFixedHeight(20);
    target->setColumnStretch(1, 1);
    return m_targetGroup;
}

// Fits the panel to the chosen game. With "None" there are no variants, so the variant row and the
// training frame hide while the ring and number lists and the running totals show. With a game it
// is the other way round, and the variant row shows only if that game has variants.
void PracticePanel::showTrainingChoice()
{
    // Only the kind is used from this choice: its variant index still belongs to the list as it
    // was before the refill below.
    const std::optional<TrainingChoice> choice = selectedTraining();
    const QStringList variants = choice ? trainingVariantNames(choice->kind) : QStringList();
    {
        // Clearing and refilling move the current index, first to -1 and then to 0 if there are
        // variants. Unblocked, each move would emit trainingChosen, once with the list still
        // empty. The braces end the blocking as soon as the list is filled.
        const QSignalBlocker quiet(m_variantList);
        m_variantList->clear();
        m_variantList->addItems(variants);
    }
    m_variantCaption->setVisible(!variants.isEmpty());
    m_variantList->setVisible(!variants.isEmpty());
    for (QWidget* w : m_drillChoice)
        w->setVisible(!choice);
    m_runningTotalsGroup->setVisible(!choice);
    m_trainingGroup->setVisible(choice.has_value());
    // The training frame, while it shows, takes the spare height that
    // otherwise lies under the panel's last button.
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        box->setStretchFactor(m_trainingGroup, choice ? 1 : 0);
        box->setStretch(box->count() - 1, choice ? 0 : 1);
    }
    m_targetGroup->setTitle(choice ? tr("Select Training Game") : tr("Select Target or use \"Random\""));
}

// Empty when the current item has no data, which is the case for "None". A game without variants
// leaves the variant list empty with index -1, which is raised to 0, so the variant is never
// negative; an index of 2 stays 2.
std::optional<TrainingChoice> PracticePanel::selectedTraining() const
{
    const QVariant kind = m_trainingList->currentData();
    if (!kind.isValid())
        return std::nullopt;
    return TrainingChoice{kind.value<TrainingKind>(), std::max(0, m_variantList->currentIndex())};
}

// The game and the drill share one button, so goButtonShown is emitted for a game's captions as
// well.
void PracticePanel::setTrainingButton(const QString& caption, bool enabled)
{
    setGoButton(caption, enabled);
}

void PracticePanel::setInstruction(const QString& text)
{
    setGeneralText(text);
}

void PracticePanel::setTrainingStatus(const QString& status)
{
    m_trainingStatusLabel->setText(status);
}

// An empty route clears and hides the line, so the "Route:" prefix is not left standing alone.
void PracticePanel::setTrainingRoute(const QString& route)
{
    m_trainingRouteLabel->setText(route.isEmpty() ? QString() : tr("Route: %1").arg(route));
    m_trainingRouteLabel->setVisible(!route.isEmpty());
}

void PracticePanel::setTrainingBest(const QString& best)
{
    m_trainingBestLabel->setText(best);
}

void PracticePanel::setQuitEnabled(bool enabled)
{
    m_quitGameButton->setEnabled(enabled);
}

void PracticePanel::setTrainingTakeBackEnabled(bool enabled)
{
    setTakeBackEnabled(enabled);
}

void PracticePanel::setTrainingDartFigures(int index, const QString& distance, const QString& angle,
                                           const QString& score)
{
    setDartFigures(index, distance, angle, score);
}

void PracticePanel::setTrainingSummary(const QString& average, const QString& geometric, const QString& grouping)
{
    setSummary(average, geometric, grouping);
}

// A lasting text goes to the training frame if that shows, and leaves a passing notice alone. A
// passing text goes under the instruction and leaves the frame's notice alone. An empty text
// clears the frame's notice, and also the one under the instruction unless it is sent as lasting
// while the frame shows.
void PracticePanel::showTrainingNotice(const QString& text, bool lasting)
{
    // A lasting notice has the room of the training frame; a passing one
    // is said under the instruction, as the drill's are.
    // With no game chosen the frame is gone: the notice stays under the
    // instruction until the next one.
    const bool inFrame = lasting && m_trainingGroup->isVisibleTo(this);
    if (inFrame || text.isEmpty()) {
        m_trainingNoticeLabel->setText(text);
        m_trainingNoticeLabel->setVisible(!text.isEmpty());
    }
    if (!inFrame) {
        showNotice(text);
        // showNotice has just started the timer for a text that is not empty, so the stop has to
        // come after it for the notice to stay.
        if (lasting)
            m_noticeTimer->stop();
    }
}

// The window is made on first use and belongs to the panel. It is placed only then, so later calls
// leave it where the user has moved it. The figures are set before it is shown, so it does not
// open with old ones.
void PracticePanel::showDoublesDarts(const QList<TrainingDart>& darts, bool useCentimeters)
{
    if (!m_doublesWindow) {
        m_doublesWindow = new DoublesWindow(this);
        // Beside the main window, at the right of the board, kept on the
        // screen where the screen is too narrow for both.
        m_doublesWindow->move(look::besideOwner(window(), m_doublesWindow->width()));
    }
    m_doublesWindow->setFigures(analyseDoubles(darts), useCentimeters);
    m_doublesWindow->show();
}

// The window is kept for the next showDoublesDarts. Before the first one there is none, and
// nothing happens.
void PracticePanel::hideDoubles()
{
    if (m_doublesWindow)
        m_doublesWindow->hide();
}

void PracticePanel::setPlayerName(const QString& name)
{
    m_practiceGreeting->setText(tr("Hey, %1!").arg(name));
}

void PracticePanel::setGeneralText(const QString& text)
{
    m_instructionLabel->setText(text);
}

void PracticePanel::setGoButton(const QString& caption, bool enabled)
{
    m_goButton->setText(caption);
    m_goButton->setEnabled(enabled);
    // A caption may run over several lines. The accessible name joins them with spaces, so
    // "Quit\nGame" is read as "Quit Game". The copy is needed because replace changes the string
    // it is called on.
    m_goButton->setAccessibleName(QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // Emitted last, so a receiver finds the new caption and enabled state already on the button.
    emit goButtonShown();
}

void PracticePanel::setTakeBackEnabled(bool enabled)
{
    m_takeBackButton->setEnabled(enabled);
}

// Starting a timer that is already running begins its wait again, so a new notice gets the full
// time: one shown 3000 ms after another goes at 7000 ms, not at 4000. An empty text hides the
// label and stops the timer.
void PracticePanel::showNotice(const QString& text)
{
    m_noticeLabel->setText(text);
    m_noticeLabel->setVisible(!text.isEmpty());
    if (text.isEmpty())
        m_noticeTimer->stop();
    else
        m_noticeTimer->start();
}

// Closes just the drill's two lists; the Go button and the game list stay usable.
void PracticePanel::setListsEnabled(bool enabled)
{
    m_ringList->setEnabled(enabled);
    m_numberList->setEnabled(enabled);
}

// Closes the whole frame, with the Go button and the game lists in it. Opening it again does not
// enable a child that was disabled by itself, such as the lists after setListsEnabled(false).
void PracticePanel::setTargetFrameEnabled(bool enabled)
{
    m_targetGroup->setEnabled(enabled);
}

void PracticePanel::showResults()
{
    m_resultsGroup->show();
}

// The index runs from 0 to 2, so index 0 fills the rows under "Dart 1".
void PracticePanel::setDartFigures(int index, const QString& distance, const QString& angle, const QString& score)
{
    m_distanceLabels[index]->setText(distance);
    m_angleLabels[index]->setText(angle);
    m_scoreLabels[index]->setText(score);
}

void PracticePanel::setSummary(const QString& average, const QString& geometric, const QString& grouping)
{
    m_averageDistanceLabel->setText(average);
    m_geometricDistanceLabel->setText(geometric);
    m_groupingDistanceLabel->setText(grouping);
}

// The totals arrive as finished texts and are shown as they are; nothing is computed or rounded
// here.
void PracticePanel::setRunningTotals(const RunningTotals& totals)
{
    m_allHitLabel->setText(totals.allHit);
    m_anysHitLabel->setText(totals.anysHit);
    m_doublesHitLabel->setText(totals.doublesHit);
    m_triplesHitLabel->setText(totals.triplesHit);
    m_thisHitLabel->setText(totals.thisHit);
    m_averageToAnyLabel->setText(totals.averageToAny);
    m_averageToThisLabel->setText(totals.averageToThis);
}

// If no item were current, the empty data would convert to the enum's zero value, which is Random.
RingChoice PracticePanel::selectedRing() const
{
    return m_ringList->currentData().value<RingChoice>();
}

// Choosing "20" gives Kind::Number with 20, and "Bull" gives Kind::Bull with 0, so a caller must
// look at the kind before it uses the number.
NumberChoice PracticePanel::selectedNumber() const
{
    return m_numberList->currentData().value<NumberChoice>();
}

} // namespace tavlo
