#pragma once

#include <QByteArray>
#include <QString>

namespace tavlo {

// What the upgrade or repair of a statistics file needs of its disk, and
// what is left of the file after one that failed.

// The file's bytes as they are, to be compared after a failed write.
struct FileFingerprint {
    qint64 size = -1;
    QByteArray hash;
    bool operator==(const FileFingerprint&) const = default;
};
FileFingerprint fingerprintOf(const QString& fileName);

// The bytes of disk that applying the schema steps after fromVersion to a
// file of fileBytes takes while it runs: what the steps add, and as much
// again while a write-ahead log holds it.
qint64 upgradeRoomNeeded(qint64 fileBytes, int fromVersion, bool writeAheadLog);

// Empty when the disk holding the file has the room that bringing it up to
// date from fromVersion needs; otherwise the reason to tell, with how much is
// needed and how much is free.
QString lackOfRoomForUpgrade(const QString& fileName, int fromVersion, bool writeAheadLog);

// After a write to the file failed, was rolled back and its connection
// closed: opens the file once more, which makes the database engine put back
// whatever a journal left beside it still holds and give the room back,
// closes it again, and compares it with before. Empty when the file is as it
// was and no journal is left; otherwise what to tell instead of saying that
// the file has not been changed.
QString settleAfterFailedWrite(const QString& fileName, const FileFingerprint& before);

} // namespace tavlo
