#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tavlo {

// Keeps a statistics file to one running copy of Tavlo!: a lock file beside
// it, "<file>.lock", held from before the file is opened until the program
// ends. Two copies writing one file would each keep their own idea of its
// players, and one would store darts the other has just removed. A lock left
// by a copy that crashed names a process that no longer runs; it is taken
// over. A lock is never given up for its age: a copy may run for days.
class DatabaseLock {
public:
    enum class Outcome {
        Held,              // this copy holds the file
        HeldByAnotherCopy, // another running copy holds it
        Unavailable,       // no lock file can be written there (the folder is missing or read-only)
    };

    explicit DatabaseLock(const QString& databaseFile);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Creates the file's folder when needed and tries once, without waiting.
    // A lock taken is given up when this object goes.
    Outcome take();

    static QString lockFileName(const QString& databaseFile);
    // What a second copy says before it ends.
    static QString heldElsewhereText(const QString& databaseFile);

private:
    QString m_databaseFile;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace tavlo
