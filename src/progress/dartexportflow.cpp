#include "progress/dartexportflow.h"

#include "base/prompter.h"
#include "store/backgroundwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace tavlo {

QString defaultExportFileName(const QString& playerName, QDate today)
{
    QString name;
    for (const QChar c : playerName.trimmed()) {
        const bool forbidden = c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += forbidden ? QLatin1Char('-') : c;
    }
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("player"));
    return QStringLiteral("tavlo-%1-%2.csv").arg(name, today.toString(Qt::ISODate));
}

DartExportOutcome runDartExport(QWidget* parent, Prompter& prompter, const QString& databaseFile, int playerId,
                                const QString& playerName, bool useCentimeters, const QString& fileName)
{
    DartExportOutcome outcome;
    ProgressBox box;
    box.label =
        QCoreApplication::translate("DartExport", "Exporting darts to\n%1").arg(QDir::toNativeSeparators(fileName));
    box.cancelText = QCoreApplication::translate("DartExport", "Cancel");
    box.title = QCoreApplication::translate("DartExport", "Export Darts");
    box.objectName = QStringLiteral("exportProgress");
    box.delayMs = 300;
    // The export reads on a connection of its own; its Cancel, like
    // quitting, stops it with nothing written.
    waitWithProgress(parent, box, [&](BackgroundJob& job) {
        outcome = exportDarts(databaseFile, playerId, playerName, useCentimeters, fileName,
                              [&](qint64 done, qint64 total) {
                                  job.setProgress(done, total);
                                  return !job.cancelled();
                              },
                              [&] { return job.cancelled(); });
    });

    const QString where = QDir::toNativeSeparators(fileName);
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
    return outcome;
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
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(defaultExportFileName(playerName, QDate::currentDate()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    runDartExport(parent, prompter, databaseFile, playerId, playerName, useCentimeters,
                  dialog.selectedFiles().constFirst());
}

} // namespace tavlo
