// Writes files one after another on a thread of its own.
#include "file_writer.h"

#include "items.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace pairlo {

FileWriter::FileWriter(std::function<void()> failed)
    : failed(std::move(failed)), worker([this] { work(); }) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex);
        // The worker returns only once the queue is empty, so jobs still waiting are run before
        // join returns.
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void FileWriter::replace(const QString& path, const QByteArray& bytes) {
    {
        std::lock_guard lock(mutex);
        // Dropping an older waiting content changes nothing the end leaves on the disk: the
        // file's last job is still this replacement.
        std::erase_if(jobs, [&path](const Job& job) { return job.replacing == path; });
        jobs.push_back({path, [this, path, bytes] {
                            QString error;
                            if (!replaceFile(path, bytes, &error))
                                fail(path, error);
                        }});
    }
    wake.notify_one();
}

void FileWriter::update(const QString& path, std::function<bool(QString* error)> write) {
    post([this, path, write = std::move(write)] {
        QString error;
        if (!write(&error))
            fail(path, error);
    });
}

void FileWriter::fail(const QString& path, const QString& reason) {
    qWarning().noquote() << "Could not write" << path << ":" << reason;
    {
        std::lock_guard lock(mutex);
        failures.append({path, reason});
    }
    // This runs outside the lock, so the callback may call takeFailures without deadlocking.
    if (failed)
        failed();
}

QList<FileFailure> FileWriter::takeFailures() {
    std::lock_guard lock(mutex);
    return std::exchange(failures, {});
}

void FileWriter::remove(const QString& path) {
    post([path] {
        // A path that is not a regular file, including a missing one, is skipped without a
        // warning.
        if (QFileInfo(path).isFile() && !QFile::remove(path))
            qWarning().noquote() << "Could not remove" << path;
    });
}

void FileWriter::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back({QString(), std::move(job)});
    }
    wake.notify_one();
}

void FileWriter::flush() {
    std::unique_lock lock(mutex);
    // Calling this from a job would never return, since busy stays true while that job runs.
    done.wait(lock, [this] { return jobs.empty() && !busy; });
}

void FileWriter::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) {
            // Stopping, and nothing left to do.
            return;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Setting busy before unlocking keeps flush from seeing an empty queue and returning while
        // a job still runs.
        busy = true;
        lock.unlock();
        job.run();
        lock.lock();
        busy = false;
        // Waiters are woken only when the queue has drained, not after each job.
        if (jobs.empty())
            done.notify_all();
    }
}

} // namespace pairlo
