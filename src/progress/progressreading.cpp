// Reading the Progress window's figures: every chart's points computed
// from what the store sums, on the worker that reads them.
#include "progress/progresswindow.h"

#include "store/database.h"

#include <QCoreApplication>

namespace tavlo {

namespace {

// The line is taken by value and moved on, so the callers' temporaries are not copied. perGame
// keeps its default of false: callers with a point per game set it afterwards, since assigning the
// result of this function overwrites the whole ProgressChartData.
ProgressChartData chart(ProgressLine line, const QString& tooLittle, const QString& note = {})
{
    ProgressChartData data;
    data.line = std::move(line);
    data.tooLittle = tooLittle;
    data.note = note;
    return data;
}

} // namespace

// Gives one of three forms: the bare name when the kind has no variants, the name with the
// variant's own name when the index fits the list, and otherwise the name with the stored variant
// number.
QString trainingChartName(StoredTrainingKind kind)
{
    const TrainingChoice choice = trainingChoiceOf(kind);
    const QStringList variants = trainingVariantNames(choice.kind);
    if (variants.isEmpty())
        return trainingName(choice.kind);
    // Guards the index into variants below. The number shown is the one stored in kind, not
    // choice.variant, which has just turned out to name nothing in the list.
    if (choice.variant < 0 || choice.variant >= variants.size())
        return QCoreApplication::translate("ProgressWindow", "%1, variant %2")
            .arg(trainingName(choice.kind))
            .arg(kind.variant);
    // Both texts go into one arg() call, which fills the two places in a single pass, so a percent
    // sign followed by a digit in the first name is not taken for a place to fill.
    return QCoreApplication::translate("ProgressWindow", "%1: %2").arg(trainingName(choice.kind), variants[choice.variant]);
}

// The parts run in this order and stop at the first that fails, so on false data may hold some
// charts filled and others still empty.
bool loadProgress(Database& db, int playerId, std::optional<PracticeArea> area, bool useCentimeters,
                  ProgressData* data, std::optional<StoredTrainingKind> training)
{
    return loadPracticeProgress(db, playerId, area, useCentimeters, data) && loadGameProgress(db, playerId, data)
        && loadTrainingProgress(db, playerId, training, data);
}

bool loadTrainingProgress(Database& db, int playerId, std::optional<StoredTrainingKind> training,
                          ProgressData* data)
{
    // Reads in two steps: first which games the player has finished, then the records of the
    // single game to show. data->trainings is filled even when the second step fails.
    TrainingStore store(db);
    const std::optional<QList<PlayedTraining>> played = store.playedTrainings(playerId);
    if (!played)
        return false;
    data->trainings = *played;
    // The game asked for, or the one finished last.
    data->trainingShown = training;
    // The check for an empty list matters: max_element would return end() there, which must not be
    // dereferenced. With nothing finished and nothing asked for, trainingShown stays empty.
    if (!training && !played->isEmpty()) {
        // The highest lastId marks the game finished last: of lastIds 12, 40 and 31 the second
        // entry is taken, wherever it stands in the list.
        const PlayedTraining last = *std::max_element(
            played->begin(), played->end(),
            [](const PlayedTraining& a, const PlayedTraining& b) { return a.lastId < b.lastId; });
        data->trainingShown = last.kind;
    }
    // Stays empty when there is no game to show; the chart then falls back on its message.
    QList<TrainingRecord> games;
    if (data->trainingShown) {
        const std::optional<QList<TrainingRecord>> finished = store.finishedGames(playerId, *data->trainingShown);
        if (!finished)
            return false;
        for (const TrainingRecord& game : *finished) {
            // A game without a valid date has no place on the time axis, so it is dropped before
            // the scores and their average are computed.
            if (game.played.isValid())
                games.append(game);
        }
    }
    data->training = chart(trainingScores(games),
                           data->trainingShown
                               ? QCoreApplication::translate("ProgressWindow",
                                                             "Not enough training games to draw this chart yet: it "
                                                             "needs at least two finished games of %1.")
                                     .arg(trainingChartName(*data->trainingShown))
                               : QCoreApplication::translate("ProgressWindow",
                                                             "Not enough training games to draw this chart yet: it "
                                                             "needs at least two finished games of one training "
                                                             "game. Choose one under Training game in Practice "
                                                             "mode."));
    // Must follow the assignment above, which resets the flag to false.
    data->training.perGame = true;
    return true;
}

// One reading of the weeks serves both practice charts, so they cover the same darts and share the
// same messages.
bool loadPracticeProgress(Database& db, int playerId, std::optional<PracticeArea> area, bool useCentimeters,
                          ProgressData* data)
{
    const std::optional<PracticeWeeks> practice = ProgressStore(db).practiceWeeks(playerId, area);
    if (!practice)
        return false;

    const QString fewWeeks = QCoreApplication::translate(
        "ProgressWindow", "Not enough practice to draw this chart yet: it needs darts from at least two weeks.");
    // The singular has a text of its own because, with no translation loaded, %n is only replaced
    // by the number and the words around it stay as written: 7 gives "7 practice darts", but 1
    // would give "1 practice darts".
    const QString undated = practice->undatedDarts > 0
        ? (practice->undatedDarts == 1
               ? QCoreApplication::translate("ProgressWindow",
                                             "1 practice dart without a date is left out of this chart.")
               : QCoreApplication::translate("ProgressWindow",
                                             "%n practice darts without a date are left out of this chart.", nullptr,
                                             practice->undatedDarts))
        : QString();
    // Used as the scale of the weekly mean below, so the unit is applied while the figures are
    // computed and the chart draws them as they are. The axis title is chosen from the same
    // setting in the window.
    const double unit = useCentimeters ? cmPerPixel : inchesPerPixel;
    // The scale of 100 makes a percentage: a week with a sum of 30 over a count of 120 is drawn at
    // 100 x 30 / 120 = 25.
    data->hits = chart(weeklyRatio(practiceHits(*practice), 100.0), fewWeeks, undated);
    data->distance = chart(weeklyRatio(practiceDistances(*practice), unit), fewWeeks, undated);
    return true;
}

// Each reading below runs only if the one before it succeeded, so legs has a value only when the
// four of them do. That single check is what allows games, wins and cricket to be dereferenced
// further down.
bool loadGameProgress(Database& db, int playerId, ProgressData* data)
{
    ProgressStore store(db);
    const std::optional<QList<X01Game>> games = store.x01Games(playerId);
    const std::optional<QList<WeekSums>> wins = games ? store.x01WeeklyWins(playerId) : std::nullopt;
    const std::optional<CricketWeeks> cricket = wins ? store.cricketWeeks(playerId) : std::nullopt;
    const std::optional<QList<X01Week>> legs = cricket ? MatchStore(db).x01Weeks(playerId) : std::nullopt;
    if (!legs)
        return false;
    data->x01Average = chart(x01Averages(*games),
                             QCoreApplication::translate("ProgressWindow",
                                                         "Not enough '01 games to draw this chart yet: it needs at "
                                                         "least two finished 301 or 501 games."));
    // Set after chart(), which leaves it false; the other charts of this function have a point per
    // week.
    data->x01Average.perGame = true;
    data->x01Won = chart(weeklyRatio(*wins, 100.0),
                         QCoreApplication::translate("ProgressWindow",
                                                     "Not enough '01 games to draw this chart yet: it needs finished "
                                                     "301 or 501 games in at least two weeks."));
    // The scale of 3 turns marks per dart into marks per round: 40 marks over 60 darts are drawn
    // at 3 x 40 / 60 = 2. The note counts the games left out, and is empty when there are none.
    data->cricketMarks = chart(
        weeklyRatio(cricket->weeks, 3.0),
        QCoreApplication::translate("ProgressWindow",
                                    "Not enough cricket to draw this chart yet: it needs finished cricket games in "
                                    "at least two weeks."),
        cricket->gamesWithoutMarks == 0 ? QString()
        : cricket->gamesWithoutMarks == 1
            ? QCoreApplication::translate("ProgressWindow",
                                          "1 cricket game recorded before marks were kept is left out of this chart.")
            : QCoreApplication::translate("ProgressWindow",
                                          "%n cricket games recorded before marks were kept are left out of this "
                                          "chart.",
                                          nullptr, cricket->gamesWithoutMarks));
    const QString fewLegWeeks = QCoreApplication::translate(
        "ProgressWindow", "Not enough '01 legs to draw this chart yet: it needs 301 or 501 legs in at least two "
                          "weeks. Games kept before matches were leave their first nine and checkouts unknown.");
    // Points over darts, times 3, give a three-dart average: 450 points over 27 darts are drawn at
    // 50. The checkouts below are a percentage instead: 4 over 16 darts at a double are drawn at
    // 25.
    data->x01FirstNine = chart(weeklyRatio(x01FirstNineWeeks(*legs), 3.0), fewLegWeeks);
    data->x01Checkouts = chart(weeklyRatio(x01CheckoutWeeks(*legs), 100.0), fewLegWeeks);
    return true;
}

} // namespace tavlo
