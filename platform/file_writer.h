// Writes files one after another on a thread of its own, so that a window never waits for the
// disk: replacing a file safely ends with the data forced onto the disk, which can take tens of
// milliseconds while other programs write.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pairlo {

// A write that failed: the file, and why in the system's words.
struct FileFailure {
    QString path;
    QString reason;
};

class FileWriter {
public:
    // `failed` runs on the writer's thread after each failed write; it hands the news on to the
    // window's thread, where takeFailures tells what went wrong.
    explicit FileWriter(std::function<void()> failed = {});
    // Finishes every job asked for before it goes.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Replaces the file in one step (replaceFile). A newer content for the same file replaces one
    // whose writing has not begun yet: only the latest counts.
    void replace(const QString& path, const QByteArray& bytes);
    // Runs `write` on the writer's thread, after every job asked for before; false from it
    // (with the reason) is a failed write of `path`.
    void update(const QString& path, std::function<bool(QString* error)> write);
    // Removes the file, after every job asked for before.
    void remove(const QString& path);
    // Runs `job` on the writer's thread, after every job asked for before.
    void post(std::function<void()> job);
    // Waits until every job asked for so far is done.
    void flush();
    // The writes that failed since the last call, oldest first.
    QList<FileFailure> takeFailures();

private:
    struct Job {
        QString replacing; // the file a replacement writes; empty for any other job
        std::function<void()> run;
    };
    void work();
    void fail(const QString& path, const QString& reason);

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<Job> jobs;
    bool busy = false;
    bool stopping = false;
    QList<FileFailure> failures;
    std::function<void()> failed;
    std::thread worker;
};

} // namespace pairlo
