// Writes files one after another on a thread of its own, so that a window never waits for the
// disk: replacing a file safely ends with the data forced onto the disk, which can take tens of
// milliseconds while other programs write.
#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pairlo {

class FileWriter {
public:
    FileWriter();
    // Finishes every job asked for before it goes.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Replaces the file in one step (replaceFile). A newer content for the same file replaces one
    // whose writing has not begun yet: only the latest counts.
    void replace(const QString& path, const QByteArray& bytes);
    // Removes the file, after every job asked for before.
    void remove(const QString& path);
    // Runs `job` on the writer's thread, after every job asked for before.
    void post(std::function<void()> job);
    // Waits until every job asked for so far is done.
    void flush();

private:
    struct Job {
        QString replacing; // the file a replacement writes; empty for any other job
        std::function<void()> run;
    };
    void work();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<Job> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace pairlo
