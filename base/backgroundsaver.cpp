/*
 * Jobs queue up under keys, and one worker thread takes them from the front and runs each with the
 * mutex released. That mutex guards the queue, the failed jobs and the flags. m_wake tells the
 * worker of new work or shutdown, and m_idle tells waiters that the queue has drained.
 */
#include "backgroundsaver.h"

#include <QMetaObject>

#include <algorithm>

BackgroundSaver::BackgroundSaver(QObject *parent) : QObject(parent) {
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->setObjectName(QStringLiteral("saver"));
    m_thread->start();
}

BackgroundSaver::~BackgroundSaver() {
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    m_thread->wait();
}

void BackgroundSaver::submit(const QString &key, Job job) {
    QMutexLocker lock(&m_mutex);
    for (Pending &p : m_queue) {
        if (p.key == key) {
            // The new job takes over the waiting one's place in the queue. A running job has
            // already left the queue, so its key gets a second entry.
            p.job = std::move(job);
            return;
        }
    }
    m_queue.push_back({key, std::move(job)});
    m_wake.wakeAll();
}

void BackgroundSaver::retryFailed(const QString &except) {
    QMutexLocker lock(&m_mutex);
    for (const auto &failed : m_failed) {
        const QString &key = failed.first;
        const bool newer = key == except || (m_busy && m_running == key) ||
                           std::any_of(m_queue.begin(), m_queue.end(), [&key](const Pending &p) { return p.key == key; });
        // Copied, not moved: the entry stays in m_failed until run() sees a job of that key
        // succeed.
        if (!newer) m_queue.push_back({key, failed.second});
    }
    if (!m_queue.empty()) m_wake.wakeAll();
}

void BackgroundSaver::waitForIdle() {
    QMutexLocker lock(&m_mutex);
    while (m_busy || !m_queue.empty())
        m_idle.wait(&m_mutex);
}

void BackgroundSaver::run() {
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (m_queue.empty() && !m_stopping)
            m_wake.wait(&m_mutex);
        // Jobs still waiting at shut-down are written before the thread ends.
        if (m_queue.empty()) break;
        Pending next = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        m_running = next.key;
        lock.unlock();
        const Outcome outcome = next.job();
        // Posted before m_busy is cleared, so when waitForIdle() returns, the results are already
        // queued for the saver's thread.
        QMetaObject::invokeMethod(
            this, [this, key = next.key, outcome] { emit finished(key, outcome); },
            Qt::QueuedConnection);
        lock.relock();
        if (outcome.error.isEmpty())
            m_failed.erase(next.key);
        else
            m_failed[next.key] = std::move(next.job);
        m_busy = false;
        if (m_queue.empty()) m_idle.wakeAll();
    }
    m_idle.wakeAll();
}
