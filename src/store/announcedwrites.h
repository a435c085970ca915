#pragma once

#include <QString>

namespace tavlo {

// Writes to a file that connections of this program have under way, counted
// per file. Every write through Database announces itself for as long as it
// runs; work that only tidies the file up in the background (the removal of
// a cleared player's rows) looks here before each of its transactions and
// lets the announced writes go first, so that a practice set confirmed
// meanwhile finds the file free instead of waiting for that work.
class AnnouncedWrite {
public:
    explicit AnnouncedWrite(const QString& fileName);
    ~AnnouncedWrite();
    AnnouncedWrite(const AnnouncedWrite&) = delete;
    AnnouncedWrite& operator=(const AnnouncedWrite&) = delete;

private:
    QString m_fileName;
};

// Waits, on a thread other than the window's, until no write to fileName is
// announced and none has been begun for quietMs: the window's writes of one
// practice set come a moment apart, and the file is left free between them
// too. Returns at once when none is announced and none was begun lately.
void giveWayToAnnouncedWrites(const QString& fileName, int quietMs);

// How many threads are waiting in giveWayToAnnouncedWrites() for fileName.
int threadsGivingWay(const QString& fileName);

} // namespace tavlo
