// Opens the database named on its command line, which brings an older file
// up to date, while no file this process writes may grow past the byte limit
// given after it: a write beyond the limit fails as on a full disk. Prints
// "opened", or "refused" and then the message the user would be shown.

#include "store/database.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

using namespace tavlo;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: upgradelimited <database file> <largest file size in bytes>\n", stderr);
        return 2;
    }
    // A write past the limit then returns an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = std::strtoull(argv[2], nullptr, 10);
    const rlimit sizes{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &sizes) != 0) {
        std::perror("setrlimit");
        return 2;
    }
    const QString fileName = QString::fromLocal8Bit(argv[1]);
    Database db;
    QString reason;
    if (db.open(fileName, &reason)) {
        std::puts("opened");
        return 0;
    }
    std::puts("refused");
    std::fputs(Database::openFailureText(fileName, reason, db.fileLeftAsItWas()).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    return 0;
}
