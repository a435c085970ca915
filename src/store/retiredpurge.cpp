#include "store/retiredpurge.h"

#include "store/backgroundwork.h"
#include "store/database.h"
#include "store/playerstore.h"

namespace tavlo {

namespace {

// The most rows one transaction removes (fewer where they take longer than
// a few milliseconds).
constexpr int purgeBatch = 4000;
// After a failure (the file busy, say), the purge is tried again later.
constexpr int retryMs = 5000;

} // namespace

RetiredRowsPurge::RetiredRowsPurge(Database& db, QObject* parent)
    : QObject(parent), m_db(db)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryMs);
    connect(&m_retry, &QTimer::timeout, this, &RetiredRowsPurge::start);
}

RetiredRowsPurge::~RetiredRowsPurge()
{
    stop();
}

void RetiredRowsPurge::start()
{
    if (m_stopping)
        return;
    if (m_running) {
        m_again = true;
        return;
    }
    launch();
}

void RetiredRowsPurge::resume()
{
    if (hasRetiredPlayers(m_db).value_or(false))
        start();
}

void RetiredRowsPurge::stop()
{
    m_stopping = true;
    m_retry.stop();
    // The transaction under way is rolled back; what it would have removed
    // is removed at the next start.
    if (m_job)
        m_job->cancel();
}

bool RetiredRowsPurge::running() const
{
    // A stopped purge's job hands nothing back.
    if (m_stopping)
        return m_job && !m_job->ended();
    return m_running;
}

void RetiredRowsPurge::launch()
{
    m_running = true;
    m_again = false;
    m_job = startJob(
        m_db, this,
        [](Database& db, BackgroundJob& job) {
            setUpPurgeConnection(db);
            const PurgeOutcome outcome = purgeRetiredPlayers(db, purgeBatch, [&] { return !job.cancelled(); });
            return outcome != PurgeOutcome::Failed;
        },
        [this](bool done, const QString&) {
            m_running = false;
            if (m_stopping)
                return;
            if (!done)
                m_retry.start();
            else if (m_again)
                launch();
            else
                emit finished();
        },
        JobAccess::Writes);
}

} // namespace tavlo
