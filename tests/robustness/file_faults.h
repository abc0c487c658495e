// Real file-system faults for tests: folders that cannot be read or written even by root, bind
// mounts, pipes that would block a reader, and a full disk.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pairlo::testing {

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

// While it lives, root is held to file permissions like any user (its powers to pass over them
// are taken out of the effective set and given back at the end), so a folder without read or
// write permission is one for everybody. access() too answers for the reduced powers, instead of
// for root's full ones.
class WithoutRootPowers {
public:
    WithoutRootPowers() {
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        savedBits = ::prctl(PR_GET_SECUREBITS);
        if (savedBits >= 0)
            ::prctl(PR_SET_SECUREBITS, savedBits | SECBIT_NO_SETUID_FIXUP);
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, saved, sizeof reduced);
        for (int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[power / 32].effective &= ~(1u << (power % 32));
        dropped = ::syscall(SYS_capset, &header, reduced) == 0;
    }
    ~WithoutRootPowers() {
        if (dropped)
            ::syscall(SYS_capset, &header, saved);
        if (savedBits >= 0)
            ::prctl(PR_SET_SECUREBITS, savedBits);
    }
    WithoutRootPowers(const WithoutRootPowers&) = delete;
    WithoutRootPowers& operator=(const WithoutRootPowers&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    int savedBits = -1;
    bool dropped = false;
};

// `target` shows the folder `source` while it lives. `mounted` is false where mounting is not
// permitted.
class BindMount {
public:
    BindMount(const QString& source, const QString& target) : target(QFile::encodeName(target)) {
        mounted = ::mount(QFile::encodeName(source).constData(), this->target.constData(), nullptr,
                          MS_BIND, nullptr) == 0;
        if (!mounted)
            reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~BindMount() {
        if (mounted)
            ::umount2(target.constData(), MNT_DETACH);
    }
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    bool mounted = false;
    QString reason;

private:
    QByteArray target;
};

inline bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// Should code under test open one of the pipes for reading and wait, the pipe is opened for
// writing after `patience` and closed again, so the reader sees an empty file and the test goes
// on (and fails on its time) instead of hanging.
class PipeWatch {
public:
    explicit PipeWatch(QList<QByteArray> paths,
                       std::chrono::milliseconds patience = std::chrono::milliseconds(3000))
        : worker([this, paths = std::move(paths), patience] {
              std::unique_lock lock(mutex);
              if (wake.wait_for(lock, patience, [this] { return done; }))
                  return;
              while (!done) {
                  for (const QByteArray& path : paths) {
                      // Succeeds only while a reader waits on the other end.
                      const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                      if (fd >= 0) {
                          ::close(fd);
                          released = true;
                      }
                  }
                  wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return done; });
              }
          }) {}
    ~PipeWatch() {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        wake.notify_all();
        worker.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // True when a reader was found waiting on a pipe.
    bool readerWasStuck() const { return released; }

private:
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::atomic<bool> released = false;
    std::thread worker;
};

// Files beyond a small size cannot be written while it lives, as on a disk that is full.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 16 * 1024) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &saved); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved{};
};

// A folder on a small file system of its own (a tmpfs mounted over it) that `fill` fills to the
// last byte: writes there fail with "No space left on device" as on a full disk, while other
// folders write as usual. Where mounting is not permitted the folder stays where it is and `fill`
// limits the size of the files the process writes instead (they fail with "File too large").
class FullFileSystem {
public:
    explicit FullFileSystem(const QString& folder, qint64 bytes = 8 * 1024 * 1024)
        : folder(QFile::encodeName(folder)) {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        mounted =
            ::mount("pairlo-test", this->folder.constData(), "tmpfs", 0, options.constData()) == 0;
        if (!mounted)
            reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~FullFileSystem() {
        release();
        if (mounted)
            ::umount2(folder.constData(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // Takes every free byte but `leave` (whole pages); false when neither a full file system nor
    // the size limit came about. Without a file system of its own nothing can be left over.
    bool fill(qint64 leave = 0) {
        if (!mounted) {
            if (leave > 0)
                return false;
            limit.emplace(0);
            return true;
        }
        const QByteArray path = folder + "/.filler";
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        static const char block[65536] = {};
        qint64 size = 0;
        int error = 0;
        while (error == 0) {
            const ssize_t written = ::write(fd, block, sizeof block);
            if (written < 0)
                error = errno;
            else
                size += written;
        }
        filled = true;
        // A file system with room to spare would have taken blocks for ever.
        const bool full =
            error == ENOSPC && ::ftruncate(fd, std::max<qint64>(0, size - leave)) == 0;
        ::close(fd);
        return full;
    }
    // Gives the space back.
    void release() {
        limit.reset();
        if (filled)
            ::unlink((folder + "/.filler").constData());
        filled = false;
    }
    // Free bytes left on the folder's file system.
    qint64 freeBytes() const {
        struct statvfs info {};
        if (::statvfs(folder.constData(), &info) != 0)
            return -1;
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }

    bool mounted = false;
    // Why mounting failed.
    QString reason;

private:
    QByteArray folder;
    bool filled = false;
    std::optional<FullDisk> limit;
};

} // namespace pairlo::testing
