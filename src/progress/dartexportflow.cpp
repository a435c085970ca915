/*
 * Leads the user through an export: asks for a file, runs the writing as a background job behind a
 * progress box, and reports how it went. The job's work and its end handler share one outcome
 * object, which the work fills in and the handler reads afterwards. Cancelling travels the other
 * way, from the job's flag into the callbacks given to the writer.
 */
#include "progress/dartexportflow.h"

#include "base/prompter.h"
#include "progress/progressbox.h"
#include "store/backgroundwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace tavlo {

QString defaultExportFileName(const QString& playerName, QDate today)
{
    QString name;
    // Each forbidden or control character is replaced one for one, so A/B becomes A-B and the
    // length is kept.
    for (const QChar c : playerName.trimmed()) {
        const bool forbidden = c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += forbidden ? QLatin1Char('-') : c;
    }
    // A blank name would leave a gap in the file name, so it becomes "player"; a name starting
    // with a dot gets the word in front, turning .x into player.x.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("player"));
    // Both values go in with a single call to arg, so a player's name that happens to contain %2
    // is not itself replaced by the date.
    return QStringLiteral("tavlo-%1-%2.csv").arg(name, today.toString(Qt::ISODate));
}

namespace {

void tellOutcome(Prompter& prompter, const QString& fileName, const DartExportOutcome& outcome)
{
    const QString where = QDir::toNativeSeparators(fileName);
    // The count selects between two whole sentences so that each can be translated on its own.
    // Where a file name and another text are both inserted, one arg call fills them, which keeps
    // percent signs in the path intact.
    switch (outcome.kind) {
    case DartExportOutcome::Written:
        prompter.message(applicationTitle,
                         (outcome.darts == 1
                              ? QCoreApplication::translate("DartExport", "1 dart exported to\n%1").arg(where)
                              : QCoreApplication::translate("DartExport", "%1 darts exported to\n%2")
                                    .arg(QString::number(outcome.darts), where)));
        break;
    case DartExportOutcome::Cancelled:
        prompter.message(applicationTitle,
                         QCoreApplication::translate("DartExport", "The export was cancelled. No file was written."));
        break;
    case DartExportOutcome::Failed:
        prompter.error(applicationTitle,
                       QCoreApplication::translate("DartExport",
                                                   "The darts could not be exported to\n%1\n\n%2\n\n"
                                                   "No file was written.")
                           .arg(where, outcome.reason));
        break;
    }
}

} // namespace

// The strings are copied into the job, but prompter is captured by reference and must live until
// the end handler has run.
std::shared_ptr<BackgroundJob> startDartExport(QWidget* parent, Prompter& prompter, const QString& databaseFile,
                                               int playerId, const QString& playerName, bool useCentimeters,
                                               const QString& fileName,
                                               std::function<void(const DartExportOutcome&)> ended)
{
    ProgressBoxLook look;
    look.label =
        QCoreApplication::translate("DartExport", "Exporting darts to\n%1").arg(QDir::toNativeSeparators(fileName));
    look.cancelText = QCoreApplication::translate("DartExport", "Cancel");
    look.title = QCoreApplication::translate("DartExport", "Export Darts");
    look.objectName = QStringLiteral("exportProgress");
    look.delayMs = 300;
    // Held by shared pointer because the work and the end handler both use it after this function
    // has returned.
    auto outcome = std::make_shared<DartExportOutcome>();
    // Made once the job has started; the job's end is handled only once
    // this function has returned.
    auto box = std::make_shared<QPointer<ProgressBox>>();
    // Without a parent the application object stands in as the job's context.
    QObject* context = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
    // The export reads on a connection of its own; its Cancel stops it with
    // nothing written, and so does quitting.
    std::shared_ptr<BackgroundJob> job = startWork(
        context,
        [databaseFile, playerId, playerName, useCentimeters, fileName, outcome](BackgroundJob& job) {
            *outcome = exportDarts(databaseFile, playerId, playerName, useCentimeters, fileName,
                                   [&](qint64 done, qint64 total) {
                                       // Each report both moves the progress and answers whether
                                       // to go on; the second callback covers the time when no
                                       // report is due, such as while the database is being
                                       // opened.
                                       job.setProgress(done, total);
                                       return !job.cancelled();
                                   },
                                   [&] { return job.cancelled(); });
            // Only a written file counts as success. The end handler ignores this flag, since the
            // outcome also tells a cancel from a failure.
            return outcome->kind == DartExportOutcome::Written;
        },
        [&prompter, fileName, outcome, box, ended = std::move(ended)](bool) {
            // The box goes before the message that tells how it went.
            if (*box)
                (*box)->finish();
            tellOutcome(prompter, fileName, *outcome);
            // The callback runs last, when the box is finished and the message has been given.
            if (ended)
                ended(*outcome);
        });
    *box = new ProgressBox(parent, look, job);
    return job;
}

void exportDarts(QWidget* parent, Prompter& prompter, const QString& databaseFile, int playerId,
                 const QString& playerName, bool useCentimeters)
{
    QFileDialog dialog(parent, QCoreApplication::translate("DartExport", "Export Darts"));
    dialog.setObjectName(QStringLiteral("exportFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QCoreApplication::translate("DartExport", "CSV files (*.csv)"),
                           QCoreApplication::translate("DartExport", "All files (*)")});
    // A name typed without an extension gets .csv.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(defaultExportFileName(playerName, QDate::currentDate()));
    // Leaving the dialog without a file starts nothing and shows no message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    startDartExport(parent, prompter, databaseFile, playerId, playerName, useCentimeters,
                    dialog.selectedFiles().constFirst());
}

} // namespace tavlo
