#include "store/upgradesafety.h"

#include "store/database.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>

namespace tavlo {

namespace {

// What each schema step adds to a file, as a share of the size of the file
// it is applied to, the larger of two kinds of files measured: files of
// 150,000 and 500,000 darts thrown as a player throws (a scatter around the
// target, now and then a wild one), which brought up to date from version 1
// grow by 68% and 57% of their size (from 3 by 37% and 29%, from 4 by 34%
// and 26%, from 5 by 4% and 2%); and a file of 210,000 darts spread evenly
// over the board, which grows by 90% (from 3 by 57%, from 4 by 45%, from 5
// by 9%), each dart painting squares, cells and tiles of its own. The sums
// of step 3 and the plotted squares of step 5 hold about a row per dart.
// Step 8 writes again only the sums of hits, a row per player, area and week
// practised: a few hundredths of the file at most.
struct StepGrowth {
    int version;
    double share;
};
constexpr StepGrowth stepGrowth[] = {
    {2, 0.0}, {3, 0.33}, {4, 0.12}, {5, 0.36}, {6, 0.09}, {7, 0.0}, {8, 0.03},
};
// A step not measured is taken to add as much as the largest one measured,
// so that the room asked for is not too little.
constexpr double unmeasuredShare = 0.36;

// A rollback journal holds only the pages that existed before: next to
// nothing for an upgrade, and less than the growth when the steps build
// sums afresh in a file that had them (up to 45% of the file, where the
// shares give 90%). A write-ahead log holds every page written until it is
// copied into the file after the commit. A little room is kept for the
// engine's own use besides.
constexpr double journalShare = 0.1;
constexpr qint64 spareBytes = 4 * 1024 * 1024;

// A connection name of its own for each look at a settled file.
int settleCounter()
{
    static QAtomicInt counter;
    return counter.fetchAndAddRelaxed(1);
}

} // namespace

FileFingerprint fingerprintOf(const QString& fileName)
{
    FileFingerprint print;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return print;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return print;
    print.size = file.size();
    print.hash = hash.result();
    return print;
}

qint64 upgradeRoomNeeded(qint64 fileBytes, int fromVersion, bool writeAheadLog)
{
    double share = 0.0;
    for (int version = fromVersion + 1; version <= Database::schemaVersion; ++version) {
        const auto* measured = std::find_if(std::begin(stepGrowth), std::end(stepGrowth),
                                            [&](const StepGrowth& step) { return step.version == version; });
        share += measured != std::end(stepGrowth) ? measured->share : unmeasuredShare;
    }
    const double growth = double(std::max<qint64>(fileBytes, 0)) * share;
    const double besides = writeAheadLog ? growth : growth * journalShare;
    return qint64(std::ceil(growth + besides)) + spareBytes;
}

QString lackOfRoomForUpgrade(const QString& fileName, int fromVersion, bool writeAheadLog)
{
    const QFileInfo file(fileName);
    const qint64 needed = upgradeRoomNeeded(file.size(), fromVersion, writeAheadLog);
    QStorageInfo disk(file.absolutePath());
    disk.refresh();
    const qint64 free = disk.isValid() ? disk.bytesAvailable() : -1;
    // A disk that cannot tell its room is tried: a failure leaves the file
    // as it was all the same.
    if (free < 0 || free >= needed)
        return {};
    const QLocale locale;
    return QCoreApplication::translate("Database",
                                       "There is not enough room on the disk to bring the file up to date for this "
                                       "version of Tavlo!: about %1 are needed, and %2 are free. Make room on the "
                                       "disk and start Tavlo! again.")
        .arg(locale.formattedDataSize(needed, 1, QLocale::DataSizeSIFormat),
             locale.formattedDataSize(free, 1, QLocale::DataSizeSIFormat));
}

QString settleAfterFailedWrite(const QString& fileName, const FileFingerprint& before)
{
    // The first read of a file whose journal was left behind plays the
    // journal back into it, cuts the file back to its size and deletes the
    // journal.
    const QString name = QStringLiteral("tavlo-settle-%1").arg(settleCounter());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(fileName);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("select count(*) from sqlite_master")))
                query.next();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);

    const QString journal = fileName + QStringLiteral("-journal");
    if (QFileInfo::exists(journal))
        return QCoreApplication::translate("Database",
                                           "The file is not back as it was yet: its earlier content is in %1 beside "
                                           "it, and is put back the next time Tavlo! opens the file with room on the "
                                           "disk. Do not delete or move either file.")
            .arg(QDir::toNativeSeparators(journal));
    if (fingerprintOf(fileName) != before)
        return QCoreApplication::translate("Database",
                                           "The file is not exactly as it was before the attempt to bring it up to "
                                           "date.");
    return {};
}

} // namespace tavlo
