#include "store/databaselock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace tavlo {

DatabaseLock::DatabaseLock(const QString& databaseFile)
    : m_databaseFile(databaseFile)
    , m_lock(std::make_unique<QLockFile>(lockFileName(databaseFile)))
{
    // Only a lock whose process has ended is stale, however old it is.
    m_lock->setStaleLockTime(0);
}

DatabaseLock::~DatabaseLock() = default;

DatabaseLock::Outcome DatabaseLock::take()
{
    if (m_lock->isLocked())
        return Outcome::Held;
    // A folder that cannot be made is told by the database's own check.
    QDir().mkpath(QFileInfo(m_databaseFile).absolutePath());
    if (m_lock->tryLock(0))
        return Outcome::Held;
    return m_lock->error() == QLockFile::LockFailedError ? Outcome::HeldByAnotherCopy : Outcome::Unavailable;
}

QString DatabaseLock::lockFileName(const QString& databaseFile)
{
    return databaseFile + QStringLiteral(".lock");
}

QString DatabaseLock::heldElsewhereText(const QString& databaseFile)
{
    return QCoreApplication::translate("DatabaseLock",
                                       "Tavlo! is already running with the statistics database\n%1\n\n"
                                       "Please use the Tavlo! window that is open, or close it before you "
                                       "start Tavlo! again: one copy of Tavlo! at a time keeps a statistics "
                                       "database.")
        .arg(QDir::toNativeSeparators(databaseFile));
}

} // namespace tavlo
