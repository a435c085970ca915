/*
 * Keeps, per file name, a count of the writes under way and the time of the latest one, so that
 * background work can wait for a quiet file. An AnnouncedWrite raises the count while it lives;
 * giveWayToAnnouncedWrites sleeps until the count is zero and has been for long enough. They meet
 * in one registry shared by the whole process, whose mutex guards the entries.
 */
#include "store/announcedwrites.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

namespace tavlo {

namespace {

struct FileWrites {
    int announced = 0;
    int givingWay = 0;
    // When the last write ended (or began), on a clock shared by every
    // thread.
    qint64 lastMs = -1;
};

struct Registry {
    QMutex mutex;
    QWaitCondition ended;
    QElapsedTimer clock;
    QHash<QString, FileWrites> files;

    Registry() { clock.start(); }
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

AnnouncedWrite::AnnouncedWrite(const QString& fileName) : m_fileName(fileName)
{
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    FileWrites& writes = r.files[m_fileName];
    ++writes.announced;
    writes.lastMs = r.clock.elapsed();
}

AnnouncedWrite::~AnnouncedWrite()
{
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    FileWrites& writes = r.files[m_fileName];
    --writes.announced;
    writes.lastMs = r.clock.elapsed();
    // The condition is shared by all files, so waiters for another file wake too and simply check
    // their own entry again.
    if (writes.announced == 0)
        r.ended.wakeAll();
}

void giveWayToAnnouncedWrites(const QString& fileName, int quietMs)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.files[fileName].givingWay += 1;
    for (;;) {
        // Looked up anew on each pass: waiting releases the mutex, and an entry another thread
        // adds meanwhile can move the others.
        const FileWrites& writes = r.files[fileName];
        if (writes.announced > 0) {
            r.ended.wait(&r.mutex);
            continue;
        }
        // With quietMs 200 and a last write 150 ms ago, the wait below lasts at most 50 ms. A file
        // never written to counts as quiet already.
        const qint64 quietFor = writes.lastMs < 0 ? quietMs : r.clock.elapsed() - writes.lastMs;
        if (quietFor >= quietMs)
            break;
        // A write begun meanwhile wakes no one; the quiet is measured again
        // when the wait ends.
        r.ended.wait(&r.mutex, QDeadlineTimer(quietMs - quietFor));
    }
    r.files[fileName].givingWay -= 1;
}

int threadsGivingWay(const QString& fileName)
{
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    const auto found = r.files.constFind(fileName);
    return found == r.files.constEnd() ? 0 : found->givingWay;
}

} // namespace tavlo
