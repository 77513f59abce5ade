#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <functional>
#include <list>
#include <map>
#include <memory>

// Writes files on a thread of its own, so that a slow disk never holds up the event thread.
// Jobs run one at a time in the order they were handed in; a job handed in under a key that
// still waits replaces the waiting one, so each file gets its latest content and no older
// content can overtake a newer one. The last job of a key that failed is kept until a job of
// that key succeeds, and is run again on request.
class BackgroundSaver : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        QString error; // empty on success
        QString note;  // anything else the job has to tell
    };
    using Job = std::function<Outcome()>;

    explicit BackgroundSaver(QObject *parent = nullptr);
    // Waits for the last job.
    ~BackgroundSaver() override;

    void submit(const QString &key, Job job);
    // Hands in again each kept failed job whose key has no newer job waiting or running, but
    // for the key `except` (a file whose caller writes its latest content itself).
    void retryFailed(const QString &except = {});
    // Blocks until every job handed in so far has run.
    void waitForIdle();

signals:
    // Emitted on the thread that owns the saver, after each job.
    void finished(const QString &key, const BackgroundSaver::Outcome &outcome);

private:
    void run();

    struct Pending {
        QString key;
        Job job;
    };
    std::unique_ptr<QThread> m_thread;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_idle;
    std::list<Pending> m_queue;
    std::map<QString, Job> m_failed;
    QString m_running; // the key of the job being run, while m_busy
    bool m_busy = false;
    bool m_stopping = false;
};
