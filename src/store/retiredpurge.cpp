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
    : QObject(parent), m_db(db), m_stopping(std::make_shared<std::atomic_bool>(false))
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
    if (m_stopping->load())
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
    m_stopping->store(true);
    m_retry.stop();
}

void RetiredRowsPurge::launch()
{
    m_running = true;
    m_again = false;
    const std::shared_ptr<std::atomic_bool> stopping = m_stopping;
    startInBackground(
        m_db, this,
        [stopping](Database& db) {
            setUpPurgeConnection(db);
            const PurgeOutcome outcome = purgeRetiredPlayers(db, purgeBatch, [&] { return !stopping->load(); });
            return outcome != PurgeOutcome::Failed;
        },
        [this](bool done, const QString&) {
            m_running = false;
            if (m_stopping->load())
                return;
            if (!done)
                m_retry.start();
            else if (m_again)
                launch();
            else
                emit finished();
        });
}

} // namespace tavlo
