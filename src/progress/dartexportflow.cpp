#include "progress/dartexportflow.h"

#include "base/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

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
    std::atomic<bool> cancelled{false};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    DartExportOutcome outcome;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        outcome = exportDarts(databaseFile, playerId, playerName, useCentimeters, fileName,
                              [&](qint64 d, qint64 t) {
                                  done = d;
                                  total = t;
                                  return !cancelled.load();
                              });
    }));

    QProgressDialog progress(QCoreApplication::translate("DartExport", "Exporting darts to\n%1")
                                 .arg(QDir::toNativeSeparators(fileName)),
                             QCoreApplication::translate("DartExport", "Cancel"), 0, 1000, parent);
    progress.setObjectName(QStringLiteral("exportProgress"));
    progress.setWindowTitle(QCoreApplication::translate("DartExport", "Export Darts"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancelled = true; });

    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        const qint64 t = total.load();
        if (t > 0)
            progress.setValue(int(std::min<qint64>(1000, done.load() * 1000 / t)));
    });
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    tick.start(50);
    worker->start();
    loop.exec();
    worker->wait();
    tick.stop();
    // A quick export ends before the box has shown, with the box's own timer
    // still set to show it: hiding alone would leave that timer to bring up
    // a stuck "0%" box over the message below. reset() stops the timer.
    progress.reset();
    progress.hide();

    const QString where = QDir::toNativeSeparators(fileName);
    switch (outcome.kind) {
    case DartExportOutcome::Written:
        prompter.message(applicationTitle,
                         (outcome.darts == 1
                              ? QCoreApplication::translate("DartExport", "1 dart exported to\n%1").arg(where)
                              : QCoreApplication::translate("DartExport", "%1 darts exported to\n%2")
                                    .arg(outcome.darts)
                                    .arg(where)));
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
